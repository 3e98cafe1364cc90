#include "text/text.h"

#include <array>
#include <cmath>

namespace vanto::text {

namespace {

QString DigitsZeroPad(const QString& text, int width) {
    // The digits are read as a number and printed with a zero mask of the width. Doing that with
    // text instead of a binary number keeps every digit exact, however many there are.
    const QString digits = DigitsOnly(text);
    qsizetype firstSignificant = 0;
    while (firstSignificant < digits.size() && digits[firstSignificant] == u'0') {
        ++firstSignificant;
    }
    return ZeroPadLeft(digits.mid(firstSignificant), width);
}

// The accent map of the bank files, for U+0000..U+00FF; 0 means "kept unchanged".
constexpr std::array<char16_t, 256> MakeLatin1Map() {
    std::array<char16_t, 256> map{};
    auto set = [&map](char16_t result, std::initializer_list<char16_t> codes) {
        for (const char16_t code : codes) {
            map[code] = result;
        }
    };
    auto setRange = [&map](char16_t result, char16_t first, char16_t last) {
        for (char16_t code = first; code <= last; ++code) {
            map[code] = result;
        }
    };
    set(u' ',
        {0x22, 0x27, 0xA3, 0xA4, 0xA9, 0xAC, 0xB1, 0xB6, 0xBC, 0xBD, 0xBE, 0xBF, 0xDE, 0xF7, 0xFE});
    setRange(u'A', 0xC0, 0xC6);
    set(u'a', {0xA6, 0xAA});
    setRange(u'a', 0xE0, 0xE6);
    set(u'C', {0xC7});
    set(u'c', {0xA2, 0xE7});
    set(u'D', {0xD0});
    setRange(u'E', 0xC8, 0xCB);
    setRange(u'e', 0xE8, 0xEB);
    set(u'I', {0xA1});
    setRange(u'I', 0xCC, 0xCF);
    setRange(u'i', 0xEC, 0xEF);
    set(u'N', {0xD1});
    set(u'n', {0xF1});
    setRange(u'O', 0xD2, 0xD6);
    set(u'O', {0xD8});
    set(u'o', {0xA7, 0xB0, 0xBA, 0xF8});
    setRange(u'o', 0xF2, 0xF6);
    setRange(u'U', 0xD9, 0xDB);
    set(u'u', {0xB5});
    setRange(u'u', 0xF9, 0xFB);
    set(u'Y', {0xDD});
    set(u'y', {0xA5, 0xFD, 0xFF});
    set(u'b', {0xDF});
    set(u'2', {0xB2});
    set(u'3', {0xB3});
    return map;
}

constexpr std::array<char16_t, 256> kLatin1Map = MakeLatin1Map();

char16_t MapAccent(char16_t c) {
    if (c < kLatin1Map.size()) {
        const char16_t mapped = kLatin1Map[c];
        return mapped != 0 ? mapped : c;
    }
    switch (c) {
    case 0x201D: // right double quotation mark
    case 0x2020: // dagger
    case 0x2021: // double dagger
        return u' ';
    case 0x0178: // Ÿ
        return u'Y';
    case 0x0152: // Œ
        return u'R';
    case 0x0153: // œ
    case 0x0160: // Š
        return u'S';
    case 0x017D: // Ž
        return u'Z';
    case 0x017E: // ž
        return u'z';
    case 0x0192: // ƒ
        return u'f';
    default:
        return c;
    }
}

} // namespace

QString PadSpaces(int n) {
    return RepeatChar(u' ', n);
}

QString RepeatChar(QChar c, int n) {
    return n > 0 ? QString(n, c) : QString();
}

QString DigitsOnly(const QString& text) {
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
        }
    }
    return digits;
}

QString DigitsZeroPad15(const QString& text) {
    return DigitsZeroPad(text, 15);
}

QString DigitsZeroPad8(const QString& text) {
    return DigitsZeroPad(text, 8);
}

QString TrimSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    qsizetype begin = 0;
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    return text.mid(begin, end - begin);
}

QString RightAlignText(const QString& text, int width) {
    return PadSpaces(width - static_cast<int>(text.size())) + TrimSpaces(text);
}

QString ReplaceChar(const QString& text, QChar from, QChar to) {
    QString result = text;
    return result.replace(from, to);
}

QString StripAccents(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        c = QChar(MapAccent(c.unicode()));
    }
    return result;
}

QString UpperWithoutAccents(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        // QChar's own mapping is one unit to one unit, so a field keeps its width even for the
        // letters whose full upper case is longer ("ß").
        c = QChar(MapAccent(c.unicode())).toUpper();
    }
    return result;
}

QString MonthNamePt(int month) {
    static constexpr std::array<QStringView, 12> kMonths = {
        u"Janeiro", u"Fevereiro", u"Março",    u"Abril",   u"Maio",     u"Junho",
        u"Julho",   u"Agosto",    u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    if (month < 1 || month > 12) {
        return {};
    }
    return kMonths[static_cast<std::size_t>(month - 1)].toString();
}

double ParseDecimalComma(const QString& text, double defaultValue) {
    // The library works in the Brazilian convention: ',' is the decimal separator in force and
    // '.' only groups thousands, so every '.' goes and the ',' becomes the C locale's '.'.
    QString number = text.trimmed();
    number.remove(u'.');
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return defaultValue;
    }
    return value;
}

bool Contains(const QString& text, const QString& part) {
    return text.contains(part, Qt::CaseSensitive);
}

QString ZeroPadLeft(const QString& text, int width) {
    return text.rightJustified(width, u'0', /*truncate=*/false);
}

QString SpacePadRight(const QString& text, int width) {
    return text.leftJustified(width, u' ', /*truncate=*/false);
}

qint64 ToLongLong(QStringView text, bool* ok) {
    // Eighteen digits always fit: no overflow to tell.
    constexpr qsizetype kPlainDigits = 18;
    if (!text.isEmpty() && text.size() <= kPlainDigits) {
        qint64 value = 0;
        bool digits = true;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (digits) {
            if (ok != nullptr) {
                *ok = true;
            }
            return value;
        }
    }
    return text.toLongLong(ok);
}

} // namespace vanto::text
