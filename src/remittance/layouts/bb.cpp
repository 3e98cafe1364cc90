/*
 * Turns the items of a payment into Banco do Brasil's CNAB 240 remittance file, one batch per
 * modality and service type. Validate runs on the current item, logs what the layout cannot carry
 * and counts the item's records into the plan; ItemsValidated then asks the plan whether the whole
 * file must be refused. Write hands over to BbWriter, whose inherited WriteBatches drives the file
 * while the overrides here supply headers, detail records and trailers. GroupOf and RecordsOf
 * serve both passes, so the records counted in validation and those written follow one rule. The
 * current row is shared state: the segment writers read it through run.Items() and hold no copy.
 */
#include "remittance/layouts/bb.h"

#include "common/errors.h"
#include "remittance/decimal.h"
#include "remittance/fields.h"
#include "remittance/layouts/bb_fields.h"
#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/taxpayer.h"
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

namespace f = bb_fields;

// Goes into the bank code field of the file and batch headers and trailers, and to the base
// writer.
const QString kBank = QStringLiteral("001");
// Fills %2 in the messages that refuse a modality, in validation and in writing alike.
const QString kLayoutName = QStringLiteral("Banco do Brasil");

// The detail records an item of a batch's modality gets.
enum class Group {
    Credit,  // A, B
    Slip,    // J, J-52
    Bill,    // O, and W for an FGTS payment
    Tax,     // N
    Nothing, // the layout has no segment for the modality
};

// The match is exact, so callers trim first: " 01" would fall through to Nothing. A modality added
// here also needs its records in RecordsOf and WriteItem, and one added to Tax needs a branch in
// PutTaxFields, which throws for a modality it does not know.
Group GroupOf(const QString& modality) {
    if (IsAnyOf(modality, {u"01", u"02", u"03", u"04", u"05", u"10"})) {
        return Group::Credit;
    }
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return Group::Slip;
    }
    if (modality == u"11") {
        return Group::Bill;
    }
    if (IsAnyOf(modality, {u"16", u"17", u"18", u"21", u"22", u"23", u"24"})) {
        return Group::Tax;
    }
    return Group::Nothing;
}

// Matters only for the Bill group, where it adds segment W after segment O; RecordsOf ignores it
// for the other groups.
bool Fgts(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("PAGAMENTO_FGTS")) == 1;
}

// The detail records one item of the group takes: they go into one batch together.
qint64 RecordsOf(Group group, bool fgts) {
    // These numbers must match what WriteItem writes for the group: A and B make 2, J and J-52
    // make 2, O alone makes 1 and O with W makes 2. The plan and ItemRecords both count with them,
    // so a segment added in WriteItem has to be added here as well.
    switch (group) {
    case Group::Credit:
    case Group::Slip:
        return 2;
    case Group::Bill:
        return fgts ? 2 : 1;
    case Group::Tax:
        return 1;
    case Group::Nothing:
        return 0;
    }
    // The switch names every enumerator, so this return serves only to give the function a value
    // on all paths.
    return 0;
}

// An item's amounts, exact; each becomes cents where a record carries it.
struct Amounts {
    // The amount actually paid, from VALOR_BRUTO. The detail records, the batch total and the run
    // total all take this one value, which keeps them in agreement.
    qint64 grossCents = 0;
    Decimal surcharges; // expenses, slip fee, late interest and fine
    Decimal discounts;  // rebate, the fixed discount while it holds, the daily discount
    // What the slip is worth: the gross amount without the surcharges, with the discounts.
    Decimal Nominal() const { return Decimal::FromCents(grossCents) - surcharges + discounts; }
};

