#pragma once
// The host's page object. Setup is where the operator decides: headless it takes the scripted
// answer of the printer dialog, in the window it shows the preview with "Imprimir" and
// "Cancelar". Fechar hands the printer bytes to the printer command; headless it also keeps the
// preview as a PDF and the printer bytes as a file under the reports folder, and announces both.

#include "printing/page_document.h"
#include "printing/printer_device.h"

#include <QString>
#include <functional>

namespace vanto::printing {

struct PageOutput {
    // The document's name: the preview's caption and the stem of the kept files.
    QString documentName;
    // Headless: the kept files go to its "reports" folder.
    QString folder;
    // Headless: called with each kept file's path ("[report] PATH" on the host's output).
    std::function<void(const QString&)> announce;
    PrinterCommand printer;
};

class DotMatrixPage : public PageRecorder {
public:
    explicit DotMatrixPage(PageOutput output);

    bool Setup() override;
    void Fechar() override;

    // The files Fechar kept (headless): the preview PDF and the printer bytes.
    const QString& PdfPath() const { return pdfPath_; }
    const QString& TextPath() const { return textPath_; }

private:
    PageOutput output_;
    QString pdfPath_;
    QString textPath_;
};

// A path under folder/reports for the stem and suffix that no earlier file of the run holds.
QString FreeReportPath(const QString& folder, const QString& name, const QString& suffix);

} // namespace vanto::printing
