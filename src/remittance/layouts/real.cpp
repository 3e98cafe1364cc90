/*
 * Turns the items of a payment run into bank 356's CNAB 240 remittance file. Validate logs an
 * item's findings and adds its record count to a shared plan, ItemsValidated then asks that plan
 * whether the whole file is acceptable, and Write hands the run to a RealWriter. Its base class
 * walks the batches and calls back the private overrides here for headers, details and trailers.
 * An item's modality picks its group, and the group decides which segments are written and how
 * many records are counted. AmountsOf works out the charges once per item, so segments, batch
 * total and stated amount agree.
 */
#include "remittance/layouts/real.h"

#include "common/errors.h"
#include "remittance/decimal.h"
#include "remittance/fields.h"
#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/layouts/real_fields.h"
#include "remittance/record.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::SpacePadRight;
using text::UpperWithoutAccents;
using text::ZeroPadLeft;

namespace {

namespace f = real_fields;

// Kept as text because it is put unchanged into the bank code field of the headers and trailers.
// The bank inside a slip's barcode is the supplier's and comes from the item instead.
const QString kBank = QStringLiteral("356");

// The detail records an item of a batch's modality gets.
enum class Group {
    Credit, // A, B: every modality not named below
    Slip,   // J
    Bill,   // O, and W for an FGTS payment
    Tax,    // N
};

// Reads the column without cutting it to cents, so products keep their fractions until the end. A
// daily discount of 0.126 over 3 days is 0.378, while rounding the rate to 0.13 first would give
// 0.39.
Decimal Exact(const vantofin::Dataset& data, const char* name) {
    return Decimal::FromVariant(data.Field(ColumnName(name)));
}

// Compares the code exactly, so callers trim it first: " 30" would miss the slip test and end as
// Credit. A blank or unknown modality is also Credit; Validate logs the blank one.
Group GroupOf(const QString& modality) {
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return Group::Slip;
    }
    if (modality == u"11") {
        return Group::Bill;
    }
    if (IsAnyOf(modality, {u"16", u"17", u"18", u"19", u"22", u"23", u"24", u"25", u"26", u"27"})) {
        return Group::Tax;
    }
    return Group::Credit;
}

// Positions 14-16 of a batch header: "010" for bills and taxes, "030" for credits and slips.
QString BatchVersion(const QString& modality) {
    // Text that is not a number converts to 0 and so gets "030". Modality "17" falls in 16 to 20
    // and gets "010"; "30" is in neither range and gets "030".
    const int code = modality.trimmed().toInt();
    const bool v010 = code == 11 || (code >= 16 && code <= 20) || (code >= 22 && code <= 27);
    return v010 ? QStringLiteral("010") : QStringLiteral("030");
}

// The flag has to be exactly 1; another number means an ordinary bill without segment W.
bool Fgts(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("PAGAMENTO_FGTS")) == 1;
}

// The detail records one item of the group takes: they go into one batch together.
qint64 RecordsOf(Group group, bool fgts) {
    // These counts have to match what WriteItem writes, because both the plan and the batch writer
    // rely on them. A new segment in WriteItem needs its count raised here. The FGTS flag matters
    // for bills alone: O is one record, O with W is two.
    switch (group) {
    case Group::Credit:
        return 2;
    case Group::Bill:
        return fgts ? 2 : 1;
    case Group::Slip:
    case Group::Tax:
        return 1;
    }
    // Reached only by a value outside the enumerators; every named group has returned above.
    return 0;
}

// An item's amounts, exact; each becomes cents where a record carries it.
struct Amounts {
    // The gross is already whole cents, while the two sums stay decimal because percentages and
    // daily rates may leave fractions of a cent.
    qint64 grossCents = 0;
    Decimal surcharges;
    Decimal discounts;
    // What the bank is asked to pay: the gross amount without the surcharges, with the
    // discounts, as the bank has always read it.
    Decimal Nominal() const { return Decimal::FromCents(grossCents) - surcharges + discounts; }
    // Converts after the sum, so fractions in the parts are not lost one by one. With a gross of
    // 100.00, surcharges of 2.00 and discounts of 5.00, the result is 103.00, or 10300 cents.
    qint64 NominalCents() const { return Nominal().Cents(); }
};

