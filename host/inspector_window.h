#pragma once
// A bank file shown field by field: each record with its fields in their own colours, the fields
// and records that break the layout highlighted, and every problem listed below.

#include "inspect/inspect.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QTextBrowser;
class QTreeWidget;

namespace vanto::host {

class InspectorWindow : public QWidget {
    Q_OBJECT
public:
    InspectorWindow(inspect::Inspection inspection, QWidget* parent = nullptr);

    const inspect::Inspection& Shown() const { return inspection_; }

private:
    void ShowRecord(int index);

    inspect::Inspection inspection_;
    QLabel* summary_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QTextBrowser* line_ = nullptr;
    QListWidget* problems_ = nullptr;
};

// Opens the inspector on a file, as bank `bank` (0: recognised from the file). The window
// deletes itself on close; a file that cannot be read or recognised is said in a message box.
// Returns the window, or nothing when it could not be opened.
InspectorWindow* OpenInspector(QWidget* parent, const QString& path, int bank);

} // namespace vanto::host
