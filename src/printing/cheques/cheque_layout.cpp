/*
 * Turns amounts, payees and dates into positioned text for a bank's cheque form, and into plain
 * lines for the copies. Amounts travel as integer cents and become figures or words only here. For
 * the faces, ChequeWordLines splits the words over two lines with ChequeFaceScan, and LayOutFaces
 * prints them at the form's rows and columns, shifted by one form width for each place on the
 * page. OpenChequeDocument has to run first, because the layout functions print into an open page
 * object. The copies don't use that object: ChequeCopyLines builds a list of lines that
 * PrinterText encodes.
 */
#include "printing/cheques/cheque_layout.h"

#include "common/errors.h"
#include "remittance/bank_file.h"
#include "text/amount_in_words.h"
#include "text/text.h"

#include <cstdlib>

namespace vanto::printing {

using text::PadSpaces;

namespace {

// A zero or negative count gives an empty string. Callers rely on this when a text already fills
// its field, as with a payee longer than 55 characters.
QString Repeat(QChar c, int count) {
    return count > 0 ? QString(count, c) : QString();
}

QString Stars(int count) {
    return Repeat(QLatin1Char('*'), count);
}

// Only a to z become capitals: the cheque keeps accented letters as the words have them.
QString UpperAToZ(QString text) {
    // "três" becomes "TRêS", where toUpper() would also change the ê.
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return text;
}

// A default ChequeForm has zero lines and width, so a bank without a layout stops here before a
// document is opened. A perPage of zero would also keep the page counters below from ever
// matching, and no new page would start.
void RequireFits(const ChequeForm& form) {
    if (form.lines <= 0 || form.width <= 0 || form.perPage <= 0) {
        throw Error(QStringLiteral("O formulário de cheque do banco não está configurado "
                                   "(linhas %1, largura %2, cheques por página %3).")
                        .arg(form.lines)
                        .arg(form.width)
                        .arg(form.perPage));
    }
}

} // namespace

// The sign is taken from cents itself, since -50 has a whole part of 0 and would lose it. 1234567
// gives whole 12345, a dot goes in at position 2, and the result is "12.345,67".
QString ChequeAmount(qint64 cents) {
    const qint64 whole = std::llabs(cents) / 100;
    QString digits = QString::number(whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char('.'));
    }
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString(), digits)
        .arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

QString ChequeWords(qint64 cents) {
    return UpperAToZ(text::AmountInWords(static_cast<double>(cents) / 100.0));
}

FaceScan ChequeFaceScan(const QString& words, const QString& start, int first, int last,
                        int starLimit) {
    // With 10 letters, first 1 and both limits 55, position 11 is the blank, which adds no
    // character. Position 12 adds 43 asterisks and ")", and next becomes 56. If the words end at
    // 54, position 55 is the blank and the line stays open, so the following line does the
    // closing.
    FaceScan scan{start, first, false};
    int past = 0; // positions walked past the end of the words
    int p = first;
    while (p <= last && past < 2) {
        if (p <= words.size()) {
            scan.text += words[p - 1];
            past = 0;
        } else if (past == 0) {
            past = 1;
        } else {
            scan.text += Stars(starLimit - p);
            scan.text += QLatin1Char(')');
            past = 2;
            scan.closed = true;
            // Jumps to the end of the filled line, but never backwards when p has already passed
            // starLimit.
            p = std::max(p, starLimit);
        }
        ++p;
    }
    scan.next = p;
    return scan;
}

QStringList ChequeWordLines(qint64 cents, bool figuresInWords) {
    const QString words = ChequeWords(cents);
    if (figuresInWords) {
        const QString figures = ChequeAmount(cents);
        const int l = static_cast<int>(figures.size());
        // The figures take room from the words. "1.234,56" has 8 characters, so this line holds
        // word positions 1 to 44 and the next one starts at 45. The ranges of the two scans must
        // stay adjacent, or letters would be lost or repeated.
        const FaceScan line1 = ChequeFaceScan(
            words, QStringLiteral("(") + figures + QStringLiteral(")("), 1, 52 - l, 52 - l);
        const QString line2 =
            line1.closed ? QStringLiteral("(") + Stars(110 - l - line1.next) + QStringLiteral(")")
                         : ChequeFaceScan(words, QString(), 53 - l, 110, 107 - l).text;
        return {line1.text, line2};
    }
    // If the words close on line one, next is 56 and line two is just 54 asterisks in parentheses.
    const FaceScan line1 = ChequeFaceScan(words, QStringLiteral("("), 1, 55, 55);
    const QString line2 = line1.closed
                              ? QStringLiteral("(") + Stars(110 - line1.next) + QStringLiteral(")")
                              : ChequeFaceScan(words, QString(), 56, 110, 110).text;
    return {line1.text, line2};
}

// The geometry is set before Abrir. With setLinesPerInch false the page keeps the line spacing it
// already has. A width of 80 with 2 cheques gives 160 columns.
void OpenChequeDocument(vantofin::TRDprint& page, const ChequeForm& form, bool setLinesPerInch) {
    RequireFits(form);
    if (setLinesPerInch) {
        page.TamanhoQteLPP =
            form.eighths ? vantofin::LinesPerInch::Oito : vantofin::LinesPerInch::Seis;
    }
    page.TamanhoQteColunas = form.width * form.perPage;
    page.TamanhoQteLinhas = form.lines;
    page.Abrir();
}

