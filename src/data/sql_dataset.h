#pragma once
// A dataset on the "Data_Base" session whose rows are read at opening, so that it can count
// them and go back to the first; the host's screens and the tests build theirs from it.

#include "data/session.h"
#include "vantofin/dataset.h"

#include <QHash>
#include <QSqlRecord>
#include <QStringList>
#include <vector>

namespace vanto::data {

class SqlDataset : public vantofin::Dataset, public OpenDataset {
public:
    explicit SqlDataset(Session& session);
    SqlDataset();
    ~SqlDataset() override;

    void SetSql(const QString& text) override;
    void AddSql(const QString& line) override;
    QString Sql() const override { return lines_.join(QLatin1Char('\n')); }
    void Bind(const QString& name, const QVariant& value) override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }

    int RecordCount() const override { return static_cast<int>(rowCount_); }
    void First() override { current_ = 0; }
    void Next() override;
    bool Eof() const override { return current_ >= rowCount_; }

    QVariant Field(const QString& name) const override;
    bool HasField(const QString& name) const override;

private:
    Session& session_;
    QStringList lines_;
    std::vector<std::pair<QString, QVariant>> binds_;
    // The rows' values one after the other, columnCount_ a row; the columns by upper-case name,
    // looked up once for the whole dataset rather than once per row and field.
    std::vector<QVariant> values_;
    QHash<QString, int> columns_;
    std::size_t columnCount_ = 0;
    std::size_t rowCount_ = 0;
    std::size_t current_ = 0;
    bool open_ = false;
};

} // namespace vanto::data
