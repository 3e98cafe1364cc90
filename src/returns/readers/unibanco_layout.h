#pragma once
// The fields of Unibanco's return of a 320-character payment remittance, declared once for the
// reader and for the bank simulator that writes such returns. Positions and widths are those of
// the bank's layout table. Records are told by their first character and, for type "2", by the
// payment kind at position 65; dates have six digits.

#include "remittance/record.h"

#include <array>

namespace vanto::returns::unibanco_return {

using remittance::FieldSpec;
using remittance::Pad;

constexpr int kLineLength = 500;

constexpr FieldSpec kRecordType{1, 1, Pad::Zeros, "tipo de registro"};
constexpr char kHeader = '0';
constexpr char kSlipLine = '1';
constexpr char kPaymentLine = '2';
constexpr char kTrailer = '9';

// Header: "1" and "REMESSA" in the remittance the company sends, "2" and "RETORNO" in the bank's
// answer.
constexpr FieldSpec kDirection{2, 1, Pad::Zeros, "código de operação"};
constexpr FieldSpec kDirectionText{3, 7, Pad::Spaces, "literal de operação"};
constexpr char kRemittance = '1';
constexpr char kReturn = '2';

// Type "2": the payment kind. "0" to "4", "7" and "8" are payments to an account or a slip's
// bar code, "9" a slip of another form, "6" a tax payment; any other kind answers for nothing.
constexpr FieldSpec kKind{65, 1, Pad::Zeros, "tipo de pagamento"};

// What the bank says of the payment: "17" or "22" on a type "1" line, "52" on a type "2" line,
// when it was paid.
constexpr FieldSpec kProcessed{376, 2, Pad::Spaces, "código de processamento"};
constexpr const char* kSlipPaid[] = {"17", "22"};
constexpr const char* kPaid = "52";

// Kind 6: "1" a DARF, "2" a GPS.
constexpr FieldSpec kTaxGuide{334, 1, Pad::Zeros, "tipo de guia"};

constexpr FieldSpec kAbsent{1, 0, Pad::Spaces, ""};

// The columns of one form of payment line. A field of width 0 is absent from the form.
struct PaymentFields {
    FieldSpec key; // the company's reference: the remitted item's key
    FieldSpec name;
    FieldSpec bank;
    FieldSpec branch;
    FieldSpec branchDigit;
    FieldSpec account;
    FieldSpec accountDigit;
    FieldSpec documentAmount;
    FieldSpec paidAmount;
    std::array<FieldSpec, 5> occurrences;
    FieldSpec dueDate;     // DDMMYY, but YYMMDD for kind 6
    FieldSpec paymentDate; // DDMMYY; kind 6 is paid on its due date
};

// The common occurrence positions of type "2" lines.
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {384, 2, Pad::Spaces, "ocorrência 1"},
    {386, 2, Pad::Spaces, "ocorrência 2"},
    {388, 2, Pad::Spaces, "ocorrência 3"},
    {400, 2, Pad::Spaces, "ocorrência 4"},
    {402, 2, Pad::Spaces, "ocorrência 5"},
}};
constexpr FieldSpec kAmount{66, 13, Pad::Zeros, "valor do pagamento"};

// Type "1": a slip paid by its "nosso número". It carries no occurrence codes.
constexpr PaymentFields kSlip{
    {273, 10, Pad::Zeros, "seu número"},
    {165, 30, Pad::Spaces, "nome do cedente"},
    {215, 3, Pad::Zeros, "banco do cedente"},
    {195, 4, Pad::Zeros, "agência do cedente"},
    kAbsent,
    {199, 6, Pad::Zeros, "conta do cedente"},
    {205, 1, Pad::Spaces, "dígito da conta do cedente"},
    {405, 13, Pad::Zeros, "valor do documento"},
    {488, 13, Pad::Zeros, "valor do pagamento"},
    {{kAbsent, kAbsent, kAbsent, kAbsent, kAbsent}},
    {399, 6, Pad::Zeros, "data de vencimento"},
    {378, 6, Pad::Zeros, "data do pagamento"},
};

// Type "2", kinds "0" to "4", "7" and "8".
constexpr PaymentFields kCredit{
    {79, 15, Pad::Zeros, "seu número"},
    {106, 30, Pad::Spaces, "nome do favorecido"},
    {44, 4, Pad::Zeros, "banco do favorecido"},
    {48, 4, Pad::Zeros, "agência do favorecido"},
    {324, 1, Pad::Spaces, "dígito da agência"},
    {52, 10, Pad::Zeros, "conta do favorecido"},
    {325, 1, Pad::Spaces, "dígito da conta"},
    kAmount,
    kAmount,
    kOccurrences,
    {253, 6, Pad::Zeros, "data de vencimento"},
    {351, 6, Pad::Zeros, "data do pagamento"},
};

// Type "2", kind "9".
constexpr PaymentFields kBarcode{
    {231, 15, Pad::Zeros, "seu número"},
    {106, 30, Pad::Spaces, "nome do cedente"},
    {44, 4, Pad::Zeros, "banco do cedente"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    kAmount,
    kAmount,
    {{
        {378, 2, Pad::Spaces, "ocorrência 1"},
        {380, 2, Pad::Spaces, "ocorrência 2"},
        {383, 2, Pad::Spaces, "ocorrência 3"},
        {385, 2, Pad::Spaces, "ocorrência 4"},
        {387, 2, Pad::Spaces, "ocorrência 5"},
    }},
    {253, 6, Pad::Zeros, "data de vencimento"},
    {100, 6, Pad::Zeros, "data do pagamento"},
};

// Type "2", kind "6": a tax payment through Unibanco itself.
constexpr qint64 kTaxBank = 409;
constexpr PaymentFields kTax{
    {357, 11, Pad::Zeros, "seu número"},
    {13, 30, Pad::Spaces, "nome do contribuinte"},
    kAbsent,
    {2, 4, Pad::Zeros, "agência"},
    kAbsent,
    {6, 6, Pad::Zeros, "conta"},
    {12, 1, Pad::Spaces, "dígito da conta"},
    kAmount,
    kAmount,
    kOccurrences,
    {351, 6, Pad::Zeros, "data de vencimento"},
    {351, 6, Pad::Zeros, "data de vencimento"},
};

// The marker the remittance writes in the first position of a transfer's key.
constexpr char kTransferMarker = 'T';

} // namespace vanto::returns::unibanco_return
