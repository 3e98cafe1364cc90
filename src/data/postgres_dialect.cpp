#include "data/postgres_dialect.h"

#include "common/errors.h"
#include "data/db_resources.h"
#include "data/sql_text.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <libpq-fe.h>

namespace vanto::data {

namespace {

PGconn* HandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // libpq's PGconn is its struct pg_conn, which is the name the driver's handle carries.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 &&
                              qstrcmp(handle.typeName(), "PGconn*") != 0)) {
        throw Error(QStringLiteral("The database connection has no PostgreSQL handle."));
    }
    PGconn* result = *static_cast<PGconn* const*>(handle.constData());
    if (result == nullptr) {
        throw Error(QStringLiteral("The database connection is not open."));
    }
    return result;
}

PGTransactionStatusType StatusOf(const QSqlDatabase& db) {
    return PQtransactionStatus(HandleOf(db));
}

constexpr const char* kStatementSavepoint = "VANTO_STATEMENT";

void Control(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        throw DatabaseError(query.lastError().text(), sql);
    }
}

// Runs `run` so that its failure leaves the open transaction as it was before: the server would
// otherwise refuse every later statement of the transaction. Outside a transaction there is
// nothing to keep.
template <typename Run>
bool Guarded(const QSqlDatabase& db, Run run) {
    if (StatusOf(db) != PQTRANS_INTRANS) {
        return run();
    }
    Control(db, QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)));
    const bool ok = run();
    if (!ok) {
        Control(db,
                QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)));
    }
    Control(db, QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)));
    return ok;
}

void Exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    QString failure;
    const bool ok = Guarded(db, [&] {
        if (!query.prepare(sql)) {
            failure = query.lastError().text();
            return false;
        }
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        if (!query.exec()) {
            failure = query.lastError().text();
            return false;
        }
        return true;
    });
    if (!ok) {
        throw DatabaseError(failure, sql);
    }
}

// Statements that open, end or mark the transaction itself run bare: a savepoint of their own
// would end with them (RELEASE of an earlier savepoint releases every later one).
bool ControlsTransaction(const QString& sql) {
    static const QStringList words{QStringLiteral("BEGIN"),    QStringLiteral("COMMIT"),
                                   QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"),
                                   QStringLiteral("RELEASE"),  QStringLiteral("START"),
                                   QStringLiteral("END")};
    const QString first = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return words.contains(first);
}

// Qt's driver keeps a forward-only query's command open on the connection until the query object
// is gone, so the connection would look busy (and its transaction state unknown) while the
// session keeps the statement for its next run: the rows of a run are taken whole instead.
// The statements the server prepares, by their first word (a program tag comment may come first).
bool Preparable(const QString& sql) {
    static const QStringList words{QStringLiteral("SELECT"), QStringLiteral("INSERT"),
                                   QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                   QStringLiteral("WITH"),   QStringLiteral("VALUES")};
    QString text = sql.trimmed();
    while (text.startsWith(QLatin1String("/*"))) {
        const qsizetype end = text.indexOf(QLatin1String("*/"));
        text = end < 0 ? QString() : text.mid(end + 2).trimmed();
    }
    qsizetype length = 0;
    while (length < text.size() && text[length].isLetter()) {
        ++length;
    }
    return words.contains(text.left(length).toUpper());
}

class PostgresStatement : public DriverStatement {
public:
    PostgresStatement(const QSqlDatabase& db, const QString& sql) : DriverStatement(db), db_(db) {
        // The server prepares only queries and data changes; the transaction's own statements
        // and the schema's (which take no values) are sent as they stand when they run.
        if (!Preparable(sql)) {
            bare_ = sql;
            controlsTransaction_ = ControlsTransaction(sql);
            return;
        }
        if (!query_.prepare(sql)) {
            throw DatabaseError(query_.lastError().text(), sql);
        }
        ReadPlaceholders(sql);
    }

