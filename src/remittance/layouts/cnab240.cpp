/*
 * Checks payment items and writes them as a CNAB 240 file of 240-character records grouped in
 * batches. Validation comes first: each item's findings are logged and its record count goes into
 * plan_, which ItemsValidated then asks whether the file as a whole can be written. Write hands
 * the run to a Cnab240Writer, whose base class walks the batches and calls back for headers, items
 * and trailers. The writer picks the segments by the modality's group and lets the layout fill
 * most of them. GroupOf, RecordsOf and WriteItem have to agree on every group, or the planned
 * counts no longer match the records written.
 */
#include "remittance/layouts/cnab240.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/cnab240_fields.h"
#include "remittance/layouts/layout_fields.h"
#include "text/taxpayer.h"
#include "text/text.h"

#include <initializer_list>

namespace vanto::remittance {

using namespace layout;
namespace f = cnab240_fields;

using text::DigitsOnly;
using text::DigitsZeroPad8;
using text::SpacePadRight;
using text::UpperWithoutAccents;

namespace cnab240 {

// Counts the days from 7 October 1997 and folds them into four digits. Day 9999 is 21 February
// 2025; the next day, 10000, gives (10000 - 1000) % 9000 + 1000 = 1000, so one factor can stand
// for several dates 9000 days apart.
int DueDateFactor(QDate dueDate) {
    static const QDate kBase(1997, 10, 7);
    // A missing date or one before the base has no factor. Barcode writes the zero as "0000".
    if (!dueDate.isValid() || dueDate < kBase) {
        return 0;
    }
    const qint64 days = kBase.daysTo(dueDate);
    // The first thousand days keep their plain count: 10 October 1997 gives 3, which Barcode pads
    // to "0003".
    if (days < 1000) {
        return static_cast<int>(days);
    }
    // Four digits run from 1000 to 9999: 9000 days to a turn.
    return static_cast<int>((days - 1000) % 9000 + 1000);
}

// Gross amount times 10000 does not fit 64 bits for every amount a column holds.
__extension__ typedef __int128 Wide;

// The gross amount as a share of the accumulated revenue, in hundredths of a percent, with ties
// rounded to the even neighbour. 50.00 on 800.00 is 5000 * 10000 / 80000 = 625, that is 6.25%.
qint64 SimplesRate(qint64 grossCents, qint64 revenueCents) {
    // Validate logs the same case for modality 18 before anything is written; this check keeps the
    // division below from ever seeing a zero.
    if (revenueCents == 0) {
        throw Error(QStringLiteral("DARF Simples sem receita bruta acumulada: a alíquota não pode "
                                   "ser calculada."));
    }
    // Widened before the multiplication: widening the finished product would be too late to stop
    // an overflow.
    const Wide numerator = static_cast<Wide>(grossCents) * 10000;
    Wide quotient = numerator / revenueCents;
    Wide remainder = numerator % revenueCents;
    // C++ gives the remainder the sign of the numerator, while the rounding test below compares
    // magnitudes.
    if (remainder < 0) {
        remainder = -remainder;
    }
    // The cast comes before the minus sign because the lowest 64-bit value has no positive
    // counterpart in 64 bits.
    const Wide divisor = revenueCents < 0 ? -static_cast<Wide>(revenueCents) : revenueCents;
    // The sign is taken from the operands, as a quotient cut to zero has lost it: -3 over 40000
    // gives quotient 0 and remainder 30000, and must round to -1.
    const bool negative = (numerator < 0) != (revenueCents < 0);
    // Gross 1 on revenue 4000 is 2.5 and stays at 2; gross 3 on 4000 is 7.5 and goes to 8.
    if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0)) {
        quotient += negative ? -1 : 1;
    }
    return static_cast<qint64>(quotient);
}

} // namespace cnab240

namespace {

using cnab240::Charges;
using cnab240::Group;

// Trimmed so that a value padded with blanks still equals the two-character codes it is compared
// with.
QString Modality(const vantofin::Dataset& item) {
    return Text(item, "MODALIDADE_PAGAMENTO").trimmed();
}

// Works out what was added to and taken off a title item, for segments B and J. A transfer returns
// the default Charges untouched. The amounts are kept as Decimal so that a percentage discount is
// not rounded before it is summed; the segments turn the result into cents.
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
    // The discount counts while the payment date is no later than the discount date; paying on
    // that very day still earns it. Without a valid discount date there is none.
    if (discountDate.isValid() && discountDate >= paymentDate) {
        const Decimal discount = Decimal::FromVariant(item.Field(QStringLiteral("DESCONTO")));
        // Adding 2 to the scale divides the percentage by 100 without rounding: 5 percent becomes
        // 0.05, which on a gross of 200.00 takes off 10.00. Any other discount type is an amount
        // in money.
        deductions = deductions + (Text(item, "TIPO_DESCONTO").trimmed() == u"P"
                                       ? gross * Decimal{discount.mantissa, discount.scale + 2}
                                       : discount);
    }
    const QDate originalDue = FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // The daily discount needs a payment on or before the original due date and a run before it.
    // The days are counted from the day of the run, not from the payment date: a run on the 10th
    // for a slip due on the 15th takes five daily discounts.
    if (originalDue.isValid() && originalDue >= paymentDate && today < originalDue) {
        deductions = deductions + money("DESCONTO_DIARIO") * Decimal{today.daysTo(originalDue), 0};
    }
    charges.deductions = deductions;
    return charges;
}

