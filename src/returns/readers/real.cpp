#include "returns/readers/real.h"

#include "returns/readers/real_layout.h"

#include "common/errors.h"
#include "returns/readers/frame240.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

namespace vanto::returns {

namespace {

using namespace real_return;

// The grid keeps this much of a name; the display column shows what the grid shows.
constexpr qsizetype kNameWidth = 26;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno Real de 240 posições");
    return layout;
}

using frame240::IsRecord;

// The FEBRABAN reader's rules, but for segment A's own fields and for segment J: the Real
// remittance writes no J-52, so every J answers for a payment.
class RealReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        frame240::CheckFileHeader(line, Layout());
        // Every item of a remittance read as a return would come out without a situation.
        if (line.Raw(kFileDirection) == u"1") {
            ui::Ui().ShowMessage(ui::MessageKind::Warning,
                                 QStringLiteral("Atenção! Não pode ser processado no Retorno um "
                                                "arquivo de Remessa!"));
            throw Abort();
        }
        TF_Processar_Retorno& screen = Screen();
        screen.codigo_origem = 0;
        screen.Label8 = QStringLiteral("Confirmação de Pagamentos");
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
        return segment == u"A" || segment == u"J" || segment == u"O" || segment == u"N";
    }

    void ReadOtherLine(const ReturnLine& line) override {
        if (IsRecord(line, kBatchHeader)) {
            form_ = line.OptionalInteger(kBatchForm);
        }
    }

    static PaymentFields FieldsOf(const QString& segment) {
        if (segment == u"J") {
            return real_return::kSegmentJ;
        }
        if (segment == u"O") {
            return kSegmentO;
        }
        if (segment == u"N") {
            return kSegmentN;
        }
        return real_return::kSegmentA;
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        segment_ = line.Trimmed(kSegment);
        fields_ = FieldsOf(segment_);
        row.FORNECEDOR = line.Trimmed(fields_.name);
        row.BANCO = line.OptionalInteger(fields_.bank);
        row.AGENCIA = line.Trimmed(fields_.branch);
        row.DIGITO_AGENCIA = line.Trimmed(fields_.branchDigit);
        row.CONTA_CORRENTE = line.OptionalInteger(fields_.account);
        row.DIGITO_CONTA_CORRENTE = line.Trimmed(fields_.accountDigit);
        // A bill of this bank names the branch and account in its code.
        if (segment_ == u"O" && row.BANCO == kOBranchInCode) {
            row.AGENCIA = line.Trimmed(kOCodeBranch);
            row.CONTA_CORRENTE = line.OptionalInteger(kOCodeAccount);
        }
        row.VALOR_DOCUMENTO = line.Cents(fields_.paidAmount);
        row.VALOR_PAGAMENTO = row.VALOR_DOCUMENTO;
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
        // The first code answers for the line; the others only detail it.
        const bool paid = row.IR1 == u"00";
        const bool scheduled = row.IR1 == u"BD";
        if (!paid && !scheduled) {
            row.SITUACAO = QStringLiteral("REJEITADO");
            return;
        }
        row.SITUACAO = QStringLiteral("OK");
        // A scheduling only confirms the date the bank will pay on: the title stays open.
        row.AGENDAMENTO = scheduled ? 1 : 0;
        row.DATA_PAGAMENTO = line.Date(fields_.paymentDate, DateOrder::DDMMYYYY);
    }

    ItemReference Reference(const ReturnLine& line) override {
        const QString written = line.Trimmed(fields_.key);
        // The remittance writes the item's type in front of its key: a transfer's number is of
        // another table and must never settle a title. The key is taken as it stands; anything
        // but digits is refused by the skeleton with the field named.
        ItemKind kind = ItemKind::Payment;
        QString type = QStringLiteral("D");
        QString key = written;
        if (written.size() > 1 && (written.front() == QLatin1Char(kTransferMarker) ||
                                   written.front() == QLatin1Char(kTitleMarker))) {
            if (written.front() == QLatin1Char(kTransferMarker)) {
                kind = ItemKind::Transfer;
                type = QStringLiteral("T");
            }
            key = written.mid(1).trimmed();
        }
        return {kind, key, fields_.key, type};
    }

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
        return {kBatchRecords, kBatchTotal, std::nullopt};
    }

    QString CampoTotal(const ReturnRow& row) const override {
        const bool byName = segment_ == u"J" || (segment_ == u"O" && row.BANCO != kOBranchInCode);
        if (!byName) {
            return ReturnReader::CampoTotal(row);
        }
        return (row.BANCO ? QString::number(*row.BANCO) : QString()) + QLatin1Char('/') +
               row.FORNECEDOR.left(kNameWidth);
    }

    bool ProcessEnabled(const ReturnRows& rows) const override {
        // The screen weighs the rows itself: scheduled rows settle nothing.
        (void)rows;
        return true;
    }

    std::optional<qint64> form_;
    QString segment_;
    PaymentFields fields_ = real_return::kSegmentA;
};

} // namespace

void ReadRealReturn(TF_Processar_Retorno& screen) {
    RealReader(screen).Run();
}

} // namespace vanto::returns
