#include "text/money.h"

#include "test_support.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vanto::text {
namespace {

struct DoubleCase {
    double amount;
    qint64 cents;
};

void PrintTo(const DoubleCase& c, std::ostream* out) {
    *out << c.amount << " -> " << c.cents;
}

class AmountToCentsOfDouble : public testing::TestWithParam<DoubleCase> {};

std::string CaseName(const testing::TestParamInfo<DoubleCase>& info) {
    return AmountParamName(info.param.amount);
}

TEST_P(AmountToCentsOfDouble, RoundsTheDecimalValueHalfAwayFromZero) {
    EXPECT_EQ(AmountToCents(GetParam().amount), GetParam().cents) << GetParam().amount;
}

// Each of 10.005, 1.005, 2.675, 1.115, 4.35, 8.325 and 0.285 is stored in binary slightly below
// its decimal value (1.005 is 1.00499999999999989...), so multiplying by 100 and rounding in
// binary gives one cent less than the decimal rule.
INSTANTIATE_TEST_SUITE_P(
    MoneyRule, AmountToCentsOfDouble,
    testing::Values(DoubleCase{10.005, 1001}, DoubleCase{10.004, 1000}, DoubleCase{0.015, 2},
                    DoubleCase{-10.005, -1001}, DoubleCase{-10.004, -1000}, DoubleCase{0.005, 1},
                    DoubleCase{-0.005, -1}, DoubleCase{0.0049, 0}, DoubleCase{1.005, 101},
                    DoubleCase{2.675, 268}, DoubleCase{1.115, 112}, DoubleCase{4.35, 435},
                    DoubleCase{8.325, 833}, DoubleCase{0.285, 29}, DoubleCase{0.1 + 0.2, 30},
                    DoubleCase{1e-7, 0}, DoubleCase{0.0, 0}, DoubleCase{-0.0, 0},
                    DoubleCase{123456789.125, 12345678913},
                    DoubleCase{99999999999999.98, 9999999999999998},
                    DoubleCase{1e15, 100000000000000000}),
    CaseName);

TEST(AmountToCentsOfDouble, RejectsWhatIsNotAFiniteAmount) {
    EXPECT_THROW(AmountToCents(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(AmountToCents(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(AmountToCents(1e17), std::out_of_range);
    EXPECT_THROW(AmountToCents(-1e17), std::out_of_range);
}

TEST(DecimalTextToCents, RoundsPlainDecimalsHalfAwayFromZero) {
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("12.345")), 1235);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("12.344999")), 1234);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("-0.005")), -1);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("-0.004")), 0);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("7")), 700);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("+1.5")), 150);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral(".5")), 50);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("0012.30")), 1230);
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("0.995")), 100);
    // The largest whole amount whose cents still fit qint64.
    EXPECT_EQ(DecimalTextToCents(QStringLiteral("92233720368547757.995")), 9223372036854775800);
}

TEST(DecimalTextToCents, RejectsAnythingButAPlainDecimal) {
    for (const char* text : {"", "-", "+", ".", "5.", "1e2", "1.2.3", "1,5", " 1", "1 ", "0x10",
                             "--1", "1-", "abc", "NaN", "inf", "1.000,00"}) {
        EXPECT_EQ(DecimalTextToCents(QString::fromLatin1(text)), std::nullopt) << text;
    }
    EXPECT_EQ(DecimalTextToCents(QString::fromUtf8("\u0661")), std::nullopt);
}

TEST(DecimalTextToCents, RejectsCentsThatDoNotFit) {
    EXPECT_THROW(DecimalTextToCents(QStringLiteral("92233720368547758")), std::out_of_range);
    EXPECT_THROW(DecimalTextToCents(QStringLiteral("-100000000000000000000")), std::out_of_range);
}

TEST(AmountToCentsOfVariant, NullGivesZero) {
    EXPECT_EQ(AmountToCents(QVariant()), 0);
    // A database NULL comes as a null variant of the column's type.
    EXPECT_EQ(AmountToCents(QVariant(QMetaType::fromType<double>())), 0);
    EXPECT_EQ(AmountToCents(QVariant(QMetaType::fromType<QString>())), 0);
}

TEST(AmountToCentsOfVariant, ReadsTextAsADecimal) {
    EXPECT_EQ(AmountToCents(QVariant(QStringLiteral("12.345"))), 1235);
    EXPECT_EQ(AmountToCents(QVariant(QByteArray("-0.005"))), -1);
}

TEST(AmountToCentsOfVariant, TextThatIsNotANumberThrowsNamingTheValue) {
    try {
        AmountToCents(QVariant(QStringLiteral("12,50")));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("12,50"), std::string::npos) << error.what();
    }
    EXPECT_THROW(AmountToCents(QVariant(QString(""))), std::invalid_argument);
}

TEST(AmountToCentsOfVariant, IntegersAreWholeUnits) {
    EXPECT_EQ(AmountToCents(QVariant(7)), 700);
    EXPECT_EQ(AmountToCents(QVariant(-7)), -700);
    EXPECT_EQ(AmountToCents(QVariant(7u)), 700);
    EXPECT_EQ(AmountToCents(QVariant(qlonglong{123456789012})), 12345678901200);
    EXPECT_EQ(AmountToCents(QVariant(qulonglong{5})), 500);
    EXPECT_THROW(AmountToCents(QVariant(std::numeric_limits<qlonglong>::max())), std::out_of_range);
}

TEST(AmountToCentsOfVariant, FloatingPointFollowsTheMoneyRule) {
    EXPECT_EQ(AmountToCents(QVariant(10.005)), 1001);
    EXPECT_EQ(AmountToCents(QVariant(-10.005)), -1001);
    // 0.015f widens to the double 0.01499999966..., but its own shortest text is "0.015".
    EXPECT_EQ(AmountToCents(QVariant(0.015f)), 2);
}

TEST(AmountToCentsOfVariant, OtherTypesMustConvertToANumber) {
    EXPECT_THROW(AmountToCents(QVariant(QDate(2024, 1, 31))), std::invalid_argument);
}

TEST(CentsToDecimalText, WritesTwoPlacesAndReadsBackToTheSameCents) {
    const std::vector<std::pair<qint64, QString>> cases{
        {0, QStringLiteral("0.00")},
        {5, QStringLiteral("0.05")},
        {-5, QStringLiteral("-0.05")},
        {100, QStringLiteral("1.00")},
        {1234567, QStringLiteral("12345.67")},
        {-120, QStringLiteral("-1.20")},
        {999999999999999, QStringLiteral("9999999999999.99")}, // the widest NUMERIC(15,2)
    };
    for (const auto& [cents, text] : cases) {
        EXPECT_EQ(CentsToDecimalText(cents), text);
        EXPECT_EQ(DecimalTextToCents(text), std::optional<qint64>(cents)) << text.toStdString();
    }
}

} // namespace
} // namespace vanto::text
