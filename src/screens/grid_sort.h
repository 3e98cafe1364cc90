#pragma once
// Re-sorting a grid by a clicked column, for the queries whose SQL text carries the marker lines
// "/* Clausula WHERE */" and "/* Clausula ORDER BY */".

#include <QString>
#include <QStringList>

namespace vanto::data {
class Dialect;
}

namespace vanto::screens {

class GridQuery;

// The SQL lines sorted by the field: everything from the last "/* Clausula ORDER BY */" line
// (unless that is the first line) is replaced by the marker and "ORDER BY" the field quoted as
// the backend stores it, with the WHERE marker added when the text has none.
QStringList SortedByColumnLines(const QStringList& lines, const QString& fieldName,
                                const data::Dialect& dialect);

// Rewrites the query's text that way and reopens it, under the hourglass cursor, which is
// restored also when the query fails. The field must be one of the open query's columns (its
// name is put into the text); another name throws vanto::Error.
void SortGridByColumn(GridQuery& query, const QString& fieldName);
void SortGridByColumn(GridQuery& query, int column);

} // namespace vanto::screens
