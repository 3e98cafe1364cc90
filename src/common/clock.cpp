#include "common/clock.h"

namespace vanto {

namespace {
std::optional<QDateTime>& FixedTime() {
    static std::optional<QDateTime> fixed;
    return fixed;
}
} // namespace

QDateTime Clock::Now() {
    if (FixedTime()) {
        return *FixedTime();
    }
    // Whole seconds: every file and record that carries the time stores seconds at most.
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

void Clock::Fix(std::optional<QDateTime> fixed) {
    FixedTime() = std::move(fixed);
}

} // namespace vanto
