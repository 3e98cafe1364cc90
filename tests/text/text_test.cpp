#include "text/text.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace vanto::text {
namespace {

TEST(PadSpaces, GivesCountSpacesAndNothingForZeroOrLess) {
    EXPECT_EQ(PadSpaces(3), QStringLiteral("   "));
    EXPECT_EQ(PadSpaces(0), QString());
    EXPECT_EQ(PadSpaces(-4), QString());
}

// Read by hand or through Qt, a text gives what Qt gives it: digits alone, at the edges of what
// is read by hand, and everything else.
TEST(ToLongLong, ReadsAsQtDoes) {
    for (const QString& text :
         {QStringLiteral("0"), QStringLiteral("007"), QStringLiteral("9201"),
          QStringLiteral("999999999999999999"), QStringLiteral("1000000000000000000"),
          QStringLiteral("9223372036854775807"), QStringLiteral("9223372036854775808"),
          QStringLiteral("00000000000000000000042"), QString(), QStringLiteral(""),
          QStringLiteral(" 12"), QStringLiteral("12 "), QStringLiteral("+5"), QStringLiteral("-5"),
          QStringLiteral("1a"), QStringLiteral("1.0"), QStringLiteral("\u0661\u0662"),
          QStringLiteral("\uFF11\uFF12")}) {
        SCOPED_TRACE(text.toStdString());
        bool qtOk = false;
        const qint64 qt = text.toLongLong(&qtOk);
        bool ok = !qtOk;
        EXPECT_EQ(ToLongLong(text, &ok), qt);
        EXPECT_EQ(ok, qtOk);
    }
}

TEST(RepeatChar, GivesCountCopiesAndNothingForZeroOrLess) {
    EXPECT_EQ(RepeatChar(u'0', 4), QStringLiteral("0000"));
    EXPECT_EQ(RepeatChar(u'-', 1), QStringLiteral("-"));
    EXPECT_EQ(RepeatChar(u'x', -2), QString());
}

TEST(DigitsOnly, KeepsAsciiDigitsInOrder) {
    EXPECT_EQ(DigitsOnly(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(DigitsOnly(QStringLiteral("a1 b2\t3")), QStringLiteral("123"));
    // Arabic-Indic digits and superscripts are not the digits 0 to 9.
    EXPECT_EQ(DigitsOnly(QString::fromUtf8("\u0661\u0662\u00B2")), QString());
}

TEST(DigitsZeroPad15, FormattedCnpjGivesOneZeroAndItsFourteenDigits) {
    EXPECT_EQ(DigitsZeroPad15(QStringLiteral("11.222.333/0001-81")),
              QStringLiteral("011222333000181"));
}

TEST(DigitsZeroPad15, NoDigitsGivesFifteenZeros) {
    EXPECT_EQ(DigitsZeroPad15(QString()), QStringLiteral("000000000000000"));
    EXPECT_EQ(DigitsZeroPad15(QStringLiteral("abc")), QStringLiteral("000000000000000"));
    EXPECT_EQ(DigitsZeroPad15(QStringLiteral("0.000")), QStringLiteral("000000000000000"));
}

TEST(DigitsZeroPad15, LeadingZerosOfTheInputDoNotMatter) {
    EXPECT_EQ(DigitsZeroPad15(QStringLiteral("0000000000000000000042")),
              QStringLiteral("000000000000042"));
}

TEST(DigitsZeroPad15, LongerNumberIsNeitherCutNorRounded) {
    // 20 significant digits: a double would turn the last ones into other digits.
    EXPECT_EQ(DigitsZeroPad15(QStringLiteral("12345678901234567891")),
              QStringLiteral("12345678901234567891"));
    EXPECT_EQ(DigitsZeroPad15(QStringLiteral("0098.765.432.109.876.543")),
              QStringLiteral("98765432109876543"));
}

TEST(DigitsZeroPad8, PadsToEightAndNeverCuts) {
    EXPECT_EQ(DigitsZeroPad8(QStringLiteral("12.345-6")), QStringLiteral("00123456"));
    EXPECT_EQ(DigitsZeroPad8(QString()), QStringLiteral("00000000"));
    EXPECT_EQ(DigitsZeroPad8(QStringLiteral("1234567890")), QStringLiteral("1234567890"));
}

TEST(TrimSpaces, RemovesLeadingAndTrailingSpaces) {
    EXPECT_EQ(TrimSpaces(QStringLiteral("   ab  ")), QStringLiteral("ab"));
    EXPECT_EQ(TrimSpaces(QStringLiteral("a b")), QStringLiteral("a b"));
    EXPECT_EQ(TrimSpaces(QStringLiteral("    ")), QString());
    EXPECT_EQ(TrimSpaces(QString()), QString());
}

TEST(TrimSpaces, KeepsTabsAndOtherWhiteSpace) {
    EXPECT_EQ(TrimSpaces(QStringLiteral("\tab\t")), QStringLiteral("\tab\t"));
    EXPECT_EQ(TrimSpaces(QStringLiteral(" \tab\t ")), QStringLiteral("\tab\t"));
    EXPECT_EQ(TrimSpaces(QStringLiteral("ab\r\n")), QStringLiteral("ab\r\n"));
    EXPECT_EQ(TrimSpaces(QString::fromUtf8("\u00A0ab ")), QString::fromUtf8("\u00A0ab"));
}

TEST(RightAlignText, PadsByTheLengthAsGivenThenTrims) {
    EXPECT_EQ(RightAlignText(QStringLiteral("ab"), 5), QStringLiteral("   ab"));
    // Width 6 minus length 4 of " ab " gives two spaces, then the trimmed "ab".
    EXPECT_EQ(RightAlignText(QStringLiteral(" ab "), 6), QStringLiteral("  ab"));
    EXPECT_EQ(RightAlignText(QStringLiteral("abcdef"), 3), QStringLiteral("abcdef"));
}

TEST(ReplaceChar, ReplacesEveryOccurrence) {
    EXPECT_EQ(ReplaceChar(QStringLiteral("1.234.567"), u'.', u','), QStringLiteral("1,234,567"));
    EXPECT_EQ(ReplaceChar(QStringLiteral("abc"), u'x', u'y'), QStringLiteral("abc"));
}

// The bank files' accent map written out independently of the code: result, then code points.
std::map<char16_t, char16_t> ExpectedAccentTable() {
    std::map<char16_t, char16_t> table;
    auto add = [&table](char16_t result, const std::vector<char16_t>& codes) {
        for (const char16_t code : codes) {
            table[code] = result;
        }
    };
    auto range = [](char16_t first, char16_t last) {
        std::vector<char16_t> codes;
        for (char16_t c = first; c <= last; ++c) {
            codes.push_back(c);
        }
        return codes;
    };
    add(u' ', {0x22, 0x27, 0xA3, 0xA4, 0xA9, 0xAC, 0xB1, 0xB6, 0xBC, 0xBD, 0xBE, 0xBF, 0xDE, 0xF7,
               0xFE, 0x201D, 0x2020, 0x2021});
    add(u'A', range(0xC0, 0xC6));
    add(u'a', {0xA6, 0xAA, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6});
    add(u'C', {0xC7});
    add(u'c', {0xA2, 0xE7});
    add(u'D', {0xD0});
    add(u'E', range(0xC8, 0xCB));
    add(u'e', range(0xE8, 0xEB));
    add(u'I', {0xA1, 0xCC, 0xCD, 0xCE, 0xCF});
    add(u'i', range(0xEC, 0xEF));
    add(u'N', {0xD1});
    add(u'n', {0xF1});
    add(u'O', {0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8});
    add(u'o', {0xA7, 0xB0, 0xBA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8});
    add(u'U', range(0xD9, 0xDB));
    add(u'u', {0xB5, 0xF9, 0xFA, 0xFB});
    add(u'Y', {0xDD, 0x178});
    add(u'y', {0xA5, 0xFD, 0xFF});
    add(u'b', {0xDF});
    add(u'R', {0x152});
    add(u'S', {0x153, 0x160});
    add(u'Z', {0x17D});
    add(u'z', {0x17E});
    add(u'f', {0x192});
    add(u'2', {0xB2});
    add(u'3', {0xB3});
    return table;
}

TEST(StripAccents, MapsEveryBasicPlaneCharacterByTheBankTable) {
    const std::map<char16_t, char16_t> table = ExpectedAccentTable();
    int mismatches = 0;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            continue; // surrogates are checked as a pair below
        }
        const auto c = static_cast<char16_t>(code);
        const auto listed = table.find(c);
        const QChar expected = listed != table.end() ? QChar(listed->second) : QChar(c);
        const QString result = StripAccents(QString(QChar(c)));
        if (result != QString(expected)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code) << " gave U+"
                          << (result.isEmpty() ? 0u : result[0].unicode()) << ", expected U+"
                          << static_cast<unsigned>(expected.unicode());
            if (++mismatches > 20) {
                return;
            }
        }
    }
}

