#include "data/sqlite_dialect.h"

#include "common/errors.h"
#include "data/db_resources.h"
#include "data/sqlite_functions.h"
#include "data/sqlite_statement.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <iterator>
#include <sqlite3.h>

namespace vanto::data {

namespace {

sqlite3* HandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw Error(QStringLiteral("The database connection has no SQLite handle."));
    }
    sqlite3* result = *static_cast<sqlite3* const*>(handle.constData());
    if (result == nullptr) {
        throw Error(QStringLiteral("The database connection is not open."));
    }
    return result;
}

// A date as "yyyy-MM-dd", as Qt::ISODate writes it: a settlement binds one per row, and Qt's
// general formatter costs as much as the row's insert.
QString IsoDate(QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) {
        return date.toString(Qt::ISODate);
    }
    const auto digit = [](int value) { return QChar(u'0' + value % 10); };
    const QChar text[] = {digit(year / 1000), digit(year / 100), digit(year / 10), digit(year),
                          QChar(u'-'),        digit(month / 10), digit(month),     QChar(u'-'),
                          digit(day / 10),    digit(day)};
    return QString(text, std::size(text));
}

void Exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        throw Error(query.lastError().text() + QLatin1Char('\n') + sql);
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw Error(query.lastError().text() + QLatin1Char('\n') + sql);
    }
}

} // namespace

std::unique_ptr<Statement> SqliteDialect::Prepare(const QSqlDatabase& db,
                                                  const QString& sql) const {
    return std::make_unique<SqliteStatement>(HandleOf(db), sql);
}

QVariant SqliteDialect::BindValue(const QVariant& value) const {
    // Dates are stored as ISO text; one spelling for each kind keeps comparisons and ordering of
    // stored text right.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.isNull() ? QVariant(QMetaType(QMetaType::QString))
                              : QVariant(IsoDate(value.toDate()));
    case QMetaType::QDateTime:
        return value.isNull()
                   ? QVariant(QMetaType(QMetaType::QString))
                   : QVariant(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::Bool:
        return value.isNull() ? value : QVariant(value.toBool() ? 1 : 0);
    default:
        return value;
    }
}

QString SqliteDialect::ObjectName(const QString& owner, const QString& name) const {
    // Session-private tables are TEMP tables of the same name, which SQLite finds first.
    return QLatin1Char('"') + owner + QLatin1Char('.') + name.toUpper() + QLatin1Char('"');
}

QString SqliteDialect::FunctionName(const QString&, const QString&, const QString& function) const {
    return function;
}

QString SqliteDialect::InlineCall(const QString& owner, const QString& package,
                                  const QString& function) const {
    // The open amount is asked per row of a settlement: as a subquery on the balance view it
    // goes to the title by its key within the statement, where the registered function would
    // parse a statement of its own on every call.
    if (owner.compare(QLatin1String("VANTO_FIN"), Qt::CaseInsensitive) == 0 &&
        package.compare(QLatin1String("PKG_TITULO_PAGAR"), Qt::CaseInsensitive) == 0 &&
        function.compare(QLatin1String("VALOR_ABERTO"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("(SELECT VANTO_SALDO.VALOR_ABERTO "
                              "FROM \"VANTO_FIN.V_TITULO_PAGAR_SALDO\" VANTO_SALDO "
                              "WHERE VANTO_SALDO.SEQUENCIAL_TITULO_PAGAR = (%1))");
    }
    return {};
}

QString SqliteDialect::SequenceNextExpression(const QString& owner, const QString& name) const {
    return QStringLiteral("NEXTVAL('%1.%2')").arg(owner, name.toUpper());
}

void SqliteDialect::PrepareConnection(QSqlDatabase& db) const {
    Exec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"VANTO.SESSION_STATE\" ("
                            "NAME VARCHAR(64) PRIMARY KEY, VALUE VARCHAR(4000))"));
    EnsureDbResources();
    QFile session(QStringLiteral(":/db/sqlite/session.sql"));
    if (session.open(QIODevice::ReadOnly)) {
        ExecScript(db, QString::fromUtf8(session.readAll()));
    }
    RegisterSqliteFunctions(HandleOf(db));
}

void SqliteDialect::ExecScript(QSqlDatabase& db, const QString& script) const {
    const QByteArray sql = Translate(script).toUtf8();
    char* message = nullptr;
    if (sqlite3_exec(HandleOf(db), sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(message != nullptr ? message : "unknown error");
        sqlite3_free(message);
        throw Error(reason);
    }
}

bool SqliteDialect::InTransaction(QSqlDatabase& db) const {
    return sqlite3_get_autocommit(HandleOf(db)) == 0;
}

qint64 SqliteDialect::NextSequenceValue(QSqlDatabase& db, const QString& qualifiedName) const {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT NEXTVAL(?)"));
    query.addBindValue(qualifiedName.toUpper());
    if (query.exec() && query.next()) {
        return query.value(0).toLongLong();
    }
    const QString failure = query.lastError().text();
    query.finish();
    // A locked or full database refuses an existing sequence too: only a missing row is a
    // missing sequence.
    QSqlQuery exists(db);
    exists.prepare(
        QStringLiteral("SELECT COUNT(*) FROM \"VANTO.SEQUENCES\" WHERE UPPER(NAME) = UPPER(?)"));
    exists.addBindValue(qualifiedName);
    if (exists.exec() && exists.next() && exists.value(0).toLongLong() == 0) {
        throw MissingSequence(QStringLiteral("sequence %1 does not exist").arg(qualifiedName));
    }
    throw DatabaseError(failure, QStringLiteral("SELECT NEXTVAL(?)"));
}

void SqliteDialect::CallProcedure(QSqlDatabase& db, const QString& qualifiedName,
                                  const QVariantList& arguments) const {
    const QString name = qualifiedName.section(QLatin1Char('.'), -1).toUpper();
    if (name == QLatin1String("SET_EMPRESA")) {
        if (arguments.size() != 1) {
            throw Error(QStringLiteral("SET_EMPRESA takes one argument."));
        }
        SetSessionState(db, QStringLiteral("EMPRESA"), arguments[0]);
    } else if (name == QLatin1String("SET_NLS_PARAMETERS") ||
               name == QLatin1String("GRAVA_INCONSISTENCIA") ||
               name == QLatin1String("ZERA_INCONSISTENCIA")) {
        // Dates and numbers cross this backend as ISO text and binds already, and the accounting
        // inconsistencies are written by the process that finds them: nothing to do here.
    } else {
        throw Error(QStringLiteral("Unknown server procedure: %1").arg(qualifiedName));
    }
}

void SqliteDialect::SetConnectedUser(QSqlDatabase& db, const QString& user) const {
    SetSessionState(db, QStringLiteral("USER"), user);
}

void SqliteDialect::FixServerClock(QSqlDatabase& db, const QDateTime& now) const {
    SetSessionState(db, QStringLiteral("SYSDATE"),
                    now.isValid() ? QVariant(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                  : QVariant());
}

void SetSessionState(QSqlDatabase& db, const QString& name, const QVariant& value) {
    Exec(db,
         QStringLiteral("INSERT OR REPLACE INTO temp.\"VANTO.SESSION_STATE\" (NAME, VALUE) "
                        "VALUES (?, ?)"),
         {name, value.isNull() ? QVariant(QMetaType(QMetaType::QString)) : value.toString()});
}

} // namespace vanto::data
