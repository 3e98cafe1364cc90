// The server programs the library calls, as this backend provides them.

#include "data/dialect.h"
#include "data/schema.h"
#include "test_database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vanto::testing::TestDatabase;

// Runs server programs and views through SQL in the host's naming and checks what they return
// against rows whose results are known. The fixture gives its tests two unpaid titles and one bank
// movement; Pay writes payments against them and OpenAmount reads back what is left. Two tests go
// further and compare whole result sets: the open amount with a plain SQL definition of it, and
// the payment view with the item view. Both count the rows that differ and expect 0, so they first
// or afterwards make sure there was something to compare.
class ServerPrograms : public ::testing::Test {
protected:
    // Both titles start without payments, so their open amounts are their full values, 1000.00 and
    // 250.10.
    void SetUp() override {
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) VALUES "
            "(10, 1, 'NF 123/1', '2026-12-01', '2026-12-15', 1000.00), "
            "(11, 1, 'NF 124/1', '2026-12-01', '2026-12-15', 250.10)"));
        // The movement's 650.10 is the sum of the two payments the simpler tests make, 400.00 and
        // 250.10. Pay writes its number, 7, into each payment, so this row has to be there first.
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) VALUES (7, 1, '2026-12-15', 650.10)"));
    }
    // The one amount is bound to :v, which stands twice in the statement, so gross and net are
    // equal.
    void Pay(int title, double amount) {
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_TITULO "
                                "(SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, "
                                "VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (7, :t, :v, :v, "
                                "'2026-12-15')"),
                 {{QStringLiteral("t"), title}, {QStringLiteral("v"), amount}});
    }
    double OpenAmount(int title) {
        return db_
            .Scalar(QStringLiteral("SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:t) FROM DUAL"),
                    {{QStringLiteral("t"), title}})
            .toDouble();
    }

    // GoogleTest builds a new fixture object for each test, so payments made in one test are not
    // there in the next.
    TestDatabase db_;
};

TEST_F(ServerPrograms, OpenAmountFallsWithPaymentsAndIsZeroOnceSettled) {
    EXPECT_DOUBLE_EQ(OpenAmount(10), 1000.00);
    Pay(10, 400.00);
    // 1000.00 less the 400.00 just paid.
    EXPECT_DOUBLE_EQ(OpenAmount(10), 600.00);
    Pay(11, 250.10);
    EXPECT_DOUBLE_EQ(OpenAmount(11), 0.0);
    // No title 99 exists: the answer is NULL, not 0, which would mean that nothing is owed.
    EXPECT_TRUE(db_.Scalar(QStringLiteral("SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(99) "
                                          "FROM DUAL"))
                    .isNull());
}

TEST_F(ServerPrograms, ChequeListsTheTitlesItPaid) {
    // Paid in the order 11, 10, yet the list is expected to start with title 10's number, so it
    // cannot simply follow the order of insertion.
    Pay(11, 250.10);
    Pay(10, 400.00);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO_FIN.F_TITULOS_PAGOS_CHEQUE(7) FROM DUAL"))
                  .toString(),
              QStringLiteral("NF 123/1, NF 124/1"));
}

TEST_F(ServerPrograms, CompanyRightsBelongToTheConnectedUser) {
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)"));
    const auto dialect = vanto::data::Dialect::For(db_.Db());
    // The right was stored for 'DEMO' and the user connects as 'demo': the match must not depend
    // on letter case.
    dialect->SetConnectedUser(db_.Db(), QStringLiteral("demo"));
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO.permissao_empresa(1) FROM DUAL")).toInt(), 1);
    // Company 2 has no row for this user, and the answer is a plain 0.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO.permissao_empresa(2) FROM DUAL")).toInt(), 0);
    // Naming another user on the same connection replaces the first, so the right to company 1
    // goes with it.
    dialect->SetConnectedUser(db_.Db(), QStringLiteral("OUTRO"));
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO.permissao_empresa(1) FROM DUAL")).toInt(), 0);
}

