/*
 * Supplies the parts of a CNAB 240 payment file in which Bradesco departs from the standard, as
 * overrides of Cnab240Layout. The payment modality steers most of it: it picks the group, the
 * group picks the batch version, and the segment writers choose their fields by it. The writers of
 * segments A, B and J-52 take a record from the batch, put the current item of the run into it and
 * hand it back with WriteDetail. Cases without a special rule go on to the base class, as J-52
 * does for slips and PutTaxFields for other guides. The class has no fields; what it needs comes
 * from the run and the batch.
 */
#include "remittance/layouts/bradesco_cnab240.h"

#include "remittance/fields.h"
#include "remittance/layouts/bradesco_cnab240_fields.h"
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

// The segment writers trim the batch's modality before asking. Of the two codes only 47 brings a
// QR code, which segments B and J-52 test for separately.
bool IsPix(const QString& modality) {
    return IsAnyOf(modality, {u"45", u"47"});
}

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

// The whole trimmed text must be 237, so an item with a blank bank code counts as one of another
// bank. ValidateItem and the clearing code of segment A both depend on that.
bool FavouredBankIsBradesco(const vantofin::Dataset& item) {
    return Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == u"237";
}

// The text names modality 31, so it fits only checks made for that modality.
QString FieldCannotBeZero(const QString& field) {
    return QStringLiteral("O campo \"%1\" não pode ser zero, para títulos com modalidade "
                          "pagamento 31!")
        .arg(field);
}

} // namespace

// The lookup by name runs once, at the first call. Later calls return a reference to the same
// object, which lives until the program ends.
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
    // The blank tests are taken once, because several modalities combine them differently. No
    // check returns early, so one item can log several messages.
    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const bool bradescoSlip = modality == u"31" && FavouredBankIsBradesco(item);
    const bool branchBlank = Blank(item, "CODIGO_AGENCIA_FORNECEDOR");
    const bool branchDigitBlank = Blank(item, "DIGITO_AGENCIA_FORNECEDOR");
    const bool accountBlank = Blank(item, "CONTA_CORRENTE");
    const bool accountDigitBlank = Blank(item, "DIGITO_CONTA_CORRENTE");
    const QString checkAll = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta "
                                            "corrente e dígito da Conta_Corrente!");

    // Modality 31 belongs in this list because a slip with a blank bank code is not a
    // bradescoSlip, and the account and portfolio checks below pass it by.
    if (IsAnyOf(modality, {u"03", u"41", u"43", u"44", u"31"}) &&
        Blank(item, "CODIGO_BANCO_FORNECEDOR")) {
        run.Log(QStringLiteral("Código banco fornecedor incorreto!"));
    }
    if (bradescoSlip && (branchBlank || branchDigitBlank || accountBlank || accountDigitBlank)) {
        run.Log(checkAll);
    }
    // Modality 02 needs no account, only the branch and its digit.
    if (modality == u"02" && (branchBlank || branchDigitBlank)) {
        run.Log(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    }
    if (IsAnyOf(modality, {u"01", u"05"}) &&
        (branchBlank || branchDigitBlank || accountBlank || accountDigitBlank)) {
        run.Log(checkAll);
    }
    // The branch digit is left out on purpose of the test: an item with branch, account and
    // account digit but no branch digit passes for 03, 41, 43 and 44, yet is logged for 01 and 05.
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
    // These two run for every item, whatever the modality and whatever was logged above.
    ValidateTitleReference(run);
    ValidateSlip(run);
}

// Expects the code without padding, since the comparison with 11 is made on the whole text. A code
// outside the lists gives Group::Nothing, which BatchVersion treats separately. A modality added
// here also needs its place in the segment writers that test for codes directly.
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

// Modality 41 is a credit and gives 045, 31 is a slip and gives 040, 22 is a tax and gives 012.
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
    // Reached only for Group::Nothing, so `fgts` has no effect on a modality that belongs to a
    // group. Without it the result is an empty string.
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

// Only the first nine characters of the agreement are used; a longer one is cut without a message,
// a shorter one stays as it is.
QString BradescoCnab240Layout::BatchAgreement(RemittanceRun& run) const {
    return Text(run.Parameters(), "CODIGO_CONVENIO_PAGAMENTO").left(9);
}

