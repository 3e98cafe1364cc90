#pragma once
// What the fuzz targets and their regression test share: a demo database made once per process,
// the return screen loading a file through one bank's reader, and the remittance file check
// reading a file back. Every input is written to a file first, as the operator's file would be.
//
// A clear error (vanto::Error with a message, the screen's refusal) is a normal outcome. What
// is not: a crash, a sanitizer report, a database error, an exception of any other kind, or a
// database that is not as it was after the input. Run* return a description of such a fault
// (empty when the input ended normally); anything else escapes as it was thrown.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <span>

namespace vanto::returns {
class TF_Processar_Retorno;
}

namespace vanto::ui {
class HeadlessUi;
}

namespace vanto::fuzz {

// A bank's return reader as the fuzz targets name it ("bradesco", "cnab240"...), the bank code
// typed on the screen for it and the reader itself.
struct ReaderTarget {
    const char* name;
    qint64 bank;
    void (*read)(returns::TF_Processar_Retorno& screen);
};

// Every reader, in a fixed order.
std::span<const ReaderTarget> ReaderTargets();
// The reader named `name`, or nullptr.
const ReaderTarget* FindReader(const QString& name);

// The remittance file check's input: its first byte chooses the bank and layout the file is
// checked for (modulo the number of choices), the rest is the file.
inline constexpr const char* kCheckFileTarget = "check_file";

class Harness {
public:
    // Creates the demo database in a temporary folder, with every payment recorded as sent (so
    // that the readers find open items to identify), and attaches it as the library's session.
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The return screen with the reader's bank typed in, loading `bytes` as a return file.
    QString RunReturn(const ReaderTarget& reader, QByteArrayView bytes);
    // The remittance file check on `bytes` (see kCheckFileTarget).
    QString RunCheckFile(QByteArrayView bytes);
    // Dispatches by target name: a reader's or kCheckFileTarget.
    QString Run(const QString& target, QByteArrayView bytes);

private:
    QString WriteInput(QByteArrayView bytes);
    // Counts every row written to a table of the database (not the session's temporary ones)
    // and kept: a load that fails undoes its writes, and the count with them.
    void WatchWrites();
    qint64 Writes();

    QTemporaryDir dir_;
    QString connection_;
    QString output_;
    QTextStream stream_;
    std::unique_ptr<ui::HeadlessUi> ui_;
    qint64 writes_ = 0;
};

} // namespace vanto::fuzz
