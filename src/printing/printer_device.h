#pragma once
// The printer device: a file of printer bytes handed to the print spooler as an argument vector,
// never through a shell, so no name or text can become a command.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vanto::printing {

struct PrinterCommand {
    QString program;
    QStringList arguments; // before the file's path
};

// The installation's printer command: VANTO_PRINTER_COMMAND (a program, for tests and the demo)
// or the settings file's printer/command and printer/arguments (VANTO_SETTINGS, else the user's
// vanto/vantofin.conf); by default "lp -o raw", so the spooler passes the control codes through
// untouched.
PrinterCommand InstalledPrinterCommand();

// Runs the command with the file's path as its last argument and waits for it. Throws naming the
// command and its words when it cannot start, does not end, or ends with a non-zero status.
void SendFileToPrinter(const PrinterCommand& command, const QString& path);

// Writes the bytes to a private temporary file (owner-only), sends it and removes it.
void SendBytesToPrinter(const PrinterCommand& command, const QByteArray& bytes);

} // namespace vanto::printing
