#pragma once
// The fields of Santander's return of a 240-character payment remittance beyond the frame all
// 240-character returns share, declared once for the reader and for the bank simulator that
// writes such returns. Positions and widths are those of the bank's layout tables: the bank
// echoes the remittance record for record and writes its outcome into each payment segment.

#include "remittance/layouts/santander_fields.h"
#include "returns/readers/cnab240_frame.h"

namespace vanto::returns::santander_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;
// The remittance's declarations: the bank echoes its records.
namespace sent = remittance::santander_fields;

// File header: the layout's version, which tells Santander's file from the standard one.
constexpr FieldSpec kLayoutVersion = sent::file_header::kVersion;
constexpr const char* kVersion = "060";

// Batch header: the form of payment of the batch's items ("35" for identified transfers).
constexpr FieldSpec kBatchForm = sent::batch_header::kForm;

// The J-52 that follows a slip's J leaves position 15 blank and writes "52" at 18-19, where a J
// starts its bar code.
constexpr FieldSpec kMovementType = sent::kMovementType;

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
    sent::segment_a::kItemKey,
    sent::segment_a::kPayeeName,
    sent::segment_a::kPayeeBank,
    sent::segment_a::kPayeeBranch,
    sent::segment_a::kPayeeBranchDigit,
    sent::segment_a::kPayeeAccount,
    sent::segment_a::kPayeeAccountDigit,
    kAAmount,
    kAEffectiveAmount,
    kAAmount,
    kAScheduledDate,
    kAEffectiveDate,
};

// Segment I: an identified transfer, which carries its nominal amount alone.
constexpr PaymentFields kSegmentI{
    sent::segment_i::kItemKey,
    sent::segment_i::kCompanyName,
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    sent::segment_i::kAmount,
    sent::segment_i::kAmount,
    sent::segment_i::kAmount,
    sent::segment_i::kPaymentDate,
    sent::segment_i::kPaymentDate,
};

// Segment J: bank slips.
constexpr PaymentFields kSegmentJ{
    sent::segment_j::kItemKey,
    sent::segment_j::kPayeeName,
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    sent::segment_j::kNominalAmount,
    sent::segment_j::kAmount,
    sent::segment_j::kAmount,
    sent::segment_j::kDueDate,
    sent::segment_j::kPaymentDate,
};

// Segment O: bills and taxes paid by their bar code.
constexpr PaymentFields kSegmentO{
    sent::segment_o::kItemKey,
    sent::segment_o::kPayeeName,
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    sent::segment_o::kAmount,
    sent::segment_o::kAmount,
    sent::segment_o::kAmount,
    sent::segment_o::kDueDate,
    sent::segment_o::kPaymentDate,
};

// Segment N: taxes without a bar code; one date, that of the payment.
constexpr PaymentFields kSegmentN{
    sent::segment_n::kItemKey,
    sent::segment_n::kTaxpayerName,
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    sent::segment_n::kAmount,
    sent::segment_n::kAmount,
    sent::segment_n::kAmount,
    sent::segment_n::kPaymentDate,
    sent::segment_n::kPaymentDate,
};

} // namespace vanto::returns::santander_return
