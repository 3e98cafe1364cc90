#include "screens/progress.h"

#include "common/errors.h"

namespace vanto::screens {

Progress::Progress(const QString& title, qint64 total)
    : reporter_(ui::Ui().BeginProgress(title, total)) {}

Progress::~Progress() = default;

void Progress::Step() {
    ++done_;
    if (reporter_->Advance(done_)) {
        return;
    }
    // The dialog goes before the message, so that the operator reads it over the screen.
    reporter_.reset();
    ui::Ui().ShowMessage(ui::MessageKind::Information,
                         QStringLiteral("Operação interrompida pelo operador. Nada foi gravado."));
    throw Abort();
}

} // namespace vanto::screens
