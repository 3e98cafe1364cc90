#include "returns/readers/itau.h"

#include "returns/readers/itau_layout.h"

#include "common/errors.h"
#include "returns/readers/frame240.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

namespace vanto::returns {

namespace {

constexpr qint64 kItau = 341;
// The grid keeps this much of a name; the display column shows what the grid shows.
constexpr qsizetype kNameWidth = 26;
using namespace itau_return;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno Itaú de 240 posições");
    return layout;
}

using frame240::IsRecord;

class ItauReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        frame240::CheckFileHeader(line, Layout());
        frame240::RefuseRemittance(line);
        // Until one of its lines says a payment was made, the file only confirms schedulings.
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
        if (segment == u"A" || segment == u"O" || segment == u"N") {
            return true;
        }
        // The J-52 completes a slip's J, and the J of a PIX QR item carries the code of the
        // payment its segment A answers for: neither is a payment of its own.
        return segment == u"J" && line.Raw(kOptionalRecord) != u"52" &&
               batchModality_ != QLatin1String(kPixQrModality);
    }

    void ReadOtherLine(const ReturnLine& line) override {
        if (IsRecord(line, kBatchHeader)) {
            batchModality_ = line.Trimmed(kBatchModality);
            modality_ = line.OptionalInteger(kBatchModality);
            batchOfTaxes_ = false;
        }
    }

    void DecideOrigin(const ReturnLine& line) override {
        lineSchedules_ = true;
        for (const FieldSpec& code : kOccurrences) {
            if (line.Trimmed(code) == u"00") {
                lineSchedules_ = false;
            }
        }
        TF_Processar_Retorno& screen = Screen();
        if (lineSchedules_) {
            screen.codigo_origem = 1;
            screen.Label8 = QStringLiteral("Confirmação de Agendamento");
        } else {
            screen.codigo_origem = 0;
            screen.Label8 = QStringLiteral("Confirmação de Pagamentos");
            paymentConfirmation_ = true;
        }
    }

    // The columns of the line's segment; a tax's by its code.
    PaymentFields FieldsOf(const ReturnLine& line) const {
        const QString segment = line.Trimmed(kSegment);
        if (segment == u"A") {
            return kSegmentA;
        }
        if (segment == u"J") {
            return kSegmentJ;
        }
        if (segment == u"O") {
            return kSegmentO;
        }
        const QString tax = line.Raw(kNTax);
        for (const TaxFields& fields : kTaxes) {
            if (tax == QLatin1String(fields.code)) {
                return SegmentN(fields);
            }
        }
        line.Fail(ReturnLine::FieldName(kNTax) +
                  QStringLiteral(" não é um tributo do leiaute: \"%1\"").arg(tax));
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        segment_ = line.Trimmed(kSegment);
        fields_ = FieldsOf(line);
        batchOfTaxes_ = batchOfTaxes_ || segment_ == u"N";
        row.FORNECEDOR = line.Trimmed(fields_.name);
        row.BANCO = line.OptionalInteger(fields_.bank);
        row.AGENCIA = line.Trimmed(fields_.branch);
        row.DIGITO_AGENCIA = line.Trimmed(fields_.branchDigit);
        row.CONTA_CORRENTE = line.OptionalInteger(fields_.account);
        row.DIGITO_CONTA_CORRENTE = line.Trimmed(fields_.accountDigit);
        // A bill collected by Itaú names the branch and account in its code.
        if (segment_ == u"O" && row.BANCO == kItau) {
            row.AGENCIA = line.Trimmed(kOCodeBranch);
            row.CONTA_CORRENTE = line.OptionalInteger(kOCodeAccount);
        }
        row.VALOR_DOCUMENTO = line.Cents(fields_.documentAmount);
        row.VALOR_PAGAMENTO = line.Cents(fields_.paymentAmount);
        row.DATA_VENCIMENTO = line.OptionalDate(fields_.dueDate, DateOrder::DDMMYYYY);
        row.TIPO_DOCUMENTO = 0;
        row.FORMA_PAGAMENTO = modality_;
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
        const bool ok =
            row.HasOccurrence(lineSchedules_ ? QStringLiteral("BD") : QStringLiteral("00"));
        row.SITUACAO = ok ? QStringLiteral("OK") : QStringLiteral("REJEITADO");
        if (ok) {
            row.DATA_PAGAMENTO = line.Date(fields_.paymentDate, DateOrder::DDMMYYYY);
            // A file that also confirms payments is settled as a payment confirmation: a payment
            // it only scheduled must leave its title open.
            row.AGENDAMENTO = lineSchedules_ ? 1 : 0;
        }
    }

    ItemReference Reference(const ReturnLine& line) override {
        const QString key = line.Trimmed(fields_.key);
        // A transfer's key carries its marker: its number is of another table.
        if (key.startsWith(u'T')) {
            return {ItemKind::Transfer, key.mid(1), fields_.key, QStringLiteral("T")};
        }
        return {ItemKind::Payment, key, fields_.key, QStringLiteral("D")};
    }

    // This reader settles payment items only.
    bool SettlesTransfers() const override { return false; }
    bool TitleNumberIsTheKey() const override { return true; }

    FieldSpec PaymentDateField(const ReturnLine& line) const override {
        (void)line;
        return fields_.paymentDate;
    }

    // What the remittance summed in the batch trailer: the amount it asked for, which a tax
    // segment keeps where its tax puts the payment.
    FieldSpec TotalledAmountField(const ReturnLine& line) const override {
        (void)line;
        return segment_ == u"N" ? fields_.paymentAmount : fields_.documentAmount;
    }

    TrailerControl FileTrailerControl() const override {
        return {kFileRecords, std::nullopt, kFileBatches};
    }

    BatchRecord BatchRecordOf(const ReturnLine& line) const override {
        return frame240::BatchRecordOf(line);
    }

    TrailerControl BatchTrailerControl(const ReturnLine& trailer) const override {
        (void)trailer;
        return {kBatchRecords, batchOfTaxes_ ? kTaxBatchTotal : kBatchTotal, std::nullopt};
    }

    QString CampoTotal(const ReturnRow& row) const override {
        const bool byName = segment_ == u"J" || (segment_ == u"O" && row.BANCO != kItau);
        if (!byName) {
            return ReturnReader::CampoTotal(row);
        }
        return (row.BANCO ? QString::number(*row.BANCO) : QString()) + QLatin1Char('/') +
               row.FORNECEDOR.left(kNameWidth);
    }

    void Conclude() override {
        // One paid line makes the whole file a payment confirmation.
        TF_Processar_Retorno& screen = Screen();
        screen.codigo_origem = paymentConfirmation_ ? 0 : 1;
        if (paymentConfirmation_) {
            screen.Label8 = QStringLiteral("Confirmação de Pagamentos");
        }
    }

    bool ProcessEnabled(const ReturnRows& rows) const override {
        if (paymentConfirmation_) {
            return true;
        }
        // In a file of schedulings only, every rejected row is a refused scheduling, which the
        // settlement records; when everything was scheduled there is nothing to process.
        for (const ReturnRow& row : rows) {
            if (row.SITUACAO == u"REJEITADO") {
                return true;
            }
        }
        return false;
    }

    // From the batch header in force.
    QString batchModality_;
    std::optional<qint64> modality_;
    // Whether the batch pays taxes: its trailer's total is narrower.
    bool batchOfTaxes_ = false;
    // The payment line being read: its segment, its columns and whether it only confirms a
    // scheduling.
    QString segment_;
    PaymentFields fields_ = kSegmentA;
    bool lineSchedules_ = true;
    // Whether any payment line said a payment was made.
    bool paymentConfirmation_ = false;
};

} // namespace

void ReadItauReturn(TF_Processar_Retorno& screen) {
    ItauReader(screen).Run();
}

} // namespace vanto::returns
