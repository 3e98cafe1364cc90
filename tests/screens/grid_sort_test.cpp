#include "test_database.h"

#include "common/errors.h"
#include "data/postgres_dialect.h"
#include "data/sqlite_dialect.h"
#include "screens/grid_query.h"
#include "screens/grid_sort.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

TEST(GridSort, ReplacesTheOrderAfterTheLastMarker) {
    const struct {
        QStringList lines;
        QStringList sorted;
    } cases[] = {
        // No markers yet: both are added.
        {{"SELECT NOME FROM VANTO_FIN.BANCO"},
         {"SELECT NOME FROM VANTO_FIN.BANCO", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
          "ORDER BY \"NOME\""}},
        // The previous order goes from its marker to the end.
        {{"SELECT NOME FROM VANTO_FIN.BANCO", "/* Clausula WHERE */", "WHERE CODIGO_BANCO > 0",
          "/* Clausula ORDER BY */", "ORDER BY \"CODIGO_BANCO\"", "/* fim */"},
         {"SELECT NOME FROM VANTO_FIN.BANCO", "/* Clausula WHERE */", "WHERE CODIGO_BANCO > 0",
          "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
        // A marker on the first line is not removed.
        {{"/* Clausula ORDER BY */ SELECT NOME FROM VANTO_FIN.BANCO"},
         {"/* Clausula ORDER BY */ SELECT NOME FROM VANTO_FIN.BANCO", "/* Clausula WHERE */",
          "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
    };
    const data::SqliteDialect sqlite;
    for (const auto& c : cases) {
        EXPECT_EQ(SortedByColumnLines(c.lines, QStringLiteral("NOME"), sqlite), c.sorted)
            << c.lines.join('|').toStdString();
    }
}

TEST(GridSort, QuotesTheColumnAsTheBackendStoresIt) {
    const data::SqliteDialect sqlite;
    const data::PostgresDialect postgres;
    const struct {
        const data::Dialect& dialect;
        QString field;
        QString order;
    } cases[] = {
        {sqlite, "CODIGO_BANCO", "ORDER BY \"CODIGO_BANCO\""},
        // The server stores unquoted names in small letters.
        {postgres, "CODIGO_BANCO", "ORDER BY \"codigo_banco\""},
        {postgres, "codigo_banco", "ORDER BY \"codigo_banco\""},
        // An alias written quoted keeps its spelling.
        {postgres, "Valor Pago", "ORDER BY \"Valor Pago\""},
        // A quote inside a name cannot end the identifier.
        {sqlite, "A\"B", "ORDER BY \"A\"\"B\""},
        {postgres, "A\"B", "ORDER BY \"a\"\"b\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SortedByColumnLines({"SELECT 1"}, c.field, c.dialect).last(), c.order)
            << c.dialect.Name().toStdString() << " " << c.field.toStdString();
    }
}

TEST(GridSort, ReopensSortedAndRestoresTheCursorAlsoOnError) {
    testing::TestDatabase db;
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES "
                           "(1, 'ZETA'), (2, 'ALFA'), (3, 'MEIO')"));
    GridQuery query;
    query.SetLines({QStringLiteral("SELECT CODIGO_BANCO, NOME FROM VANTO_FIN.BANCO"),
                    QStringLiteral("/* Clausula ORDER BY */"),
                    QStringLiteral("ORDER BY CODIGO_BANCO")});
    query.Open();
    const auto names = [&query] {
        QStringList listed;
        for (int row = 0; row < query.rowCount(); ++row) {
            listed << query.Field(row, QStringLiteral("NOME")).toString();
        }
        return listed;
    };
    SortGridByColumn(query, 1);
    EXPECT_EQ(names(), (QStringList{"ALFA", "MEIO", "ZETA"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // By the name as the code spells it, whatever case the backend gives its columns.
    SortGridByColumn(query, QStringLiteral("CODIGO_BANCO"));
    EXPECT_EQ(names(), (QStringList{"ZETA", "ALFA", "MEIO"}));

    // A name that is not one of the grid's columns never reaches the SQL text.
    const QString before = query.Sql();
    EXPECT_THROW(SortGridByColumn(query, QStringLiteral("NOME\"; DELETE FROM X; --")), Error);
    EXPECT_EQ(query.Sql(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    db.Exec(QStringLiteral("CREATE TABLE VANTO_FIN.GRADE_TESTE (NOME VARCHAR(10))"));
    query.SetLines({QStringLiteral("SELECT NOME FROM VANTO_FIN.GRADE_TESTE")});
    query.Open();
    db.Exec(QStringLiteral("DROP TABLE VANTO_FIN.GRADE_TESTE"));
    EXPECT_THROW(SortGridByColumn(query, QStringLiteral("NOME")), Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace vanto::screens
