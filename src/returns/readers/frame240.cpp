#include "returns/readers/frame240.h"

#include "common/errors.h"
#include "returns/readers/cnab240_frame.h"
#include "vantofin/ui.h"

namespace vanto::returns::frame240 {

using namespace cnab240_frame;

bool IsRecord(const ReturnLine& line, char type) {
    return line.Raw(kRecordType) == QLatin1Char(type);
}

void CheckFileHeader(const ReturnLine& line, const QString& layout) {
    line.RequireLength(kLineLength, layout);
    if (!IsRecord(line, kFileHeader)) {
        line.Fail(QStringLiteral("o header de arquivo de um %1 tem \"0\" na posição 8, e esta "
                                 "linha tem \"%2\"")
                      .arg(layout, line.Raw(kRecordType)));
    }
}

void RefuseRemittance(const ReturnLine& header) {
    if (header.Raw(kFileDirection) == u"1") {
        ui::Ui().ShowMessage(
            ui::MessageKind::Warning,
            QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
        throw Abort();
    }
}

void CheckFileTrailer(const ReturnLine& last, const QString& layout) {
    last.RequireLength(kLineLength, layout);
    if (!IsRecord(last, kFileTrailer)) {
        last.Fail(QStringLiteral("a última linha de um %1 é o trailer de arquivo, com \"9\" na "
                                 "posição 8: o arquivo está incompleto")
                      .arg(layout));
    }
}

BatchRecord BatchRecordOf(const ReturnLine& line) {
    if (IsRecord(line, kBatchHeader)) {
        return BatchRecord::Header;
    }
    return IsRecord(line, kBatchTrailer) ? BatchRecord::Trailer : BatchRecord::None;
}

} // namespace vanto::returns::frame240
