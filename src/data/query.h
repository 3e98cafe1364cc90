#pragma once
// A short-lived statement on the "Data_Base" session: SQL text added line by line, values bound
// by name, fields read by column name. Errors carry the database's message and the statement.

#include "data/session.h"
#include "vantofin/dataset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace vanto::data {

class Query : public OpenDataset {
public:
    explicit Query(Session& session);
    Query();
    ~Query() override;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Add(const QString& line);
    void SetSql(const QString& text);
    void ClearSql();
    QString Sql() const;

    // Binds :name, whatever the case the text spells it in. The value is passed through the
    // backend's conversion (dates as text...).
    Query& Bind(const QString& name, const QVariant& value);
    // Binds :<prefix>0, :<prefix>1... to the keys and returns those placeholders, comma
    // separated, for an IN (...) list: the keys never enter the text.
    QString BindList(const QString& prefix, const std::vector<qint64>& keys);

    // Runs a statement that returns rows; the cursor stands before the first row.
    void Open();
    // Runs a statement that changes data; returns the number of rows it touched.
    int Exec();
    void Close() override;
    bool IsActive() const { return statement_ != nullptr; }

    bool Next();
    // Opens the statement and moves to its first row; false when there is none.
    bool OpenFirst();

    // The field of the current row by column name (case-insensitive); throws for a column the
    // statement does not return.
    QVariant Value(const QString& column) const;
    QVariant Value(int index) const;
    vantofin::Dataset::RawField Raw(int index) const;
    int ColumnCount() const;
    // The position of a column by name (case-insensitive), or -1.
    int ColumnIndex(const QString& name) const;
    // The same, throwing as Value does for a column the statement does not return.
    int RequiredColumn(const QString& name) const;
    QString ColumnName(int index) const;
    int RowsAffected() const;

private:
    void Run();
    // Hands the prepared statement back to the session for the next run of the same text.
    void Release();

    Session& session_;
    // The prepared statement while this query runs it; given back to the session after.
    std::unique_ptr<Statement> statement_;
    // The session's entry of the text last run: a query run again with the same text finds its
    // statement here, without looking the text up.
    std::shared_ptr<StatementText> text_;
    // The statement's handle of each of binds_' names, for text_; and whether they bind every
    // placeholder, so that a run needs not clear the last run's values first.
    std::vector<int> parameters_;
    bool parametersRead_ = false;
    bool bindsEvery_ = false;
    // Whether the text changed since text_ was looked up.
    bool textChanged_ = true;
    QStringList lines_;
    // lines_ joined, kept while they stay as they are: a query run once per row joins them once.
    mutable QString sql_;
    mutable bool joined_ = false;
    std::vector<std::pair<QString, QVariant>> binds_;
    // Positions in binds_ by name, once there are many.
    QHash<QString, std::size_t> bindIndex_;
    // The entry of binds_ after the one last bound.
    std::size_t nextBind_ = 0;
};

} // namespace vanto::data
