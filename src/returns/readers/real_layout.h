#pragma once
// Banco Real's return of a 240-character payment remittance: the FEBRABAN arrangement
// (cnab240_layout.h), except for segment A, where the bank echoes the remittance's own amount and
// date fields. The bank echoes the remittance's records, so the fields are the remittance's own
// declarations.

#include "remittance/layouts/real_fields.h"
#include "returns/readers/cnab240_layout.h"

namespace vanto::returns::real_return {

using namespace cnab240_return;
// The remittance's declarations: the bank echoes its records.
namespace sent = remittance::real_fields;

// File header: bank "356" and the file layout "040" the remittance states.
constexpr FieldSpec kFileLayoutVersion = sent::file_header::kVersion;
constexpr char kBank[] = "356";
constexpr char kFileLayout[] = "040";

// Segment A: one amount (120-134) is both the document's and the one paid, and one date (94-101)
// both the due date and the payment's; the bank answers in the date field.
constexpr FieldSpec kAAmount = sent::segment_a::kAmount;
constexpr FieldSpec kADate = sent::segment_a::kPaymentDate;
constexpr PaymentFields kSegmentA{
    sent::segment_a::kItemKey,
    sent::segment_a::kPayeeName,
    sent::segment_a::kPayeeBank,
    sent::segment_a::kPayeeBranch,
    sent::segment_a::kPayeeBranchDigit,
    sent::segment_a::kPayeeAccount,
    sent::segment_a::kPayeeAccountDigit,
    kAAmount,
    kAAmount,
    kADate,
    kADate,
};

// Segment J: the columns of the FEBRABAN layout, but the batch trailer sums the nominal amount
// the remittance asked for (100-114). The amount paid (153-167) is the slip's face value, left at
// zeros for a slip whose face value the remittance did not know; the bank writes what it paid.
constexpr FieldSpec kJNominalAmount = sent::segment_j::kNominalAmount;
constexpr FieldSpec kJPaidAmount = cnab240_return::kSegmentJ.paidAmount;
constexpr PaymentFields kSegmentJ{
    cnab240_return::kSegmentJ.key,
    cnab240_return::kSegmentJ.name,
    cnab240_return::kSegmentJ.bank,
    cnab240_return::kSegmentJ.branch,
    cnab240_return::kSegmentJ.branchDigit,
    cnab240_return::kSegmentJ.account,
    cnab240_return::kSegmentJ.accountDigit,
    kJPaidAmount,
    kJNominalAmount,
    cnab240_return::kSegmentJ.dueDate,
    cnab240_return::kSegmentJ.paymentDate,
};

} // namespace vanto::returns::real_return
