#include "text/amount_in_words.h"

#include "text/money.h"

#include <array>
#include <stdexcept>

namespace vanto::text {

namespace {

constexpr std::array<QStringView, 10> kUnits = {u"",      u"um",   u"dois", u"três", u"quatro",
                                                u"cinco", u"seis", u"sete", u"oito", u"nove"};
// Ten to nineteen, by the unit digit (index 0 is never used: ten is "dez" of the tens table).
constexpr std::array<QStringView, 10> kTeens = {u"",         u"onze",    u"doze",      u"treze",
                                                u"quatorze", u"quinze",  u"dezesseis", u"dezessete",
                                                u"dezoito",  u"dezenove"};
constexpr std::array<QStringView, 10> kTens = {u"",         u"dez",       u"vinte",    u"trinta",
                                               u"quarenta", u"cinquenta", u"sessenta", u"setenta",
                                               u"oitenta",  u"noventa"};
constexpr std::array<QStringView, 10> kHundreds = {
    u"",           u"cento",      u"duzentos",   u"trezentos",  u"quatrocentos",
    u"quinhentos", u"seiscentos", u"setecentos", u"oitocentos", u"novecentos"};

constexpr QStringView kComma = u", ";
constexpr QStringView kAnd = u" e ";

constexpr qint64 kCentsLimit = 100'000'000'000'000; // 10^12 in cents

// The words of one three-digit group (0..999) with its suffix.
QString GroupWords(int value, const QString& singular, const QString& plural) {
    if (value == 0) {
        return {};
    }
    const auto hundredsDigit = static_cast<std::size_t>(value / 100);
    const auto tensDigit = static_cast<std::size_t>(value / 10 % 10);
    const auto unitsDigit = static_cast<std::size_t>(value % 10);

    const QStringView hundreds = value == 100 ? QStringView(u"cem") : kHundreds[hundredsDigit];
    QStringView tens;
    QStringView units;
    if (tensDigit == 1 && unitsDigit != 0) {
        tens = kTeens[unitsDigit];
    } else {
        tens = kTens[tensDigit];
        units = kUnits[unitsDigit];
    }

    QString words;
    for (const QStringView word : {hundreds, tens, units}) {
        if (word.isEmpty()) {
            continue;
        }
        if (!words.isEmpty()) {
            words += kAnd;
        }
        words += word;
    }
    return words + (value < 2 ? singular : plural);
}

// ", " for a group of at least 100 that is not a whole number of hundreds ("mil, duzentos e
// cinquenta"), " e " otherwise ("mil e cem", "mil e um").
QStringView Separator(int value) {
    return value >= 100 && value % 100 != 0 ? kComma : kAnd;
}

} // namespace

QString AmountInWords(double amount) {
    return TExtenso::GetExtensoFmt(amount, QStringLiteral("real"), QStringLiteral("reais"),
                                   QStringLiteral("centavo"), QStringLiteral("centavos"));
}

TExtenso::TExtenso()
    : currency_{QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
                QStringLiteral("centavos")} {}

void TExtenso::SetValue(double value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    text_ = GetExtenso(value_);
}

void TExtenso::SetCurrency(const QStringList& words) {
    if (words.size() < 4) {
        throw std::invalid_argument("TExtenso currency needs four words (unit, units, fraction, "
                                    "fractions)");
    }
    currency_ = words.mid(0, 4);
    text_ = GetExtenso(value_);
}

QString TExtenso::GetExtenso(double value) const {
    return GetExtensoFmt(value, currency_[0], currency_[1], currency_[2], currency_[3]);
}

QString TExtenso::GetExtensoFmt(double value, const QString& unit, const QString& units,
                                const QString& fraction, const QString& fractions) {
    // Step 1. Callers pass positive amounts; a negative one (and NaN) gives the empty text like
    // 0 does, rather than words for its absolute value.
    if (!(value > 0) || value >= 1e12) {
        return {};
    }
    // Step 2, with the money rule: the decimal value of the amount rounded half away from zero
    // to cents, so 0.015 is "0,02" and never a binary artefact. The currency unit word (step 6)
    // is chosen on this rounded amount too, so 0.996 is "um real" and not a bare "um".
    const qint64 cents = AmountToCents(value);
    if (cents >= kCentsLimit) {
        return {}; // 999999999999.995 and above round to 10^12: outside the range like 10^12
    }
    const qint64 whole = cents / 100;
    const auto billions = static_cast<int>(whole / 1'000'000'000);
    const auto millions = static_cast<int>(whole / 1'000'000 % 1000);
    const auto thousands = static_cast<int>(whole / 1000 % 1000);
    const auto ones = static_cast<int>(whole % 1000);
    const auto fractionValue = static_cast<int>(cents % 100);

    // Step 3.
    const QString billionsWords =
        GroupWords(billions, QStringLiteral(" bilhão"), QStringLiteral(" bilhões"));
    const QString millionsWords =
        GroupWords(millions, QStringLiteral(" milhão"), QStringLiteral(" milhões"));
    const QString thousandsWords =
        GroupWords(thousands, QStringLiteral(" mil"), QStringLiteral(" mil"));
    const QString onesWords = GroupWords(ones, QString(), QString());
    const QString centsWords =
        GroupWords(fractionValue, QLatin1Char(' ') + fraction, QLatin1Char(' ') + fractions);

    // Step 5.
    QString result = billionsWords;
    if (!result.isEmpty() && !millionsWords.isEmpty()) {
        if (millions >= 100 && millions % 100 != 0) {
            result += kComma;
        } else {
            result += (!thousandsWords.isEmpty() || !onesWords.isEmpty()) ? kComma : kAnd;
        }
    }
    result += millionsWords;
    if (!result.isEmpty()) {
        if (thousandsWords.isEmpty() && onesWords.isEmpty()) {
            result += QStringView(u" de"); // "um milhão de reais"
        } else if (thousands != 0 && ones != 0) {
            result += kComma;
        } else if (!thousandsWords.isEmpty()) {
            result += Separator(thousands);
        }
    }
    result += thousandsWords;
    if (!result.isEmpty() && !onesWords.isEmpty()) {
        result += Separator(ones);
    }
    result += onesWords;

    // Step 6.
    if (cents >= 200) {
        result += QLatin1Char(' ') + units;
    } else if (cents >= 100) {
        result += QLatin1Char(' ') + unit;
    }

    // Step 7.
    if (!result.isEmpty() && !centsWords.isEmpty()) {
        result += kAnd;
    }
    return result + centsWords;
}

} // namespace vanto::text
