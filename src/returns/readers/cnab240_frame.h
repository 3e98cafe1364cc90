#pragma once
// The frame every 240-character payment return shares, Itaú's and the FEBRABAN layout's alike:
// the record types, the file's and the batches' controls, the segment letter, the occurrence codes
// and the dates and amounts segment A carries. The bank echoes the remittance record for record
// (file header, per batch a batch header, the detail segments of each item and a batch trailer,
// then the file trailer) and writes its outcome into each payment segment. Positions and widths
// are those of the layout tables; each layout's own fields are in its header.

#include "remittance/layouts/cnab240_fields.h"
#include "remittance/record.h"

#include <array>

namespace vanto::returns::cnab240_frame {

using remittance::FieldSpec;
using remittance::Pad;
// The remittance's declarations: the bank echoes its records.
namespace fields = remittance::cnab240_fields;

constexpr int kLineLength = fields::kLineLength;

// A field a segment does not carry: it reads as empty.
constexpr FieldSpec kAbsent{0, 0, Pad::Spaces, ""};

// Every record.
constexpr FieldSpec kBankCode = fields::kBankCode;
constexpr FieldSpec kRecordType = fields::kRecordType;

// Record types at position 8.
constexpr char kFileHeader = fields::kFileHeaderType;
constexpr char kBatchHeader = fields::kBatchHeaderType;
constexpr char kDetail = fields::kDetailType;
constexpr char kBatchTrailer = fields::kBatchTrailerType;
constexpr char kFileTrailer = fields::kFileTrailerType;

// File header: "1" in a remittance, "2" in the bank's return.
constexpr FieldSpec kFileDirection = fields::file_header::kDirection;

// Batch trailer: its records (header and trailer included) and the sum of the amounts the
// remittance asked for.
constexpr FieldSpec kBatchRecords = fields::batch_trailer::kRecords;
constexpr FieldSpec kBatchTotal = fields::batch_trailer::kTotal;

// File trailer: the batches and the records of the file.
constexpr FieldSpec kFileBatches = fields::file_trailer::kBatches;
constexpr FieldSpec kFileRecords = fields::file_trailer::kRecords;

// Detail records.
constexpr FieldSpec kSegment = fields::kSegment;
// A segment J whose positions 18-19 hold "52" is the J-52 that follows a slip's J (payer and
// beneficiary); it answers for no payment of its own.
constexpr FieldSpec kOptionalRecord = fields::segment_j52::kOptionalRecord;
// The bank's occurrence codes; the first answers: "00" a payment made, "BD" a payment scheduled.
// Each code is two characters of them.
constexpr FieldSpec kOccurrenceCodes = fields::kOccurrenceCodes;
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {kOccurrenceCodes.first, 2, Pad::Spaces, "ocorrência 1"},
    {kOccurrenceCodes.first + 2, 2, Pad::Spaces, "ocorrência 2"},
    {kOccurrenceCodes.first + 4, 2, Pad::Spaces, "ocorrência 3"},
    {kOccurrenceCodes.first + 6, 2, Pad::Spaces, "ocorrência 4"},
    {kOccurrenceCodes.first + 8, 2, Pad::Spaces, "ocorrência 5"},
}};

// Segment A: the remittance leaves the effective date and amount at zeros; the bank fills them in
// for what it paid (the date also for what it scheduled).
constexpr FieldSpec kAScheduledDate = fields::segment_a::kPaymentDate;
constexpr FieldSpec kAAmount = fields::segment_a::kAmount;
constexpr FieldSpec kAEffectiveDate = fields::segment_a::kEffectiveDate;
constexpr FieldSpec kAEffectiveAmount = fields::segment_a::kEffectiveAmount;

} // namespace vanto::returns::cnab240_frame
