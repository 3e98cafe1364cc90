#include "remittance/bank_file.h"

#include <array>

namespace vanto::remittance {

namespace {

// The 0x80-0x9F row; 0 where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> kRow80{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(static_cast<unsigned char>(c));
    }
    for (std::size_t i = 0; i < kRow80.size(); ++i) {
        if (kRow80[i] != 0 && kRow80[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QByteArray EncodeWindows1252(const QString& text) {
    // Every record of every file passes here, so the UTF-16 units are read as they are rather
    // than through a UCS-4 copy; a character beyond the basic plane (a surrogate pair) is one
    // '?', as is a lone surrogate.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const QChar* in = text.constData();
    const QChar* const end = in + text.size();
    while (in != end) {
        // Records are nearly all ASCII, which a loop of its own copies without the tests below.
        while (in != end && in->unicode() < 0x80) {
            *out++ = static_cast<char>((in++)->unicode());
        }
        if (in == end) {
            break;
        }
        const char16_t c = (in++)->unicode();
        if (QChar::isHighSurrogate(c) && in != end && in->isLowSurrogate()) {
            ++in;
            *out++ = '?';
        } else if (QChar::isSurrogate(c)) {
            *out++ = '?';
        } else {
            *out++ = ByteOf(c);
        }
    }
    bytes.truncate(static_cast<qsizetype>(out - bytes.data()));
    return bytes;
}

} // namespace vanto::remittance
