/*
 * Takes a recorded document from the operator's decision to the printer. Setup asks for that
 * decision and only returns it, so acting on a refusal is left to the caller. Fechar turns the
 * recorded pages into printer bytes and passes them to SendBytesToPrinter. Both read the document_
 * that PageRecorder fills, so the texts have to be placed before Setup if the preview is to show
 * them.
 */
#include "printing/dot_matrix_page.h"

#include "common/errors.h"
#include "printing/renderers.h"
#include "screens/ui_service.h"
#include "vantofin/ui.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto::printing {

namespace {

// The preview in the window: the operator prints from here or cancels.
bool ConfirmByPreview(const PageDocument& document, const QString& caption) {
    // The printer is declared before the dialog, so it outlives the preview widget that holds a
    // pointer to it. It only gives the preview its paper and resolution here; accepting the dialog
    // prints nothing through it. The 6 mm margins match those of WritePdf.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setObjectName(QStringLiteral("F_Visualizacao"));
    auto* preview = new QPrintPreviewWidget(&printer, &dialog);
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested, &dialog,
                     [&document](QPrinter* target) {
                         QPainter painter(target);
                         // A painter starts on a first page of its own, so newPage comes only
                         // before the second and later ones.
                         for (std::size_t p = 0; p < document.pages.size(); ++p) {
                             if (p > 0) {
                                 target->newPage();
                             }
                             PaintPage(painter, document, p, target->resolution());
                         }
                     });
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* print = buttons->addButton(QObject::tr("Imprimir"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("b_imprimir"));
    buttons->addButton(QObject::tr("Cancelar"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(preview);
    layout->addWidget(buttons);
    dialog.resize(900, 1000);
    // Closing the window or pressing Escape ends the dialog as rejected, so it counts as a cancel.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Only looks for a free name and creates no file, so a second call before the file is written
// returns the same path. With a stem "x" and ".pdf" it tries x.pdf, then x-2.pdf, then x-3.pdf. An
// empty folder means the current directory.
QString FreeReportPath(const QString& folder, const QString& name, const QString& suffix) {
    const QString reports =
        QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(QStringLiteral("reports"));
    if (!QDir().mkpath(reports)) {
        throw Error(QStringLiteral("Não foi possível criar a pasta %1.").arg(reports));
    }
    const QString stem = ui::HeadlessUi::ReportFileName(name);
    QString path = QDir(reports).filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = QDir(reports).filePath(QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix));
    }
    return path;
}

DotMatrixPage::DotMatrixPage(PageOutput output) : output_(std::move(output)) {}

bool DotMatrixPage::Setup() {
    calls.emplace_back(QStringLiteral("Setup"));
    if (ui::Ui().IsHeadless()) {
        return ui::Ui().PrinterSetup();
    }
    return ConfirmByPreview(document_, output_.documentName);
}

void DotMatrixPage::Fechar() {
    calls.emplace_back(QStringLiteral("Fechar"));
    // Rendered once, so the kept .prn file and the printer get identical bytes.
    const QByteArray bytes = RenderDeviceText(document_);
    if (ui::Ui().IsHeadless()) {
        pdfPath_ = FreeReportPath(output_.folder, output_.documentName, QStringLiteral(".pdf"));
        WritePdf(document_, pdfPath_, output_.documentName);
        textPath_ = FreeReportPath(output_.folder, output_.documentName, QStringLiteral(".prn"));
        QFile text(textPath_);
        // Writes are buffered, so a full disk may show only at the flush.
        if (!text.open(QIODevice::WriteOnly) || text.write(bytes) != bytes.size() ||
            !text.flush()) {
            throw Error(QStringLiteral("Não foi possível gravar %1: %2")
                            .arg(textPath_, text.errorString()));
        }
        text.close();
        // Announced before the sending, so the kept files are known even when the printer command
        // then throws.
        if (output_.announce) {
            output_.announce(pdfPath_);
            output_.announce(textPath_);
        }
    }
    SendBytesToPrinter(output_.printer, bytes);
    open_ = false;
}

} // namespace vanto::printing
