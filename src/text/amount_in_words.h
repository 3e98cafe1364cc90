#pragma once
// Amounts written out in Portuguese words, for cheques, receipts and duplicatas.

#include <QString>
#include <QStringList>

namespace vanto::text {

// The amount in words with the currency words "real", "reais", "centavo", "centavos".
// The amount is first rounded to cents (the money rule of money.h). Empty for 0, for negative
// amounts and for 10^12 or more.
QString AmountInWords(double amount);

class TExtenso {
public:
    TExtenso();

    // Recomputes Text only when the value changes.
    void SetValue(double value);
    double Value() const { return value_; }
    QString Text() const { return text_; }

    // Unit singular, unit plural, fraction singular, fraction plural; only the first four
    // entries are taken; fewer than four throws std::invalid_argument. Recomputes Text.
    void SetCurrency(const QStringList& words);
    QStringList Currency() const { return currency_; }

    QString GetExtenso(double value) const;
    static QString GetExtensoFmt(double value, const QString& unit, const QString& units,
                                 const QString& fraction, const QString& fractions);

private:
    double value_ = 0;
    QString text_;
    QStringList currency_;
};

} // namespace vanto::text
