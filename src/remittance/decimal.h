#pragma once
// An exact decimal number, for the amounts of a remittance that are not yet whole cents: a rate
// with four decimals, a percentage of an amount, a sum of such parts. Binary floating point never
// takes part; an amount becomes cents only through the money rule, where a file carries it.

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace vanto::remittance {

// mantissa / 10^scale.
struct Decimal {
    qint64 mantissa = 0;
    int scale = 0;

    // Null gives 0; a double is read through its shortest decimal text. Throws vanto::Error for a
    // value that is not a number.
    static Decimal FromVariant(const QVariant& value);
    // "12.5", "-0.0150", "7"; throws vanto::Error for anything else.
    static Decimal Parse(const QString& text);
    static Decimal FromCents(qint64 cents) { return {cents, 2}; }

    // The plain decimal text ("-0.0150").
    QString Text() const;
    // The amount in cents by the money rule (half away from zero).
    qint64 Cents() const;
    bool IsZero() const { return mantissa == 0; }
};

// Exact results; vanto::Error when one does not fit.
Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a, const Decimal& b);
Decimal operator*(const Decimal& a, const Decimal& b);

// numerator / denominator, rounded half away from zero to a whole number; vanto::Error for a zero
// denominator or a result that does not fit.
qint64 RoundedQuotient(const Decimal& numerator, const Decimal& denominator);

} // namespace vanto::remittance
