#include "remittance/layouts/hsbc.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;

using text::DigitsZeroPad15;
using text::SpacePadRight;
using text::UpperWithoutAccents;

namespace {

const QString kBank = QStringLiteral("399");

// The batch's item filter: service type and modality, bound as text.
const BatchFilter& ItemFilter() {
    static const BatchFilter filter{
        {QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"),
         QStringLiteral("FINALIDADE_DOC"), BatchValue::ServiceType, QString()},
        {QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "),
         QStringLiteral("MODALIDADE_PAGAMENTO"), BatchValue::Modality, QString()},
    };
    return filter;
}

// The detail records an item of the batch's modality gets.
enum class Group {
    Credit, // A, B
    Gps,    // A, B, D
    Slip,   // J
};

Group GroupOf(const QString& modality) {
    const QString code = modality.trimmed();
    if (IsAnyOf(code, {u"30", u"31"})) {
        return Group::Slip;
    }
    return code == u"34" ? Group::Gps : Group::Credit;
}

// The detail records of one item of the group: they go into one batch together.
qint64 RecordsOf(Group group) {
    switch (group) {
    case Group::Slip:
        return 1;
    case Group::Gps:
        return 3;
    case Group::Credit:
        return 2;
    }
    return 2;
}

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

bool FavouredBankIsHsbc(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 399;
}

// A CNPJ or CPF as the bank takes it: its digits zero-padded to 15, without the first.
QString DocumentDigits(const vantofin::Dataset& data, const char* name) {
    return DigitsZeroPad15(Text(data, name)).mid(1);
}

// What an item is charged and what it is worth, in cents. Transfers carry no charges.
struct Amounts {
    qint64 gross = 0;      // VALOR_BRUTO
    qint64 additions = 0;  // expenses, fine and late interest
    qint64 deductions = 0; // rebate and discounts

    // What segment A pays.
    qint64 Credit() const { return gross - additions; }
    // What the slip of segment J is worth.
    qint64 Document() const { return gross - additions + deductions; }
};

Amounts AmountsOf(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    bradesco::ChargeInput input;
    input.titleItem = !IsTransfer(item);
    // Bradesco's charges without its exception for slips that state no face value: this layout
    // charges every slip alike, so the modality is not handed on.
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
    return {input.gross, charges.additions, charges.deductions};
}

// ---------------------------------------------------------------------------------------------
// File and batch headers and trailers
// ---------------------------------------------------------------------------------------------

// Positions 18-72 of both headers: the paying company and its account. The account's digit is
// the last character of its check digit; the characters before it belong to the number.
void PutCompanyAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    record.Number(18, 1, QStringLiteral("2"))
        .Number(19, 14, DocumentDigits(parameters, "CNPJ_EMPRESA"))
        .Number(33, 6, Text(parameters, "IDENTIFICACAO_EMPRESA"))
        .Fill(39, 14, u' ')
        .Number(53, 5, Text(parameters, "CODIGO_AGENCIA"))
        .Fill(58, 1, u' ')
        .Number(59, 12, Text(parameters, "NUMERO_CONTA_HSBC"))
        .Text(71, 1, Text(parameters, "DIGITO_CONTA_HSBC").left(1).toUpper())
        .Fill(72, 1, u' ');
}

