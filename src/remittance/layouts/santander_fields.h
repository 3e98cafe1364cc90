#pragma once
// The fields of Santander's 240-character payment records, declared once: the writer puts them by
// these declarations, the return reader and the bank simulator take them by them, and the file
// inspector walks the record tables. The bank keeps the FEBRABAN tables for segment J-52 and the
// batch trailer; elsewhere it numbers its references (the company's identification at the bank)
// and has a segment I of its own.

#include "remittance/layouts/cnab240_fields.h"

#include <array>

namespace vanto::remittance::santander_fields {

using namespace cnab240_fields;

// The company and its account, in both headers: the digits are numeric, and there is no
// branch/account digit.
constexpr FieldSpec kAgreementNumber{33, 20, Pad::Zeros, "convênio"};
constexpr FieldSpec kBranchDigitNumber{58, 1, Pad::Zeros, "dígito da agência"};
constexpr FieldSpec kAccountDigitNumber{71, 1, Pad::Zeros, "dígito da conta"};
constexpr FieldSpec kReserved72{72, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};

#define VANTO_SANTANDER_COMPANY                                                                    \
    kCompanyKind, kCompanyDocument, kAgreementNumber, kBranch, kBranchDigitNumber, kAccount,       \
        kAccountDigitNumber, kReserved72, kCompanyName

namespace file_header {
using namespace cnab240_fields;
using namespace cnab240_fields::file_header;
using cnab240_fields::file_header::kSequence;
constexpr FieldSpec kReserved172{172, 59, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kReserved231{231, 10, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode, kBatchNumber, kRecordType, kReserved9,   VANTO_SANTANDER_COMPANY,
    kBankName, kReserved133, kDirection,  kDate,        kTime,
    kSequence, kVersion,     kDensity,    kReserved172, kReserved231};
} // namespace file_header

namespace batch_header {
using namespace cnab240_fields;
using namespace cnab240_fields::batch_header;
constexpr FieldSpec kAddressNumber{173, 5, Pad::Zeros, "número"};
constexpr FieldSpec kAddressComplement{178, 15, Pad::Spaces, "complemento"};
constexpr FieldSpec kReserved223{223, 8, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode,          kBatchNumber, kRecordType,
                                    kOperation,         kServiceType, kForm,
                                    kVersion,           kReserved17,  VANTO_SANTANDER_COMPANY,
                                    kMessage,           kAddress,     kAddressNumber,
                                    kAddressComplement, kCity,        kPostalCode,
                                    kPostalCodeSuffix,  kState,       kReserved223,
                                    kOccurrences};
} // namespace batch_header

#undef VANTO_SANTANDER_COMPANY

// Segment A: the bank's own number is numeric, the effective amount is the gross amount, and
// there is no DOC or TED purpose.
namespace segment_a {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_a;
constexpr FieldSpec kBankNumberNumber{135, 20, Pad::Zeros, "nosso número"};
constexpr FieldSpec kReserved218{218, 12, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode,          kBatchNumber,
                                    kRecordType,        kSequence,
                                    kSegment,           kMovementType,
                                    kMovementCode,      kClearing,
                                    kPayeeBank,         kPayeeBranch,
                                    kPayeeBranchDigit,  kPayeeAccount,
                                    kPayeeAccountDigit, kPayeeBranchAccountDigit,
                                    kPayeeName,         kItemKey,
                                    kPaymentDate,       kCurrency,
                                    kCurrencyAmount,    kAmount,
                                    kBankNumberNumber,  kEffectiveDate,
                                    kEffectiveAmount,   kInformation,
                                    kReserved218,       kNotice,
                                    kOccurrenceCodes};
} // namespace segment_a

// Segment B: after an A and after an N; the postal code in one field, and the time of writing.
namespace segment_b {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_b;
constexpr FieldSpec kStreetNumber{63, 5, Pad::Spaces, "número"};
constexpr FieldSpec kStreetComplement{68, 15, Pad::Spaces, "complemento"};
constexpr FieldSpec kFullPostalCode{118, 8, Pad::Zeros, "CEP"};
constexpr FieldSpec kTime{211, 4, Pad::Zeros, "horário de envio"};
constexpr FieldSpec kReserved215{215, 11, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kBankUse226{226, 4, Pad::Zeros, "uso exclusivo do banco"};
constexpr FieldSpec kBankUse230{230, 1, Pad::Zeros, "uso exclusivo do banco"};
constexpr FieldSpec kReserved231{231, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kReserved232{232, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode,   kBatchNumber,    kRecordType,  kSequence,     kSegment,          kReserved15,
    kPayeeKind,  kPayeeDocument,  kStreet,      kStreetNumber, kStreetComplement, kDistrict,
    kCity,       kFullPostalCode, kState,       kDueDate,      kDocumentAmount,   kRebate,
    kDiscount,   kInterest,       kFine,        kTime,         kReserved215,      kBankUse226,
    kBankUse230, kReserved231,    kReserved232, kReserved233};
} // namespace segment_b

// Segment J: the company's identification at the bank where the standard has the bank's number,
// and no currency code.
namespace segment_j {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_j;
constexpr FieldSpec kCompanyId{203, 20, Pad::Zeros, "identificação da empresa no banco"};
constexpr FieldSpec kReserved223{223, 2, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode,     kBatchNumber, kRecordType,     kSequence,       kSegment,       kMovementType,
    kMovementCode, kBarcode,     kPayeeName,      kDueDate,        kNominalAmount, kDiscount,
    kAdditions,    kPaymentDate, kAmount,         kCurrencyAmount, kItemKey,       kCompanyId,
    kReserved223,  kReserved225, kOccurrenceCodes};
} // namespace segment_j

// Segment I: an identified transfer (form 35), the bank's own record.
namespace segment_i {
using namespace cnab240_fields;
constexpr FieldSpec kReserved18{18, 15, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kCompanyName{33, 40, Pad::Spaces, "nome da empresa"};
constexpr FieldSpec kDescription{73, 40, Pad::Spaces, "descrição"};
constexpr FieldSpec kAmount{113, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kPaymentDate{128, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kItemKey{136, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kCompanyId{156, 20, Pad::Zeros, "identificação da empresa no banco"};
constexpr FieldSpec kAgreement{176, 9, Pad::Spaces, "convênio"};
constexpr FieldSpec kReserved185{185, 46, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode,     kBatchNumber, kRecordType,  kSequence,    kSegment,        kMovementType,
    kMovementCode, kReserved18,  kCompanyName, kDescription, kAmount,         kPaymentDate,
    kItemKey,      kCompanyId,   kAgreement,   kReserved185, kOccurrenceCodes};
} // namespace segment_i

// Segment O: the bar code is numeric, and the company's identification at the bank follows the
// key.
namespace segment_o {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_o;
constexpr FieldSpec kBarcodeNumber{18, 44, Pad::Zeros, "código de barras"};
constexpr FieldSpec kCompanyId{143, 20, Pad::Zeros, "identificação da empresa no banco"};

inline constexpr std::array kFields{kBankCode,  kBatchNumber,  kRecordType,   kSequence,
                                    kSegment,   kMovementType, kMovementCode, kBarcodeNumber,
                                    kPayeeName, kDueDate,      kPaymentDate,  kAmount,
                                    kItemKey,   kCompanyId,    kReserved163,  kOccurrenceCodes};
} // namespace segment_o

// Segment N: the company's identification at the bank where the standard has the bank's number;
// after the taxpayer, the tax's own part by the batch's form of payment.
namespace segment_n {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_n;
constexpr FieldSpec kCompanyId{38, 20, Pad::Zeros, "identificação da empresa no banco"};

// DARF (16): the reference is numeric.
constexpr FieldSpec kDarfReferenceNumber{143, 17, Pad::Zeros, "número de referência"};
// GARE (22, 23, 24).
constexpr FieldSpec kGareDueDate{135, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kGareStateRegistration{143, 12, Pad::Zeros, "inscrição estadual"};
constexpr FieldSpec kGareActiveDebt{155, 13, Pad::Zeros, "dívida ativa / número de etiqueta"};
constexpr FieldSpec kGarePeriod{168, 6, Pad::Zeros, "período de referência"};
constexpr FieldSpec kGareInstallment{174, 13, Pad::Zeros, "número da parcela / notificação"};
constexpr FieldSpec kGareRevenue{187, 15, Pad::Zeros, "valor da receita", Kind::Amount};
constexpr FieldSpec kGareInterest{202, 14, Pad::Zeros, "valor dos juros", Kind::Amount};
constexpr FieldSpec kGareFine{216, 14, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kGareReserved{230, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};
// IPVA (25), licensing (26) and DPVAT (27).
constexpr FieldSpec kVehicleYear{135, 4, Pad::Zeros, "exercício"};
constexpr FieldSpec kVehicleRenavam{139, 9, Pad::Zeros, "RENAVAM"};
constexpr FieldSpec kVehicleState{148, 2, Pad::Spaces, "unidade da federação"};
constexpr FieldSpec kVehicleMunicipality{150, 5, Pad::Zeros, "código do município"};
constexpr FieldSpec kVehiclePlate{155, 7, Pad::Zeros, "placa"};
constexpr FieldSpec kVehicleInstallment{162, 1, Pad::Spaces, "opção de pagamento"};
constexpr FieldSpec kVehicleLicensing{163, 1, Pad::Zeros, "opção de retirada do CRLV"};
constexpr FieldSpec kVehicleNewRenavam{164, 12, Pad::Zeros, "novo RENAVAM"};
constexpr FieldSpec kVehicleReserved{176, 55, Pad::Spaces, "uso exclusivo FEBRABAN"};

#define VANTO_SANTANDER_N_COMMON                                                                   \
    kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovementType, kMovementCode,       \
        kItemKey, kCompanyId, kTaxpayerName, kPaymentDate, kAmount, kRevenueCode, kTaxpayerKind,   \
        kTaxpayerId, kTaxCode
inline constexpr std::array kDarfFields{VANTO_SANTANDER_N_COMMON,
                                        kDarfPeriod,
                                        kDarfReferenceNumber,
                                        kDarfPrincipal,
                                        kDarfFine,
                                        kDarfInterest,
                                        kDarfDueDate,
                                        kDarfReserved,
                                        kOccurrenceCodes};
inline constexpr std::array kGpsFields{VANTO_SANTANDER_N_COMMON, kGpsPeriod,         kGpsAmount,
                                       kGpsOtherEntities,        kGpsMonetaryUpdate, kGpsReserved,
                                       kOccurrenceCodes};
inline constexpr std::array kSimplesFields{
    VANTO_SANTANDER_N_COMMON, kSimplesPeriod, kSimplesRevenue,  kSimplesRate,
    kSimplesPrincipal,        kSimplesFine,   kSimplesInterest, kSimplesReserved,
    kOccurrenceCodes};
inline constexpr std::array kGareFields{
    VANTO_SANTANDER_N_COMMON, kGareDueDate, kGareStateRegistration, kGareActiveDebt, kGarePeriod,
    kGareInstallment,         kGareRevenue, kGareInterest,          kGareFine,       kGareReserved,
    kOccurrenceCodes};
inline constexpr std::array kVehicleFields{
    VANTO_SANTANDER_N_COMMON, kVehicleYear,     kVehicleRenavam,     kVehicleState,
    kVehicleMunicipality,     kVehiclePlate,    kVehicleInstallment, kVehicleLicensing,
    kVehicleNewRenavam,       kVehicleReserved, kOccurrenceCodes};
#undef VANTO_SANTANDER_N_COMMON
} // namespace segment_n

// The standard's own records, under the bank's name.
namespace segment_j52 {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_j52;
} // namespace segment_j52
namespace batch_trailer {
using namespace cnab240_fields;
using namespace cnab240_fields::batch_trailer;
} // namespace batch_trailer

// File trailer: no accounts for reconciliation.
namespace file_trailer {
using namespace cnab240_fields;
using namespace cnab240_fields::file_trailer;
constexpr FieldSpec kReserved30{30, 211, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode, kBatchNumber, kRecordType, kReserved9,
                                    kBatches,  kRecords,     kReserved30};
} // namespace file_trailer

} // namespace vanto::remittance::santander_fields