TEST(StripAccents, KeepsTheNonAsciiCharactersBanksAccept) {
    const QString kept = QString::fromUtf8(
        "\u00A0\u00DC\u00FC\u00F0\u00D7\u00A8\u00AB\u00AD\u00AE\u00AF\u00B4\u00B7\u00B8\u00B9"
        "\u00BB\u0161\u201C\u2019\u20AC");
    EXPECT_EQ(StripAccents(kept), kept);
}

TEST(StripAccents, KeepsPlainAsciiExceptTheTwoQuoteMarks) {
    QString ascii;
    QString expected;
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        ascii += QChar(c);
        expected += (c == u'"' || c == u'\'') ? QChar(u' ') : QChar(c);
    }
    EXPECT_EQ(StripAccents(ascii), expected);
}

TEST(StripAccents, WorkedExamples) {
    EXPECT_EQ(StripAccents(QStringLiteral("São João D'Ávila")), QStringLiteral("Sao Joao D Avila"));
    EXPECT_EQ(StripAccents(QStringLiteral("Müller")), QStringLiteral("Müller"));
    EXPECT_EQ(StripAccents(QStringLiteral("AÇÃO \"Única\" nº 5")),
              QStringLiteral("ACAO  Unica  no 5"));
    EXPECT_EQ(StripAccents(QString()), QString());
}

