#include "data/query.h"

#include "common/errors.h"
#include "data/session.h"
#include "data/sql_text.h"

#include <QSqlError>

namespace vanto::data {

Query::Query(Session& session) : session_(session) {
    session_.RegisterDataset(this);
}

Query::Query() : Query(Session::DataBase()) {}

Query::~Query() {
    Release();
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

void Query::Run() {
    const Dialect& dialect = session_.SqlDialect();
    const QString sql = dialect.Translate(Sql());
    Release();
    columns_.clear();
    if (std::optional<PreparedStatement> cached = session_.TakeStatement(sql)) {
        query_ = std::move(cached->query);
        placeholders_ = std::move(cached->placeholders);
        // A value this run does not bind must not be the last run's.
        for (const QString& placeholder : std::as_const(placeholders_)) {
            query_.bindValue(placeholder, QVariant());
        }
    } else {
        query_ = QSqlQuery(session_.Connection());
        // Rows are read once, in order: a scrollable cursor would keep every row read in
        // memory.
        query_.setForwardOnly(true);
        if (!query_.prepare(sql)) {
            const QString message = query_.lastError().text();
            query_ = QSqlQuery();
            throw DatabaseError(message, Sql());
        }
        placeholders_.clear();
        for (const QString& spelled : ParametersOf(sql)) {
            placeholders_.insert(spelled.toUpper(), QLatin1Char(':') + spelled);
        }
    }
    statementKey_ = sql;
    for (const auto& [name, value] : binds_) {
        // Names are matched without regard to case, as the statements of this library have
        // always been written; the driver wants the spelling of the text.
        const QString placeholder = placeholders_.value(name.toUpper(), QLatin1Char(':') + name);
        query_.bindValue(placeholder, dialect.BindValue(value));
    }
    if (!query_.exec()) {
        const QString message = query_.lastError().text();
        query_.finish();
        throw DatabaseError(message, Sql());
    }
}

void Query::Release() {
    if (statementKey_.isEmpty()) {
        return;
    }
    session_.GiveBackStatement(statementKey_,
                               PreparedStatement{std::move(query_), std::move(placeholders_)});
    query_ = QSqlQuery();
    placeholders_.clear();
    statementKey_.clear();
}

void Query::Open() {
    Run();
}

int Query::Exec() {
    Run();
    const int affected = query_.numRowsAffected();
    query_.finish();
    return affected;
}

void Query::Close() {
    if (query_.isActive()) {
        query_.finish();
    }
    Release();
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
