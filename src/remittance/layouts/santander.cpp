#include "remittance/layouts/santander.h"

#include "common/errors.h"
#include "remittance/decimal.h"
#include "remittance/fields.h"
#include "remittance/layouts/itau.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/layouts/santander_fields.h"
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

namespace f = santander_fields;

const QString kBank = QStringLiteral("033");

// The width of the agreement code in segment I (positions 176-184).
constexpr int kIdentifiedAgreementWidth = santander_fields::segment_i::kAgreement.width;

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
        .Put(f::kCompanyKind,
             static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Put(f::kCompanyDocument, DigitsOnly(Text(parameters, "CNPJ_EMPRESA")).left(14))
        .Put(f::kAgreementNumber, Text(parameters, "CODIGO_CONVENIO_SANTANDER"))
        .Put(f::kBranch, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Put(f::kBranchDigitNumber, UpperWithoutAccents(Text(parameters, "DIGITO_AGENCIA").left(1)))
        .Put(f::kAccount, Text(parameters, "NUMERO_CONTA").left(12))
        .Put(f::kAccountDigitNumber, UpperWithoutAccents(Text(parameters, "DIGITO_CONTA").left(1)));
}

QString FileHeader(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    namespace h = f::file_header;
    RecordWriter record(QStringLiteral("Santander file header"), f::kLineLength);
    record.Put(h::kBankCode, kBank)
        .Put(h::kBatchNumber, QStringLiteral("0000"))
        .Put(h::kRecordType, QString(QLatin1Char(f::kFileHeaderType)))
        .Fill(h::kReserved9, u' ');
    PutCompanyAccount(record, parameters);
    record.Fill(f::kReserved72, u' ')
        .Put(h::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Put(h::kBankName, QStringLiteral("Banco Santander"))
        .Fill(h::kReserved133, u' ')
        .Put(h::kDirection, QStringLiteral("1"))
        .Put(h::kDate, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Put(h::kTime, run.Now().toString(QStringLiteral("HHmmss")))
        .Put(h::kSequence, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Put(h::kVersion, QStringLiteral("060"))
        .Fill(h::kDensity, u'0')
        .Fill(h::kReserved172, u' ')
        .Fill(h::kReserved231, u' ');
    return record.Record();
}

QString BatchHeader(RemittanceRun& run, const Batch& batch, Group group) {
    const vantofin::Dataset& parameters = run.Parameters();
    namespace h = f::batch_header;
    RecordWriter record(QStringLiteral("Santander batch header"), f::kLineLength);
    record.Put(h::kBankCode, kBank)
        .Put(h::kBatchNumber, batch.number)
        .Put(h::kRecordType, QString(QLatin1Char(f::kBatchHeaderType)))
        .Put(h::kOperation, QStringLiteral("C"))
        .Put(h::kServiceType, batch.serviceType)
        .Put(h::kForm, group == Group::Identified ? QStringLiteral("35") : batch.modality)
        .Put(h::kVersion, BatchVersion(group))
        .Fill(h::kReserved17, u' ');
    PutCompanyAccount(record, parameters);
    record.Fill(f::kReserved72, u' ')
        .Put(h::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Fill(h::kMessage, u' ')
        .Put(h::kAddress, Name(parameters, "ENDERECO", 30))
        .Fill(h::kAddressNumber, u'0')
        .Fill(h::kAddressComplement, u' ')
        .Put(h::kCity, Name(parameters, "CIDADE", 20))
        .Put(h::kPostalCode, Text(parameters, "CEP"))
        .Put(h::kPostalCodeSuffix, Text(parameters, "COMPLEMENTO_CEP"))
        .Put(h::kState, Name(parameters, "UF", 2))
        .Fill(h::kReserved223, u' ')
        .Fill(h::kOccurrences, u' ');
    return record.Record();
}

QString BatchTrailer(const BatchWriter& batch) {
    namespace t = f::batch_trailer;
    RecordWriter record(QStringLiteral("Santander batch trailer"), f::kLineLength);
    record.Put(t::kBankCode, kBank)
        .Put(t::kBatchNumber, batch.Values().number)
        .Put(t::kRecordType, QString(QLatin1Char(f::kBatchTrailerType)))
        .Fill(t::kReserved9, u' ')
        .Put(t::kRecords, batch.RecordCount())
        .Put(t::kTotal, batch.TotalCents())
        .Fill(t::kCurrencyTotal, u'0')
        .Fill(t::kDebitNotice, u'0')
        .Fill(t::kReserved66, u' ')
        .Fill(t::kOccurrences, u' ');
    return record.Record();
}

QString FileTrailer(qint64 batches, qint64 records) {
    namespace t = f::file_trailer;
    RecordWriter record(QStringLiteral("Santander file trailer"), f::kLineLength);
    record.Put(t::kBankCode, kBank)
        .Put(t::kBatchNumber, QStringLiteral("9999"))
        .Put(t::kRecordType, QString(QLatin1Char(f::kFileTrailerType)))
        .Fill(t::kReserved9, u' ')
        .Put(t::kBatches, batches)
        .Put(t::kRecords, records)
        .Fill(t::kReserved30, u' ');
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
    namespace a = f::segment_a;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment A"), u'A');
    record.Put(a::kMovementType, QStringLiteral("0"))
        .Put(a::kMovementCode, QStringLiteral("00"))
        .Put(a::kClearing, Text(item, "CODIGO_COMPENSACAO"))
        .Put(a::kPayeeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Put(a::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(5))
        .Fill(a::kPayeeBranchDigit, u' ')
        .Put(a::kPayeeAccount, Text(item, "CONTA_CORRENTE").left(12))
        .Put(a::kPayeeAccountDigit, CharAt(accountDigit, 0))
        .Put(a::kPayeeBranchAccountDigit, CharAt(accountDigit, 1))
        .Put(a::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Put(a::kItemKey, TransferMarkedKey(item))
        .Put(a::kPaymentDate, DateText(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Put(a::kCurrency, QStringLiteral("BRL"))
        .Fill(a::kCurrencyAmount, u'0')
        .Put(a::kAmount, amounts.gross)
        .Put(a::kBankNumberNumber, Text(item, "NOSSO_NUMERO"))
        .Fill(a::kEffectiveDate, u'0')
        .Put(a::kEffectiveAmount, amounts.gross)
        .Put(a::kInformation, Text(item, "OBSERVACAO_PAGFOR").left(40))
        .Fill(a::kReserved218, u' ')
        .Put(a::kNotice, QStringLiteral("0"))
        .Fill(a::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

// After segment A and after segment N: the payee's document and address and the title's values.
// `paymentCents` is the amount the segment before it set.
void WriteSegmentB(BatchWriter& batch, RemittanceRun& run, qint64 paymentCents) {
    const vantofin::Dataset& item = run.Items();
    namespace b = f::segment_b;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment B"), u'B');
    record.Fill(b::kReserved15, u' ')
        .Put(b::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(b::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14))
        .Put(b::kStreet, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Fill(b::kStreetNumber, u' ')
        .Fill(b::kStreetComplement, u' ')
        .Put(b::kDistrict, Name(item, "BAIRRO_FORNECEDOR", 15))
        .Put(b::kCity, Name(item, "CIDADE_FORNECEDOR", 20))
        .Put(b::kFullPostalCode, DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")).left(8))
        .Put(b::kState, UpperWithoutAccents(Text(item, "UF_FORNECEDOR")))
        .Put(b::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(b::kDocumentAmount, paymentCents)
        .Put(b::kRebate, Cents(item, "ABATIMENTO"))
        .Put(b::kDiscount, Cents(item, "DESCONTO"))
        .Put(b::kInterest, Cents(item, "VALOR_MORA"))
        .Put(b::kFine, Cents(item, "MULTA"))
        .Put(b::kTime, run.Now().toString(QStringLiteral("HHmm")))
        .Fill(b::kReserved215, u' ')
        .Put(b::kBankUse226, QStringLiteral("0183"))
        .Put(b::kBankUse230, QStringLiteral("0"))
        .Fill(b::kReserved231, u' ')
        .Fill(b::kReserved232, u' ')
        .Fill(b::kReserved233, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    namespace j = f::segment_j;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment J"), u'J');
    record.Put(j::kMovementType, QStringLiteral("0"))
        .Put(j::kMovementCode, QStringLiteral("00"))
        .Put(j::kBarcode, Text(item, "CODIGO_BARRA_BOLETO").left(44))
        .Put(j::kPayeeName, Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(30))
        .Put(j::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(j::kNominalAmount, amounts.nominal)
        .Fill(j::kDiscount, u'0')
        .Fill(j::kAdditions, u'0')
        .Put(j::kPaymentDate, DateText(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Put(j::kAmount, amounts.gross)
        .Put(j::kCurrencyAmount, amounts.nominal)
        .Put(j::kItemKey, KeyField(item))
        .Put(j::kCompanyId, Text(run.Parameters(), "IDENTIFICACAO_EMPRESA"))
        .Fill(j::kReserved223, u' ')
        .Fill(j::kReserved225, u' ')
        .Fill(j::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ52(BatchWriter& batch, const vantofin::Dataset& item) {
    namespace j52 = f::segment_j52;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment J-52"), u'J');
    record.Fill(j52::kReserved15, u' ')
        .Put(j52::kMovementCode, QStringLiteral("00"))
        .Put(j52::kOptionalRecord, QStringLiteral("52"))
        .Put(j52::kPayerKind, PersonType(item, "TIPO_PESSOA_PAGADOR"))
        .Put(j52::kPayerDocument, DigitsOnly(Text(item, "CNPJ_CPF_PAGADOR")).left(15))
        .Put(j52::kPayerName, Name(item, "RAZAO_SOCIAL_PAGADOR", 40))
        .Put(j52::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(j52::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(15))
        .Put(j52::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 40))
        .Put(j52::kDrawerKind, PersonType(item, "TIPO_PESSOA_SACADOR"))
        .Put(j52::kDrawerDocument, DigitsOnly(Text(item, "CNPJ_CPF_SACADOR")).left(15))
        .Put(j52::kDrawerName, Name(item, "RAZAO_SOCIAL_SACADOR", 40))
        .Fill(j52::kReserved188, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentI(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const vantofin::Dataset& parameters = run.Parameters();
    namespace i = f::segment_i;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment I"), u'I');
    record.Put(i::kMovementType, QStringLiteral("0"))
        .Put(i::kMovementCode, QStringLiteral("00"))
        .Fill(i::kReserved18, u' ')
        .Put(i::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 40))
        .Put(i::kDescription, StripAccents(QStringLiteral("OCT identificada")))
        .Put(i::kAmount, amounts.nominal)
        .Put(i::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Put(i::kItemKey, KeyField(item))
        .Put(i::kCompanyId, Text(parameters, "IDENTIFICACAO_EMPRESA"))
        // Written whole: the validation refuses an agreement code these positions cannot hold.
        .Put(i::kAgreement, Text(parameters, "CODIGO_CONVENIO_SANTANDER"))
        .Fill(i::kReserved185, u' ')
        .Fill(i::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentO(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    namespace o = f::segment_o;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment O"), u'O');
    record.Put(o::kMovementType, QStringLiteral("0"))
        .Put(o::kMovementCode, QStringLiteral("00"))
        .Put(o::kBarcodeNumber, Text(item, "CODIGO_BARRA_BOLETO").left(44))
        .Put(o::kPayeeName, Text(item, "NOME_CONTRIBUINTE").left(30))
        .Put(o::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(o::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Put(o::kAmount, amounts.gross)
        .Put(o::kItemKey, KeyField(item))
        .Put(o::kCompanyId, Text(run.Parameters(), "IDENTIFICACAO_EMPRESA"))
        .Fill(o::kReserved163, u' ')
        .Fill(o::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

// Positions 111-134 of every tax: receipt code, taxpayer kind and number, the tax's code.
void PutTaxpayer(RecordWriter& record, const vantofin::Dataset& item, const QString& kind,
                 const QString& modality) {
    namespace n = f::segment_n;
    record.Put(n::kRevenueCode, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Put(n::kTaxpayerKind, kind)
        .Put(n::kTaxpayerId, DigitsOnly(Text(item, "ID_CONTRIBUINTE")).left(14))
        .Put(n::kTaxCode, modality);
}

// Positions 111-230 of segment N, by the batch's modality.
void PutTaxFields(RecordWriter& record, RemittanceRun& run, const QString& modality,
                  const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const QString kind = Text(item, "TIPO_CONTRIBUINTE").left(2);
    const QString paid = DateText(run.Payment(), "DATA_PAGAMENTO");
    const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
    const QString code = modality.trimmed();
    namespace n = f::segment_n;
    if (code == u"17") {
        PutTaxpayer(record, item, DigitsOnly(Text(item, "TIPO_CONTRIBUINTE")).left(2),
                    QStringLiteral("17"));
        record.Put(n::kGpsPeriod, Text(item, "EXERCICIO").left(6))
            .Put(n::kGpsAmount, amounts.gross)
            .Put(n::kGpsOtherEntities, amounts.surcharges)
            .Fill(n::kGpsMonetaryUpdate, u'0')
            .Fill(n::kGpsReserved, u' ');
    } else if (code == u"16") {
        PutTaxpayer(record, item, kind, QStringLiteral("16"));
        record.Put(n::kDarfPeriod, paid)
            .Put(n::kDarfReferenceNumber, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
            .Put(n::kDarfPrincipal, amounts.gross)
            .Fill(n::kDarfFine, u'0')
            .Put(n::kDarfInterest, amounts.surcharges)
            .Put(n::kDarfDueDate, due)
            .Fill(n::kDarfReserved, u' ');
    } else if (code == u"18") {
        const Decimal revenue = Decimal::FromCents(Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA"));
        // The validation refuses a guide without revenue: there is no share of nothing.
        const qint64 rate = RoundedQuotient(amounts.nominalExact * Decimal{10000, 0}, revenue);
        PutTaxpayer(record, item, kind, QStringLiteral("18"));
        record.Put(n::kSimplesPeriod, paid)
            .Put(n::kSimplesRevenue, revenue.Cents())
            .Put(n::kSimplesRate, rate)
            .Put(n::kSimplesPrincipal, amounts.gross)
            .Put(n::kSimplesFine, Cents(item, "MULTA"))
            .Put(n::kSimplesInterest, Cents(item, "VALOR_MORA"))
            .Fill(n::kSimplesReserved, u' ');
    } else if (IsAnyOf(code, {u"22", u"23", u"24"})) {
        PutTaxpayer(record, item, kind, modality.left(2));
        record.Put(n::kGareDueDate, due)
            .Put(n::kGareStateRegistration, DigitsOf(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12))
            .Put(n::kGareActiveDebt, DigitsOf(item, "CODIGO_DIVIDA_ATIVA", 13))
            .Put(n::kGarePeriod, Text(item, "EXERCICIO").left(6))
            .Put(n::kGareInstallment, DigitsOf(item, "NUMERO_PARCELA_NOTIFICACAO", 13))
            .Put(n::kGareRevenue, amounts.gross)
            .Put(n::kGareInterest, Cents(item, "VALOR_MORA"))
            .Put(n::kGareFine, Cents(item, "MULTA"))
            .Fill(n::kGareReserved, u' ');
    } else if (IsAnyOf(code, {u"25", u"26", u"27"})) {
        PutTaxpayer(record, item, kind, text::ZeroPadLeft(DigitsOnly(modality), 2));
        record.Put(n::kVehicleYear, Text(item, "EXERCICIO").left(4))
            .Put(n::kVehicleRenavam, DigitsOf(item, "RENAVAM", 9))
            .Put(n::kVehicleState, Text(item, "UNIDADE_FEDERATIVA").left(2))
            .Put(n::kVehicleMunicipality, DigitsOf(item, "CODIGO_MUNICIPIO", 5))
            .Put(n::kVehiclePlate, DigitsOf(item, "PLACA", 7));
        if (code == u"25") {
            record.Put(n::kVehicleInstallment, Text(item, "NUMERO_PARCELA_NOTIFICACAO").left(1));
        } else {
            record.Put(n::kVehicleInstallment, QStringLiteral("5"));
        }
        if (code == u"26") {
            record.Put(n::kVehicleLicensing, QStringLiteral("1"));
        } else {
            // The bank's table has nothing for IPVA and DPVAT here: the record comes out short
            // and the validation refuses such items.
            record.Omit(n::kVehicleLicensing);
        }
        record.Put(n::kVehicleNewRenavam, DigitsOf(item, "NOVO_RENAVAM", 12))
            .Fill(n::kVehicleReserved, u' ');
    } else {
        throw Error(RefusedModality(modality));
    }
}

void WriteSegmentN(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    namespace n = f::segment_n;
    RecordWriter record = batch.NextDetail(QStringLiteral("Santander segment N"), u'N');
    record.Put(n::kMovementType, QStringLiteral("0"))
        .Put(n::kMovementCode, QStringLiteral("00"))
        .Put(n::kItemKey, KeyField(item))
        .Put(n::kCompanyId, Text(run.Parameters(), "IDENTIFICACAO_EMPRESA"))
        .Put(n::kTaxpayerName, Text(item, "NOME_CONTRIBUINTE").left(30))
        .Put(n::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Put(n::kAmount, amounts.gross);
    PutTaxFields(record, run, batch.Values().modality, amounts);
    record.Fill(n::kOccurrenceCodes, u' ');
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
