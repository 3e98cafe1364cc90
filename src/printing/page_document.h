#pragma once
// The pages a dot-matrix document is made of, as the layouts place their texts on them, and a
// page object that only records them. Both renderers (the printer's control-code text and the
// PDF preview) read the same pages, so what the operator previews is what the printer gets.

#include "vantofin/page_printer.h"

#include <QString>
#include <vector>

namespace vanto::printing {

struct PlacedText {
    int row = 1;    // 1-based
    int column = 1; // 1-based, in columns of the document's default pitch
    QString text;
    unsigned fonts = 0; // vantofin::FontAttribute flags
    bool operator==(const PlacedText&) const = default;
};

struct PageGeometry {
    int lines = 66;
    int columns = 80;
    vantofin::FontSize pitch = vantofin::FontSize::S10cpp;
    vantofin::LinesPerInch linesPerInch = vantofin::LinesPerInch::Seis;
};

struct PageDocument {
    PageGeometry geometry;
    std::vector<std::vector<PlacedText>> pages;
};

// Characters per inch of a pitch, and of a text's font attributes on a document of that pitch
// (the condensed attributes win over the default pitch; comp20 over comp17 over comp12).
double CharactersPerInch(vantofin::FontSize pitch);
double CharactersPerInch(unsigned fonts, vantofin::FontSize defaultPitch);
double LinesPerInchValue(vantofin::LinesPerInch lpi);

// A page object that keeps the document: what the others build on, and what the layout tests
// compare with their golden lists. Setup answers `setupAnswer`; Fechar and Abortar only record.
class PageRecorder : public vantofin::TRDprint {
public:
    void Abrir() override;
    void Imp(int row, int column, const QString& text) override;
    void ImpF(int row, int column, const QString& text, unsigned fonts) override;
    void Novapagina() override;
    bool Setup() override;
    void Fechar() override;
    void Abortar() override;

    const PageDocument& Document() const { return document_; }
    bool IsOpen() const { return open_; }

    bool setupAnswer = true;
    // Calls in order, for tests: "Abrir", "Novapagina", "Setup", "Fechar", "Abortar".
    std::vector<QString> calls;

protected:
    PageDocument document_;
    bool open_ = false;
};

} // namespace vanto::printing
