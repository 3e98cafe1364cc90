#include "returns/readers/santander.h"

#include "returns/readers/santander_layout.h"

#include "common/errors.h"
#include "returns/readers/frame240.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

#include <algorithm>

namespace vanto::returns {

namespace {

using namespace santander_return;

// The grid keeps this much of a name; the display column shows what the grid shows.
constexpr qsizetype kNameWidth = 26;
// Digits that fit qint64 whatever they are.
constexpr qsizetype kMaxDigits = 18;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno Santander de 240 posições");
    return layout;
}

using frame240::IsRecord;

bool AllDigits(QStringView text) {
    return !text.isEmpty() && text.size() <= kMaxDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

class SantanderReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        frame240::CheckFileHeader(line, Layout());
        frame240::RefuseRemittance(line);
        // Until one of its lines says a payment was made, the file confirms none.
        Screen().codigo_origem = 1;
    }

    std::optional<FieldSpec> HeaderBankField() const override { return kBankCode; }

    void CheckTrailer(const ReturnLine& last) override {
        frame240::CheckFileTrailer(last, Layout());
    }

    bool IsPaymentLine(const ReturnLine& line) override {
        line.RequireLength(kLineLength, Layout());
        if (!IsRecord(line, kDetail)) {
            return false;
        }
        const QString segment = line.Trimmed(kSegment);
        if (segment == u"A" || segment == u"I" || segment == u"O" || segment == u"N") {
            return true;
        }
        // The J-52 completes a slip's J: it answers for no payment of its own.
        return segment == u"J" &&
               !(line.Raw(kMovementType) == u" " && line.Raw(kOptionalRecord) == u"52");
    }

    void ReadOtherLine(const ReturnLine& line) override {
        if (IsRecord(line, kBatchHeader)) {
            form_ = line.OptionalInteger(kBatchForm);
            identifiedBatch_ = false;
        }
    }

    void DecideOrigin(const ReturnLine& line) override {
        for (const FieldSpec& code : kOccurrences) {
            if (line.Trimmed(code) == u"00") {
                TF_Processar_Retorno& screen = Screen();
                screen.codigo_origem = 0;
                screen.Label8 = QStringLiteral("Confirmação de Pagamentos");
                paymentConfirmation_ = true;
                return;
            }
        }
    }

    static PaymentFields FieldsOf(const QString& segment) {
        if (segment == u"I") {
            return kSegmentI;
        }
        if (segment == u"J") {
            return kSegmentJ;
        }
        if (segment == u"O") {
            return kSegmentO;
        }
        if (segment == u"N") {
            return kSegmentN;
        }
        return kSegmentA;
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        segment_ = line.Trimmed(kSegment);
        fields_ = FieldsOf(segment_);
        identifiedBatch_ = identifiedBatch_ || segment_ == u"I";
        row.FORNECEDOR = line.Trimmed(fields_.name);
        row.BANCO = line.OptionalInteger(fields_.bank);
        row.AGENCIA = line.Trimmed(fields_.branch);
        row.DIGITO_AGENCIA = line.Trimmed(fields_.branchDigit);
        row.CONTA_CORRENTE = line.OptionalInteger(fields_.account);
        row.DIGITO_CONTA_CORRENTE = line.Trimmed(fields_.accountDigit);
        row.VALOR_DOCUMENTO = line.Cents(fields_.documentAmount);
        row.VALOR_PAGAMENTO = line.Cents(fields_.paymentAmount);
        row.DATA_VENCIMENTO = line.OptionalDate(fields_.dueDate, DateOrder::DDMMYYYY);
        row.TIPO_DOCUMENTO = 0;
        row.FORMA_PAGAMENTO = form_;
        row.IR1 = line.Trimmed(kOccurrences[0]);
        row.IR2 = line.Trimmed(kOccurrences[1]);
        row.IR3 = line.Trimmed(kOccurrences[2]);
        row.IR4 = line.Trimmed(kOccurrences[3]);
        row.IR5 = line.Trimmed(kOccurrences[4]);
        row.CODIGO_BANCO = line.Integer(kBankCode);
    }

