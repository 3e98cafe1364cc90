#include "data/statement.h"

#include "common/errors.h"
#include "data/sql_text.h"

#include <QSqlError>
#include <QSqlRecord>

namespace vanto::data {

int Statement::ColumnIndex(const QString& upperName) const {
    if (!columnsRead_) {
        for (int i = ColumnCount() - 1; i >= 0; --i) {
            // The first of two columns of the same name wins, as a record's indexOf does.
            columns_.insert(ColumnName(i).toUpper(), i);
        }
        columnsRead_ = true;
    }
    return columns_.value(upperName, -1);
}

QtStatement::QtStatement(const QSqlDatabase& db, const QString& sql) : query_(db) {
    // Rows are read once, in order: a scrollable cursor would keep every row read in memory.
    query_.setForwardOnly(true);
    if (!query_.prepare(sql)) {
        throw DatabaseError(query_.lastError().text(), sql);
    }
    for (const QString& spelled : ParametersOf(sql)) {
        QStringList& spellings = placeholders_[spelled.toUpper()];
        const QString placeholder = QLatin1Char(':') + spelled;
        if (!spellings.contains(placeholder)) {
            spellings << placeholder;
        }
    }
}

void QtStatement::Bind(const QString& upperName, const QVariant& value) {
    const auto found = placeholders_.constFind(upperName);
    if (found == placeholders_.cend()) {
        return;
    }
    for (const QString& placeholder : *found) {
        query_.bindValue(placeholder, value);
    }
}

void QtStatement::ClearBindings() {
    for (const QStringList& spellings : std::as_const(placeholders_)) {
        for (const QString& placeholder : spellings) {
            query_.bindValue(placeholder, QVariant());
        }
    }
}

bool QtStatement::Execute() {
    error_.clear();
    if (query_.exec()) {
        return true;
    }
    error_ = query_.lastError().text();
    query_.finish();
    return false;
}

bool QtStatement::Next() {
    if (query_.next()) {
        return true;
    }
    // The end of the rows and a row the database could not fetch (a lock, an I/O error) look
    // alike to the driver's caller: only the error tells them apart.
    if (query_.lastError().isValid()) {
        error_ = query_.lastError().text();
    }
    return false;
}

int QtStatement::ColumnCount() const {
    return query_.record().count();
}

QString QtStatement::ColumnName(int index) const {
    return query_.record().fieldName(index);
}

} // namespace vanto::data
