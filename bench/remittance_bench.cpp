// Remittances of many items, end to end on SQLite: the item query (once per batch for the
// 240-character layouts), the validation pass, the writing and the file check. Reported as items
// per second beside a floor: the database work a remittance cannot avoid, done with the sqlite3 C
// API on the same connection (the item statement read through once, every column of every row;
// then in one transaction the amount of each item and the three updates that record the
// payment). floor_ratio is how many times longer the run takes than the floor.

#include "bench_database.h"
#include "bench_payment.h"
#include "bench_timing.h"
#include "common/clock.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/session.h"
#include "data/sql_dataset.h"
#include "remittance/host_statements.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/itau.h"
#include "screens/ui_service.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace {

using vanto::bench::BenchPayment;
using vanto::bench::Exec;
using vanto::bench::GrowPayment;
using vanto::bench::kBradesco;
using vanto::bench::kItau;

// The floor's statements, prepared once on the session's own handle (its server functions and
// session tables are the ones the item statement needs).
class SqliteFloor {
public:
    // Takes the sqlite3 handle out of the Qt driver, so that the floor and the remittance work on
    // one connection. The handle stays the driver's; only the statements belong to this object.
    // `db` must be an open SQLite connection, and the session's dialect must be available to
    // translate the item query.
    SqliteFloor(const QSqlDatabase& db, int payment) : payment_(payment) {
        // The driver returns a QVariant that holds a sqlite3*, and constData() points at that
        // stored pointer: hence the cast to a pointer to a pointer and the dereference.
        db_ = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
        const vanto::data::Dialect& dialect = vanto::data::Session::DataBase().SqlDialect();
        Prepare(&items_, dialect.Translate(vanto::remittance::ItemQueryText()));
        // Only the item query goes through the dialect. The updates are already in SQLite's
        // spelling, where owner and table form one quoted name. The parameters are, in order, the
        // amount, the item and the payment.
        Prepare(&amount_, QStringLiteral("UPDATE \"VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO\" SET "
                                         "VALOR_REMESSA = ? WHERE SEQUENCIAL_ITEM_PAGAMENTO = ? "
                                         "AND SEQUENCIAL_PAGAMENTO = ?"));
        // A NULL counter counts as 0 and becomes 1. The account is fixed in the text, so Send
        // binds nothing here.
        Prepare(&counter_, QStringLiteral("UPDATE \"VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO\" SET "
                                          "SEQUENCIAL_PAGA_ELETRONICO = "
                                          "COALESCE(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1 WHERE "
                                          "SEQUENCIAL_CONTA_CORRENTE = 1"));
        Prepare(&name_,
                QStringLiteral("UPDATE \"VANTO_FIN.PAGAMENTO_ELETRONICO\" SET "
                               "NOME_ARQUIVO = 'FLOOR.REM' WHERE SEQUENCIAL_PAGAMENTO = ?"));
        // 'E' is the status the benchmark's reset looks for, so the floor leaves the payment where
        // the next reset can pick it up, just as a real run does.
        Prepare(&sent_, QStringLiteral("UPDATE \"VANTO_FIN.PAGAMENTO_ELETRONICO\" SET SITUACAO "
                                       "= 'E' WHERE SEQUENCIAL_PAGAMENTO = ?"));
    }
    // Statements keep a SQLite connection from closing fully, so the floor has to end before the
    // benchmark closes the database.
    ~SqliteFloor() {
        for (sqlite3_stmt* statement : {items_, amount_, counter_, name_, sent_}) {
            sqlite3_finalize(statement);
        }
    }
    // A copy would finalize the same statements a second time.
    SqliteFloor(const SqliteFloor&) = delete;
    SqliteFloor& operator=(const SqliteFloor&) = delete;

