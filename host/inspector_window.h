#pragma once
// The field inspector: a remittance or return file shown record by record, each field at its
// layout's positions.

#include <QString>

class QWidget;

namespace vanto::host {

// Opens the inspector on the file, read with the layouts of the bank (CODIGO_BANCO).
void OpenInspector(QWidget* parent, const QString& path, int bank);

} // namespace vanto::host