// Nominal() undoes the adjustments gathered here. With a gross of 100.00, surcharges of 5.00 and
// discounts of 10.00 the slip is worth 100.00 - 5.00 + 10.00 = 105.00.
Amounts AmountsOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    Amounts amounts;
    amounts.grossCents = Cents(item, "VALOR_BRUTO");
    // A transfer carries its gross amount alone; surcharges and discounts keep their default
    // values.
    if (IsTransfer(item)) {
        return amounts;
    }
    // These columns are reduced to whole cents before they are summed. DESCONTO does not go
    // through here, because it may be a percentage whose decimals have to survive.
    const auto money = [&item](const char* name) { return Decimal::FromCents(Cents(item, name)); };
    amounts.surcharges =
        money("DESPESAS") + money("TAXA_BOLETO") + money("VALOR_MORA") + money("MULTA");

    // Two different days decide the discounts: the payment date tells whether a discount still
    // holds, and the run's own date is where the daily discount starts counting.
    const QDate paymentDate = FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"));
    const QDate today = run.Now().date();
    Decimal discounts = money("ABATIMENTO");
    const QDate discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    // A payment on the discount date itself still earns the discount. Without a valid date
    // DESCONTO is left out, whatever it holds.
    if (discountDate.isValid() && discountDate >= paymentDate) {
        // Raising the scale by 2 divides by 100 without rounding. A DESCONTO of 2.5 has mantissa
        // 25 and scale 1; with scale 3 it is 0.025, and on a gross amount of 200.00 it gives 5.00.
        // Any type other than "P" is taken as an amount of money.
        const Decimal discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
        // A percentage is of the gross amount, taken exactly.
        discounts = discounts + (Text(item, "TIPO_DESCONTO").trimmed() == u"P"
                                     ? Decimal::FromCents(amounts.grossCents) *
                                           Decimal{discount.mantissa, discount.scale + 2}
                                     : discount);
    }
    const QDate originalDue = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // The days run from the run's date to the original due date, and the last condition makes them
    // at least 1. With today the 10th, an original due date on the 15th and 1.50 a day, 5 days add
    // 7.50. On the due date itself nothing is added.
    if (originalDue.isValid() && originalDue >= paymentDate && today < originalDue) {
        discounts = discounts + money("DESCONTO_DIARIO") * Decimal{today.daysTo(originalDue), 0};
    }
    amounts.discounts = discounts;
    return amounts;
}

