// The library works in the host's own session: the same connection, so the same transaction.

#include "common/errors.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/services.h"
#include "data/session.h"
#include "data/sql_dataset.h"
#include "data/transaction.h"
#include "test_database.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vanto::data::Query;
using vanto::data::Session;

// A host connection on a file, so that a second connection can tell what was really committed.
class HostSession : public ::testing::Test {
protected:
    // Prepares the file, the open connection and the table before attaching. The assertions stop
    // at the first failure, and GoogleTest then skips the test body.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("host.sqlite"));
        host_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("host"));
        host_.setDatabaseName(path_);
        ASSERT_TRUE(host_.open());
        // The dot belongs to the quoted name: this is the single SQLite table that the library's
        // statements reach as VANTO.NOTA.
        HostExec(QStringLiteral("CREATE TABLE \"VANTO.NOTA\" (ID INTEGER, TEXTO VARCHAR(20))"));
        // QSqlDatabase is a handle, and its copies share one connection, so the library works on
        // the connection that host_ uses.
        Session::DataBase().Attach(host_);
    }
    // The order matters. The library lets go first, then the connection is closed, then host_
    // gives up its own reference; Qt warns and breaks queries if a connection is removed while
    // handles to it remain.
    void TearDown() override {
        Session::DataBase().Detach();
        host_.close();
        host_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("host"));
    }
    // Goes straight to the driver without the library's name mapping, so its statements must write
    // the quoted SQLite name.
    void HostExec(const QString& sql) {
        QSqlQuery query(host_);
        ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    // Rows as another session sees them: only what was committed.
    int CommittedRows() {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path_);
        other.open();
        // Stays -1 if the query fails, which no test can confuse with an empty table.
        int count = -1;
        {
            // The inner block ends the query before the connection is closed, so no statement is
            // left open on the file.
            QSqlQuery query(other);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM \"VANTO.NOTA\"")) && query.next()) {
                count = query.value(0).toInt();
            }
        }
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        return count;
    }
    // Counts through the library, on the attached connection, so rows not yet committed are
    // included. Compared with CommittedRows it shows whether work is still pending.
    int LibraryRows() {
        Query query;
        query.Add(QStringLiteral("SELECT COUNT(*) N FROM VANTO.NOTA"));
        query.OpenFirst();
        return query.Value(QStringLiteral("N")).toInt();
    }

    // Declared first and therefore destroyed last: the folder outlives the handle to the file in
    // it.
    QTemporaryDir dir_;
    QString path_;
    QSqlDatabase host_;
};

TEST_F(HostSession, SeesTheHostsPendingRowsAndItsCommitCommitsThem) {
    ASSERT_TRUE(host_.transaction());
    HostExec(QStringLiteral("INSERT INTO \"VANTO.NOTA\" VALUES (1, 'pendente')"));
    EXPECT_EQ(LibraryRows(), 1);
    // The other connection sees nothing yet, which proves that the row seen above was pending.
    EXPECT_EQ(CommittedRows(), 0);

    // The library commits the transaction that the host began, as both use one connection.
    vanto::data::CommitWork();
    EXPECT_EQ(CommittedRows(), 1);
}

TEST_F(HostSession, UnitOfWorkInsideTheHostsTransactionLeavesTheHostsWorkAlone) {
    ASSERT_TRUE(host_.transaction());
    HostExec(QStringLiteral("INSERT INTO \"VANTO.NOTA\" VALUES (1, 'do host')"));
    {
        vanto::data::Transaction work;
        // A transaction is already open and SQLite does not nest them, so the unit of work has to
        // mark its start with a savepoint.
        EXPECT_TRUE(work.UsesSavepoint());
        Query insert;
        insert.Add(QStringLiteral("INSERT INTO VANTO.NOTA VALUES (2, 'da biblioteca')"));
        insert.Exec();
        // Leaves the scope without a commit: rolled back.
    }
    // Row 2 is gone and the host's row 1 is still there: only the work since the savepoint was
    // undone.
    EXPECT_EQ(LibraryRows(), 1);
    {
        vanto::data::Transaction work;
        Query insert;
        insert.Add(QStringLiteral("INSERT INTO VANTO.NOTA VALUES (3, 'da biblioteca')"));
        insert.Exec();
        work.Commit();
    }
    // The library's commit released its savepoint; the host's transaction is still its own.
    EXPECT_EQ(LibraryRows(), 2);
    EXPECT_EQ(CommittedRows(), 0);
    // The host's rollback also takes row 3, which the library had committed: from 2 rows to 0.
    ASSERT_TRUE(host_.rollback());
    EXPECT_EQ(LibraryRows(), 0);
}

