#pragma once
// The workstation clock. Everything that stamps a file or a record with the local time reads it
// here, so that a fixed clock makes the output reproducible to the byte.
//
// The host and the plug-in are two binaries, each with its own copy of this clock. The host's
// copy is the one that counts: when it is fixed, the host hands it to the library as the session
// parameter "CLOCK" (ParameterText), and DBSync fixes the library's copy to that value or, with
// no such parameter, releases it to the machine's time.

#include <QDateTime>
#include <QString>
#include <optional>

namespace vanto {

class Clock {
public:
    static QDateTime Now();
    static QDate Today() { return Now().date(); }
    // Fixes the clock (tests, `vanto-host --now`); an empty value releases it.
    static void Fix(std::optional<QDateTime> fixed);
    // The fixed time, or nothing when the clock runs.
    static std::optional<QDateTime> Fixed();

    // The hand-over parameter's name and its value's form ("yyyy-MM-dd HH:mm:ss"), which is also
    // how `vanto-host --now` takes it.
    static QString ParameterName() { return QStringLiteral("CLOCK"); }
    static QString ParameterText(const QDateTime& time);
    // Nothing unless the text is a valid date and time in that form.
    static std::optional<QDateTime> FromParameterText(const QString& text);
};

} // namespace vanto
