#include "headless_scope.h"

namespace vanto::testing {

HeadlessScope::HeadlessScope(QStringList answers)
    : stream_(&output_),
      ui_(std::make_unique<ui::HeadlessUi>(stream_, std::move(answers), folder_.path())) {
    ui::InstallUi(ui_.get());
}

HeadlessScope::~HeadlessScope() {
    ui::InstallUi(nullptr);
}

QStringList HeadlessScope::Lines() const {
    return output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace vanto::testing
