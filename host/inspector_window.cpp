#include "inspector_window.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace vanto::host {

// Until the inspector window is built the desk names the file it would open.
void OpenInspector(QWidget* parent, const QString& path, int bank) {
    QMessageBox::information(
        parent, QCoreApplication::translate("vanto::host::MainWindow", "Inspecionar Arquivo"),
        QCoreApplication::translate("vanto::host::MainWindow",
                                    "Arquivo %1 (banco %2): o inspetor ainda não está disponível.")
            .arg(path)
            .arg(bank));
}

} // namespace vanto::host
