#include "remittance/layouts/safra.h"

#include "remittance/decimal.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/layout_fields.h"
#include "text/text.h"

namespace vanto::remittance {

using namespace layout;

using text::UpperWithoutAccents;

namespace safra {

bool StatesGross(const QString& modality) {
    const QString code = modality.trimmed();
    return !code.isEmpty() && QStringLiteral("CC, DOC, TED, CHQ").contains(code);
}

} // namespace safra

namespace {

using safra::Group;
namespace f = safra_fields;

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

// First `width` characters, upper case, without accents.
QString Name(const QString& value, int width) {
    return UpperWithoutAccents(value.left(width));
}

QString ShortDate(const vantofin::Dataset& data, const char* name) {
    const QDate date = FieldDate(data, ColumnName(name));
    return date.isValid() ? date.toString(QStringLiteral("ddMMyy")) : QString();
}

// The first 10 characters of the title number once its first "-" and then its first "/" are
// gone.
QString TitleReference(const vantofin::Dataset& item) {
    QString number = Text(item, "NUMERO_TITULO");
    for (const QChar separator : {u'-', u'/'}) {
        const qsizetype at = number.indexOf(separator);
        if (at >= 0) {
            number.remove(at, 1);
        }
    }
    return number.left(10);
}

// The modality record names the favoured party; without one the supplier is paid.
bool SupplierIsFavoured(const vantofin::Dataset& item) {
    return Text(item, "RAZAO_SOCIAL_FAVORECIDO").isEmpty();
}

QString FavouredName(const vantofin::Dataset& item) {
    return Name(Text(item, SupplierIsFavoured(item) ? "RAZAO_SOCIAL_FORNECEDOR"
                                                    : "RAZAO_SOCIAL_FAVORECIDO"),
                30);
}

// What an item is charged and what its slip is worth, in cents. Transfers carry no charges.
struct Amounts {
    qint64 gross = 0;      // VALOR_BRUTO: what the bank pays
    qint64 additions = 0;  // expenses, fine and late interest
    qint64 deductions = 0; // rebate and discounts

