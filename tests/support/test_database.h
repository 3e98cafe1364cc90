#pragma once
// A fresh database per test, attached as the library's "Data_Base" session for the test's
// lifetime. Each test adds its own small fixture.
//
// The backend comes from the environment: by default an in-memory SQLite database; with
// VANTO_TEST_DB=postgresql://USER@HOST:PORT/DB (the password from PGPASSFILE), a database of its
// own on that server, copied from a template that holds the schema and dropped afterwards.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace vanto::testing {

class TestDatabase {
public:
    // `withSchema` false gives an empty database (the session tables and functions only). In
    // memory, unless `file` names a database file (for tests that need a second connection);
    // `options` are the driver's connect options. On PostgreSQL `file` names the database for
    // OpenSecondConnection and `options` are ignored.
    explicit TestDatabase(bool withSchema = true, const QString& file = {},
                          const QString& options = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QSqlDatabase& Db() { return db_; }
    const QString& ConnectionName() const { return name_; }

    // Runs one statement through the dialect (qualified names work) with :named binds.
    void Exec(const QString& sql, const QVariantMap& binds = {});
    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant Scalar(const QString& sql, const QVariantMap& binds = {});

    // The first column of every row, as text (NULL as "null"), for reading back a list in SQL
    // that both backends accept.
    QStringList Column(const QString& sql, const QVariantMap& binds = {});

    // Every row of `tables` (qualified names, as the code writes them), each table's rows in a
    // stable order: two equal dumps are two equal sets of tables.
    QString Dump(const QStringList& tables);

    // Makes the database refuse a statement as a full disk or a broken rule would: before each
    // row that `event` ("INSERT", "UPDATE" or "DELETE") touches in `table` and that `condition`
    // (about NEW or OLD, in SQL both backends read) holds for, the statement fails with
    // `message`. `name` names the refusal for DropRefusal. `endsTransaction` makes the database
    // undo the whole transaction itself, as an I/O error does; only SQLite can be made to (a
    // statement on the server never ends its transaction).
    void Refuse(const QString& name, const QString& event, const QString& table,
                const QString& condition, const QString& message, bool endsTransaction = false);
    void DropRefusal(const QString& name, const QString& table);

    // Makes the database refuse to commit a transaction that wrote to `table`, as a rule checked
    // only at the commit (a deferred constraint) does; the database then undoes the transaction.
    // Returns the words it refuses with: `message` on the server, SQLite's own there. Only a
    // commit is refused, not the release of a savepoint inside a transaction.
    QString RefuseCommit(const QString& name, const QString& table, const QString& message);
    void DropCommitRefusal(const QString& name, const QString& table);

    // Whether the tests run on PostgreSQL (VANTO_TEST_DB is set).
    static bool OnPostgres();
    // A column to ORDER BY for the order in which rows were written, for a table without a key
    // (a log): SQLite's row id; on the server the row's place in the table, which follows the
    // writing order while nothing is updated or vacuumed, as in a test.
    static QString WritingOrder();
    // Another session on the same database (another workstation), not attached to the library;
    // removed with `connectionName` by the caller (QSqlDatabase::removeDatabase).
    QSqlDatabase OpenSecondConnection(const QString& connectionName) const;

private:
    struct CommitRefusal;

    QString name_;
    QString serverDatabase_;
    QSqlDatabase db_;
    std::unique_ptr<CommitRefusal> commitRefusal_;
};

// Skips the current test on the backends that cannot run it, giving the reason once.
#define VANTO_SKIP_ON_POSTGRES(reason)                                                             \
    do {                                                                                           \
        if (::vanto::testing::TestDatabase::OnPostgres()) {                                        \
            GTEST_SKIP() << (reason);                                                              \
        }                                                                                          \
    } while (false)

} // namespace vanto::testing