// The scale only moves the decimal point, so the mantissa's sign is the value's sign. Zero and
// negative amounts both count as absent.
bool Positive(const Decimal& value) {
    return value.mantissa > 0;
}

// The bank's rule for the charges of a title item: late charges only when the title is overdue,
// expenses first; a rebate, then the fixed discount while it holds or else the daily discount up
// to the original due date. Transfers carry none.
Amounts AmountsOf(RemittanceRun& run) {
    // Works on the row the run's item dataset stands on, so the result belongs to that item only
    // and must be taken again after the dataset moves.
    const vantofin::Dataset& item = run.Items();
    Amounts amounts;
    amounts.grossCents = Cents(item, "VALOR_BRUTO");
    // Returning here leaves both sums at zero, so a transfer's nominal amount equals its gross.
    if (IsTransfer(item)) {
        return amounts;
    }
    const Decimal expenses = Exact(item, "DESPESAS");
    const Decimal fine = Exact(item, "MULTA");
    const Decimal interest = Exact(item, "VALOR_MORA");
    // At most two surcharges count. With expenses 5.00, fine 2.00 and interest 1.00 on an overdue
    // title, the slots take 5.00 and 2.00, giving 7.00. Without expenses they take the fine and
    // the interest, giving 3.00.
    Decimal surcharge1;
    Decimal surcharge2;
    if (!expenses.IsZero()) {
        surcharge1 = expenses;
    }
    // A title paid on time or early has no fine or interest counted, even when those columns hold
    // values; its expenses still count.
    if (FieldNumber(item, QStringLiteral("DIAS_ATRASO")) >= 1) {
        if (!surcharge1.IsZero()) {
            // Expenses already hold the first slot, so the fine has precedence for the one left.
            // Interest gets in only without a fine, and then the daily rate merely decides whether
            // it applies: the amount taken is VALOR_MORA.
            if (Positive(fine)) {
                surcharge2 = fine;
            } else if (Positive(Exact(item, "MORA_DIARIA"))) {
                surcharge2 = interest;
            }
        } else {
            surcharge1 = fine;
            surcharge2 = interest;
        }
    }

    // The payment date decides whether a discount still holds, and the run's own date is where the
    // days of the daily discount are counted from.
    const QDate paymentDate = FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"));
    const QDate today = run.Now().date();
    const QDate discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    const QDate originalDue = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    const Decimal discount = Exact(item, "DESCONTO");
    const Decimal daily = Exact(item, "DESCONTO_DIARIO");
    // A positive rebate takes the first discount slot below and leaves room for just one of the
    // other two discounts.
    const Decimal rebate = Exact(item, "ABATIMENTO");
    // A percentage is of the gross amount, taken exactly.
    const Decimal fixedDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P"
                                      ? Decimal::FromCents(amounts.grossCents) *
                                            Decimal{discount.mantissa, discount.scale + 2}
                                      : discount;
    // Paying on the discount date itself still earns the discount. A missing date is tested first,
    // so an item without one never gets it.
    const bool fixedHolds = discountDate.isValid() && discountDate >= paymentDate;
    const bool dailyHolds = originalDue.isValid() && originalDue >= paymentDate && Positive(daily);
    // Worked out only where a branch below uses it. The day count goes in as a decimal of scale 0,
    // a whole number: 0.10 a day with 5 days left to the original due date is 0.50.
    const auto dailyDiscount = [&] { return daily * Decimal{today.daysTo(originalDue), 0}; };
    Decimal discount1;
    Decimal discount2;
    // With a rebate, the fixed discount wins over the daily one. It must be positive here, unlike
    // in the other branch, so that a discount date with no amount does not keep the daily discount
    // out.
    if (Positive(rebate)) {
        discount1 = rebate;
        if (fixedHolds && Positive(discount)) {
            discount2 = fixedDiscount;
        } else if (dailyHolds) {
            discount2 = dailyDiscount();
        }
    } else {
        // Without a rebate the two tests are independent and both slots may fill: a fixed discount
        // of 3.00 and a daily one of 0.50 that both hold give 3.50.
        if (fixedHolds) {
            discount1 = fixedDiscount;
        }
        if (dailyHolds) {
            discount2 = dailyDiscount();
        }
    }
    amounts.surcharges = surcharge1 + surcharge2;
    amounts.discounts = discount1 + discount2;
    return amounts;
}