QString FileHeader(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("HSBC file header"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, QStringLiteral("0000"))
        .Number(8, 1, QStringLiteral("0"))
        .Fill(9, 9, u' ');
    PutCompanyAccount(record, parameters);
    record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Text(103, 30, Name(parameters, "BANCO", 30))
        .Fill(133, 10, u' ')
        .Number(143, 1, QStringLiteral("1"))
        .Number(144, 8, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Number(152, 6, run.Now().toString(QStringLiteral("HHmmss")))
        .Number(158, 6, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Number(164, 3, QStringLiteral("020"))
        .Number(167, 5, QStringLiteral("01600"))
        .Text(172, 3, QStringLiteral("CPG"))
        .Text(175, 3, QStringLiteral("Y2K"))
        .Fill(178, 63, u' ');
    return record.Record();
}

QString BatchHeader(RemittanceRun& run, const Batch& batch) {
    const vantofin::Dataset& parameters = run.Parameters();
    const bool slips = GroupOf(batch.modality) == Group::Slip;
    RecordWriter record(QStringLiteral("HSBC batch header"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, batch.number)
        .Number(8, 1, QStringLiteral("1"))
        .Text(9, 1, QStringLiteral("C"))
        .Number(10, 2, slips ? QStringLiteral("01") : batch.serviceType)
        .Number(12, 2, batch.modality)
        .Number(14, 3, QStringLiteral("020"))
        .Fill(17, 1, u' ');
    PutCompanyAccount(record, parameters);
    record.Text(73, 30, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Fill(103, 40, u' ')
        .Text(143, 30, Name(parameters, "ENDERECO", 30))
        .Fill(173, 20, u' ')
        .Text(193, 20, Name(parameters, "CIDADE", 20))
        .Number(213, 5, Text(parameters, "CEP"))
        .Number(218, 3, Text(parameters, "COMPLEMENTO_CEP"))
        .Text(221, 2, UpperWithoutAccents(Text(parameters, "UF").left(2)))
        .Text(223, 1, QStringLiteral("N"))
        .Fill(224, 17, u' ');
    return record.Record();
}

QString BatchTrailer(const BatchWriter& batch) {
    RecordWriter record(QStringLiteral("HSBC batch trailer"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, batch.Values().number)
        .Number(8, 1, QStringLiteral("5"))
        .Fill(9, 9, u' ')
        .Number(18, 6, batch.RecordCount())
        .Fill(24, 3, u' ')
        .Number(27, 15, batch.TotalCents());
    if (GroupOf(batch.Values().modality) == Group::Slip) {
        record.Fill(42, 1, u' ').Fill(43, 15, u'0').Fill(58, 183, u' ');
    } else {
        record.Fill(42, 199, u' ');
    }
    return record.Record();
}

QString FileTrailer(RemittanceRun& run, qint64 batchCount) {
    RecordWriter record(QStringLiteral("HSBC file trailer"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, QStringLiteral("9999"))
        .Number(8, 1, QStringLiteral("9"))
        .Fill(9, 9, u' ')
        .Number(18, 6, batchCount)
        // Every record of the file, this one included.
        .Number(24, 6, run.Totals().recordCount + 1)
        .Fill(30, 211, u' ');
    return record.Record();
}

// ---------------------------------------------------------------------------------------------
// Detail segments
// ---------------------------------------------------------------------------------------------

void WriteSegmentA(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    RecordWriter record = batch.NextDetail(QStringLiteral("HSBC segment A"), u'A');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Text(18, 3, UpperWithoutAccents(Text(item, "CODIGO_COMPENSACAO").left(3)))
        .Number(21, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"));
    if (IsAnyOf(modality, {u"05", u"07", u"34"})) {
        record.Number(24, 5, QStringLiteral("00000"));
    } else {
        record.Number(24, 5, Text(item, "CODIGO_AGENCIA_FORNECEDOR"));
    }
    record.Fill(29, 1, u' ');
    if (IsAnyOf(modality, {u"02", u"34"})) {
        // Nothing is credited to an account: a cheque, or the guide of segment D.
        record.Fill(30, 12, u'0').Number(42, 1, QStringLiteral("0"));
    } else if (modality == u"07") {
        // A payment order: the bank's placeholder account.
        record.Fill(30, 12, u'1').Number(42, 1, QStringLiteral("1"));
    } else {
        const QString digit = Text(item, "DIGITO_CONTA_CORRENTE_HSBC").trimmed();
        record.Number(30, 12, Text(item, "CONTA_CORRENTE_HSBC"))
            .Text(42, 1, digit.isEmpty() ? QStringLiteral(" ") : digit.left(1));
    }
    record.Fill(43, 1, u' ')
        .Text(44, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Text(74, 16, TransferMarkedKey(item))
        .Fill(90, 4, u' ')
        .Number(94, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Text(102, 3, QStringLiteral("R$"))
        .Fill(105, 17, u' ')
        .Number(122, 13, amounts.Credit())
        .Text(135, 1, QStringLiteral("N"))
        .Fill(136, 94, u' ')
        .Number(230, 1, QStringLiteral("0"))
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentB(BatchWriter& batch, const vantofin::Dataset& item) {
    const QString postalCode = Text(item, "CEP_FORNECEDOR");
    RecordWriter record = batch.SameItemDetail(QStringLiteral("HSBC segment B"), u'B');
    record.Fill(15, 3, u' ')
        .Number(18, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(19, 14, DocumentDigits(item, "CNPJ_FAVORECIDO"))
        .Text(33, 30, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Fill(63, 20, u' ')
        .Text(83, 15, Name(item, "BAIRRO_FORNECEDOR", 15))
        .Text(98, 20, Name(item, "CIDADE_FORNECEDOR", 20))
        // The postal code is stored as 99999-999.
        .Text(118, 5, postalCode.mid(0, 5))
        .Text(123, 3, postalCode.mid(6, 3))
        .Text(126, 2, Text(item, "UF_FORNECEDOR").toUpper())
        .Fill(128, 113, u' ');
    batch.WriteDetail(record);
}

// The social-security guide that follows the segments A and B of a GPS payment.
void WriteSegmentD(BatchWriter& batch, const vantofin::Dataset& item, const Amounts& amounts) {
    // The guide's period is the month and year of the title's due date. Read from the date
    // itself: the text of DATA_VENCIMENTO is year first unless the modality's bank is HSBC.
    const QDate due = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO"));
    RecordWriter record = batch.SameItemDetail(QStringLiteral("HSBC segment D"), u'D');
    record.Fill(15, 25, u' ')
        .Number(40, 14, DocumentDigits(item, "CNPJ_FAVORECIDO"))
        .Number(54, 4, Text(item, "CODIGO_PARAMETRO_PAG_INSS"))
        .Number(58, 6, due.isValid() ? due.toString(QStringLiteral("MMyyyy")) : QString())
        .Number(64, 15, amounts.Credit())
        .Fill(79, 15, u'0')
        .Number(94, 15, amounts.additions)
        .Fill(109, 132, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const qint64 faceValue = Cents(item, "VALOR_DOCUMENTO");
    // At most one of the two: a deduction leaves no room for an addition.
    const qint64 deductions = amounts.deductions > 0 ? amounts.deductions : 0;
    const qint64 additions =
        amounts.deductions <= 0 && amounts.additions > 0 ? amounts.additions : 0;
    RecordWriter record = batch.NextDetail(QStringLiteral("HSBC segment J"), u'J');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Number(21, 1, QStringLiteral("9"))
        .Number(22, 1, Text(item, "DIGITO_CODIGO_BARRA").left(1))
        .Number(23, 4, Text(item, "FATOR_VENCIMENTO"))
        .Number(27, 10, faceValue)
        .Text(37, 25, UpperWithoutAccents(Text(item, "CAMPO_LIVRE")))
        .Text(62, 30, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        // Day first for a slip of HSBC, year first for another bank's: the return reads it in
        // the same order.
        .Number(92, 8, Text(item, "DATA_VENCIMENTO"))
        .Fill(100, 2, u' ')
        .Number(102, 13, amounts.Document())
        .Fill(115, 2, u' ')
        .Number(117, 13, deductions)
        .Fill(130, 2, u' ')
        .Number(132, 13, additions)
        .Number(145, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Fill(153, 2, u' ')
        .Number(155, 13, faceValue)
        .Fill(168, 2, u' ')
        .Fill(170, 13, u'0')
        .Text(183, 20, UpperWithoutAccents(TransferMarkedKey(item).left(20)))
        .Fill(203, 22, u' ')
        .Text(225, 1, QStringLiteral("N"))
        .Fill(226, 15, u' ');
    batch.WriteDetail(record);
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class HsbcWriter {
public:
    HsbcWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : run_(run), file_(run, kBank, limits) {}

    void Write() {
        const std::vector<Batch> batches = ReadBatches(run_);
        file_.WriteControl(FileHeader(run_));
        for (const Batch& values : batches) {
            BatchWriter batch(file_, values);
            batch.WriteHeader(BatchHeader(run_, batch.Values()));
            OpenBatchItems(run_, values, ItemFilter());
            const qint64 records = RecordsOf(GroupOf(values.modality));
            vantofin::Dataset& items = run_.Items();
            for (items.First(); !items.Eof(); items.Next()) {
                if (batch.Full(records)) {
                    batch.WriteTrailer(BatchTrailer(batch));
                    batch.Continue();
                    batch.WriteHeader(BatchHeader(run_, batch.Values()));
                }
                try {
                    WriteItem(batch);
                } catch (const Abort&) {
                    throw;
                } catch (const std::exception& e) {
                    throw Error(
                        QStringLiteral("Item %1: %2").arg(TransferMarkedKey(items), MessageOf(e)));
                }
            }
            batch.WriteTrailer(BatchTrailer(batch));
        }
        file_.WriteControl(FileTrailer(run_, BatchCount(batches) + file_.BatchesAdded()));
    }

private:
    void WriteItem(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        const Amounts amounts = AmountsOf(run_);
        // What the bank is asked to pay for the item, as the return echoes it.
        qint64 payment = amounts.Credit();
        qint64 batchAmount = amounts.Credit();
        switch (GroupOf(batch.Values().modality)) {
        case Group::Credit:
            WriteSegmentA(batch, run_, amounts);
            WriteSegmentB(batch, item);
            break;
        case Group::Gps:
            WriteSegmentA(batch, run_, amounts);
            WriteSegmentB(batch, item);
            WriteSegmentD(batch, item, amounts);
            break;
        case Group::Slip:
            WriteSegmentJ(batch, run_, amounts);
            payment = Cents(item, "VALOR_DOCUMENTO");
            batchAmount = amounts.Document();
            break;
        }
        batch.AddToTotal(batchAmount);
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), payment);
        }
        run_.Totals().amountWrittenCents += amounts.gross;
    }

    RemittanceRun& run_;
    Cnab240File file_;
};

} // namespace

const RunVariant& HsbcLayout::Variant() const {
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("hsbc");
        v.programTag = 7325;
        v.directoryRule = DirectoryRule::MissingRowOrBlank;
        v.existingFile = ExistingFileRule::AskOnce;
        return v;
    }();
    return variant;
}

void HsbcLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const bool hsbcPayee = FavouredBankIsHsbc(item);
    const QString allFour = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente "
                                           "e dígito da Conta_Corrente!");

    if (IsAnyOf(modality, {u"01", u"02", u"03", u"05", u"07", u"30", u"31", u"34"}) &&
        Blank(item, "CODIGO_BANCO_FORNECEDOR")) {
        run.Log(QStringLiteral("Código banco fornecedor incorreto!"));
    }
    if (IsAnyOf(modality, {u"01", u"30", u"31"}) && hsbcPayee &&
        (Text(item, "CODIGO_AGENCIA_FORNECEDOR").isEmpty() || Blank(item, "CONTA_CORRENTE") ||
         Text(item, "DIGITO_CONTA_CORRENTE").isEmpty())) {
        run.Log(allFour);
    }
    if (modality == u"02" && Blank(item, "CODIGO_AGENCIA_FORNECEDOR")) {
        run.Log(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    }
    if (modality == u"03" &&
        (Blank(item, "CODIGO_AGENCIA_FORNECEDOR") || Blank(item, "CONTA_CORRENTE") ||
         Text(item, "DIGITO_CONTA_CORRENTE").isEmpty())) {
        run.Log(allFour);
    }
    if (IsAnyOf(modality, {u"30", u"31"}) && hsbcPayee && Blank(item, "CARTEIRA")) {
        run.Log(QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com "
                               "modalidade pagamento 30 ou 31!"));
    }
    if (modality == u"03" && hsbcPayee && Text(item, "FINALIDADE_DOC").trimmed() != u"50" &&
        Blank(item, "NOSSO_NUMERO")) {
        run.Log(QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com "
                               "modalidade pagamento 31!"));
    }

    // An item without a service type belongs to no batch: it would count in the total to pay
    // and never reach the file.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    } else {
        plan_.AddItem(serviceType.toString(), Text(item, "MODALIDADE_PAGAMENTO"),
                      RecordsOf(GroupOf(modality)));
    }
    // The whole file is known once the last item is counted. Its finding belongs to no title.
    if (++validated_ == run.Items().RecordCount()) {
        const QString refusal = plan_.Refusal();
        if (!refusal.isEmpty()) {
            LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
        }
    }
}

void HsbcLayout::Write(RemittanceRun& run) {
    HsbcWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
