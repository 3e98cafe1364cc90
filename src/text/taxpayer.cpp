#include "text/taxpayer.h"

#include <array>
#include <optional>
#include <vector>

namespace vanto::text {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits of the text as numbers, or nothing when a character outside the allowed
// separators and the digits occurs.
std::optional<std::vector<int>> TaxpayerDigits(const QString& text, QStringView separators) {
    std::vector<int> digits;
    for (const QChar c : text) {
        if (IsDigit(c)) {
            digits.push_back(c.unicode() - u'0');
        } else if (!separators.contains(c)) {
            return std::nullopt;
        }
    }
    return digits;
}

// (sum of digit(i) x weight(i)) mod 11 mod 10 over the weights given.
template <std::size_t N>
int CheckDigit(const std::vector<int>& digits, const std::array<int, N>& weights) {
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        sum += digits[i] * weights[i];
    }
    return sum % 11 % 10;
}

// The barcode weights of positions 1 to 44; position 5 holds the check digit and weighs 0.
constexpr std::array<int, 44> kBarcodeWeights = {
    4, 3, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2,              // positions 1 to 12
    9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2,  // 13 to 28
    9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}; // 29 to 44

} // namespace

int BarcodeCheckDigit(const QString& barcode) {
    const QString code = barcode.trimmed().left(44).leftJustified(44, u'0');
    int sum = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const int digit = IsDigit(code[i]) ? code[i].unicode() - u'0' : 0;
        sum += digit * kBarcodeWeights[static_cast<std::size_t>(i)];
    }
    const int r = sum % 11;
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

bool IsValidCpf(const QString& text) {
    const std::optional<std::vector<int>> digits = TaxpayerDigits(text, u" -.");
    if (!digits) {
        return false;
    }
    if (digits->empty()) {
        return true;
    }
    if (digits->size() != 11) {
        return false;
    }
    const std::vector<int>& d = *digits;
    const int first = CheckDigit(d, std::array{1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Digits 2 to 9 weigh 1 to 8 and the computed first check digit weighs 9.
    int sum = first * 9;
    for (std::size_t i = 1; i <= 8; ++i) {
        sum += d[i] * static_cast<int>(i);
    }
    const int second = sum % 11 % 10;
    return first == d[9] && second == d[10];
}

bool IsValidCnpj(const QString& text) {
    const std::optional<std::vector<int>> digits = TaxpayerDigits(text, u" -./");
    if (!digits) {
        return false;
    }
    if (digits->empty()) {
        return true;
    }
    if (digits->size() != 14) {
        return false;
    }
    const std::vector<int>& d = *digits;
    const int first = CheckDigit(d, std::array{6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9});
    const int second = CheckDigit(d, std::array{5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9});
    return first == d[12] && second == d[13];
}

void TCheckCPF::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    valid_ = IsValidCpf(text);
}

void TCheckCGC::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    valid_ = IsValidCnpj(text);
}

} // namespace vanto::text
