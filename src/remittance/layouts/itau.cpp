#include "remittance/layouts/itau.h"

#include "common/errors.h"
#include "remittance/batches.h"
#include "remittance/fields.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::StripAccents;
using text::UpperWithoutAccents;

namespace itau {

namespace {

bool Positive(const Decimal& value) {
    return value.mantissa > 0;
}

} // namespace

ItemAmounts ComputeItemAmounts(const AmountInput& item, QDate paymentDate, QDate today) {
    ItemAmounts result;
    result.gross = item.gross;
    if (!item.titleItem) {
        return result;
    }

    Decimal surcharge1;
    Decimal surcharge2;
    if (!item.expenses.IsZero()) {
        surcharge1 = item.expenses;
    }
    if (item.daysLate > 0) {
        if (!surcharge1.IsZero()) {
            if (Positive(item.fine)) {
                surcharge2 = item.fine;
            } else if (Positive(item.dailyInterest)) {
                surcharge2 = item.lateInterest;
            }
        } else {
            surcharge1 = item.fine;
            surcharge2 = item.lateInterest;
        }
    }

    // The fixed discount is an amount, or a percentage of the gross amount taken exactly.
    const Decimal fixedDiscount =
        item.percentDiscount ? Decimal{item.discount.mantissa, item.discount.scale + 2} * item.gross
                             : item.discount;
    // A missing date counts as long past.
    const bool fixedDiscountHolds = item.discountDate.isValid() && item.discountDate >= paymentDate;
    const bool dueDateAhead = item.originalDueDate.isValid() &&
                              item.originalDueDate >= paymentDate && Positive(item.dailyDiscount);
    const Decimal dailyDiscount =
        dueDateAhead ? item.dailyDiscount * Decimal{today.daysTo(item.originalDueDate), 0}
                     : Decimal{};

    Decimal discount1;
    Decimal discount2;
    if (Positive(item.rebate)) {
        discount1 = item.rebate;
    }
    if (!discount1.IsZero()) {
        if (fixedDiscountHolds && Positive(item.discount)) {
            discount2 = fixedDiscount;
        } else if (dueDateAhead) {
            discount2 = dailyDiscount;
        }
    } else {
        if (fixedDiscountHolds) {
            discount1 = fixedDiscount;
        }
        if (dueDateAhead && today < item.originalDueDate) {
            discount2 = dailyDiscount;
        }
    }

    result.surcharges = surcharge1 + surcharge2;
    result.discounts = discount1 + discount2;
    return result;
}

} // namespace itau

namespace {

using itau::ItemAmounts;

const QString kBank = QStringLiteral("341");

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
    CreditAB,    // A, B
    PixQrCode,   // A, B, J, J-52
    Slip,        // J, J-52, B
    Bill,        // O
    Gps,         // N, tax B
    Darf,        // N, tax B
    DarfSimples, // N, tax B
    Gare,        // N, tax B
    VehicleTax,  // N, tax B (IPVA or DPVAT)
    None,
};

// The detail records of one item of the group: they go into one batch together.
qint64 RecordsOf(Group group) {
    switch (group) {
    case Group::PixQrCode:
        return 4;
    case Group::Slip:
        return 3;
    case Group::Bill:
        return 1;
    case Group::None:
        return 0;
    default:
        return 2;
    }
}

Group GroupOf(const QString& modality) {
    if (IsAnyOf(modality,
                {u"01", u"02", u"03", u"05", u"06", u"07", u"10", u"41", u"43", u"60", u"45"})) {
        return Group::CreditAB;
    }
    if (modality == u"47") {
        return Group::PixQrCode;
    }
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return Group::Slip;
    }
    if (IsAnyOf(modality, {u"13", u"19", u"28"})) {
        return Group::Bill;
    }
    if (modality == u"17") {
        return Group::Gps;
    }
    if (modality == u"16") {
        return Group::Darf;
    }
    if (modality == u"18") {
        return Group::DarfSimples;
    }
    if (modality == u"22") {
        return Group::Gare;
    }
    if (IsAnyOf(modality, {u"25", u"27"})) {
        return Group::VehicleTax;
    }
    return Group::None;
}

