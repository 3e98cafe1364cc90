#include "remittance/layouts/cnab240.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/layout_fields.h"
#include "text/taxpayer.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::SpacePadRight;
using text::UpperWithoutAccents;

namespace cnab240 {

int DueDateFactor(QDate dueDate) {
    static const QDate kBase(1997, 10, 7);
    if (!dueDate.isValid() || dueDate < kBase) {
        return 0;
    }
    const qint64 days = kBase.daysTo(dueDate);
    if (days < 1000) {
        return static_cast<int>(days);
    }
    // Four digits run from 1000 to 9999: 9000 days to a turn.
    return static_cast<int>((days - 1000) % 9000 + 1000);
}

// Gross amount times 10000 does not fit 64 bits for every amount a column holds.
__extension__ typedef __int128 Wide;

qint64 SimplesRate(qint64 grossCents, qint64 revenueCents) {
    if (revenueCents == 0) {
        throw Error(QStringLiteral("DARF Simples sem receita bruta acumulada: a alíquota não pode "
                                   "ser calculada."));
    }
    const Wide numerator = static_cast<Wide>(grossCents) * 10000;
    Wide quotient = numerator / revenueCents;
    Wide remainder = numerator % revenueCents;
    if (remainder < 0) {
        remainder = -remainder;
    }
    const Wide divisor = revenueCents < 0 ? -static_cast<Wide>(revenueCents) : revenueCents;
    const bool negative = (numerator < 0) != (revenueCents < 0);
    if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0)) {
        quotient += negative ? -1 : 1;
    }
    return static_cast<qint64>(quotient);
}

} // namespace cnab240

namespace {

using cnab240::Charges;
using cnab240::Group;

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

Charges ChargesOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    Charges charges;
    if (IsTransfer(item)) {
        return charges;
    }
    const auto money = [&item](const char* name) { return Decimal::FromCents(Cents(item, name)); };
    const Decimal gross = money("VALOR_BRUTO");
    charges.additions =
        money("DESPESAS") + money("TAXA_BOLETO") + money("VALOR_MORA") + money("MULTA");

    const QDate paymentDate = FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"));
    const QDate today = run.Now().date();
    Decimal deductions = money("ABATIMENTO");
    const QDate discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    if (discountDate.isValid() && discountDate >= paymentDate) {
        const Decimal discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
        deductions = deductions + (Text(item, "TIPO_DESCONTO").trimmed() == u"P"
                                       ? gross * Decimal{discount.mantissa, discount.scale + 2}
                                       : discount);
    }
    const QDate originalDue = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    if (originalDue.isValid() && originalDue >= paymentDate && today < originalDue) {
        deductions = deductions + money("DESCONTO_DIARIO") * Decimal{today.daysTo(originalDue), 0};
    }
    charges.deductions = deductions;
    return charges;
}

