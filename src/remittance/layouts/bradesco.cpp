/*
 * Writes a payment file of one header, one detail per item and one trailer, and checks items for
 * the fields those details need. Validate looks at the item the run's cursor stands on and logs
 * what it finds; Write moves that same cursor from first to last, and Detail reads whatever row is
 * current. The helpers for modality, bank and title reference serve both sides, so a rule changed
 * there changes the check and the record together. Record numbers and the trailer's sum come from
 * the run's totals, so the trailer has to be built after the loop.
 */
#include "remittance/layouts/bradesco.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco_fields.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/money.h"
#include "text/text.h"

namespace vanto::remittance {

using namespace layout;
namespace f = bradesco_fields;

using text::DigitsZeroPad15;
using text::DigitsZeroPad8;
using text::StripAccents;
using text::UpperWithoutAccents;

namespace bradesco {

namespace {

// gross × percent / 100, exactly, and only then rounded to cents.
qint64 PercentOf(qint64 grossCents, const Decimal& percent) {
    // For 10.5% (mantissa 105, scale 1) of 20000 cents the product is 2100000; at scale 1 + 4 = 5
    // that is 21.00, so 2100 cents.
    qint64 product = 0;
    // A large gross or a percentage with many decimals can exceed 64 bits. The exception stops the
    // run before a wrapped product could reach the file.
    if (__builtin_mul_overflow(grossCents, percent.mantissa, &product)) {
        throw Error(QStringLiteral("Discount of %1% on %2 cents is out of range")
                        .arg(percent.Text())
                        .arg(grossCents));
    }
    // cents / 100 gives currency units, the percentage / 100 the fraction: four more places.
    return Decimal{product, percent.scale + 4}.Cents();
}

} // namespace

// Fills two surcharge parts and two deduction parts, adds each pair up, and derives the three
// amounts of the detail record from the sums. A transfer skips the parts and keeps their initial
// values. All amounts are in cents.
Charges ComputeCharges(const ChargeInput& item, QDate paymentDate, QDate today) {
    Charges result;
    const bool slip = item.modality == u"31";
    if (item.titleItem) {
        if (item.expenses != 0) {
            result.expensesPart = item.expenses;
        }
        // Two surcharge parts have to hold up to three charges. Without expenses, the fine and the
        // late interest take one each. With expenses, one part is left: the fine takes it, and the
        // interest gets it only when there is no fine. Expenses 500, fine 200 and interest 100
        // therefore give 700.
        if (item.daysLate > 0) {
            if (result.expensesPart == 0) {
                result.expensesPart = item.fine;
                result.interestPart = item.lateInterest;
            } else if (item.fine > 0) {
                result.interestPart = item.fine;
            } else if (item.dailyInterest > 0) {
                result.interestPart = item.lateInterest;
            }
        }
        if (item.rebate > 0) {
            result.rebatePart = item.rebate;
        }

        // Worked out for every title, even if the discount date has passed, so a percentage out of
        // range throws here whether or not the discount is used. The percentage applies to the
        // gross amount.
        const qint64 fixedDiscount =
            item.percentDiscount ? PercentOf(item.gross, item.discount) : item.discount.Cents();
        // A missing date counts as long past.
        const bool fixedDiscountValid =
            item.discountDate.isValid() && item.discountDate >= paymentDate;
        // The last day counts: a payment on the original due date itself still qualifies, as does
        // one on the discount date for the fixed discount.
        const bool dailyDiscountApplies = item.originalDueDate.isValid() &&
                                          item.originalDueDate >= paymentDate &&
                                          item.dailyDiscount > 0;
        // Eligibility depends on the payment date, but the days are counted from today. At 150
        // cents a day and 10 days before the original due date this is 1500; on the due date it is
        // 0.
        const qint64 dailyDiscount =
            dailyDiscountApplies ? item.dailyDiscount * today.daysTo(item.originalDueDate) : 0;

        // A rebate occupies one deduction part, so only one discount can join it, the fixed one
        // before the daily one. Without a rebate the fixed discount moves into that part and both
        // discounts count. With fixed 500 and daily 300, a rebate of 1000 gives 1500 in all, and
        // no rebate gives 800.
        if (item.rebate > 0) {
            result.discountPart =
                fixedDiscountValid && item.discount.mantissa > 0 ? fixedDiscount : dailyDiscount;
        } else {
            if (fixedDiscountValid) {
                result.rebatePart = fixedDiscount;
            }
            result.discountPart = dailyDiscount;
        }

        result.deductions = result.rebatePart + result.discountPart;
        result.additions = result.expensesPart + result.interestPart;
        // A slip without a face value is paid as it stands.
        if (slip && item.documentValue == 0) {
            result.deductions = 0;
            result.additions = 0;
        }
    }

    // The gross already contains surcharges and discounts, so they are taken out again to get back
    // to the title's amount: 10500 with additions of 700 and deductions of 200 gives 10000. A slip
    // states its face value instead, and a transfer has no document.
    if (!item.titleItem) {
        result.documentAmount = 0;
    } else if (slip) {
        result.documentAmount = item.documentValue;
    } else {
        result.documentAmount = item.gross - result.additions + result.deductions;
    }
    // At most one of the two fields is above zero, and deductions come first: with deductions of
    // 200 and additions of 700, the record shows a discount of 200 and no addition.
    result.discountField = result.deductions > 0 ? result.deductions : 0;
    result.additionField = result.deductions <= 0 && result.additions > 0 ? result.additions : 0;
    return result;
}

} // namespace bradesco

namespace {

// Trimmed because callers compare it with two-character codes, which a padded database value would
// not match.
QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

bool FavouredBankIsBradesco(const vantofin::Dataset& item) {
    return Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == u"237";
}

// The first 10 characters of the title number once its first "-" and then its first "/" are
// gone: the numeric reference the bank expects for invoices and duplicatas.
QString TitleReference(const vantofin::Dataset& item) {
    // Separators go before the cut, so 123456-789/01 yields 1234567890. Only the first of each
    // kind is removed: 12-34/5-6 becomes 12345-6, which Validate then reports as not numeric.
    QString number = Text(item, "NUMERO_TITULO");
    for (const QChar separator : {u'-', u'/'}) {
        const qsizetype at = number.indexOf(separator);
        if (at >= 0) {
            number.remove(at, 1);
        }
    }
    return number.left(10);
}

// Decides both whether Validate tests the title number and whether Detail writes it; any other
// item gets zeros there.
bool HasNumericTitleReference(const vantofin::Dataset& item) {
    const QString documentType = Text(item, "TIPO_DOCUMENTO").trimmed();
    return !IsTransfer(item) && Modality(item) == u"01" &&
           (documentType == u"01" || documentType == u"03");
}

QString FieldCannotBeZero(const QString& field) {
    return QStringLiteral("O campo \"%1\" não pode ser zero, para títulos com modalidade "
                          "pagamento 31!")
        .arg(field);
}

// Reads the current row only. The discount stays a decimal instead of cents because it may be a
// percentage, which can have more than two places; TIPO_DESCONTO "P" tells which.
bradesco::ChargeInput ChargeInputOf(const vantofin::Dataset& item) {
    bradesco::ChargeInput input;
    input.titleItem = !IsTransfer(item);
    input.modality = Modality(item);
    input.gross = FieldCents(item, QStringLiteral("VALOR_BRUTO"));
    input.documentValue = FieldCents(item, QStringLiteral("VALOR_DOCUMENTO"));
    input.expenses = FieldCents(item, QStringLiteral("DESPESAS"));
    input.fine = FieldCents(item, QStringLiteral("MULTA"));
    input.dailyInterest = FieldCents(item, QStringLiteral("MORA_DIARIA"));
    input.lateInterest = FieldCents(item, QStringLiteral("VALOR_MORA"));
    input.daysLate = static_cast<int>(FieldNumber(item, QStringLiteral("DIAS_ATRASO")));
    input.rebate = FieldCents(item, QStringLiteral("ABATIMENTO"));
    input.discount = bradesco::Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
    input.percentDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P";
    input.dailyDiscount = FieldCents(item, QStringLiteral("DESCONTO_DIARIO"));
    input.discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    input.originalDueDate = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    return input;
}

// Positions 2-95: who is paid. The modality record names the favoured party; without one the
// supplier is paid, with its address.
struct FavouredParty {
    // "1" for a natural person, "2" for any other value of the person type, blank included.
    QString personType;
    // A CPF is passed on as stored, while a company's number is first padded to 15 digits.
    QString document;
    QString name;
    QString address;
    QString postalCode;
};

FavouredParty FavouredPartyOf(const vantofin::Dataset& item) {
    // The name alone decides. Supplier and favoured fields are never mixed, so a favoured party
    // with a name but no document does not fall back on the supplier's document.
    if (Text(item, "RAZAO_SOCIAL_FAVORECIDO").isEmpty()) {
        const bool natural = Text(item, "TIPO_PESSOA").trimmed() == u"F";
        return {natural ? QStringLiteral("1") : QStringLiteral("2"),
                natural ? Text(item, "CPF_FORNECEDOR")
                        : DigitsZeroPad15(Text(item, "CGC_FORNECEDOR")),
                Text(item, "RAZAO_SOCIAL_FORNECEDOR"),
                UpperWithoutAccents(Text(item, "ENDERECO_FORNECEDOR").left(40)),
                DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")).left(8)};
    }
    const bool natural = Text(item, "TIPO_PESSOA_FAVORECIDO").trimmed() == u"F";
    // No address is given for a favoured party, and its postal code is eight zeros, so that the
    // supplier's address is not shown beside another name.
    return {natural ? QStringLiteral("1") : QStringLiteral("2"),
            natural ? Text(item, "CPF_FAVORECIDO") : DigitsZeroPad15(Text(item, "CNPJ_FAVORECIDO")),
            Text(item, "RAZAO_SOCIAL_FAVORECIDO"), QString(), QStringLiteral("00000000")};
}

QString Header(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    // One instant serves both the date and the time field, so they cannot fall on different sides
    // of midnight.
    const QDateTime& now = run.Now();
    namespace h = f::header;
    RecordWriter record(QStringLiteral("Bradesco header"), f::kLineLength);
    record.Put(f::kRecordType, QString(QLatin1Char(f::kHeaderType)))
        .Put(h::kCompanyCode, Text(parameters, "IDENTIFICACAO_EMPRESA"))
        .Put(h::kCompanyKind, QStringLiteral("2"))
        .Put(h::kCompanyDocument, DigitsZeroPad15(Text(parameters, "CNPJ_EMPRESA")))
        .Put(h::kCompanyName,
             UpperWithoutAccents(Text(parameters, "RAZAO_SOCIAL_EMPRESA").left(40)))
        .Put(h::kService, QStringLiteral("20"))
        .Put(h::kOrigin, QStringLiteral("1"))
        .Put(h::kFileNumber, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Put(h::kReturnNumber, QStringLiteral("00000"))
        .Put(h::kDate, now.toString(QStringLiteral("yyyyMMdd")))
        .Put(h::kTime, now.toString(QStringLiteral("HHmmss")))
        .Fill(h::kDensity, u' ')
        .Put(h::kProcessingType, QStringLiteral("0"))
        .Fill(h::kReserved107, u' ')
        .Put(f::kRecordNumber, QStringLiteral("000001"));
    return record.Record();
}

// Builds the record for the current item without moving the cursor or touching the totals. The
// modality picks which fields are filled from data, which get a fixed filler and which are left
// out; a new modality therefore has to be added to each of the lists below and to the checks in
// Validate.
QString Detail(RemittanceRun& run, qint64 recordNumber) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const bool transfer = IsTransfer(item);
    const bool bradescoSlip = modality == u"31" && FavouredBankIsBradesco(item);
    // The payment date decides which discounts still apply, and the run's date is the day from
    // which the daily discount is counted.
    const bradesco::Charges charges = bradesco::ComputeCharges(
        ChargeInputOf(item), FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO")),
        run.Now().date());
    const FavouredParty favoured = FavouredPartyOf(item);

    namespace d = f::detail;
    RecordWriter record(QStringLiteral("Bradesco detail"), f::kLineLength);
    record.Put(f::kRecordType, QString(QLatin1Char(f::kDetailType)))
        .Put(d::kPayeeKind, favoured.personType)
        .Put(d::kDocument, favoured.document)
        .Put(d::kName, UpperWithoutAccents(favoured.name.left(30)))
        .Put(d::kAddress, favoured.address)
        .Put(d::kPostalCode, favoured.postalCode);

    if (IsAnyOf(modality, {u"01", u"02", u"05"})) {
        // These modalities pay within Bradesco, so the code is fixed and the supplier's bank code
        // is not consulted.
        record.Put(d::kBank, QStringLiteral("237"));
    } else if (IsAnyOf(modality, {u"03", u"07", u"08", u"30", u"31"})) {
        record.Put(d::kBank, Text(item, "CODIGO_BANCO_FORNECEDOR"));
    } else {
        // Left out rather than blanked: these are 3 of the 43 characters by which an unknown
        // modality's record falls short.
        record.Omit(d::kBank);
    }

    if (IsAnyOf(modality, {u"01", u"03", u"05", u"07", u"08"}) || bradescoSlip) {
        record.Put(d::kBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
            .Put(d::kBranchDigit, Text(item, "DIGITO_AGENCIA_FORNECEDOR"))
            .Put(d::kAccount, Text(item, "CONTA_CORRENTE"))
            .Put(d::kAccountDigit, Text(item, "DIGITO_CONTA_CORRENTE").trimmed().left(2));
    } else if (modality == u"02") {
        // A DOC to a branch writes its digit zero-filled.
        record.Put(d::kBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
            .Put(d::kBranchDigit, text::ZeroPadLeft(Text(item, "DIGITO_AGENCIA_FORNECEDOR"), 1))
            .Fill(d::kAccount, u'0')
            .Fill(d::kAccountDigit, u' ');
    } else {
        // Reached by modality 30, by slips of other banks and by unknown modalities, none of which
        // names an account here.
        record.Fill(d::kBranch, u'0')
            .Fill(d::kBranchDigit, u' ')
            .Fill(d::kAccount, u'0')
            .Fill(d::kAccountDigit, u' ');
    }

    // The key the bank echoes in its return.
    record.Put(d::kItemKey,
               modality == u"30"
                   ? Text(item, "CODIGO_RASTREAMENTO").trimmed()
                   : (Text(item, "TIPO") + Text(item, "SEQUENCIAL_ITEM_PAGAMENTO")).trimmed());

    // Only a Bradesco slip carries portfolio and bank number; Validate logs either one when blank
    // under the same condition.
    if (bradescoSlip) {
        record.Put(d::kPortfolio, Text(item, "CARTEIRA"))
            .Put(d::kBankNumber, Text(item, "NOSSO_NUMERO"));
    } else {
        record.Fill(d::kPortfolio, u'0').Fill(d::kBankNumber, u'0');
    }

    // A stored discount date is kept as it is. If it is blank but there are deductions, as with a
    // plain rebate, the due date stands in so that the discount does not go out without a date.
    const QString discountDate = Text(item, "DATA_DESCONTO");
    record.Fill(d::kReserved151, u' ')
        .Put(d::kDueDate, Text(item, "DATA_VENCIMENTO"))
        .Put(d::kIssueDate, Text(item, "DATA_EMISSAO"))
        .Put(d::kDiscountDate, !discountDate.isEmpty() || charges.deductions <= 0
                                   ? discountDate
                                   : Text(item, "DATA_VENCIMENTO"))
        .Put(d::kZero190, QStringLiteral("0"));
    // The due factor goes out for modality 31 alone; modality 30 gets zeros even though it is a
    // slip field too.
    if (modality == u"31") {
        record.Put(d::kDueFactor, Text(item, "FATOR_VENCIMENTO"));
    } else {
        record.Fill(d::kDueFactor, u'0');
    }
    // The payment amount is the gross itself, not a sum of the other three, which only explain how
    // it came about.
    record.Put(d::kDocumentAmount, charges.documentAmount)
        .Put(d::kPaymentAmount, FieldCents(item, QStringLiteral("VALOR_BRUTO")))
        .Put(d::kDiscount, charges.discountField)
        .Put(d::kAdditions, charges.additionField);

    if (transfer) {
        record.Put(d::kDocumentType, QStringLiteral("01"));
    } else if (modality == u"01") {
        record.Put(d::kDocumentType, Text(item, "TIPO_DOCUMENTO"));
    } else {
        record.Put(d::kDocumentType, QStringLiteral("04"));
    }
    // Tested with the same function as in Validate, so a number is written only where it has been
    // subject to the numeric check.
    if (HasNumericTitleReference(item)) {
        record.Put(d::kDocumentNumber, StripAccents(TitleReference(item)));
    } else {
        record.Fill(d::kDocumentNumber, u'0');
    }

    // The payment date here is a text column ready for the file, separate from DATA_PAGAMENTO,
    // which feeds the charge calculation.
    record.Fill(d::kSeries, u' ')
        .Put(d::kModality, modality)
        .Put(d::kPaymentDate, Text(run.Payment(), "DATA_PAGAMENTO_ARQUIVO"))
        .Fill(d::kCurrency, u' ')
        .Put(d::kSituation, QStringLiteral("01"))
        .Fill(d::kOccurrenceCodes, u' ')
        .Put(d::kMovementType, modality == u"30" ? QStringLiteral("5") : QStringLiteral("0"))
        .Put(d::kMovementCode, QStringLiteral("00"))
        .Put(d::kBalanceTime, Text(item, "HORA_CONSULTA_SALDO"))
        .Fill(d::kReserved296, u' ')
        .Fill(d::kReserved372, u' ');

    // Complementary information.
    if (IsAnyOf(modality, {u"01", u"05"})) {
        // From here each branch lays its own fields over the same stretch of the record, so
        // exactly one branch may write and it has to cover the whole stretch.
        record.Fill(d::kComplement, u' ');
    } else if (modality == u"02") {
        record.Put(d::kComplement, UpperWithoutAccents(Text(item, "INSTRUCAO").left(40)));
    } else if (IsAnyOf(modality, {u"03", u"07", u"08"})) {
        // The text is cut before it is converted, here and in the slip branches.
        record.Put(d::kDocFreeField, UpperWithoutAccents(Text(item, "CAMPO_LIVRE").left(1)))
            .Fill(d::kDocNumber, u'0')
            .Put(d::kDocPurpose, Text(item, "FINALIDADE_DOC"))
            .Put(d::kDocAccountKind, Text(item, "TIPO_CONTA_TITULO_PAGAR"))
            .Fill(d::kDocReserved, u' ');
    } else if (modality == u"31") {
        record.Put(d::kSlipFreeField, UpperWithoutAccents(Text(item, "CAMPO_LIVRE").left(25)))
            .Put(d::kSlipDigit, Text(item, "DIGITO_CODIGO_BARRA").left(1))
            .Put(d::kSlipCurrency, Text(item, "CODIGO_INDICE").left(1))
            .Fill(d::kSlipReserved, u' ');
    } else if (modality == u"30" && !FavouredBankIsBradesco(item)) {
        // Starts like modality 31 but takes the currency from MOEDA instead of CODIGO_INDICE, and
        // gives part of the reserved space to debt recognition and allegation.
        record.Put(d::kSlipFreeField, UpperWithoutAccents(Text(item, "CAMPO_LIVRE").left(25)))
            .Put(d::kSlipDigit, Text(item, "DIGITO_CODIGO_BARRA").left(1))
            .Put(d::kSlipCurrency, Text(item, "MOEDA").left(1))
            .Put(d::kDebtRecognition, Text(item, "RECONHECIMENTO_DIVIDA"))
            .Put(d::kAllegation, Text(item, "CODIGO_MOTIVO_ALEGACAO"))
            .Fill(d::kAllegationReserved, u' ');
    } else if (modality == u"30") {
        record.Fill(d::kComplement, u' ');
    } else {
        // The other 40 of the 43 missing characters.
        record.Omit(d::kComplement);
    }

    record.Put(d::kNoticeCode, QStringLiteral("00"))
        .Put(d::kTitleNumber, StripAccents(Text(item, "NUMERO_TITULO")).trimmed())
        .Fill(d::kReserved451, u' ')
        .Put(d::kLaunchCode, Text(item, "ORIGEM").trimmed() == u"L" ? QStringLiteral("00298")
                                                                    : QStringLiteral("00000"))
        .Fill(d::kReserved478, u' ')
        .Put(d::kAccountKind,
             IsAnyOf(modality, {u"01", u"05"}) ? Text(item, "TIPO_CONTA") : QStringLiteral("0"))
        .Put(d::kComplementaryAccount, Text(run.Parameters(), "CONTA_COMPLEMENTAR"))
        .Fill(d::kReserved487, u' ')
        .Put(f::kRecordNumber, recordNumber);

    // A modality the layout does not know has neither a favoured bank nor complementary
    // information: the record goes out 43 characters short and the file check rejects the file.
    return record.Record();
}

QString Trailer(RemittanceRun& run) {
    const RunTotals& totals = run.Totals();
    namespace t = f::trailer;
    RecordWriter record(QStringLiteral("Bradesco trailer"), f::kLineLength);
    // Header and trailer count as records, hence the 2. With three details the header is 1, the
    // details are 2 to 4, and the trailer is 5, which is also the record count.
    record.Put(f::kRecordType, QString(QLatin1Char(f::kTrailerType)))
        .Put(t::kRecords, totals.detailCount + 2)
        .Put(t::kTotal, totals.amountWrittenCents)
        .Fill(t::kReserved25, u' ')
        .Put(f::kRecordNumber, totals.detailCount + 2);
    return record.Record();
}

} // namespace

const RunVariant& BradescoLayout::Variant() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const RunVariant variant{
        .layout = QStringLiteral("bradesco"),
        .programTag = 7326,
        .emptiesLogFirst = false,
        .documentCheck = DocumentCheck::WhenParameterIsOne,
        .blankModality = BlankModalityCheck::AllItems,
        .extension = QStringLiteral(".REM"),
        .directoryRule = DirectoryRule::EmptyText,
        .existingFile = ExistingFileRule::AskOnce,
        .nothingWhenNoItems = true,
        .generatedSuffix = QStringLiteral(" gerado !"),
    };
    return variant;
}

// The checks are independent, so one item can log several messages. They follow the branches of
// Detail: a field is demanded only for modalities that write it.
void BradescoLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const bool bradescoSlip = modality == u"31" && FavouredBankIsBradesco(item);
    const bool branchBlank = Blank(item, "CODIGO_AGENCIA_FORNECEDOR");
    const bool branchDigitBlank = Blank(item, "DIGITO_AGENCIA_FORNECEDOR");
    const bool accountBlank = Blank(item, "CONTA_CORRENTE");
    const bool accountDigitBlank = Blank(item, "DIGITO_CONTA_CORRENTE");
    const QString checkBranchAndAccount =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da "
                       "Conta_Corrente!");

