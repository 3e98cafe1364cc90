#pragma once
// The host's dot-matrix page object, which the slip and duplicata printers fill: pages of rows
// and columns of text with font attributes. The host configures the printer, margins and
// preview; the library sets the page geometry, writes the text and closes the document.

#include "vantofin/dataset.h"

#include <QString>

namespace vantofin {

enum class FontSize { S10cpp, S12cpp, S17cpp, S20cpp };
enum class LinesPerInch { Seis, Oito };

// Font attributes of ImpF; combine with |.
enum FontAttribute : unsigned {
    negrito = 1u << 0,
    comp12 = 1u << 1,
    comp17 = 1u << 2,
    comp20 = 1u << 3,
};

class TRDprint {
public:
    virtual ~TRDprint() = default;

    // Page geometry, set before Abrir.
    int TamanhoQteLinhas = 66;  // lines per page
    int TamanhoQteColunas = 80; // columns per line
    FontSize FonteTamanhoPadrao = FontSize::S10cpp;
    LinesPerInch TamanhoQteLPP = LinesPerInch::Seis;

    virtual void Abrir() = 0;
    // Text at a 1-based row and column of the current page, default font.
    virtual void Imp(int row, int column, const QString& text) = 0;
    // The same with font attributes (FontAttribute flags).
    virtual void ImpF(int row, int column, const QString& text, unsigned fonts) = 0;
    virtual void Novapagina() = 0;
    // Lets the operator choose the printer and options; false when the operator cancelled, and
    // then nothing may be printed.
    virtual bool Setup() = 0;
    // Finishes the document and hands it to the printer; throws when the printer refused it.
    virtual void Fechar() = 0;
    // Drops the document without printing anything (a cancelled or failed run).
    virtual void Abortar() = 0;
};

} // namespace vantofin

extern "C" {
// The slip printers: the host's dataset of receivable titles and its page object, both by
// reference.
using SlipEntry = void (*)(vantofin::Dataset** titles, vantofin::TRDprint** page);
}
