#include "headless_scope.h"
#include "test_database.h"

#include "common/errors.h"
#include "screens/language.h"
#include "screens/lookup_dialog.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

using testing::HeadlessScope;
using testing::TestDatabase;

struct SortCase {
    const char* name;
    const char* sql;
    const char* column;
    const char* sorted;
};

void PrintTo(const SortCase& c, std::ostream* out) {
    *out << c.name;
}

class SortedSqlTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortedSqlTest, RewritesTheOrder) {
    const SortCase& c = GetParam();
    EXPECT_EQ(LookupHandler::SortedSql(QString::fromUtf8(c.sql), QString::fromUtf8(c.column)),
              QString::fromUtf8(c.sorted));
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, SortedSqlTest,
    ::testing::Values(
        // No condition, no order.
        SortCase{"NoConditionNoOrder", "SELECT NOME FROM VANTO_FIN.BANCO", "NOME",
                 R"(SELECT NOME FROM VANTO_FIN.BANCO order by "NOME" ASC /* ORDER ASC */)"},
        // The condition is kept, trimmed.
        SortCase{"ConditionKept",
                 "SELECT Nome \"Nome\"\n  FROM Vanto_Fin.Banco\n WHERE Nome like :wordsearch ",
                 "Nome",
                 "SELECT Nome \"Nome\"\n  FROM Vanto_Fin.Banco\n  where Nome like :wordsearch "
                 R"(order by "Nome" ASC /* ORDER ASC */)"},
        // The caller's own order gives way to the clicked column; keywords in any case.
        SortCase{"CallersOrderGivesWay", "select a, b from t Where a > 1 ORDER BY b desc", "a",
                 R"(select a, b from t  where a > 1 order by "a" ASC /* ORDER ASC */)"},
        // A second click on the same column sorts descending, a third ascending again.
        SortCase{"SecondClickDescends",
                 R"(select a from t where a > 1 order by "a" ASC /* ORDER ASC */)", "a",
                 R"(select a from t  where a > 1 order by "a" DESC /* ORDER DESC */)"},
        SortCase{"ThirdClickAscends", R"(select a from t order by "a" DESC /* ORDER DESC */)", "a",
                 R"(select a from t  order by "a" ASC /* ORDER ASC */)"},
        // Ascending by another column: the clicked one starts ascending.
        SortCase{"AnotherColumnStartsAscending",
                 R"(select a, b from t order by "b" ASC /* ORDER ASC */)", "a",
                 R"(select a, b from t  order by "a" ASC /* ORDER ASC */)"},
        // An order that is exactly the quoted column gets no order of its own.
        SortCase{"PlainQuotedOrderGetsNone", R"(select a from t order by "a")", "a",
                 "select a from t "}),
    [](const ::testing::TestParamInfo<SortCase>& param) { return std::string(param.param.name); });

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [code, name] :
             {std::pair{1, "BANCO DO BRASIL"}, std::pair{237, "BRADESCO"},
              std::pair{341, "ITAU UNIBANCO"}}) {
            db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) "
                                   "VALUES (:codigo, :nome)"),
                    {{QStringLiteral("codigo"), code}, {QStringLiteral("nome"), name}});
        }
    }

    // The bank search of the return screen, parameter spelled as it spells it.
    static QString BankSearch() {
        return QStringLiteral("SELECT /*PRG# 3756*/ Nome \"Nome\", Codigo_Banco \"Código\"\n"
                              "  FROM Vanto_Fin.Banco\n WHERE Nome like :wordsearch ");
    }

    static QStringList Column(const GridQuery& query, int column) {
        QStringList values;
        for (int row = 0; row < query.rowCount(); ++row) {
            values << query.Field(row, column).toString();
        }
        return values;
    }

    TestDatabase db;
    HeadlessScope headless;
    GridQuery query;
    LookupHandler lookup{query};
};

TEST_F(LookupTest, SearchModesTrimCapitaliseAndAddWildcards) {
    EXPECT_EQ(LookupHandler::SearchPattern(SearchMode::Conteudo, QStringLiteral("  banco ")),
              QStringLiteral("%BANCO%"));
    EXPECT_EQ(LookupHandler::SearchPattern(SearchMode::IniciadoPor, QStringLiteral("banco")),
              QStringLiteral("BANCO%"));
    EXPECT_EQ(LookupHandler::SearchPattern(SearchMode::FinalizadoPor, QStringLiteral("banco")),
              QStringLiteral("%BANCO"));

    query.SetSql(BankSearch());
    lookup.WordSearch = true;
    lookup.Start();
    EXPECT_EQ(query.rowCount(), 3); // an empty search finds everything

    const struct {
        SearchMode mode;
        const char* text;
        QStringList names;
    } searches[] = {
        {SearchMode::Conteudo, " banco", {"BANCO DO BRASIL", "ITAU UNIBANCO"}},
        {SearchMode::IniciadoPor, "banco", {"BANCO DO BRASIL"}},
        {SearchMode::FinalizadoPor, "banco", {"ITAU UNIBANCO"}},
    };
    for (const auto& search : searches) {
        lookup.Mode = search.mode;
        lookup.SearchText = QString::fromUtf8(search.text);
        lookup.Search();
        QStringList names = Column(query, 0);
        names.sort();
        EXPECT_EQ(names, search.names) << search.text;
    }
}

