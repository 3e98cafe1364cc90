#include "text/taxpayer.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace vanto::text {
namespace {

// A real, widely published Banco do Brasil bank slip. Its typed line is
// 00190.50095 40144.816069 06809.350314 3 37370000000100; the mod-10 digits of its three fields
// (5, 9, 4) agree with their digits, so the line is copied right. Barcode = bank 001, currency
// 9, check digit 3, due factor 3737, amount 0000000100, free field 0500940144816060680935031.
// By hand, the weights 2..9 from the right (position 5 skipped) give
//   positions  1..4  "0019"     0*4 + 0*3 + 1*2 + 9*9                         =  83
//   positions  6..12 "3737000"  3*8 + 7*7 + 3*6 + 7*5                         = 126
//   positions 13..20 "00001000" 1*5                                           =   5
//   positions 21..28 "50094014" 5*9 + 9*6 + 4*5 + 1*3 + 4*2                   = 130
//   positions 29..36 "48160606" 4*9 + 8*8 + 1*7 + 6*6 + 6*4 + 6*2             = 179
//   positions 37..44 "80935031" 8*9 + 9*7 + 3*6 + 5*5 + 3*3 + 1*2             = 189
//   = 712; 712 mod 11 = 8; check digit 11 - 8 = 3.
const QString kBrasilBarcode = QStringLiteral("00193373700000001000500940144816060680935031");

TEST(BarcodeCheckDigit, RealBankSlipBarcode) {
    EXPECT_EQ(BarcodeCheckDigit(kBrasilBarcode), 3);
}

TEST(BarcodeCheckDigit, PositionFiveDoesNotTakePart) {
    QString code = kBrasilBarcode;
    code[4] = u'8';
    EXPECT_EQ(BarcodeCheckDigit(code), 3);
}

TEST(BarcodeCheckDigit, NonDigitCountsAsZero) {
    // The last '1' weighs 2: 712 - 2 = 710, 710 mod 11 = 6, digit 5.
    QString code = kBrasilBarcode;
    code[43] = u'X';
    EXPECT_EQ(BarcodeCheckDigit(code), 5);
}

TEST(BarcodeCheckDigit, TextIsTrimmedAndCutToFortyFourCharacters) {
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("  ") + kBrasilBarcode + QStringLiteral(" \r\n")),
              3);
    EXPECT_EQ(BarcodeCheckDigit(kBrasilBarcode + QStringLiteral("9999")), 3);
}

TEST(BarcodeCheckDigit, ShortTextIsPaddedWithZerosOnTheRight) {
    // "00193" + 39 zeros: 1*2 + 9*9 = 83, 83 mod 11 = 6, digit 5. Padding on the left instead
    // would put 0,0,1,9,3 at positions 40 to 44 and give 1*4 + 9*3 + 3*2 = 37, digit 7.
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("00193")), 5);
    EXPECT_EQ(BarcodeCheckDigit(QString()), 1);
}

TEST(BarcodeCheckDigit, RemainderZeroOneOrTenGivesOne) {
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("0")), 1);   // sum 0, r = 0
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("04")), 1);  // 4*3 = 12, r = 1
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("005")), 1); // 5*2 = 10, r = 10
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("001")), 9); // 1*2 = 2, r = 2
    EXPECT_EQ(BarcodeCheckDigit(QStringLiteral("1")), 7);   // 1*4 = 4, r = 4
}

TEST(IsValidCpf, AcceptsCorrectCheckDigitsWithTheAllowedSeparators) {
    EXPECT_TRUE(IsValidCpf(QStringLiteral("111.444.777-35")));
    EXPECT_TRUE(IsValidCpf(QStringLiteral("11144477735")));
    EXPECT_TRUE(IsValidCpf(QStringLiteral(" 111 444 777 35 ")));
    EXPECT_TRUE(IsValidCpf(QStringLiteral("529.982.247-25")));
}

TEST(IsValidCpf, CheckDigitsAreMod11Mod10) {
    // 304011980: sum of digit x position is 153, 153 mod 11 = 10, so the first digit is 0.
    EXPECT_TRUE(IsValidCpf(QStringLiteral("304.011.980-06")));
    // 592451959 with first digit 7: the second sum mod 11 is 10, so the second digit is 0.
    EXPECT_TRUE(IsValidCpf(QStringLiteral("592.451.959-70")));
}

