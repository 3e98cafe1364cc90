/*
 * Checks the items of a payment run and writes them as Itaú's 240-character remittance file.
 * ItauLayout sees each item first, logs what is wrong with it and counts the records it will need;
 * once the items are counted, the plan may refuse the file as a whole. ItauWriter then writes the
 * file header, the batches and the file trailer, opening the items of one service type and
 * modality at a time. The modality gives the group, and the group decides which segments an item
 * gets, how many records that is and which amount is paid. Everything reads the current row of the
 * run's item dataset, so no step may move it but the loop in Write.
 */
#include "remittance/layouts/itau.h"

#include "common/errors.h"
#include "remittance/batches.h"
#include "remittance/fields.h"
#include "remittance/layouts/itau_fields.h"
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

// The sign sits in the mantissa, so the scale does not matter. Zero and negative values both give
// false, which is why the callers below can use it for "this charge exists".
bool Positive(const Decimal& value) {
    return value.mantissa > 0;
}

} // namespace

// Works out what is added to and taken off the gross amount of a title item. There are two places
// for surcharges and two for discounts, filled in a fixed order of precedence; an amount that
// finds no place is left out. It reads nothing but its arguments, with today passed in, so the
// same input gives the same result.
ItemAmounts ComputeItemAmounts(const AmountInput& item, QDate paymentDate, QDate today) {
    ItemAmounts result;
    result.gross = item.gross;
    // A transfer has no due date, fine or discount to weigh: it goes out at its gross amount.
    if (!item.titleItem) {
        return result;
    }

    // Expenses come first and count even when the payment is not late. The fine and the late
    // interest need at least one day of delay.
    Decimal surcharge1;
    Decimal surcharge2;
    if (!item.expenses.IsZero()) {
        surcharge1 = item.expenses;
    }
    // With expenses in the first place only one more charge fits: the fine, or the interest if
    // there is no fine. Late, with expenses 5.00, fine 2.00 and interest 1.00, the surcharges are
    // 7.00; without the expenses both others count and give 3.00.
    if (item.daysLate > 0) {
        if (!surcharge1.IsZero()) {
            if (Positive(item.fine)) {
                surcharge2 = item.fine;
            } else if (Positive(item.dailyInterest)) {
                // The daily rate only tells whether interest is due. The amount added is the late
                // interest that came with the item, already worked out for all the days.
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
    // The daily discount needs a valid original due date, a payment on or before it and a positive
    // rate. An invalid date makes this false, so the day count below is not taken from it.
    const bool dueDateAhead = item.originalDueDate.isValid() &&
                              item.originalDueDate >= paymentDate && Positive(item.dailyDiscount);
    // The payment date decides whether the discount holds, but the days are counted from today.
    // With today the 1st, the due date the 11th and 0.50 a day, the discount is 10 x 0.50 = 5.00.
    const Decimal dailyDiscount =
        dueDateAhead ? item.dailyDiscount * Decimal{today.daysTo(item.originalDueDate), 0}
                     : Decimal{};

    // A rebate takes the first place whatever the dates are; the other two discounts depend on
    // them.
    Decimal discount1;
    Decimal discount2;
    if (Positive(item.rebate)) {
        discount1 = item.rebate;
    }
    // Beside a rebate only one discount fits, and the fixed one goes before the daily one. With
    // rebate 3.00, fixed 5.00 and daily 4.00, all holding, the sum is 8.00; without the rebate,
    // fixed and daily both count and give 9.00.
    if (!discount1.IsZero()) {
        if (fixedDiscountHolds && Positive(item.discount)) {
            // A percentage has become an amount by now: 2.5 is mantissa 25 with scale 1, two more
            // places make it 0.025, and on a gross amount of 200.00 that is 5.00.
            discount2 = fixedDiscount;
        } else if (dueDateAhead) {
            discount2 = dailyDiscount;
        }
    } else {
        if (fixedDiscountHolds) {
            discount1 = fixedDiscount;
        }
        // On the due date itself there are no days left to reward, so the daily discount needs
        // today to be strictly before it.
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
namespace f = itau_fields;

// Kept as text because it goes into the records as text. PutPayeeAccount compares the payee's bank
// with the same code as a number.
const QString kBank = QStringLiteral("341");

// The batch's item filter: service type and modality, bound as text.
const BatchFilter& ItemFilter() {
    // Built on the first call and shared by all batches. The order of the two pieces matters: the
    // first opens the WHERE clause and the second continues it with AND.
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
    // These counts must equal the number of segments WriteItem writes for the group, for example
    // A, B, J and J-52 = 4 for a QR code. Both the plan made in Validate and the check for a full
    // batch rely on them, so a segment added there has to be added here. The default covers the
    // credits and the tax groups, with two records each.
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

// The one place that maps a modality to its records; validation and writing both go through it, so
// they agree on what is accepted. The codes are compared as text without trimming: "47" is a QR
// code, but "47 " falls through to None and is refused.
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

// One wording for the finding Validate logs and for the errors thrown while writing.
QString RefusedModality(const QString& modality) {
    return QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute do Itaú!")
        .arg(modality);
}

// Collects the item's columns into the plain input of ComputeItemAmounts, which keeps the rule
// itself free of the dataset.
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
    // Not read through the money rule, because this column may hold a percentage, whose decimals
    // must not be rounded to cents.
    input.discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
    // Only "P", after trimming, means a percentage. A blank or any other type makes the discount
    // an amount.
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
    // Called by both headers between their own fields and the company name. The document is
    // reduced to digits before it is cut: "12.345.678/0001-95" gives 14 digits, while cutting at
    // 14 characters first would leave only 11. The account digit may be a letter, so it is put in
    // upper case.
    record
        .Put(f::kCompanyKind,
             static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Put(f::kCompanyDocument, DigitsOnly(Text(parameters, "CNPJ_EMPRESA")).left(14))
        .Fill(f::kBlank33, u' ')
        .Put(f::kBranch, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Fill(f::kBlank58, u' ')
        .Put(f::kAccount, Text(parameters, "NUMERO_CONTA").left(12))
        .Fill(f::kBlank71, u' ')
        .Put(f::kAccountDigit,
             text::ZeroPadLeft(UpperWithoutAccents(Text(parameters, "DIGITO_CONTA").left(1)), 1));
}

// Cut before it is padded, so that a longer name cannot run past its field: a 12-letter name gets
// 18 trailing blanks, and a 40-letter one loses its last 10 letters.
QString CompanyName(const vantofin::Dataset& parameters) {
    return text::SpacePadRight(
        UpperWithoutAccents(Text(parameters, "RAZAO_SOCIAL_EMPRESA").left(30)), 30);
}

// Batch number 0000 here and 9999 in FileTrailer mark the records that belong to the file rather
// than to a batch. The layout version of the file, 080, is a different number from that of a
// batch, 040, so the two must be changed separately.
QString FileHeader(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    namespace h = f::file_header;
    RecordWriter record(QStringLiteral("Itaú file header"), 240);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, QStringLiteral("0000"))
        .Put(f::kRecordType, QString(QLatin1Char(cnab240_fields::kFileHeaderType)))
        .Fill(h::kBlank9, u' ')
        .Put(h::kVersion, QStringLiteral("080"));
    PutCompanyAccount(record, parameters);
    record.Put(f::kCompanyName, CompanyName(parameters))
        .Put(h::kBankName, QStringLiteral("BANCO ITAU SA"))
        .Fill(h::kBlank133, u' ')
        .Put(h::kDirection, QStringLiteral("1"))
        .Put(h::kDate, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Put(h::kTime, run.Now().toString(QStringLiteral("HHmmss")))
        .Fill(h::kZeros158, u'0')
        .Fill(h::kDensity, u'0')
        .Fill(h::kBlank172, u' ');
    return record.Record();
}

// The service type and modality stated here are the values the item filter binds, so the header
// describes exactly the items selected for the batch. Company and address come from the run's
// parameters and are the same in every batch.
QString BatchHeader(RemittanceRun& run, const Batch& batch) {
    const vantofin::Dataset& parameters = run.Parameters();
    namespace h = f::batch_header;
    RecordWriter record(QStringLiteral("Itaú batch header"), 240);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, batch.number)
        .Put(f::kRecordType, QString(QLatin1Char(cnab240_fields::kBatchHeaderType)))
        .Put(h::kOperation, QStringLiteral("C"))
        .Put(h::kServiceType, batch.serviceType)
        .Put(h::kForm, batch.modality)
        .Put(h::kVersion, QStringLiteral("040"))
        .Fill(h::kBlank17, u' ');
    PutCompanyAccount(record, parameters);
    record.Put(f::kCompanyName, CompanyName(parameters))
        .Fill(h::kPurpose, u' ')
        .Fill(h::kHistory, u' ')
        .Put(h::kAddress,
             text::SpacePadRight(UpperWithoutAccents(Text(parameters, "ENDERECO").left(30)), 30))
        .Fill(h::kAddressNumber, u'0')
        .Fill(h::kAddressComplement, u' ')
        .Put(h::kCity,
             text::SpacePadRight(UpperWithoutAccents(Text(parameters, "CIDADE").left(20)), 20))
        .Put(h::kPostalCode, Text(parameters, "CEP"))
        .Put(h::kPostalCodeSuffix, Text(parameters, "COMPLEMENTO_CEP"))
        .Put(h::kState, text::SpacePadRight(UpperWithoutAccents(Text(parameters, "UF").left(2)), 2))
        .Fill(h::kBlank223, u' ')
        .Fill(f::kOccurrences, u' ');
    return record.Record();
}

// Totals of the batch that only the tax trailer carries, in cents.
struct TaxTotals {
    // Grows with each guide WriteItem writes and goes back to zero in OpenBatch, so a batch that
    // had to be continued states only its own part.
    qint64 surcharges = 0;
    qint64 vehicleTaxDiscounts = 0; // IPVA items only
};

// The records of the batch and their total come from the batch writer; the shape of what follows
// depends on the last detail group written. The switch names each value and has no default, so the
// compiler can warn when a new one is added without a trailer form.
QString BatchTrailer(const BatchWriter& batch, LastSegment last, const TaxTotals& taxes) {
    const qint64 total = batch.TotalCents();
    namespace t = f::batch_trailer;
    RecordWriter record(QStringLiteral("Itaú batch trailer"), 240);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, batch.Values().number)
        .Put(f::kRecordType, QString(QLatin1Char(cnab240_fields::kBatchTrailerType)))
        .Fill(t::kBlank9, u' ')
        .Put(t::kRecords, batch.RecordCount());
    switch (last) {
    case LastSegment::N1:
    case LastSegment::N2:
    case LastSegment::N3:
    case LastSegment::N5:
    case LastSegment::NVehicleTax: {
        // The second amount means something different for each tax. GPS repeats the total, vehicle
        // tax states the discounts gathered from IPVA guides, and the others leave zero. Two IPVA
        // guides with discounts of 10.00 and 5.00 give 1500 here; a DPVAT batch gives 0.
        qint64 second = 0;
        if (last == LastSegment::NVehicleTax) {
            second = taxes.vehicleTaxDiscounts;
        } else if (last == LastSegment::N1) {
            second = total;
        }
        record.Put(t::kTaxTotal, total)
            .Put(t::kTaxOther, second)
            .Put(t::kTaxSurcharges, taxes.surcharges)
            .Put(t::kTaxCollected, total)
            .Fill(t::kTaxBlank80, u' ');
        break;
    }
    case LastSegment::O:
        // Bills state the same total twice, since WriteSegmentO gives each item one amount as both
        // nominal and paid.
        record.Put(t::kTotal, total).Put(t::kBillsTotal, total).Fill(t::kBillsBlank57, u' ');
        break;
    // None stands with the credits, so when no item has been written yet in the file, a batch
    // closes with this form.
    case LastSegment::None:
    case LastSegment::AB:
    case LastSegment::J52:
        record.Put(t::kTotal, total).Fill(t::kZeros42, u'0').Fill(t::kBlank60, u' ');
        break;
    }
    record.Fill(f::kOccurrences, u' ');
    return record.Record();
}

QString FileTrailer(RemittanceRun& run, qint64 batchCount) {
    namespace t = f::file_trailer;
    // Must be built after the last batch trailer is written, because the run's record count is
    // read here. A file of one batch with one credit has written five records by then (file
    // header, batch header, A, B, batch trailer), so this states 6.
    RecordWriter record(QStringLiteral("Itaú file trailer"), 240);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, QStringLiteral("9999"))
        .Put(f::kRecordType, QString(QLatin1Char(cnab240_fields::kFileTrailerType)))
        .Fill(t::kBlank9, u' ')
        .Put(t::kBatches, batchCount)
        // Every record of the file, this one included.
        .Put(t::kRecords, run.Totals().recordCount + 1)
        .Fill(t::kBlank30, u' ');
    return record.Record();
}

// ---------------------------------------------------------------------------------------------
// Detail segments
// ---------------------------------------------------------------------------------------------

// Positions 18-43 of segment A: the payee's bank, branch and account.
void PutPayeeAccount(RecordWriter& record, const vantofin::Dataset& item, const QString& modality) {
    namespace a = f::segment_a;
    // Only modality 45 leaves early. A QR code, 47, also gets a segment A, but with the bank and
    // account fields below.
    if (modality == u"45") {
        // A PIX transfer goes to a key, not to an account.
        record.Put(a::kClearing, QStringLiteral("009")).Fill(a::kPixBlank21, u' ');
        return;
    }
    record.Put(a::kClearing, QStringLiteral("000"))
        .Put(a::kPayeeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"));
    const QString digit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
    // Compared as a number, so leading zeros in the column make no difference. An account at
    // another bank has a five-character branch and a twelve-character account; one at Itaú uses
    // the narrower fields further down, over the same stretch of the record.
    if (static_cast<int>(FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR"))) != 341) {
        record.Put(a::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(5))
            .Fill(a::kPayeeBranchDigit, u' ')
            .Put(a::kPayeeAccount, Text(item, "CONTA_CORRENTE").left(12));
        // The two places after the account are filled from the right: a digit "7" goes out as a
        // blank and "7", while "12" fills both. Characters after the second are dropped.
        if (digit.size() < 2) {
            record.Fill(a::kPayeeAccountDigit, u' ').Put(a::kPayeeAccountDigit2, digit.left(1));
        } else {
            record.Put(a::kPayeeAccountDigit, digit.mid(0, 1))
                .Put(a::kPayeeAccountDigit2, digit.mid(1, 1));
        }
        return;
    }
    // Itaú's own branches have four characters, so a fixed zero goes in front of them.
    record.Put(a::kItauZero, QStringLiteral("0"))
        .Put(a::kItauBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR").left(4))
        .Fill(a::kItauBlank29, u' ')
        .Fill(a::kItauZeros30, u'0');
    if (IsAnyOf(modality, {u"02", u"10"})) {
        // A payment order is collected at the branch: there is no account.
        record.Fill(a::kItauAccount, u'0')
            .Fill(a::kItauBlank42, u' ')
            .Put(a::kItauAccountDigit, QStringLiteral("0"));
    } else {
        // Only the first character of the digit is used here; the two-place form is for other
        // banks.
        record.Put(a::kItauAccount, Text(item, "CONTA_CORRENTE"))
            .Fill(a::kItauBlank42, u' ')
            .Put(a::kItauAccountDigit, digit.left(1));
    }
}

void WriteSegmentA(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality,
                   qint64 grossCents) {
    namespace a = f::segment_a;
    // The record comes from NextDetail, which is told the segment letter, so the fields start at
    // the movement code. It becomes part of the batch only with WriteDetail at the end; an
    // exception thrown before that leaves no partial segment behind.
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment A"), u'A');
    record.Put(f::kMovement, QStringLiteral("000"));
    PutPayeeAccount(record, item, modality);
    record
        .Put(a::kPayeeName,
             text::SpacePadRight(
                 UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(30)), 30))
        .Put(a::kItemKey, TransferMarkedKey(item))
        .Put(a::kPaymentDate, DateText(item, "DATA_PAGAMENTO_SEM_FORMATO"))
        .Put(a::kCurrency, QStringLiteral("009"));
    // Both PIX forms state the payee's ISPB and a fixed form code; the other credits send zeros.
    // Each branch covers the same three fields, so no position is left open whichever one runs.
    if (IsAnyOf(modality, {u"45", u"47"})) {
        record.Put(a::kIspb, Text(item, "CODIGO_ISPB"))
            .Put(a::kPixForm, QStringLiteral("04"))
            .Fill(a::kZeros115, u'0');
    } else {
        record.Fill(a::kIspb, u'0').Fill(a::kPixForm, u'0').Fill(a::kZeros115, u'0');
    }
    // This is the gross amount for both groups that have a segment A, and the same figure goes
    // into the batch total.
    record.Put(a::kAmount, grossCents)
        .Fill(a::kBankNumber, u' ')
        .Fill(a::kBlank150, u' ')
        .Fill(a::kEffectiveDate, u'0')
        .Fill(a::kEffectiveAmount, u'0')
        .Fill(a::kPurpose, u' ')
        .Fill(a::kBlank196, u' ')
        .Fill(a::kDocumentNumber, u'0')
        .Put(a::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14))
        .Fill(a::kDocPurpose, u' ')
        .Fill(a::kTedPurpose, u' ')
        .Fill(a::kBlank225, u' ')
        .Put(a::kNotice, QStringLiteral("0"))
        .Fill(f::kOccurrences, u' ');
    batch.WriteDetail(record);
}

// Positions 33-127 of both segments B: the supplier's address.
void PutSupplierAddress(RecordWriter& record, const vantofin::Dataset& item) {
    // Shared by the credit and slip segment B and by the tax segment B, so a change here alters
    // both. Street, district and city are cut at 30, 15 and 20 characters; number and complement
    // go out blank.
    record.Put(f::kSupplierAddress, UpperWithoutAccents(Text(item, "ENDERECO_FORNECEDOR").left(30)))
        .Fill(f::kSupplierNumber, u' ')
        .Fill(f::kSupplierComplement, u' ')
        .Put(f::kSupplierDistrict, UpperWithoutAccents(Text(item, "BAIRRO_FORNECEDOR").left(15)))
        .Put(f::kSupplierCity, UpperWithoutAccents(Text(item, "CIDADE_FORNECEDOR").left(20)))
        .Put(f::kSupplierPostalCode, DigitsZeroPad8(Text(item, "CEP_FORNECEDOR")).left(8))
        .Put(f::kSupplierState, UpperWithoutAccents(Text(item, "UF_FORNECEDOR")));
}

void WriteSegmentB(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality) {
    // Only a transfer to a key states it here. For a QR code this segment looks like that of an
    // ordinary credit, and its key goes into segment J-52.
    const bool pixKey = modality == u"45";
    namespace b = f::segment_b;
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment B"), u'B');
    if (pixKey) {
        record.Put(b::kPixKeyKind, Text(item, "TIPO_CHAVE"));
    } else {
        record.Fill(b::kPixKeyKind, u' ');
    }
    record.Put(b::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(b::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14));
    PutSupplierAddress(record, item);
    // One field serves both contents. The e-mail is cut at 100 characters, but the key is handed
    // over whole, since a shortened key would no longer identify the payee.
    if (pixKey) {
        record.Put(b::kEmailOrPixKey, UpperWithoutAccents(Text(item, "CHAVE_PIX")));
    } else {
        record.Put(b::kEmailOrPixKey,
                   UpperWithoutAccents(Text(item, "EMAIL_FORNECEDOR").left(100)));
    }
    record.Fill(b::kBlank228, u' ').Fill(f::kOccurrences, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run, const QString& modality,
                   qint64 paymentCents, const ItemAmounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    namespace j = f::segment_j;
    // The amount passed in is the nominal amount for a slip and the gross amount for a QR code; it
    // is stated below both as nominal amount and as payment.
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment J"), u'J');
    record.Put(f::kMovement, QStringLiteral("000"));
    if (modality == u"47") {
        // A QR code has no bar code.
        record.Fill(j::kNoBarCode, u'0');
    } else {
        // The bar code is put in its parts: bank, currency, check digit, due factor, amount and
        // free field, with 3, 1, 1, 4, 10 and 25 characters making the 44 of a slip. The amount is
        // that of the document, not the payment, because it has to match what is printed on the
        // slip even when charges or discounts apply.
        record.Put(j::kBarCodeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
            .Put(j::kBarCodeCurrency, QStringLiteral("9"))
            .Put(j::kBarCodeDigit, Text(item, "DIGITO_CODIGO_BARRA").left(1))
            .Put(j::kDueFactor, Text(item, "FATOR_VENCIMENTO"))
            .Put(j::kBarCodeAmount, Cents(item, "VALOR_DOCUMENTO"))
            .Put(j::kFreeField, UpperWithoutAccents(Text(item, "CAMPO_LIVRE")));
    }
    // Due date and amounts belong to the item, but the payment date is read from the payment and
    // is the same for all its items. The surcharge field is the fine plus the late interest as the
    // item's columns give them, not the surcharges worked out by ComputeItemAmounts, so expenses
    // do not appear in it.
    record
        .Put(j::kPayeeName,
             text::SpacePadRight(
                 UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(30)), 30))
        .Put(j::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(j::kNominalAmount, paymentCents)
        .Put(j::kDiscounts, amounts.discounts.Cents())
        .Put(j::kSurcharges, (Decimal::FromCents(Cents(item, "MULTA")) +
                              Decimal::FromCents(Cents(item, "VALOR_MORA")))
                                 .Cents())
        .Put(j::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Put(j::kPaymentAmount, paymentCents)
        .Fill(j::kZeros168, u'0')
        .Put(j::kItemKey,
             text::SpacePadRight(UpperWithoutAccents(TransferMarkedKey(item).left(20)), 20))
        .Fill(j::kBlank203, u' ')
        .Fill(j::kBankNumber, u' ')
        .Fill(f::kOccurrences, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ52(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality) {
    namespace j = f::segment_j52;
    // J-52 is an optional record of segment J: it carries the same letter, and the "52" put after
    // the movement code tells it apart.
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment J-52"), u'J');
    record.Put(f::kMovement, QStringLiteral("000"))
        .Put(j::kOptionalRecord, QStringLiteral("52"))
        .Put(j::kPayerKind, PersonType(item, "TIPO_PESSOA_PAGADOR"))
        .Put(j::kPayerDocument, DigitsOnly(Text(item, "CNPJ_CPF_PAGADOR")).left(15))
        .Put(j::kPayerName, UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_PAGADOR").left(40)))
        .Put(j::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(j::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(15))
        .Put(j::kPayeeName, UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_FAVORECIDO").left(40)));
    // The last part of the record holds either the QR code and its key, or the drawer of the slip
    // followed by blanks.
    if (modality == u"47") {
        record.Put(j::kQrCode, Text(item, "PIX_QRCODE")).Put(j::kPixKey, Text(item, "CHAVE_PIX"));
    } else {
        record.Put(j::kDrawerKind, PersonType(item, "TIPO_PESSOA_SACADOR"))
            .Put(j::kDrawerDocument, DigitsOnly(Text(item, "CNPJ_CPF_SACADOR")).left(15))
            .Put(j::kDrawerName, UpperWithoutAccents(Text(item, "RAZAO_SOCIAL_SACADOR").left(40)))
            .Fill(j::kBlank188, u' ');
    }
    batch.WriteDetail(record);
}

void WriteSegmentO(BatchWriter& batch, RemittanceRun& run, qint64 paymentCents) {
    const vantofin::Dataset& item = run.Items();
    namespace o = f::segment_o;
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment O"), u'O');
    // The typed line of the bill is copied as it stands, up to 48 characters. Validate reports
    // title items of the bill modalities that lack it, since nothing else in this record
    // identifies the bill.
    record.Put(f::kMovement, QStringLiteral("000"))
        .Put(o::kCode, Text(item, "LINHA_DIGITAVEL_BOLETO").left(48))
        .Put(o::kPayeeName, Text(item, "NOME_CONTRIBUINTE").left(30))
        .Put(o::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(o::kCurrency, QStringLiteral("REA"))
        .Put(o::kNominalAmount, paymentCents)
        .Put(o::kPaymentAmount, paymentCents)
        .Put(o::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Fill(o::kZeros145, u'0')
        .Fill(o::kBlank160, u' ')
        .Put(o::kItemKey, TransferMarkedKey(item))
        .Fill(o::kBlank195, u' ')
        .Fill(o::kBankNumber, u' ')
        .Fill(f::kOccurrences, u' ');
    batch.WriteDetail(record);
}

// Segment N: the tax guide. Positions 18-195 by the tax, 196-240 alike.
void WriteSegmentN(BatchWriter& batch, RemittanceRun& run, Group group, qint64 paymentCents,
                   const ItemAmounts& amounts) {
    // The values several taxes need are read once before the switch, and each case then lays them
    // out in its own order. GPS and DARF take the surcharges as one sum, while DARF Simples and
    // GARE state fine and late interest apart.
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

    namespace n = f::segment_n;
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú segment N"), u'N');
    record.Put(f::kMovement, QStringLiteral("000"));
    switch (group) {
    case Group::Gps: {
        namespace g = n::gps;
        // GPS has no separate fields for fine and interest here: the whole surcharge goes under
        // other entities, and the adjustment stays zero. The total is the amount actually paid.
        record.Put(n::kTax, QString::fromLatin1(n::kGpsCode))
            .Put(g::kPaymentCode, Text(item, "CODIGO_PARAMETRO_PAG_INSS").left(4))
            .Put(g::kPeriod, Text(item, "EXERCICIO").left(6))
            .Put(g::kPayerDocument, id)
            .Put(g::kAmount, gross)
            .Put(g::kOtherEntities, surcharges)
            .Fill(g::kAdjustment, u'0')
            .Put(g::kTotal, paymentCents)
            .Put(g::kPaymentDate, paid)
            .Fill(g::kBlank108, u' ')
            .Fill(g::kInformation, u' ');
        break;
    }
    case Group::Darf: {
        namespace d = n::darf;
        // The whole surcharge is stated as interest and the fine is zero, so the fine is not
        // counted twice.
        record.Put(n::kTax, QString::fromLatin1(n::kDarfCode))
            .Put(d::kRevenueCode, code)
            .Put(d::kPayerKind, kind)
            .Put(d::kPayerDocument, id)
            .Put(d::kPeriod, Text(item, "EXERCICIO").left(8))
            .Put(d::kReference, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
            .Put(d::kAmount, gross)
            .Fill(d::kFine, u'0')
            .Put(d::kInterest, surcharges)
            .Put(d::kTotal, paymentCents)
            .Put(d::kDueDate, due)
            .Put(d::kPaymentDate, paid)
            .Fill(d::kBlank136, u' ');
        break;
    }
    case Group::DarfSimples: {
        // The share is stated in hundredths of a percent, rounded to a whole number. A nominal
        // amount of 150.00 on revenue of 20000.00 is 150 x 10000 / 20000 = 75, that is 0.75%.
        const Decimal revenue = Decimal::FromCents(Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA"));
        // Without the gross revenue there is no share to state: "0000" rather than a division
        // by zero.
        const qint64 percentage =
            revenue.IsZero() ? 0 : RoundedQuotient(amounts.Nominal() * Decimal{10000, 0}, revenue);
        namespace d = n::darf_simples;
        record.Put(n::kTax, QString::fromLatin1(n::kDarfSimplesCode))
            .Put(d::kRevenueCode, code)
            .Put(d::kPayerKind, kind)
            .Put(d::kPayerDocument, id)
            .Put(d::kPeriod, Text(item, "EXERCICIO").left(8))
            .Put(d::kGrossRevenue, revenue.Cents())
            .Put(d::kPercentage, percentage)
            .Fill(d::kBlank60, u' ')
            .Put(d::kAmount, gross)
            .Put(d::kFine, fine)
            .Put(d::kInterest, lateInterest)
            .Put(d::kTotal, paymentCents)
            .Put(d::kDueDate, due)
            .Put(d::kPaymentDate, paid)
            .Fill(d::kBlank136, u' ');
        break;
    }
    case Group::Gare: {
        namespace g = n::gare;
        // Interest stands before the fine here, the reverse of DARF Simples. Both are plain cent
        // values, so exchanging them would compile without complaint.
        record.Put(n::kTax, QString::fromLatin1(n::kGareCode))
            .Put(g::kRevenueCode, code)
            .Put(g::kPayerKind, kind)
            .Put(g::kPayerDocument, id)
            .Put(g::kStateRegistration, digitsOf("INSCRICAO_ESTADUAL_TRIBUTO", 12))
            .Put(g::kActiveDebt, digitsOf("CODIGO_DIVIDA_ATIVA", 13))
            .Put(g::kPeriod, Text(item, "EXERCICIO").left(6))
            .Put(g::kInstallment, digitsOf("NUMERO_PARCELA_NOTIFICACAO", 13))
            .Put(g::kAmount, gross)
            .Put(g::kInterest, lateInterest)
            .Put(g::kFine, fine)
            .Put(g::kTotal, paymentCents)
            .Put(g::kDueDate, due)
            .Put(g::kPaymentDate, paid)
            .Fill(g::kBlank155, u' ');
        break;
    }
    case Group::VehicleTax: {
        namespace v = n::vehicle;
        // GroupOf lets only 25 and 27 into this group, so whatever is not 25 is DPVAT.
        record.Put(n::kTax, QString::fromLatin1(modality == u"25" ? n::kIpvaCode : n::kDpvatCode))
            .Fill(v::kBlank20, u' ')
            .Put(v::kPayerKind, kind)
            .Put(v::kPayerDocument, id)
            .Put(v::kYear, Text(item, "EXERCICIO").left(4))
            .Put(v::kRenavam, digitsOf("RENAVAM", 9))
            .Put(v::kState, Text(item, "UNIDADE_FEDERATIVA").left(2))
            .Put(v::kCity, digitsOf("CODIGO_MUNICIPIO", 5))
            .Put(v::kPlate, digitsOf("PLACA", 7))
            .Put(v::kPaymentOption, Text(item, "NUMERO_PARCELA_NOTIFICACAO").left(1))
            .Put(v::kAmount, paymentCents)
            .Put(v::kDiscount, amounts.discounts.Cents())
            .Put(v::kTotal, paymentCents)
            .Put(v::kDueDate, due)
            .Put(v::kPaymentDate, paid)
            .Fill(v::kBlank125, u' ');
        break;
    }
    default:
        // WriteItem calls this only for the tax groups. For any other group the record would lack
        // its middle part, so it stops before the record is written.
        throw Error(RefusedModality(modality));
    }
    // The end of the record is the same for each tax, which is why it stays outside the switch.
    record.Put(n::kPayerName, name)
        .Put(n::kItemKey, TransferMarkedKey(item))
        .Fill(n::kBankNumber, u' ')
        .Fill(f::kOccurrences, u' ');
    batch.WriteDetail(record);
}

// The segment B that follows every segment N: the supplier's address and, for GARE, its phone
// and the guide's charges.
void WriteTaxSegmentB(BatchWriter& batch, const vantofin::Dataset& item, const QString& modality,
                      const ItemAmounts& amounts) {
    namespace b = f::tax_segment_b;
    // Unlike WriteSegmentB, this form states no payee kind or document: blanks stand in front of
    // the address.
    RecordWriter record = batch.NextDetail(QStringLiteral("Itaú tax segment B"), u'B');
    record.Fill(b::kBlank15, u' ');
    PutSupplierAddress(record, item);
    // Modality 22 is GARE. Its surcharges are stated here as one sum, although its segment N
    // splits fine and interest, and the fees appear only in this record.
    if (modality == u"22") {
        record
            .Put(b::kPhone, UpperWithoutAccents(DigitsOnly(Text(item, "FONE_FORNECEDOR")).left(11)))
            .Put(b::kSurcharges, amounts.surcharges.Cents())
            .Put(b::kFees, Cents(item, "VALOR_HONORARIO"));
    } else {
        record.Fill(b::kBlank128, u' ');
    }
    record.Fill(b::kBlank167, u' ');
    batch.WriteDetail(record);
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class ItauWriter {
public:
    // Keeps a reference to the run, so it must not outlive it. One writer makes one file.
    ItauWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : run_(run), file_(run, kBank, limits) {}

    void Write() {
        // The list is read in full before anything is written, and its size is needed again for
        // the file trailer.
        const std::vector<Batch> batches = ReadBatches(run_);
        for (const Batch& values : batches) {
            // The file header goes out in front of the first batch. The test compares addresses,
            // which works because the loop variable is a reference into the vector; with a copy it
            // would never be true.
            if (&values == &batches.front()) {
                file_.WriteControl(FileHeader(run_));
            }
            BatchWriter batch(file_, values);
            OpenBatch(batch);
            // Sets the run's item dataset to the items of this batch, so the loop below and each
            // segment writer read the same rows.
            OpenBatchItems(run_, values, ItemFilter());
            // One number holds for the whole loop, since the items of a batch share its modality.
            const qint64 records = RecordsOf(GroupOf(values.modality));
            vantofin::Dataset& items = run_.Items();
            for (items.First(); !items.Eof(); items.Next()) {
                // Asked before the item's first record, so that its segments are never split
                // between two batches. If a QR code needs 4 records and they do not all fit, the
                // batch is closed first and the item starts the next one.
                if (batch.Full(records)) {
                    // The order is fixed: the trailer needs the number and totals of the batch
                    // being closed, Continue moves on to the next one, and only then can its
                    // header be written.
                    CloseBatch(batch);
                    batch.Continue();
                    OpenBatch(batch);
                }
                try {
                    WriteItem(batch);
                } catch (const Abort&) {
                    // An abort passes through unchanged, so the caller can still tell it from a
                    // failure. This handler has to stay in front of the general one, which would
                    // turn an abort derived from std::exception into an Error.
                    throw;
                } catch (const std::exception& e) {
                    // Adds the item's key, the same one written in the records, so the message
                    // says which payment stopped the file.
                    throw Error(
                        QStringLiteral("Item %1: %2").arg(TransferMarkedKey(items), MessageOf(e)));
                }
            }
            CloseBatch(batch);
        }
        // Batches opened because another was full are not in the list, so they are added: three
        // batches read, one of them split in two, give 3 + 1 = 4.
        file_.WriteControl(FileTrailer(run_, BatchCount(batches) + file_.BatchesAdded()));
    }

private:
    // Clears the tax totals but leaves last_ alone, because a batch without items takes its
    // trailer form from it. The header uses the writer's own values, as the trailer does, so both
    // state the same batch number.
    void OpenBatch(BatchWriter& batch) {
        batch.WriteHeader(BatchHeader(run_, batch.Values()));
        taxes_ = TaxTotals{};
    }

    void CloseBatch(BatchWriter& batch) { batch.WriteTrailer(BatchTrailer(batch, last_, taxes_)); }

    // Writes all segments of the current item and then counts it. The amounts are worked out once
    // and handed to each segment, so they cannot disagree within an item.
    void WriteItem(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        const QString& modality = batch.Values().modality;
        const ItemAmounts amounts = itau::ComputeItemAmounts(
            AmountInputOf(item), FieldDate(run_.Payment(), QStringLiteral("DATA_PAGAMENTO")),
            run_.Now().date());
        const qint64 gross = amounts.gross.Cents();
        // A credit is paid at its gross amount; a slip, bill or guide at its nominal amount.
        const qint64 nominal = amounts.Nominal().Cents();
        // Starts as the nominal amount; the two groups paid at gross replace it before they write
        // anything.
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
            // The order of segments differs between the groups with a J: for a QR code B comes
            // before J, for a slip it follows J-52.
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
            // Added for each tax, though only the tax form of the batch trailer prints it.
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
        // The same figure the segments state as paid, so the batch trailer matches the sum of its
        // details.
        batch.AddToTotal(payment);
        // A transfer is left out: only a title item has its paid amount stated back to the run,
        // under its sequence number.
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), payment);
        }
        // The run's own total counts gross amounts, the batch total what is paid. A guide of
        // 100.00 gross paid at 103.00 adds 10300 to the batch and 10000 here.
        run_.Totals().amountWrittenCents += gross;
    }

    // Called only with the five tax groups, so the default can only be vehicle tax. A new tax
    // group needs its own case here, or its batch would close with the discounts of the vehicle
    // tax trailer.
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
    // The single output of the run: each BatchWriter writes through it, and it knows how many
    // batches were added by splitting.
    Cnab240File file_;
    LastSegment last_ = LastSegment::None;
    TaxTotals taxes_;
};

} // namespace

const RunVariant& ItauLayout::Variant() const {
    // Filled once, on the first call, and returned by reference from then on.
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
    // Looks at the current item only and logs instead of throwing, so one item can collect several
    // findings and the items after it are still checked.
    const vantofin::Dataset& item = run.Items();
    const QString modality = Text(item, "MODALIDADE_PAGAMENTO");
    // Transfers skip these checks, but not the test of the modality further down.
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
        // A blank modality does not get here, so a title item without one is reported once and not
        // also as refused.
        run.Log(RefusedModality(modality));
    }

    // Items without a service type belong to no batch.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    if (!serviceType.isNull()) {
        // Uses the same record counts as the writer, so the plan foresees the batches that will be
        // written. An item of a refused modality adds 0 records.
        plan_.AddItem(serviceType.toString(), modality, RecordsOf(GroupOf(modality)));
    }
}

void ItauLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    // An empty refusal means the plan found nothing against the file.
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

void ItauLayout::Write(RemittanceRun& run) {
    // A new writer for each file, so the trailer form and tax totals of an earlier file cannot
    // carry over.
    ItauWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
