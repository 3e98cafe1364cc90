#pragma once
// A dataset on the "Data_Base" session whose rows are read at opening, so that it can count
// them and go back to the first; the host's screens and the tests build theirs from it. A
// unidirectional one keeps no rows: it reads them from the open statement.

#include "data/query.h"
#include "data/session.h"
#include "vantofin/dataset.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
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

    int RecordCount() const override;
    void First() override;
    void Next() override;
    bool Eof() const override;

    QVariant Field(const QString& name) const override;
    bool HasField(const QString& name) const override;
    int FieldCount() const override;
    QString FieldName(int index) const override;
    QVariant FieldAt(int index) const override;
    RawField FieldRaw(int index) const override;

    void SetUniDirectional(bool uniDirectional) override { uniDirectional_ = uniDirectional; }

private:
    // Runs the statement on `query` with the bound values its text names.
    void Run(Query& query) const;
    // The unidirectional dataset: runs the statement and stands on its first row.
    void Rerun();
    // Runs the statement a First() asked for, now that a row is wanted.
    void ApplyPendingFirst() const;

    Session& session_;
    QStringList lines_;
    std::vector<std::pair<QString, QVariant>> binds_;
    // The rows' values one after the other, columnCount_ a row; the columns by upper-case name,
    // looked up once for the whole dataset rather than once per row and field.
    std::vector<QVariant> values_;
    QHash<QString, int> columns_;
    QStringList names_;
    std::size_t columnCount_ = 0;
    std::size_t rowCount_ = 0;
    std::size_t current_ = 0;
    bool open_ = false;

    bool uniDirectional_ = false;
    // While unidirectional: the open statement (none after its last row), whether it stands on
    // its first row, whether the statement gave any row, and the count once asked.
    std::unique_ptr<Query> live_;
    int liveColumns_ = 0; // of the statement live_ runs
    bool atFirst_ = false;
    // First() only asks for the statement to run again; it runs when a row is looked at, so that
    // a pass that reopens the dataset with another filter does not read it through in vain.
    bool rerunPending_ = false;
    // Rows read since the statement last ran; a pass from the first row to the end counts them.
    int passRows_ = 0;
    bool hasRows_ = false;
    mutable std::optional<int> count_;
};

} // namespace vanto::data
