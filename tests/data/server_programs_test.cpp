// The server programs the library calls, as this backend provides them.

#include "test_database.h"

#include <gtest/gtest.h>

namespace {

using vanto::testing::TestDatabase;

class ServerPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) VALUES "
            "(10, 1, 'NF 123/1', '2026-12-01', '2026-12-15', 1000.00), "
            "(11, 1, 'NF 124/1', '2026-12-01', '2026-12-15', 250.10)"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) VALUES (7, 1, '2026-12-15', 650.10)"));
    }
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

    TestDatabase db_;
};

TEST_F(ServerPrograms, OpenAmountFallsWithPaymentsAndIsZeroOnceSettled) {
    EXPECT_DOUBLE_EQ(OpenAmount(10), 1000.00);
    Pay(10, 400.00);
    EXPECT_DOUBLE_EQ(OpenAmount(10), 600.00);
    Pay(11, 250.10);
    EXPECT_DOUBLE_EQ(OpenAmount(11), 0.0);
    EXPECT_TRUE(db_.Scalar(QStringLiteral("SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(99) "
                                          "FROM DUAL"))
                    .isNull());
}

TEST_F(ServerPrograms, ChequeListsTheTitlesItPaid) {
    Pay(11, 250.10);
    Pay(10, 400.00);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO_FIN.F_TITULOS_PAGOS_CHEQUE(7) FROM DUAL"))
                  .toString(),
              QStringLiteral("NF 123/1, NF 124/1"));
}

TEST_F(ServerPrograms, CompanyRightsBelongToTheConnectedUser) {
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)"));
    db_.Exec(QStringLiteral("INSERT OR REPLACE INTO VANTO.SESSION_STATE (NAME, VALUE) VALUES "
                            "('USER', 'demo')"));
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO.permissao_empresa(1) FROM DUAL")).toInt(), 1);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO.permissao_empresa(2) FROM DUAL")).toInt(), 0);
    db_.Exec(QStringLiteral("INSERT OR REPLACE INTO VANTO.SESSION_STATE (NAME, VALUE) VALUES "
                            "('USER', 'OUTRO')"));
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VANTO.permissao_empresa(1) FROM DUAL")).toInt(), 0);
}

TEST_F(ServerPrograms, ErrorMessagesByPatternOrTheRawText) {
    db_.Exec(QStringLiteral("INSERT INTO VANTO.MENSAGEM_ERRO (ID, PADRAO, MENSAGEM) VALUES "
                            "(1, 'UNIQUE constraint failed', 'Registro já existe.')"));
    const auto message = [this](const char* raw) {
        return db_
            .Scalar(QStringLiteral("select vanto.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                    {{QStringLiteral("1"), QString::fromUtf8(raw)}})
            .toString();
    };
    EXPECT_EQ(message("UNIQUE constraint failed: X.ID"), QStringLiteral("Registro já existe."));
    EXPECT_EQ(message("disk I/O error"), QStringLiteral("disk I/O error"));
}

} // namespace
