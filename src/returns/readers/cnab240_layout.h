#pragma once
// The fields of a FEBRABAN CNAB 240 payment return (and of Bradesco's, which keeps the same
// positions) beyond the frame all 240-character returns share, declared once for the readers and
// for the bank simulator that writes such returns.

#include "returns/readers/cnab240_frame.h"

#include <array>

namespace vanto::returns::cnab240_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;

// Batch header: the form of payment of the batch's items.
constexpr FieldSpec kBatchForm{12, 2, Pad::Zeros, "forma de pagamento do lote"};

// The J-52 that follows a slip's J (payer, beneficiary, drawer) leaves position 15 blank and
// writes "52" at 18-19, where a J starts its bar code.
constexpr FieldSpec kMovementType{15, 1, Pad::Spaces, "tipo de movimento"};

// Item type markers the remittance writes in front of an item's key.
constexpr char kTitleMarker = 'D';
constexpr char kTransferMarker = 'T';

// The columns a payment segment gives. Dates are DDMMYYYY, amounts digits with two decimals.
struct PaymentFields {
    FieldSpec key; // the company's own number: the remitted item's marker and key
    FieldSpec name;
    FieldSpec bank;
    FieldSpec branch;
    FieldSpec branchDigit;
    FieldSpec account;
    FieldSpec accountDigit;
    FieldSpec paidAmount;  // VALOR_DOCUMENTO and VALOR_PAGAMENTO alike
    FieldSpec askedAmount; // what the remittance asked for, summed in the batch trailer
    FieldSpec dueDate;
    FieldSpec paymentDate;
};

// Segment A: credit to an account.
constexpr PaymentFields kSegmentA{
    {74, 20, Pad::Spaces, "seu número"},
    {44, 30, Pad::Spaces, "nome do favorecido"},
    {21, 3, Pad::Zeros, "banco do favorecido"},
    {24, 5, Pad::Zeros, "agência do favorecido"},
    {29, 1, Pad::Spaces, "dígito da agência"},
    {30, 12, Pad::Zeros, "conta corrente do favorecido"},
    {42, 1, Pad::Spaces, "dígito da conta corrente"},
    kAEffectiveAmount,
    kAAmount,
    kAScheduledDate,
    kAEffectiveDate,
};

// Segment J: bank slips.
constexpr PaymentFields kSegmentJ{
    {183, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome do cedente"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {145, 8, Pad::Zeros, "data do pagamento"},
};

// Segment O: bills paid by their code. Branch and account are read from the code when it is
// of the bank that names them there.
constexpr FieldSpec kOCodeBranch{38, 4, Pad::Zeros, "agência do código de barras"};
constexpr FieldSpec kOCodeAccount{42, 7, Pad::Zeros, "conta do código de barras"};
constexpr qint64 kOBranchInCode = 356;
constexpr PaymentFields kSegmentO{
    {123, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome da concessionária"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {108, 15, Pad::Zeros, "valor do pagamento"},
    {108, 15, Pad::Zeros, "valor do pagamento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {100, 8, Pad::Zeros, "data do pagamento"},
};

// Segment N: taxes without a bar code; one date, that of the payment.
constexpr PaymentFields kSegmentN{
    {18, 20, Pad::Spaces, "seu número"},
    {58, 30, Pad::Spaces, "nome do contribuinte"},
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {96, 15, Pad::Zeros, "valor do pagamento"},
    {96, 15, Pad::Zeros, "valor do pagamento"},
    {88, 8, Pad::Zeros, "data do pagamento"},
    {88, 8, Pad::Zeros, "data do pagamento"},
};

// The forms of payment whose items go as instant payments: each item's segment A answers for it,
// and the J that follows repeats its key to carry the key or QR code.
constexpr std::array<const char*, 2> kInstantPaymentForms{{"45", "47"}};

} // namespace vanto::returns::cnab240_return
