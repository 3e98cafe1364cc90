// A Bradesco remittance of many items, end to end on SQLite: the item query, the validation
// pass, the writing and the file check. Reported as items per second.

#include "common/clock.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/session.h"
#include "data/sql_dataset.h"
#include "remittance/host_statements.h"
#include "remittance/layouts/bradesco.h"
#include "screens/ui_service.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

using vanto::data::Query;

void Exec(const QString& sql, const QVariantMap& binds = {}) {
    Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    query.Exec();
}

// The demo's Bradesco payment with its first title copied `count` times.
void GrowPayment(int count) {
    Exec(QStringLiteral("BEGIN"));
    Exec(QStringLiteral("CREATE TEMP TABLE T AS SELECT * FROM VANTO_FIN.TITULO_PAGAR "
                        "WHERE SEQUENCIAL_TITULO_PAGAR = 101"));
    Exec(QStringLiteral("CREATE TEMP TABLE M AS SELECT * FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                        "WHERE ID_TITULO_PAGAR_MODALIDADE = 101"));
    Exec(QStringLiteral("CREATE TEMP TABLE I AS SELECT * FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                        "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 101"));
    for (int i = 0; i < count; ++i) {
        const QVariantMap key{{QStringLiteral("k"), 1000000 + i}};
        Exec(QStringLiteral("UPDATE T SET SEQUENCIAL_TITULO_PAGAR = :k"), key);
        Exec(QStringLiteral("UPDATE M SET ID_TITULO_PAGAR_MODALIDADE = :k, "
                            "SEQUENCIAL_TITULO_PAGAR = :k"),
             key);
        Exec(QStringLiteral("UPDATE I SET SEQUENCIAL_ITEM_PAGAMENTO = :k, "
                            "SEQUENCIAL_TITULO_PAGAR = :k, ID_TITULO_PAGAR_MODALIDADE = :k"),
             key);
        Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR SELECT * FROM T"));
        Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE SELECT * FROM M"));
        Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO SELECT * FROM I"));
    }
    Exec(QStringLiteral("COMMIT"));
}

void BM_BradescoRemittance(benchmark::State& state) {
    const int extraItems = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(folder.filePath(QStringLiteral("bench.sqlite")));
    db.open();
    vanto::data::CreateSchema(db);
    vanto::data::LoadDemoData(db, folder.path());
    vanto::data::Session::DataBase().Attach(db);
    GrowPayment(extraItems);

    QString output;
    QTextStream stream(&output);
    vanto::ui::HeadlessUi ui(stream, {}, folder.path());
    vanto::ui::InstallUi(&ui);
    vanto::Clock::Fix(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));

    for (auto _ : state) {
        state.PauseTiming();
        Exec(QStringLiteral("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', "
                            "NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 1"));
        QDir(folder.filePath(QStringLiteral("remessa/bradesco"))).removeRecursively();
        QDir().mkpath(folder.filePath(QStringLiteral("remessa/bradesco")));
        vanto::data::SqlDataset payments;
        payments.SetSql(vanto::remittance::PaymentListSql());
        payments.Bind(QStringLiteral("situacao"), QStringLiteral("A"));
        payments.Open(); // payment 1 comes first
        vanto::data::SqlDataset parameters;
        parameters.SetSql(vanto::remittance::ParameterSql());
        parameters.Bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                        payments.Field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
        parameters.Open();
        vanto::data::SqlDataset items;
        vanto::data::SqlDataset remittances;
        remittances.SetSql(vanto::remittance::RemittanceSql());
        vanto::data::SqlDataset batches;
        batches.SetSql(vanto::remittance::BatchSql());
        vantofin::TF_Enviar_Pagamento_Banco list{&payments, &parameters,
                                                 &items,    &remittances,
                                                 &batches,  vanto::remittance::ItemQueryText()};
        vantofin::TF_Enviar_Pagamento_Banco_Senha confirmation;
        vanto::remittance::BradescoLayout layout;
        state.ResumeTiming();

        vanto::remittance::RunRemittance(list, confirmation, layout);
    }
    state.SetItemsProcessed(state.iterations() * (extraItems + 9));

    vanto::ui::InstallUi(nullptr);
    vanto::Clock::Fix(std::nullopt);
    vanto::data::Session::DataBase().Detach();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}
BENCHMARK(BM_BradescoRemittance)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
