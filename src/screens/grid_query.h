#pragma once
// A query shown in a grid: SQL text kept line by line, values bound by name, and the rows held
// by a Qt item model that a view shows as it is. Statements run on the "Data_Base" session
// through its dialect, like every other statement of the library.

#include "data/session.h"

#include <QSqlQueryModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace vanto::screens {

class GridQuery : public QSqlQueryModel, public data::OpenDataset {
    Q_OBJECT

public:
    explicit GridQuery(QObject* parent = nullptr);
    GridQuery(data::Session& session, QObject* parent = nullptr);
    ~GridQuery() override;

    // Changing the text closes the query; bound values are kept for the new text.
    void SetSql(const QString& text);
    void SetLines(const QStringList& lines);
    GridQuery& Add(const QString& line);
    const QStringList& Lines() const { return lines_; }
    QString Sql() const { return lines_.join(QLatin1Char('\n')); }

    // Binds :name. Names match the text's parameters without regard to case.
    GridQuery& Bind(const QString& name, const QVariant& value);
    bool HasParameter(const QString& name) const;
    // The parameters the text names, as spelled there.
    QStringList Parameters() const;

    // Runs the text and fetches every row; throws vanto::Error with the database's message and
    // the statement. A parameter of the text without a value is an error too.
    void Open();
    void Close() override;
    bool IsActive() const { return active_; }

    int FieldCount() const { return columnCount(); }
    QString FieldName(int column) const;
    // -1 when the query has no such column; case-insensitive.
    int FieldIndex(const QString& name) const;
    QVariant Field(int row, int column) const;
    // Throws for a column the query does not return.
    QVariant Field(int row, const QString& name) const;
    QVariantList Row(int row) const;

private:
    data::Session& session_;
    QStringList lines_;
    std::vector<std::pair<QString, QVariant>> binds_;
    bool active_ = false;
};

} // namespace vanto::screens
