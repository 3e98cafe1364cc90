// The database services on a fresh database each: the edge cases callers rely on.

#include "common/errors.h"
#include "data/dialect.h"
#include "data/services.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vanto::testing::TestDatabase;
namespace data = vanto::data;

// Calls the library's database services as free functions and checks their results, mostly at the
// edges: nothing stored, unknown names, refused values, repeated calls. The services take no
// connection, so a test that needs the database first creates a TestDatabase and keeps it alive
// while it calls them; rows are prepared and inspected through that same object. Failures are
// expected as exceptions, in places with the exact message. The date conversion tests need no
// database at all.
TEST(ReadSystemParameter, EmptySettingsGiveNullAndNamesAreNotSql) {
    TestDatabase db;
    // The settings table has no row yet: that is a null value, not an error.
    EXPECT_TRUE(data::ReadSystemParameter(QStringLiteral("validar_cnpj_cpf")).isNull());
    db.Exec(QStringLiteral("INSERT INTO VANTO.CONFIG_VANTO (validar_cnpj_cpf) VALUES (1)"));
    EXPECT_EQ(data::ReadSystemParameter(QStringLiteral("validar_cnpj_cpf")).toInt(), 1);
    // A column name cannot be bound as a value; it has to become part of the statement, so text
    // that is not a plain name must be refused.
    EXPECT_THROW(data::ReadSystemParameter(QStringLiteral("1 FROM DUAL; DELETE FROM X --")),
                 vanto::Error);
    // A well-formed name with no such column raises an error, so a misspelt setting is not
    // mistaken for an empty one.
    EXPECT_THROW(data::ReadSystemParameter(QStringLiteral("NO_SUCH_SETTING")), vanto::Error);
}

TEST(LookupColumn, KeyIsBoundAndConditionIsAdded) {
    TestDatabase db;
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, "
                           "'BRADESCO'), (341, 'ITAU')"));
    EXPECT_EQ(data::LookupColumn(QStringLiteral("VANTO_FIN.BANCO"), QStringLiteral("NOME"),
                                 QStringLiteral("CODIGO_BANCO"), 341)
                  .toString(),
              QStringLiteral("ITAU"));
    // The key matches ITAU but the condition asks for BRADESCO. Both must hold, and finding no row
    // gives null rather than an exception.
    EXPECT_TRUE(data::LookupColumn(QStringLiteral("VANTO_FIN.BANCO"), QStringLiteral("NOME"),
                                   QStringLiteral("CODIGO_BANCO"), 341,
                                   QStringLiteral("NOME = 'BRADESCO'"))
                    .isNull());
    // Bound, the text is a value: SQLite finds no bank of that code, PostgreSQL refuses it as a
    // number; neither reads it as SQL.
    if (TestDatabase::OnPostgres()) {
        EXPECT_THROW(data::LookupColumn(QStringLiteral("VANTO_FIN.BANCO"), QStringLiteral("NOME"),
                                        QStringLiteral("CODIGO_BANCO"), QStringLiteral("1 OR 1=1")),
                     vanto::DatabaseError);
    } else {
        // Read as SQL, the condition 1=1 would match both banks and a name would come back.
        EXPECT_TRUE(data::LookupColumn(QStringLiteral("VANTO_FIN.BANCO"), QStringLiteral("NOME"),
                                       QStringLiteral("CODIGO_BANCO"), QStringLiteral("1 OR 1=1"))
                        .isNull());
    }
}

TEST(KeyLists, StoreEachKindInItsColumnAndRefuseTheRest) {
    TestDatabase db;
    // A double holds whole numbers exactly up to 2^53, about 9 * 10^15, so 14 digits fit and must
    // be stored without rounding.
    data::KeyListAdd(1, 12345678901234.0); // a 14-digit key in a double
    data::KeyListAdd(1, qint64{98765432109876});
    data::KeyListAdd(2, QDate(2026, 12, 14));
    data::KeyListAdd(3, QStringLiteral("ABC"));
    // The first key is the smaller of the two, so MIN finds it and MAX, below, the second.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT MIN(NUMERO) FROM VANTO.CLAUSULA_IN WHERE CHAVE = "
                                       "1"))
                  .toLongLong(),
              12345678901234);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT MAX(NUMERO) FROM VANTO.CLAUSULA_IN WHERE CHAVE = "
                                       "1"))
                  .toLongLong(),
              98765432109876);
    // The stored value may come back as text, so ToDate brings it to a QDate before comparing.
    EXPECT_EQ(data::ToDate(
                  db.Scalar(QStringLiteral("SELECT DATA FROM VANTO.CLAUSULA_IN WHERE CHAVE = 2"))),
              QDate(2026, 12, 14));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT CARACTER FROM VANTO.CLAUSULA_IN WHERE CHAVE = 3"))
                  .toString(),
              QStringLiteral("ABC"));

    // A value without a type, a boolean, and a null that does have a type, here int: each must be
    // turned away.
    for (const QVariant& refused :
         {QVariant(), QVariant(true), QVariant(QMetaType(QMetaType::Int))}) {
        try {
            data::KeyListAdd(1, refused);
            FAIL() << "accepted " << refused.typeName();
        } catch (const vanto::Error& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    // Still the four rows added above: a refused value leaves nothing behind.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO.CLAUSULA_IN")).toInt(), 4);

    // Takes away the two numbers under key 1 and leaves the date and the text under keys 2 and 3.
    data::KeyListClear(1);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO.CLAUSULA_IN")).toInt(), 2);
}

// Long lists go in chunks of two sizes; every number lands once, under its key only.
TEST(KeyLists, NumbersOfAnyCountAreAllAdded) {
    TestDatabase db;
    for (const int count : {0, 1, 250, 601}) {
        std::vector<qint64> numbers;
        // The numbers follow one another without gaps and are too large for 32 bits.
        for (int i = 0; i < count; ++i) {
            numbers.push_back(98765432100000 + i);
        }
        // Empties the key from the previous round; otherwise the counts would add up.
        data::KeyListClear(2);
        // A row under a neighbouring key, which must not turn up in the counts for key 2.
        data::KeyListAdd(3, qint64{7});
        data::KeyListAddNumbers(2, numbers);
        // As many distinct numbers as were given, all within 0 to count - 1 of the base, means
        // that none is missing. For an empty list :last is -1, and BETWEEN 0 AND -1 matches
        // nothing.
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(DISTINCT NUMERO) FROM VANTO.CLAUSULA_IN "
                                           "WHERE CHAVE = 2 AND NUMERO - 98765432100000 BETWEEN "
                                           "0 AND :last"),
                            {{QStringLiteral("last"), count - 1}})
                      .toInt(),
                  count);
        // Counted without DISTINCT, so a number added twice would show here.
        EXPECT_EQ(
            db.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO.CLAUSULA_IN WHERE CHAVE = 2"))
                .toInt(),
            count);
        data::KeyListClear(3);
    }
}

