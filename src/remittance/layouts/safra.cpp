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

Group GroupOf(const QString& modality) {
    const QString code = modality.trimmed();
    // An empty text would occur in every group's text; a modality without a code is no member.
    if (code.isEmpty()) {
        return Group::Slip;
    }
    if (QStringLiteral("CC, DOC, TED").contains(code)) {
        return Group::Credit;
    }
    if (QStringLiteral("CHQ").contains(code)) {
        return Group::Cheque;
    }
    return Group::Slip;
}

bool StatesGross(const QString& modality) {
    const QString code = modality.trimmed();
    return !code.isEmpty() && QStringLiteral("CC, DOC, TED, CHQ").contains(code);
}

} // namespace safra

namespace {

using safra::Group;

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

// First `width` characters, upper case, without accents.
QString Name(const QString& value, int width) {
    return UpperWithoutAccents(value.left(width));
}

QString ShortDate(const vantofin::Dataset& data, const char* name) {
    const QDate date = FieldDate(data, QLatin1String(name));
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
    record.Number(1, 1, QStringLiteral("0"))
        .Number(2, 1, QStringLiteral("1"))
        .Text(3, 7, QStringLiteral("REMESSA"))
        .Number(10, 2, QStringLiteral("11"))
        .Text(12, 15, QStringLiteral("PAGTOS FORNECED"))
        .Number(27, 8, Text(parameters, "IDENTIFICACAO_EMPRESA").left(8))
        .Text(35, 1, QStringLiteral("S"))
        .Fill(36, 2, u' ')
        .Number(38, 7, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Fill(45, 2, u' ')
        .Text(47, 30, Name(Text(parameters, "RAZAO_SOCIAL_EMPRESA"), 30))
        .Number(77, 3, Text(parameters, "CODIGO_BANCO").left(3))
        .Text(80, 15, Name(Text(parameters, "BANCO"), 15))
        .Number(95, 6, run.Now().toString(QStringLiteral("ddMMyy")))
        .Fill(101, 287, u' ')
        .Text(388, 1, QStringLiteral("S"))
        .Number(389, 6, Text(run.Payment(), "NUMERO_PAGAMENTO").left(6))
        .Number(395, 6, QStringLiteral("000001"));
    return record.Record();
}

// Positions 143-394 of a credit: the favoured bank, branch and account.
void PutCredit(RecordWriter& record, const vantofin::Dataset& item,
               const vantofin::Dataset& parameters) {
    record.Put(safra::kFavouredBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Put(safra::kFavouredBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(7))
        .Number(153, 3, QStringLiteral("000"))
        .Put(safra::kFavouredAccount, Text(item, "CONTA_CORRENTE").left(10))
        .Fill(166, 20, u' ')
        .Number(186, 7, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Fill(193, 16, u' ')
        .Number(209, 8, Text(item, "CODIGO_ISPB").left(8))
        .Fill(217, 31, u' ')
        .Fill(248, 16, u'0')
        .Put(safra::kFavouredName, FavouredName(item))
        .Fill(294, 54, u' ')
        .Fill(348, 13, u'0')
        .Put(safra::kPaymentDate, ShortDate(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Number(safra::kGross.first, safra::kGross.width, Cents(item, "VALOR_BRUTO"))
        .Text(380, 4, QStringLiteral("R$"))
        .Fill(384, 8, u' ')
        .Text(392, 1, Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1))
        .Fill(393, 2, u' ');
}

// Positions 143-394 of a cheque: no bank data.
void PutCheque(RecordWriter& record, const vantofin::Dataset& item) {
    record.Fill(143, 23, u'0')
        .Fill(166, 20, u' ')
        .Fill(186, 7, u'0')
        .Fill(193, 55, u' ')
        .Fill(248, 16, u'0')
        .Put(safra::kFavouredName, FavouredName(item))
        .Fill(294, 54, u' ')
        .Fill(348, 13, u'0')
        .Put(safra::kPaymentDate, ShortDate(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Number(safra::kGross.first, safra::kGross.width, Cents(item, "VALOR_BRUTO"))
        .Text(380, 4, QStringLiteral("R$"))
        .Fill(384, 11, u' ');
}

// Positions 143-394 of a slip: its barcode, nosso número and charges.
void PutSlip(RecordWriter& record, const vantofin::Dataset& item,
             const vantofin::Dataset& parameters, const Amounts& amounts) {
    record.Put(safra::kFavouredBank, Text(item, "CODIGO_BANCO_FORNECEDOR").left(3))
        .Fill(146, 20, u'0')
        .Fill(166, 20, u' ')
        .Number(186, 7, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Number(193, 16, Text(item, "NOSSO_NUMERO").mid(15))
        .Fill(209, 39, u' ')
        .Number(248, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Number(251, 13, amounts.deductions)
        .Put(safra::kFavouredName, FavouredName(item))
        .Fill(294, 10, u' ')
        .Number(304, 44, Text(item, "CODIGO_BARRA_BOLETO").left(44))
        .Number(348, 13, amounts.additions)
        .Put(safra::kPaymentDate, ShortDate(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Number(safra::kGross.first, safra::kGross.width, amounts.gross)
        .Text(380, 4, QStringLiteral("R$"))
        .Fill(384, 11, u' ');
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
    record.Number(1, 1, QStringLiteral("1"))
        .Number(2, 2, Text(parameters, "TIPO_INSCRICAO_EMPRESA"))
        .Number(4, 14, Text(parameters, "CNPJ_EMPRESA").left(14))
        .Number(18, 8, Text(parameters, "IDENTIFICACAO_EMPRESA").left(8))
        .Fill(26, 3, u' ')
        .Number(29, 7, Text(parameters, "CODIGO_AGENCIA").left(7))
        .Fill(36, 2, u' ')
        // The key the bank echoes in its return. Transfer keys come from another table than
        // title item keys and may repeat them: the letter keeps the two apart.
        .Text(safra::kItemMarker.first, safra::kItemMarker.width, Text(item, "TIPO").trimmed())
        .Put(safra::kItemKey, Text(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed())
        .Put(safra::kDocument, Text(item, supplier ? "CPF_FORNECEDOR" : "CPF_FAVORECIDO").left(14))
        .Text(77, 3, UpperWithoutAccents(Text(item, "TIPO_DOCUMENTO")))
        .Put(safra::kTitleReference, TitleReference(item))
        .Number(90, 1, QStringLiteral("1"))
        .Fill(91, 16, u' ')
        .Text(107, 1,
              group == Group::Credit ? (natural ? QStringLiteral("1") : QStringLiteral("2"))
                                     : QString())
        .Text(108, 1, QStringLiteral("C"))
        .Number(109, 2, Text(item, "INDICATIVO_FORMA_PAGAMENTO"))
        .Number(111, 10, Text(item, "SEQUENCIAL_TITULO_PAGAR"))
        .Put(safra::kDueDate, ShortDate(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        // Whole cents, never cut: an amount too large for its field makes the record too long,
        // which the file check refuses, rather than a smaller amount the bank would pay.
        .Number(safra::kAmount.first, safra::kAmount.width, amount)
        .Put(safra::kModality, modality.left(3));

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
    record.Number(safra::kLineNumber.first, safra::kLineNumber.width, lineNumber);
    return record.Record();
}

QString Trailer(const RunTotals& totals, const SlipTotals& slips) {
    RecordWriter record(QStringLiteral("Safra trailer"), safra::kLineLength);
    record.Number(1, 1, QStringLiteral("9"))
        .Fill(2, 123, u' ')
        .Number(125, 15, totals.amountWrittenCents)
        .Fill(140, 109, u' ')
        .Number(249, 15, slips.additions)
        .Fill(264, 82, u' ')
        .Number(346, 15, slips.deductions)
        .Fill(361, 4, u' ')
        .Number(365, 15, totals.amountWrittenCents)
        .Fill(380, 15, u' ')
        .Number(safra::kLineNumber.first, safra::kLineNumber.width, totals.detailCount + 2);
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
