#pragma once
// The two faces of a page document: the bytes a dot-matrix printer takes (ESC/P control codes,
// Windows-1252 text) and a drawing of the sheet for the preview, every character in its cell.

#include "printing/page_document.h"

#include <QByteArray>
#include <QString>

class QPainter;

namespace vanto::printing {

// Per page: printer reset, line spacing, page length in lines and the default pitch; then every
// row up to the page's last line ended by CR LF, each text at its absolute horizontal position
// (ESC $, in 1/60 inch) with its attributes switched on before and off after; a form feed
// between pages. Columns count in the default pitch, whatever pitch the text before them had.
QByteArray RenderDeviceText(const PageDocument& document);

// Draws page `index` with the top-left corner of the printable area at the painter's origin, at
// `dotsPerInch` device units per inch: every character is drawn in its own cell, so its place
// never depends on the preview font's widths.
void PaintPage(QPainter& painter, const PageDocument& document, std::size_t index,
               double dotsPerInch);

// The preview as a PDF file, one A4 sheet per page.
void WritePdf(const PageDocument& document, const QString& path, const QString& title);

} // namespace vanto::printing
