// What every backend must give the library alike, whatever the server does underneath: a failed
// statement inside a unit of work takes back that statement only, and two workstations that
// claim the same row cannot both win.

#include "common/errors.h"
#include "data/query.h"
#include "data/row_lock.h"
#include "data/services.h"
#include "data/session.h"
#include "data/transaction.h"
#include "other_workstation.h"
#include "test_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

using vanto::data::Query;
using vanto::data::Transaction;
using vanto::testing::TestDatabase;
using vanto::testing::WhileAnotherWorkstationHoldsLocks;

qint64 Count(TestDatabase& db, const QString& sql) {
    return db.Scalar(sql).toLongLong();
}

void InsertBank(int code, const QString& name) {
    Query insert;
    insert.Add(QStringLiteral("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (:c, :n)"));
    insert.Bind(QStringLiteral("c"), code);
    insert.Bind(QStringLiteral("n"), name);
    insert.Exec();
}

// PostgreSQL aborts the whole transaction on a failed statement; the library's callers catch
// some failures and go on (a duplicate, a missing sequence), and their unit must still commit
// what it did before and after.
TEST(Backend, FailedStatementInsideUnitTakesBackThatStatementOnly) {
    TestDatabase db;
    {
        Transaction unit;
        InsertBank(901, QStringLiteral("PRIMEIRO"));
        EXPECT_THROW(InsertBank(901, QStringLiteral("REPETIDO")), vanto::DatabaseError);
        EXPECT_THROW(vanto::data::NextSequenceValue(QStringLiteral("VANTO_FIN.SQ_NAO_EXISTE")),
                     vanto::Error);
        InsertBank(902, QStringLiteral("SEGUNDO"));
        unit.RequireOpen();
        unit.Commit();
    }
    EXPECT_EQ(Count(db, QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.BANCO "
                                       "WHERE CODIGO_BANCO IN (901, 902)")),
              2);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT NOME FROM VANTO_FIN.BANCO WHERE CODIGO_BANCO = 901"))
                  .toString(),
              QStringLiteral("PRIMEIRO"));
}

TEST(Backend, UnitLeftByAnExceptionKeepsNothing) {
    TestDatabase db;
    try {
        Transaction unit;
        InsertBank(903, QStringLiteral("DESFEITO"));
        throw vanto::Error(QStringLiteral("falha"));
    } catch (const vanto::Error&) {
    }
    EXPECT_EQ(Count(db, QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.BANCO "
                                       "WHERE CODIGO_BANCO = 903")),
              0);
}

// The server refuses the whole transaction after a failure outside the library's statements
// (the host's own query): its COMMIT would be a silent rollback, so the unit says so instead.
TEST(Backend, CommitOfATransactionTheServerAbortedFails) {
    if (!TestDatabase::OnPostgres()) {
        GTEST_SKIP() << "SQLite keeps a transaction open after a failed statement.";
    }
    TestDatabase db;
    Transaction unit;
    InsertBank(904, QStringLiteral("PERDIDO"));
    QSqlQuery host(db.Db());
    EXPECT_FALSE(host.exec(QStringLiteral("SELECT * FROM nao_existe")));
    EXPECT_THROW(unit.Commit(), vanto::DatabaseError);
}

void InsertPayment(TestDatabase& db) {
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                           "VALUES (1, 'EMPRESA')"));
    InsertBank(237, QStringLiteral("BANCO"));
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
                           "CODIGO_AGENCIA) VALUES (1, 237, '1234')"));
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                           "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA) "
                           "VALUES (1, 1, 1, 5555)"));
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, "
                           "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) "
                           "VALUES (1, 1, :data, 'A')"),
            {{QStringLiteral("data"), QDate(2026, 12, 15)}});
}

// Two workstations send the same payment at once: the one that claims it second waits for the
// first one's row lock and then finds the payment taken, instead of sending it a second time.
TEST(Backend, SecondWorkstationLosesTheClaimOnAPaymentTakenMeanwhile) {
    if (!TestDatabase::OnPostgres()) {
        GTEST_SKIP() << "SQLite lets one writer at a time into the whole file.";
    }
    TestDatabase db;
    InsertPayment(db);
    const QString claimSql =
        QStringLiteral("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = "
                       "'G' WHERE SEQUENCIAL_PAGAMENTO = 1 AND SITUACAO = 'A'");
    int ours = -1;
    const int theirs = WhileAnotherWorkstationHoldsLocks(db, {claimSql}, [&] {
        Query claim;
        claim.Add(claimSql);
        ours = claim.Exec();
    });
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(ours, 0);
}

// Two workstations settle the same title at once: the second one's lock on the title waits for
// the first settlement, and the open amount it reads afterwards is what that one left.
TEST(Backend, LockedTitleIsReadAfterTheOtherSettlementCommits) {
    if (!TestDatabase::OnPostgres()) {
        GTEST_SKIP() << "SQLite lets one writer at a time into the whole file.";
    }
    TestDatabase db;
    InsertPayment(db);
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                           "CODIGO_EMPRESA, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) "
                           "VALUES (10, 1, 'NF 10', :d, :d, 100.00)"),
            {{QStringLiteral("d"), QDate(2026, 12, 15)}});
    db.Exec(
        QStringLiteral("INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                       "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) VALUES (1, 1, :d, 100.00)"),
        {{QStringLiteral("d"), QDate(2026, 12, 15)}});
    QVariant open;
    WhileAnotherWorkstationHoldsLocks(
        db,
        {QStringLiteral("SELECT 1 FROM vanto_fin.titulo_pagar WHERE sequencial_titulo_pagar = 10 "
                        "FOR UPDATE"),
         QStringLiteral("INSERT INTO vanto_fin.pagamento_titulo (sequencial_movimento_bancario, "
                        "sequencial_titulo_pagar, valor_bruto, valor_liquido, data) "
                        "VALUES (1, 10, 100.00, 100.00, DATE '2026-12-15')")},
        [&] {
            Transaction unit;
            Query lock;
            lock.Add(
                QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR FROM VANTO_FIN.TITULO_PAGAR T "
                               "WHERE T.SEQUENCIAL_TITULO_PAGAR = 10"));
            vanto::data::LockRows(lock);
            open = db.Scalar(
                QStringLiteral("SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(10) FROM DUAL"));
            unit.Commit();
        });
    EXPECT_EQ(open.toDouble(), 0.0);
}

} // namespace