// The 44 characters of a bank slip's barcode: bank, currency, check digit, due factor, value
// and free field. A slip whose face value is known goes as it was read; otherwise the code is
// built from the due date and the amount to pay, and its check digit computed.
QString Barcode(const vantofin::Dataset& item) {
    // The bank must take exactly three characters, "1" becoming "001", since every later part of
    // the barcode is placed by the width of those before it.
    const QString bank = ZeroPadLeft(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const QString freeField = SpacePadRight(UpperWithoutAccents(Text(item, "CAMPO_LIVRE")), 25);
    // Zero stands for a slip whose face value is not known and selects the computed form below.
    const qint64 documentValue = Cents(item, "VALOR_DOCUMENTO");
    if (documentValue != 0) {
        // The widths are 3 + 1 + 1 + 4 + 10 + 25 = 44. The value goes in cents without a
        // separator, so 1234.56 becomes "0000123456". The check digit and due factor come from the
        // item and are not recomputed.
        return UpperWithoutAccents(bank + QStringLiteral("9") +
                                   ZeroPadLeft(Text(item, "DIGITO_CODIGO_BARRA").left(1), 1) +
                                   ZeroPadLeft(Text(item, "FATOR_VENCIMENTO"), 4) +
                                   ZeroPadLeft(QString::number(documentValue), 10) + freeField);
    }
    const int factor =
        cnab240::DueDateFactor(FieldDate(item, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO")));
    // In "90" the 9 is the currency and the 0 only holds the place of the check digit, at index 4
    // after three bank characters and the currency. The value is the gross amount here, because
    // the face value is zero on this path.
    QString barcode = bank + QStringLiteral("90") + ZeroPadLeft(QString::number(factor), 4) +
                      ZeroPadLeft(QString::number(Cents(item, "VALOR_BRUTO")), 10) + freeField;
    // The check digit depends on the other characters, so the code has to be complete before it is
    // computed. It then replaces the placeholder without moving anything: a digit of 7 turns index
    // 4 from '0' into '7'.
    barcode[4] = QChar(u'0' + text::BarcodeCheckDigit(barcode));
    return UpperWithoutAccents(barcode);
}

// Positions 18-20 of segment A: "000" for a credit inside the bank (payee at bank 1, or a
// cheque order, salary card or savings credit); otherwise the clearing code, a TED below
// 5000.00 going as "700".
QString CameraCode(const vantofin::Dataset& item) {
    const QString itemModality = Text(item, "MODALIDADE_PAGAMENTO");
    // The bank is compared as a number, so "1" and "001" both count as bank 1. This test comes
    // first: a credit inside the bank gets "000" even when the item has a clearing code.
    if (FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 1 ||
        IsAnyOf(itemModality, {u"02", u"04", u"05"})) {
        return QStringLiteral("000");
    }
    const QString code = Text(item, "CODIGO_COMPENSACAO");
    // The limit is in cents, 500000 being 5000.00, and both the document value and the gross
    // amount must be below it. With 4999.99 and 4999.99 the result is "700"; with 4999.99 and
    // 5000.00 it stays "018".
    if (code == u"018") {
        const qint64 limit = 500000;
        return Cents(item, "VALOR_DOCUMENTO") < limit && Cents(item, "VALOR_BRUTO") < limit
                   ? QStringLiteral("700")
                   : QStringLiteral("018");
    }
    // The code is cut before it is padded, so the result has three characters: "9" gives "009",
    // and an empty code gives "000".
    return ZeroPadLeft(UpperWithoutAccents(code.left(3)), 3);
}

// The batch's item filter: modality and service type, bound as text.
const BatchFilter& ItemLines() {
    // Built on the first call and then shared by reference. The last member of the service type
    // entry replaces its condition when the batch has no service type, because in SQL "= :value"
    // matches no row where the column is null.
    static const BatchFilter filter{
        {QStringLiteral("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "),
         QStringLiteral("MODALIDADE_PAGAMENTO"), BatchValue::Modality, QString()},
        {QStringLiteral("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC "),
         QStringLiteral("FINALIDADE_DOC"), BatchValue::ServiceType,
         QStringLiteral("  AND V.FINALIDADE_DOC is null ")},
    };
    return filter;
}

// Positions 18-72 of both headers: the company and its agreement, branch and account.
void PutCompanyAndAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    // The stored digit may have two characters: the first goes to the account digit and the second
    // to the joint branch and account digit. "x1" is written as "X" and "1".
    const QString accountDigit = Text(parameters, "DIGITO_CONTA").toUpper();
    // The agreement takes 13 characters, nine of the number and the fixed "0126": "12345" becomes
    // "0000123450126". It is cut to nine first, so a longer number cannot push the suffix out of
    // place.
    record
        .Put(f::kCompanyKind,
             static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Put(f::kCompanyDocument, DigitsOf(parameters, "CNPJ_EMPRESA", 14))
        .Put(f::kAgreement, ZeroPadLeft(Text(parameters, "CODIGO_CONVENIO_PAGAMENTO").left(9), 9) +
                                QStringLiteral("0126"))
        .Put(f::kBranch, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Put(f::kBranchDigit, Text(parameters, "DIGITO_AGENCIA").left(1))
        .Put(f::kAccount, Text(parameters, "NUMERO_CONTA").left(12))
        .Put(f::kAccountDigit, CharAt(accountDigit, 0))
        .Put(f::kBranchAccountDigit, CharAt(accountDigit, 1));
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class BbWriter final : public BatchFileWriter {
public:
    // The limits go to the base class, which cuts the items into batches; this class only says how
    // many records an item takes.
    BbWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : BatchFileWriter(run, kBank, limits) {}

    // The only entry point. The overrides below are private because they are meant to be reached
    // through the base class.
    void Write() { WriteBatches(); }

private:
    const BatchFilter& ItemFilter() const override { return ItemLines(); }

    // Has to run before any item of the batch, since ItemRecords and WriteItem choose by group_
    // and do not look at the item's modality. One value is enough because the batch's filter
    // selects items of a single modality.
    void StartBatch(const Batch& batch) override { group_ = GroupOf(batch.modality.trimmed()); }

    // Same rule as the count Validate gives the plan, so both passes see an item as the same
    // number of records.
    qint64 ItemRecords(const vantofin::Dataset& item) const override {
        return RecordsOf(group_, Fgts(item));
    }

    // The order inside a group is fixed: B completes the A before it, J-52 the J and W the O. The
    // second records of the first two groups carry no item key, so their place is what ties them
    // to the item. Amounts are worked out once and shared by the pair.
    void WriteItem(BatchWriter& batch) override {
        const Group group = group_;
        const vantofin::Dataset& item = run_.Items();
        const Amounts amounts = AmountsOf(run_);
        switch (group) {
        case Group::Credit:
            WriteSegmentA(batch, amounts);
            WriteSegmentB(batch, amounts);
            break;
        case Group::Slip:
            WriteSegmentJ(batch, amounts);
            WriteSegmentJ52(batch);
            break;
        case Group::Bill:
            WriteSegmentO(batch, amounts);
            if (Fgts(item)) {
                WriteFgtsSegmentW(batch, run_.Items(), QStringLiteral("Banco do Brasil segment W"));
            }
            break;
        case Group::Tax:
            WriteSegmentN(batch, amounts);
            break;
        case Group::Nothing:
            // The validation refuses these items: one that got here would be counted and paid
            // without a record in the file.
            throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                            .arg(batch.Values().modality, kLayoutName));
        }
        // Totals grow only after the records are written, so an item whose segment throws is not
        // counted. The batch total ends in this batch's trailer, while the run total below covers
        // the whole file.
        batch.AddToTotal(amounts.grossCents);
        // For an item that is not a transfer, the amount written is also stated to the run under
        // the item's sequence number.
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                 amounts.grossCents);
        }
        run_.Totals().amountWrittenCents += amounts.grossCents;
    }

    QString FileHeader() override {
        const vantofin::Dataset& parameters = run_.Parameters();
        namespace h = f::file_header;
        // The file header is not part of any batch and takes batch number "0000"; the file trailer
        // takes "9999". Its version "030" is separate from the "020" of the batch header, so the
        // two change independently.
        RecordWriter record(QStringLiteral("Banco do Brasil file header"), f::kLineLength);
        record.Put(h::kBankCode, kBank)
            .Put(h::kBatchNumber, QStringLiteral("0000"))
            .Put(h::kRecordType, QString(QLatin1Char(f::kFileHeaderType)))
            .Fill(h::kReserved9, u' ');
        // Shared with the batch header, because the company and account fields lie at the same
        // positions in both records.
        PutCompanyAndAccount(record, parameters);
        record.Put(h::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
            .Put(h::kBankName, QStringLiteral("BANCO DO BRASIL"))
            .Fill(h::kReserved133, u' ')
            .Put(h::kDirection, QStringLiteral("1"))
            .Put(h::kDate, run_.Now().toString(QStringLiteral("ddMMyyyy")))
            .Put(h::kTime, run_.Now().toString(QStringLiteral("HHmmss")))
            .Put(h::kSequence, Text(run_.Payment(), "NUMERO_PAGAMENTO"))
            .Put(h::kVersion, QStringLiteral("030"))
            .Put(h::kDensity, QStringLiteral("00000"))
            .Fill(h::kReserved172, u' ')
            .Fill(h::kReserved223, u' ')
            .Fill(h::kBankZeros, u'0')
            .Fill(h::kReserved229, u' ')
            .Fill(h::kReserved231, u' ');
        return record.Record();
    }

    QString BatchHeader(const Batch& batch) override {
        const vantofin::Dataset& parameters = run_.Parameters();
        namespace h = f::batch_header;
        RecordWriter record(QStringLiteral("Banco do Brasil batch header"), f::kLineLength);
        // Service type and modality are those the batch's items were selected by, so the header
        // describes what follows it. The number must be the one BatchTrailer writes, and both take
        // it from the batch.
        record.Put(h::kBankCode, kBank)
            .Put(h::kBatchNumber, batch.number)
            .Put(h::kRecordType, QString(QLatin1Char(f::kBatchHeaderType)))
            .Put(h::kOperation, QStringLiteral("C"))
            .Put(h::kServiceType, batch.serviceType)
            .Put(h::kForm, batch.modality)
            .Put(h::kVersion, QStringLiteral("020"))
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
        // Trimmed as in StartBatch, so the comparisons with "10" and "03" agree with the group
        // chosen for the batch.
        const QString modality = batch.Values().modality.trimmed();
        namespace a = f::segment_a;
        // Detail records start from what the batch returns, not from a new RecordWriter as headers
        // do, and go back to it through WriteDetail once every field is filled.
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment A"), u'A');
        record.Put(a::kMovementType, QStringLiteral("0"))
            .Put(a::kMovementCode, QStringLiteral("00"))
            .Put(a::kClearing, CameraCode(item));
        if (modality == u"10") {
            // A payment order is drawn at a branch: there is no account to credit.
            record.Fill(a::kNoAccount, u' ');
        } else {
            // Split like the company's digit: first character for the account, second for the
            // branch and account together. For modality 03 the item's branch digit is deliberately
            // not passed on.
            const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
            record.Put(a::kPayeeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
                .Put(a::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
                .Put(a::kPayeeBranchDigit, modality == u"03"
                                               ? QString()
                                               : Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1))
                .Put(a::kPayeeAccount, Text(item, "CONTA_CORRENTE"))
                .Put(a::kPayeeAccountDigit, CharAt(accountDigit, 0))
                .Put(a::kPayeeBranchAccountDigit, CharAt(accountDigit, 1));
        }
        // The item key, also written in segments J, O and N, identifies the payment in the record.
        // Unused numeric fields are filled with zeros and unused text fields with blanks.
        record.Put(a::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(a::kItemKey, TypedItemKey(item, 20))
            .Put(a::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(a::kCurrency, QStringLiteral("BRL"))
            .Fill(a::kCurrencyAmount, u'0')
            .Put(a::kAmount, amounts.grossCents)
            .Fill(a::kBankNumber, u' ')
            .Fill(a::kEffectiveDate, u'0')
            .Fill(a::kEffectiveAmount, u'0')
            .Fill(a::kInformation, u' ')
            .Fill(a::kReserved218, u' ')
            .Put(a::kNotice, QStringLiteral("0"))
            .Fill(a::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentB(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        // Split into the two CEP fields below: "01310-100" becomes "01310100", then "01310" and
        // "100". Without the padding a short CEP would leave the suffix incomplete.
        const QString postalCode = DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
        namespace b = f::segment_b;
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment B"), u'B');
        // The document amount is the gross amount, as in segment A. The discount is turned into
        // cents only here, after the exact arithmetic of AmountsOf.
        record.Fill(b::kReserved15, u' ')
            .Put(b::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
            .Put(b::kPayeeDocument, DigitsOf(item, "CNPJ_FAVORECIDO", 14))
            .Put(b::kStreet, Name(item, "ENDERECO_FORNECEDOR", 30))
            .Fill(b::kStreetNumber, u' ')
            .Fill(b::kStreetComplement, u' ')
            .Put(b::kDistrict, Name(item, "BAIRRO_FORNECEDOR", 15))
            .Put(b::kCity, Name(item, "CIDADE_FORNECEDOR", 20))
            .Put(b::kPostalCode, postalCode.mid(0, 5))
            // Always three digits: the CEP is padded to eight.
            .Put(b::kPostalCodeSuffix, postalCode.mid(5, 3))
            .Put(b::kState, Text(item, "UF_FORNECEDOR").toUpper())
            .Put(b::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(b::kDocumentAmount, amounts.grossCents)
            .Put(b::kRebate, Cents(item, "ABATIMENTO"))
            .Put(b::kDiscount, amounts.discounts.Cents())
            .Put(b::kInterest, Cents(item, "VALOR_MORA"))
            .Fill(b::kFine, u'0')
            .Fill(b::kPayeeCode, u' ')
            .Fill(b::kReserved226, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentJ(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        namespace j = f::segment_j;
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment J"), u'J');
        // Nominal amount less discount plus additions gives the amount paid: 105.00 - 10.00 + 5.00
        // = 100.00. A change to one of these has to keep that balance, which is why all four come
        // from the same Amounts.
        record.Put(j::kMovementType, QStringLiteral("0"))
            .Put(j::kMovementCode, QStringLiteral("00"))
            .Put(j::kBarcode, Barcode(item))
            .Put(j::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(j::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(j::kNominalAmount, amounts.Nominal().Cents())
            .Put(j::kDiscount, amounts.discounts.Cents())
            .Put(j::kAdditions, amounts.surcharges.Cents())
            .Put(j::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(j::kAmount, amounts.grossCents)
            .Fill(j::kCurrencyAmount, u'0')
            .Put(j::kItemKey, TypedItemKey(item, 20))
            .Put(j::kBankNumber, Text(item, "NOSSO_NUMERO").left(20))
            .Put(j::kCurrency, Text(item, "CODIGO_INDICE"))
            .Fill(j::kReserved225, u' ')
            .Fill(j::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentJ52(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        namespace j52 = f::segment_j52;
        // This record also has segment letter J; the "52" in the optional record field is what
        // sets it apart from the J before it. Documents take 15 digits and names 40 characters
        // here, against 14 and 30 in the other segments.
        RecordWriter record =
            batch.NextDetail(QStringLiteral("Banco do Brasil segment J-52"), u'J');
        record.Fill(j52::kReserved15, u' ')
            .Put(j52::kMovementCode, QStringLiteral("00"))
            .Put(j52::kOptionalRecord, QStringLiteral("52"))
            .Put(j52::kPayerKind, PersonType(item, "TIPO_PESSOA_PAGADOR"))
            .Put(j52::kPayerDocument, DigitsOf(item, "CNPJ_CPF_PAGADOR", 15))
            .Put(j52::kPayerName, Name(item, "RAZAO_SOCIAL_PAGADOR", 40))
            .Put(j52::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
            .Put(j52::kPayeeDocument, DigitsOf(item, "CNPJ_FAVORECIDO", 15))
            .Put(j52::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 40))
            .Put(j52::kDrawerKind, PersonType(item, "TIPO_PESSOA_SACADOR"))
            .Put(j52::kDrawerDocument, DigitsOf(item, "CNPJ_CPF_SACADOR", 15))
            .Put(j52::kDrawerName, Name(item, "RAZAO_SOCIAL_SACADOR", 40))
            .Fill(j52::kReserved188, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentO(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        namespace o = f::segment_o;
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment O"), u'O');
        // The barcode goes as stored, cut to 44 characters, with no check digit computed as there
        // may be for a slip. The record has room for the gross amount only, so surcharges and
        // discounts do not appear in it.
        record.Put(o::kMovementType, QStringLiteral("0"))
            .Put(o::kMovementCode, QStringLiteral("00"))
            .Put(o::kBarcode, UpperWithoutAccents(Text(item, "CODIGO_BARRA_BOLETO").left(44)))
            .Put(o::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(o::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(o::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(o::kAmount, amounts.grossCents)
            .Put(o::kItemKey, TypedItemKey(item, 20))
            .Put(o::kBankNumber, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(o::kReserved163, u' ')
            .Fill(o::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentN(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        namespace n = f::segment_n;
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment N"), u'N');
        record.Put(n::kMovementType, QStringLiteral("0"))
            .Put(n::kMovementCode, QStringLiteral("00"))
            .Put(n::kItemKey, TypedItemKey(item, 20))
            .Fill(n::kBankNumber, u' ')
            .Put(n::kTaxpayerName, Name(item, "NOME_CONTRIBUINTE", 30))
            .Put(n::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(n::kAmount, amounts.grossCents);
        // Writes into the same record, between the fields common to all taxes and the occurrence
        // codes. The modality is trimmed because the branches compare it exactly.
        PutTaxFields(record, batch.Values().modality.trimmed(), amounts.grossCents);
        record.Fill(n::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    // Positions 111-230 of segment N, by the batch's modality.
    void PutTaxFields(RecordWriter& record, const QString& modality, qint64 gross) {
        const vantofin::Dataset& item = run_.Items();
        // The amount for other entities is joined to the late interest: 3.00 and 1.50 give 450
        // cents. DARF, DARF Simples and GARE use this sum; GPS writes the other entities in a
        // field of their own, and DARJ takes VALOR_MORA alone.
        const qint64 interest = Cents(item, "VALOR_MORA") + Cents(item, "VALOR_OUTRAS_ENTIDADES");
        const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
        namespace n = f::segment_n;
        // Common to every tax. What follows reuses the same stretch of the record with different
        // fields for each modality, so exactly one branch may fill it.
        record.Put(n::kRevenueCodeNumber, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
            .Put(n::kTaxpayerKind, Text(item, "TIPO_CONTRIBUINTE").left(2))
            .Put(n::kTaxpayerId, DigitsOf(item, "ID_CONTRIBUINTE", 14));
        if (modality == u"16") { // DARF
            record.Put(n::kTaxCode, modality.left(2))
                .Put(n::kDarfPeriod, Text(item, "EXERCICIO").left(8))
                .Put(n::kDarfReferenceNumber, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
                .Put(n::kDarfPrincipal, gross)
                .Put(n::kDarfFine, Cents(item, "MULTA"))
                .Put(n::kDarfInterest, interest)
                .Put(n::kDarfDueDate, due)
                .Fill(n::kDarfReserved, u' ');
        } else if (modality == u"17") { // GPS
            // The period takes six characters of EXERCICIO here, as in DARJ and GARE, against
            // eight in DARF and DARF Simples.
            record.Put(n::kTaxCode, modality.left(2))
                .Put(n::kGpsPeriod, Text(item, "EXERCICIO").left(6))
                .Put(n::kGpsAmount, gross)
                .Put(n::kGpsOtherEntities, Cents(item, "VALOR_OUTRAS_ENTIDADES"))
                .Fill(n::kGpsMonetaryUpdate, u'0')
                .Fill(n::kGpsReserved, u' ');
        } else if (modality == u"18") { // DARF Simples
            // The rate is worked out from the gross amount and this revenue, which is why Validate
            // refuses an item whose revenue is zero.
            const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
            record.Put(n::kTaxCode, modality.left(2))
                .Put(n::kSimplesPeriod, Text(item, "EXERCICIO").left(8))
                .Put(n::kSimplesRevenue, revenue)
                .Put(n::kSimplesRate, cnab240::SimplesRate(gross, revenue))
                .Put(n::kSimplesPrincipal, gross)
                .Put(n::kSimplesFine, Cents(item, "MULTA"))
                .Put(n::kSimplesInterest, interest)
                .Fill(n::kSimplesReserved, u' ');
        } else if (modality == u"21") { // DARJ
            // The one branch that writes no tax code: its fields start with the state
            // registration.
            record.Put(n::kDarjStateRegistration, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 8))
                .Put(n::kDarjDocument, DigitsOf(item, "NUMERO_TITULO", 16))
                .Put(n::kDarjPrincipal, gross)
                .Fill(n::kDarjMonetaryUpdate, u'0')
                .Put(n::kDarjInterest, Cents(item, "VALOR_MORA"))
                .Put(n::kDarjFine, Cents(item, "MULTA"))
                .Put(n::kDarjDueDate, due)
                .Put(n::kDarjPeriod, Text(item, "EXERCICIO").left(6));
        } else if (IsAnyOf(modality, {u"22", u"23", u"24"})) { // GARE
            // Three modalities share this form, and the tax code, taken from the modality, tells
            // them apart in the record.
            record.Put(n::kGareTaxCode, modality.left(2))
                .Put(n::kGareDueDate, due)
                .Put(n::kGareStateRegistration, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
                .Put(n::kGareActiveDebt, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
                .Put(n::kGarePeriod, Text(item, "EXERCICIO").left(6))
                .Put(n::kGareInstallment, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
                .Put(n::kGareRevenue, gross)
                .Put(n::kGareInterest, interest)
                .Put(n::kGareFine, Cents(item, "MULTA"))
                .Fill(n::kGareReserved, u' ');
        } else {
            // Not reached while GroupOf's Tax list and the branches above name the same
            // modalities. A modality added only there stops the run here instead of leaving with
            // its tax fields unfilled.
            throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                            .arg(modality, kLayoutName));
        }
    }

    QString BatchTrailer(const BatchWriter& batch) override {
        const QString modality = batch.Values().modality.trimmed();
        namespace t = f::batch_trailer;
        RecordWriter record(QStringLiteral("Banco do Brasil batch trailer"), f::kLineLength);
        // Record count and total come from the batch, which gathered them as the items were
        // written, so this can only be built after the last item. One field depends on the
        // modality: zeros for slips (30 and 31), blanks for the rest.
        record.Put(t::kBankCode, kBank)
            .Put(t::kBatchNumber, batch.Values().number)
            .Put(t::kRecordType, QString(QLatin1Char(f::kBatchTrailerType)))
            .Fill(t::kReserved9, u' ')
            .Put(t::kRecords, batch.RecordCount())
            .Put(t::kTotal, batch.TotalCents())
            .Fill(t::kCurrencyTotal, u'0')
            .Fill(t::kDebitNoticeOrBlank, IsAnyOf(modality, {u"30", u"31"}) ? u'0' : u' ')
            .Fill(t::kReserved66, u' ')
            .Fill(t::kOccurrences, u' ');
        return record.Record();
    }

    QString FileTrailer(qint64 batchCount) override {
        namespace t = f::file_trailer;
        RecordWriter record(QStringLiteral("Banco do Brasil file trailer"), f::kLineLength);
        // The trailer is not yet in the run's record count when it is built, hence the 1 added:
        // with 11 records counted it states 12.
        record.Put(t::kBankCode, kBank)
            .Put(t::kBatchNumber, QStringLiteral("9999"))
            .Put(t::kRecordType, QString(QLatin1Char(f::kFileTrailerType)))
            .Fill(t::kReserved9, u' ')
            .Put(t::kBatches, batchCount)
            // Every record of the file, this one included.
            .Put(t::kRecords, run_.Totals().recordCount + 1)
            .Fill(t::kAccounts, u'0')
            .Fill(t::kReserved36, u' ');
        return record.Record();
    }

    // Group of the batch being written, set by StartBatch. Starting at Nothing makes WriteItem
    // throw, not write wrong segments, if no batch was started.
    Group group_ = Group::Nothing;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The layout
// ---------------------------------------------------------------------------------------------

const RunVariant& BbLayout::Variant() const {
    // Built once, on the first call, and returned by reference from then on. ItemsValidated reads
    // the program tag from here too, so its message carries the same tag.
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("brasil");
        v.programTag = 7863;
        v.documentCheck = DocumentCheck::Never;
        v.directoryRule = DirectoryRule::MissingRowOrBlank;
        v.existingFile = ExistingFileRule::AskUntilFree;
        return v;
    }();
    return variant;
}

void BbLayout::Validate(RemittanceRun& run) {
    // Findings are logged and the checks go on, so one item can give several messages in a single
    // pass.
    const vantofin::Dataset& item = run.Items();
    // Compared as stored: a modality or service type with blanks around it is none of these.
    const QString itemModality = Text(item, "MODALIDADE_PAGAMENTO");
    const QString itemServiceType = Text(item, "FINALIDADE_DOC");
    // These pairings of modality and service type concern titles only; transfers skip them but
    // still go through the checks further down.
    if (!IsTransfer(item)) {
        if (itemModality == u"04" && itemServiceType != u"30") {
            run.Log(QStringLiteral("Modalidade (cartão salário) deve ser utilizada apenas com o "
                                   "seviço (pagamento de salários)!"));
        }
        if (itemModality == u"05" && itemServiceType == u"20") {
            run.Log(QStringLiteral("Modalidade (credito em conta poupança) não deve ser utilizada "
                                   "com o seviço (pagamento de fornecedor)!"));
        }
        if (IsAnyOf(itemModality, {u"30", u"31"})) {
            // At most one of these two messages is logged: the free field is looked at only when
            // the service type is already "98".
            if (itemServiceType != u"98") {
                run.Log(QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser "
                                       "utilizada com o seviço (pagamento diversos)!"));
            } else if (Blank(item, "CAMPO_LIVRE")) {
                run.Log(QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser "
                                       "informado os dados do Boleto (Campo Livre)!"));
            }
        }
    }

    // What the file could not carry must not leave in it uncounted or counted without a record:
    // such items are refused here, and nothing is written until they are mended.
    const QString modality = itemModality.trimmed();
    // Trimmed, as StartBatch does, so the item is judged by the group it would be written with.
    const Group group = GroupOf(modality);
    // Kept as a QVariant because null and blank part ways below: both are refused here, but only a
    // null is left out of the plan.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    }
    if (!modality.isEmpty() && group == Group::Nothing) {
        run.Log(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                    .arg(modality, kLayoutName));
    }
    // The revenue is the base of the rate in segment N, so a zero is caught now, before any record
    // is written.
    if (modality == u"18" && Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }

    if (!serviceType.isNull()) {
        // The plan gathers items across calls, so Validate must see every item once before
        // ItemsValidated asks for the verdict. Service type and modality go in as stored,
        // untrimmed, while the record count uses the trimmed group.
        plan_.AddItem(serviceType.toString(), itemModality, RecordsOf(group, Fgts(item)));
    }
}

void BbLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    // An empty refusal means the plan accepts the file. The two zeros stand where a finding about
    // a title would name it.
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

void BbLayout::Write(RemittanceRun& run) {
    // A new writer for each call, so no batch state is carried from one file to the next.
    BbWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
