#pragma once
// Brazilian taxpayer numbers (CPF for persons, CNPJ for companies) and the bank-slip barcode
// check digit.

#include <QString>

namespace vanto::text {

// Check digit 1..9 of a 44-digit bank-slip barcode (modulo 11, position 5 excluded). Shorter
// texts are padded with '0' on the right, longer ones cut to 44; non-digits count as 0.
int BarcodeCheckDigit(const QString& barcode);

// Spaces, '-', '.' and digits are allowed; no digits at all is valid (a blank number passes).
bool IsValidCpf(const QString& text);
// As IsValidCpf, and '/' is allowed too.
bool IsValidCnpj(const QString& text);

// The checker objects the host places on its confirmation screen. They remember the last text
// and recompute only when a different text is assigned.
class TCheckCPF {
public:
    void SetText(const QString& text);
    QString Text() const { return text_; }
    bool Valid() const { return valid_; }

private:
    QString text_;
    bool valid_ = true;
};

class TCheckCGC {
public:
    void SetText(const QString& text);
    QString Text() const { return text_; }
    bool Valid() const { return valid_; }

private:
    QString text_;
    bool valid_ = true;
};

} // namespace vanto::text
