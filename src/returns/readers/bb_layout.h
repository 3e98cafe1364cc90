#pragma once
// Banco do Brasil's payment return: the FEBRABAN CNAB 240 return (cnab240_layout.h), field for
// field. What tells a file of this bank apart is its file header: bank "001" and the file layout
// "030" the remittance states.

#include "remittance/layouts/bb_fields.h"
#include "returns/readers/cnab240_layout.h"

namespace vanto::returns::bb_return {

using namespace cnab240_return;

// File header.
constexpr FieldSpec kFileLayoutVersion = remittance::bb_fields::file_header::kVersion;
constexpr char kBank[] = "001";
constexpr char kFileLayout[] = "030";

} // namespace vanto::returns::bb_return
