#include "screens/grid_query.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/session.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace vanto::screens {

namespace {

bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Index just past a quoted run that starts at `from`; a doubled quote is an escaped one.
qsizetype SkipQuoted(const QString& sql, qsizetype from) {
    const QChar quote = sql[from];
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

// The :name parameters of a statement, outside string literals, quoted names and comments.
QStringList ParametersOf(const QString& sql) {
    QStringList names;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = SkipQuoted(sql, i);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
            i += 2; // a type cast, not a parameter
        } else if (c == QLatin1Char(':') && i + 1 < n && IsNameChar(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < n && IsNameChar(sql[end])) {
                ++end;
            }
            const QString name = sql.mid(i + 1, end - i - 1);
            if (!names.contains(name)) {
                names << name;
            }
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

} // namespace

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
    return ParametersOf(Sql());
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