    // Reads every row first and keeps the item keys, then writes in one transaction: n rows give n
    // amount updates and three single ones. The read is over before BEGIN, so no cursor is open on
    // the item table while it is updated.
    void Send() {
        std::vector<sqlite3_int64> keys;
        // The query's text comes from the library, so the parameter is found by name and not by
        // position. SQLite gives all uses of one name the same index, so a single bind is enough.
        sqlite3_bind_int(items_, sqlite3_bind_parameter_index(items_, ":SEQUENCIAL_PAGAMENTO"),
                         payment_);
        const int columns = sqlite3_column_count(items_);
        const int keyColumn = Column("SEQUENCIAL_ITEM_PAGAMENTO");
        std::size_t bytes = 0;
        while (sqlite3_step(items_) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                // Asking for the byte length makes SQLite fetch the value, and turn a number into
                // text, so no column goes unread.
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(items_, i));
            }
            keys.push_back(sqlite3_column_int64(items_, keyColumn));
        }
        // Ends the read and readies the statement for another Send; its binding stays until it is
        // replaced.
        sqlite3_reset(items_);
        // Keeps the sum in use, so that the optimizer cannot drop the counting.
        benchmark::DoNotOptimize(bytes);
        Run("BEGIN");
        for (const sqlite3_int64 key : keys) {
            // A fixed amount, because the floor measures the write and not the calculation.
            // SQLITE_STATIC spares a copy, which a literal allows since it outlives the statement.
            sqlite3_bind_text(amount_, 1, "123.45", -1, SQLITE_STATIC);
            sqlite3_bind_int64(amount_, 2, key);
            sqlite3_bind_int(amount_, 3, payment_);
            Step(amount_);
        }
        Step(counter_);
        sqlite3_bind_int(name_, 1, payment_);
        Step(name_);
        sqlite3_bind_int(sent_, 1, payment_);
        Step(sent_);
        // One commit for the whole payment; outside a transaction each update would commit, and
        // pay for its disk write, by itself.
        Run("COMMIT");
    }

private:
    // Reads the connection's last error, so it has to be called before another SQLite call
    // replaces the message.
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("floor " + what + ": " + sqlite3_errmsg(db_));
    }
    // SQLite keeps its own copy of the text, so the local byte array may go afterwards. The
    // persistent flag is a hint that the statement will be kept and used many times.
    void Prepare(sqlite3_stmt** statement, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(db_, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, statement,
                               nullptr) != SQLITE_OK) {
            Fail(text.toStdString());
        }
    }
    // Ignores case, so the spelling the translated query gives its columns does not matter. A
    // missing column throws, because Send uses the index without checking it.
    int Column(const char* name) const {
        for (int i = 0; i < sqlite3_column_count(items_); ++i) {
            if (qstricmp(sqlite3_column_name(items_, i), name) == 0) {
                return i;
            }
        }
        throw std::runtime_error(std::string("floor: no column ") + name);
    }
    // For statements that return no rows: any result but SQLITE_DONE is a failure. The reset is
    // needed before the next binding, which SQLite refuses on a statement that has been stepped.
    void Step(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Fail("step");
        }
        sqlite3_reset(statement);
    }
    void Run(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(sql);
        }
    }

    // Borrowed from the Qt driver: not closed here, and valid only while that connection is open.
    sqlite3* db_ = nullptr;
    int payment_;
    sqlite3_stmt* items_ = nullptr;
    sqlite3_stmt* amount_ = nullptr;
    sqlite3_stmt* counter_ = nullptr;
    sqlite3_stmt* name_ = nullptr;
    sqlite3_stmt* sent_ = nullptr;
};