TEST_F(HostSession, UnitOfWorkOnItsOwnCommitsOrRollsBackWhole) {
    try {
        vanto::data::Transaction work;
        // The host has no transaction open here, so this unit of work begins a real one.
        EXPECT_FALSE(work.UsesSavepoint());
        Query insert;
        insert.Add(QStringLiteral("INSERT INTO VANTO.NOTA VALUES (1, 'x')"));
        insert.Exec();
        // Leaving the block by an exception destroys work without a Commit, which must roll the
        // insert back.
        throw vanto::Error(QStringLiteral("falha no meio"));
    } catch (const vanto::Error&) {
    }
    EXPECT_EQ(CommittedRows(), 0);
    {
        vanto::data::Transaction work;
        Query insert;
        insert.Add(QStringLiteral("INSERT INTO VANTO.NOTA VALUES (1, 'x')"));
        insert.Exec();
        work.Commit();
    }
    // The same row was inserted in both attempts and the table has no unique key, so 1 rather than
    // 2 confirms that the first left nothing.
    EXPECT_EQ(CommittedRows(), 1);
}

TEST_F(HostSession, AttachingAgainClosesTheLibrarysOpenDatasets) {
    HostExec(QStringLiteral("INSERT INTO \"VANTO.NOTA\" VALUES (1, 'a')"));
    Query open;
    open.Add(QStringLiteral("SELECT * FROM VANTO.NOTA"));
    open.Open();
    ASSERT_TRUE(open.IsActive());
    // Even the same connection counts as a new start: a dataset opened before must not go on
    // reading.
    Session::DataBase().Attach(host_);
    EXPECT_FALSE(open.IsActive());
}

TEST_F(HostSession, StatementErrorsNameTheStatement) {
    Query broken;
    // NADA is not a column of the table. The comment inside the statement is what lets a reader of
    // the message find it.
    broken.Add(QStringLiteral("SELECT /*PRG# 1234*/ NADA FROM VANTO.NOTA"));
    try {
        broken.Open();
        FAIL() << "no error";
    } catch (const vanto::Error& e) {
        // The message has to carry both SQLite's own words and the number from the statement's
        // comment.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("no such column")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("PRG# 1234")));
    }
}

TEST(OwnConnect, WithoutHostOrSettingsSaysWhatIsMissing) {
    // Points the settings at a file that does not exist, whatever the machine running the test has
    // set up.
    qputenv("VANTO_SETTINGS", "/nonexistent/vantofin.ini");
    // A session of its own, not the shared one from DataBase(), so no host is attached to it.
    Session session;
    try {
        session.Connection();
        FAIL() << "connected without settings";
    } catch (const vanto::Error& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("/nonexistent/vantofin.ini")));
    }
    // The variable belongs to the whole process and would otherwise reach the tests that run
    // later.
    qunsetenv("VANTO_SETTINGS");
}

TEST(OwnConnect, ConnectsFromTheSettingsAndTakesTheDefaultCompany) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.sqlite"));
    {
        // Kept in a block so that the handle is gone before removeDatabase is called for its name.
        QSqlDatabase create =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("create"));
        create.setDatabaseName(path);
        ASSERT_TRUE(create.open());
        // The session is to open a file that already has its tables, so they are made here over a
        // separate connection.
        vanto::data::CreateSchema(create);
        create.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("create"));
    const QString settings = dir.filePath(QStringLiteral("vantofin.ini"));
    {
        // The file object closes at the end of its block, which writes out the text before the
        // session reads it.
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[database]\ndriver=QSQLITE\nname=" + path.toUtf8() + "\n");
    }
    qputenv("VANTO_SETTINGS", settings.toUtf8());
    {
        Session session;
        // Given before the session is first used, in the name=value form that
        // ReadSessionParameters returns.
        session.SetParameters({QStringLiteral("DEFAULT COMPANY=7")});
        Query company(session);
        company.Add(QStringLiteral("select VANTO.PKG_VANTO.Get_Empresa EMPRESA from dual"));
        // Nobody calls Connection() here: using the query is enough to make the session connect
        // from the settings.
        ASSERT_TRUE(company.OpenFirst());
        EXPECT_EQ(company.Value(QStringLiteral("EMPRESA")).toInt(), 7);
    }
    qunsetenv("VANTO_SETTINGS");
}

