#pragma once
// The fields of HSBC's 240-character payment records, declared once: the writer puts them by
// these declarations, the return reader and the bank simulator take them by them, and the file
// inspector walks the record tables. The frame (bank, batch, record type, sequence, segment) is
// the standard's.

#include "remittance/layouts/cnab240_fields.h"

#include <array>

namespace vanto::remittance::hsbc_fields {

using namespace cnab240_fields;

// The company and its account, in the file header and in every batch header.
constexpr FieldSpec kCompanyCode{33, 6, Pad::Zeros, "código da empresa"};
constexpr FieldSpec kReserved39{39, 14, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kReserved58{58, 1, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kReserved72{72, 1, Pad::Spaces, "uso exclusivo HSBC"};

namespace file_header {
using namespace cnab240_fields::file_header;
using cnab240_fields::file_header::kSequence;
// The bank's service ("CPG", supplier payments) and, in a return, the kind of return: "1" a
// file consistency report, any other digit a payment confirmation. A remittance leaves it blank.
constexpr FieldSpec kService{172, 3, Pad::Spaces, "serviço"};
constexpr FieldSpec kCentury{175, 3, Pad::Spaces, "indicador de século"};
constexpr FieldSpec kReserved178{178, 3, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kReturnKind{181, 1, Pad::Zeros, "tipo de retorno", Kind::Optional};
constexpr FieldSpec kReserved182{182, 59, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{
    kBankCode,    kBatchNumber, kRecordType, kReserved9,   kCompanyKind, kCompanyDocument,
    kCompanyCode, kReserved39,  kBranch,     kReserved58,  kAccount,     kAccountDigit,
    kReserved72,  kCompanyName, kBankName,   kReserved133, kDirection,   kDate,
    kTime,        kSequence,    kVersion,    kDensity,     kService,     kCentury,
    kReserved178, kReturnKind,  kReserved182};
} // namespace file_header

namespace batch_header {
using namespace cnab240_fields::batch_header;
constexpr FieldSpec kCheque{223, 1, Pad::Spaces, "emissão de cheque"};
constexpr FieldSpec kReserved224{224, 17, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{
    kBankCode,     kBatchNumber, kRecordType,  kOperation,        kServiceType,
    kForm,         kVersion,     kReserved17,  kCompanyKind,      kCompanyDocument,
    kCompanyCode,  kReserved39,  kBranch,      kReserved58,       kAccount,
    kAccountDigit, kReserved72,  kCompanyName, kMessage,          kAddress,
    kAddressMore,  kCity,        kPostalCode,  kPostalCodeSuffix, kState,
    kCheque,       kReserved224};
} // namespace batch_header

// Segment A: credits, transfers and GPS.
namespace segment_a {
// As the standard declares them.
using cnab240_fields::segment_a::kCurrency;
using cnab240_fields::segment_a::kPayeeAccount;
using cnab240_fields::segment_a::kPayeeAccountDigit;
using cnab240_fields::segment_a::kPayeeBank;
using cnab240_fields::segment_a::kPayeeBranch;
using cnab240_fields::segment_a::kPayeeName;
using cnab240_fields::segment_a::kPaymentDate;
constexpr FieldSpec kClearing{18, 3, Pad::Spaces, "código da câmara centralizadora"};
constexpr FieldSpec kReserved29{29, 1, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kReserved43{43, 1, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kItemKey{74, 16, Pad::Spaces, "seu número"};
constexpr FieldSpec kReserved90{90, 4, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kReserved105{105, 17, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kAmount{122, 13, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kNotice{135, 1, Pad::Spaces, "aviso ao favorecido"};
constexpr FieldSpec kReserved136{136, 94, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kFixedZero{230, 1, Pad::Zeros, "indicador fixo"};

inline constexpr std::array kFields{
    kBankCode,     kBatchNumber,  kRecordType,        kSequence,   kSegment,
    kMovementType, kMovementCode, kClearing,          kPayeeBank,  kPayeeBranch,
    kReserved29,   kPayeeAccount, kPayeeAccountDigit, kReserved43, kPayeeName,
    kItemKey,      kReserved90,   kPaymentDate,       kCurrency,   kReserved105,
    kAmount,       kNotice,       kReserved136,       kFixedZero,  kOccurrenceCodes};
} // namespace segment_a

// Segment B: the payee's document and address.
namespace segment_b {
// As the standard declares them.
using cnab240_fields::segment_b::kCity;
using cnab240_fields::segment_b::kDistrict;
using cnab240_fields::segment_b::kPayeeDocument;
using cnab240_fields::segment_b::kPayeeKind;
using cnab240_fields::segment_b::kState;
using cnab240_fields::segment_b::kStreet;
using cnab240_fields::segment_b::kStreetMore;
constexpr FieldSpec kReserved15{15, 3, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kPostalCode{118, 5, Pad::Spaces, "CEP"};
constexpr FieldSpec kPostalCodeSuffix{123, 3, Pad::Spaces, "complemento do CEP"};
constexpr FieldSpec kReserved128{128, 113, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{kBankCode,   kBatchNumber,      kRecordType, kSequence,
                                    kSegment,    kReserved15,       kPayeeKind,  kPayeeDocument,
                                    kStreet,     kStreetMore,       kDistrict,   kCity,
                                    kPostalCode, kPostalCodeSuffix, kState,      kReserved128};
} // namespace segment_b

// Segment D: the GPS guide of the item's A.
namespace segment_d {
constexpr FieldSpec kReserved15{15, 25, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kTaxpayer{40, 14, Pad::Zeros, "identificador do contribuinte"};
constexpr FieldSpec kPaymentCode{54, 4, Pad::Zeros, "código de pagamento"};
constexpr FieldSpec kCompetence{58, 6, Pad::Zeros, "competência (mês e ano)"};
constexpr FieldSpec kInssAmount{64, 15, Pad::Zeros, "valor do INSS", Kind::Amount};
constexpr FieldSpec kOtherEntities{79, 15, Pad::Zeros, "valor de outras entidades", Kind::Amount};
constexpr FieldSpec kUpdate{94, 15, Pad::Zeros, "atualização monetária", Kind::Amount};
constexpr FieldSpec kReserved109{109, 132, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{
    kBankCode,    kBatchNumber, kRecordType, kSequence,      kSegment, kReserved15, kTaxpayer,
    kPaymentCode, kCompetence,  kInssAmount, kOtherEntities, kUpdate,  kReserved109};
} // namespace segment_d

// Segment J: bank slips, the bar code in its parts. The due date is day first for a slip of
// HSBC and year first for another bank's.
namespace segment_j {
// As the standard declares them.
using cnab240_fields::segment_j::kItemKey;
using cnab240_fields::segment_j::kPayeeName;
using cnab240_fields::segment_j::kPaymentDate;
constexpr FieldSpec kBarcodeBank{18, 3, Pad::Zeros, "banco do código de barras"};
constexpr FieldSpec kBarcodeCurrency{21, 1, Pad::Zeros, "moeda do código de barras"};
constexpr FieldSpec kBarcodeDigit{22, 1, Pad::Zeros, "dígito do código de barras"};
constexpr FieldSpec kDueFactor{23, 4, Pad::Zeros, "fator de vencimento"};
constexpr FieldSpec kFaceValue{27, 10, Pad::Zeros, "valor do código de barras", Kind::Amount};
constexpr FieldSpec kFreeField{37, 25, Pad::Spaces, "campo livre do código de barras"};
constexpr FieldSpec kDueDate{92, 8, Pad::Zeros, "data de vencimento"};
constexpr FieldSpec kReserved100{100, 2, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kDocumentAmount{102, 13, Pad::Zeros, "valor do documento", Kind::Amount};
constexpr FieldSpec kReserved115{115, 2, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kDiscount{117, 13, Pad::Zeros, "valor do desconto e abatimento", Kind::Amount};
constexpr FieldSpec kReserved130{130, 2, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kAdditions{132, 13, Pad::Zeros, "valor da mora e multa", Kind::Amount};
constexpr FieldSpec kReserved153{153, 2, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kAmount{155, 13, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kReserved168{168, 2, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kCurrencyAmount{170, 13, Pad::Zeros, "quantidade da moeda"};
constexpr FieldSpec kReserved203{203, 22, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kNotice{225, 1, Pad::Spaces, "aviso ao favorecido"};
constexpr FieldSpec kReserved226{226, 5, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{
    kBankCode,       kBatchNumber,    kRecordType,  kSequence,        kSegment,
    kMovementType,   kMovementCode,   kBarcodeBank, kBarcodeCurrency, kBarcodeDigit,
    kDueFactor,      kFaceValue,      kFreeField,   kPayeeName,       kDueDate,
    kReserved100,    kDocumentAmount, kReserved115, kDiscount,        kReserved130,
    kAdditions,      kPaymentDate,    kReserved153, kAmount,          kReserved168,
    kCurrencyAmount, kItemKey,        kReserved203, kNotice,          kReserved226,
    kOccurrenceCodes};
} // namespace segment_j

// Batch trailer: the sum of the amounts is 15 digits at 27-41; a slip batch adds zeros at 43-57.
namespace batch_trailer {
using cnab240_fields::batch_trailer::kRecords;
using cnab240_fields::batch_trailer::kReserved9;
constexpr FieldSpec kReserved24{24, 3, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kTotal{27, 15, Pad::Zeros, "somatória dos valores do lote", Kind::Amount};
constexpr FieldSpec kReserved42{42, 1, Pad::Spaces, "uso exclusivo HSBC"};
constexpr FieldSpec kSlipZeros{43, 15, Pad::Zeros, "somatória de quantidade de moedas",
                               Kind::Optional};
constexpr FieldSpec kReserved58{58, 183, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{kBankCode,  kBatchNumber, kRecordType, kReserved9,
                                    kRecords,   kReserved24,  kTotal,      kReserved42,
                                    kSlipZeros, kReserved58};
} // namespace batch_trailer

namespace file_trailer {
using cnab240_fields::file_trailer::kBatches;
using cnab240_fields::file_trailer::kRecords;
using cnab240_fields::file_trailer::kReserved9;
constexpr FieldSpec kReserved30{30, 211, Pad::Spaces, "uso exclusivo HSBC"};

inline constexpr std::array kFields{kBankCode, kBatchNumber, kRecordType, kReserved9,
                                    kBatches,  kRecords,     kReserved30};
} // namespace file_trailer

} // namespace vanto::remittance::hsbc_fields