TEST(IsValidCpf, RepeatedDigitsAreNotRejectedForThat) {
    EXPECT_TRUE(IsValidCpf(QStringLiteral("111.111.111-11")));
    EXPECT_TRUE(IsValidCpf(QStringLiteral("000.000.000-00")));
}

TEST(IsValidCpf, RejectsWrongCheckDigits) {
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777-36"))); // second wrong
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777-45"))); // first wrong
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777-53"))); // swapped
    EXPECT_FALSE(IsValidCpf(QStringLiteral("211.444.777-35")));
}

TEST(IsValidCpf, RejectsOtherCharactersAndLengths) {
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111/444.777-35")));
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777-35a")));
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777\t35")));
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777-3")));
    EXPECT_FALSE(IsValidCpf(QStringLiteral("111.444.777-350")));
    EXPECT_FALSE(IsValidCpf(QStringLiteral("11.222.333/0001-81")));
}

TEST(IsValidCpf, NoDigitsIsValid) {
    EXPECT_TRUE(IsValidCpf(QString()));
    EXPECT_TRUE(IsValidCpf(QStringLiteral("   ")));
    EXPECT_TRUE(IsValidCpf(QStringLiteral("...-")));
    EXPECT_FALSE(IsValidCpf(QStringLiteral("/")));
}

TEST(IsValidCnpj, AcceptsCorrectCheckDigitsWithTheAllowedSeparators) {
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("11222333000181")));
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("33.000.167/0001-01"))); // Petrobras
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("00.000.000/0001-91"))); // Banco do Brasil
    EXPECT_TRUE(IsValidCnpj(QStringLiteral(" 11 222 333 0001 81")));
}

TEST(IsValidCnpj, CheckDigitsAreMod11Mod10) {
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("35.895.254/0001-08"))); // first sum mod 11 = 10
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("32.073.202/0001-50"))); // second sum mod 11 = 10
}

TEST(IsValidCnpj, RejectsWrongCheckDigits) {
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("11.222.333/0001-82")));
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("11.222.333/0001-91")));
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("11.222.333/0002-81")));
}

TEST(IsValidCnpj, RejectsOtherCharactersAndLengths) {
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("11.222.333\\0001-81")));
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("11.222.333/0001-81 X")));
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("111.444.777-35")));
    EXPECT_FALSE(IsValidCnpj(QStringLiteral("11.222.333/0001-810")));
}

TEST(IsValidCnpj, NoDigitsIsValid) {
    EXPECT_TRUE(IsValidCnpj(QString()));
    EXPECT_TRUE(IsValidCnpj(QStringLiteral("  ./-")));
}

TEST(TCheckCPF, StartsEmptyAndValidAndFollowsTheAssignedText) {
    TCheckCPF check;
    EXPECT_EQ(check.Text(), QString());
    EXPECT_TRUE(check.Valid());
    check.SetText(QStringLiteral("111.444.777-36"));
    EXPECT_EQ(check.Text(), QStringLiteral("111.444.777-36"));
    EXPECT_FALSE(check.Valid());
    check.SetText(QStringLiteral("111.444.777-36"));
    EXPECT_FALSE(check.Valid());
    check.SetText(QStringLiteral("111.444.777-35"));
    EXPECT_TRUE(check.Valid());
    check.SetText(QString());
    EXPECT_TRUE(check.Valid());
}

TEST(TCheckCGC, StartsEmptyAndValidAndFollowsTheAssignedText) {
    TCheckCGC check;
    EXPECT_EQ(check.Text(), QString());
    EXPECT_TRUE(check.Valid());
    check.SetText(QStringLiteral("11.222.333/0001-82"));
    EXPECT_FALSE(check.Valid());
    check.SetText(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(check.Valid());
    check.SetText(QStringLiteral("111.444.777-35"));
    EXPECT_FALSE(check.Valid());
}

} // namespace
} // namespace vanto::text
