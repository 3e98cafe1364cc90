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

// A statement the database refused or could not run: the database's own words and the statement.
// Never a verdict on the data being processed (a bank's rejection, a failed check): a unit of
// work that meets one stops and undoes itself.
class VANTO_EXCEPTION_VISIBLE DatabaseError : public Error {
public:
    DatabaseError(const QString& databaseText, const QString& statement)
        : Error(databaseText + QLatin1Char('\n') + statement), databaseText_(databaseText),
          statement_(statement) {}
    const QString& DatabaseText() const { return databaseText_; }
    const QString& Statement() const { return statement_; }

private:
    QString databaseText_;
    QString statement_;
};

// A sequence the database does not have (not a sequence it could not advance).
class VANTO_EXCEPTION_VISIBLE MissingSequence : public Error {
public:
    using Error::Error;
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
