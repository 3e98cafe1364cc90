/*
 * Builds the bank's fixed-width CNAB 240 payment file and checks the items before they go into it.
 * Validate runs on the current item, logs what is missing and adds the item to a plan;
 * ItemsValidated then logs the plan's refusal, so it belongs after the last Validate. Write hands
 * the run to HsbcWriter, which nests item segments inside batch headers and trailers, and those
 * inside the file header and trailer. The modality decides the segments through GroupOf, and
 * RecordsOf must agree with what WriteItem writes. The run supplies the data and carries the
 * totals.
 */
#include "remittance/layouts/hsbc.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/hsbc_fields.h"
#include "remittance/layouts/layout_fields.h"
#include "remittance/record.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;
namespace f = hsbc_fields;

using text::DigitsZeroPad15;
using text::SpacePadRight;
using text::UpperWithoutAccents;

namespace {

const QString kBank = QStringLiteral("399");

// The batch's item filter: service type and modality, bound as text.
const BatchFilter& ItemFilter() {
    // Built on the first call and shared afterwards. The first fragment opens the WHERE clause and
    // the second continues it, so their order matters. Both columns are qualified with V, so the
    // item query must use that alias.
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

// Trims first, so a padded code such as "30 " is still a slip. Every code other than 30, 31 and
// 34, an empty one included, falls into Credit and gets segments A and B.
Group GroupOf(const QString& modality) {
    const QString code = modality.trimmed();
    if (IsAnyOf(code, {u"30", u"31"})) {
        return Group::Slip;
    }
    return code == u"34" ? Group::Gps : Group::Credit;
}

// The detail records of one item of the group: they go into one batch together.
qint64 RecordsOf(Group group) {
    // These counts must match the segments WriteItem writes for the same group: Validate plans the
    // batches with them and HsbcWriter::Write uses them to decide whether an item still fits. A
    // segment added there needs its count raised here.
    switch (group) {
    case Group::Slip:
        return 1;
    case Group::Gps:
        return 3;
    case Group::Credit:
        return 2;
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler that checks enum switches can point out a group added without a count.
    return 2;
}

QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

// Compares the code as a number with 399, the value kBank holds as text. Validate uses it to ask
// for branch, account and wallet data only where the payee's bank is this one.
bool FavouredBankIsHsbc(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 399;
}

// A CNPJ or CPF as the bank takes it: its digits zero-padded to 15, without the first.
QString DocumentDigits(const vantofin::Dataset& data, const char* name) {
    // A CNPJ of 14 digits gains one leading zero and loses it again; a CPF of 11 digits is padded
    // with four zeros and keeps three. Either way 14 characters remain for the document field.
    return DigitsZeroPad15(Text(data, name)).mid(1);
}

// What an item is charged and what it is worth, in cents. Transfers carry no charges.
struct Amounts {
    // The gross value is taken to include the additions and to have the deductions already taken
    // off, so both methods work backwards from it. With gross 10500, additions 700 and deductions
    // 200, Credit() gives 9800 and Document() gives 10000.
    qint64 gross = 0;      // VALOR_BRUTO
    qint64 additions = 0;  // expenses, fine and late interest
    qint64 deductions = 0; // rebate and discounts

    // What segment A pays.
    qint64 Credit() const { return gross - additions; }
    // What the slip of segment J is worth.
    qint64 Document() const { return gross - additions + deductions; }
};

// Works on the row the item dataset stands on, so it must be called before the cursor moves.
// Besides the item it needs the payment's date and the run's current date, which go to the charge
// computation together.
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
    // Kept as a decimal instead of being turned into cents, because with a TIPO_DESCONTO of P it
    // is a percentage and not an amount of money.
    input.discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
    input.percentDiscount = Text(item, "TIPO_DESCONTO").trimmed() == u"P";
    input.dailyDiscount = Cents(item, "DESCONTO_DIARIO");
    input.discountDate = FieldDate(item, QStringLiteral("DATA_DESCONTO1"));
    input.originalDueDate = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    const bradesco::Charges charges = bradesco::ComputeCharges(
        input, FieldDate(run.Payment(), QStringLiteral("DATA_PAGAMENTO")), run.Now().date());
    // Filled by position, so this order must follow the order of the fields in Amounts. The gross
    // value passes through unchanged; only the two charge sums are computed.
    return {input.gross, charges.additions, charges.deductions};
}

// ---------------------------------------------------------------------------------------------
// File and batch headers and trailers
// ---------------------------------------------------------------------------------------------

// Positions 18-72 of both headers: the paying company and its account. The account's digit is
// the last character of its check digit; the characters before it belong to the number.
void PutCompanyAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    // Both headers call this after their fields up to position 17 and before the company name.
    // Sharing it keeps the account block identical in the file header and in every batch header.
    record.Put(f::kCompanyKind, QStringLiteral("2"))
        .Put(f::kCompanyDocument, DocumentDigits(parameters, "CNPJ_EMPRESA"))
        .Put(f::kCompanyCode, Text(parameters, "IDENTIFICACAO_EMPRESA"))
        .Fill(f::kReserved39, u' ')
        .Put(f::kBranch, Text(parameters, "CODIGO_AGENCIA"))
        .Fill(f::kReserved58, u' ')
        .Put(f::kAccount, Text(parameters, "NUMERO_CONTA_HSBC"))
        .Put(f::kAccountDigit, Text(parameters, "DIGITO_CONTA_HSBC").left(1).toUpper())
        .Fill(f::kReserved72, u' ');
}

QString FileHeader(RemittanceRun& run) {
    const vantofin::Dataset& parameters = run.Parameters();
    namespace h = f::file_header;
    // The control records of the file use fixed batch numbers: 0000 here and 9999 in the trailer.
    // Date and time are written without separators, so 5 March 2024 at 14:07:09 becomes 05032024
    // and 140709.
    RecordWriter record(QStringLiteral("HSBC file header"), f::kLineLength);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, QStringLiteral("0000"))
        .Put(f::kRecordType, QString(QLatin1Char(f::kFileHeaderType)))
        .Fill(h::kReserved9, u' ');
    PutCompanyAccount(record, parameters);
    record.Put(f::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Put(h::kBankName, Name(parameters, "BANCO", 30))
        .Fill(h::kReserved133, u' ')
        .Put(h::kDirection, QStringLiteral("1"))
        .Put(h::kDate, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Put(h::kTime, run.Now().toString(QStringLiteral("HHmmss")))
        .Put(h::kSequence, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Put(h::kVersion, QStringLiteral("020"))
        .Put(h::kDensity, QStringLiteral("01600"))
        .Put(h::kService, QStringLiteral("CPG"))
        .Put(h::kCentury, QStringLiteral("Y2K"))
        .Fill(h::kReserved178, u' ')
        .Fill(h::kReturnKind, u' ')
        .Fill(h::kReserved182, u' ');
    return record.Record();
}

QString BatchHeader(RemittanceRun& run, const Batch& batch) {
    const vantofin::Dataset& parameters = run.Parameters();
    // A slip batch always states service type 01 in its header, whatever service type its items
    // were selected by. Other batches state their own. The item filter is not affected, because it
    // works on the batch values and not on this record.
    const bool slips = GroupOf(batch.modality) == Group::Slip;
    namespace h = f::batch_header;
    RecordWriter record(QStringLiteral("HSBC batch header"), f::kLineLength);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, batch.number)
        .Put(f::kRecordType, QString(QLatin1Char(f::kBatchHeaderType)))
        .Put(h::kOperation, QStringLiteral("C"))
        .Put(h::kServiceType, slips ? QStringLiteral("01") : batch.serviceType)
        .Put(h::kForm, batch.modality)
        .Put(h::kVersion, QStringLiteral("020"))
        .Fill(h::kReserved17, u' ');
    PutCompanyAccount(record, parameters);
    record.Put(f::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Fill(h::kMessage, u' ')
        .Put(h::kAddress, Name(parameters, "ENDERECO", 30))
        .Fill(h::kAddressMore, u' ')
        .Put(h::kCity, Name(parameters, "CIDADE", 20))
        .Put(h::kPostalCode, Text(parameters, "CEP"))
        .Put(h::kPostalCodeSuffix, Text(parameters, "COMPLEMENTO_CEP"))
        .Put(h::kState, UpperWithoutAccents(Text(parameters, "UF").left(2)))
        .Put(h::kCheque, QStringLiteral("N"))
        .Fill(h::kReserved224, u' ');
    return record.Record();
}

// Takes the record count and the total from the batch writer at the moment of the call, so it must
// be built after the last item of the batch has been written and added to the total, and before
// Continue() is called.
QString BatchTrailer(const BatchWriter& batch) {
    namespace t = f::batch_trailer;
    RecordWriter record(QStringLiteral("HSBC batch trailer"), f::kLineLength);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, batch.Values().number)
        .Put(f::kRecordType, QString(QLatin1Char(f::kBatchTrailerType)))
        .Fill(t::kReserved9, u' ')
        .Put(t::kRecords, batch.RecordCount())
        .Fill(t::kReserved24, u' ')
        .Put(t::kTotal, batch.TotalCents())
        .Fill(t::kReserved42, u' ');
    // The same positions hold zeros in a slip batch and blanks in the others, so the group is
    // worked out again from the batch's modality.
    if (GroupOf(batch.Values().modality) == Group::Slip) {
        record.Fill(t::kSlipZeros, u'0');
    } else {
        record.Fill(t::kSlipZeros, u' ');
    }
    record.Fill(t::kReserved58, u' ');
    return record.Record();
}

// Must be built after every batch is closed and before it is written itself: the record count is
// read from the run's totals here, and the one added below stands for this trailer.
QString FileTrailer(RemittanceRun& run, qint64 batchCount) {
    namespace t = f::file_trailer;
    RecordWriter record(QStringLiteral("HSBC file trailer"), f::kLineLength);
    record.Put(f::kBankCode, kBank)
        .Put(f::kBatchNumber, QStringLiteral("9999"))
        .Put(f::kRecordType, QString(QLatin1Char(f::kFileTrailerType)))
        .Fill(t::kReserved9, u' ')
        .Put(t::kBatches, batchCount)
        // Every record of the file, this one included.
        .Put(t::kRecords, run.Totals().recordCount + 1)
        .Fill(t::kReserved30, u' ');
    return record.Record();
}

// ---------------------------------------------------------------------------------------------
// Detail segments
// ---------------------------------------------------------------------------------------------

void WriteSegmentA(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    namespace a = f::segment_a;
    // NextDetail starts a new item in the batch, while segments B and D use SameItemDetail to stay
    // with it. Segment A therefore has to be written before them.
    RecordWriter record = batch.NextDetail(QStringLiteral("HSBC segment A"), u'A');
    record.Put(f::kMovementType, QStringLiteral("0"))
        .Put(f::kMovementCode, QStringLiteral("00"))
        .Put(a::kClearing, UpperWithoutAccents(Text(item, "CODIGO_COMPENSACAO").left(3)))
        .Put(a::kPayeeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"));
    // Branch and account are decided separately. Modality 05 gets a zero branch but keeps the
    // item's account below; 02 is the reverse, with the item's branch and a zero account. For 07
    // and 34 both are replaced by fixed values.
    if (IsAnyOf(modality, {u"05", u"07", u"34"})) {
        record.Put(a::kPayeeBranch, QStringLiteral("00000"));
    } else {
        record.Put(a::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR"));
    }
    record.Fill(a::kReserved29, u' ');
    if (IsAnyOf(modality, {u"02", u"34"})) {
        // Nothing is credited to an account: a cheque, or the guide of segment D.
        record.Fill(a::kPayeeAccount, u'0').Put(a::kPayeeAccountDigit, QStringLiteral("0"));
    } else if (modality == u"07") {
        // A payment order: the bank's placeholder account.
        record.Fill(a::kPayeeAccount, u'1').Put(a::kPayeeAccountDigit, QStringLiteral("1"));
    } else {
        // Only the first character fits the one-position field. An empty digit is written as an
        // explicit blank, which keeps it distinct from a real digit 0.
        const QString digit = Text(item, "DIGITO_CONTA_CORRENTE_HSBC").trimmed();
        record.Put(a::kPayeeAccount, Text(item, "CONTA_CORRENTE_HSBC"))
            .Put(a::kPayeeAccountDigit, digit.isEmpty() ? QStringLiteral(" ") : digit.left(1));
    }
    record.Fill(a::kReserved43, u' ')
        .Put(a::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Put(a::kItemKey, TransferMarkedKey(item))
        .Fill(a::kReserved90, u' ')
        .Put(a::kPaymentDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(a::kCurrency, QStringLiteral("R$"))
        .Fill(a::kReserved105, u' ')
        .Put(a::kAmount, amounts.Credit())
        .Put(a::kNotice, QStringLiteral("N"))
        .Fill(a::kReserved136, u' ')
        .Put(a::kFixedZero, QStringLiteral("0"))
        .Fill(f::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

// Continues the item opened by segment A, so it takes its record through SameItemDetail and may
// not come first. It needs no amounts: it carries only the payee's document and address.
void WriteSegmentB(BatchWriter& batch, const vantofin::Dataset& item) {
    // The hyphen at index 5 is skipped by the two cuts below: "12345-678" gives "12345" and "678".
    // With a text shorter than seven characters the suffix is empty.
    const QString postalCode = Text(item, "CEP_FORNECEDOR");
    namespace b = f::segment_b;
    RecordWriter record = batch.SameItemDetail(QStringLiteral("HSBC segment B"), u'B');
    record.Fill(b::kReserved15, u' ')
        .Put(b::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(b::kPayeeDocument, DocumentDigits(item, "CNPJ_FAVORECIDO"))
        .Put(b::kStreet, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Fill(b::kStreetMore, u' ')
        .Put(b::kDistrict, Name(item, "BAIRRO_FORNECEDOR", 15))
        .Put(b::kCity, Name(item, "CIDADE_FORNECEDOR", 20))
        // The postal code is stored as 99999-999.
        .Put(b::kPostalCode, postalCode.mid(0, 5))
        .Put(b::kPostalCodeSuffix, postalCode.mid(6, 3))
        .Put(b::kState, Text(item, "UF_FORNECEDOR").toUpper())
        .Fill(b::kReserved128, u' ');
    batch.WriteDetail(record);
}

// The social-security guide that follows the segments A and B of a GPS payment.
void WriteSegmentD(BatchWriter& batch, const vantofin::Dataset& item, const Amounts& amounts) {
    // The guide's period is the month and year of the title's due date. Read from the date
    // itself: the text of DATA_VENCIMENTO is year first unless the modality's bank is HSBC.
    const QDate due = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO"));
    namespace d = f::segment_d;
    RecordWriter record = batch.SameItemDetail(QStringLiteral("HSBC segment D"), u'D');
    // The two amounts split the gross value: with gross 10500 and additions 700, the INSS amount
    // is 9800 and the update 700. A due date of 20 March 2024 gives the period 032024; an invalid
    // date passes an empty text instead of a made-up period.
    record.Fill(d::kReserved15, u' ')
        .Put(d::kTaxpayer, DocumentDigits(item, "CNPJ_FAVORECIDO"))
        .Put(d::kPaymentCode, Text(item, "CODIGO_PARAMETRO_PAG_INSS"))
        .Put(d::kCompetence, due.isValid() ? due.toString(QStringLiteral("MMyyyy")) : QString())
        .Put(d::kInssAmount, amounts.Credit())
        .Fill(d::kOtherEntities, u'0')
        .Put(d::kUpdate, amounts.additions)
        .Fill(d::kReserved109, u' ');
    batch.WriteDetail(record);
}

void WriteSegmentJ(BatchWriter& batch, RemittanceRun& run, const Amounts& amounts) {
    const vantofin::Dataset& item = run.Items();
    // The value stated on the slip itself. It goes into both the barcode part and the amount to
    // pay, while the document amount further down is worked back from the gross value and the
    // charges.
    const qint64 faceValue = Cents(item, "VALOR_DOCUMENTO");
    // At most one of the two: a deduction leaves no room for an addition.
    const qint64 deductions = amounts.deductions > 0 ? amounts.deductions : 0;
    // With deductions of 200 and additions of 700, the record states a discount of 200 and
    // additions of 0. The additions appear only when there is no deduction: 0 and 700 are written
    // as 0 and 700.
    const qint64 additions =
        amounts.deductions <= 0 && amounts.additions > 0 ? amounts.additions : 0;
    namespace j = f::segment_j;
    // A slip is complete in this single record, so it opens its own item and no SameItemDetail
    // follows. Its key is cut to 20 characters, unlike the one in segment A, which is passed
    // whole.
    RecordWriter record = batch.NextDetail(QStringLiteral("HSBC segment J"), u'J');
    record.Put(f::kMovementType, QStringLiteral("0"))
        .Put(f::kMovementCode, QStringLiteral("00"))
        .Put(j::kBarcodeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Put(j::kBarcodeCurrency, QStringLiteral("9"))
        .Put(j::kBarcodeDigit, Text(item, "DIGITO_CODIGO_BARRA").left(1))
        .Put(j::kDueFactor, Text(item, "FATOR_VENCIMENTO"))
        .Put(j::kFaceValue, faceValue)
        .Put(j::kFreeField, UpperWithoutAccents(Text(item, "CAMPO_LIVRE")))
        .Put(j::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        // Day first for a slip of HSBC, year first for another bank's: the return reads it in
        // the same order.
        .Put(j::kDueDate, Text(item, "DATA_VENCIMENTO"))
        .Fill(j::kReserved100, u' ')
        .Put(j::kDocumentAmount, amounts.Document())
        .Fill(j::kReserved115, u' ')
        .Put(j::kDiscount, deductions)
        .Fill(j::kReserved130, u' ')
        .Put(j::kAdditions, additions)
        .Put(j::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Fill(j::kReserved153, u' ')
        .Put(j::kAmount, faceValue)
        .Fill(j::kReserved168, u' ')
        .Fill(j::kCurrencyAmount, u'0')
        .Put(j::kItemKey, UpperWithoutAccents(TransferMarkedKey(item).left(20)))
        .Fill(j::kReserved203, u' ')
        .Put(j::kNotice, QStringLiteral("N"))
        .Fill(j::kReserved226, u' ')
        .Fill(f::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class HsbcWriter {
public:
    // Keeps a reference to the run, so the run must outlive the writer. The file object belongs to
    // the writer and counts the batches added while writing, which is why each file needs a writer
    // of its own.
    HsbcWriter(RemittanceRun& run, const Cnab240Limits& limits)
        : run_(run), file_(run, kBank, limits) {}

    void Write() {
        // The batches are read into a list before anything is written, and the loop then opens the
        // items of each one in turn. With no batches the file still gets its header and trailer; a
        // batch without items likewise gets both of its own.
        const std::vector<Batch> batches = ReadBatches(run_);
        file_.WriteControl(FileHeader(run_));
        for (const Batch& values : batches) {
            BatchWriter batch(file_, values);
            batch.WriteHeader(BatchHeader(run_, batch.Values()));
            OpenBatchItems(run_, values, ItemFilter());
            const qint64 records = RecordsOf(GroupOf(values.modality));
            vantofin::Dataset& items = run_.Items();
            for (items.First(); !items.Eof(); items.Next()) {
                // Asks for room for all records of the next item before writing the first of them,
                // so an item is never split over two batches. A GPS item asks for 3: if they do
                // not fit, the batch is closed and continued before its segment A.
                if (batch.Full(records)) {
                    batch.WriteTrailer(BatchTrailer(batch));
                    batch.Continue();
                    // Built from batch.Values() and not from the loop's values, because the
                    // continued batch is described by its writer while the loop variable still
                    // holds what ReadBatches returned.
                    batch.WriteHeader(BatchHeader(run_, batch.Values()));
                }
                try {
                    WriteItem(batch);
                } catch (const Abort&) {
                    // An Abort leaves unchanged, so callers can still tell it from a failure. This
                    // handler must stay ahead of the general one, which turns exceptions into an
                    // Error naming the item.
                    throw;
                } catch (const std::exception& e) {
                    throw Error(
                        QStringLiteral("Item %1: %2").arg(TransferMarkedKey(items), MessageOf(e)));
                }
            }
            batch.WriteTrailer(BatchTrailer(batch));
        }
        // The list counts the batches planned from the data, and BatchesAdded() supplies those
        // opened by Continue(). Both are needed, and the sum is final only after the loop.
        file_.WriteControl(FileTrailer(run_, BatchCount(batches) + file_.BatchesAdded()));
    }

private:
    void WriteItem(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        // Computed once per item, so the segments, the batch total and the amount stated to the
        // run all rest on the same charges.
        const Amounts amounts = AmountsOf(run_);
        // What the bank is asked to pay for the item, as the return echoes it.
        qint64 payment = amounts.Credit();
        // What the item adds to the batch trailer's total: Credit() for segment A payments,
        // Document() for slips. With gross 10500, additions 700 and deductions 200 that is 9800 or
        // 10000. For a slip the amount stated to the run is read from VALOR_DOCUMENTO instead.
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
        // The totals are updated after the segments are written, so an item that throws while
        // being written adds nothing to them. It must happen before the next item, since that one
        // may close the batch and read its total.
        batch.AddToTotal(batchAmount);
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), payment);
        }
        // The run's total counts the gross value for every group, transfers included, so it is not
        // comparable with the batch totals when items carry charges.
        run_.Totals().amountWrittenCents += amounts.gross;
    }

    RemittanceRun& run_;
    Cnab240File file_;
};

} // namespace

const RunVariant& HsbcLayout::Variant() const {
    // The lambda fills the variant on the first call only; later calls return the same object, so
    // the reference stays valid for callers that keep it. ItemsValidated takes its program tag
    // from here as well.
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

// Findings are logged and not thrown, so one item can report several and still reach the plan at
// the end. The checks read the row the item dataset stands on; the caller moves the cursor.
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
    // Applies only when the payee's bank is this one. The digit is tested for empty text, so an
    // account digit of 0 is accepted.
    if (IsAnyOf(modality, {u"01", u"30", u"31"}) && hsbcPayee &&
        (Text(item, "CODIGO_AGENCIA_FORNECEDOR").isEmpty() || Blank(item, "CONTA_CORRENTE") ||
         Text(item, "DIGITO_CONTA_CORRENTE").isEmpty())) {
        run.Log(allFour);
    }
    // A cheque needs only the branch: segment A fills the account with zeros for modality 02, so
    // no account is asked for.
    if (modality == u"02" && Blank(item, "CODIGO_AGENCIA_FORNECEDOR")) {
        run.Log(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    }
    // Unlike the check for 01, 30 and 31, this one does not look at the payee's bank: modality 03
    // needs branch, account and digit in every case.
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
        // Counts the item with the same RecordsOf the writer uses, so the plan and the written
        // batches agree on its size: 1 for a slip, 3 for a GPS payment and 2 for the rest. Items
        // logged above for a missing service type are left out.
        plan_.AddItem(serviceType.toString(), Text(item, "MODALIDADE_PAGAMENTO"),
                      RecordsOf(GroupOf(modality)));
    }
}

void HsbcLayout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

void HsbcLayout::Write(RemittanceRun& run) {
    // A fresh writer for each call, so the file's counts start anew. Errors raised while writing
    // pass through to the caller.
    HsbcWriter writer(run, limits_);
    writer.Write();
}

} // namespace vanto::remittance