    bool Execute() override {
        error_.clear();
        const auto run = [this] {
            const bool ok = bare_.isEmpty() ? query_.exec() : query_.exec(bare_);
            if (!ok) {
                error_ = query_.lastError().text();
                query_.finish();
            }
            return ok;
        };
        return controlsTransaction_ ? run() : Guarded(db_, run);
    }
    bool Next() override { return query_.next(); }
    QString ErrorText() const override { return error_; }
    int ColumnCount() const override { return query_.record().count(); }
    // The server folds unquoted names to lower case; the statements and their readers spell
    // them in capitals, as the host's schema always has.
    QString ColumnName(int index) const override {
        return query_.record().fieldName(index).toUpper();
    }
    QVariant Value(int index) const override { return query_.value(index); }
    int RowsAffected() const override { return query_.numRowsAffected(); }
    void Finish() override { query_.finish(); }

private:
    QSqlDatabase db_;
    QString bare_;
    bool controlsTransaction_ = false;
    QString error_;
};

} // namespace

std::unique_ptr<Statement> PostgresDialect::Prepare(const QSqlDatabase& db,
                                                    const QString& sql) const {
    // Preparing names the statement on the server, and a refused text aborts the transaction
    // like a failed run.
    std::unique_ptr<Statement> statement;
    QString failure;
    const bool ok = Guarded(db, [&] {
        try {
            statement = std::make_unique<PostgresStatement>(db, sql);
            return true;
        } catch (const DatabaseError& e) {
            failure = e.DatabaseText();
            return false;
        }
    });
    if (!ok) {
        throw DatabaseError(failure, sql);
    }
    return statement;
}

QVariant PostgresDialect::BindValue(const QVariant& value) const {
    // Flags are numeric columns of the schema, as on every backend.
    if (value.typeId() == QMetaType::Bool) {
        return value.isNull() ? QVariant(QMetaType(QMetaType::Int))
                              : QVariant(value.toBool() ? 1 : 0);
    }
    return value;
}

QString PostgresDialect::QuotedColumnName(const QString& name) const {
    // A name with small letters is already the stored spelling (the server's own column names
    // come back that way, and so does an alias written quoted).
    return Dialect::QuotedColumnName(name == name.toUpper() ? name.toLower() : name);
}

QString PostgresDialect::ObjectName(const QString& owner, const QString& name) const {
    if (IsSessionPrivate(owner, name)) {
        return QStringLiteral("pg_temp.") + name.toUpper();
    }
    return owner + QLatin1Char('.') + name.toUpper();
}

QString PostgresDialect::FunctionName(const QString& owner, const QString&,
                                      const QString& function) const {
    // PostgreSQL has no packages: a package's functions are functions of its owner's schema.
    return owner + QLatin1Char('.') + function.toUpper();
}

