#include "remittance/layouts/bradesco_cnab240.h"

#include "remittance/fields.h"
#include "remittance/layouts/layout_fields.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;

using cnab240::Charges;
using cnab240::Group;
using text::DigitsOnly;
using text::SpacePadRight;
using text::UpperWithoutAccents;

namespace {

bool IsPix(const QString& modality) {
    return IsAnyOf(modality, {u"45", u"47"});
}

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

bool FavouredBankIsBradesco(const vantofin::Dataset& item) {
    return Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == u"237";
}

QString FieldCannotBeZero(const QString& field) {
    return QStringLiteral("O campo \"%1\" não pode ser zero, para títulos com modalidade "
                          "pagamento 31!")
        .arg(field);
}

} // namespace

const RunVariant& BradescoCnab240Layout::Variant() const {
    static const RunVariant variant = VariantNamed(QStringLiteral("bradescocnab240"));
    return variant;
}

QString BradescoCnab240Layout::LayoutName() const {
    return QStringLiteral("Bradesco CNAB 240");
}

// Bradesco's checks; the bank register's version and density are not read, the layout writes
// its own.
void BradescoCnab240Layout::ValidateItem(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const bool bradescoSlip = modality == u"31" && FavouredBankIsBradesco(item);
    const bool branchBlank = Blank(item, "CODIGO_AGENCIA_FORNECEDOR");
    const bool branchDigitBlank = Blank(item, "DIGITO_AGENCIA_FORNECEDOR");
    const bool accountBlank = Blank(item, "CONTA_CORRENTE");
    const bool accountDigitBlank = Blank(item, "DIGITO_CONTA_CORRENTE");
    const QString checkAll = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta "
                                            "corrente e dígito da Conta_Corrente!");

    if (IsAnyOf(modality, {u"03", u"41", u"43", u"44", u"31"}) &&
        Blank(item, "CODIGO_BANCO_FORNECEDOR")) {
        run.Log(QStringLiteral("Código banco fornecedor incorreto!"));
    }
    if (bradescoSlip && (branchBlank || branchDigitBlank || accountBlank || accountDigitBlank)) {
        run.Log(checkAll);
    }
    if (modality == u"02" && (branchBlank || branchDigitBlank)) {
        run.Log(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    }
    if (IsAnyOf(modality, {u"01", u"05"}) &&
        (branchBlank || branchDigitBlank || accountBlank || accountDigitBlank)) {
        run.Log(checkAll);
    }
    if (IsAnyOf(modality, {u"03", u"41", u"43", u"44"}) &&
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
    ValidateTitleReference(run);
    ValidateSlip(run);
}

Group BradescoCnab240Layout::GroupOf(const QString& modality) const {
    if (IsAnyOf(modality, {u"01", u"02", u"03", u"41", u"43", u"44"})) {
        return Group::Credit;
    }
    if (IsPix(modality)) {
        return Group::Pix;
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

QString BradescoCnab240Layout::BankCode(RemittanceRun&) const {
    return QStringLiteral("237");
}

QString BradescoCnab240Layout::BatchVersion(RemittanceRun&, const QString& modality,
                                            bool fgts) const {
    switch (GroupOf(modality)) {
    case Group::Credit:
    case Group::Pix:
        return QStringLiteral("045");
    case Group::Slip:
        return QStringLiteral("040");
    case Group::Bill:
    case Group::Tax:
        return QStringLiteral("012");
    case Group::Nothing:
        break;
    }
    return fgts ? QStringLiteral("012") : QString();
}

QString BradescoCnab240Layout::BankName(RemittanceRun&) const {
    return QStringLiteral("BANCO BRADESCO");
}

QString BradescoCnab240Layout::FileVersion(RemittanceRun&) const {
    return QStringLiteral("089");
}

QString BradescoCnab240Layout::FileDensity(RemittanceRun&) const {
    return QStringLiteral("01600");
}

QString BradescoCnab240Layout::BatchAgreement(RemittanceRun& run) const {
    return Text(run.Parameters(), "CODIGO_CONVENIO_PAGAMENTO").left(9);
}

bool BradescoCnab240Layout::StatesPaymentForm(const QString&) const {
    return true;
}

QString BradescoCnab240Layout::BarcodeOf(const vantofin::Dataset& item,
                                         const QString& modality) const {
    // An instant payment has no barcode.
    return IsPix(modality) ? QString(44, u'0') : Cnab240Layout::BarcodeOf(item, modality);
}

void BradescoCnab240Layout::WriteSegmentA(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    const bool pix = IsPix(modality);
    QString clearing = QStringLiteral("000");
    if (pix) {
        clearing = QStringLiteral("009");
    } else if (!FavouredBankIsBradesco(item)) {
        if (modality == u"03") {
            clearing = QStringLiteral("700");
        } else if (IsAnyOf(modality, {u"41", u"43", u"44"})) {
            clearing = QStringLiteral("018");
        }
    }
    RecordWriter record = batch.NextDetail(QStringLiteral("Bradesco CNAB 240 segment A"), u'A');
    record.Number(15, 1, QStringLiteral("0"))
        .Number(16, 2, QStringLiteral("00"))
        .Number(18, 3, clearing);
    if (pix) {
        record.Fill(21, 23, u' ');
    } else {
        PutPayeeAccount(record, item);
    }
    PutPayment(record, run);
    if (pix) {
        record.Text(178, 40, Text(item, "INFORMACAO_PIX"));
    } else {
        record.Fill(178, 40, u' ');
    }
    if (modality == u"03") {
        record.Number(218, 2, Text(item, "FINALIDADE_DOC"));
    } else {
        record.Fill(218, 2, u' ');
    }
    if (IsAnyOf(modality, {u"41", u"43", u"44"})) {
        record.Number(220, 5, Text(item, "FINALIDADE_DOC"));
    } else {
        record.Fill(220, 5, u' ');
    }
    if (IsAnyOf(modality, {u"03", u"41", u"43", u"44"})) {
        PutAccountKind(record, item);
    } else {
        record.Fill(225, 2, u' ');
    }
    record.Fill(227, 3, u' ').Number(230, 1, QStringLiteral("0")).Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void BradescoCnab240Layout::WriteSegmentB(BatchWriter& batch, RemittanceRun& run,
                                          const Charges& charges) const {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    RecordWriter record = batch.NextDetail(QStringLiteral("Bradesco CNAB 240 segment B"), u'B');
    if (!IsPix(modality)) {
        record.Fill(15, 3, u' ');
        PutPayeeDocument(record, item);
        PutPayeeAddress(record, item);
        PutTitleValues(record, item, charges);
    } else {
        record.Text(15, 3, Text(item, "TIPO_CHAVE"));
        PutPayeeDocument(record, item);
        if (modality == u"47") {
            record.Text(33, 30, Text(item, "PIX_QRCODE"));
        } else {
            record.Text(
                33, 30,
                SpacePadRight(UpperWithoutAccents(Text(item, "ENDERECO_FORNECEDOR").left(30)), 30));
        }
        record.Text(63, 65, Text(item, "INFORMACAO_PIX")).Text(128, 99, Text(item, "CHAVE_PIX"));
    }
    record.Fill(227, 14, u' ');
    batch.WriteDetail(record);
}

void BradescoCnab240Layout::WriteSegmentJ52(BatchWriter& batch, RemittanceRun& run) const {
    const QString modality = batch.Values().modality.trimmed();
    if (!IsPix(modality)) {
        Cnab240Layout::WriteSegmentJ52(batch, run);
        return;
    }
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Bradesco CNAB 240 segment J-52"), u'J');
    record.Fill(15, 1, u' ')
        .Number(16, 2, QStringLiteral("01"))
        .Number(18, 2, QStringLiteral("52"));
    PutPayerAndPayee(record, item);
    if (modality == u"47") {
        record.Text(132, 79, Text(item, "PIX_QRCODE")).Text(211, 30, Text(item, "CHAVE_PIX"));
    } else {
        record.Fill(132, 109, u' ');
    }
    batch.WriteDetail(record);
}

void BradescoCnab240Layout::WriteSegmentW(BatchWriter& batch, RemittanceRun& run) const {
    WriteFgtsSegmentW(batch, run.Items(), QStringLiteral("Bradesco CNAB 240 segment W"));
}

void BradescoCnab240Layout::PutTaxFields(RecordWriter& record, RemittanceRun& run,
                                         const QString& modality) const {
    const vantofin::Dataset& item = run.Items();
    if (!IsAnyOf(modality, {u"21", u"22", u"23", u"24"})) {
        Cnab240Layout::PutTaxFields(record, run, modality);
        return;
    }
    record.Text(111, 6, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Number(117, 2, Text(item, "TIPO_CONTRIBUINTE").left(2))
        .Number(119, 14, DigitsOf(item, "ID_CONTRIBUINTE", 14));
    if (modality == u"21") {
        record.Number(133, 8, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 8))
            .Number(141, 16, DigitsOf(item, "NUMERO_TITULO", 16))
            .Number(157, 15, Cents(item, "VALOR_BRUTO"))
            .Fill(172, 15, u'0')
            .Number(187, 15, Cents(item, "VALOR_MORA"))
            .Number(202, 15, Cents(item, "MULTA"))
            .Number(217, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Number(225, 6, Text(item, "EXERCICIO").left(6));
        return;
    }
    record.Number(133, 2, modality.left(2))
        .Number(135, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Number(143, 12, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
        .Number(155, 13, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
        .Number(168, 6, Text(item, "EXERCICIO").left(6))
        .Number(174, 13, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
        .Number(187, 15, Cents(item, "VALOR_BRUTO"))
        .Number(202, 14, Cents(item, "VALOR_MORA") + Cents(item, "VALOR_OUTRAS_ENTIDADES"))
        .Number(216, 14, Cents(item, "MULTA"))
        .Fill(230, 1, u' ');
}

} // namespace vanto::remittance
