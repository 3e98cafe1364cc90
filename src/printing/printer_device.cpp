/*
 * Finds the configured printer command and runs it on a file of printer bytes. SendBytesToPrinter
 * writes the bytes to a temporary file and calls SendFileToPrinter, which blocks until the command
 * ends and turns each failure it detects into an Error. The caller chooses the command, for which
 * InstalledPrinterCommand gives the configured value.
 */
#include "printing/printer_device.h"

#include "common/errors.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryFile>
#include <memory>

namespace vanto::printing {

PrinterCommand InstalledPrinterCommand() {
    const QString fromEnvironment = qEnvironmentVariable("VANTO_PRINTER_COMMAND");
    // The environment wins over the settings and is taken whole as the program, with no arguments
    // split from it.
    if (!fromEnvironment.isEmpty()) {
        return PrinterCommand{fromEnvironment, {}};
    }
    const QString file = qEnvironmentVariable("VANTO_SETTINGS");
    const std::unique_ptr<QSettings> settings =
        file.isEmpty()
            ? std::make_unique<QSettings>(QStringLiteral("vanto"), QStringLiteral("vantofin"))
            : std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QString program = settings->value(QStringLiteral("printer/command")).toString();
    if (program.isEmpty()) {
        return PrinterCommand{QStringLiteral("lp"), {QStringLiteral("-o"), QStringLiteral("raw")}};
    }
    return PrinterCommand{program,
                          settings->value(QStringLiteral("printer/arguments")).toStringList()};
}

void SendFileToPrinter(const PrinterCommand& command, const QString& path) {
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments + QStringList{path});
    // Error output is merged into normal output, so the readAll below picks up the command's own
    // explanation for the message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // For messages only; it leaves out the temporary file's path.
    const QString shown = (QStringList{command.program} + command.arguments).join(QLatin1Char(' '));
    process.start();
    if (!process.waitForStarted()) {
        throw Error(QStringLiteral("A impressora não recebeu o documento: \"%1\" não pôde ser "
                                   "executado (%2).")
                        .arg(shown, process.errorString()));
    }
    // Two minutes at most. After a kill the second wait lets the process really end before the
    // QProcess object is destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        throw Error(QStringLiteral("A impressora não recebeu o documento: \"%1\" não terminou.")
                        .arg(shown));
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // Both are tested because the exit code means nothing after a crash. The trim of the whole
    // message removes the space left when the command printed nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Error(QStringLiteral("A impressora não recebeu o documento: \"%1\" terminou com o "
                                   "código %2. %3")
                        .arg(shown)
                        .arg(process.exitCode())
                        .arg(output)
                        .trimmed());
    }
}

void SendBytesToPrinter(const PrinterCommand& command, const QByteArray& bytes) {
    // QTemporaryFile creates the file for its owner only, under a name nobody can guess.
    QTemporaryFile file;
    file.setFileTemplate(QDir::tempPath() + QStringLiteral("/vanto-print-XXXXXX.prn"));
    // The flush matters because the command opens the file by name and would miss bytes still held
    // in the buffer.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        throw Error(QStringLiteral("Não foi possível gravar o arquivo de impressão %1: %2")
                        .arg(file.fileName(), file.errorString()));
    }
    // Closing keeps the file on disk; the QTemporaryFile destructor removes it, after
    // SendFileToPrinter has waited for the command. The command must therefore have read or copied
    // the file by the time it exits.
    file.close();
    SendFileToPrinter(command, file.fileName());
}

} // namespace vanto::printing