// The last detail group written, which chooses the form of the batch trailer. It carries over to
// the next batch, so a batch without items closes with the form of the batch before it.
enum class LastSegment { None, AB, J52, O, N1, N2, N3, N5, NVehicleTax };

QString RefusedModality(const QString& modality) {
    return QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute do Itaú!")
        .arg(modality);
}

itau::AmountInput AmountInputOf(const vantofin::Dataset& item) {
    // Money columns hold whole cents; the money rule reads them exactly, also the late interest
    // the server computes in binary floating point.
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

// Positions 18-72 of both headers: the paying company and its account.
void PutCompanyAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    record
        .Number(
            18, 1,
            static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Number(19, 14, DigitsOnly(Text(parameters, "CNPJ_EMPRESA")).left(14))
        .Fill(33, 20, u' ')
        .Number(53, 5, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Fill(58, 1, u' ')
        .Number(59, 12, Text(parameters, "NUMERO_CONTA").left(12))
        .Fill(71, 1, u' ')
        .Number(72, 1, UpperWithoutAccents(Text(parameters, "DIGITO_CONTA").left(1)));
}

QString CompanyName(const vantofin::Dataset& parameters) {
    return text::SpacePadRight(
        UpperWithoutAccents(Text(parameters, "RAZAO_SOCIAL_EMPRESA").left(30)), 30);
}

QString FileHeader(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("Itaú file header"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, QStringLiteral("0000"))
        .Number(8, 1, QStringLiteral("0"))
        .Fill(9, 6, u' ')
        .Number(15, 3, QStringLiteral("080"));
    PutCompanyAccount(record, parameters);
    record.Text(73, 30, CompanyName(parameters))
        .Text(103, 30, QStringLiteral("BANCO ITAU SA"))
        .Fill(133, 10, u' ')
        .Number(143, 1, QStringLiteral("1"))
        .Number(144, 8, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Number(152, 6, run.Now().toString(QStringLiteral("HHmmss")))
        .Fill(158, 9, u'0')
        .Fill(167, 5, u'0')
        .Fill(172, 69, u' ');
    return record.Record();
}

QString BatchHeader(RemittanceRun& run, const Batch& batch) {
    const vantofin::Dataset& parameters = run.Parameters();
    RecordWriter record(QStringLiteral("Itaú batch header"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, batch.number)
        .Number(8, 1, QStringLiteral("1"))
        .Text(9, 1, QStringLiteral("C"))
        .Number(10, 2, batch.serviceType)
        .Number(12, 2, batch.modality)
        .Number(14, 3, QStringLiteral("040"))
        .Fill(17, 1, u' ');
    PutCompanyAccount(record, parameters);
    record.Text(73, 30, CompanyName(parameters))
        .Fill(103, 30, u' ')
        .Fill(133, 10, u' ')
        .Text(143, 30,
              text::SpacePadRight(UpperWithoutAccents(Text(parameters, "ENDERECO").left(30)), 30))
        .Fill(173, 5, u'0')
        .Fill(178, 15, u' ')
        .Text(193, 20,
              text::SpacePadRight(UpperWithoutAccents(Text(parameters, "CIDADE").left(20)), 20))
        .Number(213, 5, Text(parameters, "CEP"))
        .Number(218, 3, Text(parameters, "COMPLEMENTO_CEP"))
        .Text(221, 2, text::SpacePadRight(UpperWithoutAccents(Text(parameters, "UF").left(2)), 2))
        .Fill(223, 8, u' ')
        .Fill(231, 10, u' ');
    return record.Record();
}

// Totals of the batch that only the tax trailer carries, in cents.
struct TaxTotals {
    qint64 surcharges = 0;
    qint64 vehicleTaxDiscounts = 0; // IPVA items only
};

QString BatchTrailer(const BatchWriter& batch, LastSegment last, const TaxTotals& taxes) {
    const qint64 total = batch.TotalCents();
    RecordWriter record(QStringLiteral("Itaú batch trailer"), 240);
    record.Number(1, 3, kBank)
        .Number(4, 4, batch.Values().number)
        .Number(8, 1, QStringLiteral("5"))
        .Fill(9, 9, u' ')
        .Number(18, 6, batch.RecordCount());
    switch (last) {
    case LastSegment::N1:
    case LastSegment::N2:
    case LastSegment::N3:
    case LastSegment::N5:
    case LastSegment::NVehicleTax: {
        qint64 second = 0;
        if (last == LastSegment::NVehicleTax) {
            second = taxes.vehicleTaxDiscounts;
        } else if (last == LastSegment::N1) {
            second = total;
        }
        record.Number(24, 14, total)
            .Number(38, 14, second)
            .Number(52, 14, taxes.surcharges)
            .Number(66, 14, total)
            .Fill(80, 151, u' ');
        break;
    }
    case LastSegment::O:
        record.Number(24, 18, total).Number(42, 15, total).Fill(57, 174, u' ');
        break;
    case LastSegment::None:
    case LastSegment::AB:
    case LastSegment::J52:
        record.Number(24, 18, total).Fill(42, 18, u'0').Fill(60, 171, u' ');
        break;
    }
    record.Fill(231, 10, u' ');
    return record.Record();
}

QString FileTrailer(RemittanceRun& run, qint64 batchCount) {
    RecordWriter record(QStringLiteral("Itaú file trailer"), 240);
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

// Positions 18-43 of segment A: the payee's bank, branch and account.
void PutPayeeAccount(RecordWriter& record, const vantofin::Dataset& item, const QString& modality) {
    if (modality == u"45") {
        // A PIX transfer goes to a key, not to an account.
        record.Number(18, 3, QStringLiteral("009")).Fill(21, 23, u' ');
        return;
    }
    record.Number(18, 3, QStringLiteral("000"))
        .Number(21, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"));
    const QString digit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
    if (static_cast<int>(FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR"))) != 341) {
        record.Number(24, 5, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(5))
            .Fill(29, 1, u' ')
            .Number(30, 12, Text(item, "CONTA_CORRENTE").left(12));
        if (digit.size() < 2) {
            record.Fill(42, 1, u' ').Text(43, 1, digit.left(1));
        } else {
            record.Text(42, 1, digit.mid(0, 1)).Text(43, 1, digit.mid(1, 1));
        }
        return;
    }
    record.Number(24, 1, QStringLiteral("0"))
        .Number(25, 4, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(4))
        .Fill(29, 1, u' ')
        .Fill(30, 7, u'0');
    if (IsAnyOf(modality, {u"02", u"10"})) {
        // A payment order is collected at the branch: there is no account.
        record.Fill(37, 5, u'0').Fill(42, 1, u' ').Number(43, 1, QStringLiteral("0"));
    } else {
        record.Number(37, 5, Text(item, "CONTA_CORRENTE"))
            .Fill(42, 1, u' ')
            .Text(43, 1, digit.left(1));
    }
}

void WriteSegmentA(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality,
                   qint64 grossCents) {
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment A"), u'A');
    record.Number(15, 3, QStringLiteral("000"));
    PutPayeeAccount(record, item, modality);
    record
        .Text(44, 30,
              text::SpacePadRight(
                  UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(30)), 30))
        .Text(74, 20, TransferMarkedKey(item))
        .Number(94, 8, DateText(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Number(102, 3, QStringLiteral("009"));
    if (IsAnyOf(modality, {u"45", u"47"})) {
        record.Number(105, 8, Text(item, "CODIGO_ISPB"))
            .Number(113, 2, QStringLiteral("04"))
            .Fill(115, 5, u'0');
    } else {
        record.Fill(105, 15, u'0');
    }
    record.Number(120, 15, grossCents)
        .Fill(135, 15, u' ')
        .Fill(150, 5, u' ')
        .Fill(155, 8, u'0')
        .Fill(163, 15, u'0')
        .Fill(178, 18, u' ')
        .Fill(196, 2, u' ')
        .Fill(198, 6, u'0')
        .Number(204, 14, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14))
        .Fill(218, 2, u' ')
        .Fill(220, 5, u' ')
        .Fill(225, 5, u' ')
        .Number(230, 1, QStringLiteral("0"))
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

// Positions 33-127 of both segments B: the supplier's address.
void PutSupplierAddress(RecordWriter& record, const vantofin::Dataset& item) {
    record.Text(33, 30, UpperWithoutAccents(Text(item, "ENDERECO_FORNECEDOR").left(30)))
        .Fill(63, 5, u' ')
        .Fill(68, 15, u' ')
        .Text(83, 15, UpperWithoutAccents(Text(item, "BAIRRO_FORNECEDOR").left(15)))
        .Text(98, 20, UpperWithoutAccents(Text(item, "CIDADE_FORNECEDOR").left(20)))
        .Number(118, 8, DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")).left(8))
        .Text(126, 2, UpperWithoutAccents(Text(item, "UF_FORNECEDOR")));
}

void WriteSegmentB(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality) {
    const bool pixKey = modality == u"45";
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment B"), u'B');
    if (pixKey) {
        record.Text(15, 3, Text(item, "TIPO_CHAVE"));
    } else {
        record.Fill(15, 3, u' ');
    }
    record.Number(18, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(19, 14, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14));
    PutSupplierAddress(record, item);
    if (pixKey) {
        record.Text(128, 100, UpperWithoutAccents(Text(item, "CHAVE_PIX")));
    } else {
        record.Text(128, 100, UpperWithoutAccents(Text(item, "EMAIL_FORNECEDOR").left(100)));
    }
    record.Fill(228, 3, u' ').Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run, const QString& modality,
                   qint64 paymentCents, const ItemAmounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment J"), u'J');
    record.Number(15, 3, QStringLiteral("000"));
    if (modality == u"47") {
        // A QR code has no bar code.
        record.Fill(18, 44, u'0');
    } else {
        record.Number(18, 3, Text(item, "CODIGO_BANCO_FORNECEDOR"))
            .Number(21, 1, QStringLiteral("9"))
            .Number(22, 1, Text(item, "DIGITO_CODIGO_BARRA").left(1))
            .Number(23, 4, Text(item, "FATOR_VENCIMENTO"))
            .Number(27, 10, Cents(item, "VALOR_DOCUMENTO"))
            .Text(37, 25, UpperWithoutAccents(Text(item, "CAMPO_LIVRE")));
    }
    record
        .Text(62, 30,
              text::SpacePadRight(
                  UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(30)), 30))
        .Number(92, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Number(100, 15, paymentCents)
        .Number(115, 15, amounts.discounts.Cents())
        .Number(130, 15,
                (Decimal::FromCents(Cents(item, "MULTA")) +
                 Decimal::FromCents(Cents(item, "VALOR_MORA")))
                    .Cents())
        .Number(145, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Number(153, 15, paymentCents)
        .Fill(168, 15, u'0')
        .Text(183, 20,
              text::SpacePadRight(UpperWithoutAccents(TransferMarkedKey(item).left(20)), 20))
        .Fill(203, 13, u' ')
        .Fill(216, 15, u' ')
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ52(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality) {
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment J-52"), u'J');
    record.Number(15, 3, QStringLiteral("000"))
        .Number(18, 2, QStringLiteral("52"))
        .Number(20, 1, PersonType(item, "TIPO_PESSOA_PAGADOR"))
        .Number(21, 15, DigitsOnly(Text(item, "CNPJ_CPF_PAGADOR")).left(15))
        .Text(36, 40, UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_PAGADOR").left(40)))
        .Number(76, 1, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Number(77, 15, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(15))
        .Text(92, 40, UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(40)));
    if (modality == u"47") {
        record.Text(132, 77, Text(item, "PIX_QRCODE")).Text(209, 32, Text(item, "CHAVE_PIX"));
    } else {
        record.Number(132, 1, PersonType(item, "TIPO_PESSOA_SACADOR"))
            .Number(133, 15, DigitsOnly(Text(item, "CNPJ_CPF_SACADOR")).left(15))
            .Text(148, 40, UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_SACADOR").left(40)))
            .Fill(188, 53, u' ');
    }
    batch.WriteDetail(record);
}

void WriteSegmentO(BatchWriter& batch, RemittanceRun& run, qint64 paymentCents) {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment O"), u'O');
    record.Number(15, 3, QStringLiteral("000"))
        .Text(18, 48, Text(item, "LINHA_DIGITAVEL_BOLETO").left(48))
        .Text(66, 30, Text(item, "NOME_CONTRIBUINTE").left(30))
        .Number(96, 8, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Text(104, 3, QStringLiteral("REA"))
        .Number(107, 15, paymentCents)
        .Number(122, 15, paymentCents)
        .Number(137, 8, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Fill(145, 15, u'0')
        .Fill(160, 15, u' ')
        .Text(175, 20, TransferMarkedKey(item))
        .Fill(195, 21, u' ')
        .Fill(216, 15, u' ')
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

// Segment N: the tax guide. Positions 18-195 by the tax, 196-240 alike.
void WriteSegmentN(BatchWriter& batch, RemittanceRun& run, Group group, qint64 paymentCents,
                   const ItemAmounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality;
    const QString id = DigitsOnly(Text(item, "ID_CONTRIBUINTE")).left(14);
    const QString kind = Text(item, "TIPO_CONTRIBUINTE").left(1);
    const QString code = Text(item, "CODIGO_RECEITA_TRIBUTO").left(4);
    const QString name =
        text::SpacePadRight(UpperWithoutAccents(Text(item, "NOME_CONTRIBUINTE").left(30)), 30);
    const QString due = DateText(item, "DATA_VENCIMENTO_SEM_FORMATO");
    const QString paid = DateText(run.Payment(), "DATA_PAGAMENTO");
    const qint64 gross = amounts.gross.Cents();
    const qint64 surcharges = amounts.surcharges.Cents();
    const qint64 fine = Cents(item, "MULTA");
    const qint64 lateInterest = Cents(item, "VALOR_MORA");
    const auto digitsOf = [&item](const char* column, int length) {
        return StripAccents(DigitsOnly(Text(item, column))).left(length);
    };

    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment N"), u'N');
    record.Number(15, 3, QStringLiteral("000"));
    switch (group) {
    case Group::Gps:
        record.Number(18, 2, QStringLiteral("01"))
            .Number(20, 4, Text(item, "CODIGO_PARAMETRO_PAG_INSS").left(4))
            .Number(24, 6, Text(item, "EXERCICIO").left(6))
            .Number(30, 14, id)
            .Number(44, 14, gross)
            .Number(58, 14, surcharges)
            .Fill(72, 14, u'0')
            .Number(86, 14, paymentCents)
            .Number(100, 8, paid)
            .Fill(108, 8, u' ')
            .Fill(116, 50, u' ');
        break;
    case Group::Darf:
        record.Number(18, 2, QStringLiteral("02"))
            .Text(20, 4, code)
            .Number(24, 1, kind)
            .Number(25, 14, id)
            .Number(39, 8, Text(item, "EXERCICIO").left(8))
            .Number(47, 17, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
            .Number(64, 14, gross)
            .Fill(78, 14, u'0')
            .Number(92, 14, surcharges)
            .Number(106, 14, paymentCents)
            .Number(120, 8, due)
            .Number(128, 8, paid)
            .Fill(136, 30, u' ');
        break;
    case Group::DarfSimples: {
        const Decimal revenue = Decimal::FromCents(Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA"));
        // Without the gross revenue there is no share to state: "0000" rather than a division
        // by zero.
        const qint64 percentage =
            revenue.IsZero() ? 0 : RoundedQuotient(amounts.Nominal() * Decimal{10000, 0}, revenue);
        record.Number(18, 2, QStringLiteral("03"))
            .Text(20, 4, code)
            .Number(24, 1, kind)
            .Number(25, 14, id)
            .Number(39, 8, Text(item, "EXERCICIO").left(8))
            .Number(47, 9, revenue.Cents())
            .Number(56, 4, percentage)
            .Fill(60, 4, u' ')
            .Number(64, 14, gross)
            .Number(78, 14, fine)
            .Number(92, 14, lateInterest)
            .Number(106, 14, paymentCents)
            .Number(120, 8, due)
            .Number(128, 8, paid)
            .Fill(136, 30, u' ');
        break;
    }
    case Group::Gare:
        record.Number(18, 2, QStringLiteral("05"))
            .Text(20, 4, code)
            .Number(24, 1, kind)
            .Number(25, 14, id)
            .Number(39, 12, digitsOf("INSCRICAO_ESTADUAL_TRIBUTO", 12))
            .Number(51, 13, digitsOf("CODIGO_DIVIDA_ATIVA", 13))
            .Number(64, 6, Text(item, "EXERCICIO").left(6))
            .Number(70, 13, digitsOf("NUMERO_PARCELA_NOTIFICACAO", 13))
            .Number(83, 14, gross)
            .Number(97, 14, lateInterest)
            .Number(111, 14, fine)
            .Number(125, 14, paymentCents)
            .Number(139, 8, due)
            .Number(147, 8, paid)
            .Fill(155, 11, u' ');
        break;
    case Group::VehicleTax:
        record.Number(18, 2, modality == u"25" ? QStringLiteral("07") : QStringLiteral("08"))
            .Fill(20, 4, u' ')
            .Number(24, 1, kind)
            .Number(25, 14, id)
            .Number(39, 4, Text(item, "EXERCICIO").left(4))
            .Number(43, 9, digitsOf("RENAVAM", 9))
            .Text(52, 2, Text(item, "UNIDADE_FEDERATIVA").left(2))
            .Number(54, 5, digitsOf("CODIGO_MUNICIPIO", 5))
            .Number(59, 7, digitsOf("PLACA", 7))
            .Text(66, 1, Text(item, "NUMERO_PARCELA_NOTIFICACAO").left(1))
            .Number(67, 14, paymentCents)
            .Number(81, 14, amounts.discounts.Cents())
            .Number(95, 14, paymentCents)
            .Number(109, 8, due)
            .Number(117, 8, paid)
            .Fill(125, 41, u' ');
        break;
    default:
        throw Error(RefusedModality(modality));
    }
    record.Text(166, 30, name)
        .Text(196, 20, TransferMarkedKey(item))
        .Fill(216, 15, u' ')
        .Fill(231, 10, u' ');
    batch.WriteDetail(record);
}

// The segment B that follows every segment N: the supplier's address and, for GARE, its phone
// and the guide's charges.
void WriteTaxSegmentB(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality,
                      const ItemAmounts& amounts) {
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú tax segment B"), u'B');
    record.Fill(15, 18, u' ');
    PutSupplierAddress(record, item);
    if (modality == u"22") {
        record
            .Text(128, 11, UpperWithoutAccents(DigitsOnly(Text(item, "FONE_FORNECEDOR")).left(11)))
            .Number(139, 14, amounts.surcharges.Cents())
            .Number(153, 14, Cents(item, "VALOR_HONORARIO"));
    } else {
        record.Fill(128, 39, u' ');
    }
    record.Fill(167, 74, u' ');
    batch.WriteDetail(record);
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class ItauWriter {
public:
    ItauWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : run_(run), file_(run, kBank, limits) {}

    void Write() {
        const std::vector<Batch> batches = ReadBatches(run_);
        for (const Batch& values : batches) {
            if (&values == &batches.front()) {
                file_.WriteControl(FileHeader(run_));
            }
            BatchWriter batch(file_, values);
            OpenBatch(batch);
            OpenBatchItems(run_, values, ItemFilter());
            const qint64 records = RecordsOf(GroupOf(values.modality));
            vantofin::Dataset& items = run_.Items();
            for (items.First(); !items.Eof(); items.Next()) {
                if (batch.Full(records)) {
                    CloseBatch(batch);
                    batch.Continue();
                    OpenBatch(batch);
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
            CloseBatch(batch);
        }
        file_.WriteControl(FileTrailer(run_, BatchCount(batches) + file_.BatchesAdded()));
    }

private:
    void OpenBatch(BatchWriter& batch) {
        batch.WriteHeader(BatchHeader(run_, batch.Values()));
        taxes_ = TaxTotals{};
    }

    void CloseBatch(BatchWriter& batch) { batch.WriteTrailer(BatchTrailer(batch, last_, taxes_)); }

    void WriteItem(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        const QString& modality = batch.Values().modality;
        const ItemAmounts amounts = itau::ComputeItemAmounts(
            AmountInputOf(item), FieldDate(run_.Payment(), QStringLiteral("DATA_PAGAMENTO")),
            run_.Now().date());
        const qint64 gross = amounts.gross.Cents();
        // A credit is paid at its gross amount; a slip, bill or guide at its nominal amount.
        const qint64 nominal = amounts.Nominal().Cents();
        qint64 payment = nominal;

        const Group group = GroupOf(modality);
        switch (group) {
        case Group::CreditAB:
            payment = gross;
            WriteSegmentA(batch, item, modality, gross);
            WriteSegmentB(batch, item, modality);
            last_ = LastSegment::AB;
            break;
        case Group::PixQrCode:
            payment = gross;
            WriteSegmentA(batch, item, modality, gross);
            WriteSegmentB(batch, item, modality);
            WriteSegmentJ(batch, run_, modality, payment, amounts);
            WriteSegmentJ52(batch, item, modality);
            last_ = LastSegment::J52;
            break;
        case Group::Slip:
            WriteSegmentJ(batch, run_, modality, payment, amounts);
            WriteSegmentJ52(batch, item, modality);
            WriteSegmentB(batch, item, modality);
            last_ = LastSegment::J52;
            break;
        case Group::Bill:
            WriteSegmentO(batch, run_, payment);
            last_ = LastSegment::O;
            break;
        case Group::Gps:
        case Group::Darf:
        case Group::DarfSimples:
        case Group::Gare:
        case Group::VehicleTax:
            WriteSegmentN(batch, run_, group, payment, amounts);
            taxes_.surcharges += amounts.surcharges.Cents();
            if (modality == u"25") {
                taxes_.vehicleTaxDiscounts += amounts.discounts.Cents();
            }
            WriteTaxSegmentB(batch, item, modality, amounts);
            last_ = LastOfTax(group);
            break;
        case Group::None:
            // The validation refuses these items; one that got here would go out as nothing
            // while its amount still counted.
            throw Error(RefusedModality(modality));
        }
        batch.AddToTotal(payment);
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), payment);
        }
        run_.Totals().amountWrittenCents += gross;
    }

    static LastSegment LastOfTax(Group group) {
        switch (group) {
        case Group::Gps:
            return LastSegment::N1;
        case Group::Darf:
            return LastSegment::N2;
        case Group::DarfSimples:
            return LastSegment::N3;
        case Group::Gare:
            return LastSegment::N5;
        default:
            return LastSegment::NVehicleTax;
        }
    }

    RemittanceRun& run_;
    Cnab240File file_;
    LastSegment last_ = LastSegment::None;
    TaxTotals taxes_;
};

} // namespace

const RunVariant& ItauLayout::Variant() const {
    static const RunVariant variant = [] {
        RunVariant v;
        v.layout = QStringLiteral("itau");
        v.programTag = 7990;
        v.directoryRule = DirectoryRule::MissingRowOrBlank;
        v.existingFile = ExistingFileRule::AskUntilFree;
        return v;
    }();
    return variant;
}

void ItauLayout::Validate(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = Text(item, "MODALIDADE_PAGAMENTO");
    if (!IsTransfer(item)) {
        if (modality.trimmed().isEmpty()) {
            run.Log(QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não "
                                   "preenchida!"));
        }
        if (Blank(item, "FINALIDADE_DOC")) {
            run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
        }
        if (IsAnyOf(modality.trimmed(), {u"13", u"19", u"28"}) &&
            Blank(item, "LINHA_DIGITAVEL_BOLETO")) {
            run.Log(QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável "
                                   "do boleto!"));
        }
    }
    // The batch of the item's modality is written by the same comparison.
    if (!modality.trimmed().isEmpty() && GroupOf(modality) == Group::None) {
        run.Log(RefusedModality(modality));
    }

    // Items without a service type belong to no batch.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), modality, RecordsOf(GroupOf(modality)));
    }
}

void ItauLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

void ItauLayout::Write(RemittanceRun& run) {
    ItauWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