TEST(StripAccents, KeepsCharactersOutsideTheBasicPlaneWhole) {
    const QString text = QString::fromUtf8("a\U0001F600é");
    EXPECT_EQ(StripAccents(text), QString::fromUtf8("a\U0001F600e"));
}

TEST(UpperWithoutAccents, GivesPlainCapitalsOneCharacterPerCharacter) {
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("gráfica ção"), QStringLiteral("GRAFICA CAO")},
        {QStringLiteral("GRÁFICA"), QStringLiteral("GRAFICA")},
        {QStringLiteral("São João D'Ávila"), QStringLiteral("SAO JOAO D AVILA")},
        {QStringLiteral("àáâãäå èéêë ìíîï òóôõö ùúû ñ ç ý ÿ"),
         QStringLiteral("AAAAAA EEEE IIII OOOOO UUU N C Y Y")},
        // What the accent table maps to lower-case letters ends in capitals as well.
        {QStringLiteral("nº 5, 1ª via, µ ß"), QStringLiteral("NO 5, 1A VIA, U B")},
        // A letter whose full upper case is two letters keeps its one place in the field.
        {QStringLiteral("ŉ"), QStringLiteral("ŉ")},
        {QStringLiteral("Rua 7 de Setembro, 100 - Sala 2"),
         QStringLiteral("RUA 7 DE SETEMBRO, 100 - SALA 2")},
        {QString(), QString()},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(UpperWithoutAccents(in), out) << in.toStdString();
        EXPECT_EQ(UpperWithoutAccents(in).size(), in.size()) << in.toStdString();
    }
}

TEST(MonthNamePt, NamesTheTwelveMonths) {
    EXPECT_EQ(MonthNamePt(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(MonthNamePt(3), QStringLiteral("Março"));
    EXPECT_EQ(MonthNamePt(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(MonthNamePt(0), QString());
    EXPECT_EQ(MonthNamePt(13), QString());
}

TEST(ParseDecimalComma, ReadsTheBrazilianConvention) {
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("1.234,56"), -1), 1234.56);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("-3,75"), -1), -3.75);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("1.000.000"), -1), 1000000);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("42"), -1), 42);
    // A full stop only ever groups thousands.
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("1.5"), -1), 15);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("  12,5 "), -1), 12.5);
}

TEST(ParseDecimalComma, GivesTheDefaultWhenNotANumber) {
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QString(), 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("abc"), 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("1,2,3"), 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("12,5x"), 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ParseDecimalComma(QStringLiteral("inf"), 7.5), 7.5);
}

TEST(Contains, IsExactAndCaseSensitive) {
    EXPECT_TRUE(Contains(QStringLiteral("PAGFOR"), QStringLiteral("GFO")));
    EXPECT_FALSE(Contains(QStringLiteral("PAGFOR"), QStringLiteral("gfo")));
    EXPECT_FALSE(Contains(QStringLiteral("Sao"), QStringLiteral("São")));
}

TEST(ZeroPadLeft, PadsAndNeverCuts) {
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("123"), 6), QStringLiteral("000123"));
    EXPECT_EQ(ZeroPadLeft(QString(), 3), QStringLiteral("000"));
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("12"), 0), QStringLiteral("12"));
}

TEST(SpacePadRight, PadsAndNeverCuts) {
    EXPECT_EQ(SpacePadRight(QStringLiteral("AB"), 4), QStringLiteral("AB  "));
    EXPECT_EQ(SpacePadRight(QString(), 2), QStringLiteral("  "));
    EXPECT_EQ(SpacePadRight(QStringLiteral("ABCDE"), 3), QStringLiteral("ABCDE"));
    EXPECT_EQ(SpacePadRight(QStringLiteral("AB"), -1), QStringLiteral("AB"));
}

} // namespace
} // namespace vanto::text
