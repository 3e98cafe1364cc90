#pragma once
// The FEBRABAN CNAB 240 supplier-payment layout, for any bank that takes the standard file: one
// file header, then per batch (service type and form of payment) a header, the detail segments
// of its items and a trailer, and one file trailer.
//
// Banks that write their own variant of the standard derive from Cnab240Layout and restate only
// the records, fields and checks that differ (see bradesco_cnab240.h); the batches, counters,
// charges, item key and the segments they share stay here.

#include "remittance/batches.h"
#include "remittance/decimal.h"
#include "remittance/record.h"
#include "remittance/run.h"

#include <QDate>
#include <QString>

namespace vanto::remittance {

namespace cnab240 {

// The numbering fields: a detail record's sequence (positions 9-13), the batch trailer's record
// count (18-23), the batch number (4-7) and the file trailer's record count (24-29).
inline constexpr Cnab240Limits kLimits{
    .batchSequence = 99999, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};

// The detail records an item of a batch's modality gets.
enum class Group {
    Credit,  // A, B
    Pix,     // A, B, J, J-52
    Slip,    // J, J-52
    Bill,    // O, and W for an FGTS payment
    Tax,     // N
    Nothing, // the layout has no segment for the modality
};

// The due-date factor of a bank-slip barcode: days since 7 October 1997, four digits. The day
// after factor 9999 (21 February 2025) starts again at 1000, and so every 9000 days. 0 for a
// missing date or one before the base date.
int DueDateFactor(QDate dueDate);

// Charges of a title item; transfers carry none. Exact amounts.
struct Charges {
    Decimal additions;  // expenses, slip fee, late interest and fine
    Decimal deductions; // rebate, the fixed discount while it holds, the daily discount
};

// The simplified tax's rate of the gross amount in the accumulated revenue, in hundredths of a
// percent rounded to a whole number, ties to the even number. The revenue must not be zero.
qint64 SimplesRate(qint64 grossCents, qint64 revenueCents);

} // namespace cnab240

class Cnab240Layout : public Layout {
public:
    explicit Cnab240Layout(const Cnab240Limits& limits = cnab240::kLimits);

    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void ItemsValidated(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;

protected:
    // The run variant of a layout of this family, by its name.
    static RunVariant VariantNamed(const QString& layout);

    // The checks of the layout's own, on the current item; the family's refusals of items it
    // cannot write follow them.
    virtual void ValidateItem(RemittanceRun& run);
    // What the modality's items get.
    virtual cnab240::Group GroupOf(const QString& modality) const;
    // The layout's name in the refusal of a modality it has no segment for.
    virtual QString LayoutName() const;
    // Positions 1-3 of every record.
    virtual QString BankCode(RemittanceRun& run) const;
    // Positions 14-16 of a batch header; `fgts` is PAGAMENTO_FGTS of the item written last.
    virtual QString BatchVersion(RemittanceRun& run, const QString& modality, bool fgts) const;

    // Positions 103-132, 164-166 and 167-171 of the file header.
    virtual QString BankName(RemittanceRun& run) const;
    virtual QString FileVersion(RemittanceRun& run) const;
    virtual QString FileDensity(RemittanceRun& run) const;
    // Positions 33-52 of a batch header: the payment agreement.
    virtual QString BatchAgreement(RemittanceRun& run) const;
    // Whether a batch header states the form of payment "01" (positions 223-224).
    virtual bool StatesPaymentForm(const QString& modality) const;
    // Positions 18-61 of segment J.
    virtual QString BarcodeOf(const vantofin::Dataset& item, const QString& modality) const;

    QString FileHeader(RemittanceRun& run) const;
    // `fgts`: PAGAMENTO_FGTS of the item written last before it, if any.
    QString BatchHeader(RemittanceRun& run, const Batch& batch, bool fgts) const;
    virtual void WriteSegmentA(BatchWriter& batch, RemittanceRun& run) const;
    virtual void WriteSegmentB(BatchWriter& batch, RemittanceRun& run,
                               const cnab240::Charges& charges) const;
    virtual void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run,
                               const cnab240::Charges& charges) const;
    virtual void WriteSegmentJ52(BatchWriter& batch, RemittanceRun& run) const;
    virtual void WriteSegmentW(BatchWriter& batch, RemittanceRun& run) const;
    // Positions 111-230 of segment N, by the batch's modality.
    virtual void PutTaxFields(RecordWriter& record, RemittanceRun& run,
                              const QString& modality) const;

    // Shared pieces for the layouts of the family.
    // Positions 18-32 of the headers: the company's kind and CNPJ.
    static void PutCompany(RecordWriter& record, const vantofin::Dataset& parameters);
    // Positions 53-72 of the headers: the paying branch and account.
    static void PutAccount(RecordWriter& record, const vantofin::Dataset& parameters);
    // Positions 21-43 of segment A: the payee's bank, branch and account.
    static void PutPayeeAccount(RecordWriter& record, const vantofin::Dataset& item);
    // Positions 44-177 of segment A: payee, item key, date, currency and amount.
    static void PutPayment(RecordWriter& record, RemittanceRun& run);
    // Positions 225-226 of segment A: savings ("PP") or current account ("CC").
    static void PutAccountKind(RecordWriter& record, const vantofin::Dataset& item);
    // Positions 18-32 of segment B: the payee's kind and document.
    static void PutPayeeDocument(RecordWriter& record, const vantofin::Dataset& item);
    // Positions 33-127 of segment B: the payee's address.
    static void PutPayeeAddress(RecordWriter& record, const vantofin::Dataset& item);
    // Positions 128-226 of segment B: due date and the title's amounts.
    static void PutTitleValues(RecordWriter& record, const vantofin::Dataset& item,
                               const cnab240::Charges& charges);
    // Positions 20-131 of segment J-52: payer and payee.
    static void PutPayerAndPayee(RecordWriter& record, const vantofin::Dataset& item);
    // Positions 111-134 of segment N: receipt code, taxpayer kind and number, modality.
    static void PutTaxpayer(RecordWriter& record, const vantofin::Dataset& item,
                            const QString& modality);
    // The bank-slip checks of modality 31: the barcode's parts and the due factor.
    static void ValidateSlip(RemittanceRun& run);
    // Title items of modality 01 for invoices and duplicatas: their number must be numeric.
    static void ValidateTitleReference(RemittanceRun& run);

private:
    Cnab240Limits limits_;
    BatchPlan plan_;

    friend class Cnab240Writer;
};

} // namespace vanto::remittance
