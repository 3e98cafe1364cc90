#include "test_database.h"

#include "common/errors.h"
#include "data/db_resources.h"
#include "data/dialect.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/session.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <sqlite3.h>
#include <string>

namespace vanto::testing {

// SQLite checks nothing at the commit that a test could arm: its hooks stand in. A write to the
// table marks the transaction, and the commit of a marked transaction is refused.
struct TestDatabase::CommitRefusal {
    std::string table;
    bool touched = false;

    static void Updated(void* self, int, const char*, const char* table, sqlite3_int64) {
        auto* refusal = static_cast<CommitRefusal*>(self);
        if (sqlite3_stricmp(table, refusal->table.c_str()) == 0) {
            refusal->touched = true;
        }
    }
    static int Committing(void* self) {
        auto* refusal = static_cast<CommitRefusal*>(self);
        const bool refuse = refusal->touched;
        refusal->touched = false;
        return refuse ? 1 : 0;
    }
    static void RolledBack(void* self) { static_cast<CommitRefusal*>(self)->touched = false; }
};

namespace {

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw Error(QStringLiteral("The test database has no SQLite handle."));
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

QUrl ServerUrl() {
    return QUrl(qEnvironmentVariable("VANTO_TEST_DB"));
}

QSqlDatabase OpenServerDatabase(const QString& connectionName, const QString& database) {
    const QUrl url = ServerUrl();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setDatabaseName(database);
    if (!db.open()) {
        const QString reason = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw Error(QStringLiteral("Cannot connect to %1: %2").arg(database, reason));
    }
    return db;
}

void ServerExec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        throw Error(query.lastError().text() + QLatin1Char('\n') + sql);
    }
}

// The connection to the server's own database, from which test databases are created and
// dropped; one per test process.
QSqlDatabase& Maintenance() {
    static QSqlDatabase db = [] {
        QString database = ServerUrl().path().mid(1);
        return OpenServerDatabase(QStringLiteral("vanto-test-maintenance"),
                                  database.isEmpty() ? QStringLiteral("postgres") : database);
    }();
    return db;
}

// A template database with the schema (or only the server programs), made once per schema
// text: test processes run side by side, so one makes it under a lock while the others wait.
QString TemplateFor(bool withSchema) {
    data::EnsureDbResources();
    QFile schema(QStringLiteral(":/db/postgresql/schema.sql"));
    QFile session(QStringLiteral(":/db/postgresql/session.sql"));
    if (!schema.open(QIODevice::ReadOnly) || !session.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("The PostgreSQL schema is missing from the resources."));
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(schema.readAll());
    const QString name = QStringLiteral("vanto_template_%1_%2")
                             .arg(withSchema ? QStringLiteral("schema") : QStringLiteral("empty"),
                                  QString::fromLatin1(hash.result().toHex().left(16)));
    QSqlDatabase& server = Maintenance();
    ServerExec(server, QStringLiteral("SELECT pg_advisory_lock(4242)"));
    try {
        QSqlQuery exists(server);
        exists.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        exists.addBindValue(name);
        if (!exists.exec()) {
            throw Error(exists.lastError().text());
        }
        if (!exists.next()) {
            const QString building = name + QStringLiteral("_building");
            ServerExec(server,
                       QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(building));
            ServerExec(server,
                       QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(building));
            try {
                QSqlDatabase db = OpenServerDatabase(building, building);
                if (withSchema) {
                    data::CreateSchema(db);
                    // The tests' fixtures are made for one behaviour at a time and leave out the
                    // rows a foreign key would want, as SQLite (which enforces none) lets them:
                    // the test databases keep the keys' columns and indexes, not their checks.
                    ServerExec(db, QStringLiteral(
                                       "DO $$DECLARE k record; BEGIN FOR k IN "
                                       "SELECT conrelid::regclass AS t, conname FROM pg_constraint "
                                       "WHERE contype = 'f' LOOP EXECUTE format("
                                       "'ALTER TABLE %s DROP CONSTRAINT %I', k.t, k.conname); "
                                       "END LOOP; END$$"));
                } else {
                    data::RunScript(db, QStringLiteral("programs.sql"));
                }
                db.close();
            } catch (...) {
                QSqlDatabase::removeDatabase(building);
                throw;
            }
            QSqlDatabase::removeDatabase(building);
            ServerExec(server,
                       QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
        }
        ServerExec(server, QStringLiteral("SELECT pg_advisory_unlock(4242)"));
    } catch (...) {
        ServerExec(server, QStringLiteral("SELECT pg_advisory_unlock(4242)"));
        throw;
    }
    return name;
}

} // namespace

bool TestDatabase::OnPostgres() {
    return !qEnvironmentVariableIsEmpty("VANTO_TEST_DB");
}

QString TestDatabase::WritingOrder() {
    return OnPostgres() ? QStringLiteral("ctid") : QStringLiteral("ROWID");
}

TestDatabase::TestDatabase(bool withSchema, const QString& file, const QString& options)
    : name_(QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (OnPostgres()) {
        serverDatabase_ =
            QStringLiteral("vanto_test_") + QUuid::createUuid().toString(QUuid::Id128);
        ServerExec(Maintenance(), QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                                      .arg(serverDatabase_, TemplateFor(withSchema)));
        db_ = OpenServerDatabase(name_, serverDatabase_);
    } else {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(file.isEmpty() ? QStringLiteral(":memory:") : file);
        db_.setConnectOptions(options);
        if (!db_.open()) {
            throw Error(db_.lastError().text());
        }
        if (withSchema) {
            data::CreateSchema(db_);
        }
    }
    data::Session::DataBase().Attach(db_);
}