    qint64 Document() const { return gross - additions + deductions; }
};

Amounts AmountsOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    bradesco::ChargeInput input;
    input.titleItem = !IsTransfer(item);
    // Bradesco's charges; its exception for slips that state no face value is this layout's for
    // its own slip modalities, below, so the modality is not handed on.
    input.gross = Cents(item, "VALOR_BRUTO");
    input.documentValue = Cents(item, "VALOR_DOCUMENTO");
    input.expenses = Cents(item, "DESPESAS");
    input.fine = Cents(item, "MULTA");
    input.dailyInterest = Cents(item, "MORA_DIARIA");
    input.lateInterest = Cents(item, "VALOR_MORA");
    input.daysLate = static_cast<int>(FieldNumber(item, QStringLiteral("DIAS_ATRASO")));
    input.rebate = Cents(item, "ABATIMENTO");
    input.discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
    input.percentDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P";
    input.dailyDiscount = Cents(item, "DESCONTO_DIARIO");
    input.discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    input.originalDueDate = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    const bradesco::Charges charges = bradesco::ComputeCharges(
        input, FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO")), run.Now().date());
    Amounts amounts{input.gross, charges.additions, charges.deductions};
    // A slip without a face value is paid as it stands.
    const QString modality = Modality(item);
    if (input.titleItem && (modality == u"COB" || modality == u"CAB") && input.documentValue == 0) {
        amounts.additions = 0;
        amounts.deductions = 0;
    }
    return amounts;
}

// The trailer's totals of the slips' charges, in cents.
struct SlipTotals {
    qint64 additions = 0;
    qint64 deductions = 0;
};

QString Header(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("Safra header"), safra::kLineLength);
    record.Put(f::kRecordType, QString(QLatin1Char(f::kHeaderType)))
        .Put(f::kDirection, QStringLiteral("1"))
        .Put(f::kDirectionText, QStringLiteral("REMESSA"))
        .Put(f::kServiceCode, QStringLiteral("11"))
        .Put(f::kService, QStringLiteral("PAGTOS FORNECED"))
        .Put(f::kHeaderCompany, Text(parameters, "IDENTIFICACAO_EMPRESA").left(8))
        .Put(f::kHeaderBranchFlag, QStringLiteral("S"))
        .Fill(f::kHeaderBlank36, u' ')
        .Put(f::kHeaderBranch, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Fill(f::kHeaderBlank45, u' ')
        .Put(f::kCompanyName, Name(Text(parameters, "RAZAO_SOCIAL_EMPRESA"), 30))
        .Put(f::kBankCode, Text(parameters, "CODIGO_BANCO").left(3))
        .Put(f::kBankName, Name(Text(parameters, "BANCO"), 15))
        .Put(f::kHeaderDate, run.Now().toString(QStringLiteral("ddMMyy")))
        .Fill(f::kHeaderBlank101, u' ')
        .Put(f::kHeaderFlag, QStringLiteral("S"))
        .Put(f::kRemittanceNumber, Text(run.Payment(), "NUMERO_PAGAMENTO").left(6))
        .Put(f::kLineNumber, QStringLiteral("000001"));
    return record.Record();
}

// Positions 143-394 of a credit: the favoured bank, branch and account.
void PutCredit(RecordWriter& record, const vantofin::Dataset& item,
               const vantofin::Dataset& parameters) {
    record.Put(f::kFavouredBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Put(f::kFavouredBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(7))
        .Put(f::kZeros153, QStringLiteral("000"))
        .Put(f::kFavouredAccount, Text(item, "CONTA_CORRENTE").left(10))
        .Fill(f::kBlank166, u' ')
        .Put(f::kPayingBranch, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Fill(f::kBlank193, u' ')
        .Put(f::kIspb, Text(item, "CODIGO_ISPB").left(8))
        .Fill(f::kBlank217, u' ')
        .Fill(f::kZeros248, u'0')
        .Put(f::kFavouredName, FavouredName(item))
        .Fill(f::kBlank294, u' ')
        .Fill(f::kZeros348, u'0')
        .Put(f::kPaymentDate, ShortDate(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Put(f::kGross, Cents(item, "VALOR_BRUTO"))
        .Put(f::kCurrency, QStringLiteral("R$"))
        .Fill(f::kBlank384, u' ')
        .Put(f::kFavouredBranchDigit, Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1))
        .Fill(f::kBlank393, u' ');
}

// Positions 143-394 of a cheque: no bank data.
void PutCheque(RecordWriter& record, const vantofin::Dataset& item) {
    record.Fill(f::kChequeZeros143, u'0')
        .Fill(f::kBlank166, u' ')
        .Fill(f::kChequeZeros186, u'0')
        .Fill(f::kChequeBlank193, u' ')
        .Fill(f::kZeros248, u'0')
        .Put(f::kFavouredName, FavouredName(item))
        .Fill(f::kBlank294, u' ')
        .Fill(f::kZeros348, u'0')
        .Put(f::kPaymentDate, ShortDate(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Put(f::kGross, Cents(item, "VALOR_BRUTO"))
        .Put(f::kCurrency, QStringLiteral("R$"))
        .Fill(f::kBlank384To394, u' ');
}

// Positions 143-394 of a slip: its barcode, nosso número and charges.
void PutSlip(RecordWriter& record, const vantofin::Dataset& item,
             const vantofin::Dataset& parameters, const Amounts& amounts) {
    record.Put(f::kFavouredBank, Text(item, "CODIGO_BANCO_FORNECEDOR").left(3))
        .Fill(f::kSlipZeros146, u'0')
        .Fill(f::kBlank166, u' ')
        .Put(f::kPayingBranch, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Put(f::kOurNumber, Text(item, "NOSSO_NUMERO").mid(15))
        .Fill(f::kSlipBlank209, u' ')
        .Put(f::kSlipBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Put(f::kDeductions, amounts.deductions)
        .Put(f::kFavouredName, FavouredName(item))
        .Fill(f::kSlipBlank294, u' ')
        .Put(f::kBarCode, Text(item, "CODIGO_BARRA_BOLETO").left(44))
        .Put(f::kAdditions, amounts.additions)
        .Put(f::kPaymentDate, ShortDate(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Put(f::kGross, amounts.gross)
        .Put(f::kCurrency, QStringLiteral("R$"))
        .Fill(f::kBlank384To394, u' ');
}

QString Detail(RemittanceRun& run, qint64 lineNumber, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const vantofin::Dataset& parameters = run.Parameters();
    const QString modality = Modality(item);
    const Group group = safra::GroupOf(modality);
    const bool supplier = SupplierIsFavoured(item);
    // A credit or a cheque states the amount paid, anything else the document amount.
    const qint64 amount = safra::StatesGross(modality) ? amounts.gross : amounts.Document();
    const bool natural =
        Text(item, supplier ? "TIPO_PESSOA" : "TIPO_PESSOA_FAVORECIDO").trimmed() == u"F";

    RecordWriter record(QStringLiteral("Safra detail"), safra::kLineLength);
    record.Put(f::kRecordType, QString(QLatin1Char(f::kDetailType)))
        .Put(f::kCompanyKind, Text(parameters, "TIPO_INSCRICAO_EMPRESA"))
        .Put(f::kCompanyDocument, Text(parameters, "CNPJ_EMPRESA").left(14))
        .Put(f::kCompany, Text(parameters, "IDENTIFICACAO_EMPRESA").left(8))
        .Fill(f::kBlank26, u' ')
        .Put(f::kCompanyBranch, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Fill(f::kBlank36, u' ')
        // The key the bank echoes in its return. Transfer keys come from another table than
        // title item keys and may repeat them: the letter keeps the two apart.
        .Put(f::kItemMarker, Text(item, "TIPO").trimmed())
        .Put(f::kItemKey, Text(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed())
        .Put(f::kDocument, Text(item, supplier ? "CPF_FORNECEDOR" : "CPF_FAVORECIDO").left(14))
        .Put(f::kDocumentKind, UpperWithoutAccents(Text(item, "TIPO_DOCUMENTO")))
        .Put(f::kTitleReference, TitleReference(item))
        .Put(f::kFixed90, QStringLiteral("1"))
        .Fill(f::kBlank91, u' ')
        .Put(f::kPersonKind, group == Group::Credit
                                 ? (natural ? QStringLiteral("1") : QStringLiteral("2"))
                                 : QString())
        .Put(f::kOperation, QStringLiteral("C"))
        .Put(f::kPaymentForm, Text(item, "INDICATIVO_FORMA_PAGAMENTO"))
        .Put(f::kTitleSequence, Text(item, "SEQUENCIAL_TITULO_PAGAR"))
        .Put(f::kDueDate, ShortDate(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        // Whole cents, never cut: an amount too large for its field makes the record too long,
        // which the file check refuses, rather than a smaller amount the bank would pay.
        .Put(f::kAmount, amount)
        .Put(f::kModality, modality.left(3));

    switch (group) {
    case Group::Credit:
        PutCredit(record, item, parameters);
        break;
    case Group::Cheque:
        PutCheque(record, item);
        break;
    case Group::Slip:
        PutSlip(record, item, parameters, amounts);
        break;
    }
    record.Put(f::kLineNumber, lineNumber);
    return record.Record();
}

QString Trailer(const RunTotals& totals, const SlipTotals& slips) {
    RecordWriter record(QStringLiteral("Safra trailer"), safra::kLineLength);
    record.Put(f::kRecordType, QString(QLatin1Char(f::kTrailerType)))
        .Fill(f::kTrailerBlank2, u' ')
        .Put(f::kTotal, totals.amountWrittenCents)
        .Fill(f::kTrailerBlank140, u' ')
        .Put(f::kTotalAdditions, slips.additions)
        .Fill(f::kTrailerBlank264, u' ')
        .Put(f::kTotalDeductions, slips.deductions)
        .Fill(f::kTrailerBlank361, u' ')
        .Put(f::kTotalAgain, totals.amountWrittenCents)
        .Fill(f::kTrailerBlank380, u' ')
        .Put(f::kLineNumber, totals.detailCount + 2);
    return record.Record();
}

} // namespace

const RunVariant& SafraLayout::Variant() const {
    static const RunVariant variant{
        .layout = QStringLiteral("safra"),
        .programTag = 7326,
        .emptiesLogFirst = false,
        .documentCheck = DocumentCheck::WhenParameterIsOne,
        .blankModality = BlankModalityCheck::TitleItemsOnly,
        .extension = QStringLiteral(".REM"),
        .directoryRule = DirectoryRule::EmptyText,
        .existingFile = ExistingFileRule::AskOnce,
        .nothingWhenNoItems = true,
        .generatedSuffix = QStringLiteral(" gerado !"),
    };
    return variant;
}

void SafraLayout::Validate(RemittanceRun& run) {
    // Only the common checks: every modality has its record, a modality outside the credit and
    // cheque groups being written as a slip.
    (void)run;
}

void SafraLayout::Write(RemittanceRun& run) {
    vantofin::Dataset& items = run.Items();
    RunTotals& totals = run.Totals();
    SlipTotals slips;
    run.WriteRecord(Header(run));
    for (items.First(); !items.Eof(); items.Next()) {
        const Amounts amounts = AmountsOf(run);
        if (safra::GroupOf(Modality(items)) == Group::Slip) {
            slips.additions += amounts.additions;
            slips.deductions += amounts.deductions;
        }
        totals.amountWrittenCents += amounts.gross;
        totals.detailCount += 1;
        run.WriteRecord(Detail(run, totals.detailCount + 1, amounts));
        // What the bank debits for the item (positions 367-379): the amount to pay with the
        // title's surcharges and discounts already in it.
        if (!IsTransfer(items)) {
            run.StateItemAmount(items.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                amounts.gross);
        }
    }
    run.WriteRecord(Trailer(totals, slips));
}

} // namespace vanto::remittance
