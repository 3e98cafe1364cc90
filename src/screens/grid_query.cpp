#include "screens/grid_query.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/session.h"
#include "data/sql_text.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace vanto::screens {

GridQuery::GridQuery(QObject* parent) : GridQuery(data::Session::DataBase(), parent) {}

GridQuery::GridQuery(data::Session& session, QObject* parent)
    : QSqlQueryModel(parent), session_(session) {
    session_.RegisterDataset(this);
}

GridQuery::~GridQuery() {
    session_.UnregisterDataset(this);
}

void GridQuery::SetSql(const QString& text) {
    SetLines(QStringList{text});
}

void GridQuery::SetLines(const QStringList& lines) {
    Close();
    lines_ = lines;
}

GridQuery& GridQuery::Add(const QString& line) {
    Close();
    lines_ << line;
    return *this;
}

GridQuery& GridQuery::Bind(const QString& name, const QVariant& value) {
    for (auto& bind : binds_) {
        if (bind.first.compare(name, Qt::CaseInsensitive) == 0) {
            bind.second = value;
            return *this;
        }
    }
    binds_.emplace_back(name, value);
    return *this;
}

QStringList GridQuery::Parameters() const {
    return data::ParametersOf(Sql());
}

bool GridQuery::HasParameter(const QString& name) const {
    return Parameters().contains(name, Qt::CaseInsensitive);
}

void GridQuery::Open() {
    Close();
    QSqlDatabase& db = session_.Connection();
    const data::Dialect& dialect = session_.SqlDialect();
    QSqlQuery query(db);
    if (!query.prepare(dialect.Translate(Sql()))) {
        throw Error(query.lastError().text() + QLatin1Char('\n') + Sql());
    }
    for (const QString& parameter : Parameters()) {
        const auto bound =
            std::find_if(binds_.begin(), binds_.end(), [&parameter](const auto& bind) {
                return bind.first.compare(parameter, Qt::CaseInsensitive) == 0;
            });
        if (bound == binds_.end()) {
            throw Error(
                QStringLiteral("The parameter :%1 has no value in:\n%2").arg(parameter, Sql()));
        }
        query.bindValue(QLatin1Char(':') + parameter, dialect.BindValue(bound->second));
    }
    if (!query.exec()) {
        throw Error(query.lastError().text() + QLatin1Char('\n') + Sql());
    }
    setQuery(std::move(query));
    if (lastError().isValid()) {
        const QString message = lastError().text();
        clear();
        throw Error(message + QLatin1Char('\n') + Sql());
    }
    while (canFetchMore()) {
        fetchMore();
    }
    active_ = true;
}

void GridQuery::Close() {
    if (active_) {
        clear();
        active_ = false;
    }
}

QString GridQuery::FieldName(int column) const {
    return record().fieldName(column);
}

int GridQuery::FieldIndex(const QString& name) const {
    const QSqlRecord fields = record();
    for (int i = 0; i < fields.count(); ++i) {
        if (fields.fieldName(i).compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QVariant GridQuery::Field(int row, int column) const {
    return record(row).value(column);
}

QVariant GridQuery::Field(int row, const QString& name) const {
    const int column = FieldIndex(name);
    if (column < 0) {
        throw Error(QStringLiteral("Field '%1' not found in:\n%2").arg(name, Sql()));
    }
    return Field(row, column);
}

QVariantList GridQuery::Row(int row) const {
    const QSqlRecord fields = record(row);
    QVariantList values;
    values.reserve(fields.count());
    for (int i = 0; i < fields.count(); ++i) {
        values << fields.value(i);
    }
    return values;
}

} // namespace vanto::screens
