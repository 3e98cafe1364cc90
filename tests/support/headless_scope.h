#pragma once
// The headless UI service installed for one test: what it printed, line by line, and a folder of
// its own for the reports.

#include "screens/ui_service.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace vanto::testing {

class HeadlessScope {
public:
    explicit HeadlessScope(QStringList answers = {});
    ~HeadlessScope();
    HeadlessScope(const HeadlessScope&) = delete;
    HeadlessScope& operator=(const HeadlessScope&) = delete;

    QStringList Lines() const;
    QString Folder() const { return folder_.path(); }
    ui::HeadlessUi& Service() { return *ui_; }

private:
    QString output_;
    QTextStream stream_;
    QTemporaryDir folder_;
    std::unique_ptr<ui::HeadlessUi> ui_;
};

} // namespace vanto::testing