bool BradescoCnab240Layout::StatesPaymentForm(const QString&) const {
    return true;
}

// The PIX value is 44 zeros and not an empty string, so a caller still receives text of a bar
// code's full length.
QString BradescoCnab240Layout::BarcodeOf(const vantofin::Dataset& item,
                                         const QString& modality) const {
    // An instant payment has no barcode.
    return IsPix(modality) ? QString(44, u'0') : Cnab240Layout::BarcodeOf(item, modality);
}

void BradescoCnab240Layout::WriteSegmentA(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    const bool pix = IsPix(modality);
    // 000 stays for any payment within Bradesco other than PIX, and for credits of modality 01 or
    // 02 to another bank. Modality 41 therefore gives 018 for bank 341 but 000 for bank 237.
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
    namespace f = bradesco_cnab240_fields;
    namespace a = f::segment_a;
    RecordWriter record = batch.NextDetail(QStringLiteral("Bradesco CNAB 240 segment A"), u'A');
    record.Put(f::kMovementType, QStringLiteral("0"))
        .Put(f::kMovementCode, QStringLiteral("00"))
        .Put(a::kClearing, clearing);
    // The blank field covers positions 21-43, where the other payments have bank, branch and
    // account. Only one of the two may be written.
    if (pix) {
        record.Fill(a::kPixReserved, u' ');
    } else {
        PutPayeeAccount(record, item);
    }
    PutPayment(record, run);
    if (pix) {
        record.Put(a::kPixInformation, Text(item, "INFORMACAO_PIX"));
    } else {
        record.Fill(a::kInformation, u' ');
    }
    // Both purpose fields read FINALIDADE_DOC, but at most one is filled from it: the first for
    // modality 03, the second for 41, 43 and 44. The other is written as blanks.
    if (modality == u"03") {
        record.Put(a::kDocPurpose, Text(item, "FINALIDADE_DOC"));
    } else {
        record.Fill(a::kDocPurpose, u' ');
    }
    if (IsAnyOf(modality, {u"41", u"43", u"44"})) {
        record.Put(a::kTedPurpose, Text(item, "FINALIDADE_DOC"));
    } else {
        record.Fill(a::kTedPurpose, u' ');
    }
    if (IsAnyOf(modality, {u"03", u"41", u"43", u"44"})) {
        PutAccountKind(record, item);
    } else {
        record.Fill(a::kAccountKind, u' ');
    }
    record.Fill(a::kReserved227, u' ')
        .Put(a::kNotice, QStringLiteral("0"))
        .Fill(f::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

// `charges` is used only outside PIX, where PutTitleValues writes them. From position 33 to 226
// the PIX form holds address, information and key, so the two branches must not be mixed.
void BradescoCnab240Layout::WriteSegmentB(BatchWriter& batch, RemittanceRun& run,
                                          const Charges& charges) const {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    namespace b = bradesco_cnab240_fields::segment_b;
    RecordWriter record = batch.NextDetail(QStringLiteral("Bradesco CNAB 240 segment B"), u'B');
    if (!IsPix(modality)) {
        record.Fill(b::kReserved15, u' ');
        PutPayeeDocument(record, item);
        PutPayeeAddress(record, item);
        PutTitleValues(record, item, charges);
    } else {
        record.Put(b::kPixKeyType, Text(item, "TIPO_CHAVE"));
        PutPayeeDocument(record, item);
        // For modality 47 the address field carries the QR code text as read, without the change
        // of case and accents made to an address. Otherwise the supplier's address is cut to 30
        // characters, folded to capitals and padded to the field's width.
        if (modality == u"47") {
            record.Put(b::kPixAddress, Text(item, "PIX_QRCODE"));
        } else {
            record.Put(
                b::kPixAddress,
                SpacePadRight(UpperWithoutAccents(Text(item, "ENDERECO_FORNECEDOR").left(30)), 30));
        }
        record.Put(b::kPixInformation, Text(item, "INFORMACAO_PIX"))
            .Put(b::kPixKey, Text(item, "CHAVE_PIX"));
    }
    record.Fill(b::kReserved227, u' ');
    batch.WriteDetail(record);
}

// Only instant payments are written here; the standard record serves everything else.
void BradescoCnab240Layout::WriteSegmentJ52(BatchWriter& batch, RemittanceRun& run) const {
    const QString modality = batch.Values().modality.trimmed();
    if (!IsPix(modality)) {
        Cnab240Layout::WriteSegmentJ52(batch, run);
        return;
    }
    const vantofin::Dataset& item = run.Items();
    namespace j52 = bradesco_cnab240_fields::segment_j52;
    RecordWriter record = batch.NextDetail(QStringLiteral("Bradesco CNAB 240 segment J-52"), u'J');
    record.Fill(j52::kReserved15, u' ')
        .Put(bradesco_cnab240_fields::kMovementCode, QStringLiteral("01"))
        .Put(j52::kOptionalRecord, QStringLiteral("52"));
    PutPayerAndPayee(record, item);
    // QR code and key together take positions 132-240. Modality 45 has neither in this record, so
    // one blank field covers the same span.
    if (modality == u"47") {
        record.Put(j52::kPixQrCode, Text(item, "PIX_QRCODE"))
            .Put(j52::kPixKey, Text(item, "CHAVE_PIX"));
    } else {
        record.Fill(j52::kPixReserved, u' ');
    }
    batch.WriteDetail(record);
}

void BradescoCnab240Layout::WriteSegmentW(BatchWriter& batch, RemittanceRun& run) const {
    WriteFgtsSegmentW(batch, run.Items(), QStringLiteral("Bradesco CNAB 240 segment W"));
}

// Handles forms 21 to 24 and leaves the rest to the standard layout. The three fields put first
// are common to both forms below.
void BradescoCnab240Layout::PutTaxFields(RecordWriter& record, RemittanceRun& run,
                                         const QString& modality) const {
    const vantofin::Dataset& item = run.Items();
    if (!IsAnyOf(modality, {u"21", u"22", u"23", u"24"})) {
        Cnab240Layout::PutTaxFields(record, run, modality);
        return;
    }
    namespace n = bradesco_cnab240_fields::segment_n;
    record.Put(n::kRevenueCode, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Put(n::kTaxpayerKind, Text(item, "TIPO_CONTRIBUINTE").left(2))
        .Put(n::kTaxpayerId, DigitsOf(item, "ID_CONTRIBUINTE", 14));
    // The return matters: the GARE fields and the state fields both start at position 133, so
    // going on would write the second form over the first. The monetary update has no source
    // column and is filled with zeros.
    if (modality == u"21") {
        record.Put(n::kGareStateRegistration, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 8))
            .Put(n::kGareReference, DigitsOf(item, "NUMERO_TITULO", 16))
            .Put(n::kGarePrincipal, Cents(item, "VALOR_BRUTO"))
            .Fill(n::kGareUpdate, u'0')
            .Put(n::kGareInterest, Cents(item, "VALOR_MORA"))
            .Put(n::kGareFine, Cents(item, "MULTA"))
            .Put(n::kGareDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Put(n::kGarePeriod, Text(item, "EXERCICIO").left(6));
        return;
    }
    // The modality itself serves as the tax code, so form 22 puts 22 in positions 133-134.
    // Interest is a sum in cents: 12,50 of VALOR_MORA and 3,00 of VALOR_OUTRAS_ENTIDADES give 1250
    // + 300 = 1550.
    record.Put(n::kStateTaxCode, modality.left(2))
        .Put(n::kStateDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(n::kStateRegistration, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
        .Put(n::kActiveDebt, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
        .Put(n::kStatePeriod, Text(item, "EXERCICIO").left(6))
        .Put(n::kInstalment, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
        .Put(n::kStatePrincipal, Cents(item, "VALOR_BRUTO"))
        .Put(n::kStateInterest, Cents(item, "VALOR_MORA") + Cents(item, "VALOR_OUTRAS_ENTIDADES"))
        .Put(n::kStateFine, Cents(item, "MULTA"))
        .Fill(n::kStateReserved, u' ');
}

} // namespace vanto::remittance
