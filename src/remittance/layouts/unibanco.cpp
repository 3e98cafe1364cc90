/*
 * Writes the Unibanco payment file for a run: a header, one record for each item and a trailer,
 * numbered in one sequence. Validate logs what is wrong with the item under the run's cursor,
 * while Write hands the run to a new UnibancoWriter that walks the items itself. For each item the
 * writer turns the charges into the amount to pay, picks the record by the item's payment modality
 * and, except for modality 30, adds a control number made from the payee data, the amount and the
 * clearing code. The totals live in the run and grow with each item, and the trailer reads them,
 * so it has to come last.
 */
#include "remittance/layouts/unibanco.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/layouts/unibanco_fields.h"
#include "remittance/record.h"
#include "text/text.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace vanto::remittance {

using namespace layout;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::SpacePadRight;
using text::UpperWithoutAccents;
using text::ZeroPadLeft;

namespace unibanco {

namespace {

// The widest number the control statement formats: 30 digits.
__extension__ typedef __int128 Wide;
// Bounds each operand and also the final product in ControlNumber.
constexpr int kMaxControlDigits = 30;

// A digit text as a number; nothing for an empty one.
std::optional<Wide> Operand(const QString& text, const char* what) {
    // Empty text is told apart from zero: it yields no value, and ControlNumber then answers with
    // zeros instead of calculating.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const bool digits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Only ASCII digits pass, so a minus sign stops here as well: a negative payment fails as
    // "valor" instead of giving a control number. The size limit is tested before the conversion
    // below, which therefore stays under 10^30 and cannot overflow.
    if (!digits || text.size() > kMaxControlDigits) {
        throw Error(QStringLiteral("Número de controle: %1 \"%2\" não é um número.")
                        .arg(QString::fromUtf8(what), text));
    }
    // Plain decimal accumulation from the left; for "409" the value goes 4, 40, 409. Leading zeros
    // add nothing, so padded fields can be passed as they are.
    Wide value = 0;
    for (const QChar c : text) {
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// QString::number has no 128-bit overload, so the digits are split off by hand, the last one
// first, each put in front of the others. The argument must not be negative: the loop would not
// run and the text would be empty.
QString DecimalText(Wide value) {
    // Zero needs its own answer, since the loop below would produce no digit for it.
    if (value == 0) {
        return QStringLiteral("0");
    }
    QString digits;
    while (value > 0) {
        digits.prepend(QChar(static_cast<char16_t>(u'0' + static_cast<int>(value % 10))));
        value /= 10;
    }
    return digits;
}

} // namespace

// Adds payee data and amount, multiplies by the operation type and returns 18 digits. For modality
// 04 with bank 409, branch 1234, 150000 cents and clearing code 5: 040912340000000000 + 150000 =
// 40912340000150000, and times 5 that is 204561700000750000.
QString ControlNumber(const QString& payeeData, const QString& amount, const QString& operation) {
    const std::optional<Wide> payee = Operand(payeeData, "dados do favorecido");
    const std::optional<Wide> value = Operand(amount, "valor");
    const std::optional<Wide> kind = Operand(operation, "tipo de operação");
    // One missing operand is enough for a control number of zeros. The writer's own calls pad
    // their operands, so for them this case does not arise.
    if (!payee || !value || !kind) {
        return QString(18, u'0');
    }
    // 30 digits at most for each sum and a one-digit operation type: no overflow in 128 bits.
    const QString result = ZeroPadLeft(DecimalText((*payee + *value) * *kind), 18);
    // Only operands much wider than the record's fields can get here: 18 digits of payee data, a
    // 13-digit amount and a one-digit type give at most 19 digits.
    if (result.size() > kMaxControlDigits) {
        throw Error(QStringLiteral("Número de controle: o resultado %1 tem mais de %2 dígitos.")
                        .arg(result)
                        .arg(kMaxControlDigits));
    }
    // The bank's rule for a result longer than the field: 18 characters from its length less 18.
    const qsizetype start = std::max<qsizetype>(1, result.size() - 18);
    // A result of 18 digits starts at 1 and goes out whole. One of 19 also starts at 1, so its
    // last digit is dropped; one of 20 starts at 2 and loses both its first and its last digit.
    return ZeroPadLeft(result.mid(start - 1, 18), 18);
}

} // namespace unibanco

namespace {

namespace f = unibanco_fields;
namespace d = unibanco_fields::detail;

constexpr int kLength = f::kLineLength;

// The modality as stored: the bank's table knows "01", not "01 ".
QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO");
}

// The modalities the layout has a detail record for.
bool HasRecord(const QString& modality) {
    // The text must match exactly. A modality added here also needs its own branch in Detail,
    // whose last branch treats whatever is left as a 31; only 30 is built elsewhere.
    return IsAnyOf(modality, {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"30", u"31"});
}

bool PayeeBankIsUnibanco(const vantofin::Dataset& item) {
    // 409 is the code the header writes in front of the bank's name. Validate and the order kind
    // of modality 03 both depend on this test.
    return FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 409;
}

// Empty or a lone "." after trimming: what operators type to get past a required field.
bool Unfilled(const vantofin::Dataset& item, const char* name) {
    const QString value = Text(item, name).trimmed();
    return value.isEmpty() || value == u".";
}

// The company's reference of an item, as the return echoes it: the item's key in `width`
// positions, cut to its first `cut` characters where the field says so. A transfer's key is of
// another table and may equal a title item's, so it goes out marked "T" in the first position:
// its return can never settle a title.
QString ItemReference(const vantofin::Dataset& item, int width, int cut = 0) {
    QString key = Text(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed();
    // With width 15, transfer 123 becomes "T00000000000123" and title item 123 becomes
    // "000000000000123".
    if (IsTransfer(item)) {
        // The mark takes one of the positions, so one character less of the key is kept: with
        // width and cut of 11, "T" is followed by at most 10 characters.
        if (cut > 0) {
            key = key.left(cut - 1);
        }
        return QLatin1Char('T') + ZeroPadLeft(key, width - 1);
    }
    if (cut > 0) {
        key = key.left(cut);
    }
    return ZeroPadLeft(key, width);
}

// A numeric field of the first `width` characters of a column.
QString FirstDigits(const vantofin::Dataset& data, const char* name, int width) {
    // Cutting comes before padding, so a long value keeps its leading characters: for width 4,
    // "12" gives "0012" and "12345" gives "1234". An empty column becomes zeros.
    return ZeroPadLeft(Text(data, name).left(width), width);
}

// 5 March 2024 becomes "050324". An invalid date gives an empty text, not a made-up day.
QString ShortDate(QDate date) {
    return date.isValid() ? date.toString(QStringLiteral("ddMMyy")) : QString();
}

QString ShortDate(const vantofin::Dataset& data, const char* name) {
    return ShortDate(FieldDate(data, ColumnName(name)));
}

// Fixed width for the control number's second operand: 12345 cents become "0000000012345".
QString Amount13(qint64 cents) {
    return ZeroPadLeft(QString::number(cents), 13);
}

// The paying account: branch (4), number (6) and check digit (1).
QString PayingAccount(const vantofin::Dataset& parameters) {
    return FirstDigits(parameters, "CODIGO_AGENCIA", 4) +
           FirstDigits(parameters, "NUMERO_CONTA", 6) + FirstDigits(parameters, "DIGITO_CONTA", 1);
}

QString PersonCode(const vantofin::Dataset& item) {
    // Everything other than exactly "F", an empty column included, counts as "02".
    return Text(item, "TIPO_PESSOA_FAVORECIDO") == u"F" ? QStringLiteral("01")
                                                        : QStringLiteral("02");
}

QString PostalCode(const vantofin::Dataset& item) {
    // Callers split the eight digits: 01310-100 goes out as "01310" in one field and "100" in
    // another.
    return DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
}

// Positions 41-50 of modality 01: an account whose check digit has two characters gives up its
// tenth digit to the first of them.
QString AccountPart(const vantofin::Dataset& item) {
    // Account 1234567890 with check digit "4" stays as it is; with "45" it becomes "1234567894",
    // and Detail writes the remaining "5" as the account digit. A short account is padded first,
    // so 12345 with "45" gives "0000123454".
    if (Text(item, "DIGITO_CONTA_CORRENTE").trimmed().size() < 2) {
        return FirstDigits(item, "CONTA_CORRENTE", 10);
    }
    return FirstDigits(item, "CONTA_CORRENTE", 9) + FirstDigits(item, "DIGITO_CONTA_CORRENTE", 1);
}

// Eight digits, the leading part of the payee data for modalities 01 to 05.
QString BankAndBranch(const vantofin::Dataset& item) {
    return FirstDigits(item, "CODIGO_BANCO_FORNECEDOR", 4) +
           FirstDigits(item, "CODIGO_AGENCIA_FORNECEDOR", 4);
}

// The first operand of the control number: the payee data of the item's modality.
QString PayeeData(const vantofin::Dataset& item, const QString& modality) {
    // Each form is laid out to fill 18 positions, such as 4 + 4 + 10 here or 17 + 1 for modality
    // 06. The digits' places matter, because the whole text is read as one number.
    if (modality == u"01" || modality == u"05") {
        // A tax payment of modality 05 has no payee data of its own in the layout: it takes the
        // form of modality 01 from its own columns, never from another item of the run.
        return BankAndBranch(item) + AccountPart(item);
    }
    if (IsAnyOf(modality, {u"02", u"03"})) {
        return BankAndBranch(item) + FirstDigits(item, "CONTA_CORRENTE", 10);
    }
    // A modality 04 record carries no account, so zeros stand in its place, just as Detail fills
    // the account field.
    if (modality == u"04") {
        return BankAndBranch(item) + QString(10, u'0');
    }
    if (modality == u"06") {
        return FirstDigits(item, "NUMERO_REFERENCIA_TRIBUTO", 17) + QLatin1Char('0');
    }
    if (modality == u"31") {
        return ZeroPadLeft(Text(item, "CODIGO_BANCO_FORNECEDOR"), 4) + QString(14, u'0');
    }
    // Modality 07 ends here: its control number depends on the amount and the clearing code alone.
    return QString(18, u'0');
}

// What an item costs, in cents. Transfers carry no charges.
struct Amounts {
    qint64 gross = 0;
    // Payment() takes these off the gross and adds the discounts back: gross 100000, surcharges
    // 500 and discounts 2000 make 101500.
    qint64 surcharges = 0;
    qint64 discounts = 0;

    // What the bank is asked to pay: the nominal amount.
    qint64 Payment() const { return gross - surcharges + discounts; }
};

// Reads the row the item cursor stands on, so it must be called before the cursor moves on. Money
// is handled in whole cents throughout.
Amounts AmountsOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    bradesco::ChargeInput input;
    input.titleItem = !IsTransfer(item);
    // The same charges as Bradesco's layout, without its exception for slips: the modality is
    // not handed on.
    input.gross = Cents(item, "VALOR_BRUTO");
    input.documentValue = Cents(item, "VALOR_DOCUMENTO");
    input.expenses = Cents(item, "DESPESAS");
    input.fine = Cents(item, "MULTA");
    input.dailyInterest = Cents(item, "MORA_DIARIA");
    input.lateInterest = Cents(item, "VALOR_MORA");
    input.daysLate = static_cast<int>(FieldNumber(item, QStringLiteral("DIAS_ATRASO")));
    input.rebate = Cents(item, "ABATIMENTO");
    // Kept as a decimal and not turned into cents, because the next line decides whether it is a
    // percentage or an amount.
    input.discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
    input.percentDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P";
    input.dailyDiscount = Cents(item, "DESCONTO_DIARIO");
    input.discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    input.originalDueDate = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // The charges depend on two days, the payment's date and the run's current date, so the same
    // items can give other amounts on another day.
    const bradesco::Charges charges = bradesco::ComputeCharges(
        input, FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO")), run.Now().date());
    return {input.gross, charges.additions, charges.deductions};
}

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------

class UnibancoWriter {
public:
    // Account and dates are formatted once, so the header and every detail carry the same text.
    explicit UnibancoWriter(RemittanceRun& run)
        : run_(run), account_(PayingAccount(run.Parameters())), today_(ShortDate(run.Now().date())),
          paid_(ShortDate(run.Payment(), "DATA_PAGAMENTO")) {}

    // Meant to be called once for each writer: the sequence number is not reset, while the header
    // always says 000001.
    void Write() {
        RunTotals& totals = run_.Totals();
        run_.WriteRecord(Header());
        // The header is already counted here, as a control record and in detailCount. Three items
        // thus end with detailCount 5, controlRecordCount 2 and recordCount 3.
        totals.controlRecordCount = 1;
        totals.detailCount = 1;
        totals.recordCount = 0;
        // Both sums start from zero because WriteItem only adds to them, and the trailer reports
        // the written one.
        totals.amountWrittenCents = 0;
        totals.amountExpectedCents = 0;
        vantofin::Dataset& items = run_.Items();
        // Declared outside the loop because the trailer needs it when the cursor is already past
        // the last row.
        QString count;
        for (items.First(); !items.Eof(); items.Next()) {
            // Raised before the record is built, since the record carries the number: the first
            // item is 2.
            ++sequence_;
            ++totals.recordCount;
            try {
                WriteItem();
            } catch (const Abort&) {
                // Passed on untouched, so that an abort keeps its type and does not turn into an
                // item error below.
                throw;
            } catch (const std::exception& e) {
                // Adds the item's key to the message, so the operator can find the row. The loop
                // ends here: later items and the trailer are not written.
                throw Error(QStringLiteral("Item %1: %2")
                                .arg(Text(items, "SEQUENCIAL_ITEM_PAGAMENTO"), MessageOf(e)));
            }
            ++totals.detailCount;
            // Overwritten on each pass, so the trailer gets the value of the last row.
            count = Text(items, "QTD_PAGAMENTOS");
        }
        // The trailer takes a number of its own. With three items it is 5, which is also the
        // record count it states.
        ++sequence_;
        ++totals.detailCount;
        ++totals.controlRecordCount;
        run_.WriteRecord(Trailer(count));
    }

private:
    void WriteItem() {
        const vantofin::Dataset& item = run_.Items();
        const QString modality = Modality(item);
        const Amounts amounts = AmountsOf(run_);
        RunTotals& totals = run_.Totals();
        // Added before the record exists, while amountWrittenCents follows only after WriteRecord
        // has returned: the two agree only if each item was really written.
        totals.amountExpectedCents += amounts.Payment();
        QString record;
        // Must be asked before HasRecord, which accepts 30 as well; Detail would lay such an item
        // out as a modality 31 slip.
        if (modality == u"30") {
            record = SlipByOurNumber(amounts);
        } else if (HasRecord(modality)) {
            record = Detail(modality, amounts);
        } else {
            // The validation refuses such items: one that got here would be counted and paid
            // without a record.
            throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute "
                                       "Unibanco!")
                            .arg(modality));
        }
        run_.WriteRecord(record);
        totals.amountWrittenCents += amounts.Payment();
        // A transfer's key belongs to another table and could equal a title item's, so stating an
        // amount under it could touch the wrong item.
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                 amounts.Payment());
        }
    }

    // Uses neither the totals nor the sequence counter, which is why Write can send it before
    // setting them.
    QString Header() const {
        namespace h = f::header;
        RecordWriter record(QStringLiteral("Unibanco header"), kLength);
        record.Put(f::kRecordType, QString(QLatin1Char(f::kHeaderType)))
            .Put(h::kDirection, QStringLiteral("1"))
            .Put(h::kDirectionText, QStringLiteral("REMESSA"))
            .Put(h::kService, QStringLiteral("08"))
            .Put(h::kServiceText, QStringLiteral("CONTAS A PAGAR"))
            .Put(h::kAccount, account_)
            .Put(h::kCompanyName, Name(run_.Parameters(), "RAZAO_SOCIAL_EMPRESA", 30))
            .Put(h::kBank, QStringLiteral("409UNIBANCO"))
            .Put(h::kDate, today_)
            .Fill(h::kBlank91, u' ')
            .Put(f::kSequence, QStringLiteral("000001"));
        return record.Record();
    }

    // Right only after the loop and the last increment: the total is what was written, not what
    // was expected, and sequence_ counts the trailer itself.
    QString Trailer(const QString& count) const {
        namespace t = f::trailer;
        RecordWriter record(QStringLiteral("Unibanco trailer"), kLength);
        record.Put(f::kRecordType, QString(QLatin1Char(f::kTrailerType)))
            .Put(t::kPayments, count.left(6))
            .Put(t::kTotal, run_.Totals().amountWrittenCents)
            .Put(t::kRecords, sequence_)
            .Fill(t::kBlank27, u' ')
            .Put(f::kSequence, sequence_);
        return record.Record();
    }

    // The fields that all the details built by Detail share. `position54` comes from the caller
    // because modality 03 sends a fixed "0" there, where the others send the service type.
    void Common(RecordWriter& record, const Amounts& amounts, const QString& position54) const {
        const vantofin::Dataset& item = run_.Items();
        record.Put(d::kDocumentKind, QStringLiteral("4"))
            .Put(d::kMovement, QStringLiteral("0"))
            .Put(d::kClearing, Text(item, "CODIGO_COMPENSACAO").left(1))
            .Put(d::kService, position54)
            .Put(d::kAmount, amounts.Payment());
    }

    QString ServiceType() const { return Text(run_.Items(), "FINALIDADE_DOC").left(1); }

    // Positions 83-124 of the payee details: the dates and the payee's name.
    void DatesAndName(RecordWriter& record, const char* name) const {
        // `name` is the column to read: the payee's for credits, transfers and slips, the
        // taxpayer's for the tax records.
        record.Put(d::kGenerated, today_)
            .Put(d::kPaymentDate, paid_)
            .Put(d::kPayeeName, Name(run_.Items(), name, 30));
    }

    // One text of fixed parts, 30 + 15 + 2 + 5 = 52 characters. Only the first five digits of the
    // postal code fit; the last three have a field of their own in the credit record.
    QString Address() const {
        const vantofin::Dataset& item = run_.Items();
        return Name(item, "ENDERECO_FORNECEDOR", 30) + Name(item, "CIDADE_FORNECEDOR", 15) +
               Name(item, "UF_FORNECEDOR", 2) + ZeroPadLeft(PostalCode(item).left(5), 5);
    }

    // The multiplier is the first character of the clearing code, padded to "0" when the column is
    // empty, and the control number is then all zeros.
    QString Control(const QString& modality, const Amounts& amounts) const {
        const vantofin::Dataset& item = run_.Items();
        return unibanco::ControlNumber(PayeeData(item, modality), Amount13(amounts.Payment()),
                                       FirstDigits(item, "CODIGO_COMPENSACAO", 1));
    }

    // Builds the record of any accepted modality but 30. The branches differ in the middle fields;
    // the record type, account, control number and sequence number are common to all.
    QString Detail(const QString& modality, const Amounts& amounts) const {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record(QStringLiteral("Unibanco detail %1").arg(modality), kLength);
        record.Put(f::kRecordType, QString(QLatin1Char(f::kDetailType))).Put(d::kAccount, account_);
        // Calculated before any payee field is filled, so data that is not numeric, such as a
        // letter in the account, stops the item here.
        const QString control = Control(modality, amounts);
        const QString titleNumber = Name(item, "NUMERO_TITULO", 15);
        if (modality == u"01" || modality == u"04") {
            namespace c = d::credit;
            record.Fill(c::kBlank13, u' ')
                .Put(c::kPostalCodeSuffix, PostalCode(item).mid(5, 3))
                .Put(c::kBank, Text(item, "CODIGO_BANCO_FORNECEDOR").left(4))
                .Put(c::kBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(4));
            if (modality == u"01") {
                // The same text goes into the control number, so field and control number cannot
                // disagree.
                record.Put(c::kAccount, AccountPart(item));
            } else {
                record.Fill(c::kAccount, u'0');
            }
            Common(record, amounts, ServiceType());
            record.Put(d::kReference, ItemReference(item, 15));
            DatesAndName(record, "RAZAO_SOCIAL_FAVORECIDO");
            record.Put(c::kAddress, Address());
            if (modality == u"01") {
                record.Fill(c::kBlank177, u' ')
                    .Put(c::kBranchName, UpperWithoutAccents(QStringLiteral("AGENCIA ") +
                                                             Text(item, "NOME_BANCO_FORNECEDOR"))
                                             .left(20))
                    .Put(c::kBranchCode, QStringLiteral("000"));
            } else {
                record.Fill(c::kBlank177, u' ')
                    .Fill(c::kBranchName, u' ')
                    .Fill(c::kBranchCode, u' ');
            }
            record.Put(d::kTitleNumber, titleNumber)
                .Put(d::kCurrency, QStringLiteral("14"))
                .Fill(c::kBlank237, u' ')
                .Fill(d::kZeros248, u'0')
                .Put(d::kInstallments, QStringLiteral("01"));
            if (modality == u"01") {
                record.Put(c::kDocKind, QStringLiteral("0")).Fill(c::kBlank262, u' ');
            } else {
                record.Fill(c::kDocKind, u' ').Fill(c::kBlank262, u' ');
            }
            record.Put(d::kControl, control)
                .Put(d::kPayeeKind, PersonCode(item))
                .Put(d::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14));
            if (modality == u"01") {
                // Modality 01 splits a two-character check digit: the first character already
                // stands in the account field, so only the second goes out here. A single one goes
                // out whole.
                const QString digit = UpperWithoutAccents(Text(item, "DIGITO_CONTA_CORRENTE"));
                const bool twoCharacters =
                    Text(item, "DIGITO_CONTA_CORRENTE").trimmed().size() >= 2;
                record.Fill(d::kBlank297, u' ')
                    .Put(c::kPostalCode, PostalCode(item).left(5))
                    .Fill(c::kBlank312, u' ')
                    .Put(c::kBranchDigit,
                         UpperWithoutAccents(Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1)))
                    .Put(d::kAccountDigit, twoCharacters ? digit.mid(1, 1) : digit.left(1));
            } else {
                record.Fill(d::kBlank297, u' ')
                    .Fill(c::kPostalCode, u' ')
                    .Fill(c::kBlank312, u' ')
                    .Fill(c::kBranchDigit, u' ')
                    .Fill(d::kAccountDigit, u' ');
            }
        } else if (IsAnyOf(modality, {u"02", u"03"})) {
            namespace t = d::transfer;
            record.Fill(t::kBlank13, u' ')
                .Put(t::kBank, Text(item, "CODIGO_BANCO_FORNECEDOR").left(4))
                .Put(t::kBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(4))
                .Put(t::kAccount, Text(item, "CONTA_CORRENTE").left(10));
            Common(record, amounts, modality == u"03" ? QStringLiteral("0") : ServiceType());
            record.Put(d::kReference, ItemReference(item, 15));
            DatesAndName(record, "RAZAO_SOCIAL_FAVORECIDO");
            record.Fill(t::kBlank125, u' ');
            // 02 sends the title number, the payee's document and a purpose code; 03 is a payment
            // order and sends the order's number, its kind and a longer item reference instead.
            if (modality == u"02") {
                record.Put(d::kTitleNumber, titleNumber)
                    .Put(d::kCurrency, QStringLiteral("14"))
                    .Fill(t::kBlank237, u' ')
                    .Fill(d::kZeros248, u'0')
                    .Put(d::kInstallments, QStringLiteral("01"))
                    .Put(t::kDocKind, QStringLiteral("0"))
                    .Fill(t::kBlank262, u' ')
                    .Put(d::kControl, control)
                    .Put(d::kPayeeKind, PersonCode(item))
                    .Put(d::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14))
                    .Fill(d::kBlank297, u' ')
                    .Put(t::kDocPurpose, DocPurpose(ServiceType()))
                    .Fill(t::kBlank312, u' ');
            } else {
                // The order number comes from NUMERO_TITULO_BANCO, reduced to its digits; Validate
                // asks for that column on title items.
                record
                    .Put(
                        t::kOrderNumber,
                        DigitsOnly(UpperWithoutAccents(Text(item, "NUMERO_TITULO_BANCO"))).left(15))
                    .Put(d::kCurrency, QStringLiteral("14"))
                    .Put(t::kOrderKind, PayeeBankIsUnibanco(item) ? QStringLiteral("77445")
                                                                  : QStringLiteral("77500"))
                    .Put(t::kDueDate, ShortDate(item, "DATA_VENCIMENTO_ORIGINAL"))
                    .Fill(d::kZeros248, u'0')
                    .Put(d::kInstallments, QStringLiteral("01"))
                    .Fill(d::kBlank261, u' ')
                    .Put(d::kControl, control)
                    .Put(t::kLongReference, ItemReference(item, 20, 20))
                    .Fill(t::kBlank301, u' ');
            }
            // Takes the first character only: unlike modality 01, a second one is not split off
            // into the account.
            record.Put(d::kAccountDigit,
                       UpperWithoutAccents(Text(item, "DIGITO_CONTA_CORRENTE").left(1)));
        } else if (IsAnyOf(modality, {u"05", u"06", u"07"})) {
            namespace t = d::tax;
            if (modality == u"05") {
                const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
                record.Fill(t::kBlank13, u' ')
                    .Put(t::kRevenue, revenue)
                    // The validation refuses a zero revenue, which has no share.
                    .Put(t::kRate, cnab240::SimplesRate(amounts.Payment(), revenue));
            } else if (modality == u"06") {
                record.Fill(t::kBlank13, u' ')
                    .Put(t::kReferenceNumber, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
                    .Fill(t::kBlank50, u' ');
            } else {
                record.Fill(t::kBlank13To50, u' ');
            }
            Common(record, amounts, ServiceType());
            record.Put(t::kTaxpayerKind, TaxpayerKind(modality))
                .Put(t::kTaxpayerId, DigitsOnly(Text(item, "ID_CONTRIBUINTE")).left(14));
            DatesAndName(record, "NOME_CONTRIBUINTE");
            record.Put(t::kRevenueCode, Text(item, "CODIGO_RECEITA_TRIBUTO").left(4));
            // Modality 07 states gross, discounts and surcharges apart. The other two put the
            // payment amount in as principal, with fine and interest straight from the item's
            // columns.
            if (modality == u"07") {
                record.Put(t::kCompetence, Text(item, "EXERCICIO").left(6))
                    .Put(t::kGpsAmount, amounts.gross)
                    .Put(t::kGpsDiscounts, amounts.discounts)
                    .Put(t::kGpsSurcharges, amounts.surcharges)
                    .Fill(t::kBlank174, u' ')
                    .Put(d::kCurrency, QStringLiteral("14"))
                    .Put(t::kGuide, QString(QLatin1Char(t::kGpsGuide)))
                    .Fill(t::kBlank238, u' ');
            } else {
                record.Put(t::kPeriod, Text(item, "EXERCICIO").left(8))
                    .Put(t::kPrincipal, amounts.Payment())
                    .Put(t::kFine, Cents(item, "MULTA"))
                    .Put(t::kInterest, Cents(item, "VALOR_MORA"))
                    .Fill(t::kBlank176, u' ')
                    .Put(d::kCurrency, QStringLiteral("14"))
                    .Put(t::kGuide, QString(QLatin1Char(t::kDarfGuide)));
                // Only modality 06 carries a due date, written as yyyyMMdd, so 5 March 2024 is
                // "20240305", unlike the six-digit dates elsewhere in the records.
                if (modality == u"06") {
                    const QDate due =
                        FieldDate(item, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO"));
                    record.Fill(t::kBlank238To239, u' ')
                        .Put(t::kDueDate,
                             due.isValid() ? due.toString(QStringLiteral("yyyyMMdd")) : QString());
                } else {
                    record.Fill(t::kBlank238, u' ');
                }
            }
            // The tax records have 11 positions for the reference, so longer keys are cut:
            // 123456789012 goes out as "12345678901".
            record.Put(t::kShortReference, ItemReference(item, 11, 11))
                .Put(d::kInstallments, QStringLiteral("01"))
                .Fill(d::kBlank261, u' ')
                .Put(d::kControl, control)
                .Fill(t::kBlank281, u' ');
        } else {
            // Modality 31: a slip by the parts of its bar code.
            namespace b = d::barcode;
            const QString bank = Text(item, "CODIGO_BANCO_FORNECEDOR");
            record.Fill(b::kBlank13, u' ').Put(b::kBank, bank).Fill(b::kBlank37, u' ');
            Common(record, amounts, ServiceType());
            record.Put(d::kReference, ItemReference(item, 15));
            DatesAndName(record, "RAZAO_SOCIAL_FAVORECIDO");
            // These fields repeat the parts of the slip's own bar code, so the amount among them
            // is the document's value, even where the payment amount differs.
            record.Put(b::kBarCodeBank, bank)
                .Put(b::kBarCodeCurrency, QStringLiteral("9"))
                .Put(b::kBarCodeDigit, Text(item, "DIGITO_CODIGO_BARRA").left(1))
                .Put(b::kDueFactor, Text(item, "FATOR_VENCIMENTO"))
                .Put(b::kBarCodeAmount, Cents(item, "VALOR_DOCUMENTO"))
                .Put(b::kFreeField, UpperWithoutAccents(Text(item, "CAMPO_LIVRE")))
                .Fill(b::kBlank169, u' ')
                .Put(b::kOurNumber, Text(item, "NOSSO_NUMERO").left(20))
                .Fill(b::kBlank217, u' ')
                .Put(d::kTitleNumber, UpperWithoutAccents(Text(item, "NUMERO_TITULO").left(15)))
                .Put(d::kCurrency, QStringLiteral("14"))
                .Fill(b::kBlank237, u' ')
                .Put(b::kDueDate, ShortDate(item, "DATA_VENCIMENTO_SEM_FORMATO"))
                .Fill(d::kZeros248, u'0')
                .Put(d::kInstallments, QStringLiteral("01"))
                .Fill(d::kBlank261, u' ')
                .Put(d::kControl, control)
                .Put(b::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(5))
                .Put(b::kPayeeAccount, Text(item, "CONTA_CORRENTE").left(15))
                .Fill(b::kBlank301, u' ');
        }
        // Set once after all the branches; Write has already moved the counter on to this item.
        record.Put(f::kSequence, sequence_);
        return record.Record();
    }

    // Modality 30: a slip by its "nosso número", without bar code and without control number.
    QString SlipByOurNumber(const Amounts& amounts) const {
        namespace s = f::slip;
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record(QStringLiteral("Unibanco detail 30"), kLength);
        // The paying account goes in three times, as account, debit account and charge account.
        record.Put(f::kRecordType, QString(QLatin1Char(f::kSlipType)))
            .Put(s::kAccount, account_)
            .Put(s::kDebitAccount, account_)
            .Put(s::kChargeAccount, account_)
            .Put(s::kInstruction, QStringLiteral("01"))
            .Fill(s::kBlank37, u' ')
            .Put(s::kReference, ItemReference(item, 25))
            .Put(s::kCurrency, QStringLiteral("14"))
            .Put(s::kPortfolio, QStringLiteral("01"))
            .Put(s::kOurNumber, Text(item, "NOSSO_NUMERO").left(11))
            .Put(s::kPaymentDate, paid_)
            .Put(s::kDocumentAmount, Cents(item, "VALOR_DOCUMENTO"))
            .Put(s::kInterest, Cents(item, "VALOR_MORA"))
            .Fill(s::kZeros116, u'0')
            .Put(s::kDiscounts, amounts.discounts)
            .Put(s::kAmount, amounts.Payment())
            .Put(s::kSurcharges, amounts.surcharges)
            .Fill(s::kBlank168, u' ')
            .Put(f::kSequence, sequence_);
        return record.Record();
    }

    // Turns the one-character service type of a modality 02 transfer into its five-digit purpose
    // code. Any other value, or none, gives five blanks.
    static QString DocPurpose(const QString& serviceType) {
        if (serviceType == u"1") {
            return QStringLiteral("00610");
        }
        if (serviceType == u"2") {
            return QStringLiteral("00636");
        }
        if (serviceType == u"3") {
            return QStringLiteral("00617");
        }
        if (serviceType == u"4") {
            return QStringLiteral("00606");
        }
        return QString(5, u' ');
    }

    // Position 68 of the tax records.
    QString TaxpayerKind(const QString& modality) const {
        const vantofin::Dataset& item = run_.Items();
        if (modality == u"05") {
            return QStringLiteral("2");
        }
        if (modality == u"07") {
            return Text(item, "TIPO_DOCUMENTO").left(1);
        }
        // The stored codes are the reverse of the file's: "1" goes out as "2" and "2" as "1".
        // Anything else, an empty column included, becomes "0".
        const QString kind = Text(item, "TIPO_CONTRIBUINTE");
        if (kind == u"1") {
            return QStringLiteral("2");
        }
        return kind == u"2" ? QStringLiteral("1") : QStringLiteral("0");
    }

    // Held by reference, so the run must outlive the writer. The position of its item cursor
    // decides which row the methods read.
    RemittanceRun& run_;
    const QString account_;
    const QString today_;
    const QString paid_;
    qint64 sequence_ = 1; // the header's
};

} // namespace