// The same statements on the server, each prepared once through the driver on the session's
// connection (its temporary session tables are the ones the item statement needs).
class ServerFloor {
public:
    ServerFloor(const QSqlDatabase& db, int payment)
        : db_(db), payment_(payment), items_(db), amount_(db), counter_(db), name_(db), sent_(db) {
        const vanto::data::Dialect& dialect = vanto::data::Session::DataBase().SqlDialect();
        // Has to be set before the query is prepared. The rows are read once and in order, so the
        // driver need not support going back.
        items_.setForwardOnly(true);
        Prepare(items_, dialect.Translate(vanto::remittance::ItemQueryText()));
        Prepare(amount_,
                dialect.Translate(QStringLiteral(
                    "UPDATE VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO SET VALOR_REMESSA = "
                    ":v WHERE SEQUENCIAL_ITEM_PAGAMENTO = :k AND SEQUENCIAL_PAGAMENTO = :p")));
        Prepare(counter_, dialect.Translate(QStringLiteral(
                              "UPDATE VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET "
                              "SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO, "
                              "0) + 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1")));
        Prepare(name_, dialect.Translate(QStringLiteral(
                           "UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'FLOOR.REM' "
                           "WHERE SEQUENCIAL_PAGAMENTO = :p")));
        Prepare(sent_, dialect.Translate(QStringLiteral(
                           "UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E' WHERE "
                           "SEQUENCIAL_PAGAMENTO = :p")));
    }

    // Follows the SQLite floor's order: read all, keep the keys, then write in one transaction.
    // Each execution is a trip to the server, so n items cost n + 3 updates between BEGIN and
    // COMMIT.
    void Send() {
        std::vector<qint64> keys;
        items_.bindValue(QStringLiteral(":SEQUENCIAL_PAGAMENTO"), payment_);
        Run(items_, "items");
        // The record describes the result only once the query has run. indexOf ignores case, so
        // the lower-case name fits either spelling.
        const int columns = items_.record().count();
        const int keyColumn = items_.record().indexOf(QStringLiteral("sequencial_item_pagamento"));
        std::size_t bytes = 0;
        while (items_.next()) {
            for (int i = 0; i < columns; ++i) {
                // The conversion to text makes the client produce every value. The sum counts
                // characters here, not bytes; what matters is that it is used.
                bytes += static_cast<std::size_t>(items_.value(i).toString().size());
            }
            keys.push_back(items_.value(keyColumn).toLongLong());
        }
        // Releases the result before the transaction starts, while the query stays prepared.
        items_.finish();
        benchmark::DoNotOptimize(bytes);
        if (!db_.transaction()) {
            throw std::runtime_error("floor: BEGIN");
        }
        for (const qint64 key : keys) {
            amount_.bindValue(QStringLiteral(":v"), QStringLiteral("123.45"));
            amount_.bindValue(QStringLiteral(":k"), key);
            amount_.bindValue(QStringLiteral(":p"), payment_);
            Run(amount_, "amount");
        }
        Run(counter_, "counter");
        name_.bindValue(QStringLiteral(":p"), payment_);
        Run(name_, "name");
        sent_.bindValue(QStringLiteral(":p"), payment_);
        Run(sent_, "sent");
        if (!db_.commit()) {
            throw std::runtime_error("floor: COMMIT");
        }
    }

private:
    static void Prepare(QSqlQuery& query, const QString& sql) {
        if (!query.prepare(sql)) {
            throw std::runtime_error("floor " + sql.toStdString() + ": " +
                                     query.lastError().text().toStdString());
        }
    }
    static void Run(QSqlQuery& query, const char* what) {
        if (!query.exec()) {
            throw std::runtime_error(std::string("floor ") + what + ": " +
                                     query.lastError().text().toStdString());
        }
    }

    // A handle that shares the caller's connection; copying it opens nothing. It is declared
    // before the queries, so they are destroyed first.
    QSqlDatabase db_;
    int payment_;
    QSqlQuery items_;
    QSqlQuery amount_;
    QSqlQuery counter_;
    QSqlQuery name_;
    QSqlQuery sent_;
};