// Dates come back from the database as text in several spellings.
TEST(StoredDates, ReadAsTheDayTheyName) {
    const struct {
        const char* stored;
        // An invalid QDate means that the text names no day: 2026-02-30 has the right shape but
        // does not exist, and 2026-1-16 lacks a digit. Slashes and surrounding blanks are
        // accepted.
        QDate day;
    } cases[] = {
        {"2026-12-16", QDate(2026, 12, 16)},
        {" 2026-12-16 ", QDate(2026, 12, 16)},
        {"2026-12-16 10:11:12", QDate(2026, 12, 16)},
        {"2026-12-16T10:11:12.345", QDate(2026, 12, 16)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"0001-01-01", QDate(1, 1, 1)},
        {"9999-12-31", QDate(9999, 12, 31)},
        {"2026-02-30", QDate()},
        {"2026-13-01", QDate()},
        {"2026-00-10", QDate()},
        {"2026-1-16", QDate()},
        {"2026/12/16", QDate(2026, 12, 16)},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::ToDate(QString::fromLatin1(c.stored)), c.day) << c.stored;
    }
    // A value that is already a date passes through unchanged.
    EXPECT_EQ(data::ToDate(QVariant(QDate(2026, 12, 16))), QDate(2026, 12, 16));
    EXPECT_EQ(data::ToDate(QVariant()), QDate());
}

TEST(Sequences, NamesAreTrimmedAndUnknownOnesSaySo) {
    TestDatabase db;
    EXPECT_EQ(data::NextSequenceValue(QStringLiteral("  VANTO_FIN.SQ_MOVIMENTO_BANCARIO  ")), 1);
    // 2 rather than 1: the name with blanks around it drew from the same sequence.
    EXPECT_EQ(data::NextSequenceValue(QStringLiteral("VANTO_FIN.SQ_MOVIMENTO_BANCARIO")), 2);
    try {
        data::NextSequenceValue(QStringLiteral(" VANTO_FIN.SQ_NADA "));
        FAIL() << "no error";
    } catch (const vanto::Error& e) {
        // The message quotes the name without the blanks it was passed with.
        EXPECT_EQ(e.Message(), QStringLiteral("Sequence VANTO_FIN.SQ_NADA não existe!"));
    }
}

TEST(Company, CurrentNameAndAll) {
    TestDatabase db;
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                           "(5, 'Comércio Exemplo Ltda')"));
    data::SetEmpresa(5);
    EXPECT_EQ(data::CurrentCompany(), 5);
    // The name comes back in capitals, the accented letter too; SQLite's built-in UPPER changes
    // ASCII letters only.
    EXPECT_EQ(data::CompanyName(5), QStringLiteral("COMÉRCIO EXEMPLO LTDA"));
    // Code 0 stands for all companies and needs no row in the table.
    EXPECT_EQ(data::CompanyName(0), QStringLiteral("<Todas>"));
    EXPECT_TRUE(data::CompanyLogo().isNull());
}

TEST(SessionParameters, AreReadInOrderAndConsumed) {
    TestDatabase db;
    db.Exec(QStringLiteral("INSERT INTO vanto.vanto_session (name, c_value, n_value) VALUES "
                           "('*BDE*DEFAULT COMPANY', '5', 2), ('*BDE*LANGUAGE', '2', 1), "
                           "('OUTRO', 'x', 0)"));
    // Sorted by n_value, so LANGUAGE (1) comes before DEFAULT COMPANY (2) although it was inserted
    // after it. The *BDE* prefix is dropped and the rest joined as name=value.
    EXPECT_EQ(data::ReadSessionParameters(),
              (QStringList{QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=5")}));
    // The first read removed what it returned.
    EXPECT_TRUE(data::ReadSessionParameters().isEmpty());
    // The row left is OUTRO, which lacks the prefix and is neither returned nor removed.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM vanto.vanto_session")).toInt(), 1);
}

TEST(ServerClock, CanBeFixedPerSession) {
    TestDatabase db;
    // The time is fixed on this connection, and ServerNow, which is given none, must report the
    // same moment.
    data::Dialect::For(db.Db())->FixServerClock(db.Db(),
                                                QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    EXPECT_EQ(data::ServerNow(), QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
}

} // namespace
