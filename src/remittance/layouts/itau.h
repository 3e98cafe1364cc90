#pragma once
// Itaú's 240-character supplier-payment layout: one file header, then per batch (service type
// and modality) a header, the detail segments of its items and a trailer, and one file trailer.

#include "remittance/batches.h"
#include "remittance/decimal.h"
#include "remittance/run.h"

#include <QDate>
#include <QString>

namespace vanto::remittance {

namespace itau {

// The numbering fields: the sequence of a detail record (positions 9-13), the batch trailer's
// record count (18-23), the batch number (4-7) and the file trailer's record count (24-29).
inline constexpr Cnab240Limits kLimits{
    .batchSequence = 99999, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};

} // namespace itau

class ItauLayout : public Layout {
public:
    explicit ItauLayout(const Cnab240Limits& limits = itau::kLimits)
        : limits_(limits), plan_(limits) {}

    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void ItemsValidated(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;

private:
    Cnab240Limits limits_;
    BatchPlan plan_;
};

namespace itau {

// What an item's amounts depend on. Money columns hold cents; the discount has four decimals
// and may be a percentage of the gross amount.
struct AmountInput {
    bool titleItem = true;        // TIPO 'D'; a transfer ('T') has neither surcharges nor discounts
    Decimal gross;                // VALOR_BRUTO
    Decimal expenses;             // DESPESAS
    Decimal fine;                 // MULTA
    Decimal dailyInterest;        // MORA_DIARIA
    Decimal lateInterest;         // VALOR_MORA: days late times the daily interest
    int daysLate = 0;             // DIAS_ATRASO
    Decimal rebate;               // ABATIMENTO
    Decimal discount;             // DESCONTO
    bool percentDiscount = false; // TIPO_DESCONTO 'P'
    Decimal dailyDiscount;        // DESCONTO_DIARIO
    QDate discountDate;           // DATA_DESCONTO1: the fixed discount holds until this day
    QDate originalDueDate;        // DATA_VENCIMENTO_ORIGINAL
};

// Exact amounts of one item; each becomes cents where a record carries it.
struct ItemAmounts {
    Decimal gross;
    Decimal surcharges;
    Decimal discounts;
    // What the bank charges the company: gross - surcharges + discounts.
    Decimal Nominal() const { return gross - surcharges + discounts; }
};

// `paymentDate` is the payment's date, `today` the workstation's date of the run.
ItemAmounts ComputeItemAmounts(const AmountInput& item, QDate paymentDate, QDate today);

} // namespace itau

} // namespace vanto::remittance