QString PostgresDialect::InlineCall(const QString& owner, const QString& package,
                                    const QString& function) const {
    // The open amount is asked per row of a settlement: as a subquery on the balance view the
    // planner reaches the title by its key within the statement.
    if (owner.compare(QLatin1String("VANTO_FIN"), Qt::CaseInsensitive) == 0 &&
        package.compare(QLatin1String("PKG_TITULO_PAGAR"), Qt::CaseInsensitive) == 0 &&
        function.compare(QLatin1String("VALOR_ABERTO"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("(SELECT VANTO_SALDO.VALOR_ABERTO "
                              "FROM VANTO_FIN.V_TITULO_PAGAR_SALDO VANTO_SALDO "
                              "WHERE VANTO_SALDO.SEQUENCIAL_TITULO_PAGAR = (%1))");
    }
    return {};
}

QString PostgresDialect::SequenceNextExpression(const QString& owner, const QString& name) const {
    return QStringLiteral("nextval('%1.%2')").arg(owner, name.toUpper());
}

void PostgresDialect::PrepareConnection(QSqlDatabase& db) const {
    EnsureDbResources();
    QFile session(QStringLiteral(":/db/postgresql/session.sql"));
    if (!session.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Missing database script %1").arg(session.fileName()));
    }
    // Creating what exists already only draws a notice; nothing here may abort the host's open
    // transaction.
    Control(db, QStringLiteral("SET client_min_messages = warning"));
    ExecScript(db, QString::fromUtf8(session.readAll()));
}

void PostgresDialect::ExecScript(QSqlDatabase& db, const QString& script) const {
    const QString sql = Translate(script);
    QSqlQuery query(db);
    QString failure;
    // Without binds the driver sends the text as it stands, so a script runs whole.
    const auto run = [&] {
        if (query.exec(sql)) {
            return true;
        }
        failure = query.lastError().text();
        return false;
    };
    const bool ok = ControlsTransaction(sql) ? run() : Guarded(db, run);
    if (!ok) {
        throw Error(failure);
    }
}

bool PostgresDialect::InTransaction(QSqlDatabase& db) const {
    const PGTransactionStatusType status = StatusOf(db);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool PostgresDialect::TransactionFailed(QSqlDatabase& db) const {
    return StatusOf(db) == PQTRANS_INERROR;
}

qint64 PostgresDialect::NextSequenceValue(QSqlDatabase& db, const QString& qualifiedName) const {
    QSqlQuery exists(db);
    exists.prepare(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"));
    exists.addBindValue(qualifiedName);
    if (!exists.exec() || !exists.next()) {
        throw DatabaseError(exists.lastError().text(), QStringLiteral("SELECT to_regclass(?)"));
    }
    if (!exists.value(0).toBool()) {
        throw MissingSequence(QStringLiteral("sequence %1 does not exist").arg(qualifiedName));
    }
    QSqlQuery next(db);
    qint64 value = 0;
    QString failure;
    const bool ok = Guarded(db, [&] {
        next.prepare(QStringLiteral("SELECT nextval(?)"));
        next.addBindValue(qualifiedName);
        if (next.exec() && next.next()) {
            value = next.value(0).toLongLong();
            return true;
        }
        failure = next.lastError().text();
        return false;
    });
    if (!ok) {
        throw DatabaseError(failure, QStringLiteral("SELECT nextval(?)"));
    }
    return value;
}

void PostgresDialect::CallProcedure(QSqlDatabase& db, const QString& qualifiedName,
                                    const QVariantList& arguments) const {
    const QString name = qualifiedName.section(QLatin1Char('.'), -1).toUpper();
    if (name == QLatin1String("SET_EMPRESA")) {
        if (arguments.size() != 1) {
            throw Error(QStringLiteral("SET_EMPRESA takes one argument."));
        }
        Exec(db, QStringLiteral("SELECT set_config('vanto.empresa', ?, false)"),
             {arguments[0].isNull() ? QString() : arguments[0].toString()});
    } else if (name == QLatin1String("SET_NLS_PARAMETERS") ||
               name == QLatin1String("GRAVA_INCONSISTENCIA") ||
               name == QLatin1String("ZERA_INCONSISTENCIA")) {
        // Dates and numbers cross as binds, and the accounting inconsistencies are written by the
        // process that finds them: nothing to do here.
    } else {
        throw Error(QStringLiteral("Unknown server procedure: %1").arg(qualifiedName));
    }
}

void PostgresDialect::SetConnectedUser(QSqlDatabase& db, const QString& user) const {
    Exec(db, QStringLiteral("SELECT set_config('vanto.user', ?, false)"), {user});
}

void PostgresDialect::FixServerClock(QSqlDatabase& db, const QDateTime& now) const {
    Exec(db, QStringLiteral("SELECT set_config('vanto.sysdate', ?, false)"),
         {now.isValid() ? now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString()});
}

void PostgresDialect::EnableRole(QSqlDatabase& db, const QString& role, const QString&) const {
    // A login that is a member of the library's role takes it; a login that owns the schema
    // itself (a single-user installation, the tests) needs none. The server checks the login's
    // own password: a role has none of its own here.
    QSqlQuery member(db);
    member.prepare(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = lower(?) "
                                  "AND pg_has_role(session_user, oid, 'MEMBER')"));
    member.addBindValue(role);
    if (!member.exec()) {
        throw DatabaseError(member.lastError().text(), QStringLiteral("pg_has_role"));
    }
    if (member.next()) {
        Control(db, QStringLiteral("SET ROLE %1")
                        .arg(db.driver()->escapeIdentifier(role.toLower(), QSqlDriver::TableName)));
    }
}

} // namespace vanto::data
