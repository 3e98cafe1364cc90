#pragma once
// The workstation clock. Everything that stamps a file or a record with the local time reads it
// here, so that a fixed clock makes the output reproducible to the byte.

#include <QDateTime>
#include <optional>

namespace vanto {

class Clock {
public:
    static QDateTime Now();
    static QDate Today() { return Now().date(); }
    // Fixes the clock (tests, `vanto-host --now`); an empty value releases it.
    static void Fix(std::optional<QDateTime> fixed);
};

} // namespace vanto
