#pragma once
// The one money rule of every bank file: an amount in cents is the amount's decimal value rounded
// half away from zero (10.005 -> 1001, 10.004 -> 1000, 0.015 -> 2). Binary floating point never
// decides the rounding: a double is first turned into its shortest decimal text.

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace vanto::text {

// Throws std::invalid_argument for NaN and infinities, std::out_of_range for amounts whose cents
// do not fit qint64.
qint64 AmountToCents(double amount);
// A plain decimal text with '.' as separator, as databases return NUMERIC values ("-12.345", "7",
// ".5"): optional sign, digits, optional '.' followed by digits. Empty when the text is not such
// a number (exponents, blanks, grouping and "5." included). Throws std::out_of_range when the
// cents do not fit qint64.
std::optional<qint64> DecimalTextToCents(const QString& decimal);
// Null gives 0; QString and QByteArray are read as decimal text; integers are whole units; a
// float or double goes through its shortest decimal text; anything else is converted to double.
// Throws std::invalid_argument (naming the value) for a value that is not a number.
qint64 AmountToCents(const QVariant& amount);
// Cents as a plain decimal text with two places ("-12.05", "0.00"), for a NUMERIC column.
QString CentsToDecimalText(qint64 cents);

} // namespace vanto::text
