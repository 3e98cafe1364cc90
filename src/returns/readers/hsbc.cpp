#include "returns/readers/hsbc.h"

#include "returns/readers/hsbc_layout.h"

#include "returns/readers/frame240.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"

#include <algorithm>

namespace vanto::returns {

namespace {

using namespace hsbc_return;

// The grid keeps this much of a name; the display column shows what the grid shows.
constexpr qsizetype kNameWidth = 26;
// Digits that fit qint64 whatever they are.
constexpr qsizetype kMaxDigits = 18;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno HSBC de 240 posições");
    return layout;
}

using frame240::IsRecord;

bool AllDigits(QStringView text) {
    return !text.isEmpty() && text.size() <= kMaxDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

class HsbcReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        frame240::CheckFileHeader(line, Layout());
        // A remittance leaves the kind blank, which stops it here.
        const qint64 kind = line.Integer(kReturnKind);
        TF_Processar_Retorno& screen = Screen();
        screen.codigo_origem = static_cast<int>(kind);
        consistencyReport_ = kind == kConsistencyReport - '0';
        screen.Label8 = consistencyReport_ ? QStringLiteral("Consistência de Arquivo")
                                           : QStringLiteral("Confirmação de Pagamentos");
    }

    std::optional<FieldSpec> HeaderBankField() const override { return kBankCode; }

    void CheckTrailer(const ReturnLine& last) override {
        frame240::CheckFileTrailer(last, Layout());
    }

    // Segments B and D complete the A before them: only A and J answer for a payment.
    bool IsPaymentLine(const ReturnLine& line) override {
        line.RequireLength(kLineLength, Layout());
        if (!IsRecord(line, kDetail)) {
            return false;
        }
        const QString segment = line.Trimmed(kSegment);
        return segment == u"A" || segment == u"J";
    }

    void ReadOtherLine(const ReturnLine& line) override {
        if (IsRecord(line, kBatchHeader)) {
            serviceType_ = line.OptionalInteger(kServiceType);
            form_ = line.OptionalInteger(kPaymentForm);
        }
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        slip_ = line.Trimmed(kSegment) == u"J";
        fields_ = slip_ ? kSegmentJ : kSegmentA;
        row.FORNECEDOR = line.Trimmed(fields_.name);
        row.BANCO = line.OptionalInteger(fields_.bank);
        row.AGENCIA = line.Trimmed(fields_.branch);
        row.DIGITO_AGENCIA = QString();
        row.CONTA_CORRENTE = line.OptionalInteger(fields_.account);
        row.DIGITO_CONTA_CORRENTE = line.Trimmed(fields_.accountDigit);
        row.VALOR_DOCUMENTO = line.Cents(fields_.paidAmount);
        row.VALOR_PAGAMENTO = row.VALOR_DOCUMENTO;
        // The remittance writes a slip's due date as the item query gives it: day first only
        // for a slip of HSBC.
        const DateOrder dueOrder =
            slip_ && row.BANCO != kDayFirstDueDateBank ? DateOrder::YYYYMMDD : DateOrder::DDMMYYYY;
        row.DATA_VENCIMENTO = line.OptionalDate(fields_.dueDate, dueOrder);
        row.TIPO_DOCUMENTO = serviceType_;
        row.FORMA_PAGAMENTO = form_;
        row.IR1 = line.Trimmed(kOccurrence);
        row.CODIGO_BANCO = line.Integer(kBankCode);
    }

    void Judge(const ReturnLine& line, ReturnRow& row) override {
        // Without a payment date the bank said nothing about the payment: the row stays without
        // a situation and the settlement takes it as rejected.
        if (line.Raw(fields_.paymentDate) == u"00000000") {
            return;
        }
        const bool ok =
            row.IR1 == (consistencyReport_ ? QStringLiteral("BD") : QStringLiteral("00"));
        if (!ok) {
            row.SITUACAO = QStringLiteral("REJEITADO");
            rejection_ = rejection_ || consistencyReport_;
            return;
        }
        row.SITUACAO = QStringLiteral("OK");
        row.DATA_PAGAMENTO = line.Date(fields_.paymentDate, DateOrder::DDMMYYYY);
        // A consistency report only says the bank took the payment in.
        row.AGENDAMENTO = consistencyReport_ ? 1 : 0;
    }

    ItemReference Reference(const ReturnLine& line) override {
        const QString written = line.Trimmed(fields_.key);
        // A transfer's key carries its marker: its number is of another table and must never
        // settle a title.
        const bool transfer = written.size() > 1 && written.front() == QLatin1Char(kTransferMarker);
        QString key = transfer ? written.mid(1) : written;
        // The grid shows the item's number as the database keeps it. Anything but digits is left
        // as written, for the skeleton to refuse with the field named.
        key = AllDigits(key) ? QString::number(key.toLongLong()) : written;
        if (transfer) {
            return {ItemKind::Transfer, key, fields_.key, QStringLiteral("T")};
        }
        return {ItemKind::Payment, key, fields_.key, QStringLiteral("D")};
    }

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
        return {kBatchRecords, kBatchAmount, std::nullopt};
    }

    QString CampoTotal(const ReturnRow& row) const override {
        if (!slip_) {
            return ReturnReader::CampoTotal(row);
        }
        return (row.BANCO ? QString::number(*row.BANCO) : QString()) + QLatin1Char('/') +
               row.FORNECEDOR.left(kNameWidth);
    }

    // A consistency report leaves something to process only when the bank refused a line.
    bool ProcessEnabled(const ReturnRows& rows) const override {
        (void)rows;
        return !consistencyReport_ || rejection_;
    }

    bool consistencyReport_ = false;
    bool rejection_ = false;
    // From the batch header in force.
    std::optional<qint64> serviceType_;
    std::optional<qint64> form_;
    // The payment line being read.
    bool slip_ = false;
    PaymentFields fields_ = kSegmentA;
};

} // namespace

void ReadHsbcReturn(TF_Processar_Retorno& screen) {
    HsbcReader(screen).Run();
}

} // namespace vanto::returns
