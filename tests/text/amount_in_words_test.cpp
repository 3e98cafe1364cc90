#include "text/amount_in_words.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vanto::text {
namespace {

struct WordsCase {
    double amount;
    const char* words; // UTF-8
};

void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << c.amount;
}

class AmountInWordsTable : public testing::TestWithParam<WordsCase> {};

std::string CaseName(const testing::TestParamInfo<WordsCase>& info) {
    return AmountParamName(info.param.amount);
}

TEST_P(AmountInWordsTable, WritesTheAmountOut) {
    EXPECT_EQ(AmountInWords(GetParam().amount), QString::fromUtf8(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, AmountInWordsTable,
    testing::Values(WordsCase{1, "um real"}, WordsCase{2.50, "dois reais e cinquenta centavos"},
                    WordsCase{0.01, "um centavo"}, WordsCase{100, "cem reais"},
                    WordsCase{101, "cento e um reais"}, WordsCase{1000, "um mil reais"},
                    WordsCase{1001, "um mil e um reais"}, WordsCase{1100, "um mil e cem reais"},
                    WordsCase{1250, "um mil, duzentos e cinquenta reais"},
                    WordsCase{1000000, "um milhão de reais"},
                    WordsCase{2000001, "dois milhões e um reais"}, WordsCase{15, "quinze reais"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    GroupWords, AmountInWordsTable,
    testing::Values(WordsCase{10, "dez reais"}, WordsCase{11, "onze reais"},
                    WordsCase{14, "quatorze reais"}, WordsCase{19, "dezenove reais"},
                    WordsCase{20, "vinte reais"}, WordsCase{21, "vinte e um reais"},
                    WordsCase{3, "três reais"}, WordsCase{110, "cento e dez reais"},
                    WordsCase{116, "cento e dezesseis reais"}, WordsCase{200, "duzentos reais"},
                    WordsCase{999, "novecentos e noventa e nove reais"},
                    WordsCase{2000, "dois mil reais"}, WordsCase{100000, "cem mil reais"},
                    WordsCase{101000, "cento e um mil reais"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Joins, AmountInWordsTable,
    testing::Values(
        // Thousands with units: ", " before a units group of 100+ that is not whole hundreds.
        WordsCase{1200, "um mil e duzentos reais"},
        WordsCase{1999, "um mil, novecentos e noventa e nove reais"},
        WordsCase{2050, "dois mil e cinquenta reais"},
        // Millions: " de" when nothing follows, ", " or " e " before the thousands.
        WordsCase{2000000, "dois milhões de reais"},
        WordsCase{1000000.50, "um milhão de reais e cinquenta centavos"},
        WordsCase{1001000, "um milhão e um mil reais"},
        WordsCase{1200000, "um milhão e duzentos mil reais"},
        WordsCase{1250000, "um milhão, duzentos e cinquenta mil reais"},
        WordsCase{1001001, "um milhão, um mil e um reais"},
        WordsCase{2500000.50, "dois milhões e quinhentos mil reais e cinquenta centavos"},
        // Billions.
        WordsCase{1000000000, "um bilhão de reais"}, WordsCase{2000000000, "dois bilhões de reais"},
        WordsCase{1000000001, "um bilhão e um reais"},
        WordsCase{1001000000, "um bilhão e um milhão de reais"},
        WordsCase{1200000000, "um bilhão e duzentos milhões de reais"},
        WordsCase{1200000001, "um bilhão, duzentos milhões e um reais"},
        WordsCase{1250000000, "um bilhão, duzentos e cinquenta milhões de reais"},
        WordsCase{1000001000.25, "um bilhão e um mil reais e vinte e cinco centavos"},
        WordsCase{999999999999.99,
                  "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
                  "novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e "
                  "nove centavos"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Cents, AmountInWordsTable,
                         testing::Values(WordsCase{0.10, "dez centavos"},
                                         WordsCase{0.11, "onze centavos"},
                                         WordsCase{0.50, "cinquenta centavos"},
                                         WordsCase{0.99, "noventa e nove centavos"},
                                         WordsCase{1.01, "um real e um centavo"},
                                         WordsCase{1.5, "um real e cinquenta centavos"},
                                         WordsCase{100.02, "cem reais e dois centavos"}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Rounding, AmountInWordsTable,
    testing::Values(
        // The unit word is chosen on the amount rounded to cents.
        WordsCase{0.996, "um real"}, WordsCase{0.995, "um real"}, WordsCase{1.996, "dois reais"},
        // Rounded on the decimal value: 10.005 is stored as 10.00499999..., still one cent.
        WordsCase{10.005, "dez reais e um centavo"}, WordsCase{0.015, "dois centavos"},
        WordsCase{0.004, ""}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(OutOfRange, AmountInWordsTable,
                         testing::Values(WordsCase{0, ""}, WordsCase{1e12, ""}, WordsCase{2e12, ""},
                                         WordsCase{999999999999.996, ""}, WordsCase{-5, ""}),
                         CaseName);

TEST(GetExtensoFmt, UsesTheGivenCurrencyWords) {
    EXPECT_EQ(TExtenso::GetExtensoFmt(2, QStringLiteral("dólar"), QStringLiteral("dólares"),
                                      QStringLiteral("cent"), QStringLiteral("cents")),
              QStringLiteral("dois dólares"));
    EXPECT_EQ(TExtenso::GetExtensoFmt(1.01, QStringLiteral("dólar"), QStringLiteral("dólares"),
                                      QStringLiteral("cent"), QStringLiteral("cents")),
              QStringLiteral("um dólar e um cent"));
    EXPECT_EQ(TExtenso::GetExtensoFmt(0.25, QStringLiteral("dólar"), QStringLiteral("dólares"),
                                      QStringLiteral("cent"), QStringLiteral("cents")),
              QStringLiteral("vinte e cinco cents"));
}

TEST(TExtenso, StartsWithTheRealCurrencyAndNoText) {
    const TExtenso extenso;
    EXPECT_EQ(extenso.Currency(),
              QStringList({QStringLiteral("real"), QStringLiteral("reais"),
                           QStringLiteral("centavo"), QStringLiteral("centavos")}));
    EXPECT_EQ(extenso.Value(), 0);
    EXPECT_EQ(extenso.Text(), QString());
    EXPECT_EQ(extenso.GetExtenso(3), QStringLiteral("três reais"));
}

TEST(TExtenso, ValueAndCurrencyRecomputeTheText) {
    TExtenso extenso;
    extenso.SetValue(2.5);
    EXPECT_EQ(extenso.Text(), QStringLiteral("dois reais e cinquenta centavos"));
    extenso.SetCurrency({QStringLiteral("dólar"), QStringLiteral("dólares"), QStringLiteral("cent"),
                         QStringLiteral("cents"), QStringLiteral("ignored")});
    EXPECT_EQ(extenso.Currency().size(), 4);
    EXPECT_EQ(extenso.Text(), QStringLiteral("dois dólares e cinquenta cents"));
    extenso.SetValue(1);
    EXPECT_EQ(extenso.Text(), QStringLiteral("um dólar"));
    extenso.SetValue(0);
    EXPECT_EQ(extenso.Text(), QString());
}

TEST(TExtenso, CurrencyNeedsFourWords) {
    TExtenso extenso;
    EXPECT_THROW(extenso.SetCurrency({QStringLiteral("dólar"), QStringLiteral("dólares")}),
                 std::invalid_argument);
}

} // namespace
} // namespace vanto::text
