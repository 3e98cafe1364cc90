// Remittances of many items, end to end on SQLite: the item query (once per batch for the
// 240-character layouts), the validation pass, the writing and the file check. Reported as items
// per second.

#include "bench_payment.h"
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
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

using vanto::bench::BenchPayment;
using vanto::bench::Exec;
using vanto::bench::GrowPayment;
using vanto::bench::kBradesco;
using vanto::bench::kItau;

template <typename LayoutClass>
void RemittanceBench(benchmark::State& state, const BenchPayment& bench) {
    const int extraItems = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(folder.filePath(QStringLiteral("bench.sqlite")));
    db.open();
    vanto::data::CreateSchema(db);
    vanto::data::LoadDemoData(db, folder.path());
    vanto::data::Session::DataBase().Attach(db);
    GrowPayment(bench, extraItems);

    QString output;
    QTextStream stream(&output);
    vanto::ui::HeadlessUi ui(stream, {}, folder.path());
    vanto::ui::InstallUi(&ui);
    vanto::Clock::Fix(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));

    for (auto _ : state) {
        state.PauseTiming();
        // Sent payments are back to approved, so every run writes the day's first file.
        Exec(QStringLiteral("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', "
                            "NOME_ARQUIVO = NULL WHERE SITUACAO = 'E'"));
        const QString directory = folder.filePath(QString::fromLatin1(bench.folder));
        QDir(directory).removeRecursively();
        QDir().mkpath(directory);
        vanto::bench::SendScreens screens(bench.payment);
        LayoutClass layout;
        state.ResumeTiming();

        vanto::remittance::RunRemittance(screens.list, screens.confirmation, layout);
    }
    state.SetItemsProcessed(state.iterations() * (extraItems + bench.demoItems));

    vanto::ui::InstallUi(nullptr);
    vanto::Clock::Fix(std::nullopt);
    vanto::data::Session::DataBase().Detach();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}
void BM_BradescoRemittance(benchmark::State& state) {
    RemittanceBench<vanto::remittance::BradescoLayout>(state, kBradesco);
}
BENCHMARK(BM_BradescoRemittance)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ItauRemittance(benchmark::State& state) {
    RemittanceBench<vanto::remittance::ItauLayout>(state, kItau);
}
BENCHMARK(BM_ItauRemittance)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
