#include "screens/grid_sort.h"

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

QStringList SortedByColumnLines(const QStringList& lines, const QString& fieldName) {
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
    sorted << kOrderMarker
           << QStringLiteral("ORDER BY ") + QLatin1Char('"') + fieldName + QLatin1Char('"');
    return sorted;
}

void SortGridByColumn(GridQuery& query, const QString& fieldName) {
    const WaitCursor wait;
    query.SetLines(SortedByColumnLines(query.Sql().split(QLatin1Char('\n')), fieldName));
    query.Open();
}

void SortGridByColumn(GridQuery& query, int column) {
    SortGridByColumn(query, query.FieldName(column));
}

} // namespace vanto::screens
