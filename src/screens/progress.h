#pragma once
// Long work of the library (a remittance, a return load, a settlement) as the operator sees it:
// shown through the UI service in force and stoppable between two items, never after the work
// has committed anything.

#include "vantofin/ui.h"

#include <QString>
#include <memory>

namespace vanto::screens {

class Progress {
public:
    // `total` items; 0 when the count is not known beforehand.
    Progress(const QString& title, qint64 total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more item done. When the operator has asked to stop, tells them that nothing was kept
    // and ends the work with vanto::Abort: the caller's clean-up undoes what it had begun.
    void Step();
    qint64 Done() const { return done_; }

private:
    qint64 done_ = 0;
    std::unique_ptr<ui::ProgressReporter> reporter_;
};

} // namespace vanto::screens
