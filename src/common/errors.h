#pragma once
// The two ways an action ends early. `Abort` ends it without a message, after the user has been
// told (or has cancelled); everything else is an `Error` whose text the user reads.

#include <QString>
#include <stdexcept>

// Exceptions cross from the plug-in to the host: their type information must compare equal in
// both binaries, which hidden visibility would prevent. The plug-in's version script still keeps
// them out of its dynamic symbol table.
#define VANTO_EXCEPTION_VISIBLE __attribute__((visibility("default")))

namespace vanto {

class VANTO_EXCEPTION_VISIBLE Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// Ends the current action silently; the host and the screens let it pass without a dialog.
class VANTO_EXCEPTION_VISIBLE Abort : public std::exception {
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
