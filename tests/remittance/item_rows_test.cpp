// The items kept by the validation pass and read back by the writing pass: what comes back is
// what the statement gave, field by field and type by type, and a batch gets exactly the rows its
// filter would have selected in the database.

#include "data/sql_dataset.h"
#include "layout_fixture.h"
#include "print_qstring.h"
#include "remittance/item_rows.h"
#include "test_database.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace vanto::remittance {
namespace {

using testing::TestDatabase;

// Rows of every kind a statement gives, with the two columns batches are picked by.
class ItemRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_.Exec(QStringLiteral("CREATE TABLE KEPT (K INTEGER NOT NULL, FINALIDADE_DOC "
                                "VARCHAR(5), MODALIDADE_PAGAMENTO VARCHAR(3), NOME VARCHAR(40), "
                                "VALOR NUMERIC(15,2), TAXA REAL, DIA DATE)"));
        struct Row {
            int key;
            QVariant service, modality, name, amount, rate, day;
        };
        const QVariant null;
        const std::vector<Row> rows{
            {1, "20", "01", "São João", "100.10", 0.1, "2026-12-01"},
            {2, "20", "03", "", "0.00", 1.5, null},
            {3, null, "01", null, null, null, "2026-01-31"},
            {4, "20 ", "01", "Ação ", "-5.5", -2.25, null},
            {5, "98", "01", "x", "12345678901.99", 0.0, "2026-12-01"},
            {6, "20", "01", "Último", "7", 3.0, null},
            {7, "98", null, "y", "1", 1.0, null},
        };
        for (const Row& row : rows) {
            db_.Exec(QStringLiteral("INSERT INTO KEPT VALUES (:k, :s, :m, :n, :a, :r, :d)"),
                     {{QStringLiteral("k"), row.key},
                      {QStringLiteral("s"), row.service},
                      {QStringLiteral("m"), row.modality},
                      {QStringLiteral("n"), row.name},
                      {QStringLiteral("a"), row.amount},
                      {QStringLiteral("r"), row.rate},
                      {QStringLiteral("d"), row.day}});
        }
    }

    // The statement as the run writes it: a window over the rows, the filter after V.
    void OpenStatement(vantofin::Dataset& items, const QStringList& filter = {},
                       const std::vector<std::pair<QString, QVariant>>& binds = {}) {
        items.Close();
        items.SetUniDirectional(true);
        items.SetSql(QStringLiteral(
            "SELECT V.*, COUNT(*) OVER () QTD_PAGAMENTOS, SUM(V.VALOR) OVER () VALOR_TOTAL\n"
            "  FROM (SELECT * FROM KEPT ORDER BY K) V"));
        for (const QString& line : filter) {
            items.AddSql(line);
        }
        for (const auto& [name, value] : binds) {
            items.Bind(name, value);
        }
        items.Open();
    }

    // Every field of every row, as the dataset gives them, from where it stands to the end.
    static std::vector<QVariantList> ReadThrough(vantofin::Dataset& items) {
        std::vector<QVariantList> rows;
        for (; !items.Eof(); items.Next()) {
            QVariantList row;
            for (int i = 0; i < items.FieldCount(); ++i) {
                row << items.FieldAt(i);
            }
            rows.push_back(row);
        }
        return rows;
    }

    static ItemRows Kept(vantofin::Dataset& source, const QString& directory = {}) {
        return ItemRows(
            source,
            QStringList{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("MODALIDADE_PAGAMENTO")},
            QStringList{QStringLiteral("QTD_PAGAMENTOS"), QStringLiteral("VALOR_TOTAL")},
            directory);
    }

    // The validation pass: every row read once, through the kept rows.
    static std::vector<QVariantList> ValidationPass(ItemRows& items) {
        items.Keep();
        items.First();
        return ReadThrough(items);
    }

    static void ExpectSame(const std::vector<QVariantList>& got,
                           const std::vector<QVariantList>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t r = 0; r < got.size(); ++r) {
            ASSERT_EQ(got[r].size(), want[r].size());
            for (int c = 0; c < got[r].size(); ++c) {
                SCOPED_TRACE("row " + std::to_string(r) + " field " + std::to_string(c));
                EXPECT_EQ(got[r][c].typeId(), want[r][c].typeId());
                EXPECT_EQ(got[r][c].isNull(), want[r][c].isNull());
                EXPECT_EQ(got[r][c], want[r][c]);
                EXPECT_EQ(got[r][c].toString().isNull(), want[r][c].toString().isNull());
            }
        }
    }

    TestDatabase db_;
};

TEST_F(ItemRowsTest, TheWritingPassReadsBackEveryFieldAsTheStatementGaveIt) {
    data::SqlDataset source;
    OpenStatement(source);
    ItemRows items = Kept(source);
    const std::vector<QVariantList> validated = ValidationPass(items);
    ASSERT_EQ(validated.size(), 7U);

    ASSERT_TRUE(items.Replay({}));
    EXPECT_EQ(items.RecordCount(), 7);
    ExpectSame(ReadThrough(items), validated);
    // Read again from the first row, and by name in any case.
    items.First();
    EXPECT_EQ(items.Field(QStringLiteral("nome")).toString(), QStringLiteral("São João"));
    EXPECT_EQ(items.Field(QStringLiteral("QTD_PAGAMENTOS")).toLongLong(), 7);
    EXPECT_TRUE(items.HasField(QStringLiteral("Dia")));
    EXPECT_FALSE(items.HasField(QStringLiteral("NO_SUCH")));
    EXPECT_THROW(items.Field(QStringLiteral("NO_SUCH")), std::exception);
}

