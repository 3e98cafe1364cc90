#pragma once
// The two ways an action ends early. `Abort` ends it without a message, after the user has been
// told (or has cancelled); everything else is an `Error` whose text the user reads.

#include <QString>
#include <stdexcept>

namespace vanto {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// Ends the current action silently; the host and the screens let it pass without a dialog.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The message of any exception, as the user should read it.
inline QString MessageOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const Error*>(&e)) {
        return error->Message();
    }
    return QString::fromUtf8(e.what());
}

} // namespace vanto
