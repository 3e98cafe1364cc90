/*
 * Turns recorded pages into two outputs: ESC/P control-code bytes for a dot-matrix printer, and
 * drawing on a QPainter for previews and PDF files. Both place a text by its column in the
 * document's default pitch and then advance its characters in the text's own pitch, which keeps
 * the two layouts aligned. RenderDeviceText works line by line down the page, while PaintPage
 * computes each position directly. A change to placement in one has to be made in the other.
 */
#include "printing/renderers.h"

#include "common/errors.h"
#include "remittance/bank_file.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace vanto::printing {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kShiftIn = 0x0F; // condensed on
constexpr char kDc2 = 0x12;     // condensed off
constexpr char kFormFeed = 0x0C;

// The codes that put the printer in a pitch: pica or elite, condensed or not (pica condensed is
// the printer's 17 cpi, elite condensed its 20 cpi).
QByteArray PitchCodes(double cpi) {
    const bool elite = cpi == 12.0 || cpi == 20.0;
    const bool condensed = cpi > 12.0;
    QByteArray codes;
    codes += kEsc;
    codes += elite ? 'M' : 'P';
    codes += condensed ? kShiftIn : kDc2;
    return codes;
}

} // namespace

QByteArray RenderDeviceText(const PageDocument& document) {
    const PageGeometry& geometry = document.geometry;
    const double defaultCpi = CharactersPerInch(geometry.pitch);
    QByteArray out;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0) {
            out += kFormFeed;
        }
        // Each page starts with a reset and its full setup, so nothing carries over from the page
        // before. The line spacing goes before the page length, because the printer measures that
        // length in lines of the current spacing.
        out += kEsc;
        out += '@';
        out += kEsc;
        out += geometry.linesPerInch == vantofin::LinesPerInch::Oito ? '0' : '2';
        out += kEsc;
        out += 'C';
        // The clamp keeps the length within the single byte that the command takes.
        out += static_cast<char>(std::clamp(geometry.lines, 1, 127));
        out += PitchCodes(defaultCpi);

        // Sorted on a copy, since the paper only moves forward while a layout may place texts in
        // any order. The stable sort keeps texts at the same row and column in the order they were
        // placed.
        std::vector<PlacedText> texts = document.pages[p];
        std::stable_sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        auto next = texts.cbegin();
        // The iterator only advances, so a row below 1 would hold back all texts after it; ImpF
        // refuses such rows. Empty rows still emit their line end, which keeps later rows at their
        // height.
        for (int row = 1; row <= geometry.lines; ++row) {
            for (; next != texts.cend() && next->row == row; ++next) {
                // An absolute position in 1/60 inch, sent low byte first. At 10 cpi column 11
                // gives 60, sent as 60 and 0; column 80 gives 474, sent as 218 and 1.
                const long position = std::lround((next->column - 1) * 60.0 / defaultCpi);
                out += kEsc;
                out += '$';
                out += static_cast<char>(position % 256);
                out += static_cast<char>(position / 256);
                const double cpi = CharactersPerInch(next->fonts, geometry.pitch);
                const bool bold = (next->fonts & vantofin::negrito) != 0;
                if (cpi != defaultCpi) {
                    out += PitchCodes(cpi);
                }
                if (bold) {
                    out += kEsc;
                    out += 'E';
                }
                out += remittance::EncodeWindows1252(next->text);
                if (bold) {
                    out += kEsc;
                    out += 'F';
                }
                // Back to the default pitch, because the next text sends pitch codes only when it
                // differs from the default.
                if (cpi != defaultCpi) {
                    out += PitchCodes(defaultCpi);
                }
            }
            out += "\r\n";
        }
    }
    out += kEsc;
    out += '@';
    return out;
}

// Works at any resolution, so the screen preview and the 300 dpi PDF share it. An index past the
// last page throws from at().
void PaintPage(QPainter& painter, const PageDocument& document, std::size_t index,
               double dotsPerInch) {
    const PageGeometry& geometry = document.geometry;
    const double defaultCpi = CharactersPerInch(geometry.pitch);
    const double lineHeight = dotsPerInch / LinesPerInchValue(geometry.linesPerInch);
    painter.save();
    for (const PlacedText& placed : document.pages.at(index)) {
        const double cpi = CharactersPerInch(placed.fonts, geometry.pitch);
        const double cell = dotsPerInch / cpi;
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
        // A monospaced glyph is about 0.6 of its size wide: this fills the printer's cell.
        font.setPixelSize(std::max(1, static_cast<int>(std::min(cell / 0.6, lineHeight))));
        font.setBold((placed.fonts & vantofin::negrito) != 0);
        painter.setFont(font);
        const double left = (placed.column - 1) * dotsPerInch / defaultCpi;
        const double top = (placed.row - 1) * lineHeight;
        // Drawn one character per box, so the spacing follows the printer's cell and not the
        // font's own advance width.
        for (qsizetype i = 0; i < placed.text.size(); ++i) {
            const QRectF box(left + static_cast<double>(i) * cell, top, cell, lineHeight);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, QString(placed.text[i]));
        }
    }
    painter.restore();
}

void WritePdf(const PageDocument& document, const QString& path, const QString& title) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("vantofin"));
    writer.setResolution(300);
    // Margins the width of the printer's unprintable edge; the form's first column starts there.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter));
    QPainter painter;
    // Starting the painter opens the file, so a path that cannot be written fails here.
    if (!painter.begin(&writer)) {
        throw Error(QStringLiteral("Não foi possível gravar a visualização %1.").arg(path));
    }
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0) {
            writer.newPage();
        }
        PaintPage(painter, document, p, writer.resolution());
    }
    painter.end();
}

} // namespace vanto::printing
