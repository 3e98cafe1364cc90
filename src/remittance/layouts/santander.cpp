#include "remittance/layouts/santander.h"

#include "common/errors.h"
#include "remittance/decimal.h"
#include "remittance/fields.h"
#include "remittance/layouts/itau.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::SpacePadRight;
using text::StripAccents;
using text::UpperWithoutAccents;

namespace {} // namespace

namespace santander {

Group GroupOf(const QString& modality) {
    const QString code = modality.trimmed();
    if (IsAnyOf(code, {u"01", u"03", u"05", u"10", u"20"})) {
        return Group::Credit;
    }
    if (IsAnyOf(code, {u"30", u"31"})) {
        return Group::Slip;
    }
    if (code == u"35") {
        return Group::Identified;
    }
    if (IsAnyOf(code, {u"16", u"17", u"18", u"22", u"23", u"24", u"25", u"26", u"27"})) {
        return Group::Tax;
    }
    if (code == u"11") {
        return Group::Bill;
    }
    return Group::Nothing;
}

} // namespace santander

namespace {

using santander::Group;
using santander::GroupOf;

const QString kBank = QStringLiteral("033");

// The width of the agreement code in segment I (positions 176-184).
constexpr int kIdentifiedAgreementWidth = 9;

// The key as the item segments carry it: first 20, upper case, without accents.
QString KeyField(const vantofin::Dataset& item) {
    return SpacePadRight(UpperWithoutAccents(TransferMarkedKey(item).left(20)), 20);
}

QString RefusedModality(const QString& modality) {
    return QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute do Santander!")
        .arg(modality);
}

// The batch's item filter: service type and modality, bound as text.
const BatchFilter& ItemFilter() {
    static const BatchFilter filter{
        {QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC             "),
         QStringLiteral("FINALIDADE_DOC"), BatchValue::ServiceType, QString()},
        {QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "),
         QStringLiteral("MODALIDADE_PAGAMENTO"), BatchValue::Modality, QString()},
    };
    return filter;
}

// The detail records one item of the group takes: they go into one batch together.
qint64 RecordsOf(Group group) {
    switch (group) {
    case Group::Credit:
    case Group::Slip:
    case Group::Tax:
        return 2;
    case Group::Identified:
    case Group::Bill:
        return 1;
    case Group::Nothing:
        return 0;
    }
    return 0;
}

// Positions 14-16 of a batch header.
QString BatchVersion(Group group) {
    switch (group) {
    case Group::Credit:
        return QStringLiteral("031");
    case Group::Slip:
    case Group::Identified:
        return QStringLiteral("030");
    case Group::Tax:
    case Group::Bill:
        return QStringLiteral("010");
    case Group::Nothing:
        break;
    }
    return QString();
}

itau::AmountInput AmountInputOf(const vantofin::Dataset& item) {
    const auto money = [&item](const char* name) { return Decimal::FromCents(Cents(item, name)); };
    itau::AmountInput input;
    input.titleItem = !IsTransfer(item);
    input.gross = money("VALOR_BRUTO");
    input.expenses = money("DESPESAS");
    input.fine = money("MULTA");
    input.dailyInterest = money("MORA_DIARIA");
    input.lateInterest = money("VALOR_MORA");
    input.daysLate = static_cast<int>(FieldNumber(item, QStringLiteral("DIAS_ATRASO")));
    input.rebate = money("ABATIMENTO");
    input.discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
    input.percentDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P";
    input.dailyDiscount = money("DESCONTO_DIARIO");
    input.discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    input.originalDueDate = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    return input;
}

// ---------------------------------------------------------------------------------------------
// File and batch headers and trailers
// ---------------------------------------------------------------------------------------------

// Positions 18-71 of both headers: the company, its agreement and its account.
void PutCompanyAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    record
        .Number(
            18, 1,
            static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Number(19, 14, DigitsOnly(Text(parameters, "CNPJ_EMPRESA")).left(14))
        .Number(33, 20, Text(parameters, "CODIGO_CONVENIO_SANTANDER"))
        .Number(53, 5, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Number(58, 1, UpperWithoutAccents(Text(parameters, "DIGITO_AGENCIA").left(1)))
        .Number(59, 12, Text(parameters, "NUMERO_CONTA").left(12))
        .Number(71, 1, UpperWithoutAccents(Text(parameters, "DIGITO_CONTA").left(1)));
}

QString FileHeader(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("Santander file header"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, QStringLiteral("0000"))
        .Number(8, 1, QStringLiteral("0"))
        .Fill(9, 9, u' ');
    PutCompanyAccount(record, parameters);
    record.Fill(72, 1, u' ')
        .Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Text(103, 30, QStringLiteral("Banco Santander"))
        .Fill(133, 10, u' ')
        .Number(143, 1, QStringLiteral("1"))
        .Number(144, 8, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Number(152, 6, run.Now().toString(QStringLiteral("HHmmss")))
        .Number(158, 6, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Number(164, 3, QStringLiteral("060"))
        .Fill(167, 5, u'0')
        .Fill(172, 59, u' ')
        .Fill(231, 10, u' ');
    return record.Record();
}

QString BatchHeader(RemittanceRun& run, const Batch& batch, Group group) {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("Santander batch header"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, batch.number)
        .Number(8, 1, QStringLiteral("1"))
        .Text(9, 1, QStringLiteral("C"))
        .Number(10, 2, batch.serviceType)
        .Number(12, 2, group == Group::Identified ? QStringLiteral("35") : batch.modality)
        .Number(14, 3, BatchVersion(group))
        .Fill(17, 1, u' ');
    PutCompanyAccount(record, parameters);
    record.Fill(72, 1, u' ')
        .Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Fill(103, 40, u' ')
        .Text(143, 30, Name(parameters, "ENDERECO", 30))
        .Fill(173, 5, u'0')
        .Fill(178, 15, u' ')
        .Text(193, 20, Name(parameters, "CIDADE", 20))
        .Number(213, 5, Text(parameters, "CEP"))
        .Number(218, 3, Text(parameters, "COMPLEMENTO_CEP"))
        .Text(221, 2, Name(parameters, "UF", 2))
        .Fill(223, 8, u' ')
        .Fill(231, 10, u' ');
    return record.Record();
}

QString BatchTrailer(const BatchWriter& batch) {
    RecordWriter record(QStringLiteral("Santander batch trailer"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, batch.Values().number)
        .Number(8, 1, QStringLiteral("5"))
        .Fill(9, 9, u' ')
        .Number(18, 6, batch.RecordCount())
        .Number(24, 18, batch.TotalCents())
        .Fill(42, 18, u'0')
        .Fill(60, 6, u'0')
        .Fill(66, 165, u' ')
        .Fill(231, 10, u' ');
    return record.Record();
}

QString FileTrailer(qint64 batches, qint64 records) {
    RecordWriter record(QStringLiteral("Santander file trailer"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, QStringLiteral("9999"))
        .Number(8, 1, QStringLiteral("9"))
        .Fill(9, 9, u' ')
        .Number(18, 6, batches)
        .Number(24, 6, records)
        .Fill(30, 211, u' ');
    return record.Record();
}

// ---------------------------------------------------------------------------------------------
// Detail segments
// ---------------------------------------------------------------------------------------------

// Amounts of the item being written, in cents.
struct Amounts {
    qint64 gross = 0;
    qint64 surcharges = 0;
    qint64 nominal = 0; // gross - surcharges + discounts
    Decimal nominalExact;
};

void WriteSegmentA(BatchWriter& batch, const vantofin::Dataset& item, const Amounts& amounts) {
    const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment A"), u'A');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 3, Text(item, "CODIGO_COMPENSACAO"))
        .Number(21, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Number(24, 5, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(5))
        .Fill(29, 1, u' ')
        .Number(30, 12, Text(item, "CONTA_CORRENTE").left(12))
        .Text(42, 1, CharAt(accountDigit, 0))
        .Text(43, 1, CharAt(accountDigit, 1))
        .Text(44, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Text(74, 20, TransferMarkedKey(item))
        .Number(94, 8, DateText(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Text(102, 3, QStringLiteral("BRL"))
        .Fill(105, 15, u'0')
        .Number(120, 15, amounts.gross)
        .Number(135, 20, Text(item, "NOSSO_NUMERO"))
        .Fill(155, 8, u'0')
        .Number(163, 15, amounts.gross)
        .Text(178, 40, Text(item, "OBSERVACAO_PAGFOR").left(40))
        .Fill(218, 12, u' ')
        .Number(230, 1, QStringLiteral("0"))
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

// After segment A and after segment N: the payee's document and address and the title's values.
// `paymentCents` is the amount the segment before it set.
void WriteSegmentB(BatchWriter& batch, RemittanceRun& run, qint64 paymentCents) {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment B"), u'B');
    record.Fill(15, 3, u' ')
        .Number(18, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(19, 14, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14))
        .Text(33, 30, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Fill(63, 5, u' ')
        .Fill(68, 15, u' ')
        .Text(83, 15, Name(item, "BAIRRO_FORNECEDOR", 15))
        .Text(98, 20, Name(item, "CIDADE_FORNECEDOR", 20))
        .Number(118, 8, DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")).left(8))
        .Text(126, 2, UpperWithoutAccents(Text(item, "UF_FORNECEDOR")))
        .Number(128, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Number(136, 15, paymentCents)
        .Number(151, 15, Cents(item, "ABATIMENTO"))
        .Number(166, 15, Cents(item, "DESCONTO"))
        .Number(181, 15, Cents(item, "VALOR_MORA"))
        .Number(196, 15, Cents(item, "MULTA"))
        .Number(211, 4, run.Now().toString(QStringLiteral("HHmm")))
        .Fill(215, 11, u' ')
        .Number(226, 4, QStringLiteral("0183"))
        .Number(230, 1, QStringLiteral("0"))
        .Fill(231, 1, u' ')
        .Fill(232, 1, u' ')
        .Fill(233, 8, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment J"), u'J');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 44, Text(item, "CODIGO_BARRA_BOLETO").left(44))
        .Text(62, 30, Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(30))
        .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Number(100, 15, amounts.nominal)
        .Fill(115, 15, u'0')
        .Fill(130, 15, u'0')
        .Number(145, 8, DateText(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Number(153, 15, amounts.gross)
        .Number(168, 15, amounts.nominal)
        .Text(183, 20, KeyField(item))
        .Number(203, 20, Text(run.Parameters(), "IDENTIFICACAO_EMPRESA"))
        .Fill(223, 2, u' ')
        .Fill(225, 6, u' ')
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ52(BatchWriter& batch, const vantofin::Dataset& item) {
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment J-52"), u'J');
    record.Fill(15, 1, u' ')
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 2, QStringLiteral("52"))
        .Number(20, 1, PersonType(item, "TIPO_PESSOA_PAGADOR"))
        .Number(21, 15, DigitsOnly(Text(item, "CNPJ_CPF_PAGADOR")).left(15))
        .Text(36, 40, Name(item, "RAZAO_SOCIAL_PAGADOR", 40))
        .Number(76, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(77, 15, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(15))
        .Text(92, 40, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 40))
        .Number(132, 1, PersonType(item, "TIPO_PESSOA_SACADOR"))
        .Number(133, 15, DigitsOnly(Text(item, "CNPJ_CPF_SACADOR")).left(15))
        .Text(148, 40, Name(item, "RAZAO_SOCIAL_SACADOR", 40))
        .Fill(188, 53, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentI(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment I"), u'I');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Fill(18, 15, u' ')
        .Text(33, 40, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 40))
        .Text(73, 40, StripAccents(QStringLiteral("OCT identificada")))
        .Number(113, 15, amounts.nominal)
        .Number(128, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Text(136, 20, KeyField(item))
        .Number(156, 20, Text(parameters, "IDENTIFICACAO_EMPRESA"))
        // Written whole: the validation refuses an agreement code these positions cannot hold.
        .Text(176, kIdentifiedAgreementWidth, Text(parameters, "CODIGO_CONVENIO_SANTANDER"))
        .Fill(185, 46, u' ')
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentO(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment O"), u'O');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 44, Text(item, "CODIGO_BARRA_BOLETO").left(44))
        .Text(62, 30, Text(item, "NOME_CONTRIBUINTE").left(30))
        .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Number(100, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Number(108, 15, amounts.gross)
        .Text(123, 20, KeyField(item))
        .Number(143, 20, Text(run.Parameters(), "IDENTIFICACAO_EMPRESA"))
        .Fill(163, 68, u' ')
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

// Positions 111-134 of every tax: receipt code, taxpayer kind and number, the tax's code.
void PutTaxpayer(RecordWriter& record, const vantofin::Dataset& item, const QString& kind,
                 const QString& modality) {
    record.Text(111, 6, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Number(117, 2, kind)
        .Number(119, 14, DigitsOnly(Text(item, "ID_CONTRIBUINTE")).left(14))
        .Text(133, 2, modality);
}

// Positions 111-230 of segment N, by the batch's modality.
void PutTaxFields(RecordWriter& record, RemittanceRun& run, const QString& modality,
                  const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const QString kind = Text(item, "TIPO_CONTRIBUINTE").left(2);
    const QString paid = DateText(run.Payment(), "DATA_PAGAMENTO");
    const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
    const QString code = modality.trimmed();
    if (code == u"17") {
        PutTaxpayer(record, item, DigitsOnly(Text(item, "TIPO_CONTRIBUINTE")).left(2),
                    QStringLiteral("17"));
        record.Number(135, 6, Text(item, "EXERCICIO").left(6))
            .Number(141, 15, amounts.gross)
            .Number(156, 15, amounts.surcharges)
            .Fill(171, 15, u'0')
            .Fill(186, 45, u' ');
    } else if (code == u"16") {
        PutTaxpayer(record, item, kind, QStringLiteral("16"));
        record.Number(135, 8, paid)
            .Number(143, 17, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
            .Number(160, 15, amounts.gross)
            .Fill(175, 15, u'0')
            .Number(190, 15, amounts.surcharges)
            .Number(205, 8, due)
            .Fill(213, 18, u' ');
    } else if (code == u"18") {
        const Decimal revenue = Decimal::FromCents(Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA"));
        // The validation refuses a guide without revenue: there is no share of nothing.
        const qint64 rate = RoundedQuotient(amounts.nominalExact * Decimal{10000, 0}, revenue);
        PutTaxpayer(record, item, kind, QStringLiteral("18"));
        record.Number(135, 8, paid)
            .Number(143, 15, revenue.Cents())
            .Number(158, 7, rate)
            .Number(165, 15, amounts.gross)
            .Number(180, 15, Cents(item, "MULTA"))
            .Number(195, 15, Cents(item, "VALOR_MORA"))
            .Fill(210, 21, u' ');
    } else if (IsAnyOf(code, {u"22", u"23", u"24"})) {
        PutTaxpayer(record, item, kind, modality.left(2));
        record.Number(135, 8, due)
            .Number(143, 12, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
            .Number(155, 13, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
            .Number(168, 6, Text(item, "EXERCICIO").left(6))
            .Number(174, 13, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
            .Number(187, 15, amounts.gross)
            .Number(202, 14, Cents(item, "VALOR_MORA"))
            .Number(216, 14, Cents(item, "MULTA"))
            .Fill(230, 1, u' ');
    } else if (IsAnyOf(code, {u"25", u"26", u"27"})) {
        PutTaxpayer(record, item, kind, text::ZeroPadLeft(DigitsOnly(modality), 2));
        record.Number(135, 4, Text(item, "EXERCICIO").left(4))
            .Number(139, 9, DigitsOf(item, "RENAVAM", 9))
            .Text(148, 2, Text(item, "UNIDADE_FEDERATIVA").left(2))
            .Number(150, 5, DigitsOf(item, "CODIGO_MUNICIPIO", 5))
            .Number(155, 7, DigitsOf(item, "PLACA", 7));
        if (code == u"25") {
            record.Text(162, 1, Text(item, "NUMERO_PARCELA_NOTIFICACAO").left(1));
        } else {
            record.Text(162, 1, QStringLiteral("5"));
        }
        if (code == u"26") {
            record.Number(163, 1, QStringLiteral("1"));
        } else {
            // The bank's table has nothing for IPVA and DPVAT here: the record comes out short
            // and the validation refuses such items.
            record.Omit(163, 1);
        }
        record.Number(164, 12, DigitsOf(item, "NOVO_RENAVAM", 12)).Fill(176, 55, u' ');
    } else {
        throw Error(RefusedModality(modality));
    }
}

void WriteSegmentN(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment N"), u'N');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Text(18, 20, KeyField(item))
        .Number(38, 20, Text(run.Parameters(), "IDENTIFICACAO_EMPRESA"))
        .Text(58, 30, Text(item, "NOME_CONTRIBUINTE").left(30))
        .Number(88, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Number(96, 15, amounts.gross);
    PutTaxFields(record, run, batch.Values().modality, amounts);
    record.Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class SantanderWriter {
public:
    SantanderWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : run_(run), file_(run, kBank, limits) {}

    void Write() {
        const std::vector<Batch> batches = ReadBatches(run_);
        for (const Batch& values : batches) {
            if (&values == &batches.front()) {
                file_.WriteControl(FileHeader(run_));
            }
            // A batch that writes nothing leaves no records and no number behind it: the
            // batches that follow keep a consecutive numbering.
            Batch numbered = values;
            numbered.number -= skipped_;
            BatchWriter batch(file_, numbered);
            const Group group = GroupOf(values.modality);
            const qint64 records = RecordsOf(group);
            bool open = false;
            OpenBatchItems(run_, values, ItemFilter());
            vantofin::Dataset& items = run_.Items();
            for (items.First(); !items.Eof(); items.Next()) {
                if (!open) {
                    OpenBatch(batch, group);
                    open = true;
                } else if (batch.Full(records)) {
                    batch.WriteTrailer(BatchTrailer(batch));
                    batch.Continue();
                    OpenBatch(batch, group);
                }
                try {
                    WriteItem(batch, group);
                } catch (const Abort&) {
                    throw;
                } catch (const std::exception& e) {
                    throw Error(
                        QStringLiteral("Item %1: %2").arg(TransferMarkedKey(items), MessageOf(e)));
                }
            }
            if (open) {
                batch.WriteTrailer(BatchTrailer(batch));
            } else {
                ++skipped_;
            }
        }
        // Every record of the file, this one included.
        file_.WriteControl(FileTrailer(batchesWritten_, run_.Totals().recordCount + 1));
    }

private:
    void OpenBatch(BatchWriter& batch, Group group) {
        batch.WriteHeader(BatchHeader(run_, batch.Values(), group));
        ++batchesWritten_;
    }

    void WriteItem(BatchWriter& batch, Group group) {
        const vantofin::Dataset& item = run_.Items();
        const itau::ItemAmounts computed = itau::ComputeItemAmounts(
            AmountInputOf(item), FieldDate(run_.Payment(), QStringLiteral("DATA_PAGAMENTO")),
            run_.Now().date());
        Amounts amounts;
        amounts.gross = computed.gross.Cents();
        amounts.surcharges = computed.surcharges.Cents();
        amounts.nominalExact = computed.Nominal();
        amounts.nominal = amounts.nominalExact.Cents();
        // What the bank debits for the item: the gross amount, but for an identified transfer,
        // which carries only its nominal amount.
        qint64 debited = amounts.gross;

        switch (group) {
        case Group::Credit:
            WriteSegmentA(batch, item, amounts);
            WriteSegmentB(batch, run_, amounts.nominal);
            break;
        case Group::Slip:
            WriteSegmentJ(batch, run_, amounts);
            WriteSegmentJ52(batch, item);
            break;
        case Group::Identified:
            WriteSegmentI(batch, run_, amounts);
            debited = amounts.nominal;
            break;
        case Group::Tax:
            WriteSegmentN(batch, run_, amounts);
            WriteSegmentB(batch, run_, amounts.nominal);
            break;
        case Group::Bill:
            WriteSegmentO(batch, run_, amounts);
            break;
        case Group::Nothing:
            // The validation refuses these items; one that got here would be counted and paid
            // without a record in the file.
            throw Error(RefusedModality(batch.Values().modality));
        }
        batch.AddToTotal(amounts.gross);
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), debited);
        }
        run_.Totals().amountWrittenCents += amounts.gross;
    }

    RemittanceRun& run_;
    Cnab240File file_;
    qint64 skipped_ = 0;        // Q_Lote's batches that wrote nothing so far
    qint64 batchesWritten_ = 0; // batch headers written, the split ones included
};

} // namespace

const RunVariant& SantanderLayout::Variant() const {
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("santander");
        v.programTag = 7990;
        v.extension = QStringLiteral(".TXT");
        v.directoryRule = DirectoryRule::MissingRowOrBlank;
        v.existingFile = ExistingFileRule::AskUntilFree;
        v.generatedSuffix = QStringLiteral(" gerado!");
        return v;
    }();
    return variant;
}

void SantanderLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Text(item, "MODALIDADE_PAGAMENTO").trimmed();
    const Group group = GroupOf(modality);
    if (!IsTransfer(item)) {
        if (modality.isEmpty()) {
            run.Log(QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não "
                                   "preenchida!"));
        }
        if (Blank(item, "FINALIDADE_DOC")) {
            run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
        }
        if ((modality == u"13" || modality == u"19" || modality == u"28") &&
            Blank(item, "LINHA_DIGITAVEL_BOLETO")) {
            run.Log(QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável "
                                   "do boleto!"));
        }
    }
    // What the file could not carry must not leave in it uncounted or counted without a record:
    // such items are refused here, and nothing is written until they are mended.
    if (!modality.isEmpty() && group == Group::Nothing) {
        run.Log(RefusedModality(modality));
    }
    if (modality == u"18" && Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }
    // Records the bank would refuse for their length: the operator is told which field of which
    // item, rather than only which line of the file.
    if (group == Group::Identified) {
        const QString agreement = Text(run.Parameters(), "CODIGO_CONVENIO_SANTANDER");
        if (agreement.size() > kIdentifiedAgreementWidth) {
            run.Log(QStringLiteral("Item %1: o convênio Santander da conta (\"%2\", %3 "
                                   "caracteres) não cabe no campo de convênio do segmento I "
                                   "(posições 176-184, %4 caracteres)!")
                        .arg(TransferMarkedKey(item), agreement)
                        .arg(agreement.size())
                        .arg(kIdentifiedAgreementWidth));
        }
    }
    if (modality == u"25" || modality == u"27") {
        run.Log(QStringLiteral("Item %1: o leiaute do Santander não define a posição 163 do "
                               "segmento N para a modalidade %2, e o registro ficaria com 239 "
                               "caracteres!")
                    .arg(TransferMarkedKey(item), modality));
    }

    // Items without a service type belong to no batch.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), Text(item, "MODALIDADE_PAGAMENTO"), RecordsOf(group));
    }
}

void SantanderLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

void SantanderLayout::Write(RemittanceRun& run) {
    SantanderWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