const RunVariant& UnibancoLayout::Variant() const {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("unibanco");
        v.programTag = 7968;
        // The log is everybody's: deleting it first would delete the findings of other
        // operators' runs. The host clears it before a send.
        v.emptiesLogFirst = false;
        v.directoryRule = DirectoryRule::EmptyText;
        v.existingFile = ExistingFileRule::AskUntilFree;
        v.nothingWhenNoItems = true;
        return v;
    }();
    return variant;
}

// Logs its findings and does not throw, so one item can yield several messages. It neither moves
// the cursor nor changes the item.
void UnibancoLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    // What the file has no record for would be counted in its totals and never paid.
    if (!modality.trimmed().isEmpty() && !HasRecord(modality)) {
        // A blank modality is not logged here, but WriteItem still refuses it.
        run.Log(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute Unibanco!")
                    .arg(modality));
    }
    // Transfers carry no revenue either: a modality 05 of theirs is refused alike.
    if (modality == u"05" && Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }
    // The remaining checks concern title items only, and a transfer skips them.
    if (IsTransfer(item)) {
        return;
    }
    // Prepared once for modalities 02, 03 and 04, which all require the payee's bank to be 409.
    const QString bankMessage = QStringLiteral("Para esta modalidade ") +
                                Text(item, "DESCRICAO_MODALIDADE") +
                                QStringLiteral(" o banco do favorecido deve ser 409-Unibanco!");
    if (modality == u"02") {
        if (!PayeeBankIsUnibanco(item)) {
            run.Log(bankMessage);
        }
        const double clearing = FieldNumber(item, QStringLiteral("CODIGO_COMPENSACAO"));
        // The clearing code must be one of the two values that stand for DOC or TED. Its first
        // character also multiplies the control number.
        if (clearing != 5 && clearing != 7) {
            run.Log(QStringLiteral("Para esta modalidade ") + Text(item, "DESCRICAO_MODALIDADE") +
                    QStringLiteral(" deve ser informado no campo \"Câmaras de Compensação\" a "
                                   "opção DOC ou TED!"));
        }
    }
    if (modality == u"03") {
        if (!PayeeBankIsUnibanco(item)) {
            run.Log(bankMessage);
        }
        // This column supplies the order number of the modality 03 record, so a lone "." must not
        // pass for an entry.
        if (Unfilled(item, "NUMERO_TITULO_BANCO")) {
            run.Log(QStringLiteral("É necessário informar o N° da OC no campo \"N° titulo "
                                   "banco\" no cadastro de titulos à pagar!"));
        }
    }
    if (modality == u"04" && !PayeeBankIsUnibanco(item)) {
        run.Log(bankMessage);
    }
    if (IsAnyOf(modality, {u"30", u"31"})) {
        if (Unfilled(item, "NOSSO_NUMERO")) {
            run.Log(QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de "
                                   "pagamento!"));
        }
        if (modality == u"30") {
            // The modality 30 record does not contain the free field; it is read only to spot
            // slips starting with 5, which belong to another modality.
            const QString freeField = Text(item, "CAMPO_LIVRE");
            if (freeField.isEmpty()) {
                run.Log(QStringLiteral("É necessário informar o \"Campo Livre\"(25 posições) na "
                                       "modalidade de pagamento!"));
            } else if (freeField.startsWith(QLatin1Char('5'))) {
                run.Log(QStringLiteral("Este boleto deve ser pago com a modalidade \"OCT / "
                                       "Cobrança Especial\" pois é uma cobrança sem registro!"));
            }
        }
    }
    if (modality == u"31") {
        // The columns from which Detail assembles the bar code fields of modality 31, each with
        // the caption the operator sees.
        const std::pair<const char*, const char*> required[] = {
            {"CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido"},
            {"DIGITO_CODIGO_BARRA", "Dígito do Código de Barra"},
            {"FATOR_VENCIMENTO", "Fator de Vencimento"},
            {"CAMPO_LIVRE", "Campo Livre"},
            {"VALOR_DOCUMENTO", "Valor Documento"},
        };
        // Goes through the whole list without stopping, so all missing columns of an item are
        // logged in one pass.
        for (const auto& [column, caption] : required) {
            if (FieldBlank(item, QLatin1String(column))) {
                run.Log(QStringLiteral("É necessário informar o \"%1\" na modalidade de pagamento!")
                            .arg(QString::fromUtf8(caption)));
            }
        }
    }
}

// A new writer for each call makes the numbering start again at 1. Validate is not called from
// here; an unknown modality ends in WriteItem's exception.
void UnibancoLayout::Write(RemittanceRun& run) {
    UnibancoWriter writer(run);
    writer.Write();
}

} // namespace vanto::remittance