TEST_F(LookupTest, TheSearchTextReachesTheDatabaseOnlyAsTheBoundParameter) {
    query.SetSql(BankSearch());
    lookup.WordSearch = true;
    lookup.Start();
    for (const char* text : {"' OR '1'='1", "%' ; DELETE FROM VANTO_FIN.BANCO; --", "\"Nome\""}) {
        lookup.SearchText = QString::fromUtf8(text);
        EXPECT_NO_THROW(lookup.Search()) << text;
        EXPECT_EQ(query.rowCount(), 0) << text;
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.BANCO")).toInt(), 3);
    EXPECT_EQ(query.Sql(), BankSearch());
}

TEST_F(LookupTest, WordSearchNeedsTheParameterInTheQuery) {
    query.SetSql(QStringLiteral("SELECT NOME FROM VANTO_FIN.BANCO"));
    lookup.WordSearch = true;
    EXPECT_THROW(lookup.Start(), Error);
}

TEST_F(LookupTest, ClickingAColumnTwiceSortsAscendingThenDescendingKeepingTheSearch) {
    query.SetSql(BankSearch());
    lookup.WordSearch = true;
    lookup.Start();
    lookup.SearchText = QStringLiteral("b");
    lookup.Search();

    ASSERT_TRUE(lookup.SortByColumn(0));
    EXPECT_EQ(Column(query, 0), QStringList({"BANCO DO BRASIL", "BRADESCO", "ITAU UNIBANCO"}));
    ASSERT_TRUE(lookup.SortByColumn(0));
    EXPECT_EQ(Column(query, 0), QStringList({"ITAU UNIBANCO", "BRADESCO", "BANCO DO BRASIL"}));
    EXPECT_TRUE(query.Sql().endsWith(QStringLiteral(R"(order by "Nome" DESC /* ORDER DESC */)")));
    ASSERT_TRUE(lookup.SortByColumn(1));
    EXPECT_EQ(Column(query, 1), QStringList({"1", "237", "341"}));
    EXPECT_TRUE(headless.Lines().isEmpty());
}

TEST_F(LookupTest, AFailingSortSaysSoAndRestoresTheQuery) {
    // "order by" inside a literal splits the text where no clause begins.
    const QString sql = QStringLiteral("SELECT NOME FROM VANTO_FIN.BANCO WHERE NOME <> 'order by'");
    query.SetSql(sql);
    lookup.Start();

    EXPECT_FALSE(lookup.SortByColumn(0));
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[error] Erro no filtro!")});
    EXPECT_EQ(query.Sql(), sql);
    EXPECT_TRUE(query.IsActive());
    EXPECT_EQ(query.rowCount(), 3);
}

TEST_F(LookupTest, ChoosingKeepsTheRowAndCancellingKeepsThePreviousChoice) {
    TF_PesquisaGlobal dialog;
    dialog.Query().SetSql(BankSearch());
    dialog.SetWordSearch(true);
    dialog.SetResultField(2);
    LookupHandler& handler = dialog.Handler();
    handler.Start();
    handler.SearchText = QStringLiteral("bradesco");
    handler.Search();
    EXPECT_EQ(handler.Choose(0).toInt(), 237);
    EXPECT_EQ(dialog.GetResults(1).toString(), QStringLiteral("BRADESCO"));

    // Headless nobody chooses: the dialog is cancelled.
    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_EQ(dialog.Results(), QVariantList({QStringLiteral("BRADESCO"), 237}));
    EXPECT_FALSE(dialog.Query().IsActive());
    EXPECT_THROW(dialog.GetResults(3), Error);
}

TEST_F(LookupTest, TheDialogSearchesAndChoosesWithTheKeyboard) {
    TF_PesquisaGlobal dialog;
    dialog.Query().SetSql(BankSearch());
    dialog.SetWordSearch(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.Edit_Pesquisa()->isVisible());
    EXPECT_EQ(dialog.Query().rowCount(), 3);

    QTest::keyClicks(dialog.Edit_Pesquisa(), QStringLiteral("itau"));
    QTest::keyClick(dialog.Edit_Pesquisa(), Qt::Key_Return);
    ASSERT_EQ(dialog.Query().rowCount(), 1);
    EXPECT_TRUE(dialog.isVisible()); // Enter in the search field searches, it does not choose

    QTest::keyClick(dialog.DBGrid1(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Results(), QVariantList({QStringLiteral("ITAU UNIBANCO"), 341}));
}

TEST_F(LookupTest, WithoutWordSearchTheSearchBarIsHidden) {
    TF_PesquisaGlobal dialog;
    dialog.Query().SetSql(QStringLiteral("SELECT NOME FROM VANTO_FIN.BANCO"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.Edit_Pesquisa()->isVisible());
    EXPECT_EQ(dialog.Query().rowCount(), 3);
}

TEST(Language, SwitchingRetranslatesOpenScreens) {
    TF_PesquisaGlobal dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pesquisa "));
    SetLanguage(2);
    EXPECT_EQ(Language(), 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Búsqueda "));
    SetLanguage(3);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Search "));
    // A screen created while a language is in force starts in it.
    TF_PesquisaGlobal5Report later;
    EXPECT_EQ(later.windowTitle(), QStringLiteral("Search "));
    SetLanguage(9);
    EXPECT_EQ(Language(), 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(later.windowTitle(), QStringLiteral("Pesquisa "));
}

} // namespace
} // namespace vanto::screens
