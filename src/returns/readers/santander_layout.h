#pragma once
// The fields of Santander's return of a 240-character payment remittance beyond the frame all
// 240-character returns share, declared once for the reader and for the bank simulator that
// writes such returns. Positions and widths are those of the bank's layout tables: the bank
// echoes the remittance record for record and writes its outcome into each payment segment.

#include "returns/readers/cnab240_frame.h"

namespace vanto::returns::santander_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;

// File header: the layout's version, which tells Santander's file from the standard one.
constexpr FieldSpec kLayoutVersion{164, 3, Pad::Zeros, "versão do leiaute do arquivo"};
constexpr const char* kVersion = "060";

// Batch header: the form of payment of the batch's items ("35" for identified transfers).
constexpr FieldSpec kBatchForm{12, 2, Pad::Zeros, "forma de pagamento do lote"};

// The J-52 that follows a slip's J leaves position 15 blank and writes "52" at 18-19, where a J
// starts its bar code.
constexpr FieldSpec kMovementType{15, 1, Pad::Spaces, "tipo de movimento"};

// The marker the remittance writes in front of an own-account transfer's key.
constexpr char kTransferMarker = 'T';

// The columns a payment segment gives. Dates are DDMMYYYY, amounts digits with two decimals.
struct PaymentFields {
    FieldSpec key; // the company's own reference: the remitted item's key
    FieldSpec name;
    FieldSpec bank;
    FieldSpec branch;
    FieldSpec branchDigit;
    FieldSpec account;
    FieldSpec accountDigit;
    FieldSpec documentAmount;
    FieldSpec paymentAmount;
    FieldSpec askedAmount; // what the remittance asked for, summed in the batch trailer
    FieldSpec dueDate;
    FieldSpec paymentDate;
};

// Segment A: credit to an account. The remittance leaves the effective date at zeros for the
// bank.
constexpr PaymentFields kSegmentA{
    {74, 20, Pad::Spaces, "seu número"},
    {44, 30, Pad::Spaces, "nome do favorecido"},
    {21, 3, Pad::Zeros, "banco do favorecido"},
    {24, 5, Pad::Zeros, "agência do favorecido"},
    {29, 1, Pad::Spaces, "dígito da agência"},
    {30, 12, Pad::Zeros, "conta corrente do favorecido"},
    {42, 1, Pad::Spaces, "dígito da conta corrente"},
    kAAmount,
    kAEffectiveAmount,
    kAAmount,
    kAScheduledDate,
    kAEffectiveDate,
};

// Segment I: an identified transfer, which carries its nominal amount alone.
constexpr PaymentFields kSegmentI{
    {136, 20, Pad::Spaces, "seu número"},
    {33, 40, Pad::Spaces, "nome da empresa"},
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {113, 15, Pad::Zeros, "valor do pagamento"},
    {113, 15, Pad::Zeros, "valor do pagamento"},
    {113, 15, Pad::Zeros, "valor do pagamento"},
    {128, 8, Pad::Zeros, "data do pagamento"},
    {128, 8, Pad::Zeros, "data do pagamento"},
};

// Segment J: bank slips.
constexpr PaymentFields kSegmentJ{
    {183, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome do cedente"},
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {100, 15, Pad::Zeros, "valor do título"},
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {145, 8, Pad::Zeros, "data do pagamento"},
};

// Segment O: bills and taxes paid by their bar code.
constexpr PaymentFields kSegmentO{
    {123, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome do contribuinte"},
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {108, 15, Pad::Zeros, "valor do pagamento"},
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
    {96, 15, Pad::Zeros, "valor do pagamento"},
    {88, 8, Pad::Zeros, "data do pagamento"},
    {88, 8, Pad::Zeros, "data do pagamento"},
};

} // namespace vanto::returns::santander_return
