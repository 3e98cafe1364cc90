/*
 * Records a document as pages of placed texts and supplies the pitch and line-spacing figures that
 * the renderers measure with. Abrir starts an empty document with one page, ImpF adds to the last
 * page, and Novapagina appends another. Closing or aborting only clears open_, so the recorded
 * pages stay readable afterwards.
 */
#include "printing/page_document.h"

#include "common/errors.h"

namespace vanto::printing {

using vantofin::FontSize;

double CharactersPerInch(FontSize pitch) {
    switch (pitch) {
    case FontSize::S10cpp:
        return 10.0;
    case FontSize::S12cpp:
        return 12.0;
    case FontSize::S17cpp:
        return 17.0;
    case FontSize::S20cpp:
        return 20.0;
    }
    // Reached only by a value outside the enumerators, which falls back to 10.
    return 10.0;
}

// Tests the narrowest pitch first, so comp17 and comp12 together give 17. Bold alone sets none of
// these flags and leaves the default pitch.
double CharactersPerInch(unsigned fonts, FontSize defaultPitch) {
    if ((fonts & vantofin::comp20) != 0) {
        return 20.0;
    }
    if ((fonts & vantofin::comp17) != 0) {
        return 17.0;
    }
    if ((fonts & vantofin::comp12) != 0) {
        return 12.0;
    }
    return CharactersPerInch(defaultPitch);
}

double LinesPerInchValue(vantofin::LinesPerInch lpi) {
    return lpi == vantofin::LinesPerInch::Oito ? 8.0 : 6.0;
}

void PageRecorder::Abrir() {
    calls.emplace_back(QStringLiteral("Abrir"));
    // Drops whatever an earlier run recorded. The geometry is copied now, so the size and pitch
    // fields must be set before Abrir.
    document_ = PageDocument{};
    document_.geometry =
        PageGeometry{TamanhoQteLinhas, TamanhoQteColunas, FonteTamanhoPadrao, TamanhoQteLPP};
    document_.pages.emplace_back();
    open_ = true;
}

void PageRecorder::Imp(int row, int column, const QString& text) {
    ImpF(row, column, text, 0);
}

void PageRecorder::ImpF(int row, int column, const QString& text, unsigned fonts) {
    // Also guarantees that pages is not empty, which back() below needs.
    if (!open_) {
        throw Error(QStringLiteral("Página não aberta: texto \"%1\" na linha %2, coluna %3.")
                        .arg(text)
                        .arg(row)
                        .arg(column));
    }
    // A text off the page would print on the next sheet or not at all: the layout is wrong.
    if (row < 1 || row > document_.geometry.lines || column < 1) {
        throw Error(QStringLiteral("Texto \"%1\" fora da página: linha %2, coluna %3 (a página "
                                   "tem %4 linhas).")
                        .arg(text)
                        .arg(row)
                        .arg(column)
                        .arg(document_.geometry.lines));
    }
    document_.pages.back().push_back(PlacedText{row, column, text, fonts});
}

void PageRecorder::Novapagina() {
    calls.emplace_back(QStringLiteral("Novapagina"));
    document_.pages.emplace_back();
}

bool PageRecorder::Setup() {
    calls.emplace_back(QStringLiteral("Setup"));
    return setupAnswer;
}

void PageRecorder::Fechar() {
    calls.emplace_back(QStringLiteral("Fechar"));
    open_ = false;
}

void PageRecorder::Abortar() {
    calls.emplace_back(QStringLiteral("Abortar"));
    open_ = false;
}

} // namespace vanto::printing
