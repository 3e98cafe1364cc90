// The SQLite dialect's name mapping: the one place where a statement written for the host's
// schema becomes a statement SQLite runs.

#include "data/sqlite_dialect.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Feeds statements written with schema-qualified names to the dialect's Translate and compares the
// result character by character. Each pair in the table below becomes a test of its own, and a
// test at the end checks how dates are turned into bind values. No connection is opened: the
// dialect object alone does the work, on text and values.
struct Case {
    const char* sql;
    // Spacing and letter case count: select and from stay in lower case while vanto_fin.banco
    // comes out as "VANTO_FIN.BANCO".
    const char* expected;
};

class SqliteTranslation : public ::testing::TestWithParam<Case> {};

TEST_P(SqliteTranslation, MapsQualifiedNamesOnly) {
    const vanto::data::SqliteDialect dialect;
    EXPECT_EQ(dialect.Translate(QString::fromUtf8(GetParam().sql)).toStdString(),
              GetParam().expected);
}

// A table keeps its schema inside one quoted identifier. A function loses schema and package, and
// gains empty brackets if it had none. A sequence becomes a NEXTVAL call that takes the name as
// text. The ')' literal inside nvl proves that a bracket within quotes does not end the argument.
INSTANTIATE_TEST_SUITE_P(
    Names, SqliteTranslation,
    ::testing::Values(
        Case{"SELECT * FROM VANTO_FIN.BANCO B", "SELECT * FROM \"VANTO_FIN.BANCO\" B"},
        Case{"select * from vanto_fin.banco", "select * from \"VANTO_FIN.BANCO\""},
        Case{"DELETE FROM VANTO.CLAUSULA_IN WHERE CHAVE = :Chave",
             "DELETE FROM \"VANTO.CLAUSULA_IN\" WHERE CHAVE = :Chave"},
        Case{"select VANTO.PKG_VANTO.Get_Empresa EMPRESA from dual",
             "select Get_Empresa() EMPRESA from dual"},
        Case{"select vanto.pkg_erro.mensagem_erro(:1) mensagem from dual",
             "select mensagem_erro(:1) mensagem from dual"},
        Case{"SELECT VANTO.permissao_empresa(E.CODIGO) FROM VANTO_FIS.EMPRESA E",
             "SELECT permissao_empresa(E.CODIGO) FROM \"VANTO_FIS.EMPRESA\" E"},
        Case{"SELECT VANTO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL SEQUENCIAL FROM DUAL",
             "SELECT NEXTVAL('VANTO_FIN.SQ_MOVIMENTO_BANCARIO') SEQUENCIAL FROM DUAL"},
        Case{"SELECT SYSDATE Data FROM DUAL", "SELECT SYSDATE() Data FROM DUAL"},
        // The open amount is a subquery of the statement, its argument mapped too.
        Case{"SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(nvl(T.K, ')')) V FROM "
             "VANTO_FIN.TITULO_PAGAR T",
             "SELECT (SELECT VANTO_SALDO.VALOR_ABERTO FROM \"VANTO_FIN.V_TITULO_PAGAR_SALDO\" "
             "VANTO_SALDO WHERE VANTO_SALDO.SEQUENCIAL_TITULO_PAGAR = (nvl(T.K, ')'))) V FROM "
             "\"VANTO_FIN.TITULO_PAGAR\" T"},
        // A bare column name would be taken for the subquery's own column: the function is called.
        Case{"SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR) V FROM "
             "VANTO_FIN.TITULO_PAGAR",
             "SELECT VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR) V FROM \"VANTO_FIN.TITULO_PAGAR\""},
        Case{"SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(VANTO_FIN.SQ_X.NEXTVAL) FROM DUAL",
             "SELECT (SELECT VANTO_SALDO.VALOR_ABERTO FROM \"VANTO_FIN.V_TITULO_PAGAR_SALDO\" "
             "VANTO_SALDO WHERE VANTO_SALDO.SEQUENCIAL_TITULO_PAGAR = "
             "(NEXTVAL('VANTO_FIN.SQ_X'))) FROM DUAL"},
        // Literals, quoted names, comments, parameters and column references stay as written.
        Case{"SELECT 'VANTO_FIN.BANCO', \"VANTO_FIN.BANCO\" FROM DUAL",
             "SELECT 'VANTO_FIN.BANCO', \"VANTO_FIN.BANCO\" FROM DUAL"},
        Case{"SELECT /*PRG# 3756 VANTO_FIN.BANCO*/ V.NOME FROM X V -- VANTO.X\n",
             "SELECT /*PRG# 3756 VANTO_FIN.BANCO*/ V.NOME FROM X V -- VANTO.X\n"},
        Case{"UPDATE T SET A = :VANTO WHERE B = 'it''s VANTO.X'",
             "UPDATE T SET A = :VANTO WHERE B = 'it''s VANTO.X'"},
        Case{"SELECT P.SYSDATE, VANTOS.X FROM P", "SELECT P.SYSDATE, VANTOS.X FROM P"}));

TEST(SqliteBind, DatesTravelAsIsoText) {
    const vanto::data::SqliteDialect dialect;
    // Years 1 and 999 need padding to four digits. Qt defines this format for years 0 to 9999
    // only, so 10000 and -44 merely have to give what Qt gives.
    for (const QDate date :
         {QDate(2026, 12, 5), QDate(1, 1, 1), QDate(999, 10, 31), QDate(1900, 2, 28),
          QDate(2000, 2, 29), QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15)}) {
        EXPECT_EQ(dialect.BindValue(date).toString(), date.toString(Qt::ISODate)) << date.year();
    }
    // A spelled-out text keeps the check from resting on Qt's formatter alone.
    EXPECT_EQ(dialect.BindValue(QDate(2026, 12, 5)).toString(), QStringLiteral("2026-12-05"));
    // A space, not a T, parts date and time, and 7:8:9 is padded to 07:08:09.
    EXPECT_EQ(dialect.BindValue(QDateTime(QDate(2026, 12, 5), QTime(7, 8, 9))).toString(),
              QStringLiteral("2026-12-05 07:08:09"));
    // A null of type date must reach the database as NULL, not as an empty text.
    EXPECT_TRUE(dialect.BindValue(QVariant(QMetaType(QMetaType::QDate))).isNull());
}

} // namespace