// Statements run again from the session's cache give what a fresh statement gives: the driver's
// value types, no value left over from the last run, one value for a name spelled twice.
TEST_F(HostSession, ReusedStatementsBindAndReadLikeFreshOnes) {
    HostExec(QStringLiteral("INSERT INTO \"VANTO.NOTA\" VALUES (1, 'um'), (2, NULL)"));
    // Each call builds a new Query with the same text, so the second can be served by the
    // statement kept from the first.
    const auto run = [](const QVariant& id, bool bindText) {
        Query query;
        // :Id, :ID and :id are one parameter, and a single Bind must fill all three places. For 1
        // the condition reads ID = 1 OR ID = 1 + 0 * 1.
        query.Add(QStringLiteral("SELECT ID, TEXTO, ID * 1.5 METADE, :t EXTRA FROM VANTO.NOTA "
                                 "WHERE ID = :Id OR ID = :ID + 0 * :id"));
        query.Bind(QStringLiteral("id"), id);
        // In the second run :t gets no value and has to be NULL, not the "x" of the first.
        if (bindText) {
            query.Bind(QStringLiteral("T"), QStringLiteral("x"));
        }
        EXPECT_TRUE(query.OpenFirst());
        // Columns are read by names in other letter case and once by position; both ways must work
        // on a reused statement.
        return std::vector<QVariant>{query.Value(QStringLiteral("id")), query.Value(1),
                                     query.Value(QStringLiteral("METADE")),
                                     query.Value(QStringLiteral("extra"))};
    };
    const std::vector<QVariant> first = run(1, true);
    // SQLite integers are 64 bits wide, and the driver hands them over as such.
    EXPECT_EQ(first[0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(first[1], QVariant(QStringLiteral("um")));
    EXPECT_EQ(first[2].typeId(), QMetaType::Double);
    EXPECT_EQ(first[3], QVariant(QStringLiteral("x")));
    const std::vector<QVariant> second = run(2, false);
    EXPECT_EQ(second[0].toInt(), 2);
    EXPECT_TRUE(second[1].isNull());
    // A NULL still carries the type of its column, which was declared VARCHAR(20).
    EXPECT_EQ(second[1].typeId(), QMetaType::QString);
    EXPECT_TRUE(second[3].isNull()) << "the last run's value was kept";
}

// A query run again keeps its statement and the handles of its names: what it keeps must follow
// its text, its values and the session.
TEST_F(HostSession, AQueryRunAgainFollowsItsTextItsValuesAndTheSession) {
    HostExec(QStringLiteral("INSERT INTO \"VANTO.NOTA\" VALUES (1, 'um'), (2, 'dois')"));
    Query query;
    query.Add(QStringLiteral("SELECT TEXTO, :eco ECO FROM VANTO.NOTA WHERE ID = :id"));
    // Gives an empty list if no row matches, and closes the query so that the next call has to run
    // it again.
    const auto read = [&query] {
        QStringList row;
        if (query.OpenFirst()) {
            row << query.Value(0).toString() << query.Value(1).toString();
        }
        query.Close();
        return row;
    };
    // Text bound in a row after another, wider or not ASCII, is the row's own.
    const QString accented = QStringLiteral("ação à vista");
    // The longest text comes first and the shortest last, so remains of an earlier value would
    // show behind "ok".
    const std::vector<std::pair<int, QString>> values{
        {1, QStringLiteral("longer text first")}, {2, accented}, {1, QStringLiteral("ok")}};
    for (const auto& [id, eco] : values) {
        query.Bind(QStringLiteral("id"), id);
        query.Bind(QStringLiteral("ECO"), eco);
        EXPECT_EQ(read(),
                  (QStringList{id == 1 ? QStringLiteral("um") : QStringLiteral("dois"), eco}));
    }

    // The text grows after its text was read: the next run runs the new text.
    query.Add(QStringLiteral("AND TEXTO = :texto"));
    // Asking for the text before the run makes sure that the grown text, not one composed earlier,
    // is what gets returned.
    EXPECT_TRUE(query.Sql().contains(u":texto"));
    query.Bind(QStringLiteral("id"), 2);
    query.Bind(QStringLiteral("texto"), QStringLiteral("um"));
    // Row 2 holds 'dois', so asking for 'um' must find nothing. The old text, without the added
    // condition, would still have found it.
    EXPECT_EQ(read(), QStringList());
    query.Bind(QStringLiteral("texto"), QStringLiteral("dois"));
    // "ok" was bound before the text grew and not again since: values stay with the query when its
    // text changes.
    EXPECT_EQ(read(), (QStringList{QStringLiteral("dois"), QStringLiteral("ok")}));

    // Attached again, the session has let go of its statements; so has the query.
    Session::DataBase().Attach(host_);
    // Nothing is bound again after attaching, so the values must live in the query and not in the
    // statement that was dropped.
    EXPECT_EQ(read(), (QStringList{QStringLiteral("dois"), QStringLiteral("ok")}));

    // Far more texts than the session keeps, with the query's among them.
    for (int i = 0; i < 1100; ++i) {
        Query other;
        // The number is written into the text, so each round is a different statement and takes a
        // place of its own.
        other.Add(QStringLiteral("SELECT %1 N").arg(i));
        ASSERT_TRUE(other.OpenFirst());
        EXPECT_EQ(other.Value(0).toInt(), i);
    }
    query.Bind(QStringLiteral("id"), 1);
    query.Bind(QStringLiteral("texto"), QStringLiteral("um"));
    // Whether or not its statement was pushed out meanwhile, the query must run again and use the
    // values just bound.
    EXPECT_EQ(read(), (QStringList{QStringLiteral("um"), QStringLiteral("ok")}));
}

TEST_F(HostSession, RefusedStatementsCarryTheDatabasesWords) {
    // Returns "accepted" if nothing is thrown, so a statement that wrongly goes through fails the
    // text check instead of passing unnoticed.
    const auto refusal = [](const QString& sql) {
        Query query;
        query.Add(sql);
        try {
            query.Exec();
        } catch (const vanto::DatabaseError& e) {
            return e.DatabaseText();
        }
        return QStringLiteral("accepted");
    };
    EXPECT_TRUE(refusal(QStringLiteral("SELECT * FROM VANTO.NADA")).contains(u"no such table"));
    // Both halves are valid by themselves; it is their coming in one text that is refused.
    EXPECT_TRUE(refusal(QStringLiteral("DELETE FROM VANTO.NOTA; DELETE FROM VANTO.NOTA"))
                    .contains(u"multiple statements"));
    // The trigger's own message must reach the caller, since it is how a database rule explains
    // itself.
    HostExec(QStringLiteral("CREATE TRIGGER RECUSA BEFORE INSERT ON \"VANTO.NOTA\" "
                            "BEGIN SELECT RAISE(ABORT, 'nota recusada'); END"));
    EXPECT_TRUE(refusal(QStringLiteral("INSERT INTO VANTO.NOTA VALUES (3, 'x')"))
                    .contains(u"nota recusada"));
}

// A unidirectional dataset holds no rows: each pass reads them again, and it counts them without
// a pass when asked first.
TEST_F(HostSession, UniDirectionalDatasetsReadEachPassAgain) {
    HostExec(QStringLiteral("INSERT INTO \"VANTO.NOTA\" VALUES (1, 'um'), (2, 'dois'), "
                            "(3, 'tres')"));
    vanto::data::SqlDataset notes;
    // Set before opening, as it decides how the rows are going to be read.
    notes.SetUniDirectional(true);
    notes.SetSql(
        QStringLiteral("SELECT ID, TEXTO FROM VANTO.NOTA WHERE ID >= :minimo ORDER BY ID"));
    notes.Bind(QStringLiteral("minimo"), 2);
    notes.Open();
    // Asked before the first pass, so the count cannot come from rows already read: IDs 2 and 3.
    EXPECT_EQ(notes.RecordCount(), 2);
    for (int pass = 0; pass < 2; ++pass) {
        // First starts the pass over. Without rows in memory, the second round depends on the
        // statement running again.
        notes.First();
        QStringList seen;
        for (; !notes.Eof(); notes.Next()) {
            seen << notes.Field(QStringLiteral("texto")).toString();
        }
        EXPECT_EQ(seen, QStringList({QStringLiteral("dois"), QStringLiteral("tres")}));
    }
    // Past the last row the columns are still known, but there is no current row to read a value
    // from, so Field throws below.
    EXPECT_TRUE(notes.HasField(QStringLiteral("TEXTO")));
    EXPECT_FALSE(notes.HasField(QStringLiteral("OUTRO")));
    EXPECT_THROW(notes.Field(QStringLiteral("TEXTO")), vanto::Error);

    notes.Bind(QStringLiteral("minimo"), 9);
    // Opened again without a Close in between; the new lower bound of 9 matches no row.
    notes.Open();
    EXPECT_TRUE(notes.Eof());
    EXPECT_EQ(notes.RecordCount(), 0);
    // Unlike after a pass that read rows, a result that was empty from the start reports no
    // columns, not even TEXTO.
    EXPECT_FALSE(notes.HasField(QStringLiteral("TEXTO")));
}

} // namespace
