#include "data/query.h"

#include "common/errors.h"
#include "data/session.h"
#include "data/sql_text.h"

#include <QSqlError>

namespace vanto::data {

namespace {

// Parameter names are matched without regard to case, as the statements of this library have
// always been written; the driver wants the spelling of the text.
QString PlaceholderSpelling(const QString& sql, const QString& name) {
    for (const QString& spelled : ParametersOf(sql)) {
        if (spelled.compare(name, Qt::CaseInsensitive) == 0) {
            return spelled;
        }
    }
    return name;
}

} // namespace

Query::Query(Session& session) : session_(session) {
    session_.RegisterDataset(this);
}

Query::Query() : Query(Session::DataBase()) {}

Query::~Query() {
    session_.UnregisterDataset(this);
}

Query& Query::Add(const QString& line) {
    lines_ << line;
    return *this;
}

void Query::SetSql(const QString& text) {
    Close();
    lines_ = QStringList{text};
    binds_.clear();
}

void Query::ClearSql() {
    Close();
    lines_.clear();
    binds_.clear();
}

Query& Query::Bind(const QString& name, const QVariant& value) {
    for (auto& bind : binds_) {
        if (bind.first == name) {
            bind.second = value;
            return *this;
        }
    }
    binds_.emplace_back(name, value);
    return *this;
}

void Query::Run(bool forwardOnly) {
    QSqlDatabase& db = session_.Connection();
    const Dialect& dialect = session_.SqlDialect();
    const QString sql = dialect.Translate(Sql());
    query_ = QSqlQuery(db);
    columns_.clear();
    query_.setForwardOnly(forwardOnly);
    if (!query_.prepare(sql)) {
        throw DatabaseError(query_.lastError().text(), Sql());
    }
    for (const auto& [name, value] : binds_) {
        query_.bindValue(QLatin1Char(':') + PlaceholderSpelling(sql, name),
                         dialect.BindValue(value));
    }
    if (!query_.exec()) {
        const QString message = query_.lastError().text();
        query_.finish();
        throw DatabaseError(message, Sql());
    }
}

void Query::Open() {
    Run(false);
}

int Query::Exec() {
    Run(true);
    const int affected = query_.numRowsAffected();
    query_.finish();
    return affected;
}

void Query::Close() {
    if (query_.isActive()) {
        query_.finish();
    }
}

bool Query::Next() {
    if (query_.next()) {
        return true;
    }
    // The end of the rows and a row the database could not fetch (a lock, an I/O error) look
    // alike to the driver's caller: only the error tells them apart.
    if (query_.lastError().isValid()) {
        throw DatabaseError(query_.lastError().text(), Sql());
    }
    return false;
}

bool Query::OpenFirst() {
    Open();
    return Next();
}

QVariant Query::Value(const QString& column) const {
    if (columns_.isEmpty()) {
        const QSqlRecord record = query_.record();
        for (int i = record.count() - 1; i >= 0; --i) {
            // The first of two columns of the same name wins, as QSqlRecord::indexOf does.
            columns_.insert(record.fieldName(i).toUpper(), i);
        }
    }
    const int index = columns_.value(column.toUpper(), -1);
    if (index < 0) {
        throw Error(QStringLiteral("Field '%1' not found in:\n%2").arg(column, Sql()));
    }
    return query_.value(index);
}

QVariant Query::Value(int index) const {
    return query_.value(index);
}

} // namespace vanto::data