TEST_F(ServerPrograms, ErrorMessagesByPatternOrTheRawText) {
    db_.Exec(QStringLiteral("INSERT INTO VANTO.MENSAGEM_ERRO (ID, PADRAO, MENSAGEM) VALUES "
                            "(1, 'UNIQUE constraint failed', 'Registro já existe.')"));
    // The placeholder is :1, so the parameter's name is the text "1".
    const auto message = [this](const char* raw) {
        return db_
            .Scalar(QStringLiteral("select vanto.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                    {{QStringLiteral("1"), QString::fromUtf8(raw)}})
            .toString();
    };
    // The stored pattern is only the beginning of this error; finding it within the longer text is
    // enough.
    EXPECT_EQ(message("UNIQUE constraint failed: X.ID"), QStringLiteral("Registro já existe."));
    // With no pattern that fits, the caller gets the database's own words back instead of an empty
    // message.
    EXPECT_EQ(message("disk I/O error"), QStringLiteral("disk I/O error"));
}

// The open amount as the ledger defines it: the title's value less what all its payments wrote
// off, 0 once it is settled or over-paid, in cents.
constexpr const char* kLedgerOpenAmount =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR AS K, CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 "
    "WHEN T.VALOR - COALESCE(PG.PAGO, 0) > 0 THEN ROUND(T.VALOR - COALESCE(PG.PAGO, 0), 2) "
    "ELSE 0 END AS ABERTO FROM VANTO_FIN.TITULO_PAGAR T LEFT JOIN (SELECT "
    "SEQUENCIAL_TITULO_PAGAR, SUM(VALOR_BRUTO) AS PAGO FROM VANTO_FIN.PAGAMENTO_TITULO GROUP BY "
    "SEQUENCIAL_TITULO_PAGAR) PG ON PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR";

TEST_F(ServerPrograms, OpenAmountInALargeLedgerIsTheLedgerDefinitionTitleByTitle) {
    VANTO_SKIP_ON_POSTGRES("compares the storage classes of SQLite values (TYPEOF)");
    // 2,000 other titles with 10 payments each, from 10 movements.
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
        "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) WITH RECURSIVE N(I) AS (SELECT 100 UNION ALL "
        "SELECT I + 1 FROM N WHERE I < 109) SELECT I, 1, '2026-12-15', 0 FROM N"));
    // Keys run from 1001 to 3000 and values from 100.01 to 120.00; dividing by 100.0 rather than
    // 100 keeps the cents.
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
        "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) WITH RECURSIVE N(I) AS (SELECT 1 "
        "UNION ALL SELECT I + 1 FROM N WHERE I < 2000) SELECT 1000 + I, 1, 'NF ' || I, "
        "'2026-12-01', '2026-12-15', 100 + I / 100.0 FROM N"));
    // Integer division picks the movement and the remainder picks the title, so each pair occurs
    // once. I = 4321 gives movement 102, title 1322 and 0.1 * (1 + 2) = 0.3. Ten payments of at
    // most 0.7 stay far below the smallest value, so these titles all remain open.
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
        "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, DATA) WITH RECURSIVE N(I) AS "
        "(SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 19999) SELECT 100 + I / 2000, "
        "1001 + I % 2000, 0.1 * (1 + I % 7), 0.1, '2026-12-15' FROM N"));
    // Unpaid (10), partly paid in amounts that do not add up in binary (11), paid in full
    // (12), settled by hand (13), over-paid yet open (14).
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
        "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DATA_BAIXA) VALUES "
        "(12, 1, 'NF 125/1', '2026-12-01', '2026-12-15', 80.30, NULL), "
        "(13, 1, 'NF 126/1', '2026-12-01', '2026-12-15', 99.99, '2026-12-10'), "
        "(14, 1, 'NF 127/1', '2026-12-01', '2026-12-15', 10.00, NULL)"));
    Pay(11, 0.1);
    Pay(12, 80.30);
    // One cent more than the title's 10.00: the difference is -0.01 and must be reported as 0.
    Pay(14, 10.01);
    // Without a settlement date the 0 for title 14 has to come from comparing the amounts.
    db_.Exec(QStringLiteral("UPDATE VANTO_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL "
                            "WHERE SEQUENCIAL_TITULO_PAGAR = 14"));
    // A second movement, so that title 11 has payments of 0.1 and 0.2 from different movements. In
    // binary they add up to slightly more than 0.3.
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO "
                            "(SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, "
                            "VALOR) VALUES (8, 1, '2026-12-16', 0.2)"));
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_TITULO "
                            "(SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, "
                            "VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (8, 11, 0.2, 0.2, "
                            "'2026-12-16')"));

    // Value and storage class alike, for every title and for one that does not exist.
    const QString differing =
        QStringLiteral("SELECT COUNT(*) FROM (%1 UNION ALL SELECT 99, NULL) L WHERE NOT "
                       "(VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(L.K) IS L.ABERTO AND "
                       "TYPEOF(VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(L.K)) = TYPEOF(L.ABERTO))")
            .arg(QLatin1String(kLedgerOpenAmount));
    // IS treats two NULLs as equal, which title 99 needs; with = its comparison would be NULL and
    // a difference would slip through uncounted. TYPEOF is asked as well because an integer 0 and
    // a real 0.0 are equal by value.
    EXPECT_EQ(db_.Scalar(differing).toInt(), 0);
    // Shows that the definition itself tells the cases apart: only 10 (1000.00) and 11 (249.80)
    // are open, while 12, 13 and 14 give 0.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) L WHERE L.K BETWEEN 10 AND 14 "
                                        "AND L.ABERTO > 0")
                             .arg(QLatin1String(kLedgerOpenAmount)))
                  .toInt(),
              2);
    // Compared exactly, with no tolerance: 250.10 - 0.1 - 0.2 must be rounded to the very double
    // that 249.80 is.
    EXPECT_EQ(OpenAmount(11), 249.80);
}

