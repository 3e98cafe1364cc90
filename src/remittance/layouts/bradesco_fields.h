/*
 * Describes each record of the 500-character file as constants that give start, width, padding,
 * label and, for dates and amounts, a kind. Starts count from 1, and the fields of a table follow
 * each other without gaps or overlaps up to position 500. The header, detail and trailer
 * namespaces each have a kFields table and share the record type and number declared outside them.
 * The detail has four tables, because positions 374-413 are divided differently according to the
 * kind of payment. Widening a field therefore means moving every later one and checking each table
 * that contains it.
 */
#pragma once
// The fields of Bradesco's 500-character payment records, declared once: the writer puts them
// by these declarations, the return reader and the bank simulator take them by them, and the
// file inspector walks the record tables. Positions and widths are those of the bank's table.

#include "remittance/record.h"

#include <array>

namespace vanto::remittance::bradesco_fields {

// The last field confirms it: the record number starts at 495 and is 6 wide, so it ends at 500.
constexpr int kLineLength = 500;

// Every record starts with its type and ends with its number in the file.
constexpr FieldSpec kRecordType{1, 1, Pad::Zeros, "tipo de registro"};
// Six digits number at most 999999 records in a file.
constexpr FieldSpec kRecordNumber{495, 6, Pad::Zeros, "número sequencial do registro"};

// The value of kRecordType, position 1, tells the three records apart. They are characters, not
// numbers.
constexpr char kHeaderType = '0';
constexpr char kDetailType = '1';
constexpr char kTrailerType = '9';

namespace header {
// Company code, kind and document take 2-9, 10 and 11-25, and the name starts right after them at
// 26.
constexpr FieldSpec kCompanyCode{2, 8, Pad::Zeros, "código de comunicação"};
constexpr FieldSpec kCompanyKind{10, 1, Pad::Zeros, "tipo de inscrição da empresa"};
constexpr FieldSpec kCompanyDocument{11, 15, Pad::Zeros, "CNPJ da empresa"};
constexpr FieldSpec kCompanyName{26, 40, Pad::Spaces, "nome da empresa"};
constexpr FieldSpec kService{66, 2, Pad::Zeros, "tipo de serviço"};
constexpr FieldSpec kOrigin{68, 1, Pad::Zeros, "código de origem"};
constexpr FieldSpec kFileNumber{69, 5, Pad::Zeros, "número da remessa"};
constexpr FieldSpec kReturnNumber{74, 5, Pad::Zeros, "número do retorno"};
// Dates in this layout are written year first, while the state-tax dates of Bradesco's CNAB 240
// put the day first. The kind carries that difference, as both are eight digits wide.
constexpr FieldSpec kDate{79, 8, Pad::Zeros, "data da gravação do arquivo", Kind::DateYyyyMmDd};
constexpr FieldSpec kTime{87, 6, Pad::Zeros, "hora da gravação do arquivo"};
constexpr FieldSpec kDensity{93, 13, Pad::Spaces, "densidade de gravação"};
// "0" in a remittance; anything else in the bank's return.
constexpr FieldSpec kProcessingType{106, 1, Pad::Zeros, "tipo de processamento"};
// Fills the header up to the record number: 107 + 388 = 495. The number in a name like this one is
// the field's start, so moving the field calls for a new name.
constexpr FieldSpec kReserved107{107, 388, Pad::Spaces, "reserva"};

inline constexpr std::array kFields{kRecordType,     kCompanyCode, kCompanyKind, kCompanyDocument,
                                    kCompanyName,    kService,     kOrigin,      kFileNumber,
                                    kReturnNumber,   kDate,        kTime,        kDensity,
                                    kProcessingType, kReserved107, kRecordNumber};
} // namespace header

namespace detail {
// Kind and document of the payee form a pair, one digit followed by 15.
constexpr FieldSpec kPayeeKind{2, 1, Pad::Zeros, "tipo de inscrição do favorecido"};
constexpr FieldSpec kDocument{3, 15, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kName{18, 30, Pad::Spaces, "nome do favorecido"};
constexpr FieldSpec kAddress{48, 40, Pad::Spaces, "endereço do favorecido"};
constexpr FieldSpec kPostalCode{88, 8, Pad::Zeros, "CEP do favorecido"};
constexpr FieldSpec kBank{96, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kBranch{99, 5, Pad::Zeros, "agência do favorecido"};
// Padded with spaces, unlike the branch number before it, so a missing digit shows as a blank and
// not as zero. The account digit works the same way and is two wide.
constexpr FieldSpec kBranchDigit{104, 1, Pad::Spaces, "dígito da agência"};
constexpr FieldSpec kAccount{105, 13, Pad::Zeros, "conta corrente do favorecido"};
constexpr FieldSpec kAccountDigit{118, 2, Pad::Spaces, "dígito da conta corrente"};
// The item identifier: the type marker and the item's key, or a modality 30 tracking code.
constexpr FieldSpec kItemKey{120, 16, Pad::Spaces, "número do pagamento"};
constexpr FieldSpec kPortfolio{136, 3, Pad::Zeros, "carteira"};
constexpr FieldSpec kBankNumber{139, 12, Pad::Zeros, "nosso número"};
constexpr FieldSpec kReserved151{151, 15, Pad::Spaces, "seu número"};
// Due date, issue date and discount limit stand in a row of eight digits each: 166-173, 174-181
// and 182-189.
constexpr FieldSpec kDueDate{166, 8, Pad::Zeros, "data de vencimento", Kind::DateYyyyMmDd};
constexpr FieldSpec kIssueDate{174, 8, Pad::Zeros, "data de emissão do documento",
                               Kind::DateYyyyMmDd};
constexpr FieldSpec kDiscountDate{182, 8, Pad::Zeros, "data limite para desconto",
                                  Kind::DateYyyyMmDd};
constexpr FieldSpec kZero190{190, 1, Pad::Zeros, "zero fixo"};
// Four digits here and ten in the next field are also the widths of due factor and value in a
// Brazilian bank slip's bar code.
constexpr FieldSpec kDueFactor{191, 4, Pad::Zeros, "fator de vencimento"};
// Only ten digits, against 15 in the amounts that follow, so the largest value is 99.999.999,99.
// An amount of 150,75 is held as 15075 cents.
constexpr FieldSpec kDocumentAmount{195, 10, Pad::Zeros, "valor do documento", Kind::Amount};
constexpr FieldSpec kPaymentAmount{205, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
// Discount and additions are the 220-234 and 235-249 that Charges in bradesco.h names for its
// discountField and additionField.
constexpr FieldSpec kDiscount{220, 15, Pad::Zeros, "valor do desconto", Kind::Amount};
constexpr FieldSpec kAdditions{235, 15, Pad::Zeros, "valor do acréscimo", Kind::Amount};
constexpr FieldSpec kDocumentType{250, 2, Pad::Zeros, "tipo de documento"};
constexpr FieldSpec kDocumentNumber{252, 10, Pad::Zeros, "número da nota fiscal / fatura"};
constexpr FieldSpec kSeries{262, 2, Pad::Spaces, "série do documento"};
// The modality decides which of the four tables describes positions 374-413, so a reader has to
// take this field first.
constexpr FieldSpec kModality{264, 2, Pad::Zeros, "modalidade de pagamento"};
constexpr FieldSpec kPaymentDate{266, 8, Pad::Zeros, "data efetiva do pagamento",
                                 Kind::DateYyyyMmDd};
constexpr FieldSpec kCurrency{274, 3, Pad::Spaces, "moeda"};
constexpr FieldSpec kSituation{277, 2, Pad::Zeros, "situação do agendamento"};
constexpr FieldSpec kOccurrenceCodes{279, 10, Pad::Spaces, "informação de retorno"};
constexpr FieldSpec kMovementType{289, 1, Pad::Zeros, "tipo de movimento"};
constexpr FieldSpec kMovementCode{290, 2, Pad::Zeros, "código do movimento"};
constexpr FieldSpec kBalanceTime{292, 4, Pad::Spaces, "horário para consulta de saldo"};
constexpr FieldSpec kReserved296{296, 76, Pad::Spaces, "saldo disponível / reserva"};
constexpr FieldSpec kReserved372{372, 2, Pad::Spaces, "reserva"};
// The undivided form of positions 374-413, 40 characters. The DOC and slip fields further down
// split the same span, so they replace this field and are not added to it.
constexpr FieldSpec kComplement{374, 40, Pad::Spaces, "informações complementares"};
constexpr FieldSpec kNoticeCode{414, 2, Pad::Zeros, "código de área da empresa"};
constexpr FieldSpec kTitleNumber{416, 35, Pad::Spaces, "número do documento"};
constexpr FieldSpec kReserved451{451, 22, Pad::Spaces, "reserva"};
constexpr FieldSpec kLaunchCode{473, 5, Pad::Zeros, "código de lançamento"};
constexpr FieldSpec kReserved478{478, 1, Pad::Spaces, "reserva"};
constexpr FieldSpec kAccountKind{479, 1, Pad::Zeros, "tipo de conta do favorecido"};
constexpr FieldSpec kComplementaryAccount{480, 7, Pad::Zeros, "conta complementar"};
constexpr FieldSpec kReserved487{487, 8, Pad::Spaces, "reserva"};

// The complementary information of a DOC or TED (modalities 03, 07, 08).
constexpr FieldSpec kDocFreeField{374, 1, Pad::Spaces, "número do DOC/TED"};
// The DOC/TED parts take 374, 375-380, 381-382, 383-384 and 385-413, which makes the 40 characters
// of kComplement.
constexpr FieldSpec kDocNumber{375, 6, Pad::Zeros, "número do DOC/TED"};
constexpr FieldSpec kDocPurpose{381, 2, Pad::Zeros, "finalidade do DOC/TED"};
// Two digits inside the complement; kAccountKind at position 479 is a separate field of one digit,
// present in every detail table.
constexpr FieldSpec kDocAccountKind{383, 2, Pad::Zeros, "tipo de conta"};
constexpr FieldSpec kDocReserved{385, 29, Pad::Spaces, "reserva"};
// Of a bank slip (modalities 30 and 31): the bar code's free field, digit and currency.
constexpr FieldSpec kSlipFreeField{374, 25, Pad::Spaces, "campo livre do código de barras"};
// With free field (25), digit (1) and currency (1), the due factor (4), the document amount (10)
// and the bank (3) add up to the 44 digits of a slip's bar code.
constexpr FieldSpec kSlipDigit{399, 1, Pad::Spaces, "dígito verificador do código de barras"};
constexpr FieldSpec kSlipCurrency{400, 1, Pad::Spaces, "código da moeda"};
// Covers 401-413 in one blank. The next three fields split the same 13 characters into 2, 4 and 7,
// so a record uses either this field or those three.
constexpr FieldSpec kSlipReserved{401, 13, Pad::Spaces, "reserva"};
constexpr FieldSpec kDebtRecognition{401, 2, Pad::Spaces, "reconhecimento da dívida"};
constexpr FieldSpec kAllegation{403, 4, Pad::Spaces, "código do motivo de alegação"};
constexpr FieldSpec kAllegationReserved{407, 7, Pad::Spaces, "reserva"};

// Positions 1 to 373, the same in every detail. The order is that of the positions, and
// kReserved372 must stay last because the variable part starts at 374.
#define VANTO_BRADESCO_DETAIL_HEAD                                                                 \
    kRecordType, kPayeeKind, kDocument, kName, kAddress, kPostalCode, kBank, kBranch,              \
        kBranchDigit, kAccount, kAccountDigit, kItemKey, kPortfolio, kBankNumber, kReserved151,    \
        kDueDate, kIssueDate, kDiscountDate, kZero190, kDueFactor, kDocumentAmount,                \
        kPaymentAmount, kDiscount, kAdditions, kDocumentType, kDocumentNumber, kSeries, kModality, \
        kPaymentDate, kCurrency, kSituation, kOccurrenceCodes, kMovementType, kMovementCode,       \
        kBalanceTime, kReserved296, kReserved372
// Positions 414 to 500. Each variable part has to end at 413 for this tail to join it.
#define VANTO_BRADESCO_DETAIL_TAIL                                                                 \
    kNoticeCode, kTitleNumber, kReserved451, kLaunchCode, kReserved478, kAccountKind,              \
        kComplementaryAccount, kReserved487, kRecordNumber
// The general detail, for payments whose complement is not divided further.
inline constexpr std::array kFields{VANTO_BRADESCO_DETAIL_HEAD, kComplement,
                                    VANTO_BRADESCO_DETAIL_TAIL};
// Five fields stand here in place of kComplement; together they have the same width.
inline constexpr std::array kDocFields{VANTO_BRADESCO_DETAIL_HEAD,
                                       kDocFreeField,
                                       kDocNumber,
                                       kDocPurpose,
                                       kDocAccountKind,
                                       kDocReserved,
                                       VANTO_BRADESCO_DETAIL_TAIL};
// Slip whose positions 401-413 stay blank as one reserve.
inline constexpr std::array kSlipFields{
    VANTO_BRADESCO_DETAIL_HEAD, kSlipFreeField, kSlipDigit, kSlipCurrency, kSlipReserved,
    VANTO_BRADESCO_DETAIL_TAIL};
// Same slip fields up to position 400, then debt recognition, allegation and a shorter reserve in
// place of kSlipReserved.
inline constexpr std::array kOtherBankSlipFields{
    VANTO_BRADESCO_DETAIL_HEAD, kSlipFreeField, kSlipDigit,          kSlipCurrency,
    kDebtRecognition,           kAllegation,    kAllegationReserved, VANTO_BRADESCO_DETAIL_TAIL};
#undef VANTO_BRADESCO_DETAIL_HEAD
#undef VANTO_BRADESCO_DETAIL_TAIL
} // namespace detail

namespace trailer {
// The records of the file (header and trailer included) and the sum of the payment amounts.
constexpr FieldSpec kRecords{2, 6, Pad::Zeros, "quantidade de registros"};
// Two digits wider than a payment amount, which leaves room for the sum of 100 payments of the
// largest size.
constexpr FieldSpec kTotal{8, 17, Pad::Zeros, "total dos valores de pagamento", Kind::Amount};
// 25 + 470 = 495, so the blank runs up to the record number.
constexpr FieldSpec kReserved25{25, 470, Pad::Spaces, "reserva"};

// Takes the type and number from the enclosing namespace, as the header does. For a file with
// three details the count in kRecords is 5.
inline constexpr std::array kFields{kRecordType, kRecords, kTotal, kReserved25, kRecordNumber};
} // namespace trailer

} // namespace vanto::remittance::bradesco_fields