// The 44 characters of a bank slip's barcode: bank, currency, check digit, due factor, value
// and free field.
QString Barcode(const vantofin::Dataset& item) {
    const QString bank = text::ZeroPadLeft(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const QString freeField = SpacePadRight(UpperWithoutAccents(Text(item, "CAMPO_LIVRE")), 25);
    const qint64 documentValue = Cents(item, "VALOR_DOCUMENTO");
    if (documentValue != 0) {
        return bank + QStringLiteral("9") + Text(item, "DIGITO_CODIGO_BARRA").left(1) +
               text::ZeroPadLeft(Text(item, "FATOR_VENCIMENTO"), 4) +
               text::ZeroPadLeft(QString::number(documentValue), 10) + freeField;
    }
    const int factor =
        cnab240::DueDateFactor(FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
    QString barcode = bank + QStringLiteral("90") + text::ZeroPadLeft(QString::number(factor), 4) +
                      text::ZeroPadLeft(QString::number(Cents(item, "VALOR_BRUTO")), 10) +
                      freeField;
    barcode[4] = QChar(u'0' + text::BarcodeCheckDigit(barcode));
    return barcode;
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

// The detail records one item of the group takes: they go into one batch together.
qint64 RecordsOf(Group group, bool fgts) {
    switch (group) {
    case Group::Credit:
    case Group::Slip:
        return 2;
    case Group::Pix:
        return 4;
    case Group::Bill:
        return fgts ? 2 : 1;
    case Group::Tax:
        return 1;
    case Group::Nothing:
        return 0;
    }
    return 0;
}

bool Fgts(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("PAGAMENTO_FGTS")) == 1;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class Cnab240Writer final : public BatchFileWriter {
public:
    Cnab240Writer(const Cnab240Layout& layout, RemittanceRun& run)
        : BatchFileWriter(run, layout.BankCode(run), layout.limits_), layout_(layout) {}

    void Write() { WriteBatches(); }

private:
    QString FileHeader() override { return layout_.FileHeader(run_); }

    QString BatchHeader(const Batch& batch) override {
        return layout_.BatchHeader(run_, batch, lastFgts_);
    }

    const BatchFilter& ItemFilter() const override { return ItemLines(); }

    void StartBatch(const Batch& batch) override {
        group_ = layout_.GroupOf(batch.modality.trimmed());
    }

    qint64 ItemRecords(const vantofin::Dataset& item) const override {
        return RecordsOf(group_, Fgts(item));
    }

    void WriteItem(BatchWriter& batch) override {
        const Group group = group_;
        const vantofin::Dataset& item = run_.Items();
        const Charges charges = ChargesOf(run_);
        switch (group) {
        case Group::Credit:
            layout_.WriteSegmentA(batch, run_);
            layout_.WriteSegmentB(batch, run_, charges);
            break;
        case Group::Pix:
            layout_.WriteSegmentA(batch, run_);
            layout_.WriteSegmentB(batch, run_, charges);
            layout_.WriteSegmentJ(batch, run_, charges);
            layout_.WriteSegmentJ52(batch, run_);
            break;
        case Group::Slip:
            layout_.WriteSegmentJ(batch, run_, charges);
            layout_.WriteSegmentJ52(batch, run_);
            break;
        case Group::Bill:
            WriteSegmentO(batch);
            if (Fgts(item)) {
                layout_.WriteSegmentW(batch, run_);
            }
            break;
        case Group::Tax:
            WriteSegmentN(batch);
            break;
        case Group::Nothing:
            // The validation refuses these items: one that got here would be counted and paid
            // without a record in the file.
            throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                            .arg(batch.Values().modality, layout_.LayoutName()));
        }
        const qint64 gross = Cents(item, "VALOR_BRUTO");
        batch.AddToTotal(gross);
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), gross);
        }
        run_.Totals().amountWrittenCents += gross;
        lastFgts_ = Fgts(item);
    }

    void WriteSegmentO(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment O"), u'O');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Text(
                18, 44,
                SpacePadRight(UpperWithoutAccents(Text(item, "CODIGO_BARRA_BOLETO").left(44)), 44))
            .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Number(92, 8, DateText(item, "DATA_VENCIMENTO_BOLETO"))
            .Number(100, 8, DateText(item, "DATA_PAGAMENTO_BOLETO"))
            .Number(108, 15, Cents(item, "VALOR_BRUTO"))
            .Text(123, 20, TypedItemKey(item, 20))
            .Text(143, 20, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(163, 78, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentN(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment N"), u'N');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Text(18, 20, TypedItemKey(item, 20))
            .Fill(38, 20, u' ')
            .Text(58, 30, Name(item, "NOME_CONTRIBUINTE", 30))
            .Number(88, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(96, 15, Cents(item, "VALOR_BRUTO"));
        layout_.PutTaxFields(record, run_, batch.Values().modality.trimmed());
        record.Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    QString BatchTrailer(const BatchWriter& batch) override {
        RecordWriter record(QStringLiteral("CNAB 240 batch trailer"), 240);
        record.Number(1, 3, file_.BankCode())
            .Number(4, 4, batch.Values().number)
            .Number(8, 1, QStringLiteral("5"))
            .Fill(9, 9, u' ')
            .Number(18, 6, batch.RecordCount())
            .Number(24, 18, batch.TotalCents())
            .Fill(42, 18, u'0')
            .Fill(60, 6, u'0')
            .Fill(66, 175, u' ');
        return record.Record();
    }

    QString FileTrailer(qint64 batchCount) override {
        RecordWriter record(QStringLiteral("CNAB 240 file trailer"), 240);
        record.Number(1, 3, file_.BankCode())
            .Number(4, 4, QStringLiteral("9999"))
            .Number(8, 1, QStringLiteral("9"))
            .Fill(9, 9, u' ')
            .Number(18, 6, batchCount)
            // Every record of the file, this one included.
            .Number(24, 6, run_.Totals().recordCount + 1)
            .Fill(30, 6, u'0')
            .Fill(36, 205, u' ');
        return record.Record();
    }

    const Cnab240Layout& layout_;
    bool lastFgts_ = false;
    Group group_ = Group::Nothing;
};

// ---------------------------------------------------------------------------------------------
// The layout
// ---------------------------------------------------------------------------------------------

Cnab240Layout::Cnab240Layout(const Cnab240Limits& limits) : limits_(limits), plan_(limits) {}

RunVariant Cnab240Layout::VariantNamed(const QString& layout) {
    RunVariant v;
    v.layout = layout;
    v.programTag = 7863;
    v.documentCheck = DocumentCheck::Never;
    v.directoryRule = DirectoryRule::MissingRowOrBlank;
    v.existingFile = ExistingFileRule::AskUntilFree;
    return v;
}

const RunVariant& Cnab240Layout::Variant() const {
    static const RunVariant variant = VariantNamed(QStringLiteral("cnab240"));
    return variant;
}

QString Cnab240Layout::LayoutName() const {
    return QStringLiteral("CNAB 240");
}

void Cnab240Layout::Validate(RemittanceRun& run) {
    ValidateItem(run);

    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const Group group = GroupOf(modality);
    // What the file could not carry must not leave in it uncounted or counted without a record:
    // such items are refused here, and nothing is written until they are mended.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    }
    if (!modality.isEmpty() && group == Group::Nothing) {
        run.Log(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                    .arg(modality, LayoutName()));
    }
    if (group == Group::Tax && modality == u"18" &&
        Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }

    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), Text(item, "MODALIDADE_PAGAMENTO"),
                      RecordsOf(group, Fgts(item)));
    }
    // The whole file is known once the last item is counted. Its finding belongs to no title.
    if (++validated_ == run.Items().RecordCount()) {
        const QString refusal = plan_.Refusal();
        if (!refusal.isEmpty()) {
            LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
        }
    }
}

