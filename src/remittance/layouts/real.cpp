#include "remittance/layouts/real.h"

#include "common/errors.h"
#include "remittance/decimal.h"
#include "remittance/fields.h"
#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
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

const QString kBank = QStringLiteral("356");

// The detail records an item of a batch's modality gets.
enum class Group {
    Credit, // A, B: every modality not named below
    Slip,   // J
    Bill,   // O, and W for an FGTS payment
    Tax,    // N
};

Decimal Exact(const vantofin::Dataset& data, const char* name) {
    return Decimal::FromVariant(data.Field(QLatin1String(name)));
}

Group GroupOf(const QString& modality) {
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return Group::Slip;
    }
    if (modality == u"11") {
        return Group::Bill;
    }
    if (IsAnyOf(modality, {u"16", u"17", u"18", u"19", u"22", u"23", u"24", u"25", u"26", u"27"})) {
        return Group::Tax;
    }
    return Group::Credit;
}

// Positions 14-16 of a batch header: "010" for bills and taxes, "030" for credits and slips.
QString BatchVersion(const QString& modality) {
    const int code = modality.trimmed().toInt();
    const bool v010 = code == 11 || (code >= 16 && code <= 20) || (code >= 22 && code <= 27);
    return v010 ? QStringLiteral("010") : QStringLiteral("030");
}

bool Fgts(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("PAGAMENTO_FGTS")) == 1;
}

// The detail records one item of the group takes: they go into one batch together.
qint64 RecordsOf(Group group, bool fgts) {
    switch (group) {
    case Group::Credit:
        return 2;
    case Group::Bill:
        return fgts ? 2 : 1;
    case Group::Slip:
    case Group::Tax:
        return 1;
    }
    return 0;
}

// An item's amounts, exact; each becomes cents where a record carries it.
struct Amounts {
    qint64 grossCents = 0;
    Decimal surcharges;
    Decimal discounts;
    // What the bank is asked to pay: the gross amount without the surcharges, with the
    // discounts, as the bank has always read it.
    Decimal Nominal() const { return Decimal::FromCents(grossCents) - surcharges + discounts; }
    qint64 NominalCents() const { return Nominal().Cents(); }
};

bool Positive(const Decimal& value) {
    return value.mantissa > 0;
}

// The bank's rule for the charges of a title item: late charges only when the title is overdue,
// expenses first; a rebate, then the fixed discount while it holds or else the daily discount up
// to the original due date. Transfers carry none.
Amounts AmountsOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    Amounts amounts;
    amounts.grossCents = Cents(item, "VALOR_BRUTO");
    if (IsTransfer(item)) {
        return amounts;
    }
    const Decimal expenses = Exact(item, "DESPESAS");
    const Decimal fine = Exact(item, "MULTA");
    const Decimal interest = Exact(item, "VALOR_MORA");
    Decimal surcharge1;
    Decimal surcharge2;
    if (!expenses.IsZero()) {
        surcharge1 = expenses;
    }
    if (FieldNumber(item, QStringLiteral("DIAS_ATRASO")) >= 1) {
        if (!surcharge1.IsZero()) {
            if (Positive(fine)) {
                surcharge2 = fine;
            } else if (Positive(Exact(item, "MORA_DIARIA"))) {
                surcharge2 = interest;
            }
        } else {
            surcharge1 = fine;
            surcharge2 = interest;
        }
    }

    const QDate paymentDate = FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO"));
    const QDate today = run.Now().date();
    const QDate discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    const QDate originalDue = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    const Decimal discount = Exact(item, "DESCONTO");
    const Decimal daily = Exact(item, "DESCONTO_DIARIO");
    const Decimal rebate = Exact(item, "ABATIMENTO");
    // A percentage is of the gross amount, taken exactly.
    const Decimal fixedDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P"
                                      ? Decimal::FromCents(amounts.grossCents) *
                                            Decimal{discount.mantissa, discount.scale + 2}
                                      : discount;
    const bool fixedHolds = discountDate.isValid() && discountDate >= paymentDate;
    const bool dailyHolds = originalDue.isValid() && originalDue >= paymentDate && Positive(daily);
    const auto dailyDiscount = [&] { return daily * Decimal{today.daysTo(originalDue), 0}; };
    Decimal discount1;
    Decimal discount2;
    if (Positive(rebate)) {
        discount1 = rebate;
        if (fixedHolds && Positive(discount)) {
            discount2 = fixedDiscount;
        } else if (dailyHolds) {
            discount2 = dailyDiscount();
        }
    } else {
        if (fixedHolds) {
            discount1 = fixedDiscount;
        }
        if (dailyHolds) {
            discount2 = dailyDiscount();
        }
    }
    amounts.surcharges = surcharge1 + surcharge2;
    amounts.discounts = discount1 + discount2;
    return amounts;
}