// The 44 characters of a bank slip's barcode: bank, currency, check digit, due factor, value
// and free field.
QString Barcode(const vantofin::Dataset& item) {
    // The pieces add up to 3 + 1 + 1 + 4 + 10 + 25 = 44 characters, and both branches below put
    // them in the same order.
    const QString bank = text::ZeroPadLeft(Text(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const QString freeField = SpacePadRight(UpperWithoutAccents(Text(item, "CAMPO_LIVRE")), 25);
    const qint64 documentValue = Cents(item, "VALOR_DOCUMENTO");
    // With a face value on the item, the check digit and due factor stored with it are used as
    // they are, so the barcode matches the slip that was read.
    if (documentValue != 0) {
        return bank + QStringLiteral("9") + Text(item, "DIGITO_CODIGO_BARRA").left(1) +
               text::ZeroPadLeft(Text(item, "FATOR_VENCIMENTO"), 4) +
               text::ZeroPadLeft(QString::number(documentValue), 10) + freeField;
    }
    // Without a face value the barcode is rebuilt from the original due date and the gross amount.
    // The stored check digit cannot serve then, since it belongs to other contents.
    const int factor =
        cnab240::DueDateFactor(FieldDate(item, QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
    // The "0" after the currency digit holds the check digit's place, so that the rest already
    // stands where it belongs when the digit is computed.
    QString barcode = bank + QStringLiteral("90") + text::ZeroPadLeft(QString::number(factor), 4) +
                      text::ZeroPadLeft(QString::number(Cents(item, "VALOR_BRUTO")), 10) +
                      freeField;
    // Index 4 is the fifth character, after three of bank and one of currency. The digit is
    // computed before the placeholder is replaced and depends on all the other parts, so nothing
    // may be changed after this step.
    barcode[4] = QChar(u'0' + text::BarcodeCheckDigit(barcode));
    return barcode;
}

// The batch's item filter: modality and service type, bound as text.
const BatchFilter& ItemLines() {
    // The service type has a second line because an SQL equality never matches null: items without
    // a service type need "is null" to be found at all. The modality has no such line.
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
    // These counts mirror the segments WriteItem produces: A and B for a credit, J and J-52 for a
    // slip, all four for Pix, N for a tax. A segment added there has to be added here as well,
    // since both the validation's plan and the writer's ItemRecords rely on it.
    switch (group) {
    case Group::Credit:
    case Group::Slip:
        return 2;
    case Group::Pix:
        return 4;
    case Group::Bill:
        // Segment O alone, or O followed by W when the bill is an FGTS payment.
        return fgts ? 2 : 1;
    case Group::Tax:
        return 1;
    case Group::Nothing:
        return 0;
    }
    return 0;
}

// Just the value 1 counts as yes. The answer decides on segment W, on the item's record count and,
// through lastFgts_, on the version a batch header may state.
bool Fgts(const vantofin::Dataset& item) {
    return FieldNumber(item, QStringLiteral("PAGAMENTO_FGTS")) == 1;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class Cnab240Writer final : public BatchFileWriter {
public:
    // The bank code is asked of the constructor's argument, as the base class is built before
    // layout_ is set.
    Cnab240Writer(const Cnab240Layout& layout, RemittanceRun& run)
        : BatchFileWriter(run, layout.BankCode(run), layout.limits_), layout_(layout) {}

    // The inherited WriteBatches drives the run; the overrides below are its callbacks and are not
    // meant to be called from outside.
    void Write() { WriteBatches(); }

private:
    QString FileHeader() override { return layout_.FileHeader(run_); }

    // The flag passed on is that of the item written last, because only WriteItem sets it; before
    // the first item it is false.
    QString BatchHeader(const Batch& batch) override {
        return layout_.BatchHeader(run_, batch, lastFgts_);
    }

    const BatchFilter& ItemFilter() const override { return ItemLines(); }

    // Has to run before the batch's items are counted or written, since ItemRecords and WriteItem
    // both read group_. One group is enough for a batch: the item filter binds a single modality.
    void StartBatch(const Batch& batch) override {
        group_ = layout_.GroupOf(batch.modality.trimmed());
    }

    // The group comes from the batch and only the FGTS mark from the item, so two bills of one
    // batch may take one and two records.
    qint64 ItemRecords(const vantofin::Dataset& item) const override {
        return RecordsOf(group_, Fgts(item));
    }

    // Writes the item's segments in the fixed order of its group, then adds its amount to the
    // totals. The charges are worked out once, so that segments B and J of one item state the same
    // figures.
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
            // Segment W completes the segment O just written, so it follows it directly.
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
        // Added only after the segments are written: if one of them throws, the item is in no
        // total. The gross amount is used here, as in the segments' own amount fields, with no
        // charges applied again.
        const qint64 gross = Cents(item, "VALOR_BRUTO");
        batch.AddToTotal(gross);
        // A transfer's key comes from another table than a title item's, so no amount is stated
        // under it.
        if (!IsTransfer(item)) {
            run_.StateItemAmount(item.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")), gross);
        }
        run_.Totals().amountWrittenCents += gross;
        // Kept for the next batch header, which is built without an item at hand.
        lastFgts_ = Fgts(item);
    }

    // Bills paid by barcode. Unlike segments A, J and N, this one takes its payment date from the
    // item rather than from the payment. The barcode is cut to 44 characters and then padded to
    // 44, so a shorter one keeps its digits on the left.
    void WriteSegmentO(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        namespace o = f::segment_o;
        RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment O"), u'O');
        record.Put(f::kMovementType, QStringLiteral("0"))
            .Put(f::kMovementCode, QStringLiteral("00"))
            .Put(o::kBarcode,
                 SpacePadRight(UpperWithoutAccents(Text(item, "CODIGO_BARRA_BOLETO").left(44)), 44))
            .Put(o::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
            .Put(o::kDueDate, DateText(item, "DATA_VENCIMENTO_BOLETO"))
            .Put(o::kPaymentDate, DateText(item, "DATA_PAGAMENTO_BOLETO"))
            .Put(o::kAmount, Cents(item, "VALOR_BRUTO"))
            .Put(o::kItemKey, TypedItemKey(item, 20))
            .Put(o::kBankNumber, Text(item, "NOSSO_NUMERO").left(20))
            .Fill(o::kReserved163, u' ')
            .Fill(f::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    // Writes the part shared by the taxes, leaves the middle to PutTaxFields, whose fields differ
    // by modality, and closes with the occurrence codes.
    void WriteSegmentN(BatchWriter& batch) {
        const vantofin::Dataset& item = run_.Items();
        namespace n = f::segment_n;
        RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment N"), u'N');
        record.Put(f::kMovementType, QStringLiteral("0"))
            .Put(f::kMovementCode, QStringLiteral("00"))
            .Put(n::kItemKey, TypedItemKey(item, 20))
            .Fill(n::kBankNumber, u' ')
            .Put(n::kTaxpayerName, Name(item, "NOME_CONTRIBUINTE", 30))
            .Put(n::kPaymentDate, DateText(run_.Payment(), "DATA_PAGAMENTO"))
            .Put(n::kAmount, Cents(item, "VALOR_BRUTO"));
        layout_.PutTaxFields(record, run_, batch.Values().modality.trimmed());
        record.Fill(f::kOccurrenceCodes, u' ');
        batch.WriteDetail(record);
    }

    // Closes a batch with the figures its BatchWriter has gathered, so it can be built only after
    // the last item. The total is the sum WriteItem added: items of 100.00 and 50.00 give 15000.
    QString BatchTrailer(const BatchWriter& batch) override {
        namespace t = f::batch_trailer;
        RecordWriter record(QStringLiteral("CNAB 240 batch trailer"), f::kLineLength);
        record.Put(f::kBankCode, file_.BankCode())
            .Put(f::kBatchNumber, batch.Values().number)
            .Put(f::kRecordType, QString(QLatin1Char(f::kBatchTrailerType)))
            .Fill(t::kReserved9, u' ')
            .Put(t::kRecords, batch.RecordCount())
            .Put(t::kTotal, batch.TotalCents())
            .Fill(t::kCurrencyTotal, u'0')
            .Fill(t::kDebitNotice, u'0')
            .Fill(t::kReserved66, u' ')
            .Fill(t::kOccurrences, u' ');
        return record.Record();
    }

    // Carries "9999" in place of a batch number, as the file header carries "0000": neither
    // belongs to a batch. The record count is one ahead of the running total because this record
    // is still being built: ten records so far are stated as 11.
    QString FileTrailer(qint64 batchCount) override {
        namespace t = f::file_trailer;
        RecordWriter record(QStringLiteral("CNAB 240 file trailer"), f::kLineLength);
        record.Put(f::kBankCode, file_.BankCode())
            .Put(f::kBatchNumber, QStringLiteral("9999"))
            .Put(f::kRecordType, QString(QLatin1Char(f::kFileTrailerType)))
            .Fill(t::kReserved9, u' ')
            .Put(t::kBatches, batchCount)
            // Every record of the file, this one included.
            .Put(t::kRecords, run_.Totals().recordCount + 1)
            .Fill(t::kAccounts, u'0')
            .Fill(t::kReserved36, u' ');
        return record.Record();
    }

    // Held by reference, so the layout must outlive the writer. Cnab240Layout::Write ensures this
    // by keeping the writer as a local.
    const Cnab240Layout& layout_;
    // The FGTS mark of the last item written. It is carried across batches and not reset by
    // StartBatch.
    bool lastFgts_ = false;
    // The current batch's group. It starts as Nothing, for which WriteItem throws, so an item
    // written without StartBatch cannot slip through.
    Group group_ = Group::Nothing;
};

// ---------------------------------------------------------------------------------------------
// The layout
// ---------------------------------------------------------------------------------------------

Cnab240Layout::Cnab240Layout(const Cnab240Limits& limits) : limits_(limits), plan_(limits) {}

// Builds the settings under the given layout name, so that a variant differing in name alone need
// not repeat them.
RunVariant Cnab240Layout::VariantNamed(const QString& layout) {
    RunVariant v;
    v.layout = layout;
    v.programTag = 7863;
    v.documentCheck = DocumentCheck::Never;
    v.directoryRule = DirectoryRule::MissingRowOrBlank;
    v.existingFile = ExistingFileRule::AskUntilFree;
    return v;
}

// Built on the first call and then shared, which lets the method return a reference.
const RunVariant& Cnab240Layout::Variant() const {
    static const RunVariant variant = VariantNamed(QStringLiteral("cnab240"));
    return variant;
}

// Appears in the messages that refuse a modality, so the user sees which layout turned it down.
QString Cnab240Layout::LayoutName() const {
    return QStringLiteral("CNAB 240");
}

// Logs everything wrong with the current item and counts it for the plan. It does not stop at the
// first finding, so the user gets the whole list in one pass.
void Cnab240Layout::Validate(RemittanceRun& run) {
    ValidateItem(run);

    const vantofin::Dataset& item = run.Items();
    const QString modality = Modality(item);
    const Group group = GroupOf(modality);
    // What the file could not carry must not leave in it uncounted or counted without a record:
    // such items are refused here, and nothing is written until they are mended.
    const QVariant serviceType = item.Field(QStringLiteral("FINALIDADE_DOC"));
    // A null and a text of blanks are reported alike here, yet treated differently below: only the
    // null is kept out of the plan.
    if (serviceType.isNull() || serviceType.toString().trimmed().isEmpty()) {
        run.Log(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    }
    // An empty modality is left out of this message, which would otherwise name no code at all.
    if (!modality.isEmpty() && group == Group::Nothing) {
        run.Log(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                    .arg(modality, LayoutName()));
    }
    // SimplesRate would throw on the same zero in the middle of writing; here it becomes a finding
    // on the item instead.
    if (group == Group::Tax && modality == u"18" &&
        Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0) {
        run.Log(QStringLiteral("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode "
                               "ser calculada!"));
    }

    // Service type and modality go in untrimmed. An item already reported is still counted, and
    // one of group Nothing adds 0 records.
    if (!serviceType.isNull()) {
        plan_.AddItem(serviceType.toString(), Text(item, "MODALIDADE_PAGAMENTO"),
                      RecordsOf(group, Fgts(item)));
    }
}

// Relies on Validate having run for all items, because plan_ is filled there one item at a time.
void Cnab240Layout::ItemsValidated(RemittanceRun& /*run*/) {
    // The whole file is known once every item is counted. Its finding belongs to no title.
    const QString refusal = plan_.Refusal();
    if (!refusal.isEmpty()) {
        LogRemittanceInconsistency(refusal, 0, 0, Variant().programTag);
    }
}

// A fresh writer for each call, so no group or FGTS mark is carried over from an earlier run.
void Cnab240Layout::Write(RemittanceRun& run) {
    Cnab240Writer writer(*this, run);
    writer.Write();
}

// Checks the fields that the modality makes compulsory. The checks are independent, so one item
// can log several findings.
void Cnab240Layout::ValidateItem(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const vantofin::Dataset& parameters = run.Parameters();
    const QString modality = Modality(item);
    // The same five codes GroupOf maps to Credit. A code added to one list belongs in the other,
    // or its account goes out unchecked.
    const bool credit = IsAnyOf(modality, {u"01", u"03", u"05", u"41", u"43"});
    const bool branchBlank = Blank(item, "CODIGO_AGENCIA_FORNECEDOR");
    const bool branchDigitBlank = Blank(item, "DIGITO_AGENCIA_FORNECEDOR");

    // Slips need the bank code too: it opens their barcode.
    if ((credit || IsAnyOf(modality, {u"30", u"31"})) && Blank(item, "CODIGO_BANCO_FORNECEDOR")) {
        run.Log(QStringLiteral("Código banco fornecedor incorreto!"));
    }
    // Modality 02 is asked only for the branch and its digit, not for an account.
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
    // Both values go into the file header. They belong to the bank's parameters and not to the
    // item, so a gap there is reported again for each item.
    if (Blank(parameters, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") ||
        Blank(parameters, "DENSIDADE_GRAVACAO_PAGFOR")) {
        run.Log(QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação "
                               "Remessa\" não estão preenchidos corretamente no Cadastro do "
                               "Banco ") +
                Text(parameters, "CODIGO_BANCO"));
    }
}

// Applies to modality 31 alone; modality 30, though also in the Slip group, passes without these
// checks.
void Cnab240Layout::ValidateSlip(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    if (Modality(item) != u"31") {
        return;
    }
    // A Bradesco slip is known by its nosso número, any other by the barcode's free field.
    const QString code =
        Text(item, Text(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == u"237" ? "NOSSO_NUMERO"
                                                                             : "CAMPO_LIVRE");
    // More than four characters must remain after trimming: "1234" is refused and "12345"
    // accepted. CODIGO_INDICE is required because segment J writes it as the currency.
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

// Requires a numeric title number for credits of modality 01 with document type 01 or 03; all
// other items, transfers included, leave at once.
void Cnab240Layout::ValidateTitleReference(RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    const QString documentType = Text(item, "TIPO_DOCUMENTO").trimmed();
    if (IsTransfer(item) || Modality(item) != u"01" ||
        (documentType != u"01" && documentType != u"03")) {
        return;
    }
    // The first 10 characters once the first "-" and then the first "/" are gone.
    QString number = Text(item, "NUMERO_TITULO");
    // Only the first of each separator goes: "12-34/5" becomes "12345", but "1-2-3" becomes "12-3"
    // and is refused below.
    for (const QChar separator : {u'-', u'/'}) {
        const qsizetype at = number.indexOf(separator);
        if (at >= 0) {
            number.remove(at, 1);
        }
    }
    bool numeric = false;
    // Ten digits fit easily into 64 bits, so the conversion fails on the characters and not on the
    // size. An empty number fails as well, while a letter from the eleventh character on is not
    // seen.
    number.left(10).toLongLong(&numeric);
    if (!numeric) {
        run.Log(QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, "
                               "este número de título não é válido!"));
    }
}

// Decides which segments an item gets. It expects a trimmed code, as " 01" would match nothing.
// Codes outside the lists give Nothing, which Validate reports and WriteItem refuses.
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

// Padded to three digits, so bank "1" is written as "001".
QString Cnab240Layout::BankCode(RemittanceRun& run) const {
    return text::ZeroPadLeft(Text(run.Parameters(), "CODIGO_BANCO"), 3);
}

// Picks the version for the batch header by modality; an empty result means that none is stated.
// The lists are wider than GroupOf's, so a code found here is not thereby accepted by the layout.
QString Cnab240Layout::BatchVersion(RemittanceRun& run, const QString& modality, bool fgts) const {
    if (IsAnyOf(modality, {u"01", u"03", u"05", u"41", u"43", u"02", u"44", u"45", u"47"})) {
        // Bank 41 states the file version from its parameters, padded to three digits, where the
        // others state "045". The comparison uses the column's text before any padding.
        if (Text(run.Parameters(), "CODIGO_BANCO").trimmed() == u"41") {
            return text::ZeroPadLeft(Text(run.Parameters(), "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3);
        }
        return QStringLiteral("045");
    }
    if (IsAnyOf(modality, {u"30", u"31"})) {
        return QStringLiteral("040");
    }
    // The FGTS mark matters only for a modality in none of the three lists, since the earlier ones
    // have returned by then.
    if (IsAnyOf(modality, {u"11", u"16", u"17", u"18", u"21", u"22", u"23", u"24"}) || fgts) {
        return QStringLiteral("012");
    }
    return QString();
}

// Shared by the file header and the batch headers, so both name the company alike. Punctuation is
// removed before the cut to 14; the other way round, a formatted document would lose digits.
void Cnab240Layout::PutCompany(RecordWriter& record, const vantofin::Dataset& parameters) {
    record
        .Put(f::kCompanyKind,
             static_cast<qint64>(FieldNumber(parameters, QStringLiteral("TIPO_INSCRICAO_EMPRESA"))))
        .Put(f::kCompanyDocument, DigitsOnly(Text(parameters, "CNPJ_EMPRESA")).left(14));
}

// The digit column may hold two characters: of "12", the "1" goes into the account digit and the
// "2" into the digit for branch and account together. Upper case turns an "x" into "X".
void Cnab240Layout::PutAccount(RecordWriter& record, const vantofin::Dataset& parameters) {
    const QString accountDigit = Text(parameters, "DIGITO_CONTA").toUpper();
    record.Put(f::kBranch, Text(parameters, "CODIGO_AGENCIA").left(5))
        .Put(f::kBranchDigit, CharAt(Text(parameters, "DIGITO_AGENCIA"), 0))
        .Put(f::kAccount, Text(parameters, "NUMERO_CONTA").left(12))
        .Put(f::kAccountDigit, CharAt(accountDigit, 0))
        .Put(f::kBranchAccountDigit, CharAt(accountDigit, 1));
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

// Cut to nine characters and then filled with zeros on the left: "12345" becomes "000012345". The
// file header writes the same column without this treatment.
QString Cnab240Layout::BatchAgreement(RemittanceRun& run) const {
    return text::ZeroPadLeft(Text(run.Parameters(), "CODIGO_CONVENIO_PAGAMENTO").left(9), 9);
}

// For these modalities the batch header states payment form "01"; for the rest the field stays
// blank.
bool Cnab240Layout::StatesPaymentForm(const QString& modality) const {
    return IsAnyOf(modality, {u"01", u"02", u"03", u"05", u"41", u"43", u"44", u"45", u"47"});
}

QString Cnab240Layout::BarcodeOf(const vantofin::Dataset& item, const QString&) const {
    return UpperWithoutAccents(Barcode(item));
}

// The first record of the file. The payment's number serves as the file's sequence, and "PIX" is
// written only when REMESSA_PIX is 1.
QString Cnab240Layout::FileHeader(RemittanceRun& run) const {
    const vantofin::Dataset& parameters = run.Parameters();
    namespace h = f::file_header;
    RecordWriter record(QStringLiteral("CNAB 240 file header"), f::kLineLength);
    record.Put(f::kBankCode, BankCode(run))
        .Put(f::kBatchNumber, QStringLiteral("0000"))
        .Put(f::kRecordType, QString(QLatin1Char(f::kFileHeaderType)))
        .Fill(h::kReserved9, u' ');
    PutCompany(record, parameters);
    record.Put(f::kAgreement, Text(parameters, "CODIGO_CONVENIO_PAGAMENTO"));
    PutAccount(record, parameters);
    record.Put(f::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Put(h::kBankName, BankName(run))
        .Fill(h::kReserved133, u' ')
        .Put(h::kDirection, QStringLiteral("1"))
        .Put(h::kDate, run.Now().toString(QStringLiteral("ddMMyyyy")))
        .Put(h::kTime, run.Now().toString(QStringLiteral("HHmmss")))
        .Put(h::kSequence, Text(run.Payment(), "NUMERO_PAGAMENTO"))
        .Put(h::kVersion, FileVersion(run))
        .Put(h::kDensity, FileDensity(run))
        .Put(h::kBankReserved, FieldNumber(run.Payment(), QStringLiteral("REMESSA_PIX")) == 1
                                   ? QStringLiteral("PIX")
                                   : QString())
        .Fill(h::kReserved192, u' ');
    return record.Record();
}

// Opens a batch. The trimmed modality is used for the decisions, while the record receives the
// batch's own value.
QString Cnab240Layout::BatchHeader(RemittanceRun& run, const Batch& batch, bool fgts) const {
    const vantofin::Dataset& parameters = run.Parameters();
    const QString modality = batch.modality.trimmed();
    namespace h = f::batch_header;
    RecordWriter record(QStringLiteral("CNAB 240 batch header"), f::kLineLength);
    record.Put(f::kBankCode, BankCode(run))
        .Put(f::kBatchNumber, batch.number)
        .Put(f::kRecordType, QString(QLatin1Char(f::kBatchHeaderType)))
        .Put(h::kOperation, QStringLiteral("C"))
        .Put(h::kServiceType, batch.serviceType)
        .Put(h::kForm, batch.modality);
    const QString version = BatchVersion(run, modality, fgts);
    // The version is explicitly omitted rather than skipped, so the record is told that the field
    // was left out on purpose.
    if (version.isEmpty()) {
        record.Omit(h::kVersion);
    } else {
        record.Put(h::kVersion, version);
    }
    record.Fill(h::kReserved17, u' ');
    PutCompany(record, parameters);
    record.Put(f::kAgreement, BatchAgreement(run));
    PutAccount(record, parameters);
    record.Put(f::kCompanyName, Name(parameters, "RAZAO_SOCIAL_EMPRESA", 30))
        .Fill(h::kMessage, u' ')
        .Put(h::kAddress, Name(parameters, "ENDERECO", 30))
        .Fill(h::kAddressMore, u' ')
        .Put(h::kCity, Name(parameters, "CIDADE", 20))
        .Put(h::kPostalCode, Text(parameters, "CEP"))
        .Put(h::kPostalCodeSuffix, Text(parameters, "COMPLEMENTO_CEP"))
        .Put(h::kState, UpperWithoutAccents(Text(parameters, "UF").left(2)));
    if (StatesPaymentForm(modality)) {
        record.Put(h::kPaymentForm, QStringLiteral("01"));
    } else {
        record.Fill(h::kPaymentForm, u' ');
    }
    record.Fill(h::kReserved225, u' ').Fill(h::kOccurrences, u' ');
    return record.Record();
}

// Splits the payee's account digit over two fields in the way PutAccount does for the payer, but
// trims it first, so that a leading blank is not taken for the digit.
void Cnab240Layout::PutPayeeAccount(RecordWriter& record, const vantofin::Dataset& item) {
    const QString accountDigit = Text(item, "DIGITO_CONTA_CORRENTE").trimmed();
    namespace a = f::segment_a;
    record.Put(a::kPayeeBank, Text(item, "CODIGO_BANCO_FORNECEDOR"))
        .Put(a::kPayeeBranch, Text(item, "CODIGO_AGENCIA_FORNECEDOR"))
        .Put(a::kPayeeBranchDigit, CharAt(Text(item, "DIGITO_AGENCIA_FORNECEDOR"), 0))
        .Put(a::kPayeeAccount, Text(item, "CONTA_CORRENTE"))
        .Put(a::kPayeeAccountDigit, CharAt(accountDigit, 0))
        .Put(a::kPayeeBranchAccountDigit, CharAt(accountDigit, 1));
}

// The amount is the gross one, since charges do not appear in segment A. The effective date and
// amount are zeros, as nothing has been paid yet when the file is written.
void Cnab240Layout::PutPayment(RecordWriter& record, RemittanceRun& run) {
    const vantofin::Dataset& item = run.Items();
    namespace a = f::segment_a;
    record.Put(a::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Put(a::kItemKey, TypedItemKey(item, 20))
        .Put(a::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Put(a::kCurrency, QStringLiteral("BRL"))
        .Fill(a::kCurrencyAmount, u'0')
        .Put(a::kAmount, Cents(item, "VALOR_BRUTO"))
        .Fill(a::kBankNumber, u' ')
        .Fill(a::kEffectiveDate, u'0')
        .Fill(a::kEffectiveAmount, u'0');
}

// Padding first lets "2" and "02" count as the same kind. Only 02 and 12 give "PP"; a blank or
// unknown kind falls to "CC".
void Cnab240Layout::PutAccountKind(RecordWriter& record, const vantofin::Dataset& item) {
    const QString kind = text::ZeroPadLeft(Text(item, "TIPO_CONTA_TITULO_PAGAR").trimmed(), 2);
    record.Put(f::segment_a::kAccountKind,
               kind == u"02" || kind == u"12" ? QStringLiteral("PP") : QStringLiteral("CC"));
}

// The first record of a credit. It takes no charges; those follow in segment B, which must come
// right after it.
void Cnab240Layout::WriteSegmentA(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    const QString modality = batch.Values().modality.trimmed();
    namespace a = f::segment_a;
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment A"), u'A');
    record.Put(f::kMovementType, QStringLiteral("0"))
        .Put(f::kMovementCode, QStringLiteral("00"))
        .Put(a::kClearing, Text(item, "CODIGO_COMPENSACAO"));
    PutPayeeAccount(record, item);
    PutPayment(record, run);
    record.Fill(a::kInformation, u' ')
        .Put(a::kDocPurpose, Text(item, "COMP_TIPO_SERVICO"))
        .Put(a::kTedPurpose, Text(item, "FINALIDADE_DOC"));
    // Only modalities 41 and 43 state the kind of account; the others leave it blank.
    if (IsAnyOf(modality, {u"41", u"43"})) {
        PutAccountKind(record, item);
    } else {
        record.Fill(a::kAccountKind, u' ');
    }
    record.Fill(a::kReserved227, u' ')
        .Put(a::kNotice, QStringLiteral("0"))
        .Fill(f::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

void Cnab240Layout::PutPayeeDocument(RecordWriter& record, const vantofin::Dataset& item) {
    record.Put(f::segment_b::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(f::segment_b::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(14));
}

// The postal code is brought to eight digits and then split 5 and 3: "1310100" becomes "01310100",
// written as "01310" and "100". Without the padding, a lost leading zero would shift both parts.
void Cnab240Layout::PutPayeeAddress(RecordWriter& record, const vantofin::Dataset& item) {
    const QString postalCode = DigitsZeroPad8(Text(item, "CEP_FORNECEDOR"));
    namespace b = f::segment_b;
    record.Put(b::kStreet, Name(item, "ENDERECO_FORNECEDOR", 30))
        .Fill(b::kStreetMore, u' ')
        .Put(b::kDistrict, Name(item, "BAIRRO_FORNECEDOR", 15))
        .Put(b::kCity, Name(item, "CIDADE_FORNECEDOR", 20))
        .Put(b::kPostalCode, postalCode.mid(0, 5))
        .Put(b::kPostalCodeSuffix, postalCode.mid(5, 3))
        .Put(b::kState, UpperWithoutAccents(Text(item, "UF_FORNECEDOR")));
}

// Completes segment B with the title's values. For a transfer the deductions are zero, because
// ChargesOf returns before reading any column.
void Cnab240Layout::PutTitleValues(RecordWriter& record, const vantofin::Dataset& item,
                                   const Charges& charges) {
    namespace b = f::segment_b;
    record.Put(b::kDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
        .Put(b::kDocumentAmount, Cents(item, "VALOR_BRUTO"))
        .Put(b::kRebate, Cents(item, "ABATIMENTO"))
        .Put(b::kDiscount, charges.deductions.Cents())
        .Put(b::kInterest, Cents(item, "VALOR_MORA"))
        .Fill(b::kFine, u'0')
        .Fill(b::kPayeeCode, u' ')
        .Put(b::kNotice, QStringLiteral("0"));
}

// Adds the payee's document, address and title values to the credit started by segment A. The
// three helpers fill neighbouring parts of one record, which is written only once all are in
// place.
void Cnab240Layout::WriteSegmentB(BatchWriter& batch, RemittanceRun& run,
                                  const Charges& charges) const {
    const vantofin::Dataset& item = run.Items();
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment B"), u'B');
    record.Fill(f::segment_b::kReserved15, u' ');
    PutPayeeDocument(record, item);
    PutPayeeAddress(record, item);
    PutTitleValues(record, item, charges);
    record.Fill(f::segment_b::kSiapeCode, u'0').Fill(f::segment_b::kReserved233, u' ');
    batch.WriteDetail(record);
}

// Writes the slip's barcode and amounts. The nominal value is worked back from the gross amount so
// that the record adds up: gross 105.00 with additions 7.00 and deductions 2.00 gives 100.00, and
// 100.00 + 7.00 - 2.00 is 105.00 again.
void Cnab240Layout::WriteSegmentJ(BatchWriter& batch, RemittanceRun& run,
                                  const Charges& charges) const {
    const vantofin::Dataset& item = run.Items();
    const qint64 gross = Cents(item, "VALOR_BRUTO");
    const Decimal nominal = Decimal::FromCents(gross) - charges.additions + charges.deductions;
    namespace j = f::segment_j;
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment J"), u'J');
    record.Put(f::kMovementType, QStringLiteral("0"))
        .Put(f::kMovementCode, QStringLiteral("00"))
        .Put(j::kBarcode, BarcodeOf(item, batch.Values().modality.trimmed()))
        .Put(j::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 30))
        .Put(j::kDueDate, DateText(item, "DATA_VENCIMENTO_ORIGINAL"))
        .Put(j::kNominalAmount, nominal.Cents())
        .Put(j::kDiscount, charges.deductions.Cents())
        .Put(j::kAdditions, charges.additions.Cents())
        .Put(j::kPaymentDate, DateText(run.Payment(), "DATA_PAGAMENTO"))
        .Put(j::kAmount, gross)
        .Fill(j::kCurrencyAmount, u'0')
        .Put(j::kItemKey, TypedItemKey(item, 20))
        .Fill(j::kBankNumber, u' ')
        .Put(j::kCurrency, Text(item, "CODIGO_INDICE"))
        .Fill(j::kReserved225, u' ')
        .Fill(f::kOccurrenceCodes, u' ');
    batch.WriteDetail(record);
}

// Documents are cut to 15 characters here, one more than in segment B, so the two cuts cannot
// share one helper.
void Cnab240Layout::PutPayerAndPayee(RecordWriter& record, const vantofin::Dataset& item) {
    namespace j52 = f::segment_j52;
    record.Put(j52::kPayerKind, PersonType(item, "TIPO_PESSOA_PAGADOR"))
        .Put(j52::kPayerDocument, DigitsOnly(Text(item, "CNPJ_CPF_PAGADOR")).left(15))
        .Put(j52::kPayerName, Name(item, "RAZAO_SOCIAL_PAGADOR", 40))
        .Put(j52::kPayeeKind, PersonType(item, "TIPO_PESSOA_FAVORECIDO"))
        .Put(j52::kPayeeDocument, DigitsOnly(Text(item, "CNPJ_FAVORECIDO")).left(15))
        .Put(j52::kPayeeName, Name(item, "RAZAO_SOCIAL_FAVORECIDO", 40));
}

// Names the slip's payer, payee and drawer. It goes out under the letter J like the record before
// it; the "52" is what tells the two apart.
void Cnab240Layout::WriteSegmentJ52(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    namespace j52 = f::segment_j52;
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment J-52"), u'J');
    record.Fill(j52::kReserved15, u' ')
        .Put(f::kMovementCode, QStringLiteral("00"))
        .Put(j52::kOptionalRecord, QStringLiteral("52"));
    PutPayerAndPayee(record, item);
    record.Put(j52::kDrawerKind, PersonType(item, "TIPO_PESSOA_SACADOR"))
        .Put(j52::kDrawerDocument, DigitsOnly(Text(item, "CNPJ_CPF_SACADOR")).left(15))
        .Put(j52::kDrawerName, Name(item, "RAZAO_SOCIAL_SACADOR", 40))
        .Fill(j52::kReserved188, u' ');
    batch.WriteDetail(record);
}

// Follows segment O for FGTS bills only and carries the seal number and its digit, each cut to its
// width. The free information lines stay blank.
void Cnab240Layout::WriteSegmentW(BatchWriter& batch, RemittanceRun& run) const {
    const vantofin::Dataset& item = run.Items();
    namespace w = f::segment_w;
    RecordWriter record = batch.NextDetail(QStringLiteral("CNAB 240 segment W"), u'W');
    record.Put(w::kComplementNumber, QStringLiteral("1"))
        .Put(w::kUse, QStringLiteral("1"))
        .Fill(w::kInformation1, u' ')
        .Fill(w::kInformation2, u' ')
        .Put(w::kTaxIdentifier, QStringLiteral("01"))
        .Put(w::kStandardSeal, Text(item, "NUMERO_LACRE_CONECT_SOCIAL").left(9))
        .Put(w::kStandardSealDigit, Text(item, "DIGITO_LACRE_CONECT_SOCIAL").left(2))
        .Fill(w::kStandardReserved, u' ')
        .Fill(w::kOccurrences, u' ');
    batch.WriteDetail(record);
}

// The opening common to the three taxes; PutTaxFields calls it before adding what differs. The
// modality itself serves as the tax code.
void Cnab240Layout::PutTaxpayer(RecordWriter& record, const vantofin::Dataset& item,
                                const QString& modality) {
    namespace n = f::segment_n;
    record.Put(n::kRevenueCode, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Put(n::kTaxpayerKind, Text(item, "TIPO_CONTRIBUINTE").left(2))
        .Put(n::kTaxpayerId, DigitsOnly(Text(item, "ID_CONTRIBUINTE")).left(14))
        .Put(n::kTaxCode, modality.left(2));
}

// Fills the middle of segment N for modality 16, 17 or 18. The three sets are alternatives within
// one record, so exactly one of them is written.
void Cnab240Layout::PutTaxFields(RecordWriter& record, RemittanceRun& run,
                                 const QString& modality) const {
    const vantofin::Dataset& item = run.Items();
    const qint64 gross = Cents(item, "VALOR_BRUTO");
    // Modalities 16 and 18 state late interest and other entities as one sum: 3.00 and 2.00 go out
    // as 5.00. Modality 17 has a separate field for the other entities and does not use this sum.
    const qint64 interestAndOthers =
        Cents(item, "VALOR_MORA") + Cents(item, "VALOR_OUTRAS_ENTIDADES");
    namespace n = f::segment_n;
    PutTaxpayer(record, item, modality);
    if (modality == u"16") {
        record.Put(n::kDarfPeriod, Text(item, "EXERCICIO").left(8))
            .Put(n::kDarfReference, Text(item, "NUMERO_REFERENCIA_TRIBUTO").left(17))
            .Put(n::kDarfPrincipal, gross)
            .Put(n::kDarfFine, Cents(item, "MULTA"))
            .Put(n::kDarfInterest, interestAndOthers)
            .Put(n::kDarfDueDate, DateText(item, "DATA_VENCIMENTO_SEM_FORMATO"))
            .Fill(n::kDarfReserved, u' ');
    } else if (modality == u"17") {
        record.Put(n::kGpsPeriod, Text(item, "EXERCICIO").left(6))
            .Put(n::kGpsAmount, gross)
            .Put(n::kGpsOtherEntities, Cents(item, "VALOR_OUTRAS_ENTIDADES"))
            .Fill(n::kGpsMonetaryUpdate, u'0')
            .Fill(n::kGpsReserved, u' ');
    } else if (modality == u"18") {
        // Read once, so that the revenue stated and the rate derived from it cannot differ.
        const qint64 revenue = Cents(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
        record.Put(n::kSimplesPeriod, Text(item, "EXERCICIO").left(8))
            .Put(n::kSimplesRevenue, revenue)
            .Put(n::kSimplesRate, cnab240::SimplesRate(gross, revenue))
            .Put(n::kSimplesPrincipal, gross)
            .Put(n::kSimplesFine, Cents(item, "MULTA"))
            .Put(n::kSimplesInterest, interestAndOthers)
            .Fill(n::kSimplesReserved, u' ');
    } else {
        // GroupOf's Tax list must match the branches above: a code added there alone would end
        // here, after part of the file has been produced.
        throw Error(QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!")
                        .arg(modality, LayoutName()));
    }
}

} // namespace vanto::remittance