void Cnab240Layout::Write(RemittanceRun& run) {
    Cnab240Writer writer(*this, run);
    writer.Write();
}

void Cnab240Layout::ValidateItem(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const vantofin::Dataset& parameters = run.Parameters();
    const QString modality = Modality(item);
    const bool credit = IsAnyOf(modality, {u"01", u"03", u"05", u"41", u"43"});
    const bool branchBlank = Blank(item, "CODIGO_AGENCIA_FORNECEDOR");
    const bool branchDigitBlank = Blank(item, "DIGITO_AGENCIA_FORNECEDOR");

    if ((credit || IsAnyOf(modality, {u"30", u"31"})) && Blank(item, "CODIGO_BANCO_FORNECEDOR")) {
        run.Log(QStringLiteral("Código banco fornecedor incorreto!"));
    }
    if (modality == u"02" && (branchBlank || branchDigitBlank)) {
        run.Log(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    }
    if (credit && (branchBlank || branchDigitBlank || Blank(item, "CONTA_CORRENTE") ||
                   Blank(item, "DIGITO_CONTA_CORRENTE"))) {
        run.Log(QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito "
                               "da Conta_Corrente!"));
    }
    if (modality == u"31" && Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == u"237" &&
        Blank(item, "CARTEIRA")) {
        run.Log(QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com "
                               "modalidade pagamento 31!"));
    }
    ValidateSlip(run);
    ValidateTitleReference(run);
    if (Blank(parameters, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") ||
        Blank(parameters, "DENSIDADE_GRAVACAO_PAGFOR")) {
        run.Log(QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação "
                               "Remessa\" não estão preenchidos corretamente no Cadastro do "
                               "Banco ") +
                Text(parameters, "CODIGO_BANCO"));
    }
}

