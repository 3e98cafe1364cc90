#pragma once
// Padding, cleaning and small conversions shared by the bank layouts, the printed documents and
// the screens. Pure functions on Unicode text; none of them touches the database.

#include <QString>

namespace vanto::text {

// n spaces; empty for n <= 0.
QString PadSpaces(int n);
// n copies of c; empty for n <= 0.
QString RepeatChar(QChar c, int n);
// The digits 0-9 of the text in order; everything else dropped.
QString DigitsOnly(const QString& text);
// The digits of the text as a number, zero-padded on the left to 15 (8) digits. Leading zeros of
// the input do not matter and a longer number is never cut.
QString DigitsZeroPad15(const QString& text);
QString DigitsZeroPad8(const QString& text);
// Removes leading and trailing U+0020 only; tabs and other white space stay.
QString TrimSpaces(const QString& text);
// (width - length of text as given) spaces, then TrimSpaces(text).
QString RightAlignText(const QString& text, int width);
QString ReplaceChar(const QString& text, QChar from, QChar to);
// Maps each character through the bank files' accent table: one character out per character in.
QString StripAccents(const QString& text);
// StripAccents, then every letter in capitals, one character out per character in: how names and
// texts go into the bank files ("gráfica ção" gives "GRAFICA CAO"). The letters the accent table
// leaves in lower case become capitals too, so no field ever carries a half-converted word.
QString UpperWithoutAccents(const QString& text);
// "Janeiro" .. "Dezembro"; empty outside 1..12.
QString MonthNamePt(int month);
// Reads a number written the Brazilian way ("1.234,56"): every '.' is dropped and ',' is the
// decimal separator; blanks around it are allowed. The default when it is not a finite number.
double ParseDecimalComma(const QString& text, double defaultValue);
// Exact, case-sensitive. An empty part occurs in every text.
bool Contains(const QString& text, const QString& part);

// Remittance field padding. Neither ever cuts: a longer value comes back whole, so an
// overflowing field makes its record too long instead of silently losing digits.
QString ZeroPadLeft(const QString& text, int width);
QString SpacePadRight(const QString& text, int width);

// The number the text stands for, as QString::toLongLong reads it. Keys and bank fields are
// plain ASCII digits, read here by hand: Qt reads every text through a conversion of its own,
// which costs more than a row's insert. Anything else goes through Qt.
qint64 ToLongLong(QStringView text, bool* ok = nullptr);

} // namespace vanto::text