    void Judge(const ReturnLine& line, ReturnRow& row) override {
        // Without a payment date the bank said nothing about the payment: the row stays without
        // a situation and the settlement takes it as rejected.
        if (line.Raw(fields_.paymentDate) == u"00000000") {
            return;
        }
        // Any of the five codes may say the payment was made.
        if (row.HasOccurrence(QStringLiteral("00"))) {
            row.SITUACAO = QStringLiteral("OK");
            row.DATA_PAGAMENTO = line.Date(fields_.paymentDate, DateOrder::DDMMYYYY);
        } else {
            row.SITUACAO = QStringLiteral("REJEITADO");
        }
    }

    ItemReference Reference(const ReturnLine& line) override {
        const QString written = line.Trimmed(fields_.key);
        // A transfer's key carries its marker: its number is of another table and must never
        // settle a title.
        if (written.size() > 1 && written.front() == QLatin1Char(kTransferMarker)) {
            return {ItemKind::Transfer, written.mid(1), fields_.key, QStringLiteral("T")};
        }
        // The grid shows the item's number as the database keeps it. Anything but digits is left
        // as written, for the skeleton to refuse with the field named: reduced to its digits, a
        // garbled key could name another item.
        const QString key = AllDigits(written) ? QString::number(written.toLongLong()) : written;
        return {ItemKind::Payment, key, fields_.key, QStringLiteral("D")};
    }

    // This reader settles payment items only.
    bool SettlesTransfers() const override { return false; }
    bool TitleNumberIsTheKey() const override { return true; }

    FieldSpec PaymentDateField(const ReturnLine& line) const override {
        (void)line;
        return fields_.paymentDate;
    }

    FieldSpec TotalledAmountField(const ReturnLine& line) const override {
        (void)line;
        return fields_.askedAmount;
    }

    TrailerControl FileTrailerControl() const override {
        return {kFileRecords, std::nullopt, kFileBatches};
    }

    BatchRecord BatchRecordOf(const ReturnLine& line) const override {
        return frame240::BatchRecordOf(line);
    }

    TrailerControl BatchTrailerControl(const ReturnLine& trailer) const override {
        (void)trailer;
        // The trailer sums the gross amounts, and an identified transfer's line carries only
        // its nominal amount: such a batch is held to its count alone.
        if (identifiedBatch_) {
            return {kBatchRecords, std::nullopt, std::nullopt};
        }
        return {kBatchRecords, kBatchTotal, std::nullopt};
    }

    QString CampoTotal(const ReturnRow& row) const override {
        const bool byName = segment_ == u"I" || segment_ == u"J" || segment_ == u"O";
        if (!byName) {
            return ReturnReader::CampoTotal(row);
        }
        return (row.BANCO ? QString::number(*row.BANCO) : QString()) + QLatin1Char('/') +
               row.FORNECEDOR.left(kNameWidth);
    }

    void Conclude() override { Screen().codigo_origem = paymentConfirmation_ ? 0 : 1; }

    // A file in which no line says a payment was made leaves nothing to process.
    bool ProcessEnabled(const ReturnRows& rows) const override {
        (void)rows;
        return paymentConfirmation_;
    }

    // From the batch header in force.
    std::optional<qint64> form_;
    // Whether the batch holds identified transfers: its trailer's total is not the lines' sum.
    bool identifiedBatch_ = false;
    // The payment line being read.
    QString segment_;
    PaymentFields fields_ = kSegmentA;
    // Whether any payment line said a payment was made.
    bool paymentConfirmation_ = false;
};

} // namespace

void ReadSantanderReturn(TF_Processar_Retorno& screen) {
    SantanderReader(screen).Run();
}

} // namespace vanto::returns
