/*
 * Describes fixed-width records as compile-time constants: a spec gives a 1-based first position,
 * a width, the padding and a label, some also a value kind. Each record has its own namespace,
 * which pulls in the shared specs through using directives and adds the bank's own. A spec
 * declared directly in such a namespace is found before one of the same name that a directive
 * brings in, so a local declaration overrides the shared one without touching it. The tables at
 * the end of each namespace then gather shared and local specs into one array per record, or per
 * kind of tax in segment N.
 */
#pragma once
// The fields of Banco Real's 240-character payment records, declared once: the writer puts them
// by these declarations, the return reader takes them by them, and the file inspector walks the
// record tables. The layout keeps the FEBRABAN tables; only what the bank arranges otherwise is
// declared here.

#include "remittance/layouts/cnab240_fields.h"

#include <array>

namespace vanto::remittance::real_fields {

using namespace cnab240_fields;

namespace file_header {
using namespace cnab240_fields;
using namespace cnab240_fields::file_header;
using cnab240_fields::file_header::kSequence;
// Runs from 172 to 240 (172 + 69 - 1), so it closes the record; a change of width here would leave
// the line short or overrun it.
constexpr FieldSpec kReserved172{172, 69, Pad::Spaces, "uso exclusivo FEBRABAN"};

// The array's size is deduced from the list, so a new field needs no count changed, but it must be
// added here as well as declared or code walking the table won't see it. kSequence is the file
// header's own because the using-declaration above puts it directly in this namespace, ahead of
// whatever the directives offer.
inline constexpr std::array kFields{
    kBankCode,    kBatchNumber, kRecordType,  kReserved9,  kCompanyKind,  kCompanyDocument,
    kAgreement,   kBranch,      kBranchDigit, kAccount,    kAccountDigit, kBranchAccountDigit,
    kCompanyName, kBankName,    kReserved133, kDirection,  kDate,         kTime,
    kSequence,    kVersion,     kDensity,     kReserved172};
} // namespace file_header

namespace batch_header {
using namespace cnab240_fields;
using namespace cnab240_fields::batch_header;
// Takes 173-177, directly before the complement. Padded with spaces because a street number is
// text here: it may carry letters.
constexpr FieldSpec kAddressNumber{173, 5, Pad::Spaces, "número"};
// Ends at 192, which leaves 193-222 for the shared city, postal code, suffix and state.
constexpr FieldSpec kAddressComplement{178, 15, Pad::Spaces, "complemento"};
// Covers 223-230, the gap between the state and the occurrences.
constexpr FieldSpec kReserved223{223, 8, Pad::Spaces, "uso exclusivo FEBRABAN"};

// Mixes shared specs with the three declared above. A local spec that is widened or moved has to
// be checked against its shared neighbours, since nothing in this table compares positions.
inline constexpr std::array kFields{kBankCode,
                                    kBatchNumber,
                                    kRecordType,
                                    kOperation,
                                    kServiceType,
                                    kForm,
                                    kVersion,
                                    kReserved17,
                                    kCompanyKind,
                                    kCompanyDocument,
                                    kAgreement,
                                    kBranch,
                                    kBranchDigit,
                                    kAccount,
                                    kAccountDigit,
                                    kBranchAccountDigit,
                                    kCompanyName,
                                    kMessage,
                                    kAddress,
                                    kAddressNumber,
                                    kAddressComplement,
                                    kCity,
                                    kPostalCode,
                                    kPostalCodeSuffix,
                                    kState,
                                    kReserved223,
                                    kOccurrences};
} // namespace batch_header

// Segment A: the one date (94-101) is the title's due date, which the bank takes and echoes as
// the payment's; the one amount (120-134) is what the bank is asked to pay.
namespace segment_a {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_a;
// Covers 218-219 and meets the next reserved field at 220; together they keep 218-229 blank.
constexpr FieldSpec kReserved218{218, 2, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kReserved220{220, 10, Pad::Spaces, "uso exclusivo FEBRABAN"};

// Both dates and both amounts are listed: kPaymentDate and kAmount are what is asked for,
// kEffectiveDate and kEffectiveAmount are separate fields and must not be read in their place.
inline constexpr std::array kFields{kBankCode,
                                    kBatchNumber,
                                    kRecordType,
                                    kSequence,
                                    kSegment,
                                    kMovementType,
                                    kMovementCode,
                                    kClearing,
                                    kPayeeBank,
                                    kPayeeBranch,
                                    kPayeeBranchDigit,
                                    kPayeeAccount,
                                    kPayeeAccountDigit,
                                    kPayeeBranchAccountDigit,
                                    kPayeeName,
                                    kItemKey,
                                    kPaymentDate,
                                    kCurrency,
                                    kCurrencyAmount,
                                    kAmount,
                                    kBankNumber,
                                    kEffectiveDate,
                                    kEffectiveAmount,
                                    kInformation,
                                    kReserved218,
                                    kReserved220,
                                    kNotice,
                                    kOccurrenceCodes};
} // namespace segment_a

namespace segment_b {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_b;
// Covers 63-67; the complement follows at 68 and ends at 82, so the two must be resized together.
constexpr FieldSpec kStreetNumber{63, 5, Pad::Spaces, "número"};
constexpr FieldSpec kStreetComplement{68, 15, Pad::Spaces, "complemento"};
// Runs from 227 to 240, the end of the record. This segment therefore has no occurrence codes in
// its table, unlike segments A, J and N.
constexpr FieldSpec kReserved227{227, 14, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode,   kBatchNumber,    kRecordType,       kSequence,
                                    kSegment,    kReserved15,     kPayeeKind,        kPayeeDocument,
                                    kStreet,     kStreetNumber,   kStreetComplement, kDistrict,
                                    kCity,       kPostalCode,     kPostalCodeSuffix, kState,
                                    kDueDate,    kDocumentAmount, kRebate,           kDiscount,
                                    kInterest,   kFine,           kPayeeCode,        kNotice,
                                    kReserved227};
} // namespace segment_b

// Segment J: the batch trailer sums the nominal amount (100-114); the amount at 153-167 is the
// slip's face value, zeros where the remittance did not know it.
namespace segment_j {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_j;
// Only 223-224; the blank stretch goes on in the shared kReserved225, listed right after it in the
// table.
constexpr FieldSpec kReserved223{223, 2, Pad::Spaces, "uso exclusivo FEBRABAN"};

// Holds two different amounts, kNominalAmount and kAmount, which are easy to swap; the note above
// this namespace says which one the batch trailer sums.
inline constexpr std::array kFields{
    kBankCode,     kBatchNumber, kRecordType,     kSequence,       kSegment,       kMovementType,
    kMovementCode, kBarcode,     kPayeeName,      kDueDate,        kNominalAmount, kDiscount,
    kAdditions,    kPaymentDate, kAmount,         kCurrencyAmount, kItemKey,       kBankNumber,
    kReserved223,  kReserved225, kOccurrenceCodes};
} // namespace segment_j

// Segment N: the FEBRABAN arrangement up to 134; after it the tax's own part, by the batch's
// modality. The bank's table has none for modality 19.
namespace segment_n {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_n;
// Spans 111-230 as a single block, so it overlaps the separate tax fields declared below. It must
// not share a table with them: the same characters would be described twice.
constexpr FieldSpec kTaxPart{111, 120, Pad::Spaces, "informações do tributo"};

// DARF (16): the reference is numeric here.
constexpr FieldSpec kDarfReferenceNumber{143, 17, Pad::Zeros, "número de referência"};
// GARE (22, 23, 24).
constexpr FieldSpec kGareDueDate{135, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
// The GARE fields run without a gap from 135 to 230, each starting where the last one ends: this
// one takes 143-154 and the next starts at 155. Changing one width shifts all that follow.
constexpr FieldSpec kGareStateRegistration{143, 12, Pad::Zeros, "inscrição estadual"};
// One field for two alternative contents, as the label says; the spec itself doesn't tell which of
// them a record carries.
constexpr FieldSpec kGareActiveDebt{155, 13, Pad::Zeros, "dívida ativa / número de etiqueta"};
constexpr FieldSpec kGarePeriod{168, 6, Pad::Zeros, "período de referência"};
constexpr FieldSpec kGareInstallment{174, 13, Pad::Zeros, "número da parcela / notificação"};
constexpr FieldSpec kGareRevenue{187, 15, Pad::Zeros, "valor da receita", Kind::Amount};
constexpr FieldSpec kGareInterest{202, 14, Pad::Zeros, "valor dos juros", Kind::Amount};
constexpr FieldSpec kGareFine{216, 14, Pad::Zeros, "valor da multa", Kind::Amount};
// The single blank at 230 that brings the tax part up to the occurrence codes.
constexpr FieldSpec kGareReserved{230, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};
// IPVA (25), licensing (26) and DPVAT (27).
constexpr FieldSpec kVehicleYear{135, 4, Pad::Zeros, "exercício"};
// Covers 139-147, so it crosses position 143, where the DARF reference and the GARE state
// registration begin. The same characters mean different things by tax, and a record can only be
// read once its modality is known.
constexpr FieldSpec kVehicleRenavam{139, 9, Pad::Zeros, "RENAVAM"};
constexpr FieldSpec kVehicleState{148, 2, Pad::Spaces, "unidade da federação"};
constexpr FieldSpec kVehicleMunicipality{150, 5, Pad::Zeros, "código do município"};
// Seven characters, 155-161: a full plate fills the field and leaves nothing to pad.
constexpr FieldSpec kVehiclePlate{155, 7, Pad::Zeros, "placa"};
constexpr FieldSpec kVehicleInstallment{162, 1, Pad::Spaces, "opção de pagamento"};
constexpr FieldSpec kVehicleLicensing{163, 1, Pad::Spaces, "opção de retirada do CRLV"};
// Fills 164-230 (164 + 67 - 1), the rest of the tax part, because the vehicle fields end at 163.
constexpr FieldSpec kVehicleReserved{164, 67, Pad::Spaces, "uso exclusivo FEBRABAN"};

// The 16 fields that open all three tables below. A macro, because the array's size and type are
// deduced from a flat list of specs and another array can't be spliced into it. It has no trailing
// comma, so the user supplies one, and it is undefined after the last table to keep it from
// leaking into files that include this header.
#define VANTO_REAL_N_COMMON                                                                        \
    kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovementType, kMovementCode,       \
        kItemKey, kBankNumber, kTaxpayerName, kPaymentDate, kAmount, kRevenueCode, kTaxpayerKind,  \
        kTaxpayerId, kTaxCode
// Uses the numeric reference declared above; the other DARF fields come from the shared segment.
// With the common 16 it lists 24 fields.
inline constexpr std::array kDarfFields{VANTO_REAL_N_COMMON, kDarfPeriod,   kDarfReferenceNumber,
                                        kDarfPrincipal,      kDarfFine,     kDarfInterest,
                                        kDarfDueDate,        kDarfReserved, kOccurrenceCodes};
inline constexpr std::array kGareFields{
    VANTO_REAL_N_COMMON, kGareDueDate,     kGareStateRegistration, kGareActiveDebt,
    kGarePeriod,         kGareInstallment, kGareRevenue,           kGareInterest,
    kGareFine,           kGareReserved,    kOccurrenceCodes};
// Serves three modalities with one arrangement, so the installment and licensing options are
// listed for each of them, whichever tax is being paid.
inline constexpr std::array kVehicleFields{
    VANTO_REAL_N_COMMON,  kVehicleYear,    kVehicleRenavam,     kVehicleState,
    kVehicleMunicipality, kVehiclePlate,   kVehicleInstallment, kVehicleLicensing,
    kVehicleReserved,     kOccurrenceCodes};
#undef VANTO_REAL_N_COMMON
} // namespace segment_n

} // namespace vanto::remittance::real_fields
