// A Bradesco return of many lines, loaded and settled through the return screen on SQLite, beside
// a floor: the same database work done with the sqlite3 C API and nothing else (per line one
// select of the item by key, one title payment insert and one item update; one movement insert;
// one transaction). Both are reported as lines per second; floor_ratio is how many times longer
// the screen takes than the floor. On SQLite, statement_floor_ratio compares the screen with a
// second floor that runs, once per line, the statements the screens must run (the item's
// identification and the title's read, each with the open amount, and the writes as the
// settlement makes them): what the screen adds to its own database work. The last run settles
// beside 300,000 earlier title payments and the sent items they settled: its lines per second
// should be those of the empty ledger.

#include "bank_simulator.h"
#include "bench_database.h"
#include "bench_payment.h"
#include "bench_timing.h"
#include "common/clock.h"
#include "data/schema.h"
#include "data/session.h"
#include "data/sql_dataset.h"
#include "data/sqlite_dialect.h"
#include "remittance/host_statements.h"
#include "remittance/layouts/bradesco.h"
#include "returns/readers/bradesco.h"
#include "returns/return_screen.h"
#include "screens/ui_service.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vanto::bench::Exec;
using vanto::bench::GrowPayment;
using vanto::bench::kBradesco;
using vanto::returns::TF_Processar_Retorno;

// The session's connections all use this one name, so each has to be closed through CloseSession
// before the next is opened.
const QString kConnection = QStringLiteral("settlement-bench");

// Has the signature the screen's reader resolver returns. It receives the address of a screen
// pointer, hence the two dereferences.
void ReadBradesco(TF_Processar_Retorno** screen) {
    vanto::returns::ReadBradescoReturn(**screen);
}

// The database, opened as the library's session, with the demo's operator connected.
QSqlDatabase OpenSession(const QString& path) {
    QSqlDatabase db = vanto::bench::OpenBenchDatabase(kConnection, path);
    vanto::data::Session::DataBase().Attach(db);
    // Done at every opening, since each iteration starts with a new connection to a freshly copied
    // database.
    vanto::data::Dialect::For(db)->SetConnectedUser(db, QStringLiteral("DEMO"));
    return db;
}

// Takes the handle by reference so that it can empty the caller's own: Qt wants none left when the
// connection is removed. The session lets go first, while the connection is still open. Copying a
// database depends on this call, as no connection may be open on it then.
void CloseSession(QSqlDatabase& db) {
    vanto::data::Session::DataBase().Detach();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection);
}

// Payment 1, grown to `lines` items and sent: the remittance file it wrote.
QString SentPayment(const QString& folder, int lines) {
    // The demo's own items count towards `lines`: 1000 lines need 1000 - 9 = 991 copies. With 9
    // lines or fewer, nothing is added.
    GrowPayment(kBradesco, lines - kBradesco.demoItems);
    const QString directory = QDir(folder).filePath(QString::fromLatin1(kBradesco.folder));
    QDir().mkpath(directory);
    vanto::bench::SendScreens screens(kBradesco.payment);
    vanto::remittance::BradescoLayout layout;
    vanto::remittance::RunRemittance(screens.list, screens.confirmation, layout);
    // RunRemittance is not asked for the file's name, so the folder is searched. Exactly one file
    // must be there: none means nothing was sent, and with several it would be unclear which one
    // to answer.
    const QStringList written = QDir(directory).entryList({QStringLiteral("*.REM")}, QDir::Files);
    if (written.size() != 1) {
        throw std::runtime_error("the payment was not sent");
    }
    return QDir(directory).filePath(written.first());
}

// A connection of a floor's own on SQLite's C interface, its statements prepared once.
class SqliteConnection {
public:
    // sqlite3_open expects the path in UTF-8. The session must be closed on this database
    // beforehand, so that the floor works alone on it.
    explicit SqliteConnection(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK) {
            Fail("open");
        }
    }
    // The order matters: sqlite3_close refuses to close a connection that still has statements.
    // Closing also rolls back a transaction that an exception left open.
    ~SqliteConnection() {
        for (sqlite3_stmt* statement : statements_) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db_);
    }
    // A copy would finalize the statements and close the connection twice.
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

