#pragma once
// The demo payments the benchmarks grow: one of a payment's title items copied many times.

#include "bench_database.h"
#include "data/query.h"
#include "data/sql_dataset.h"
#include "remittance/host_statements.h"
#include "vantofin/remittance.h"

#include <QString>
#include <QVariantMap>

namespace vanto::bench {

inline void Exec(const QString& sql, const QVariantMap& binds = {}) {
    data::Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    query.Exec();
}

// One demo payment to grow and send.
struct BenchPayment {
    int payment;        // SEQUENCIAL_PAGAMENTO
    int title;          // the title item copied: its title, modality record and item share the key
    int demoItems;      // the payment's items in the demo
    const char* folder; // its remittance folder under the demo's output
};

inline constexpr BenchPayment kBradesco{1, 101, 9, "remessa/bradesco"};
// Its first title is a credit in an Itaú account: the copies fill the first batch.
inline constexpr BenchPayment kItau{2, 201, 12, "remessa/itau"};

// The payment with one of its titles copied `count` times, keyed from 1000000 on.
inline void GrowPayment(const BenchPayment& bench, int count) {
    Exec(QStringLiteral("BEGIN"));
    // A statement that creates a table takes no bound values on the server: the copies are made
    // empty, then filled by a bound select.
    const QVariantMap title{{QStringLiteral("t"), bench.title}};
    Exec(QStringLiteral("CREATE TEMP TABLE T AS SELECT * FROM VANTO_FIN.TITULO_PAGAR WHERE 1 = 0"));
    Exec(QStringLiteral("CREATE TEMP TABLE M AS SELECT * FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                        "WHERE 1 = 0"));
    Exec(QStringLiteral("CREATE TEMP TABLE I AS SELECT * FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                        "WHERE 1 = 0"));
    Exec(QStringLiteral("INSERT INTO T SELECT * FROM VANTO_FIN.TITULO_PAGAR "
                        "WHERE SEQUENCIAL_TITULO_PAGAR = :t"),
         title);
    Exec(QStringLiteral("INSERT INTO M SELECT * FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                        "WHERE ID_TITULO_PAGAR_MODALIDADE = :t"),
         title);
    Exec(QStringLiteral("INSERT INTO I SELECT * FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                        "WHERE SEQUENCIAL_ITEM_PAGAMENTO = :t"),
         title);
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
    Exec(QStringLiteral("DROP TABLE T"));
    Exec(QStringLiteral("DROP TABLE M"));
    Exec(QStringLiteral("DROP TABLE I"));
    Exec(QStringLiteral("COMMIT"));
}

// A ledger of `payments` earlier title payments, as a year of an installation's settlements
// leaves behind: titles of their own, one payment each, booked on a movement a day, each title
// sent to the bank and returned settled in an electronic payment of its day.
inline void GrowLedger(int payments) {
    if (payments <= 0) {
        return;
    }
    const QVariantMap count{{QStringLiteral("n"), payments}};
    // The k-th day of 2025, in each backend's own date arithmetic.
    const QString day = !OnServer() ? QStringLiteral("DATE('2025-01-01', '+' || (%1) || ' days')")
                                    : QStringLiteral("(CAST('2025-01-01' AS DATE) + (%1))");
    Exec(QStringLiteral("BEGIN"));
    Exec(QStringLiteral(
             "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) "
             "WITH RECURSIVE D(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM D WHERE k < 364) "
             "SELECT 800000000 + k, 1, %1, 0 FROM D")
             .arg(day.arg(QStringLiteral("k"))),
         {});
    Exec(QStringLiteral(
             "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
             "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) "
             "WITH RECURSIVE N(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM N WHERE k + 1 < :n) "
             "SELECT 5000000 + k, 1, 'NF ' || k, %1, %1, 100 + k % 1000 FROM N")
             .arg(day.arg(QStringLiteral("k % 365"))),
         count);
    Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, "
                        "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) "
                        "WITH RECURSIVE D(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM D "
                        "WHERE k < 364) SELECT 800000000 + k, 1, %1, 'F' FROM D")
             .arg(day.arg(QStringLiteral("k"))),
         {});
    Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                        "(ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR) "
                        "SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR "
                        "FROM VANTO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR >= 5000000"),
         {});
    Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                        "(SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO, "
                        "VALOR_REMESSA) "
                        "SELECT SEQUENCIAL_TITULO_PAGAR, "
                        "800000000 + (SEQUENCIAL_TITULO_PAGAR - 5000000) % 365, "
                        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, 'O', VALOR "
                        "FROM VANTO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR >= 5000000"),
         {});
    Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                        "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
                        "SELECT 800000000 + (SEQUENCIAL_TITULO_PAGAR - 5000000) % 365, "
                        "SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR, DATA_VENCIMENTO "
                        "FROM VANTO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR >= 5000000"),
         {});
    Exec(QStringLiteral("COMMIT"));
    if (OnServer()) {
        // The server keeps its planner's statistics up to date in the background; a ledger loaded
        // a moment before the run has none yet, as no installation's year of payments would.
        Exec(QStringLiteral("ANALYZE"));
    }
}

// The payment-list and confirmation screens as the host hands them to a generator, standing on
// the approved payment `payment`.
struct SendScreens {
    data::SqlDataset payments;
    data::SqlDataset parameters;
    data::SqlDataset items;
    data::SqlDataset remittances;
    data::SqlDataset batches;
    vantofin::TF_Enviar_Pagamento_Banco list{
        &payments, &parameters, &items, &remittances, &batches, remittance::ItemQueryText()};
    vantofin::TF_Enviar_Pagamento_Banco_Senha confirmation;

    explicit SendScreens(int payment) {
        payments.SetSql(remittance::PaymentListSql());
        payments.Bind(QStringLiteral("situacao"), QStringLiteral("A"));
        payments.Open();
        while (!payments.Eof() &&
               payments.Field(QStringLiteral("SEQUENCIAL_PAGAMENTO")).toInt() != payment) {
            payments.Next();
        }
        parameters.SetSql(remittance::ParameterSql());
        parameters.Bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                        payments.Field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
        parameters.Open();
        remittances.SetSql(remittance::RemittanceSql());
        batches.SetSql(remittance::BatchSql());
    }
};

} // namespace vanto::bench
