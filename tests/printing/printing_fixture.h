#pragma once
// What the printing tests share: a dataset of rows held in memory (the host's slip query) and a
// stand-in for the printer command that records its argument vector and the file it was given.

#include "printing/printer_device.h"
#include "vantofin/dataset.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <vector>

namespace vanto::testing {

class RowsDataset : public vantofin::Dataset {
public:
    explicit RowsDataset(std::vector<QVariantMap> rows);

    void SetSql(const QString&) override {}
    void AddSql(const QString&) override {}
    QString Sql() const override { return {}; }
    void Bind(const QString&, const QVariant&) override {}
    void Open() override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int RecordCount() const override { return static_cast<int>(rows_.size()); }
    void First() override { current_ = 0; }
    void Next() override { ++current_; }
    bool Eof() const override { return current_ >= rows_.size(); }
    QVariant Field(const QString& name) const override;
    bool HasField(const QString& name) const override;
    int FieldCount() const override;
    QString FieldName(int index) const override;
    QVariant FieldAt(int index) const override;
    void SetUniDirectional(bool) override {}

private:
    std::vector<QVariantMap> rows_; // keys in upper case
    std::size_t current_ = 0;
    bool open_ = false;
};

// A printer command that keeps what it was given in its own folder; `exitCode` other than 0
// makes it fail as a refusing spooler would, with a message on its output.
class StubPrinter {
public:
    explicit StubPrinter(int exitCode = 0);
    printing::PrinterCommand Command() const;
    bool WasCalled() const;
    // Its arguments, one per element.
    QStringList Arguments() const;
    // The bytes of the file it was given, copied while it ran.
    QByteArray Received() const;

private:
    QTemporaryDir folder_;
};

} // namespace vanto::testing
