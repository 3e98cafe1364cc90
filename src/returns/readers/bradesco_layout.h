#pragma once
// The fields of Bradesco's return of a 500-character payment remittance, declared once for the
// reader and for the bank simulator that writes such returns. Positions and widths are those of
// the bank's layout table.

#include "remittance/record.h"

#include <array>

namespace vanto::returns::bradesco_return {

using remittance::FieldSpec;
using remittance::Pad;

constexpr int kLineLength = 500;

// Header, as the bank returns it.
constexpr FieldSpec kHeaderRecordType{1, 1, Pad::Zeros, "tipo de registro"};
constexpr FieldSpec kOrigin{68, 1, Pad::Zeros, "código de origem"};
// "0" in a remittance; anything else in the bank's return.
constexpr FieldSpec kProcessingType{106, 1, Pad::Zeros, "tipo de processamento"};

// Trailer: the records of the file (header and trailer included) and the sum of the payment
// lines' amounts paid.
constexpr FieldSpec kTrailerRecords{2, 6, Pad::Zeros, "quantidade de registros"};
constexpr FieldSpec kTrailerTotal{8, 17, Pad::Zeros, "total dos valores de pagamento"};

// Payment line.
constexpr FieldSpec kDocument{3, 15, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kName{18, 30, Pad::Spaces, "nome do favorecido"};
constexpr FieldSpec kBank{96, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kBranch{99, 5, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kBranchDigit{104, 1, Pad::Spaces, "dígito da agência"};
constexpr FieldSpec kAccount{105, 13, Pad::Zeros, "conta corrente do favorecido"};
constexpr FieldSpec kAccountDigit{118, 2, Pad::Spaces, "dígito da conta corrente"};
// The item identifier the remittance wrote: the type marker and the item's key, or the
// tracking code of a modality 30 slip.
constexpr FieldSpec kMarker{120, 1, Pad::Spaces, "tipo do item"};
constexpr FieldSpec kLongKey{120, 16, Pad::Spaces, "número do pagamento"};
constexpr FieldSpec kShortKey{121, 15, Pad::Spaces, "número do pagamento"};
constexpr FieldSpec kDueDate{166, 8, Pad::Zeros, "data de vencimento"};
constexpr FieldSpec kDocumentAmount{195, 10, Pad::Zeros, "valor do documento"};
constexpr FieldSpec kPaymentAmount{205, 15, Pad::Zeros, "valor do pagamento"};
constexpr FieldSpec kDocumentType{250, 2, Pad::Zeros, "tipo de documento"};
constexpr FieldSpec kModality{264, 2, Pad::Zeros, "modalidade de pagamento"};
constexpr FieldSpec kPaymentDate{266, 8, Pad::Zeros, "data efetiva do pagamento"};
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {279, 2, Pad::Spaces, "ocorrência 1"},
    {281, 2, Pad::Spaces, "ocorrência 2"},
    {283, 2, Pad::Spaces, "ocorrência 3"},
    {285, 2, Pad::Spaces, "ocorrência 4"},
    {287, 2, Pad::Spaces, "ocorrência 5"},
}};
constexpr FieldSpec kTitleNumber{416, 35, Pad::Spaces, "número do documento"};

} // namespace vanto::returns::bradesco_return