// Each batch as the database selects it with the layout's filter lines, against the same batch
// picked from the kept rows.
TEST_F(ItemRowsTest, ABatchGetsExactlyTheRowsItsFilterSelects) {
    struct Case {
        const char* name;
        std::optional<QString> service;
        std::optional<QString> modality;
    };
    const std::vector<Case> cases{
        {"both values", QStringLiteral("20"), QStringLiteral("01")},
        {"trailing blank counts", QStringLiteral("20 "), QStringLiteral("01")},
        {"service type null", std::nullopt, QStringLiteral("01")},
        {"modality null", QStringLiteral("98"), std::nullopt},
        {"no such batch", QStringLiteral("21"), QStringLiteral("01")},
        {"compared as text", QStringLiteral("20"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        std::vector<std::pair<QString, QVariant>> binds;
        std::vector<ItemMatch> conditions;
        const auto add = [&](const QString& column, const std::optional<QString>& value) {
            const QString verb = lines.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral("AND");
            if (value) {
                lines << QStringLiteral("%1 V.%2 = :%2").arg(verb, column);
                binds.emplace_back(column, *value);
            } else {
                lines << QStringLiteral("%1 V.%2 is null").arg(verb, column);
            }
            conditions.push_back({column, value});
        };
        add(QStringLiteral("FINALIDADE_DOC"), c.service);
        add(QStringLiteral("MODALIDADE_PAGAMENTO"), c.modality);

        data::SqlDataset source;
        OpenStatement(source, lines, binds);
        std::vector<QStringList> selected;
        for (; !source.Eof(); source.Next()) {
            selected.push_back({source.Field(QStringLiteral("K")).toString(),
                                source.Field(QStringLiteral("NOME")).toString()});
        }

        OpenStatement(source);
        ItemRows items = Kept(source);
        ValidationPass(items);
        ASSERT_TRUE(items.Replay(conditions));
        std::vector<QStringList> picked;
        for (; !items.Eof(); items.Next()) {
            picked.push_back({items.Field(QStringLiteral("K")).toString(),
                              items.Field(QStringLiteral("NOME")).toString()});
        }
        EXPECT_EQ(picked, selected);
        EXPECT_EQ(items.RecordCount(), static_cast<int>(selected.size()));
    }
}

TEST_F(ItemRowsTest, WhatOnlyTheDatabaseCanAnswerIsLeftToIt) {
    data::SqlDataset source;
    OpenStatement(source);
    ItemRows items = Kept(source);

    // Before a whole pass, nothing is replayed.
    items.Keep();
    items.First();
    items.Next();
    EXPECT_FALSE(items.Replay({}));

    ValidationPass(items);
    // A blank value may be bound as a null; a column batches are not picked by.
    EXPECT_FALSE(items.Replay({{QStringLiteral("MODALIDADE_PAGAMENTO"), QString()}}));
    EXPECT_FALSE(items.Replay({{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("")}}));
    EXPECT_FALSE(items.Replay({{QStringLiteral("NOME"), QStringLiteral("x")}}));
    EXPECT_FALSE(items.Replaying());

    // The window's totals count the whole payment, not one batch.
    ASSERT_TRUE(items.Replay({{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98")}}));
    ASSERT_FALSE(items.Eof());
    EXPECT_EQ(items.Field(QStringLiteral("K")).toInt(), 5);
    EXPECT_THROW(items.Field(QStringLiteral("QTD_PAGAMENTOS")), std::exception);
    EXPECT_THROW(items.Field(QStringLiteral("valor_total")), std::exception);
}

TEST_F(ItemRowsTest, WithoutRoomToKeepTheRowsTheValidationPassStillReadsThemAll) {
    QTemporaryDir folder;
    const QString gone = QDir(folder.path()).filePath(QStringLiteral("gone"));
    // A folder that is not there, given or as the system's temporary folder (which then comes
    // as no path at all, and must not mean the working folder).
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "given" : "system's");
        std::optional<testing::NoTemporaryFolder> noFolder;
        if (!given) {
            noFolder.emplace();
        }
        data::SqlDataset source;
        OpenStatement(source);
        ItemRows items = Kept(source, given ? gone : QString());
        const std::vector<QVariantList> validated = ValidationPass(items);
        EXPECT_EQ(validated.size(), 7U);
        EXPECT_FALSE(items.Replay({}));
        // The caller reopens the statement, and the rows come from the database.
        OpenStatement(source);
        items.UseSource();
        ExpectSame(ReadThrough(items), validated);
    }
}

} // namespace
} // namespace vanto::remittance
