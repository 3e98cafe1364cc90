#pragma once
// Banco Real's return of a 240-character payment remittance: the FEBRABAN arrangement
// (cnab240_layout.h), except for segment A, where the bank echoes the remittance's own amount and
// date fields. Declared once for the reader and for the bank simulator that writes such returns.

#include "returns/readers/cnab240_layout.h"

namespace vanto::returns::real_return {

using namespace cnab240_return;

// File header: bank "356" and the file layout "040" the remittance states.
constexpr FieldSpec kFileLayoutVersion{164, 3, Pad::Zeros, "versão do layout do arquivo"};
constexpr char kBank[] = "356";
constexpr char kFileLayout[] = "040";

// Segment A: one amount (120-134) is both the document's and the one paid, and one date (94-101)
// both the due date and the payment's; the bank answers in the date field.
constexpr FieldSpec kAAmount{120, 15, Pad::Zeros, "valor do pagamento"};
constexpr FieldSpec kADate{94, 8, Pad::Zeros, "data do pagamento"};
constexpr PaymentFields kSegmentA{
    {74, 20, Pad::Spaces, "seu número"},
    {44, 30, Pad::Spaces, "nome do favorecido"},
    {21, 3, Pad::Zeros, "banco do favorecido"},
    {24, 5, Pad::Zeros, "agência do favorecido"},
    {29, 1, Pad::Spaces, "dígito da agência"},
    {30, 12, Pad::Zeros, "conta corrente do favorecido"},
    {42, 1, Pad::Spaces, "dígito da conta corrente"},
    kAAmount,
    kAAmount,
    kADate,
    kADate,
};

// Segment J: the columns of the FEBRABAN layout, but the batch trailer sums the nominal amount
// the remittance asked for (100-114). The amount paid (153-167) is the slip's face value, left at
// zeros for a slip whose face value the remittance did not know; the bank writes what it paid.
constexpr FieldSpec kJNominalAmount{100, 15, Pad::Zeros, "valor nominal do título"};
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