// The 44 characters of a bank slip's barcode: bank, currency, check digit, due factor, value
// and free field. A slip whose face value is known goes as it was read; otherwise the code is
// built from the due date and the gross amount, and its check digit computed.
QString Barcode(const vantofin::Dataset& item) {
    // The widths make up the 44 characters: bank 3, currency 1, check digit 1, factor 4, value 10
    // and free field 25. A part of another length would shift all that follow it.
    const QString bank = ZeroPadLeft(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const QString freeField = SpacePadRight(UpperWithoutAccents(Text(item, "CAMPO_LIVRE")), 25);
    const qint64 documentValue = Cents(item, "VALOR_DOCUMENTO");
    // In this branch the check digit and the due factor are the stored ones and nothing is
    // recomputed. A face value of 123.45 becomes "0000012345".
    if (documentValue != 0) {
        return UpperWithoutAccents(bank + QStringLiteral("9") +
                                   ZeroPadLeft(Text(item, "DIGITO_CODIGO_BARRA").left(1), 1) +
                                   ZeroPadLeft(Text(item, "FATOR_VENCIMENTO"), 4) +
                                   ZeroPadLeft(QString::number(documentValue), 10) + freeField);
    }
    const int factor =
        cnab240::DueDateFactor(FieldDate(item, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO")));
    // The "9" is the currency and the "0" after it only holds the place of the check digit, which
    // cannot be known until the other parts are joined.
    QString barcode = bank + QStringLiteral("90") + ZeroPadLeft(QString::number(factor), 4) +
                      ZeroPadLeft(QString::number(Cents(item, "VALOR_BRUTO")), 10) + freeField;
    // Index 4 is the fifth character, the placeholder set above. This has to come after the whole
    // string is built, since the digit is calculated from it.
    barcode[4] = QChar(u'0' + text::BarcodeCheckDigit(barcode));
    return UpperWithoutAccents(barcode);
}

// The batch's item filter: service type and modality, bound as text. An item without a service
// type is in no batch; the validation refuses it.
const BatchFilter& ItemLines() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The order of the two parts matters: the first opens the WHERE clause and the
    // second continues it with AND.
    static const BatchFilter filter{
        {QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"),
         QStringLiteral("FINALIDADE_DOC"), BatchValue::ServiceType, QString()},
        {QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "),
         QStringLiteral("MODALIDADE_PAGAMENTO"), BatchValue::Modality, QString()},
    };
    return filter;
}

// Positions 18-72 of both headers: the company and its agreement, branch and account.
void PutCompanyAndAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    // The column may hold two characters: the first goes to the account digit and the second to
    // the joint branch and account digit. With "7" alone, the second field is a space.
    const QString accountDigit = Text(parameters, "DIGITO_CONTA").toUpper();
    const QString branch = Text(parameters, "CODIGO_AGENCIA");
    const QString account = Text(parameters, "NUMERO_CONTA");
    // The agreement is put together from branch and account rather than read from a column: branch
    // "123" and account "4567" give "01230004567PG", 13 characters. The separate branch and
    // account fields that follow take the same texts without this zero-filling.
    record
        .Put(f::kCompanyKind,
             static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Put(f::kCompanyDocument, DigitsOf(parameters, "CNPJ_EMPRESA", 14))
        .Put(f::kAgreement, ZeroPadLeft(branch.left(4), 4) + ZeroPadLeft(account.left(7), 7) +
                                QStringLiteral("PG"))
        .Put(f::kBranch, branch.left(5))
        .Put(f::kBranchDigit, Text(parameters, "DIGITO_AGENCIA").left(1))
        .Put(f::kAccount, account.left(12))
        .Put(f::kAccountDigit, CharAt(accountDigit, 0))
        .Put(f::kBranchAccountDigit, CharAt(accountDigit, 1));
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class RealWriter final : public BatchFileWriter {
public:
    RealWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : BatchFileWriter(run, kBank, limits) {}

    // The base class drives the writing and reaches the private overrides below through virtual
    // calls. StartBatch has to run before a batch's ItemRecords and WriteItem, because both read
    // the group it sets.
    void Write() { WriteBatches(); }

private:
    const BatchFilter& ItemFilter() const override { return ItemLines(); }

    // The batch carries its modality as stored, so it is trimmed here for GroupOf's exact
    // comparison.
    void StartBatch(const Batch& batch) override { group_ = GroupOf(batch.modality.trimmed()); }

    // Goes through the same RecordsOf as Validate, so the size planned for an item and the size
    // used while writing cannot differ.
    qint64 ItemRecords(const vantofin::Dataset& item) const override {
        return RecordsOf(group_, Fgts(item));
    }

    void WriteItem(BatchWriter& batch) override {
        const Group group = group_;
        const vantofin::Dataset& item = run_.Items();
        const Amounts amounts = AmountsOf(run_);
        switch (group) {
        // A and B describe one payment and are written in this order, one right after the other.
        case Group::Credit:
            WriteSegmentA(batch, amounts);
            WriteSegmentB(batch, amounts);
            break;
        case Group::Slip:
            WriteSegmentJ(batch, amounts);
            break;
        case Group::Bill:
            WriteSegmentO(batch, amounts);
            // W completes the O just written, so it must follow in the same batch with no other
            // item between them.
            if (Fgts(item)) {
                WriteFgtsSegmentW(batch, run_.Items(), QStringLiteral("Real segment W"));
            }
            break;
        case Group::Tax:
            WriteSegmentN(batch, amounts);
            break;
        }
        // The batch trailer sums what the bank is asked to pay; the run's amount is the gross.
        batch.AddToTotal(amounts.NominalCents());
        // A transfer's number belongs to another table and may equal a title item's, so stating an
        // amount under it could land on the wrong title.
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                 amounts.NominalCents());
        }
        run_.Totals().amountWrittenCents += amounts.grossCents;
    }

    QString FileHeader() override {
        const vantofin::Dataset& parameters = run_.Parameters();
        namespace h = f::file_header;
        RecordWriter record(QStringLiteral("Real file header"), f::kLineLength);
        record.Put(h::kBankCode, kBank)
            .Put(h::kBatchNumber, QStringLiteral("0000"))
            .Put(h::kRecordType, QString(QLatin1Char(f::kFileHeaderType)))
            .Fill(h::kReserved9, u' ');
        // Continues at position 18, right after the reserved field; the company name put next
        // follows where the helper ends.
        PutCompanyAndAccount(record, parameters);
        record.Put(h::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
            .Put(h::kBankName, QStringLiteral("ABN AMRO REAL S.A."))
            .Fill(h::kReserved133, u' ')
            .Put(h::kDirection, QStringLiteral("1"))
            .Put(h::kDate, run_.Now().toString(QStringLiteral("ddMMyyyy")))
            .Put(h::kTime, run_.Now().toString(QStringLiteral("HHmmss")))
            .Put(h::kSequence, Text(run_.Payment(), "NUMERO_PAGAMENTO"))
            .Put(h::kVersion, QStringLiteral("040"))
            .Put(h::kDensity, QStringLiteral("00000"))
            .Fill(h::kReserved172, u' ');
        return record.Record();
    }

    QString BatchHeader(const Batch& batch) override {
        const vantofin::Dataset& parameters = run_.Parameters();
        namespace h = f::batch_header;
        RecordWriter record(QStringLiteral("Real batch header"), f::kLineLength);
        // The modality goes out as the batch holds it, and the version is derived from the same
        // value, so form and version stay in step: form "11" goes with "010", form "30" with
        // "030".
        record.Put(h::kBankCode, kBank)
            .Put(h::kBatchNumber, batch.number)
            .Put(h::kRecordType, QString(QLatin1Char(f::kBatchHeaderType)))
            .Put(h::kOperation, QStringLiteral("C"))
            .Put(h::kServiceType, batch.serviceType)
            .Put(h::kForm, batch.modality)
            .Put(h::kVersion, BatchVersion(batch.modality))
            .Fill(h::kReserved17, u' ');
        PutCompanyAndAccount(record, parameters);
        record.Put(h::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
            .Fill(h::kMessage, u' ')
            .Put(h::kAddress, Name(parameters, "ENDERECO", 30))
            .Fill(h::kAddressNumber, u' ')
            .Fill(h::kAddressComplement, u' ')
            .Put(h::kCity, Name(parameters, "CIDADE", 20))
            .Put(h::kPostalCode, Text(parameters, "CEP"))
            .Put(h::kPostalCodeSuffix, Text(parameters, "COMPLEMENTO_CEP"))
            .Put(h::kState, UpperWithoutAccents(Text(parameters, "UF").left(2)))
            .Fill(h::kReserved223, u' ')
            .Fill(h::kOccurrences, u' ');
        return record.Record();
    }

    void WriteSegmentA(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        // Trimmed before it is split, since a leading space would otherwise be taken as the
        // account digit and push the real one into the next field.
        const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
        namespace a = f::segment_a;
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment A"), u'A');
        // The item key is the kind and the number filled with spaces to 20 characters: title item
        // 123 goes as "D123" and 16 spaces. The return is matched by it, so its form must not
        // change while files are still awaiting an answer.
        record.Put(a::kMovementType, QStringLiteral("0"))
            .Put(a::kMovementCode, QStringLiteral("00"))
            .Put(a::kClearing, Text(item, "CODIGO_COMPENSACAO").left(3))
            .Put(a::kPayeeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
            .Put(a::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
            .Put(a::kPayeeBranchDigit, Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1))
            .Put(a::kPayeeAccount, Text(item, "CONTA_CORRENTE"))
            .Put(a::kPayeeAccountDigit, CharAt(accountDigit, 0))
            .Put(a::kPayeeBranchAccountDigit, CharAt(accountDigit, 1))
            .Put(a::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(a::kItemKey, TypedItemKey(item, 20))
            // The bank has always taken the due date here, and echoes it as the payment's date.
            .Put(a::kPaymentDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(a::kCurrency, QStringLiteral("BRL"))
            .Fill(a::kCurrencyAmount, u'0')
            .Put(a::kAmount, amounts.NominalCents())
            .Fill(a::kBankNumber, u' ')
            .Fill(a::kEffectiveDate, u'0')
            .Fill(a::kEffectiveAmount, u'0')
            .Fill(a::kInformation, u' ')
            .Fill(a::kReserved218, u' ')
            .Fill(a::kReserved220, u' ')
            .Put(a::kNotice, QStringLiteral("0"))
            .Fill(a::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentB(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        // Filled to eight digits before the split, so a lost leading zero does not shift the
        // parts: "1310-100" becomes "01310100", then "01310" and "100".
        const QString postalCode = DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
        namespace b = f::segment_b;
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment B"), u'B');
        // The discount is the sum AmountsOf worked out. Rebate, interest and fine are the item's
        // columns as stored, whether or not the charge rules counted them.
        record.Fill(b::kReserved15, u' ')
            .Put(b::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
            .Put(b::kPayeeDocument, DigitsOf(item, "CNPJ_FAVORECIDO", 14))
            .Put(b::kStreet, Name(item, "ENDERECO_FORNECEDOR", 30))
            .Fill(b::kStreetNumber, u' ')
            .Fill(b::kStreetComplement, u' ')
            .Put(b::kDistrict, Name(item, "BAIRRO_FORNECEDOR", 15))
            .Put(b::kCity, Name(item, "CIDADE_FORNECEDOR", 20))
            .Put(b::kPostalCode, postalCode.mid(0, 5))
            // Three digits always: the postal code is zero-filled to eight.
            .Put(b::kPostalCodeSuffix, postalCode.mid(5, 3))
            .Put(b::kState, Text(item, "UF_FORNECEDOR").toUpper())
            .Fill(b::kDueDate, u'0')
            .Fill(b::kDocumentAmount, u'0')
            .Put(b::kRebate, Cents(item, "ABATIMENTO"))
            .Put(b::kDiscount, amounts.discounts.Cents())
            .Put(b::kInterest, Cents(item, "VALOR_MORA"))
            .Put(b::kFine, Cents(item, "MULTA"))
            .Fill(b::kPayeeCode, u' ')
            .Put(b::kNotice, QStringLiteral("0"))
            .Fill(b::kReserved227, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentJ(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        namespace j = f::segment_j;
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment J"), u'J');
        // Discounts and additions are the same sums that make up the nominal amount, so the three
        // fields agree with each other. The last amount is the stored face value, the column
        // Barcode also looks at to choose between the read and the built code.
        record.Put(j::kMovementType, QStringLiteral("0"))
            .Put(j::kMovementCode, QStringLiteral("00"))
            .Put(j::kBarcode, Barcode(item))
            .Put(j::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(j::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(j::kNominalAmount, amounts.NominalCents())
            .Put(j::kDiscount, amounts.discounts.Cents())
            .Put(j::kAdditions, amounts.surcharges.Cents())
            .Put(j::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(j::kAmount, Cents(item, "VALOR_DOCUMENTO"))
            .Fill(j::kCurrencyAmount, u'0')
            .Put(j::kItemKey, TypedItemKey(item, 20))
            .Put(j::kBankNumber, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(j::kReserved223, u' ')
            .Fill(j::kReserved225, u' ')
            .Fill(j::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentO(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        namespace o = f::segment_o;
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment O"), u'O');
        // The barcode is taken as stored and only cut or filled to 44 characters; unlike a slip's,
        // it is not assembled from parts and no check digit is calculated.
        record.Put(f::kMovementType, QStringLiteral("0"))
            .Put(f::kMovementCode, QStringLiteral("00"))
            .Put(o::kBarcode,
                 SpacePadRight(UpperWithoutAccents(Text(item, "CODIGO_BARRA_BOLETO").left(44)), 44))
            .Put(o::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(o::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(o::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(o::kAmount, amounts.NominalCents())
            .Put(o::kItemKey, TypedItemKey(item, 20))
            .Put(o::kBankNumber, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(o::kReserved163, u' ')
            .Fill(f::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentN(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        namespace n = f::segment_n;
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment N"), u'N');
        // Holds the part common to all taxes. The fields of the particular tax come next and the
        // occurrence codes close the record, so PutTaxFields has to be called between the two.
        record.Put(n::kMovementType, QStringLiteral("0"))
            .Put(n::kMovementCode, QStringLiteral("00"))
            .Put(n::kItemKey, TypedItemKey(item, 20))
            .Fill(n::kBankNumber, u' ')
            .Put(n::kTaxpayerName, Name(item, "NOME_CONTRIBUINTE", 30))
            .Put(n::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(n::kAmount, amounts.NominalCents());
        // The modality is trimmed because PutTaxFields compares it exactly; with a stray space it
        // would fall through to the vehicle fields.
        PutTaxFields(record, batch.Values().modality.trimmed(), amounts);
        record.Fill(n::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    // Positions 111-230 of segment N, by the batch's modality.
    void PutTaxFields(RecordWriter& record, const QString& modality, const Amounts& amounts) {
        namespace n = f::segment_n;
        const vantofin::Dataset& item = run_.Items();
        if (modality == u"19") {
            // The bank's table has no tax part for this modality: the record goes without it and
            // comes out short, for the file check to stop.
            record.Omit(n::kTaxPart);
            return;
        }
        const qint64 nominal = amounts.NominalCents();
        const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
        // These four fields open every tax part written here, and the tax code is the modality
        // itself. What follows them depends on the tax, down to how much of EXERCICIO is used: 8,
        // 6 or 4 characters.
        record.Put(n::kRevenueCode, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
            .Put(n::kTaxpayerKind, Text(item, "TIPO_CONTRIBUINTE").left(2))
            .Put(n::kTaxpayerId, DigitsOf(item, "ID_CONTRIBUINTE", 14))
            .Put(n::kTaxCode, modality.left(2));
        if (modality == u"17") { // GPS
            // The surcharges of AmountsOf go into the other entities field, while the main amount
            // is the nominal one, from which they have already been taken off.
            record.Put(n::kGpsPeriod, Text(item, "EXERCICIO").left(6))
                .Put(n::kGpsAmount, nominal)
                .Put(n::kGpsOtherEntities, amounts.surcharges.Cents())
                .Fill(n::kGpsMonetaryUpdate, u'0')
                .Fill(n::kGpsReserved, u' ');
        } else if (modality == u"16") { // DARF
            record.Put(n::kDarfPeriod, Text(item, "EXERCICIO").left(8))
                .Put(n::kDarfReferenceNumber, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
                .Put(n::kDarfPrincipal, nominal)
                .Put(n::kDarfFine, Cents(item, "MULTA"))
                .Put(n::kDarfInterest, Cents(item, "VALOR_MORA"))
                .Put(n::kDarfDueDate, due)
                .Fill(n::kDarfReserved, u' ');
        } else if (modality == u"18") { // DARF Simples
            // The rate is derived from the nominal amount and this revenue. Zero revenue gives no
            // rate, which is why Validate logs such an item beforehand.
            const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
            record.Put(n::kSimplesPeriod, Text(item, "EXERCICIO").left(8))
                .Put(n::kSimplesRevenue, revenue)
                .Put(n::kSimplesRate, cnab240::SimplesRate(nominal, revenue))
                .Put(n::kSimplesPrincipal, nominal)
                .Put(n::kSimplesFine, Cents(item, "MULTA"))
                .Put(n::kSimplesInterest, Cents(item, "VALOR_MORA"))
                .Fill(n::kSimplesReserved, u' ');
        } else if (IsAnyOf(modality, {u"22", u"23", u"24"})) { // GARE
            record.Put(n::kGareDueDate, due)
                .Put(n::kGareStateRegistration, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
                .Put(n::kGareActiveDebt, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
                .Put(n::kGarePeriod, Text(item, "EXERCICIO").left(6))
                .Put(n::kGareInstallment, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
                .Put(n::kGareRevenue, nominal)
                .Put(n::kGareInterest, Cents(item, "VALOR_MORA"))
                .Put(n::kGareFine, Cents(item, "MULTA"))
                .Fill(n::kGareReserved, u' ');
        } else { // IPVA, licensing and DPVAT: 25, 26, 27
            // This last branch needs no test of its own: of the modalities GroupOf sends to Tax,
            // only 25, 26 and 27 are left here. A tax modality added there needs its own branch
            // above, or it would be written with vehicle fields.
            record.Put(n::kVehicleYear, Text(item, "EXERCICIO").left(4))
                .Put(n::kVehicleRenavam, DigitsOf(item, "RENAVAM", 9))
                .Put(n::kVehicleState, Text(item, "UNIDADE_FEDERATIVA").left(2))
                .Put(n::kVehicleMunicipality, DigitsOf(item, "CODIGO_MUNICIPIO", 5))
                .Put(n::kVehiclePlate, DigitsOf(item, "PLACA", 7))
                .Put(n::kVehicleInstallment, Text(item, "NUMERO_PARCELA_NOTIFICACAO").left(1));
            // Only 26 carries a licensing option; for 25 and 27 the position stays blank.
            if (modality == u"26") {
                record.Put(n::kVehicleLicensing, QStringLiteral("1"));
            } else {
                record.Fill(n::kVehicleLicensing, u' ');
            }
            record.Fill(n::kVehicleReserved, u' ');
        }
    }

    QString BatchTrailer(const BatchWriter& batch) override {
        namespace t = f::batch_trailer;
        RecordWriter record(QStringLiteral("Real batch trailer"), f::kLineLength);
        // The total is what WriteItem added up, so it is in nominal cents: items of 103.00 and
        // 50.00 give 15300. The batch number is the one its header carries.
        record.Put(f::kBankCode, kBank)
            .Put(f::kBatchNumber, batch.Values().number)
            .Put(f::kRecordType, QString(QLatin1Char(f::kBatchTrailerType)))
            .Fill(t::kReserved9, u' ')
            .Put(t::kRecords, batch.RecordCount())
            .Put(t::kTotal, batch.TotalCents())
            .Fill(t::kCurrencyTotal, u'0')
            .Fill(t::kDebitNotice, u'0')
            .Fill(t::kReserved66, u' ')
            .Fill(t::kOccurrences, u' ');
        return record.Record();
    }

    QString FileTrailer(qint64 batchCount) override {
        namespace t = f::file_trailer;
        RecordWriter record(QStringLiteral("Real file trailer"), f::kLineLength);
        // "9999" stands where the other records have their batch number and marks the end of the
        // file. The record count leaves this record out until it is written, hence the 1 added:
        // after 10 records the trailer says 11.
        record.Put(f::kBankCode, kBank)
            .Put(f::kBatchNumber, QStringLiteral("9999"))
            .Put(f::kRecordType, QString(QLatin1Char(f::kFileTrailerType)))
            .Fill(t::kReserved9, u' ')
            .Put(t::kBatches, batchCount)
            // Every record of the file, this one included.
            .Put(t::kRecords, run_.Totals().recordCount + 1)
            .Put(t::kAccounts, QStringLiteral("000000"))
            .Fill(t::kReserved36, u' ');
        return record.Record();
    }

    // The group of the batch being written, replaced at each StartBatch. The initial value only
    // gives it a defined state before the first batch.
    Group group_ = Group::Credit;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The layout
// ---------------------------------------------------------------------------------------------

const RunVariant& RealLayout::Variant() const {
    // Filled once, on the first call, and shared by all later ones, so it must hold nothing that
    // depends on a particular run.
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("real");
        v.programTag = 7863;
        // The log is shared by every session: emptying it here would drop other runs' findings.
        // The caller clears it before the run, as for every other layout.
        v.emptiesLogFirst = false;
        v.documentCheck = DocumentCheck::WhenParameterIsOne;
        v.blankModality = BlankModalityCheck::LayoutOwn;
        v.directoryRule = DirectoryRule::MissingRowOrBlank;
        v.existingFile = ExistingFileRule::AskUntilFree;
        return v;
    }();
    return variant;
}

// Looks at the current item only and never stops at a finding, so one pass can log several for the
// same item. It also feeds the plan, so calling it twice for an item would count that item twice.
void RealLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString itemModality = Text(item, "MODALIDADE_PAGAMENTO");
    const QString modality = itemModality.trimmed();
    if (modality.isEmpty()) {
        run.Log(QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
    }

    // What the file could not carry must not leave in it uncounted: an item without a service
    // type falls in no batch, and a simplified tax without revenue has no rate.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    // Null and blank are both reported, but only null is kept out of the plan further down.
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    }
    if (modality == u"18" && Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }

    // In the batch filter a null service type equals nothing, so the item would be in no batch and
    // must not be counted. The plan gets both codes as stored, while the group is chosen by the
    // trimmed modality, as it is when writing.
    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), itemModality,
                      RecordsOf(GroupOf(modality), Fgts(item)));
    }
}

// Has to come after the last Validate, because the plan is complete only then. An empty refusal
// means there is nothing to log.
void RealLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

// Each call makes its own writer, so no group is carried over from an earlier run. The writer
// works directly on the run and updates its totals as it goes.
void RealLayout::Write(RemittanceRun& run) {
    RealWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
