#include "remittance/check_file.h"

#include "common/errors.h"
#include "vantofin/ui.h"

#include <QByteArrayList>
#include <QFile>
#include <cstring>
#include <optional>

namespace vanto::remittance {

namespace {

const QString kTryAgain = QStringLiteral("Tente gerá-lo novamente!");

// Lines as the bank reads them: ended by CR LF or by LF alone. Every character of the file is
// one byte in its code page, so a line's length in bytes is its length in characters. The lines
// are views of the file mapped into memory: a file of any size is checked without a copy.
class FileLines {
public:
    explicit FileLines(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly)) {
            throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                            .arg(path, file_.errorString()));
        }
        const qint64 size = file_.size();
        const uchar* data = size > 0 ? file_.map(0, size) : nullptr;
        if (size > 0 && data == nullptr) {
            throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                            .arg(path, file_.errorString()));
        }
        const auto* text = reinterpret_cast<const char*>(data);
        qint64 start = 0;
        while (start < size) {
            const void* found = std::memchr(text + start, '\n', static_cast<size_t>(size - start));
            const qint64 end = found != nullptr ? static_cast<const char*>(found) - text : size;
            qint64 length = end - start;
            if (length > 0 && text[start + length - 1] == '\r') {
                --length;
            }
            lines_ << QByteArray::fromRawData(text + start, length);
            start = end + 1;
        }
    }
    const QByteArrayList& Lines() const { return lines_; }

private:
    QFile file_;
    QByteArrayList lines_;
};

char At(const QByteArray& line, int position) {
    return position <= line.size() ? line[position - 1] : '\0';
}

// The whole number written in positions first..first+width-1; leading blanks are allowed, as
// a number read from text allows them. Nothing when the positions hold no number.
std::optional<qint64> Number(const QByteArray& line, int first, int width) {
    if (first > line.size()) {
        return std::nullopt;
    }
    const QByteArray text = line.mid(first - 1, width).trimmed();
    if (text.isEmpty() || text.size() > 18) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    return text.toLongLong();
}

struct Expected {
    bool measured = true;
    int length = 0;
};

Expected ExpectedLength(const RemittanceFileKey& key, const QByteArray& line) {
    const QString& layout = key.layout;
    switch (key.bank) {
    case 1:
        return {true, 240};
    case 237:
        if (layout == QLatin1String("CNAB 500")) {
            return {true, 500};
        }
        if (layout == QLatin1String("CNAB 240")) {
            return {true, 240};
        }
        break;
    case 341:
    case 356:
    case 399:
    case 33:
    case 756:
        return {true, 240};
    case 409:
        return {true, 320};
    default:
        break;
    }
    if (layout == QLatin1String("CNAB 240")) {
        return {true, 240};
    }
    if (key.bank == 745) {
        // The Citibank file has no header: only its payment and trailer records are measured.
        if (line.startsWith("PAY")) {
            return {true, 600};
        }
        if (line.startsWith("TRL")) {
            return {true, 100};
        }
        return {false, 0};
    }
    for (const int length : {320, 400, 500, 600}) {
        if (layout == QStringLiteral("CNAB %1").arg(length)) {
            return {true, length};
        }
    }
    return {true, 0};
}

} // namespace