template <typename LayoutClass>
void RemittanceBench(benchmark::State& state, const BenchPayment& bench) {
    // The library may call this function again with a larger iteration count, so all that is set
    // up before the loop is taken down after it. Within an iteration the remittance runs first,
    // then the floor on the same payment.
    const int extraItems = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.sqlite"));
    QSqlDatabase db = vanto::bench::OpenBenchDatabase(QStringLiteral("bench"), path);
    vanto::data::CreateSchema(db);
    vanto::data::LoadDemoData(db, folder.path());
    // GrowPayment is handed no connection: its statements run through the session, which therefore
    // has to be attached first.
    vanto::data::Session::DataBase().Attach(db);
    GrowPayment(bench, extraItems);

    QString output;
    QTextStream stream(&output);
    vanto::ui::HeadlessUi ui(stream, {}, folder.path());
    vanto::ui::InstallUi(&ui);
    vanto::Clock::Fix(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));

    // Sent payments are back to approved, so every run writes the day's first file.
    const auto approveAgain = [] {
        Exec(QStringLiteral("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', "
                            "NOME_ARQUIVO = NULL WHERE SITUACAO = 'E'"));
    };
    vanto::bench::RunTimes runTime;
    vanto::bench::RunTimes floorTime;
    for (auto _ : state) {
        state.PauseTiming();
        // Has to come before SendScreens, which lists payments of status 'A' and moves to this
        // one; the floor of the previous iteration has left it at 'E'.
        approveAgain();
        const QString directory = folder.filePath(QString::fromLatin1(bench.folder));
        // Clears away the files of the previous iteration; the folder itself must exist again
        // before the run writes to it.
        QDir(directory).removeRecursively();
        QDir().mkpath(directory);
        vanto::bench::SendScreens screens(bench.payment);
        LayoutClass layout;
        state.ResumeTiming();

        // Two clocks run here: the library's, for the reported time, and RunTimes, for the
        // counters. Opening the screens' queries is in neither.
        runTime.Time(
            [&] { vanto::remittance::RunRemittance(screens.list, screens.confirmation, layout); });

        state.PauseTiming();
        // Generic because the two floors share no base class, only a Send(). The reset stays
        // outside the timed call.
        const auto floorRun = [&](auto& floor) {
            approveAgain();
            floorTime.Time([&floor] { floor.Send(); });
        };
        if (vanto::bench::OnServer()) {
            // The constructor prepares the statements, so Send is timed without that cost. The
            // floor ends with this block, while `db` is still open.
            ServerFloor floor(db, bench.payment);
            floorRun(floor);
        } else {
            SqliteFloor floor(db, bench.payment);
            floorRun(floor);
        }
        // The library expects a running timer when an iteration ends.
        state.ResumeTiming();
    }
    // One run counts the copies and the demo's own items: 1000 copies beside 9 demo items make
    // 1009, and ten iterations 10090.
    const double items =
        static_cast<double>(extraItems + bench.demoItems) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(items));
    // Both counters divide by the floor's time, so they are left out when nothing was measured.
    if (runTime.Any() && floorTime.Any()) {
        state.counters["floor_items_per_s"] = items / floorTime.Total();
        state.counters["floor_ratio"] = runTime.RatioTo(floorTime);
    }

    // The installed pointer refers to a local, so it is cleared before `ui` is destroyed.
    vanto::ui::InstallUi(nullptr);
    vanto::Clock::Fix(std::nullopt);
    vanto::data::Session::DataBase().Detach();
    db.close();
    // Qt wants no handle left on a connection that is removed, so this one is emptied first. The
    // database is dropped last, when nothing holds it open.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    vanto::bench::DropBenchDatabase(path);
}

void BM_BradescoRemittance(benchmark::State& state) {
    RemittanceBench<vanto::remittance::BradescoLayout>(state, kBradesco);
}
// Several runs of each size, so that the ratios compare the fastest of several.
BENCHMARK(BM_BradescoRemittance)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.5);

void BM_ItauRemittance(benchmark::State& state) {
    RemittanceBench<vanto::remittance::ItauLayout>(state, kItau);
}
BENCHMARK(BM_ItauRemittance)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.5);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so this comes first. The
    // offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Puts the backend in the report's header, so that the results of the two rounds can be told
    // apart.
    benchmark::AddCustomContext("database", vanto::bench::BackendName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
