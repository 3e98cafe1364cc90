#include "screens/grid_sort.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/session.h"
#include "screens/grid_query.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

namespace vanto::screens {

namespace {

const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

QStringList SortedByColumnLines(const QStringList& lines, const QString& fieldName,
                                const data::Dialect& dialect) {
    QStringList sorted = lines;
    qsizetype last = -1;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if (sorted[i].contains(kOrderMarker)) {
            last = i;
        }
    }
    if (last > 0) {
        sorted.erase(sorted.begin() + last, sorted.end());
    }
    const bool hasWhere = std::any_of(sorted.begin(), sorted.end(), [](const QString& line) {
        return line.contains(kWhereMarker);
    });
    if (!hasWhere) {
        sorted << kWhereMarker;
    }
    sorted << kOrderMarker << QStringLiteral("ORDER BY ") + dialect.QuotedColumnName(fieldName);
    return sorted;
}

void SortGridByColumn(GridQuery& query, const QString& fieldName) {
    const WaitCursor wait;
    // The name goes into the SQL text, so only the grid's own spelling of one of its columns may.
    const int column = query.FieldIndex(fieldName);
    if (column < 0) {
        throw Error(QStringLiteral("The grid has no column '%1' to sort by:\n%2")
                        .arg(fieldName, query.Sql()));
    }
    query.SetLines(SortedByColumnLines(query.Sql().split(QLatin1Char('\n')),
                                       query.FieldName(column),
                                       data::Session::DataBase().SqlDialect()));
    query.Open();
}

void SortGridByColumn(GridQuery& query, int column) {
    SortGridByColumn(query, query.FieldName(column));
}

} // namespace vanto::screens
