#pragma once
// The host's dot-matrix page object, which the slip and duplicata printers fill: pages of rows
// and columns of text with font attributes. The host configures the printer, margins and
// preview; the library sets the page geometry, writes the text and closes the document.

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
    // Lets the operator choose the printer and options.
    virtual void Setup() = 0;
    // Finishes the document and prints it.
    virtual void Fechar() = 0;
};

} // namespace vantofin