LayoutFindings CheckFileLayout(const QByteArrayList& lines, const RemittanceFileKey& fileKey) {
    RemittanceFileKey key = fileKey;
    key.layout = key.layout.trimmed();
    const int bank = key.bank;
    const bool cnab500 = bank == 237 && key.layout == QLatin1String("CNAB 500");
    const bool bradesco240 = bank == 237 && key.layout == QLatin1String("CNAB 240");

    LayoutFindings findings;
    const auto fail = [&findings](const QString& message) { findings.messages << message; };

    // 1. Line lengths: the first line that is off is reported, the check goes on.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Expected expected = ExpectedLength(key, lines[i]);
        if (expected.measured && lines[i].size() != expected.length) {
            fail(QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).\r").arg(i + 1) +
                 kTryAgain);
            break;
        }
    }

    // 2. Header. Without a sound header the rest of the file is not worth reading.
    const QByteArray first = lines.value(0);
    const QString fileHeader =
        QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    if (bank == 1 || bank == 341 || bank == 356 || bank == 399 || bradesco240) {
        if (Number(first, 1, 3) != bank || Number(first, 8, 1) != 0) {
            fail(fileHeader);
            findings.headerBroken = true;
            return findings;
        }
        const QByteArray second = lines.value(1);
        if (Number(second, 1, 3) != bank || Number(second, 8, 1) != 1) {
            fail(QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
            findings.headerBroken = true;
            return findings;
        }
    } else if (cnab500) {
        if (At(first, 1) != '0' || Number(first, 495, 6) != 1) {
            fail(fileHeader);
            findings.headerBroken = true;
            return findings;
        }
    } else if (bank == 409) {
        if (At(first, 1) != '0' || Number(first, 315, 6) != 1) {
            fail(QStringLiteral(
                "Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"));
            findings.headerBroken = true;
            return findings;
        }
    }

    // 3. Trailer.
    const qint64 lineCount = lines.size();
    const QByteArray last = lines.value(lines.size() - 1);
    const QString trailerMissing = QStringLiteral(
        "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
    const QString trailerAtLine =
        QStringLiteral("Problemas com o registro Trailler(linha %1)! ").arg(lineCount) + kTryAgain;
    const QString linesMissing =
        QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
    if (cnab500) {
        if (At(last, 1) != '9') {
            fail(trailerMissing);
        } else if (Number(last, 495, 6) != lineCount) {
            fail(linesMissing);
        }
    } else if (bradesco240 || bank == 341 || bank == 356) {
        if (At(last, 8) != '9') {
            fail(trailerAtLine);
        }
    } else if (bank == 1 || bank == 399) {
        if (At(last, 8) != '9') {
            fail(trailerMissing);
        }
    } else if (bank == 409) {
        if (At(last, 1) != '9') {
            fail(trailerAtLine);
        } else if (Number(last, 315, 6) != lineCount) {
            fail(linesMissing);
        }
    } else if (bank == 745) {
        // The Citibank trailer counts every record but itself: the file has no header.
        if (!last.startsWith("TRL")) {
            fail(trailerAtLine);
        } else if (Number(last, 4, 15) != lineCount - 1) {
            fail(linesMissing);
        }
    }

    return findings;
}

bool CheckRemittanceFile(const QString& path, const RemittanceFileKey& fileKey,
                         const RunTotals& totals) {
    const FileLines file(path);
    const QByteArrayList& lines = file.Lines();
    const QString layout = fileKey.layout.trimmed();
    const int bank = fileKey.bank;
    const bool cnab500 = bank == 237 && layout == QLatin1String("CNAB 500");
    const bool bradesco240 = bank == 237 && layout == QLatin1String("CNAB 240");
    const qint64 lineCount = lines.size();

    bool passed = true;
    const auto fail = [&passed](const QString& message) {
        ui::Ui().ShowMessage(ui::MessageKind::Information, message);
        passed = false;
    };

    // 1 to 3: what the file alone shows.
    const LayoutFindings findings = CheckFileLayout(lines, fileKey);
    for (const QString& message : findings.messages) {
        fail(message);
    }
    if (findings.headerBroken) {
        return false;
    }

    // 4. Details against the run's own count.
    const QString countMismatch =
        QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\r"
                       "não confere com a quantidade gerada!");
    if (cnab500) {
        if (lineCount - 2 != totals.detailCount) {
            fail(countMismatch);
        }
    } else if (bradesco240 || bank == 341 || bank == 356 || bank == 399) {
        if (totals.recordCount - totals.controlRecordCount != totals.detailCount) {
            fail(countMismatch);
        }
    } else if (bank == 409) {
        if (totals.recordCount + totals.controlRecordCount != totals.detailCount) {
            fail(countMismatch);
        }
    } else if (bank == 1) {
        if (totals.recordCount - totals.controlRecordCount != totals.detailCount) {
            fail(QStringLiteral(
                "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\r"
                "não confere com a quantidade gerada!"));
        }
    }

    // 5. The amount written against the payment's total, both in whole cents.
    if (totals.amountWrittenCents != totals.amountExpectedCents) {
        fail(QStringLiteral("O Valor Total a Pagar não confere com a soma \r"
                            "dos valores de pagamento de cada título!"));
    }
    return passed;
}

} // namespace vanto::remittance
