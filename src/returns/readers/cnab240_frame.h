#pragma once
// The frame every 240-character payment return shares, Itaú's and the FEBRABAN layout's alike:
// the record types, the file's and the batches' controls, the segment letter, the occurrence codes
// and the dates and amounts segment A carries. The bank echoes the remittance record for record
// (file header, per batch a batch header, the detail segments of each item and a batch trailer,
// then the file trailer) and writes its outcome into each payment segment. Positions and widths
// are those of the layout tables; each layout's own fields are in its header.

#include "remittance/record.h"

#include <array>

namespace vanto::returns::cnab240_frame {

using remittance::FieldSpec;
using remittance::Pad;

constexpr int kLineLength = 240;

// A field a segment does not carry: it reads as empty.
constexpr FieldSpec kAbsent{0, 0, Pad::Spaces, ""};

// Every record.
constexpr FieldSpec kBankCode{1, 3, Pad::Zeros, "código do banco"};
constexpr FieldSpec kRecordType{8, 1, Pad::Zeros, "tipo de registro"};

// Record types at position 8.
constexpr char kFileHeader = '0';
constexpr char kBatchHeader = '1';
constexpr char kDetail = '3';
constexpr char kBatchTrailer = '5';
constexpr char kFileTrailer = '9';

// File header: "1" in a remittance, "2" in the bank's return.
constexpr FieldSpec kFileDirection{143, 1, Pad::Zeros, "código remessa/retorno"};

// Batch trailer: its records (header and trailer included) and the sum of the amounts the
// remittance asked for.
constexpr FieldSpec kBatchRecords{18, 6, Pad::Zeros, "quantidade de registros do lote"};
constexpr FieldSpec kBatchTotal{24, 18, Pad::Zeros, "somatória dos valores do lote"};

// File trailer: the batches and the records of the file.
constexpr FieldSpec kFileBatches{18, 6, Pad::Zeros, "quantidade de lotes do arquivo"};
constexpr FieldSpec kFileRecords{24, 6, Pad::Zeros, "quantidade de registros do arquivo"};

// Detail records.
constexpr FieldSpec kSegment{14, 1, Pad::Spaces, "segmento"};
// A segment J whose positions 18-19 hold "52" is the J-52 that follows a slip's J (payer and
// beneficiary); it answers for no payment of its own.
constexpr FieldSpec kOptionalRecord{18, 2, Pad::Zeros, "identificação do registro opcional"};
// The bank's occurrence codes; the first answers: "00" a payment made, "BD" a payment scheduled.
constexpr FieldSpec kOccurrenceCodes{231, 10, Pad::Spaces, "ocorrências"};
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {231, 2, Pad::Spaces, "ocorrência 1"},
    {233, 2, Pad::Spaces, "ocorrência 2"},
    {235, 2, Pad::Spaces, "ocorrência 3"},
    {237, 2, Pad::Spaces, "ocorrência 4"},
    {239, 2, Pad::Spaces, "ocorrência 5"},
}};

// Segment A: the remittance leaves the effective date and amount at zeros; the bank fills them in
// for what it paid (the date also for what it scheduled).
constexpr FieldSpec kAScheduledDate{94, 8, Pad::Zeros, "data do pagamento"};
constexpr FieldSpec kAAmount{120, 15, Pad::Zeros, "valor do pagamento"};
constexpr FieldSpec kAEffectiveDate{155, 8, Pad::Zeros, "data efetiva do pagamento"};
constexpr FieldSpec kAEffectiveAmount{163, 15, Pad::Zeros, "valor efetivo do pagamento"};

} // namespace vanto::returns::cnab240_frame