    if (IsAnyOf(modality, {u"03", u"07", u"08", u"31"}) && Blank(item, "CODIGO_BANCO_FORNECEDOR")) {
        run.Log(QStringLiteral("Código banco fornecedor incorreto!"));
    }
    if (bradescoSlip && (branchBlank || branchDigitBlank || accountBlank || accountDigitBlank)) {
        run.Log(checkBranchAndAccount);
    }
    // No account is demanded, because Detail fills it with zeros for this modality.
    if (modality == u"02" && (branchBlank || branchDigitBlank)) {
        run.Log(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    }
    if (IsAnyOf(modality, {u"01", u"05"}) &&
        (branchBlank || branchDigitBlank || accountBlank || accountDigitBlank)) {
        run.Log(checkBranchAndAccount);
    }
    // A blank branch digit passes here, unlike for modalities 01 and 05, and the message leaves it
    // out too.
    if (IsAnyOf(modality, {u"03", u"07", u"08"}) &&
        (branchBlank || accountBlank || accountDigitBlank)) {
        run.Log(QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    }
    if (bradescoSlip) {
        if (Blank(item, "CARTEIRA")) {
            run.Log(FieldCannotBeZero(QStringLiteral("carteira")));
        }
        if (Blank(item, "NOSSO_NUMERO")) {
            run.Log(FieldCannotBeZero(QStringLiteral("Nosso Número")));
        }
    }
    if (HasNumericTitleReference(item)) {
        bool number = false;
        // An empty reference fails the conversion as well, so a missing title number is logged.
        // Ten digits fit easily into 64 bits, so length is never the reason.
        TitleReference(item).toLongLong(&number);
        if (!number) {
            run.Log(QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou "
                                   "03, este número de título não é válido!"));
        }
    }
    if (modality == u"31") {
        // A Bradesco slip is known by its nosso número, any other by the barcode's free field.
        const QString code =
            Text(item, FavouredBankIsBradesco(item) ? "NOSSO_NUMERO" : "CAMPO_LIVRE");
        // A code of four characters or fewer counts as a bad reading: 1234 is logged, 12345 is
        // not.
        if (code.trimmed().size() <= 4 || Blank(item, "DIGITO_CODIGO_BARRA") ||
            Blank(item, "CODIGO_INDICE")) {
            run.Log(QStringLiteral("A leitura do código de barras ou o preenchimento da linha "
                                   "digitável não ficou correto!"));
        }
        if (Blank(item, "FATOR_VENCIMENTO")) {
            run.Log(FieldCannotBeZero(QStringLiteral("Fator Vencimento")));
        }
    }
}

// Expects the totals to start at zero, since they number the records and feed the trailer.
void BradescoLayout::Write(RemittanceRun& run) {
    vantofin::Dataset& items = run.Items();
    RunTotals& totals = run.Totals();
    run.WriteRecord(Header(run));
    for (items.First(); !items.Eof(); items.Next()) {
        // Numbered before the count goes up: the first detail sees 0 and becomes record 2, right
        // after the header.
        run.WriteRecord(Detail(run, totals.detailCount + 2));
        // The payment amount (positions 205-219) is what the bank debits: the amount to pay with
        // the title's surcharges and discounts already in it.
        const qint64 payment = FieldCents(items, QStringLiteral("VALOR_BRUTO"));
        // Transfers are not stated item by item, but their amount still enters the file total
        // below.
        if (!IsTransfer(items)) {
            run.StateItemAmount(items.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), payment);
        }
        totals.amountWrittenCents += payment;
        totals.detailCount += 1;
    }
    // Has to follow the loop, and also works with no items: the trailer is then record 2 with a
    // count of 2.
    run.WriteRecord(Trailer(run));
}

} // namespace vanto::remittance
