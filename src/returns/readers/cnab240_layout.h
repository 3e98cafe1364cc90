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
constexpr FieldSpec kBatchForm = fields::batch_header::kForm;

// The J-52 that follows a slip's J (payer, beneficiary, drawer) leaves position 15 blank and
// writes "52" at 18-19, where a J starts its bar code.
constexpr FieldSpec kMovementType = fields::kMovementType;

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
    fields::segment_a::kItemKey,
    fields::segment_a::kPayeeName,
    fields::segment_a::kPayeeBank,
    fields::segment_a::kPayeeBranch,
    fields::segment_a::kPayeeBranchDigit,
    fields::segment_a::kPayeeAccount,
    fields::segment_a::kPayeeAccountDigit,
    kAEffectiveAmount,
    kAAmount,
    kAScheduledDate,
    kAEffectiveDate,
};

// Segment J: bank slips.
constexpr PaymentFields kSegmentJ{
    fields::segment_j::kItemKey,
    fields::segment_j::kPayeeName,
    {fields::segment_j::kBarcode.first, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    fields::segment_j::kAmount,
    fields::segment_j::kAmount,
    fields::segment_j::kDueDate,
    fields::segment_j::kPaymentDate,
};

// Segment O: bills paid by their code. Branch and account are read from the code when it is
// of the bank that names them there.
constexpr FieldSpec kOCodeBranch{fields::segment_o::kBarcode.first + 20, 4, Pad::Zeros,
                                 "agência do código de barras"};
constexpr FieldSpec kOCodeAccount{fields::segment_o::kBarcode.first + 24, 7, Pad::Zeros,
                                  "conta do código de barras"};
constexpr qint64 kOBranchInCode = 356;
constexpr PaymentFields kSegmentO{
    fields::segment_o::kItemKey,
    fields::segment_o::kPayeeName,
    {fields::segment_o::kBarcode.first, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    fields::segment_o::kAmount,
    fields::segment_o::kAmount,
    fields::segment_o::kDueDate,
    fields::segment_o::kPaymentDate,
};

// Segment N: taxes without a bar code; one date, that of the payment.
constexpr PaymentFields kSegmentN{
    fields::segment_n::kItemKey,
    fields::segment_n::kTaxpayerName,
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    fields::segment_n::kAmount,
    fields::segment_n::kAmount,
    fields::segment_n::kPaymentDate,
    fields::segment_n::kPaymentDate,
};

// The forms of payment whose items go as instant payments: each item's segment A answers for it,
// and the J that follows repeats its key to carry the key or QR code.
constexpr std::array<const char*, 2> kInstantPaymentForms{{"45", "47"}};

} // namespace vanto::returns::cnab240_return
