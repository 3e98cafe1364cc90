/*
 * Computes on a 64-bit whole mantissa and a count of decimal places, and turns an overflow found
 * along the way into an error instead of a wrapped amount. Text, doubles and other non-integer
 * values enter through Parse, while signed and small integers are taken directly. Sums bring both
 * operands to the larger scale; products and quotients first drop trailing zeros to leave room for
 * the multiplication. Rounding happens in RoundedQuotient, and in the money rule that Cents hands
 * its text to.
 */
#include "remittance/decimal.h"

#include "common/errors.h"
#include "text/money.h"

#include <QLocale>
#include <cmath>

namespace vanto::remittance {

namespace {

[[noreturn]] void OutOfRange(const Decimal& a, const char* operation, const Decimal& b) {
    throw Error(QStringLiteral("%1 %2 %3 is out of range")
                    .arg(a.Text(), QLatin1String(operation), b.Text()));
}

// The same value at a larger scale.
bool Rescale(const Decimal& value, int scale, qint64& mantissa) {
    // Only widens: a scale below the value's own leaves the mantissa as it is, so callers pass the
    // larger of two scales. 1.5 (15, scale 1) at scale 3 becomes 1500. After false the mantissa is
    // not to be used.
    mantissa = value.mantissa;
    for (int s = value.scale; s < scale; ++s) {
        if (__builtin_mul_overflow(mantissa, qint64{10}, &mantissa)) {
            return false;
        }
    }
    return true;
}

// Trailing zeros of the mantissa dropped, so that products and quotients stay in range.
Decimal Reduced(Decimal value) {
    // Stops at scale 0, so 1.500 becomes 15 with scale 1 but a whole 1500 keeps its zeros. A zero
    // of any scale ends at scale 0.
    while (value.scale > 0 && value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        --value.scale;
    }
    return value;
}

} // namespace

Decimal Decimal::Parse(const QString& text) {
    const QString value = text.trimmed();
    Decimal result;
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    bool point = false;
    bool digits = false;
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        // A second point fails this test and is refused below as a character that is not a digit.
        // "-0.0150" ends as mantissa -150 with scale 4: written trailing zeros count.
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        // The digit test must come first, as the addition relies on a value from 0 to 9. Too many
        // digits give the same error as a wrong character.
        if (c < u'0' || c > u'9' ||
            __builtin_mul_overflow(result.mantissa, qint64{10}, &result.mantissa) ||
            __builtin_add_overflow(result.mantissa, qint64{c.unicode() - u'0'}, &result.mantissa)) {
            throw Error(QStringLiteral("\"%1\" is not a decimal number").arg(text));
        }
        digits = true;
        if (point) {
            ++result.scale;
        }
    }
    // Reached with no digits by an empty text, a lone sign or a lone point; "5." and ".5" pass.
    if (!digits) {
        throw Error(QStringLiteral("\"%1\" is not a decimal number").arg(text));
    }
    if (negative) {
        result.mantissa = -result.mantissa;
    }
    return result;
}

Decimal Decimal::FromVariant(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return {value.toLongLong(), 0};
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (!std::isfinite(number)) {
            throw Error(QStringLiteral("%1 is not a decimal number").arg(number));
        }
        // The shortest text that reads back as the same double: 2.675 stays 2.675.
        return Parse(QString::number(number, 'f', QLocale::FloatingPointShortest));
    }
    // Unsigned 64-bit values also come this way, so one above the signed range is refused by
    // Parse, not wrapped.
    default:
        return Parse(value.toString());
    }
}

QString Decimal::Text() const {
    const bool negative = mantissa < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    const quint64 magnitude =
        negative ? 0 - static_cast<quint64>(mantissa) : static_cast<quint64>(mantissa);
    // Padding to one digit more than the scale leaves a digit before the point: 15 with scale 4
    // becomes "00015", then "0.0015".
    QString digits = QString::number(magnitude).rightJustified(scale + 1, u'0');
    if (scale > 0) {
        digits.insert(digits.size() - scale, u'.');
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

qint64 Decimal::Cents() const {
    return text::AmountToCents(QVariant(Text()));
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Decimal result{0, std::max(a.scale, b.scale)};
    qint64 left = 0;
    qint64 right = 0;
    // 1.5 + 0.25 is added as 150 + 25 at scale 2, giving 1.75.
    if (!Rescale(a, result.scale, left) || !Rescale(b, result.scale, right) ||
        __builtin_add_overflow(left, right, &result.mantissa)) {
        OutOfRange(a, "+", b);
    }
    return result;
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    Decimal result{0, std::max(a.scale, b.scale)};
    qint64 left = 0;
    qint64 right = 0;
    if (!Rescale(a, result.scale, left) || !Rescale(b, result.scale, right) ||
        __builtin_sub_overflow(left, right, &result.mantissa)) {
        OutOfRange(a, "-", b);
    }
    return result;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const Decimal left = Reduced(a);
    const Decimal right = Reduced(b);
    Decimal result{0, left.scale + right.scale};
    if (__builtin_mul_overflow(left.mantissa, right.mantissa, &result.mantissa)) {
        OutOfRange(a, "*", b);
    }
    return result;
}

qint64 RoundedQuotient(const Decimal& numerator, const Decimal& denominator) {
    const Decimal n = Reduced(numerator);
    const Decimal d = Reduced(denominator);
    if (d.mantissa == 0) {
        throw Error(QStringLiteral("%1 / 0 is undefined").arg(numerator.Text()));
    }
    // n.m / 10^n.s divided by d.m / 10^d.s is (n.m * 10^d.s) / (d.m * 10^n.s).
    qint64 top = 0;
    qint64 bottom = 0;
    if (!Rescale({n.mantissa, 0}, d.scale, top) || !Rescale({d.mantissa, 0}, n.scale, bottom)) {
        OutOfRange(numerator, "/", denominator);
    }
    // With the sign moved to the top, the remainder shows the direction of rounding even when the
    // quotient is 0: -1 / 2 leaves 0 and -1, and rounds to -1.
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    const qint64 quotient = top / bottom;
    const qint64 remainder = top % bottom;
    // Half away from zero: a remainder of at least half the divisor rounds outwards.
    const qint64 magnitude = remainder < 0 ? -remainder : remainder;
    // Compared with what is left of the divisor, since doubling the remainder could overflow. For
    // 7 / 2 the remainder 1 meets 2 - 1, so 3 becomes 4.
    if (magnitude != 0 && magnitude >= bottom - magnitude) {
        return remainder < 0 ? quotient - 1 : quotient + 1;
    }
    return quotient;
}

} // namespace vanto::remittance
