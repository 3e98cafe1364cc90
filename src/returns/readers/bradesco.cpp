#include "returns/readers/bradesco.h"

#include "returns/readers/bradesco_layout.h"

#include "common/errors.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

namespace vanto::returns {

namespace {

using namespace bradesco_return;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno Bradesco de 500 posições");
    return layout;
}

class BradescoReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    bool SchedulingConfirmation() const { return Screen().codigo_origem == 1; }

    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        line.RequireLength(kLineLength, Layout());
        const QString recordType = line.Raw(kHeaderRecordType);
        if (recordType != u"0") {
            line.Fail(QStringLiteral("o header de um %1 começa com \"0\", e esta linha começa "
                                     "com \"%2\"")
                          .arg(Layout(), recordType));
        }
        if (line.Raw(kProcessingType) == u"0") {
            ui::Ui().ShowMessage(
                ui::MessageKind::Warning,
                QStringLiteral(
                    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
            throw Abort();
        }
        TF_Processar_Retorno& screen = Screen();
        screen.codigo_origem = static_cast<int>(line.Integer(kOrigin));
        screen.Label8 = SchedulingConfirmation() ? QStringLiteral("Confirmação de Agendamento")
                                                 : QStringLiteral("Confirmação de Pagamentos");
    }

    void CheckTrailer(const ReturnLine& last) override {
        if (last.Raw(kHeaderRecordType) != u"9") {
            last.Fail(QStringLiteral("a última linha de um %1 é o trailer, que começa com \"9\": "
                                     "o arquivo está incompleto")
                          .arg(Layout()));
        }
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        line.RequireLength(kLineLength, Layout());
        row.CGC = line.Trimmed(kDocument);
        row.FORNECEDOR = line.Trimmed(kName);
        row.BANCO = line.OptionalInteger(kBank);
        row.AGENCIA = line.Trimmed(kBranch);
        row.DIGITO_AGENCIA = line.Trimmed(kBranchDigit);
        row.CONTA_CORRENTE = line.OptionalInteger(kAccount);
        row.DIGITO_CONTA_CORRENTE = line.Trimmed(kAccountDigit);
        row.VALOR_DOCUMENTO = line.Cents(kDocumentAmount);
        row.VALOR_PAGAMENTO = line.Cents(kPaymentAmount);
        row.TIPO_DOCUMENTO = line.OptionalInteger(kDocumentType);
        row.FORMA_PAGAMENTO = line.OptionalInteger(kModality);
        row.IR1 = line.Trimmed(kOccurrences[0]);
        row.IR2 = line.Trimmed(kOccurrences[1]);
        row.IR3 = line.Trimmed(kOccurrences[2]);
        row.IR4 = line.Trimmed(kOccurrences[3]);
        row.IR5 = line.Trimmed(kOccurrences[4]);
        row.NUMERO_TITULO = line.Trimmed(kTitleNumber);
        row.DATA_VENCIMENTO = line.OptionalDate(kDueDate, DateOrder::YYYYMMDD);
    }

    void Judge(const ReturnLine& line, ReturnRow& row) override {
        // Without an effective date the bank said nothing about the payment: the row stays
        // without a situation and the settlement takes it as rejected.
        if (line.Raw(kPaymentDate) == u"00000000") {
            return;
        }
        // "HF" answers for the payment itself even in a scheduling confirmation.
        const bool paymentRule =
            !SchedulingConfirmation() || row.HasOccurrence(QStringLiteral("HF"));
        const bool ok = paymentRule ? row.HasOccurrence(QStringLiteral("BW")) ||
                                          row.HasOccurrence(QStringLiteral("HF"))
                                    : row.HasOccurrence(QStringLiteral("BD")) ||
                                          row.HasOccurrence(QStringLiteral("HA"));
        row.SITUACAO = ok ? QStringLiteral("OK") : QStringLiteral("REJEITADO");
        if (ok) {
            row.DATA_PAGAMENTO = line.Date(kPaymentDate, DateOrder::YYYYMMDD);
        }
    }

    ItemReference Reference(const ReturnLine& line) override {
        const QString marker = line.Raw(kMarker);
        const bool typed = marker == u"D" || marker == u"T";
        const FieldSpec& field = typed ? kShortKey : kLongKey;
        const QString type = typed ? marker : QStringLiteral("X");
        if (marker == u"T") {
            return {ItemKind::Transfer, line.Trimmed(field), field, type};
        }
        // A modality 30 slip is known by its tracking code.
        const ItemKind kind =
            line.Raw(kModality) == u"30" ? ItemKind::TrackingCode : ItemKind::Payment;
        return {kind, line.Trimmed(field), field, type};
    }

    FieldSpec PaymentDateField(const ReturnLine& line) const override {
        (void)line;
        return kPaymentDate;
    }

    FieldSpec TotalledAmountField(const ReturnLine& line) const override {
        (void)line;
        return kPaymentAmount;
    }

    TrailerControl FileTrailerControl() const override {
        return {kTrailerRecords, kTrailerTotal, std::nullopt};
    }

    bool ProcessEnabled(const ReturnRows& rows) const override {
        // A scheduling confirmation in which everything was scheduled leaves nothing to settle;
        // under it, every rejected row is a scheduling rejection.
        if (!SchedulingConfirmation()) {
            return true;
        }
        for (const ReturnRow& row : rows) {
            if (row.SITUACAO == u"REJEITADO") {
                return true;
            }
        }
        return false;
    }
};

} // namespace

void ReadBradescoReturn(TF_Processar_Retorno& screen) {
    BradescoReader(screen).Run();
}

} // namespace vanto::returns
