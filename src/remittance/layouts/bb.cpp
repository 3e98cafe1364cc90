#include "remittance/layouts/bb.h"

#include "common/errors.h"
#include "remittance/decimal.h"
#include "remittance/fields.h"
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

const QString kBank = QStringLiteral("001");
const QString kLayoutName = QStringLiteral("Banco do Brasil");

// The detail records an item of a batch's modality gets.
enum class Group {
    Credit,  // A, B
    Slip,    // J, J-52
    Bill,    // O, and W for an FGTS payment
    Tax,     // N
    Nothing, // the layout has no segment for the modality
};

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

bool Fgts(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("PAGAMENTO_FGTS")) == 1;
}

// The detail records one item of the group takes: they go into one batch together.
qint64 RecordsOf(Group group, bool fgts) {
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
    return 0;
}

// An item's amounts, exact; each becomes cents where a record carries it.
struct Amounts {
    qint64 grossCents = 0;
    Decimal surcharges; // expenses, slip fee, late interest and fine
    Decimal discounts;  // rebate, the fixed discount while it holds, the daily discount
    // What the slip is worth: the gross amount without the surcharges, with the discounts.
    Decimal Nominal() const { return Decimal::FromCents(grossCents) - surcharges + discounts; }
};

Amounts AmountsOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    Amounts amounts;
    amounts.grossCents = Cents(item, "VALOR_BRUTO");
    if (IsTransfer(item)) {
        return amounts;
    }
    const auto money = [&item](const char* name) { return Decimal::FromCents(Cents(item, name)); };
    amounts.surcharges =
        money("DESPESAS") + money("TAXA_BOLETO") + money("VALOR_MORA") + money("MULTA");

    const QDate paymentDate = FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"));
    const QDate today = run.Now().date();
    Decimal discounts = money("ABATIMENTO");
    const QDate discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    if (discountDate.isValid() && discountDate >= paymentDate) {
        const Decimal discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
        // A percentage is of the gross amount, taken exactly.
        discounts = discounts + (Text(item, "TIPO_DESCONTO").trimmed() == u"P"
                                     ? Decimal::FromCents(amounts.grossCents) *
                                           Decimal{discount.mantissa, discount.scale + 2}
                                     : discount);
    }
    const QDate originalDue = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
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
    const QString bank = ZeroPadLeft(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const QString freeField = SpacePadRight(UpperWithoutAccents(Text(item, "CAMPO_LIVRE")), 25);
    const qint64 documentValue = Cents(item, "VALOR_DOCUMENTO");
    if (documentValue != 0) {
        return UpperWithoutAccents(bank + QStringLiteral("9") +
                                   ZeroPadLeft(Text(item, "DIGITO_CODIGO_BARRA").left(1), 1) +
                                   ZeroPadLeft(Text(item, "FATOR_VENCIMENTO"), 4) +
                                   ZeroPadLeft(QString::number(documentValue), 10) + freeField);
    }
    const int factor =
        cnab240::DueDateFactor(FieldDate(item, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO")));
    QString barcode = bank + QStringLiteral("90") + ZeroPadLeft(QString::number(factor), 4) +
                      ZeroPadLeft(QString::number(Cents(item, "VALOR_BRUTO")), 10) + freeField;
    barcode[4] = QChar(u'0' + text::BarcodeCheckDigit(barcode));
    return UpperWithoutAccents(barcode);
}

// Positions 18-20 of segment A: "000" for a credit inside the bank (payee at bank 1, or a
// cheque order, salary card or savings credit); otherwise the clearing code, a TED below
// 5000.00 going as "700".
QString CameraCode(const vantofin::Dataset& item) {
    const QString itemModality = Text(item, "MODALIDADE_PAGAMENTO");
    if (FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 1 ||
        IsAnyOf(itemModality, {u"02", u"04", u"05"})) {
        return QStringLiteral("000");
    }
    const QString code = Text(item, "CODIGO_COMPENSACAO");
    if (code == u"018") {
        const qint64 limit = 500000;
        return Cents(item, "VALOR_DOCUMENTO") < limit && Cents(item, "VALOR_BRUTO") < limit
                   ? QStringLiteral("700")
                   : QStringLiteral("018");
    }
    return ZeroPadLeft(UpperWithoutAccents(code.left(3)), 3);
}

// The batch's item filter: modality and service type, bound as text.
const BatchFilter& ItemLines() {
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
    const QString accountDigit = Text(parameters, "DIGITO_CONTA").toUpper();
    record
        .Number(
            18, 1,
            static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Number(19, 14, DigitsOf(parameters, "CNPJ_EMPRESA", 14))
        .Text(33, 20,
              ZeroPadLeft(Text(parameters, "CODIGO_CONVENIO_PAGAMENTO").left(9), 9) +
                  QStringLiteral("0126"))
        .Number(53, 5, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Text(58, 1, Text(parameters, "DIGITO_AGENCIA").left(1))
        .Number(59, 12, Text(parameters, "NUMERO_CONTA").left(12))
        .Text(71, 1, CharAt(accountDigit, 0))
        .Text(72, 1, CharAt(accountDigit, 1));
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class BbWriter final : public BatchFileWriter {
public:
    BbWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : BatchFileWriter(run, kBank, limits) {}

    void Write() { WriteBatches(); }

private:
    const BatchFilter& ItemFilter() const override { return ItemLines(); }

    void StartBatch(const Batch& batch) override { group_ = GroupOf(batch.modality.trimmed()); }

    qint64 ItemRecords(const vantofin::Dataset& item) const override {
        return RecordsOf(group_, Fgts(item));
    }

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
        batch.AddToTotal(amounts.grossCents);
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                 amounts.grossCents);
        }
        run_.Totals().amountWrittenCents += amounts.grossCents;
    }

    QString FileHeader() override {
        const vantofin::Dataset& parameters = run_.Parameters();
        RecordWriter record(QStringLiteral("Banco do Brasil file header"), 240);
        record.Number(1, 3, kBank)
            .Number(4, 4, QStringLiteral("0000"))
            .Number(8, 1, QStringLiteral("0"))
            .Fill(9, 9, u' ');
        PutCompanyAndAccount(record, parameters);
        record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
            .Text(103, 30, QStringLiteral("BANCO DO BRASIL"))
            .Fill(133, 10, u' ')
            .Number(143, 1, QStringLiteral("1"))
            .Number(144, 8, run_.Now().toString(QStringLiteral("ddMMyyyy")))
            .Number(152, 6, run_.Now().toString(QStringLiteral("HHmmss")))
            .Number(158, 6, Text(run_.Payment(), "NUMERO_PAGAMENTO"))
            .Number(164, 3, QStringLiteral("030"))
            .Number(167, 5, QStringLiteral("00000"))
            .Fill(172, 51, u' ')
            .Fill(223, 3, u' ')
            .Number(226, 3, QStringLiteral("000"))
            .Fill(229, 2, u' ')
            .Fill(231, 10, u' ');
        return record.Record();
    }

    QString BatchHeader(const Batch& batch) override {
        const vantofin::Dataset& parameters = run_.Parameters();
        RecordWriter record(QStringLiteral("Banco do Brasil batch header"), 240);
        record.Number(1, 3, kBank)
            .Number(4, 4, batch.number)
            .Number(8, 1, QStringLiteral("1"))
            .Text(9, 1, QStringLiteral("C"))
            .Number(10, 2, batch.serviceType)
            .Number(12, 2, batch.modality)
            .Number(14, 3, QStringLiteral("020"))
            .Fill(17, 1, u' ');
        PutCompanyAndAccount(record, parameters);
        record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
            .Fill(103, 40, u' ')
            .Text(143, 30, Name(parameters, "ENDERECO", 30))
            .Fill(173, 5, u' ')
            .Fill(178, 15, u' ')
            .Text(193, 20, Name(parameters, "CIDADE", 20))
            .Number(213, 5, Text(parameters, "CEP"))
            .Number(218, 3, Text(parameters, "COMPLEMENTO_CEP"))
            .Text(221, 2, UpperWithoutAccents(Text(parameters, "UF").left(2)))
            .Fill(223, 18, u' ');
        return record.Record();
    }

    void WriteSegmentA(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        const QString modality = batch.Values().modality.trimmed();
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment A"), u'A');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Number(18, 3, CameraCode(item));
        if (modality == u"10") {
            // A payment order is drawn at a branch: there is no account to credit.
            record.Fill(21, 23, u' ');
        } else {
            const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
            record.Number(21, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
                .Number(24, 5, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
                .Text(29, 1,
                      modality == u"03" ? QString()
                                        : Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1))
                .Number(30, 12, Text(item, "CONTA_CORRENTE"))
                .Text(42, 1, CharAt(accountDigit, 0))
                .Text(43, 1, CharAt(accountDigit, 1));
        }
        record.Text(44, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Text(74, 20, TypedItemKey(item, 20))
            .Number(94, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Text(102, 3, QStringLiteral("BRL"))
            .Fill(105, 15, u'0')
            .Number(120, 15, amounts.grossCents)
            .Fill(135, 20, u' ')
            .Fill(155, 8, u'0')
            .Fill(163, 15, u'0')
            .Fill(178, 40, u' ')
            .Fill(218, 12, u' ')
            .Number(230, 1, QStringLiteral("0"))
            .Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentB(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        const QString postalCode = DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment B"), u'B');
        record.Fill(15, 3, u' ')
            .Number(18, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
            .Number(19, 14, DigitsOf(item, "CNPJ_FAVORECIDO", 14))
            .Text(33, 30, Name(item, "ENDERECO_FORNECEDOR", 30))
            .Fill(63, 5, u' ')
            .Fill(68, 15, u' ')
            .Text(83, 15, Name(item, "BAIRRO_FORNECEDOR", 15))
            .Text(98, 20, Name(item, "CIDADE_FORNECEDOR", 20))
            .Number(118, 5, postalCode.mid(0, 5))
            .Text(123, 3, postalCode.mid(5, 3))
            .Text(126, 2, Text(item, "UF_FORNECEDOR").toUpper())
            .Number(128, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Number(136, 15, amounts.grossCents)
            .Number(151, 15, Cents(item, "ABATIMENTO"))
            .Number(166, 15, amounts.discounts.Cents())
            .Number(181, 15, Cents(item, "VALOR_MORA"))
            .Fill(196, 15, u'0')
            .Fill(211, 15, u' ')
            .Fill(226, 15, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentJ(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment J"), u'J');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Number(18, 44, Barcode(item))
            .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Number(100, 15, amounts.Nominal().Cents())
            .Number(115, 15, amounts.discounts.Cents())
            .Number(130, 15, amounts.surcharges.Cents())
            .Number(145, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(153, 15, amounts.grossCents)
            .Fill(168, 15, u'0')
            .Text(183, 20, TypedItemKey(item, 20))
            .Text(203, 20, Text(item, "NOSSO_NUMERO").left(20))
            .Number(223, 2, Text(item, "CODIGO_INDICE"))
            .Fill(225, 6, u' ')
            .Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentJ52(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record =
            batch.NextDetail(QStringLiteral("Banco do Brasil segment J-52"), u'J');
        record.Fill(15, 1, u' ')
            .Number(16, 2, QStringLiteral("00"))
            .Number(18, 2, QStringLiteral("52"))
            .Number(20, 1, PersonType(item, "TIPO_PESSOA_PAGADOR"))
            .Number(21, 15, DigitsOf(item, "CNPJ_CPF_PAGADOR", 15))
            .Text(36, 40, Name(item, "RAZAO_SOCIAL_PAGADOR", 40))
            .Number(76, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
            .Number(77, 15, DigitsOf(item, "CNPJ_FAVORECIDO", 15))
            .Text(92, 40, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 40))
            .Number(132, 1, PersonType(item, "TIPO_PESSOA_SACADOR"))
            .Number(133, 15, DigitsOf(item, "CNPJ_CPF_SACADOR", 15))
            .Text(148, 40, Name(item, "RAZAO_SOCIAL_SACADOR", 40))
            .Fill(188, 53, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentO(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment O"), u'O');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Text(
                18, 44,
                SpacePadRight(UpperWithoutAccents(Text(item, "CODIGO_BARRA_BOLETO").left(44)), 44))
            .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Number(100, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(108, 15, amounts.grossCents)
            .Text(123, 20, TypedItemKey(item, 20))
            .Text(143, 20, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(163, 68, u' ')
            .Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentN(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("Banco do Brasil segment N"), u'N');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Text(18, 20, TypedItemKey(item, 20))
            .Fill(38, 20, u' ')
            .Text(58, 30, Name(item, "NOME_CONTRIBUINTE", 30))
            .Number(88, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(96, 15, amounts.grossCents);
        PutTaxFields(record, batch.Values().modality.trimmed(), amounts.grossCents);
        record.Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    // Positions 111-230 of segment N, by the batch's modality.
    void PutTaxFields(RecordWriter& record, const QString& modality, qint64 gross) {
        const vantofin::Dataset& item = run_.Items();
        const qint64 interest = Cents(item, "VALOR_MORA") + Cents(item, "VALOR_OUTRAS_ENTIDADES");
        const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
        record.Number(111, 6, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
            .Number(117, 2, Text(item, "TIPO_CONTRIBUINTE").left(2))
            .Number(119, 14, DigitsOf(item, "ID_CONTRIBUINTE", 14));
        if (modality == u"16") { // DARF
            record.Text(133, 2, modality.left(2))
                .Number(135, 8, Text(item, "EXERCICIO").left(8))
                .Number(143, 17, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
                .Number(160, 15, gross)
                .Number(175, 15, Cents(item, "MULTA"))
                .Number(190, 15, interest)
                .Number(205, 8, due)
                .Fill(213, 18, u' ');
        } else if (modality == u"17") { // GPS
            record.Text(133, 2, modality.left(2))
                .Number(135, 6, Text(item, "EXERCICIO").left(6))
                .Number(141, 15, gross)
                .Number(156, 15, Cents(item, "VALOR_OUTRAS_ENTIDADES"))
                .Fill(171, 15, u'0')
                .Fill(186, 45, u' ');
        } else if (modality == u"18") { // DARF Simples
            const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
            record.Text(133, 2, modality.left(2))
                .Number(135, 8, Text(item, "EXERCICIO").left(8))
                .Number(143, 15, revenue)
                .Number(158, 7, cnab240::SimplesRate(gross, revenue))
                .Number(165, 15, gross)
                .Number(180, 15, Cents(item, "MULTA"))
                .Number(195, 15, interest)
                .Fill(210, 21, u' ');
        } else if (modality == u"21") { // DARJ
            record.Number(133, 8, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 8))
                .Number(141, 16, DigitsOf(item, "NUMERO_TITULO", 16))
                .Number(157, 15, gross)
                .Fill(172, 15, u'0')
                .Number(187, 15, Cents(item, "VALOR_MORA"))
                .Number(202, 15, Cents(item, "MULTA"))
                .Number(217, 8, due)
                .Number(225, 6, Text(item, "EXERCICIO").left(6));
        } else if (IsAnyOf(modality, {u"22", u"23", u"24"})) { // GARE
            record.Number(133, 2, modality.left(2))
                .Number(135, 8, due)
                .Number(143, 12, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
                .Number(155, 13, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
                .Number(168, 6, Text(item, "EXERCICIO").left(6))
                .Number(174, 13, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
                .Number(187, 15, gross)
                .Number(202, 14, interest)
                .Number(216, 14, Cents(item, "MULTA"))
                .Fill(230, 1, u' ');
        } else {
            throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                            .arg(modality, kLayoutName));
        }
    }

    QString BatchTrailer(const BatchWriter& batch) override {
        const QString modality = batch.Values().modality.trimmed();
        RecordWriter record(QStringLiteral("Banco do Brasil batch trailer"), 240);
        record.Number(1, 3, kBank)
            .Number(4, 4, batch.Values().number)
            .Number(8, 1, QStringLiteral("5"))
            .Fill(9, 9, u' ')
            .Number(18, 6, batch.RecordCount())
            .Number(24, 18, batch.TotalCents())
            .Fill(42, 18, u'0');
        if (IsAnyOf(modality, {u"30", u"31"})) {
            record.Fill(60, 6, u'0').Fill(66, 165, u' ');
        } else {
            record.Fill(60, 171, u' ');
        }
        record.Fill(231, 10, u' ');
        return record.Record();
    }

    QString FileTrailer(qint64 batchCount) override {
        RecordWriter record(QStringLiteral("Banco do Brasil file trailer"), 240);
        record.Number(1, 3, kBank)
            .Number(4, 4, QStringLiteral("9999"))
            .Number(8, 1, QStringLiteral("9"))
            .Fill(9, 9, u' ')
            .Number(18, 6, batchCount)
            // Every record of the file, this one included.
            .Number(24, 6, run_.Totals().recordCount + 1)
            .Number(30, 6, QStringLiteral("000000"))
            .Fill(36, 205, u' ');
        return record.Record();
    }

    Group group_ = Group::Nothing;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The layout
// ---------------------------------------------------------------------------------------------

const RunVariant& BbLayout::Variant() const {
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
    const vantofin::Dataset& item = run.Items();
    // Compared as stored: a modality or service type with blanks around it is none of these.
    const QString itemModality = Text(item, "MODALIDADE_PAGAMENTO");
    const QString itemServiceType = Text(item, "FINALIDADE_DOC");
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
    const Group group = GroupOf(modality);
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    }
    if (!modality.isEmpty() && group == Group::Nothing) {
        run.Log(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                    .arg(modality, kLayoutName));
    }
    if (modality == u"18" && Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }

    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), itemModality, RecordsOf(group, Fgts(item)));
    }
}

void BbLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

void BbLayout::Write(RemittanceRun& run) {
    BbWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