void Cnab240Layout::ValidateSlip(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    if (Modality(item) != u"31") {
        return;
    }
    // A Bradesco slip is known by its nosso número, any other by the barcode's free field.
    const QString code =
        Text(item, Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == u"237" ? "NOSSO_NUMERO"
                                                                             : "CAMPO_LIVRE");
    if (code.trimmed().size() <= 4 || Blank(item, "DIGITO_CODIGO_BARRA") ||
        Blank(item, "CODIGO_INDICE")) {
        run.Log(QStringLiteral("A leitura do código de barras ou o preenchimento da linha "
                               "digitável não ficou correto!"));
    }
    if (Blank(item, "FATOR_VENCIMENTO")) {
        run.Log(QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com "
                               "modalidade pagamento 31!"));
    }
}

void Cnab240Layout::ValidateTitleReference(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString documentType = Text(item, "TIPO_DOCUMENTO").trimmed();
    if (IsTransfer(item) || Modality(item) != u"01" ||
        (documentType != u"01" && documentType != u"03")) {
        return;
    }
    // The first 10 characters once the first "-" and then the first "/" are gone.
    QString number = Text(item, "NUMERO_TITULO");
    for (const QChar separator : {u'-', u'/'}) {
        const qsizetype at = number.indexOf(separator);
        if (at >= 0) {
            number.remove(at, 1);
        }
    }
    bool numeric = false;
    number.left(10).toLongLong(&numeric);
    if (!numeric) {
        run.Log(QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, "
                               "este número de título não é válido!"));
    }
}

Group Cnab240Layout::GroupOf(const QString& modality) const {
    if (IsAnyOf(modality, {u"01", u"03", u"05", u"41", u"43"})) {
        return Group::Credit;
    }
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return Group::Slip;
    }
    if (modality == u"11") {
        return Group::Bill;
    }
    if (IsAnyOf(modality, {u"16", u"17", u"18"})) {
        return Group::Tax;
    }
    return Group::Nothing;
}

QString Cnab240Layout::BankCode(RemittanceRun& run) const {
    return text::ZeroPadLeft(Text(run.Parameters(), "CODIGO_BANCO"), 3);
}

