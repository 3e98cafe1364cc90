#include "printing_fixture.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace vanto::testing {

// Keys are stored in upper case and looked up the same way, which makes field names independent of
// case.
RowsDataset::RowsDataset(std::vector<QVariantMap> rows) {
    for (const QVariantMap& row : rows) {
        QVariantMap upper;
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            upper.insert(it.key().toUpper(), it.value());
        }
        rows_.push_back(upper);
    }
}

void RowsDataset::Open() {
    open_ = true;
    current_ = 0;
}

// An unknown column throws instead of giving a null value, so a misspelt name fails the test.
QVariant RowsDataset::Field(const QString& name) const {
    const QVariantMap& row = rows_.at(current_);
    const auto it = row.constFind(name.toUpper());
    if (it == row.cend()) {
        throw std::out_of_range("no column " + name.toStdString());
    }
    return it.value();
}

bool RowsDataset::HasField(const QString& name) const {
    return !rows_.empty() && rows_.front().contains(name.toUpper());
}

int RowsDataset::FieldCount() const {
    return Eof() ? 0 : static_cast<int>(rows_.at(current_).size());
}

// The index follows the sorted keys of the map, not the order in which they were written. FieldAt
// uses the same order, so both agree on an index.
QString RowsDataset::FieldName(int index) const {
    return rows_.at(current_).keys().at(index);
}

QVariant RowsDataset::FieldAt(int index) const {
    return rows_.at(current_).values().at(index);
}

StubPrinter::StubPrinter(int exitCode) {
    const QString script = QDir(folder_.path()).filePath(QStringLiteral("lp-stub"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    const QString folder = folder_.path();
    // The last argument is copied before the exit code is decided, so a refused print still leaves
    // its arguments and file to inspect. The copy is needed because the original may be deleted
    // after the call.
    file.write(QStringLiteral("#!/bin/sh\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1/argv'\n"
                              "for a in \"$@\"; do last=\"$a\"; done\n"
                              "cp \"$last\" '%1/received'\n"
                              "[ %2 -eq 0 ] || { echo 'lp: printer off line'; exit %2; }\n")
                   .arg(folder)
                   .arg(exitCode)
                   .toUtf8());
    file.close();
    // Done after closing: the script needs the execute right, and a file still open for writing
    // cannot be started.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

printing::PrinterCommand StubPrinter::Command() const {
    return printing::PrinterCommand{QDir(folder_.path()).filePath(QStringLiteral("lp-stub")),
                                    {QStringLiteral("-o"), QStringLiteral("raw")}};
}

bool StubPrinter::WasCalled() const {
    return QFile::exists(QDir(folder_.path()).filePath(QStringLiteral("argv")));
}

QStringList StubPrinter::Arguments() const {
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("argv")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Gives an empty array when the stub has not run.
QByteArray StubPrinter::Received() const {
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("received")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vanto::testing
