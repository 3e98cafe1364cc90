#include "common/clock.h"

namespace vanto {

namespace {

std::optional<QDateTime>& FixedTime() {
    static std::optional<QDateTime> fixed;
    return fixed;
}

QString ParameterFormat() {
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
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

std::optional<QDateTime> Clock::Fixed() {
    return FixedTime();
}

QString Clock::ParameterText(const QDateTime& time) {
    return time.toString(ParameterFormat());
}

std::optional<QDateTime> Clock::FromParameterText(const QString& text) {
    const QDateTime time = QDateTime::fromString(text.trimmed(), ParameterFormat());
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

} // namespace vanto