QString Cnab240Layout::BatchVersion(RemittanceRun& run, const QString& modality, bool fgts) const {
    if (IsAnyOf(modality, {u"01", u"03", u"05", u"41", u"43", u"02", u"44", u"45", u"47"})) {
        if (Text(run.Parameters(), "CODIGO_BANCO").trimmed() == u"41") {
            return text::ZeroPadLeft(Text(run.Parameters(), "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3);
        }
        return QStringLiteral("045");
    }
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return QStringLiteral("040");
    }
    if (IsAnyOf(modality, {u"11", u"16", u"17", u"18", u"21", u"22", u"23", u"24"}) || fgts) {
        return QStringLiteral("012");
    }
    return QString();
}

void Cnab240Layout::PutCompany(RecordWriter& record, const vantofin::Dataset& parameters) {
    record
        .Number(
            18, 1,
            static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Number(19, 14, DigitsOnly(Text(parameters, "CNPJ_EMPRESA")).left(14));
}

void Cnab240Layout::PutAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    const QString accountDigit = Text(parameters, "DIGITO_CONTA").toUpper();
    record.Number(53, 5, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Text(58, 1, CharAt(Text(parameters, "DIGITO_AGENCIA"), 0))
        .Number(59, 12, Text(parameters, "NUMERO_CONTA").left(12))
        .Text(71, 1, CharAt(accountDigit, 0))
        .Text(72, 1, CharAt(accountDigit, 1));
}

QString Cnab240Layout::BankName(RemittanceRun& run) const {
    return Name(run.Parameters(), "BANCO", 30);
}

QString Cnab240Layout::FileVersion(RemittanceRun& run) const {
    return Text(run.Parameters(), "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
}

QString Cnab240Layout::FileDensity(RemittanceRun& run) const {
    return Text(run.Parameters(), "DENSIDADE_GRAVACAO_PAGFOR");
}

QString Cnab240Layout::BatchAgreement(RemittanceRun& run) const {
    return text::ZeroPadLeft(Text(run.Parameters(), "CODIGO_CONVENIO_PAGAMENTO").left(9), 9);
}

bool Cnab240Layout::StatesPaymentForm(const QString& modality) const {
    return IsAnyOf(modality, {u"01", u"02", u"03", u"05", u"41", u"43", u"44", u"45", u"47"});
}

QString Cnab240Layout::BarcodeOf(const vantofin::Dataset& item, const QString&) const {
    return UpperWithoutAccents(Barcode(item));
}

QString Cnab240Layout::FileHeader(RemittanceRun& run) const {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("CNAB 240 file header"), 240);
    record.Number(1, 3, BankCode(run))
        .Number(4, 4, QStringLiteral("0000"))
        .Number(8, 1, QStringLiteral("0"))
        .Fill(9, 9, u' ');
    PutCompany(record, parameters);
    record.Text(33, 20, Text(parameters, "CODIGO_CONVENIO_PAGAMENTO"));
    PutAccount(record, parameters);
    record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Text(103, 30, BankName(run))
        .Fill(133, 10, u' ')
        .Number(143, 1, QStringLiteral("1"))
        .Number(144, 8, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Number(152, 6, run.Now().toString(QStringLiteral("HHmmss")))
        .Number(158, 6, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Number(164, 3, FileVersion(run))
        .Number(167, 5, FileDensity(run))
        .Text(172, 20,
              FieldNumber(run.Payment(), QStringLiteral("REMESSA_PIX")) == 1 ? QStringLiteral("PIX")
                                                                             : QString())
        .Fill(192, 49, u' ');
    return record.Record();
}

QString Cnab240Layout::BatchHeader(RemittanceRun& run, const Batch& batch, bool fgts) const {
    const vantofin::Dataset& parameters = run.Parameters();
    const QString modality = batch.modality.trimmed();
    RecordWriter record(QStringLiteral("CNAB 240 batch header"), 240);
    record.Number(1, 3, BankCode(run))
        .Number(4, 4, batch.number)
        .Number(8, 1, QStringLiteral("1"))
        .Text(9, 1, QStringLiteral("C"))
        .Number(10, 2, batch.serviceType)
        .Number(12, 2, batch.modality);
    const QString version = BatchVersion(run, modality, fgts);
    if (version.isEmpty()) {
        record.Omit(14, 3);
    } else {
        record.Number(14, 3, version);
    }
    record.Fill(17, 1, u' ');
    PutCompany(record, parameters);
    record.Text(33, 20, BatchAgreement(run));
    PutAccount(record, parameters);
    record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Fill(103, 40, u' ')
        .Text(143, 30, Name(parameters, "ENDERECO", 30))
        .Fill(173, 20, u' ')
        .Text(193, 20, Name(parameters, "CIDADE", 20))
        .Number(213, 5, Text(parameters, "CEP"))
        .Number(218, 3, Text(parameters, "COMPLEMENTO_CEP"))
        .Text(221, 2, UpperWithoutAccents(Text(parameters, "UF").left(2)));
    if (StatesPaymentForm(modality)) {
        record.Number(223, 2, QStringLiteral("01"));
    } else {
        record.Fill(223, 2, u' ');
    }
    record.Fill(225, 16, u' ');
    return record.Record();
}

void Cnab240Layout::PutPayeeAccount(RecordWriter& record, const vantofin::Dataset& item) {
    const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
    record.Number(21, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Number(24, 5, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
        .Text(29, 1, CharAt(Text(item, "DIGITO_AGENCIA_FORNECEDOR"), 0))
        .Number(30, 12, Text(item, "CONTA_CORRENTE"))
        .Text(42, 1, CharAt(accountDigit, 0))
        .Text(43, 1, CharAt(accountDigit, 1));
}

void Cnab240Layout::PutPayment(RecordWriter& record, RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    record.Text(44, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Text(74, 20, TypedItemKey(item, 20))
        .Number(94, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Text(102, 3, QStringLiteral("BRL"))
        .Fill(105, 15, u'0')
        .Number(120, 15, Cents(item, "VALOR_BRUTO"))
        .Fill(135, 20, u' ')
        .Fill(155, 8, u'0')
        .Fill(163, 15, u'0');
}

void Cnab240Layout::PutAccountKind(RecordWriter& record, const vantofin::Dataset& item) {
    const QString kind = text::ZeroPadLeft(Text(item, "TIPO_CONTA_TITULO_PAGAR").trimmed(), 2);
    record.Text(225, 2,
                kind == u"02" || kind == u"12" ? QStringLiteral("PP") : QStringLiteral("CC"));
}

void Cnab240Layout::WriteSegmentA(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment A"), u'A');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 3, Text(item, "CODIGO_COMPENSACAO"));
    PutPayeeAccount(record, item);
    PutPayment(record, run);
    record.Fill(178, 40, u' ')
        .Number(218, 2, Text(item, "COMP_TIPO_SERVICO"))
        .Number(220, 5, Text(item, "FINALIDADE_DOC"));
    if (IsAnyOf(modality, {u"41", u"43"})) {
        PutAccountKind(record, item);
    } else {
        record.Fill(225, 2, u' ');
    }
    record.Fill(227, 3, u' ').Number(230, 1, QStringLiteral("0")).Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void Cnab240Layout::PutPayeeDocument(RecordWriter& record, const vantofin::Dataset& item) {
    record.Number(18, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(19, 14, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14));
}

void Cnab240Layout::PutPayeeAddress(RecordWriter& record, const vantofin::Dataset& item) {
    const QString postalCode = DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
    record.Text(33, 30, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Fill(63, 20, u' ')
        .Text(83, 15, Name(item, "BAIRRO_FORNECEDOR", 15))
        .Text(98, 20, Name(item, "CIDADE_FORNECEDOR", 20))
        .Number(118, 5, postalCode.mid(0, 5))
        .Number(123, 3, postalCode.mid(5, 3))
        .Text(126, 2, UpperWithoutAccents(Text(item, "UF_FORNECEDOR")));
}

void Cnab240Layout::PutTitleValues(RecordWriter& record, const vantofin::Dataset& item,
                                   const Charges& charges) {
    record.Number(128, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Number(136, 15, Cents(item, "VALOR_BRUTO"))
        .Number(151, 15, Cents(item, "ABATIMENTO"))
        .Number(166, 15, charges.deductions.Cents())
        .Number(181, 15, Cents(item, "VALOR_MORA"))
        .Fill(196, 15, u'0')
        .Fill(211, 15, u' ')
        .Number(226, 1, QStringLiteral("0"));
}

void Cnab240Layout::WriteSegmentB(BatchWriter& batch, RemittanceRun& run,
                                  const Charges& charges) const {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment B"), u'B');
    record.Fill(15, 3, u' ');
    PutPayeeDocument(record, item);
    PutPayeeAddress(record, item);
    PutTitleValues(record, item, charges);
    record.Fill(227, 6, u'0').Fill(233, 8, u' ');
    batch.WriteDetail(record);
}

void Cnab240Layout::WriteSegmentJ(BatchWriter& batch, RemittanceRun& run,
                                  const Charges& charges) const {
    const vantofin::Dataset& item = run.Items();
    const qint64 gross = Cents(item, "VALOR_BRUTO");
    const Decimal nominal = Decimal::FromCents(gross) - charges.additions + charges.deductions;
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment J"), u'J');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 44, BarcodeOf(item, batch.Values().modality.trimmed()))
        .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Number(92, 8, DateText(item, "DATA_VENCIMENTO_ORIGINAL"))
        .Number(100, 15, nominal.Cents())
        .Number(115, 15, charges.deductions.Cents())
        .Number(130, 15, charges.additions.Cents())
        .Number(145, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Number(153, 15, gross)
        .Fill(168, 15, u'0')
        .Text(183, 20, TypedItemKey(item, 20))
        .Fill(203, 20, u' ')
        .Number(223, 2, Text(item, "CODIGO_INDICE"))
        .Fill(225, 16, u' ');
    batch.WriteDetail(record);
}

void Cnab240Layout::PutPayerAndPayee(RecordWriter& record, const vantofin::Dataset& item) {
    record.Number(20, 1, PersonType(item, "TIPO_PESSOA_PAGADOR"))
        .Number(21, 15, DigitsOnly(Text(item, "CNPJ_CPF_PAGADOR")).left(15))
        .Text(36, 40, Name(item, "RAZAO_SOCIAL_PAGADOR", 40))
        .Number(76, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(77, 15, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(15))
        .Text(92, 40, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 40));
}

void Cnab240Layout::WriteSegmentJ52(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment J-52"), u'J');
    record.Fill(15, 1, u' ')
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 2, QStringLiteral("52"));
    PutPayerAndPayee(record, item);
    record.Number(132, 1, PersonType(item, "TIPO_PESSOA_SACADOR"))
        .Number(133, 15, DigitsOnly(Text(item, "CNPJ_CPF_SACADOR")).left(15))
        .Text(148, 40, Name(item, "RAZAO_SOCIAL_SACADOR", 40))
        .Fill(188, 53, u' ');
    batch.WriteDetail(record);
}

void Cnab240Layout::WriteSegmentW(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment W"), u'W');
    record.Number(15, 1, QStringLiteral("1"))
        .Number(16, 1, QStringLiteral("1"))
        .Fill(17, 160, u' ')
        .Number(177, 2, QStringLiteral("01"))
        .Number(179, 9, Text(item, "NUMERO_LACRE_CONECT_SOCIAL").left(9))
        .Number(188, 2, Text(item, "DIGITO_LACRE_CONECT_SOCIAL").left(2))
        .Fill(190, 51, u' ');
    batch.WriteDetail(record);
}

void Cnab240Layout::PutTaxpayer(RecordWriter& record, const vantofin::Dataset& item,
                                const QString& modality) {
    record.Text(111, 6, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Number(117, 2, Text(item, "TIPO_CONTRIBUINTE").left(2))
        .Number(119, 14, DigitsOnly(Text(item, "ID_CONTRIBUINTE")).left(14))
        .Text(133, 2, modality.left(2));
}

void Cnab240Layout::PutTaxFields(RecordWriter& record, RemittanceRun& run,
                                 const QString& modality) const {
    const vantofin::Dataset& item = run.Items();
    const qint64 gross = Cents(item, "VALOR_BRUTO");
    const qint64 interestAndOthers =
        Cents(item, "VALOR_MORA") + Cents(item, "VALOR_OUTRAS_ENTIDADES");
    PutTaxpayer(record, item, modality);
    if (modality == u"16") {
        record.Number(135, 8, Text(item, "EXERCICIO").left(8))
            .Text(143, 17, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
            .Number(160, 15, gross)
            .Number(175, 15, Cents(item, "MULTA"))
            .Number(190, 15, interestAndOthers)
            .Number(205, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Fill(213, 18, u' ');
    } else if (modality == u"17") {
        record.Number(135, 6, Text(item, "EXERCICIO").left(6))
            .Number(141, 15, gross)
            .Number(156, 15, Cents(item, "VALOR_OUTRAS_ENTIDADES"))
            .Fill(171, 15, u'0')
            .Fill(186, 45, u' ');
    } else if (modality == u"18") {
        const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
        record.Number(135, 8, Text(item, "EXERCICIO").left(8))
            .Number(143, 15, revenue)
            .Number(158, 7, cnab240::SimplesRate(gross, revenue))
            .Number(165, 15, gross)
            .Number(180, 15, Cents(item, "MULTA"))
            .Number(195, 15, interestAndOthers)
            .Fill(210, 21, u' ');
    } else {
        throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                        .arg(modality, LayoutName()));
    }
}

} // namespace vanto::remittance
