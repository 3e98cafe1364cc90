#include "remittance/layouts/citibank.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/text.h"

namespace vanto::remittance {

using namespace layout;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::SpacePadRight;
using text::UpperWithoutAccents;
using text::ZeroPadLeft;

namespace {

// Citibank itself: its own accounts go into a field of their own.
const QString kOwnBank = QStringLiteral("745");

bool IsTitleItem(const vantofin::Dataset& item) {
    return Text(item, "TIPO").trimmed() == u"D";
}

// The first `width` characters, zero-filled.
QString FirstDigits(const QString& value, int width) {
    return ZeroPadLeft(value.left(width), width);
}

// The key the item goes out under. A transfer's key comes from another table than a title
// item's; the bank sends nothing back that would be looked up by it.
QString ItemKey(const vantofin::Dataset& item) {
    return Text(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed();
}

// What the bank pays for the item: the amount to pay less its surcharges plus its discounts.
// Transfers carry no charges. Bradesco's arithmetic without its rule for slips that state no face
// value, which concerns a modality this bank does not have: no modality is handed on.
qint64 DocumentAmount(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    bradesco::ChargeInput input;
    input.titleItem = IsTitleItem(item);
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
    return input.gross - charges.additions + charges.deductions;
}

QString PaymentRecord(RemittanceRun& run, qint64 sequence, qint64 documentAmount) {
    const vantofin::Dataset& item = run.Items();
    const bool ownBank = Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == kOwnBank;
    const QString account = Text(item, "CONTA_CORRENTE");

    RecordWriter record(QStringLiteral("Citibank PAY"), citibank::kPaymentLength);
    record.Text(1, 3, QStringLiteral("PAY"))
        .Number(4, 3, QStringLiteral("076"))
        .Number(7, 10, FirstDigits(Text(run.Parameters(), "NUMERO_CONTA"), 10))
        .Number(17, 6,
                FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"))
                    .toString(QStringLiteral("yyMMdd")))
        .Number(23, 3, FirstDigits(Text(item, "CODIGO_COMPENSACAO"), 3))
        .Number(26, 15, ItemKey(item))
        .Number(41, 8, sequence)
        .Number(49, 14, FirstDigits(DigitsOnly(Text(item, "CNPJ_FAVORECIDO")), 14))
        .Text(63, 3, QStringLiteral("BRL"))
        .Fill(66, 10, u' ')
        .Number(76, 15, documentAmount)
        .Number(91, 6, QStringLiteral("000000"))
        .Fill(97, 60, u' ')
        .Number(157, 6, QStringLiteral("000000"))
        .Number(163, 2, Text(item, "TIPO_DOCUMENTO").trimmed())
        .Number(165, 2, QStringLiteral("01"))
        .Text(167, 80, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 80))
        .Text(247, 30, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Text(277, 15, Name(item, "CIDADE_FORNECEDOR", 15))
        .Text(292, 2, Name(item, "UF_FORNECEDOR", 2))
        .Number(294, 8, FirstDigits(DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")), 8))
        .Fill(302, 11, u'0');
    if (ownBank) {
        // An account at Citibank itself goes in positions 434-443; the other bank's fields stay
        // zero.
        record.Fill(313, 3, u'0').Fill(316, 4, u'0').Fill(320, 4, u' ').Fill(324, 15, u'0');
    } else {
        record.Number(313, 3, FirstDigits(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3))
            .Number(316, 4, FirstDigits(Text(item, "CODIGO_AGENCIA_FORNECEDOR"), 4))
            .Fill(320, 4, u' ')
            .Number(324, 15, FirstDigits(account, 15));
    }
    record.Fill(339, 1, u' ')
        .Number(340, 2, QStringLiteral("01"))
        .Fill(342, 47, u' ')
        .Fill(389, 45, u'0');
    if (ownBank) {
        record.Number(434, 10, FirstDigits(account, 10)).Number(444, 2, QStringLiteral("01"));
    } else {
        record.Fill(434, 10, u'0').Number(444, 2, QStringLiteral("00"));
    }
    record.Number(446, 3, FirstDigits(Text(item, "CODIGO_FILIAL"), 3))
        .Number(449, 50, FirstDigits(Text(item, "LINHA_DIGITAVEL_BOLETO"), 50))
        .Fill(499, 102, u' ');
    return record.Record();
}

QString TrailerRecord(const QString& itemCount, qint64 amountCents) {
    RecordWriter record(QStringLiteral("Citibank TRL"), citibank::kTrailerLength);
    record.Text(1, 3, QStringLiteral("TRL"))
        .Number(4, 15, FirstDigits(itemCount, 15))
        .Number(19, 15, amountCents)
        .Fill(34, 15, u'0')
        .Number(49, 15, FirstDigits(itemCount, 15))
        .Fill(64, 37, u' ');
    return record.Record();
}

} // namespace

const RunVariant& CitibankLayout::Variant() const {
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("citibank");
        v.programTag = 7977;
        v.directoryRule = DirectoryRule::EmptyText;
        v.existingFile = ExistingFileRule::AskUntilFree;
        v.nothingWhenNoItems = true;
        return v;
    }();
    return variant;
}

void CitibankLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    // A cashier's cheque is handed out at a branch of the bank: without one the bank cannot
    // issue it. A branch of blanks is none, and would put blanks into a numeric field.
    if (IsTitleItem(item) && Text(item, "MODALIDADE_PAGAMENTO").trimmed() == u"073" &&
        FieldBlank(item, QStringLiteral("CODIGO_FILIAL"))) {
        run.Log(QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a "
                               "\"Filial de Destino\"!"));
    }
}

void CitibankLayout::Write(RemittanceRun& run) {
    RunTotals& totals = run.Totals();
    vantofin::Dataset& items = run.Items();
    items.First();
    // The count of the payment's items, the same on every row.
    const QString itemCount = Text(items, "QTD_PAGAMENTOS");
    qint64 sequence = 1; // the first payment record carries 2
    for (; !items.Eof(); items.Next()) {
        try {
            const qint64 documentAmount = DocumentAmount(run);
            ++sequence;
            run.WriteRecord(PaymentRecord(run, sequence, documentAmount));
            if (IsTitleItem(items)) {
                run.StateItemAmount(items.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                    documentAmount);
            }
        } catch (const Abort&) {
            throw;
        } catch (const std::exception& e) {
            throw Error(QStringLiteral("Item %1: %2").arg(ItemKey(items), MessageOf(e)));
        }
        ++totals.recordCount;
        ++totals.detailCount;
        // The bank's trailer sums the amounts to pay as they stand, before the surcharges and
        // discounts each payment record applies.
        totals.amountWrittenCents += Cents(items, "VALOR_BRUTO");
    }
    ++totals.detailCount;
    ++totals.controlRecordCount;
    run.WriteRecord(TrailerRecord(itemCount, totals.amountWrittenCents));
}

} // namespace vanto::remittance