// The 44 characters of a bank slip's barcode: bank, currency, check digit, due factor, value
// and free field. A slip whose face value is known goes as it was read; otherwise the code is
// built from the due date and the gross amount, and its check digit computed.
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

// The batch's item filter: service type and modality, bound as text. An item without a service
// type is in no batch; the validation refuses it.
const BatchFilter& ItemLines() {
    static const BatchFilter filter{
        {QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"),
         QStringLiteral("FINALIDADE_DOC"), BatchValue::ServiceType, QString()},
        {QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "),
         QStringLiteral("MODALIDADE_PAGAMENTO"), BatchValue::Modality, QString()},
    };
    return filter;
}

// Positions 18-72 of both headers: the company and its agreement, branch and account.
void PutCompanyAndAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    const QString accountDigit = Text(parameters, "DIGITO_CONTA").toUpper();
    const QString branch = Text(parameters, "CODIGO_AGENCIA");
    const QString account = Text(parameters, "NUMERO_CONTA");
    record
        .Number(
            18, 1,
            static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Number(19, 14, DigitsOf(parameters, "CNPJ_EMPRESA", 14))
        .Text(33, 20,
              ZeroPadLeft(branch.left(4), 4) + ZeroPadLeft(account.left(7), 7) +
                  QStringLiteral("PG"))
        .Number(53, 5, branch.left(5))
        .Text(58, 1, Text(parameters, "DIGITO_AGENCIA").left(1))
        .Number(59, 12, account.left(12))
        .Text(71, 1, CharAt(accountDigit, 0))
        .Text(72, 1, CharAt(accountDigit, 1));
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class RealWriter final : public BatchFileWriter {
public:
    RealWriter(RemittanceRun& run, const Cnab240Limits& limits)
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
            break;
        case Group::Bill:
            WriteSegmentO(batch, amounts);
            if (Fgts(item)) {
                WriteFgtsSegmentW(batch, run_.Items(), QStringLiteral("Real segment W"));
            }
            break;
        case Group::Tax:
            WriteSegmentN(batch, amounts);
            break;
        }
        // The batch trailer sums what the bank is asked to pay; the run's amount is the gross.
        batch.AddToTotal(amounts.NominalCents());
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                 amounts.NominalCents());
        }
        run_.Totals().amountWrittenCents += amounts.grossCents;
    }

    QString FileHeader() override {
        const vantofin::Dataset& parameters = run_.Parameters();
        RecordWriter record(QStringLiteral("Real file header"), 240);
        record.Number(1, 3, kBank)
            .Number(4, 4, QStringLiteral("0000"))
            .Number(8, 1, QStringLiteral("0"))
            .Fill(9, 9, u' ');
        PutCompanyAndAccount(record, parameters);
        record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
            .Text(103, 30, QStringLiteral("ABN AMRO REAL S.A."))
            .Fill(133, 10, u' ')
            .Number(143, 1, QStringLiteral("1"))
            .Number(144, 8, run_.Now().toString(QStringLiteral("ddMMyyyy")))
            .Number(152, 6, run_.Now().toString(QStringLiteral("HHmmss")))
            .Number(158, 6, Text(run_.Payment(), "NUMERO_PAGAMENTO"))
            .Number(164, 3, QStringLiteral("040"))
            .Number(167, 5, QStringLiteral("00000"))
            .Fill(172, 69, u' ');
        return record.Record();
    }

    QString BatchHeader(const Batch& batch) override {
        const vantofin::Dataset& parameters = run_.Parameters();
        RecordWriter record(QStringLiteral("Real batch header"), 240);
        record.Number(1, 3, kBank)
            .Number(4, 4, batch.number)
            .Number(8, 1, QStringLiteral("1"))
            .Text(9, 1, QStringLiteral("C"))
            .Number(10, 2, batch.serviceType)
            .Number(12, 2, batch.modality)
            .Number(14, 3, BatchVersion(batch.modality))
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
            .Fill(223, 8, u' ')
            .Fill(231, 10, u' ');
        return record.Record();
    }

    void WriteSegmentA(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment A"), u'A');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Number(18, 3, Text(item, "CODIGO_COMPENSACAO").left(3))
            .Number(21, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
            .Number(24, 5, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
            .Text(29, 1, Text(item, "DIGITO_AGENCIA_FORNECEDOR").left(1))
            .Number(30, 12, Text(item, "CONTA_CORRENTE"))
            .Text(42, 1, CharAt(accountDigit, 0))
            .Text(43, 1, CharAt(accountDigit, 1))
            .Text(44, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Text(74, 20, TypedItemKey(item, 20))
            // The bank has always taken the due date here, and echoes it as the payment's date.
            .Number(94, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Text(102, 3, QStringLiteral("BRL"))
            .Fill(105, 15, u'0')
            .Number(120, 15, amounts.NominalCents())
            .Fill(135, 20, u' ')
            .Fill(155, 8, u'0')
            .Fill(163, 15, u'0')
            .Fill(178, 40, u' ')
            .Fill(218, 2, u' ')
            .Fill(220, 10, u' ')
            .Number(230, 1, QStringLiteral("0"))
            .Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentB(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        const QString postalCode = DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment B"), u'B');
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
            .Fill(128, 8, u'0')
            .Fill(136, 15, u'0')
            .Number(151, 15, Cents(item, "ABATIMENTO"))
            .Number(166, 15, amounts.discounts.Cents())
            .Number(181, 15, Cents(item, "VALOR_MORA"))
            .Number(196, 15, Cents(item, "MULTA"))
            .Fill(211, 15, u' ')
            .Number(226, 1, QStringLiteral("0"))
            .Fill(227, 14, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentJ(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment J"), u'J');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Number(18, 44, Barcode(item))
            .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Number(100, 15, amounts.NominalCents())
            .Number(115, 15, amounts.discounts.Cents())
            .Number(130, 15, amounts.surcharges.Cents())
            .Number(145, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(153, 15, Cents(item, "VALOR_DOCUMENTO"))
            .Fill(168, 15, u'0')
            .Text(183, 20, TypedItemKey(item, 20))
            .Text(203, 20, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(223, 2, u' ')
            .Fill(225, 6, u' ')
            .Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentO(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment O"), u'O');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Text(
                18, 44,
                SpacePadRight(UpperWithoutAccents(Text(item, "CODIGO_BARRA_BOLETO").left(44)), 44))
            .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Number(100, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(108, 15, amounts.NominalCents())
            .Text(123, 20, TypedItemKey(item, 20))
            .Text(143, 20, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(163, 68, u' ')
            .Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    void WriteSegmentN(BatchWriter& batch, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        RecordWriter record = batch.NextDetail(QStringLiteral("Real segment N"), u'N');
        record.Number(15, 1, QStringLiteral("0"))
            .Number(16, 2, QStringLiteral("00"))
            .Text(18, 20, TypedItemKey(item, 20))
            .Fill(38, 20, u' ')
            .Text(58, 30, Name(item, "NOME_CONTRIBUINTE", 30))
            .Number(88, 8, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Number(96, 15, amounts.NominalCents());
        PutTaxFields(record, batch.Values().modality.trimmed(), amounts);
        record.Fill(231, 10, u' ');
        batch.WriteDetail(record);
    }

    // Positions 111-230 of segment N, by the batch's modality.
    void PutTaxFields(RecordWriter& record, const QString& modality, const Amounts& amounts) {
        const vantofin::Dataset& item = run_.Items();
        if (modality == u"19") {
            // The bank's table has no tax part for this modality: the record goes without it and
            // comes out short, for the file check to stop.
            record.Omit(111, 120);
            return;
        }
        const qint64 nominal = amounts.NominalCents();
        const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
        record.Text(111, 6, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
            .Number(117, 2, Text(item, "TIPO_CONTRIBUINTE").left(2))
            .Number(119, 14, DigitsOf(item, "ID_CONTRIBUINTE", 14))
            .Text(133, 2, modality.left(2));
        if (modality == u"17") { // GPS
            record.Number(135, 6, Text(item, "EXERCICIO").left(6))
                .Number(141, 15, nominal)
                .Number(156, 15, amounts.surcharges.Cents())
                .Fill(171, 15, u'0')
                .Fill(186, 45, u' ');
        } else if (modality == u"16") { // DARF
            record.Number(135, 8, Text(item, "EXERCICIO").left(8))
                .Number(143, 17, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
                .Number(160, 15, nominal)
                .Number(175, 15, Cents(item, "MULTA"))
                .Number(190, 15, Cents(item, "VALOR_MORA"))
                .Number(205, 8, due)
                .Fill(213, 18, u' ');
        } else if (modality == u"18") { // DARF Simples
            const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
            record.Number(135, 8, Text(item, "EXERCICIO").left(8))
                .Number(143, 15, revenue)
                .Number(158, 7, cnab240::SimplesRate(nominal, revenue))
                .Number(165, 15, nominal)
                .Number(180, 15, Cents(item, "MULTA"))
                .Number(195, 15, Cents(item, "VALOR_MORA"))
                .Fill(210, 21, u' ');
        } else if (IsAnyOf(modality, {u"22", u"23", u"24"})) { // GARE
            record.Number(135, 8, due)
                .Number(143, 12, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
                .Number(155, 13, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
                .Number(168, 6, Text(item, "EXERCICIO").left(6))
                .Number(174, 13, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
                .Number(187, 15, nominal)
                .Number(202, 14, Cents(item, "VALOR_MORA"))
                .Number(216, 14, Cents(item, "MULTA"))
                .Fill(230, 1, u' ');
        } else { // IPVA, licensing and DPVAT: 25, 26, 27
            record.Number(135, 4, Text(item, "EXERCICIO").left(4))
                .Number(139, 9, DigitsOf(item, "RENAVAM", 9))
                .Text(148, 2, Text(item, "UNIDADE_FEDERATIVA").left(2))
                .Number(150, 5, DigitsOf(item, "CODIGO_MUNICIPIO", 5))
                .Number(155, 7, DigitsOf(item, "PLACA", 7))
                .Text(162, 1, Text(item, "NUMERO_PARCELA_NOTIFICACAO").left(1));
            if (modality == u"26") {
                record.Text(163, 1, QStringLiteral("1")).Fill(164, 67, u' ');
            } else {
                record.Fill(163, 68, u' ');
            }
        }
    }

    QString BatchTrailer(const BatchWriter& batch) override {
        RecordWriter record(QStringLiteral("Real batch trailer"), 240);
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

    QString FileTrailer(qint64 batchCount) override {
        RecordWriter record(QStringLiteral("Real file trailer"), 240);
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

    Group group_ = Group::Credit;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The layout
// ---------------------------------------------------------------------------------------------

const RunVariant& RealLayout::Variant() const {
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("real");
        v.programTag = 7863;
        // The log is shared by every session: emptying it here would drop other runs' findings.
        // The caller clears it before the run, as for every other layout.
        v.emptiesLogFirst = false;
        v.documentCheck = DocumentCheck::WhenParameterIsOne;
        v.blankModality = BlankModalityCheck::LayoutOwn;
        v.directoryRule = DirectoryRule::MissingRowOrBlank;
        v.existingFile = ExistingFileRule::AskUntilFree;
        return v;
    }();
    return variant;
}

void RealLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString itemModality = Text(item, "MODALIDADE_PAGAMENTO");
    const QString modality = itemModality.trimmed();
    if (modality.isEmpty()) {
        run.Log(QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
    }

    // What the file could not carry must not leave in it uncounted: an item without a service
    // type falls in no batch, and a simplified tax without revenue has no rate.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    }
    if (modality == u"18" && Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }

    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), itemModality,
                      RecordsOf(GroupOf(modality), Fgts(item)));
    }
    // The whole file is known once the last item is counted. Its finding belongs to no title.
    if (++validated_ == run.Items().RecordCount()) {
        const QString refusal = plan_.Refusal();
        if (!refusal.isEmpty()) {
            LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
        }
    }
}

void RealLayout::Write(RemittanceRun& run) {
    RealWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
