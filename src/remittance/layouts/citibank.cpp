#include "remittance/layouts/citibank.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/citibank_fields.h"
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

    namespace p = citibank_fields::payment;
    RecordWriter record(QStringLiteral("Citibank PAY"), p::kLength);
    record.Put(citibank_fields::kRecordId, QStringLiteral("PAY"))
        .Put(p::kCountry, QStringLiteral("076"))
        .Put(p::kAccount, FirstDigits(Text(run.Parameters(), "NUMERO_CONTA"), 10))
        .Put(p::kPaymentDate, FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"))
                                  .toString(QStringLiteral("yyMMdd")))
        .Put(p::kClearing, FirstDigits(Text(item, "CODIGO_COMPENSACAO"), 3))
        .Put(p::kItemKey, ItemKey(item))
        .Put(p::kSequence, sequence)
        .Put(p::kPayeeDocument, FirstDigits(DigitsOnly(Text(item, "CNPJ_FAVORECIDO")), 14))
        .Put(p::kCurrency, QStringLiteral("BRL"))
        .Fill(p::kReserved66, u' ')
        .Put(p::kAmount, documentAmount)
        .Put(p::kZeros91, QStringLiteral("000000"))
        .Fill(p::kReserved97, u' ')
        .Put(p::kZeros157, QStringLiteral("000000"))
        .Put(p::kDocumentType, Text(item, "TIPO_DOCUMENTO").trimmed())
        .Put(p::kPaymentKind, QStringLiteral("01"))
        .Put(p::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 80))
        .Put(p::kAddress, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Put(p::kCity, Name(item, "CIDADE_FORNECEDOR", 15))
        .Put(p::kState, Name(item, "UF_FORNECEDOR", 2))
        .Put(p::kPostalCode, FirstDigits(DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")), 8))
        .Fill(p::kZeros302, u'0');
    if (ownBank) {
        // An account at Citibank itself goes in positions 434-443; the other bank's fields stay
        // zero.
        record.Fill(p::kPayeeBank, u'0')
            .Fill(p::kPayeeBranch, u'0')
            .Fill(p::kReserved320, u' ')
            .Fill(p::kPayeeAccount, u'0');
    } else {
        record.Put(p::kPayeeBank, FirstDigits(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3))
            .Put(p::kPayeeBranch, FirstDigits(Text(item, "CODIGO_AGENCIA_FORNECEDOR"), 4))
            .Fill(p::kReserved320, u' ')
            .Put(p::kPayeeAccount, FirstDigits(account, 15));
    }
    record.Fill(p::kReserved339, u' ')
        .Put(p::kCharges, QStringLiteral("01"))
        .Fill(p::kReserved342, u' ')
        .Fill(p::kZeros389, u'0');
    if (ownBank) {
        record.Put(p::kOwnBankAccount, FirstDigits(account, 10))
            .Put(p::kOwnBankMark, QStringLiteral("01"));
    } else {
        record.Fill(p::kOwnBankAccount, u'0').Put(p::kOwnBankMark, QStringLiteral("00"));
    }
    record.Put(p::kBranchOffice, FirstDigits(Text(item, "CODIGO_FILIAL"), 3))
        .Put(p::kDigitableLine, FirstDigits(Text(item, "LINHA_DIGITAVEL_BOLETO"), 50))
        .Fill(p::kReserved499, u' ');
    return record.Record();
}

QString TrailerRecord(const QString& itemCount, qint64 amountCents) {
    namespace t = citibank_fields::trailer;
    RecordWriter record(QStringLiteral("Citibank TRL"), t::kLength);
    record.Put(citibank_fields::kRecordId, QStringLiteral("TRL"))
        .Put(t::kCount, FirstDigits(itemCount, 15))
        .Put(t::kTotal, amountCents)
        .Fill(t::kZeros34, u'0')
        .Put(t::kCountAgain, FirstDigits(itemCount, 15))
        .Fill(t::kReserved64, u' ');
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
