#include "text/money.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace vanto::text {

namespace {

// Whole units above this would not fit qint64 once turned into cents; no amount of this library
// comes near it, so reaching it is an error rather than a value to clamp.
constexpr qint64 kMaxUnits = std::numeric_limits<qint64>::max() / 100 - 1;

// Rounds a plain decimal text (optional sign, digits, optional '.' and digits) to cents, half
// away from zero. Works on the digits themselves, so no binary fraction takes part.
std::optional<qint64> PlainDecimalToCents(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto allDigits = [](std::string_view digits) {
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                return false;
            }
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction)) {
        return std::nullopt;
    }
    if (point != std::string_view::npos && fraction.empty()) {
        return std::nullopt; // "5." is not a plain decimal
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt; // no digit at all
    }

    qint64 units = 0;
    for (const char c : whole) {
        units = units * 10 + (c - '0');
        if (units > kMaxUnits) {
            throw std::out_of_range("amount too large for cents: " + std::string(text));
        }
    }
    auto fractionDigit = [&fraction](std::size_t i) {
        return i < fraction.size() ? fraction[i] - '0' : 0;
    };
    qint64 cents = units * 100 + fractionDigit(0) * 10 + fractionDigit(1);
    if (fractionDigit(2) >= 5) {
        ++cents; // half away from zero: the magnitude rounds up, the sign comes after
    }
    return negative ? -cents : cents;
}

// The shortest decimal text that reads back as the same floating-point number, without
// exponent: 10.005 gives "10.005", not the binary 10.00499999999999900524.
template <typename Float>
std::string ShortestDecimalText(Float amount) {
    // Fixed notation of the largest accepted amount (< 10^17) or of the smallest subnormal
    // (about 330 characters) fits in this buffer.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    if (error != std::errc()) {
        throw std::out_of_range("amount cannot be written as a decimal text");
    }
    return std::string(buffer, end);
}

template <typename Float>
qint64 FloatToCents(Float amount) {
    if (!std::isfinite(amount)) {
        throw std::invalid_argument("amount is not a finite number");
    }
    if (std::fabs(amount) >= static_cast<Float>(kMaxUnits)) {
        throw std::out_of_range("amount too large for cents");
    }
    const std::string text = ShortestDecimalText(amount);
    const std::optional<qint64> cents = PlainDecimalToCents(text);
    if (!cents) {
        throw std::logic_error("to_chars gave an unexpected text: " + text);
    }
    return *cents;
}

qint64 TimesHundred(qint64 units, const QVariant& amount) {
    if (units > kMaxUnits || units < -kMaxUnits) {
        throw std::out_of_range("amount too large for cents: " + amount.toString().toStdString());
    }
    return units * 100;
}

} // namespace

qint64 AmountToCents(double amount) {
    return FloatToCents(amount);
}

std::optional<qint64> DecimalTextToCents(const QString& decimal) {
    for (const QChar c : decimal) {
        if (c.unicode() > 0x7F) {
            return std::nullopt;
        }
    }
    return PlainDecimalToCents(decimal.toStdString());
}

qint64 AmountToCents(const QVariant& amount) {
    if (amount.isNull()) {
        return 0;
    }
    switch (amount.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = amount.toString();
        const std::optional<qint64> cents = DecimalTextToCents(text);
        if (!cents) {
            throw std::invalid_argument("amount is not a decimal number: \"" + text.toStdString() +
                                        "\"");
        }
        return *cents;
    }
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return TimesHundred(amount.toLongLong(), amount);
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        return TimesHundred(amount.toLongLong(), amount);
    }
    case QMetaType::ULongLong: {
        const qulonglong units = amount.toULongLong();
        if (units > static_cast<qulonglong>(kMaxUnits)) {
            throw std::out_of_range("amount too large for cents: " +
                                    amount.toString().toStdString());
        }
        return static_cast<qint64>(units) * 100;
    }
    case QMetaType::Double:
        return AmountToCents(amount.toDouble());
    case QMetaType::Float:
        // A float has its own shortest text: 0.015f must round as 0.015, not as the double
        // 0.014999999664723873 it widens to.
        return FloatToCents(amount.toFloat());
    default: {
        bool ok = false;
        const double value = amount.toDouble(&ok);
        if (!ok) {
            throw std::invalid_argument(std::string("amount is not a number: value of type ") +
                                        amount.typeName() + " \"" +
                                        amount.toString().toStdString() + "\"");
        }
        return AmountToCents(value);
    }
    }
}

QString CentsToDecimalText(qint64 cents) {
    // Through unsigned, so that the most negative amount has a magnitude too.
    const quint64 magnitude =
        cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) +
           QLatin1Char('.') + QString::number(magnitude % 100).rightJustified(2, u'0');
}

} // namespace vanto::text