void LayOutFaces(vantofin::TRDprint& page, const ChequeForm& form,
                 const std::vector<ChequeFace>& faces, const QString& city) {
    int k = 0;
    bool pageFull = false;
    for (const ChequeFace& face : faces) {
        // The new page waits for another cheque to arrive, so a run that exactly fills its last
        // page doesn't end with a blank one.
        if (pageFull) {
            page.Novapagina();
            pageFull = false;
        }
        const int offset = k * form.width;
        page.Imp(form.valueRow, form.valueColumn + offset,
                 QStringLiteral("(") + ChequeAmount(face.cents) + QStringLiteral(")"));
        const QStringList words = ChequeWordLines(face.cents, face.figuresInWords);
        page.Imp(form.words1Row, form.words1Column + offset, words[0]);
        page.Imp(form.words2Row, form.words2Column + offset, words[1]);
        page.Imp(form.payeeRow, form.payeeColumn + offset,
                 face.payee + Stars(55 - static_cast<int>(face.payee.size())));
        page.Imp(form.dateRow, form.dateColumn + offset,
                 city + QStringLiteral(", ") + face.date.toString(QStringLiteral("dd")) +
                     PadSpaces(4) + text::MonthNamePt(face.date.month()));
        page.Imp(form.yearRow, form.yearColumn + offset,
                 face.date.toString(QStringLiteral("yyyy")));
        if (++k == form.perPage) {
            k = 0;
            pageFull = true;
        }
    }
}

void LayOutBacks(vantofin::TRDprint& page, const ChequeForm& form, const QStringList& backs) {
    int k = 0;
    bool pageFull = false;
    for (const QString& back : backs) {
        if (back.isEmpty()) {
            continue;
        }
        if (pageFull) {
            page.Novapagina();
            pageFull = false;
        }
        const int column = k * form.width + 5;
        const int row = form.words1Row;
        page.Imp(row, column, QStringLiteral("Este cheque destina-se ao pagamento de: "));
        page.Imp(row, column + 41, back.left(20));
        // The first 20 characters stand beside the label, and up to five rows of 60 follow. A text
        // of 100 characters gives 20, 60 and 20, and anything beyond 320 is not printed.
        for (int piece = 0; piece < 5 && back.size() > 20 + piece * 60; ++piece) {
            page.Imp(row + 1 + piece, column, back.mid(20 + piece * 60, 60));
        }
        if (++k == form.perPage) {
            k = 0;
            pageFull = true;
        }
    }
}

namespace {

QString Equals() {
    return PadSpaces(5) + Repeat(QLatin1Char('='), 69);
}

void Empty(QStringList& lines, int count) {
    for (int i = 0; i < count; ++i) {
        lines << QString();
    }
}

} // namespace

// Each cheque takes the next number, and its continuation pages keep that number and raise only
// the page part, as in 7/1 and 7/2.
QStringList ChequeCopyLines(const std::vector<CopyCheque>& cheques, qint64 firstNumber) {
    constexpr int kTitlesPerPage = 14;
    QStringList lines;
    qint64 number = firstNumber;
    for (const CopyCheque& cheque : cheques) {
        int page = 1;
        const QString bankLine = PadSpaces(12) + cheque.bankName.left(40);
        const QString agencyLine = PadSpaces(12) + cheque.agency + PadSpaces(44) +
                                   cheque.date.toString(QStringLiteral("dd/MM/yyyy"));
        const QString payeeLine = PadSpaces(29) + cheque.payee.left(45);
        lines << PadSpaces(46) + QStringLiteral("Copia: %1/%2").arg(number).arg(page);
        lines << bankLine << agencyLine;
        Empty(lines, 2);
        lines << PadSpaces(8) + text::RightAlignText(cheque.document, 10) + PadSpaces(30) +
                     ChequeAmount(cheque.cents);
        Empty(lines, 1);
        const QString words =
            text::AmountInWords(static_cast<double>(cheque.cents) / 100.0).toUpper();
        lines << PadSpaces(7) + words.left(65) << PadSpaces(7) + words.mid(65, 100);
        Empty(lines, 1);
        lines << payeeLine << Equals();
        const int count = static_cast<int>(cheque.titles.size());
        int onPage = 0;
        for (int i = 0; i < count; ++i) {
            const CopyTitle& title = cheque.titles[static_cast<std::size_t>(i)];
            lines << PadSpaces(3) + text::RightAlignText(title.kind, 5) + QLatin1Char(' ') +
                         text::RightAlignText(title.number, 8) + QLatin1Char(' ') + title.name +
                         QLatin1Char(' ') + text::RightAlignText(ChequeAmount(title.cents), 12);
            // A copy that goes on takes a new page only when another title follows.
            if (++onPage == kTitlesPerPage && i + 1 < count) {
                onPage = 0;
                ++page;
                Empty(lines, 4);
                lines << QStringLiteral("       CONTINUA NA PROXIMA COPIA");
                Empty(lines, 3);
                lines << QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: %1/%2")
                             .arg(number)
                             .arg(page);
                lines << bankLine << agencyLine;
                Empty(lines, 8);
                lines << payeeLine << Equals();
            }
        }
        // Pads the copy to the form's length. A copy on one page has 12 heading lines, n titles
        // and 22 - n blanks, 34 in all. With 15 titles the continuation has 13 heading lines, 1
        // title and 20 blanks, again 34.
        Empty(lines, (count < 15 ? 22 : 21) - onPage);
        ++number;
    }
    return lines;
}

QByteArray PrinterText(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += remittance::EncodeWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace vanto::printing
