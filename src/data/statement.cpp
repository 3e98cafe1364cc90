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

void DriverStatement::ReadPlaceholders(const QString& sql) {
    for (const QString& spelled : ParametersOf(sql)) {
        const QString upper = spelled.toUpper();
        auto found = handles_.constFind(upper);
        if (found == handles_.cend()) {
            found = handles_.insert(upper, ParameterCount());
            spellings_.emplace_back();
        }
        QStringList& spellings = spellings_[static_cast<std::size_t>(*found)];
        const QString placeholder = QLatin1Char(':') + spelled;
        if (!spellings.contains(placeholder)) {
            spellings << placeholder;
        }
    }
}

void DriverStatement::BindParameter(int parameter, const QVariant& value) {
    for (const QString& placeholder : spellings_[static_cast<std::size_t>(parameter)]) {
        query_.bindValue(placeholder, value);
    }
}

void DriverStatement::ClearBindings() {
    for (const QStringList& spellings : spellings_) {
        for (const QString& placeholder : spellings) {
            query_.bindValue(placeholder, QVariant());
        }
    }
}

QtStatement::QtStatement(const QSqlDatabase& db, const QString& sql) : DriverStatement(db) {
    // Rows are read once, in order: a scrollable cursor would keep every row read in memory.
    query_.setForwardOnly(true);
    if (!query_.prepare(sql)) {
        throw DatabaseError(query_.lastError().text(), sql);
    }
    ReadPlaceholders(sql);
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
