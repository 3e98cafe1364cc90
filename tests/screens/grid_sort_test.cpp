#include "test_database.h"

#include "common/errors.h"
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
    for (const auto& c : cases) {
        EXPECT_EQ(SortedByColumnLines(c.lines, QStringLiteral("NOME")), c.sorted)
            << c.lines.join('|').toStdString();
    }
}

TEST(GridSort, ReopensSortedAndRestoresTheCursorAlsoOnError) {
    testing::TestDatabase db;
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES "
                           "(1, 'ZETA'), (2, 'ALFA'), (3, 'MEIO')"));
    GridQuery query;
    query.SetLines({QStringLiteral("SELECT CODIGO_BANCO, NOME FROM VANTO_FIN.BANCO"),
                    QStringLiteral("/* Clausula ORDER BY */"),
                    QStringLiteral("ORDER BY \"CODIGO_BANCO\"")});
    query.Open();
    SortGridByColumn(query, 1);
    ASSERT_EQ(query.rowCount(), 3);
    EXPECT_EQ(query.Field(0, QStringLiteral("NOME")).toString(), QStringLiteral("ALFA"));
    EXPECT_EQ(query.Field(2, QStringLiteral("NOME")).toString(), QStringLiteral("ZETA"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    query.SetLines({QStringLiteral("SELECT NOME FROM VANTO_FIN.TABELA_QUE_NAO_EXISTE")});
    EXPECT_THROW(SortGridByColumn(query, QStringLiteral("NOME")), Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace vanto::screens
