#include "returns/readers/cnab240.h"

#include "returns/readers/cnab240_reader.h"
#include "returns/readers/frame240.h"

#include "common/errors.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

#include <algorithm>

namespace vanto::returns {

namespace {

using namespace cnab240_return;

// The grid keeps this much of a name; the display column shows what the grid shows.
constexpr qsizetype kNameWidth = 26;
// Digits that fit qint64 whatever they are.
constexpr qsizetype kMaxDigits = 18;

using frame240::IsRecord;

bool AllDigits(QStringView text) {
    return !text.isEmpty() && text.size() <= kMaxDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

Cnab240Reader::Cnab240Reader(TF_Processar_Retorno& screen, QString layout)
    : ReturnReader(screen), layout_(std::move(layout)) {}

bool Cnab240Reader::IsOptionalJ(const ReturnLine& line) const {
    return line.Raw(kMovementType) == u" " && line.Raw(kOptionalRecord) == u"52";
}

void Cnab240Reader::CheckHeader(const std::vector<ReturnLine>& header) {
    const ReturnLine& line = header.front();
    frame240::CheckFileHeader(line, layout_);
    frame240::RefuseRemittance(line);
    TF_Processar_Retorno& screen = Screen();
    screen.codigo_origem = 0;
    screen.Label8 = QStringLiteral("Confirmação de Pagamentos");
}

std::optional<FieldSpec> Cnab240Reader::HeaderBankField() const {
    return kBankCode;
}

void Cnab240Reader::CheckTrailer(const ReturnLine& last) {
    frame240::CheckFileTrailer(last, layout_);
}

bool Cnab240Reader::IsPaymentLine(const ReturnLine& line) {
    line.RequireLength(kLineLength, layout_);
    if (!IsRecord(line, kDetail)) {
        return false;
    }
    const QString segment = line.Trimmed(kSegment);
    if (segment == u"A" || segment == u"O" || segment == u"N") {
        return true;
    }
    if (segment != u"J" || IsOptionalJ(line)) {
        return false;
    }
    // An instant payment's J repeats the key of the segment A that answers for the item: read
    // as a payment of its own it would pay the title twice.
    const bool instant = std::any_of(kInstantPaymentForms.begin(), kInstantPaymentForms.end(),
                                     [this](const char* form) { return batchForm_ == form; });
    return !instant;
}

void Cnab240Reader::ReadOtherLine(const ReturnLine& line) {
    if (IsRecord(line, kBatchHeader)) {
        batchForm_ = line.Trimmed(kBatchForm);
        form_ = line.OptionalInteger(kBatchForm);
    }
}

PaymentFields Cnab240Reader::FieldsOf(const QString& segment) const {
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

void Cnab240Reader::ReadColumns(const ReturnLine& line, ReturnRow& row) {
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

void Cnab240Reader::Judge(const ReturnLine& line, ReturnRow& row) {
    // Without a payment date the bank said nothing about the payment: the row stays without a
    // situation and the settlement takes it as rejected.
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
    row.AGENDAMENTO = scheduled ? 1 : 0;
    row.DATA_PAGAMENTO = line.Date(fields_.paymentDate, DateOrder::DDMMYYYY);
}

ItemReference Cnab240Reader::Reference(const ReturnLine& line) {
    const QString written = line.Trimmed(fields_.key);
    // The remittance writes the item's type in front of its key: a transfer's number is of
    // another table and must never settle a title.
    ItemKind kind = ItemKind::Payment;
    QString type = QStringLiteral("D");
    QString key = written;
    if (written.size() > 1 && (written.front() == QLatin1Char(kTransferMarker) ||
                               written.front() == QLatin1Char(kTitleMarker))) {
        if (written.front() == QLatin1Char(kTransferMarker)) {
            kind = ItemKind::Transfer;
            type = QStringLiteral("T");
        }
        key = written.mid(1);
    }
    // The grid shows the item's number as the database keeps it. Anything but digits is left
    // as written, for the skeleton to refuse with the field named.
    if (AllDigits(key)) {
        key = QString::number(key.toLongLong());
    } else {
        key = written;
    }
    return {kind, key, fields_.key, type};
}

FieldSpec Cnab240Reader::PaymentDateField(const ReturnLine& line) const {
    (void)line;
    return fields_.paymentDate;
}

FieldSpec Cnab240Reader::TotalledAmountField(const ReturnLine& line) const {
    (void)line;
    return fields_.askedAmount;
}

TrailerControl Cnab240Reader::FileTrailerControl() const {
    return {kFileRecords, std::nullopt, kFileBatches};
}

BatchRecord Cnab240Reader::BatchRecordOf(const ReturnLine& line) const {
    return frame240::BatchRecordOf(line);
}

TrailerControl Cnab240Reader::BatchTrailerControl(const ReturnLine& trailer) const {
    (void)trailer;
    return {kBatchRecords, kBatchTotal, std::nullopt};
}

QString Cnab240Reader::CampoTotal(const ReturnRow& row) const {
    const bool byName = segment_ == u"J" || (segment_ == u"O" && row.BANCO != kOBranchInCode);
    if (!byName) {
        return ReturnReader::CampoTotal(row);
    }
    return (row.BANCO ? QString::number(*row.BANCO) : QString()) + QLatin1Char('/') +
           row.FORNECEDOR.left(kNameWidth);
}

bool Cnab240Reader::ProcessEnabled(const ReturnRows& rows) const {
    // The screen weighs the rows itself: scheduled rows settle nothing.
    (void)rows;
    return true;
}

void ReadCnab240Return(TF_Processar_Retorno& screen) {
    Cnab240Reader(screen, QStringLiteral("retorno CNAB 240")).Run();
}

} // namespace vanto::returns
