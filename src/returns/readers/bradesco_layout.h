#pragma once
// The fields of Bradesco's return of a 500-character payment remittance, declared once for the
// reader and for the bank simulator that writes such returns. Positions and widths are those of
// the bank's layout table.

#include "remittance/layouts/bradesco_fields.h"
#include "remittance/record.h"

#include <array>

namespace vanto::returns::bradesco_return {

using remittance::FieldSpec;
using remittance::Pad;
// The remittance's declarations: the bank echoes its records.
namespace fields = remittance::bradesco_fields;

constexpr int kLineLength = fields::kLineLength;

// Header, as the bank returns it.
constexpr FieldSpec kHeaderRecordType = fields::kRecordType;
constexpr FieldSpec kOrigin = fields::header::kOrigin;
// "0" in a remittance; anything else in the bank's return.
constexpr FieldSpec kProcessingType = fields::header::kProcessingType;

// Trailer: the records of the file (header and trailer included) and the sum of the payment
// lines' amounts paid.
constexpr FieldSpec kTrailerRecords = fields::trailer::kRecords;
constexpr FieldSpec kTrailerTotal = fields::trailer::kTotal;

// Payment line.
constexpr FieldSpec kDocument = fields::detail::kDocument;
constexpr FieldSpec kName = fields::detail::kName;
constexpr FieldSpec kBank = fields::detail::kBank;
constexpr FieldSpec kBranch = fields::detail::kBranch;
constexpr FieldSpec kBranchDigit = fields::detail::kBranchDigit;
constexpr FieldSpec kAccount = fields::detail::kAccount;
constexpr FieldSpec kAccountDigit = fields::detail::kAccountDigit;
// The item identifier the remittance wrote: the type marker and the item's key, or the
// tracking code of a modality 30 slip.
constexpr FieldSpec kLongKey = fields::detail::kItemKey;
constexpr FieldSpec kMarker{kLongKey.first, 1, Pad::Spaces, "tipo do item"};
constexpr FieldSpec kShortKey{kLongKey.first + 1, kLongKey.width - 1, Pad::Spaces,
                              "número do pagamento"};
constexpr FieldSpec kDueDate = fields::detail::kDueDate;
constexpr FieldSpec kDocumentAmount = fields::detail::kDocumentAmount;
constexpr FieldSpec kPaymentAmount = fields::detail::kPaymentAmount;
constexpr FieldSpec kDocumentType = fields::detail::kDocumentType;
constexpr FieldSpec kModality = fields::detail::kModality;
constexpr FieldSpec kPaymentDate = fields::detail::kPaymentDate;
// The bank's occurrence codes, two characters each.
constexpr FieldSpec kOccurrenceCodes = fields::detail::kOccurrenceCodes;
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {kOccurrenceCodes.first, 2, Pad::Spaces, "ocorrência 1"},
    {kOccurrenceCodes.first + 2, 2, Pad::Spaces, "ocorrência 2"},
    {kOccurrenceCodes.first + 4, 2, Pad::Spaces, "ocorrência 3"},
    {kOccurrenceCodes.first + 6, 2, Pad::Spaces, "ocorrência 4"},
    {kOccurrenceCodes.first + 8, 2, Pad::Spaces, "ocorrência 5"},
}};
constexpr FieldSpec kTitleNumber = fields::detail::kTitleNumber;

} // namespace vanto::returns::bradesco_return
