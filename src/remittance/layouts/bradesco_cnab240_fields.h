/*
 * Declares, as compile-time constants, the positions that Bradesco's own CNAB 240 segments use,
 * and groups them into one table per record form. Each segment namespace pulls in the standard
 * fields with a using directive and adds or redeclares what differs, so a writer can reach both
 * kinds through a single alias. A name declared here wins over a standard one of the same name.
 * Different forms of a segment reuse the same positions, so a record must be filled from one form
 * only. A field that changes needs its neighbours and its table checked with it.
 */
#pragma once
// The fields where Bradesco's CNAB 240 departs from the standard's (cnab240_fields.h): instant
// payments in segments A, B and J-52, the tail of segment B, and the state taxes of segment N.

#include "remittance/layouts/cnab240_fields.h"

#include <array>

namespace vanto::remittance::bradesco_cnab240_fields {

using namespace cnab240_fields;

// Segment A of an instant payment: no payee account.
namespace segment_a {
using namespace cnab240_fields::segment_a;
// Starts at 21 and is 23 wide, so it ends at 43 and blanks bank, branch and account in one go.
constexpr FieldSpec kPixReserved{21, 23, Pad::Spaces, "banco, agência e conta (em branco no PIX)"};
constexpr FieldSpec kPixInformation{178, 40, Pad::Spaces, "informação ao recebedor PIX"};

// Lists the fields of the PIX form alone: kPixReserved stands where the payee account would be,
// and kPixInformation takes positions 178-217.
inline constexpr std::array kPixFields{
    kBankCode,     kBatchNumber,   kRecordType,      kSequence,       kSegment,
    kMovementType, kMovementCode,  kClearing,        kPixReserved,    kPayeeName,
    kItemKey,      kPaymentDate,   kCurrency,        kCurrencyAmount, kAmount,
    kBankNumber,   kEffectiveDate, kEffectiveAmount, kPixInformation, kDocPurpose,
    kTedPurpose,   kAccountKind,   kReserved227,     kNotice,         kOccurrenceCodes};
} // namespace segment_a

// Segment B: Bradesco leaves 227-240 blank; an instant payment's B carries the key.
namespace segment_b {
using namespace cnab240_fields::segment_b;
// 227 + 14 - 1 = 240, the end of the line. Both forms of segment B close with this field.
constexpr FieldSpec kReserved227{227, 14, Pad::Spaces, "uso exclusivo do banco"};
// Shares its start with kReserved15, so a record has one or the other: the key type in a PIX
// record, blanks in any other.
constexpr FieldSpec kPixKeyType{15, 3, Pad::Spaces, "forma de iniciação (tipo de chave)"};
// This field, the information and the key follow each other without a gap: 33-62, 63-127 and
// 128-226. A change of one width moves the start of the next.
constexpr FieldSpec kPixAddress{33, 30, Pad::Spaces, "endereço / QR code"};
constexpr FieldSpec kPixInformation{63, 65, Pad::Spaces, "informação ao recebedor PIX"};
constexpr FieldSpec kPixKey{128, 99, Pad::Spaces, "chave PIX"};

// Unqualified names resolve to this namespace first, so kReserved227 here is the field declared
// above.
inline constexpr std::array kFields{
    kBankCode,   kBatchNumber,      kRecordType, kSequence,   kSegment,        kReserved15,
    kPayeeKind,  kPayeeDocument,    kStreet,     kStreetMore, kDistrict,       kCity,
    kPostalCode, kPostalCodeSuffix, kState,      kDueDate,    kDocumentAmount, kRebate,
    kDiscount,   kInterest,         kFine,       kPayeeCode,  kNotice,         kReserved227};
inline constexpr std::array kPixFields{kBankCode,   kBatchNumber,    kRecordType, kSequence,
                                       kSegment,    kPixKeyType,     kPayeeKind,  kPayeeDocument,
                                       kPixAddress, kPixInformation, kPixKey,     kReserved227};
} // namespace segment_b

// Segment J-52 of an instant payment: the QR code and the key in place of the drawer.
namespace segment_j52 {
using namespace cnab240_fields::segment_j52;
// QR code (132-210) and key (211-240) fill exactly the span of kPixReserved, 132-240.
// WriteSegmentJ52 puts the pair or the blank field, never both.
constexpr FieldSpec kPixQrCode{132, 79, Pad::Spaces, "QR code PIX"};
constexpr FieldSpec kPixKey{211, 30, Pad::Spaces, "chave PIX"};
constexpr FieldSpec kPixReserved{132, 109, Pad::Spaces, "uso exclusivo FEBRABAN"};

// Describes the form with QR code and key; kPixReserved, which overlaps them, is not in the table.
inline constexpr std::array kPixFields{
    kBankCode,      kBatchNumber,    kRecordType, kSequence,      kSegment,   kReserved15,
    kMovementCode,  kOptionalRecord, kPayerKind,  kPayerDocument, kPayerName, kPayeeKind,
    kPayeeDocument, kPayeeName,      kPixQrCode,  kPixKey};
} // namespace segment_j52

// Segment N of the state taxes: GARE (form 21) and DARJ, IPVA, DPVAT (22 to 24).
namespace segment_n {
using namespace cnab240_fields::segment_n;
// The GARE fields run without a gap from 133 to 230. The widths of the registration and the
// reference, 8 and 16, are repeated as digit counts in PutTaxFields and must change together with
// them.
constexpr FieldSpec kGareStateRegistration{133, 8, Pad::Zeros, "inscrição estadual"};
constexpr FieldSpec kGareReference{141, 16, Pad::Zeros, "número de referência"};
constexpr FieldSpec kGarePrincipal{157, 15, Pad::Zeros, "valor da receita", Kind::Amount};
constexpr FieldSpec kGareUpdate{172, 15, Pad::Zeros, "atualização monetária", Kind::Amount};
constexpr FieldSpec kGareInterest{187, 15, Pad::Zeros, "valor da mora", Kind::Amount};
constexpr FieldSpec kGareFine{202, 15, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kGareDueDate{217, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kGarePeriod{225, 6, Pad::Zeros, "período de referência"};

// The second form covers the same 133-230 with another division. Its digit counts, 12 for the
// registration and 13 for debt and instalment, are likewise repeated in PutTaxFields.
constexpr FieldSpec kStateTaxCode{133, 2, Pad::Zeros, "código de identificação do tributo"};
constexpr FieldSpec kStateDueDate{135, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kStateRegistration{143, 12, Pad::Zeros, "inscrição estadual"};
constexpr FieldSpec kActiveDebt{155, 13, Pad::Zeros, "dívida ativa / número de etiqueta"};
constexpr FieldSpec kStatePeriod{168, 6, Pad::Zeros, "período de referência"};
constexpr FieldSpec kInstalment{174, 13, Pad::Zeros, "número da parcela / notificação"};
constexpr FieldSpec kStatePrincipal{187, 15, Pad::Zeros, "valor da receita", Kind::Amount};
constexpr FieldSpec kStateInterest{202, 14, Pad::Zeros, "valor dos juros/encargos", Kind::Amount};
constexpr FieldSpec kStateFine{216, 14, Pad::Zeros, "valor da multa", Kind::Amount};
// A single blank that brings this form to position 230, where the GARE form ends with its period.
constexpr FieldSpec kStateReserved{230, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};

// The 15 fields that both forms share, kept in one place so the tables cannot drift apart. A macro
// ignores namespaces, hence the #undef after the last use.
#define VANTO_BRADESCO240_N_COMMON                                                                 \
    kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovementType, kMovementCode,       \
        kItemKey, kBankNumber, kTaxpayerName, kPaymentDate, kAmount, kRevenueCode, kTaxpayerKind,  \
        kTaxpayerId
inline constexpr std::array kGareFields{VANTO_BRADESCO240_N_COMMON,
                                        kGareStateRegistration,
                                        kGareReference,
                                        kGarePrincipal,
                                        kGareUpdate,
                                        kGareInterest,
                                        kGareFine,
                                        kGareDueDate,
                                        kGarePeriod,
                                        kOccurrenceCodes};
// Differs from kGareFields only between the common fields and the occurrence codes.
inline constexpr std::array kStateFields{VANTO_BRADESCO240_N_COMMON,
                                         kStateTaxCode,
                                         kStateDueDate,
                                         kStateRegistration,
                                         kActiveDebt,
                                         kStatePeriod,
                                         kInstalment,
                                         kStatePrincipal,
                                         kStateInterest,
                                         kStateFine,
                                         kStateReserved,
                                         kOccurrenceCodes};
#undef VANTO_BRADESCO240_N_COMMON
} // namespace segment_n

} // namespace vanto::remittance::bradesco_cnab240_fields