protected:
    [[noreturn]] void Fail(const char* what) {
        throw std::runtime_error(std::string("floor ") + what + ": " + sqlite3_errmsg(db_));
    }
    // `sql` in the library's own spelling: owners' names and its server programs are mapped as
    // the session maps them.
    sqlite3_stmt* Prepare(const QString& sql) {
        // Uses a dialect of its own and not the session's, because the session is detached while a
        // floor runs.
        const QByteArray text = vanto::data::SqliteDialect().Translate(sql).toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK) {
            Fail(text.constData());
        }
        // The list owns the statement from here on; derived classes keep plain pointers and must
        // not finalize them.
        statements_.push_back(statement);
        return statement;
    }
    // For statements without a result. Resetting here lets the next line bind new values at once.
    void Step(sqlite3_stmt* statement, const char* what) {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Fail(what);
        }
        sqlite3_reset(statement);
    }
    // Steps through the one row `statement` returns.
    void Row(sqlite3_stmt* statement, const char* what) {
        // Leaves the statement on its row, so that the caller can read the columns; the caller
        // then has to reset it before binding again. No row counts as a failure, which stops the
        // floor at a key that is not found.
        if (sqlite3_step(statement) != SQLITE_ROW) {
            Fail(what);
        }
    }
    void Run(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(sql);
        }
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// What both floors write alike: the item mark per line, then one movement and the commit.
class SqliteFloorWrites : protected SqliteConnection {
public:
    // The base class is built first, so the connection is already open when the member
    // initializers prepare their statements. Inheritance is protected: the floors built on this
    // class can use Step, Row and Run, other code cannot.
    explicit SqliteFloorWrites(const QString& path)
        : SqliteConnection(path),
          settled_(Prepare(QStringLiteral("UPDATE VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO SET "
                                          "RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = ?"))),
          movement_(Prepare(QStringLiteral(
              "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
              "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) VALUES (?, 1, '2026-12-16', ?)"))) {}

protected:
    // Lies outside the ledger's movements, which take 800000000 to 800000364. It can be the same
    // in every run because each floor starts from a fresh copy of the database.
    static constexpr sqlite3_int64 kMovement = 900000001;

    // Leaves the item at 'O', the mark by which the statement floor's identification passes over
    // settled items. A database can therefore serve that floor only once.
    void MarkSettled(sqlite3_int64 key) {
        sqlite3_bind_int64(settled_, 1, key);
        Step(settled_, "item update");
    }
    // Ends the transaction that the derived class's Settle began. The movement is written last
    // because its value is the sum over the lines; the title payments already carry its key.
    void BookAndCommit(double total) {
        sqlite3_bind_int64(movement_, 1, kMovement);
        sqlite3_bind_double(movement_, 2, total);
        Step(movement_, "movement");
        Run("COMMIT");
    }

private:
    sqlite3_stmt* settled_;
    sqlite3_stmt* movement_;
};