// A payment's count and total, read per payment, are those of its items as the item view lists
// them: title items and own-account transfers alike.
TEST(PaymentView, CountsAndTotalsTheItemsTheItemViewLists) {
    // This test stands outside the fixture and takes its rows from the demo data, not from SetUp.
    TestDatabase db;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    vanto::data::LoadDemoData(db.Db(), folder.path());
    // Without an item of this kind the comparison below would pass and say nothing about it, so
    // the test stops here.
    ASSERT_GT(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.V_ITEM_PAGAMENTO_ELETRONICO "
                                       "WHERE TIPO = 'T'"))
                  .toInt(),
              0);
    // With several payments that have items, a total taken over all items instead of one payment's
    // would show.
    EXPECT_GT(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.V_PAGAMENTO_ELETRONICO "
                                       "WHERE QUANTIDADE_ITENS > 0"))
                  .toInt(),
              1);
    // Counts the payments whose count or total disagrees with their items. SUM over no items is
    // NULL, so COALESCE makes it 0 for an empty payment. The tolerance of 0.001 lets binary
    // remainders pass but not a difference of one cent.
    EXPECT_EQ(
        db.Scalar(QStringLiteral(
                      "SELECT COUNT(*) FROM VANTO_FIN.V_PAGAMENTO_ELETRONICO V WHERE "
                      "V.QUANTIDADE_ITENS <> (SELECT COUNT(*) FROM "
                      "VANTO_FIN.V_ITEM_PAGAMENTO_ELETRONICO I WHERE I.SEQUENCIAL_PAGAMENTO = "
                      "V.SEQUENCIAL_PAGAMENTO) OR ABS(V.VALOR_TOTAL - COALESCE((SELECT "
                      "SUM(I.VALOR) FROM VANTO_FIN.V_ITEM_PAGAMENTO_ELETRONICO I WHERE "
                      "I.SEQUENCIAL_PAGAMENTO = V.SEQUENCIAL_PAGAMENTO), 0)) > 0.001"))
            .toInt(),
        0);
}

} // namespace