TestDatabase::~TestDatabase() {
    if (commitRefusal_) {
        DropCommitRefusal(QString(), QString());
    }
    data::Session::DataBase().Detach();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    if (!serverDatabase_.isEmpty()) {
        try {
            ServerExec(
                Maintenance(),
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_));
        } catch (const Error&) {
            // The cluster is thrown away after the run; a database left behind harms nothing.
        }
    }
}

QSqlDatabase TestDatabase::OpenSecondConnection(const QString& connectionName) const {
    if (!serverDatabase_.isEmpty()) {
        QSqlDatabase db = OpenServerDatabase(connectionName, serverDatabase_);
        data::Dialect::For(db)->PrepareConnection(db);
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(db_.databaseName());
    if (!db.open()) {
        throw Error(db.lastError().text());
    }
    data::Dialect::For(db)->PrepareConnection(db);
    return db;
}

void TestDatabase::Exec(const QString& sql, const QVariantMap& binds) {
    data::Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    query.Exec();
}

QStringList TestDatabase::Column(const QString& sql, const QVariantMap& binds) {
    data::Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    QStringList values;
    query.Open();
    while (query.Next()) {
        const QVariant value = query.Value(0);
        values << (value.isNull() ? QStringLiteral("null") : value.toString());
    }
    query.Close();
    return values;
}

QString TestDatabase::Dump(const QStringList& tables) {
    QString dump;
    for (const QString& table : tables) {
        data::Query rows;
        rows.SetSql(QStringLiteral("SELECT * FROM %1").arg(table));
        rows.Open();
        QStringList lines;
        while (rows.Next()) {
            QStringList values;
            for (int i = 0; i < rows.ColumnCount(); ++i) {
                const QVariant value = rows.Value(i);
                values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            lines << values.join(u'|');
        }
        rows.Close();
        lines.sort();
        dump += table + QLatin1Char('\n') + lines.join(u'\n') + QLatin1Char('\n');
    }
    return dump;
}

void TestDatabase::Refuse(const QString& name, const QString& event, const QString& table,
                          const QString& condition, const QString& message, bool endsTransaction) {
    // The names come from the tests themselves; the message is a literal of the trigger's body.
    QString literal = message;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (OnPostgres()) {
        if (endsTransaction) {
            throw Error(QStringLiteral("A statement cannot end a PostgreSQL transaction."));
        }
        Exec(QStringLiteral("CREATE FUNCTION PUBLIC.%1_FN() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN RAISE EXCEPTION '%2'; END$$")
                 .arg(name, literal));
        Exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW WHEN (%4) "
                            "EXECUTE FUNCTION PUBLIC.%1_FN()")
                 .arg(name, event, table, condition));
        return;
    }
    Exec(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN "
                        "SELECT RAISE(%5, '%6'); END")
             .arg(name, event, table, condition,
                  endsTransaction ? QStringLiteral("ROLLBACK") : QStringLiteral("ABORT"), literal));
}

void TestDatabase::DropRefusal(const QString& name, const QString& table) {
    if (OnPostgres()) {
        Exec(QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table));
        Exec(QStringLiteral("DROP FUNCTION PUBLIC.%1_FN()").arg(name));
        return;
    }
    Exec(QStringLiteral("DROP TRIGGER %1").arg(name));
}

QString TestDatabase::RefuseCommit(const QString& name, const QString& table,
                                   const QString& message) {
    if (OnPostgres()) {
        QString literal = message;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        Exec(QStringLiteral("CREATE FUNCTION PUBLIC.%1_FN() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN RAISE EXCEPTION '%2'; END$$")
                 .arg(name, literal));
        Exec(QStringLiteral("CREATE CONSTRAINT TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE ON %2 "
                            "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                            "EXECUTE FUNCTION PUBLIC.%1_FN()")
                 .arg(name, table));
        return message;
    }
    commitRefusal_ = std::make_unique<CommitRefusal>();
    commitRefusal_->table = table.toStdString();
    sqlite3* handle = SqliteHandle(db_);
    sqlite3_update_hook(handle, &CommitRefusal::Updated, commitRefusal_.get());
    sqlite3_commit_hook(handle, &CommitRefusal::Committing, commitRefusal_.get());
    sqlite3_rollback_hook(handle, &CommitRefusal::RolledBack, commitRefusal_.get());
    return QString::fromUtf8(sqlite3_errstr(SQLITE_CONSTRAINT));
}

void TestDatabase::DropCommitRefusal(const QString& name, const QString& table) {
    if (OnPostgres()) {
        DropRefusal(name, table);
        return;
    }
    sqlite3* handle = SqliteHandle(db_);
    sqlite3_update_hook(handle, nullptr, nullptr);
    sqlite3_commit_hook(handle, nullptr, nullptr);
    sqlite3_rollback_hook(handle, nullptr, nullptr);
    commitRefusal_.reset();
}

QVariant TestDatabase::Scalar(const QString& sql, const QVariantMap& binds) {
    data::Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(0);
}

} // namespace vanto::testing