// The floor's statements: per line the item by its key, the title payment and the item mark; one
// movement.
class SqliteFloor : SqliteFloorWrites {
public:
    // The item's amount falls back to 0 where none was recorded at sending, so such a line adds
    // nothing to the total. The insert's two amounts are separate parameters, although Settle
    // gives them the same value.
    explicit SqliteFloor(const QString& path)
        : SqliteFloorWrites(path),
          item_(Prepare(
              QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, "
                             "COALESCE(VALOR_REMESSA, 0) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                             "WHERE SEQUENCIAL_ITEM_PAGAMENTO = ?"))),
          payment_(Prepare(QStringLiteral(
              "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
              "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO, VALOR_LIQUIDO, "
              "DATA) VALUES (?, ?, ?, ?, ?, '2026-12-16')"))) {}

    // Runs three statements per line and one for the movement, all in one transaction: 1000 lines
    // make 3001 statements between BEGIN and COMMIT. A key without an item throws, and nothing is
    // committed.
    void Settle(const std::vector<sqlite3_int64>& items) {
        Run("BEGIN");
        double total = 0;
        for (const sqlite3_int64 key : items) {
            sqlite3_bind_int64(item_, 1, key);
            Row(item_, "item");
            // The columns are copied out before the reset, which gives up the row they belong to.
            const sqlite3_int64 title = sqlite3_column_int64(item_, 0);
            const sqlite3_int64 modality = sqlite3_column_int64(item_, 1);
            const double value = sqlite3_column_double(item_, 2);
            sqlite3_reset(item_);
            total += value;
            sqlite3_bind_int64(payment_, 1, kMovement);
            sqlite3_bind_int64(payment_, 2, title);
            sqlite3_bind_int64(payment_, 3, modality);
            // Gross and net are equal, since the floor applies no charges or discounts.
            sqlite3_bind_double(payment_, 4, value);
            sqlite3_bind_double(payment_, 5, value);
            Step(payment_, "payment");
            MarkSettled(key);
        }
        BookAndCommit(total);
    }

private:
    sqlite3_stmt* item_;
    sqlite3_stmt* payment_;
};

// A second floor: the statements the screens must run for a line, each prepared once and run
// once per line, and nothing else. At load, the identification of the line's item with its
// title's open amount, among the payments sent to the bank; at settlement, the title through the
// title view with its open amount and charges, the title payment as the settlement writes it
// (every column, amounts as decimal text) and the item mark; one movement.
class SqliteStatementFloor : SqliteFloorWrites {
public:
    // The identification finds an item only if it is not yet marked 'O', its payment has a file
    // name and the account's branch belongs to bank 237. NULL is tested separately because NULL <>
    // 'O' is not true in SQL, and an item without an answer would be missed. Of the insert's
    // sixteen columns only five are bound: movement, title, gross, net and modality.
    explicit SqliteStatementFloor(const QString& path)
        : SqliteFloorWrites(path),
          identify_(Prepare(QStringLiteral(
              "SELECT I.SEQUENCIAL_ITEM_PAGAMENTO, I.ID_TITULO_PAGAR_MODALIDADE, "
              "T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_BAIXA, "
              "COALESCE(I.VALOR_REMESSA, T.VALOR) VALOR_REMESSA, "
              "VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO, "
              "P.SEQUENCIAL_PAGAMENTO, P.DATA_PAGAMENTO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
              "I, VANTO_FIN.TITULO_PAGAR T, VANTO_FIN.PAGAMENTO_ELETRONICO P, "
              "VANTO_FIN.CONTA_CORRENTE C, VANTO_FIN.AGENCIA A "
              "WHERE I.SEQUENCIAL_ITEM_PAGAMENTO = ? AND (I.RETORNO <> 'O' OR I.RETORNO IS NULL) "
              "AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR "
              "AND P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO AND P.NOME_ARQUIVO IS NOT NULL "
              "AND C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE "
              "AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = 237"))),
          title_(Prepare(QStringLiteral(
              "SELECT T.SEQUENCIAL_ITEM_PAGAMENTO, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR, "
              "T.CODIGO_EMPRESA, T.VALOR, T.VALOR_TITULO, T.DESPESAS, T.ABATIMENTO, "
              "T.DIAS_ATRASO, T.MULTA, T.MORA_DIARIA, T.VALOR_MORA, T.VALOR_JUROS, T.TAXA_BOLETO, "
              "T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO, T.DESCONTO_DIARIO, "
              "T.DATA_VENCIMENTO_ORIGINAL, T.CODIGO_DESPESA_EMPRESA, T.CODIGO_MULTA_EMPRESA, "
              "T.CODIGO_MORA_DIARIA_EMPRESA, T.CODIGO_DESCONTO_EMPRESA, T.DATA_BAIXA, "
              "T.DATA_EMISSAO, "
              "VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO "
              "FROM VANTO_FIN.V_TITULO_PAGAR_ELETRONICO T WHERE T.SEQUENCIAL_ITEM_PAGAMENTO = ?"))),
          payment_(Prepare(QStringLiteral(
              "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
              "SEQUENCIAL_TITULO_PAGAR, CODIGO_CONTA_CONTABIL, CODIGO_TIPO_BAIXA, VALOR_BRUTO, "
              "VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, "
              "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, "
              "ID_TITULO_PAGAR_MODALIDADE) VALUES (?, ?, NULL, 1, ?, ?, '0.00', '0.00', '0.00', "
              "'0.00', '2026-12-16', 0, 0, 0, 0, ?)"))) {}

    // Works in two passes, like the screen: every line is identified before the transaction
    // starts, then each is settled within it. That makes four statements per line, so 1000 lines
    // run 4000 and the one movement.
    void Settle(const std::vector<sqlite3_int64>& items) {
        std::vector<sqlite3_int64> modalities;
        modalities.reserve(items.size());
        for (const sqlite3_int64 key : items) {
            sqlite3_bind_int64(identify_, 1, key);
            Row(identify_, "identification");
            // The title query does not return the modality, so it is carried over from the first
            // pass; modalities[i] belongs to items[i].
            modalities.push_back(sqlite3_column_int64(identify_, 1));
            sqlite3_reset(identify_);
        }
        Run("BEGIN");
        double total = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const sqlite3_int64 key = items[i];
            sqlite3_bind_int64(title_, 1, key);
            Row(title_, "title");
            // The positions follow the select list: 2 is the title's key and 4 its VALOR. The
            // value booked here is thus the title's own, where the plain floor takes the amount
            // recorded at sending.
            const sqlite3_int64 title = sqlite3_column_int64(title_, 2);
            const double value = sqlite3_column_double(title_, 4);
            const sqlite3_int64 modality = modalities[i];
            sqlite3_reset(title_);
            total += value;
            // Fixed notation with two decimals and a point, whatever the locale: 150 becomes
            // "150.00" and 1234.5 becomes "1234.50".
            const QByteArray amount = QByteArray::number(value, 'f', 2);
            sqlite3_bind_int64(payment_, 1, kMovement);
            sqlite3_bind_int64(payment_, 2, title);
            // SQLite must copy the text, because the binding stays on the statement after `amount`
            // is destroyed at the end of the turn.
            sqlite3_bind_text(payment_, 3, amount.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(payment_, 4, amount.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(payment_, 5, modality);
            Step(payment_, "payment");
            MarkSettled(key);
        }
        BookAndCommit(total);
    }

private:
    sqlite3_stmt* identify_;
    sqlite3_stmt* title_;
    sqlite3_stmt* payment_;
};

// The same statements on the server, prepared once through the driver on a connection of their
// own.
class ServerFloor {
public:
    explicit ServerFloor(const QString& path) {
        {
            // The file at `path` must already exist, as it does after a copy: without it
            // OpenBenchDatabase would create an empty database, and the statements below would
            // have no tables.
            QSqlDatabase db = vanto::bench::OpenBenchDatabase(kFloorConnection, path);
            const std::unique_ptr<vanto::data::Dialect> dialect = vanto::data::Dialect::For(db);
            // The queries are assigned here and not in an initializer list, because there is no
            // connection to prepare them on until this body has opened it.
            item_ = Prepared(db, dialect->Translate(QStringLiteral(
                                     "SELECT SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, "
                                     "COALESCE(VALOR_REMESSA, 0) FROM "
                                     "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                     "SEQUENCIAL_ITEM_PAGAMENTO = :k")));
            payment_ = Prepared(
                db, dialect->Translate(QStringLiteral(
                        "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO, "
                        "VALOR_LIQUIDO, DATA) VALUES (:m, :t, :i, :b, :l, '2026-12-16')")));
            settled_ = Prepared(db, dialect->Translate(QStringLiteral(
                                        "UPDATE VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = "
                                        "'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = :k")));
            movement_ = Prepared(
                db, dialect->Translate(QStringLiteral(
                        "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                        "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) VALUES (:m, 1, '2026-12-16', "
                        ":v)")));
            // Stored only once all four statements are prepared. The inner block then drops the
            // local handle, so that this member and the queries are what still refers to the
            // connection.
            db_ = db;
        }
    }
    ~ServerFloor() {
        // The connection is removed in this destructor, before the members are destroyed, so the
        // queries have to let go of it here. The handle is closed and emptied next, and removal
        // comes last.
        for (QSqlQuery* query : {&item_, &payment_, &settled_, &movement_}) {
            *query = QSqlQuery();
        }
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(kFloorConnection);
    }
    // A copy would share the connection, and the first of the two to be destroyed would close and
    // remove it under the other.
    ServerFloor(const ServerFloor&) = delete;
    ServerFloor& operator=(const ServerFloor&) = delete;

    // Takes the same steps as the plain SQLite floor, three executions per line and one for the
    // movement. Each is a trip to the server, so 1000 lines cost 3001 besides BEGIN and COMMIT.
    void Settle(const std::vector<sqlite3_int64>& items) {
        constexpr qint64 kMovement = 900000001;
        if (!db_.transaction()) {
            throw std::runtime_error("floor: BEGIN");
        }
        double total = 0;
        for (const sqlite3_int64 key : items) {
            item_.bindValue(QStringLiteral(":k"), static_cast<qint64>(key));
            Run(item_, "item");
            // A query that has just run stands before its first row, so next() both moves to the
            // item and tells whether there is one.
            if (!item_.next()) {
                throw std::runtime_error("floor: no item " + std::to_string(key));
            }
            const qint64 title = item_.value(0).toLongLong();
            const qint64 modality = item_.value(1).toLongLong();
            const double value = item_.value(2).toDouble();
            // Frees the result but keeps the query prepared for the next key.
            item_.finish();
            total += value;
            payment_.bindValue(QStringLiteral(":m"), kMovement);
            payment_.bindValue(QStringLiteral(":t"), title);
            payment_.bindValue(QStringLiteral(":i"), modality);
            payment_.bindValue(QStringLiteral(":b"), value);
            payment_.bindValue(QStringLiteral(":l"), value);
            Run(payment_, "payment");
            settled_.bindValue(QStringLiteral(":k"), static_cast<qint64>(key));
            Run(settled_, "item update");
        }
        // Comes after the loop because the movement carries the sum of all lines.
        movement_.bindValue(QStringLiteral(":m"), kMovement);
        movement_.bindValue(QStringLiteral(":v"), total);
        Run(movement_, "movement");
        if (!db_.commit()) {
            throw std::runtime_error("floor: COMMIT");
        }
    }

private:
    // Differs from the session's connection name, since adding a connection under a name in use
    // would replace the existing one.
    static inline const QString kFloorConnection = QStringLiteral("settlement-floor");

    static QSqlQuery Prepared(const QSqlDatabase& db, const QString& sql) {
        QSqlQuery query(db);
        // Must come before prepare to take effect. The item query's row is read once, and the
        // other statements return none.
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            throw std::runtime_error("floor " + sql.toStdString() + ": " +
                                     query.lastError().text().toStdString());
        }
        return query;
    }
    static void Run(QSqlQuery& query, const char* what) {
        if (!query.exec()) {
            throw std::runtime_error(std::string("floor ") + what + ": " +
                                     query.lastError().text().toStdString());
        }
    }

    QSqlDatabase db_;
    QSqlQuery item_;
    QSqlQuery payment_;
    QSqlQuery settled_;
    QSqlQuery movement_;
};

// Arguments: the return's lines, and the title payments already in the ledger (a year of an
// installation's settlements must not slow the next one down).
void BM_BradescoReturnSettlement(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const int ledger = static_cast<int>(state.range(1));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.sqlite"));
    // Holds the payment as sent but not yet settled. Settling changes the rows, so the working
    // database is made anew from this copy before the screen and before each floor, and all of
    // them start from the same data.
    const QString snapshot = folder.filePath(QStringLiteral("snapshot.sqlite"));
    const QString returnFile = folder.filePath(QStringLiteral("retorno.ret"));
    QString output;
    QTextStream stream(&output);
    // Set before the payment is sent and kept through the loop, so that whatever asks this clock
    // gets the same time in every iteration.
    vanto::Clock::Fix(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));

    // The floors' whole input: item keys taken from the database, so that they spend no time
    // reading the return file.
    std::vector<sqlite3_int64> items;
    {
        // The schema and the demo data are loaded on a bare connection. It is then closed and
        // opened again through OpenSession, because the steps that follow need the attached
        // session.
        QSqlDatabase db = vanto::bench::OpenBenchDatabase(kConnection, path);
        vanto::data::CreateSchema(db);
        vanto::data::LoadDemoData(db, folder.path());
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        db = OpenSession(path);
        // Local to this block, so it is uninstalled below before it is destroyed; each iteration
        // installs one of its own.
        vanto::ui::HeadlessUi ui(stream, {}, folder.path());
        vanto::ui::InstallUi(&ui);
        // The payment is sent first, as the argument, and the bank's return is then written from
        // the remittance file this gave.
        vanto::host::WriteBankReturn(SentPayment(folder.path(), lines), returnFile, {});
        // Grown only after the sending, so the remittance does not have to run beside it. With a
        // ledger of 0 this returns at once.
        vanto::bench::GrowLedger(ledger);
        vanto::ui::InstallUi(nullptr);
        vanto::data::SqlDataset keys;
        // Restricted to the one payment, because the ledger adds items too. For 1000 lines these
        // are the demo's 9 items and the 991 copies.
        keys.SetSql(QStringLiteral("SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM "
                                   "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                   "SEQUENCIAL_PAGAMENTO = :p"));
        keys.Bind(QStringLiteral("p"), kBradesco.payment);
        keys.Open();
        for (; !keys.Eof(); keys.Next()) {
            items.push_back(keys.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).toLongLong());
        }
        keys.Close();
        // The dataset and the session must be closed before the snapshot is taken: a copy allows
        // no open connection on either database.
        CloseSession(db);
        vanto::bench::CopyBenchDatabase(path, snapshot);
    }

    vanto::bench::RunTimes screenTime;
    vanto::bench::RunTimes floorTime;
    vanto::bench::RunTimes statementFloorTime;
    for (auto _ : state) {
        state.PauseTiming();
        vanto::bench::CopyBenchDatabase(snapshot, path);
        QSqlDatabase db = OpenSession(path);
        // Emptied so that the error message below quotes this iteration's output alone.
        output.clear();
        vanto::ui::HeadlessUi ui(stream, {QStringLiteral("yes")}, folder.path());
        vanto::ui::InstallUi(&ui);
        TF_Processar_Retorno screen;
        // Returns the one reader whatever name is asked for, so the choice of a reader plays no
        // part in the run.
        screen.SetReaderResolver([](const QString&) { return &ReadBradesco; });
        screen.Show();
        // Fills in the screen's fields in place of an operator. 237 is also the bank code the
        // statement floor's identification asks for.
        screen.edtBanco = QStringLiteral("237");
        screen.Edit2 = returnFile;
        state.ResumeTiming();

        // Loading and settling are timed as one, which is the span the statement floor covers with
        // its two passes.
        screenTime.Time([&screen] {
            screen.Executar();
            screen.Processar();
        });

        state.PauseTiming();
        // Read while the session is still open. Both conditions count: a settlement that was kept
        // but had loaded fewer lines would look faster than it is.
        const bool kept = screen.lastSettlement == vanto::returns::SettlementOutcome::Kept &&
                          static_cast<int>(screen.Q_Retorno.Count()) == lines;
        vanto::ui::InstallUi(nullptr);
        CloseSession(db);
        if (!kept) {
            // SkipWithError only marks the run as failed and does not leave the loop, hence the
            // break. The session is already closed, so the cleanup after the loop can go ahead.
            state.SkipWithError(("the return was not settled: " + output.toStdString()).c_str());
            break;
        }
        // The screen has just marked these items as settled, so the floor needs the snapshot's
        // state back.
        vanto::bench::CopyBenchDatabase(snapshot, path);
        // Times Settle alone: the floor's constructor has already connected and prepared the
        // statements. It is generic because the two floor classes have no common base.
        const auto floorRun = [&](auto& floor) { floorTime.Time([&] { floor.Settle(items); }); };
        if (vanto::bench::OnServer()) {
            ServerFloor floor(path);
            floorRun(floor);
        } else {
            {
                // The inner block closes this floor's connection before the database is replaced
                // for the next one.
                SqliteFloor floor(path);
                floorRun(floor);
            }
            vanto::bench::CopyBenchDatabase(snapshot, path);
            SqliteStatementFloor floor(path);
            // Measured on SQLite only; on the server this time stays empty, and its ratio is then
            // not reported.
            statementFloorTime.Time([&] { floor.Settle(items); });
        }
        state.ResumeTiming();
    }
    // Lines over all iterations: 1000 lines in five iterations make 5000.
    const double settled = static_cast<double>(lines) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(settled));
    // If the first iteration failed, the screen has a time but the floor has none; the check then
    // avoids a division by zero.
    if (screenTime.Any() && floorTime.Any()) {
        // Uses the screen's own clock, whereas the items per second set above come from the
        // library's timer.
        state.counters["lines_per_s"] = settled / screenTime.Total();
        state.counters["floor_lines_per_s"] = settled / floorTime.Total();
        state.counters["floor_ratio"] = screenTime.RatioTo(floorTime);
    }
    if (screenTime.Any() && statementFloorTime.Any()) {
        state.counters["statement_floor_ratio"] = screenTime.RatioTo(statementFloorTime);
    }
    // Gives the clock back, so that the fixed time does not reach the next benchmark in the same
    // process.
    vanto::Clock::Fix(std::nullopt);
    // Dropped by hand because on the server the databases lie outside the temporary folder and
    // would outlive it.
    vanto::bench::DropBenchDatabase(path);
    vanto::bench::DropBenchDatabase(snapshot);
}
// Each pair gives the lines and then the ledger. The last two differ only in the ledger, so
// comparing them shows what earlier payments cost. Real time is used because processor time would
// leave out waiting for the disk or the server.
BENCHMARK(BM_BradescoReturnSettlement)
    ->ArgNames({"lines", "ledger"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 300000})
    ->Unit(benchmark::kMillisecond)
    // Several runs of each size, so that the ratios compare the fastest of several.
    ->MinTime(1.5)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is built, which is when Qt picks its platform;
    // no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Takes the library's own options out of the argument list, and must run before the benchmarks
    // are started.
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("database", vanto::bench::BackendName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
