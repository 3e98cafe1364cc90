/*
 * Lays out each 240-character record as a list of FieldSpec columns: 1-based first position,
 * length, fill, label and, for amounts and dates, a kind. Fields that agree with the FEBRABAN
 * layout are aliases of the shared constants, and the rest are declared here. Inside a table a
 * field's start plus its length is the next field's start, so the columns run to 240 without a
 * gap. Runs of fields shared by several tables are pasted in by macros that are undefined after
 * their last use. Everything is constant data, and choosing among alternative tables is left to
 * the code that uses them.
 */
#pragma once
// The fields of Itaú's 240-character payment records, declared once: the writer puts them by
// these declarations, the return reader and the bank simulator take them by them, and the file
// inspector walks the record tables. Where a record's positions hold other fields for another
// modality (a PIX key instead of an account, a QR code instead of a bar code, each tax's guide)
// each arrangement has its own table. The frame (bank, batch, record type, sequence, segment) is
// the FEBRABAN one.

#include "remittance/layouts/cnab240_fields.h"

#include <array>

namespace vanto::remittance::itau_fields {

using cnab240_fields::kBankCode;
using cnab240_fields::kBatchNumber;
using cnab240_fields::kLineLength;
using cnab240_fields::kRecordType;
using cnab240_fields::kSegment;
using cnab240_fields::kSequence;

// The bank answers in 231-240 of every batch record; a remittance leaves them blank.
constexpr FieldSpec kOccurrences = cnab240_fields::kOccurrenceCodes;

// Positions 18-72 of both headers: the paying company and its account.
constexpr FieldSpec kCompanyKind = cnab240_fields::kCompanyKind;
constexpr FieldSpec kCompanyDocument = cnab240_fields::kCompanyDocument;
// FEBRABAN puts the agreement code at 33-52. This layout has blanks there, so the twenty columns
// need a constant of their own to bring the branch to 53.
constexpr FieldSpec kBlank33{33, 20, Pad::Spaces, "brancos"};
constexpr FieldSpec kBranch = cnab240_fields::kBranch;
// The branch's check digit in the FEBRABAN arrangement; here the only check digit of the company's
// account is the one at 72.
constexpr FieldSpec kBlank58{58, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kAccount = cnab240_fields::kAccount;
constexpr FieldSpec kBlank71{71, 1, Pad::Spaces, "brancos"};
// A check digit may be "X": the field is zero-filled only when there is no digit.
constexpr FieldSpec kAccountDigit{72, 1, Pad::Spaces, "DAC da agência/conta"};
constexpr FieldSpec kCompanyName = cnab240_fields::kCompanyName;

// A macro because an array cannot be spliced into another's initializer list. Its names are looked
// up where it expands, so a constant of the same name inside file_header or batch_header would
// silently replace the one meant here. The run covers 18-102.
#define VANTO_ITAU_COMPANY_ACCOUNT                                                                 \
    kCompanyKind, kCompanyDocument, kBlank33, kBranch, kBlank58, kAccount, kBlank71,               \
        kAccountDigit, kCompanyName

namespace file_header {
constexpr FieldSpec kBlank9{9, 6, Pad::Spaces, "brancos"};
// The file's layout version sits right after the leading blanks. In the FEBRABAN header it is at
// 164-166, which here falls inside kZeros158 (158-166).
constexpr FieldSpec kVersion{15, 3, Pad::Zeros, "versão do leiaute"};
constexpr FieldSpec kBankName = cnab240_fields::file_header::kBankName;
constexpr FieldSpec kBlank133{133, 10, Pad::Spaces, "brancos"};
constexpr FieldSpec kDirection = cnab240_fields::file_header::kDirection;
constexpr FieldSpec kDate = cnab240_fields::file_header::kDate;
constexpr FieldSpec kTime = cnab240_fields::file_header::kTime;
constexpr FieldSpec kZeros158{158, 9, Pad::Zeros, "zeros"};
constexpr FieldSpec kDensity{167, 5, Pad::Zeros, "densidade de gravação"};
constexpr FieldSpec kBlank172{172, 69, Pad::Spaces, "brancos"};

// The element count is deduced from the list, so a field left out still compiles and only leaves a
// hole in the record. The last field closes the line: 172 + 69 - 1 = 240.
inline constexpr std::array kFields{
    kBankCode, kBatchNumber, kRecordType, kBlank9, kVersion, VANTO_ITAU_COMPANY_ACCOUNT,
    kBankName, kBlank133,    kDirection,  kDate,   kTime,    kZeros158,
    kDensity,  kBlank172};
} // namespace file_header

namespace batch_header {
constexpr FieldSpec kOperation = cnab240_fields::batch_header::kOperation;
constexpr FieldSpec kServiceType = cnab240_fields::batch_header::kServiceType;
constexpr FieldSpec kForm = cnab240_fields::batch_header::kForm;
// One position earlier than the file header's version (14-16 against 15-17), so the two constants
// of the same name are not interchangeable.
constexpr FieldSpec kVersion{14, 3, Pad::Zeros, "versão do leiaute do lote"};
constexpr FieldSpec kBlank17{17, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kPurpose{103, 30, Pad::Spaces, "finalidade do lote"};
constexpr FieldSpec kHistory{133, 10, Pad::Spaces, "histórico de conta corrente"};
constexpr FieldSpec kAddress = cnab240_fields::batch_header::kAddress;
// Zero-filled, while the supplier's house number in segment B has the same width but is filled
// with spaces.
constexpr FieldSpec kAddressNumber{173, 5, Pad::Zeros, "número"};
constexpr FieldSpec kAddressComplement{178, 15, Pad::Spaces, "complemento"};
constexpr FieldSpec kCity = cnab240_fields::batch_header::kCity;
constexpr FieldSpec kPostalCode = cnab240_fields::batch_header::kPostalCode;
// The postal code is split in two here, five digits and a three-digit suffix. Segment B carries it
// whole in eight.
constexpr FieldSpec kPostalCodeSuffix = cnab240_fields::batch_header::kPostalCodeSuffix;
constexpr FieldSpec kState = cnab240_fields::batch_header::kState;
constexpr FieldSpec kBlank223{223, 8, Pad::Spaces, "brancos"};

// Starts with the operation at position 9, where detail records have their sequence number, so
// kSequence and kSegment do not belong in this table.
inline constexpr std::array kFields{kBankCode,      kBatchNumber,       kRecordType,
                                    kOperation,     kServiceType,       kForm,
                                    kVersion,       kBlank17,           VANTO_ITAU_COMPANY_ACCOUNT,
                                    kPurpose,       kHistory,           kAddress,
                                    kAddressNumber, kAddressComplement, kCity,
                                    kPostalCode,    kPostalCodeSuffix,  kState,
                                    kBlank223,      kOccurrences};
} // namespace batch_header

#undef VANTO_ITAU_COMPANY_ACCOUNT

// The start of every detail segment: the movement takes 15-17 whole.
constexpr FieldSpec kMovement{15, 3, Pad::Zeros, "tipo de movimento"};

// Segment A: the payee's account (18-43) is arranged three ways: another bank's branch and
// account, an Itaú branch and account, or nothing at all for a PIX key.
namespace segment_a {
constexpr FieldSpec kClearing = cnab240_fields::segment_a::kClearing;
constexpr FieldSpec kPayeeBank = cnab240_fields::segment_a::kPayeeBank;
constexpr FieldSpec kPayeeBranch = cnab240_fields::segment_a::kPayeeBranch;
constexpr FieldSpec kPayeeBranchDigit = cnab240_fields::segment_a::kPayeeBranchDigit;
constexpr FieldSpec kPayeeAccount = cnab240_fields::segment_a::kPayeeAccount;
constexpr FieldSpec kPayeeAccountDigit = cnab240_fields::segment_a::kPayeeAccountDigit;
// The last column of the payee's account. All three arrangements must end at 43, because the
// common tail starts at 44 with the payee's name.
constexpr FieldSpec kPayeeAccountDigit2{43, 1, Pad::Spaces, "DAC da agência/conta"};
// An account at Itaú: a zero, the four-digit branch, a blank, seven zeros and the five-digit
// account.
constexpr FieldSpec kItauZero{24, 1, Pad::Zeros, "zero"};
// Branch 1234, account 56789 and digit 0 fill 24-43 as "01234 000000056789 0": one zero, four
// digits, a blank, seven zeros, five digits, a blank and the digit.
constexpr FieldSpec kItauBranch{25, 4, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kItauBlank29{29, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kItauZeros30{30, 7, Pad::Zeros, "zeros"};
constexpr FieldSpec kItauAccount{37, 5, Pad::Zeros, "conta corrente do favorecido"};
constexpr FieldSpec kItauBlank42{42, 1, Pad::Spaces, "brancos"};
// The same column and fill as kPayeeAccountDigit2, under its own name so that the Itaú arrangement
// reads as a whole.
constexpr FieldSpec kItauAccountDigit{43, 1, Pad::Spaces, "DAC da agência/conta"};
// A PIX key: no account.
constexpr FieldSpec kPixBlank21{21, 23, Pad::Spaces, "brancos"};

constexpr FieldSpec kPayeeName = cnab240_fields::segment_a::kPayeeName;
// The item's key is what ties a returned record to its payment. It is 20 wide in each segment that
// has it, but its place differs: 74 here, 183 in J, 175 in O and 196 in N.
constexpr FieldSpec kItemKey = cnab240_fields::segment_a::kItemKey;
constexpr FieldSpec kPaymentDate = cnab240_fields::segment_a::kPaymentDate;
// Filled with zeros, unlike the currency of segment O, which is filled with spaces.
constexpr FieldSpec kCurrency{102, 3, Pad::Zeros, "tipo da moeda"};
constexpr FieldSpec kIspb{105, 8, Pad::Zeros, "código ISPB"};
constexpr FieldSpec kPixForm{113, 2, Pad::Zeros, "forma de iniciação PIX"};
constexpr FieldSpec kZeros115{115, 5, Pad::Zeros, "zeros"};
constexpr FieldSpec kAmount = cnab240_fields::segment_a::kAmount;
// In segments J, O and N the bank's number is at 216-230; here it comes right after the amount, so
// it has to be taken by this segment's own constant.
constexpr FieldSpec kBankNumber{135, 15, Pad::Spaces, "nosso número"};
constexpr FieldSpec kBlank150{150, 5, Pad::Spaces, "brancos"};
constexpr FieldSpec kEffectiveDate = cnab240_fields::segment_a::kEffectiveDate;
constexpr FieldSpec kEffectiveAmount = cnab240_fields::segment_a::kEffectiveAmount;
constexpr FieldSpec kPurpose{178, 18, Pad::Spaces, "finalidade detalhe"};
constexpr FieldSpec kBlank196{196, 2, Pad::Spaces, "brancos"};
constexpr FieldSpec kDocumentNumber{198, 6, Pad::Zeros, "número do documento"};
// Fourteen digits, enough for a CNPJ; a CPF has eleven and leaves three leading zeros. Segment
// J-52 gives the same kind of number fifteen digits.
constexpr FieldSpec kPayeeDocument{204, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kDocPurpose{218, 2, Pad::Spaces, "finalidade do DOC"};
constexpr FieldSpec kTedPurpose{220, 5, Pad::Spaces, "finalidade da TED"};
constexpr FieldSpec kBlank225{225, 5, Pad::Spaces, "brancos"};
constexpr FieldSpec kNotice{230, 1, Pad::Zeros, "aviso ao favorecido"};

// The columns 44-240, identical in the three arrangements. A change here moves all three tables at
// once.
#define VANTO_ITAU_A_TAIL                                                                          \
    kPayeeName, kItemKey, kPaymentDate, kCurrency, kIspb, kPixForm, kZeros115, kAmount,            \
        kBankNumber, kBlank150, kEffectiveDate, kEffectiveAmount, kPurpose, kBlank196,             \
        kDocumentNumber, kPayeeDocument, kDocPurpose, kTedPurpose, kBlank225, kNotice,             \
        kOccurrences

// Another bank's account: the bank, the branch with its digit, then the account with its digits.
// Nothing in the table says when it applies; the code that picks it has to choose by the payee.
inline constexpr std::array kFields{
    kBankCode,     kBatchNumber,       kRecordType,         kSequence,        kSegment,
    kMovement,     kClearing,          kPayeeBank,          kPayeeBranch,     kPayeeBranchDigit,
    kPayeeAccount, kPayeeAccountDigit, kPayeeAccountDigit2, VANTO_ITAU_A_TAIL};
// Keeps the payee's bank at 21-23 and rearranges only 24-43.
inline constexpr std::array kItauFields{
    kBankCode,    kBatchNumber, kRecordType,       kSequence,        kSegment,     kMovement,
    kClearing,    kPayeeBank,   kItauZero,         kItauBranch,      kItauBlank29, kItauZeros30,
    kItauAccount, kItauBlank42, kItauAccountDigit, VANTO_ITAU_A_TAIL};
// The blank run starts at 21, so the payee's bank is left out along with the account: 21 + 23 =
// 44, where the tail begins.
inline constexpr std::array kPixKeyFields{kBankCode, kBatchNumber, kRecordType,
                                          kSequence, kSegment,     kMovement,
                                          kClearing, kPixBlank21,  VANTO_ITAU_A_TAIL};

#undef VANTO_ITAU_A_TAIL
} // namespace segment_a

// The supplier's address, in both segments B.
constexpr FieldSpec kSupplierAddress{33, 30, Pad::Spaces, "endereço do favorecido"};
// Filled with spaces, so an absent number leaves blanks and not zeros.
constexpr FieldSpec kSupplierNumber{63, 5, Pad::Spaces, "número"};
constexpr FieldSpec kSupplierComplement{68, 15, Pad::Spaces, "complemento"};
constexpr FieldSpec kSupplierDistrict{83, 15, Pad::Spaces, "bairro"};
constexpr FieldSpec kSupplierCity{98, 20, Pad::Spaces, "cidade"};
// Filled with zeros, so an absent postal code reads as eight zeros while the text fields around it
// stay blank.
constexpr FieldSpec kSupplierPostalCode{118, 8, Pad::Zeros, "CEP"};
constexpr FieldSpec kSupplierState{126, 2, Pad::Spaces, "estado"};

// The run 33-127. What precedes it must end at 32 and what follows must start at 128, which both
// users of the macro keep.
#define VANTO_ITAU_SUPPLIER_ADDRESS                                                                \
    kSupplierAddress, kSupplierNumber, kSupplierComplement, kSupplierDistrict, kSupplierCity,      \
        kSupplierPostalCode, kSupplierState

// Segment B after a segment A or a slip's J-52: the payee, and its e-mail or PIX key.
namespace segment_b {
// Takes 15-17, where segments A, J, O and N have the movement, so kMovement is absent from this
// table and must not be read from a segment B.
constexpr FieldSpec kPixKeyKind{15, 3, Pad::Spaces, "tipo de chave PIX"};
constexpr FieldSpec kPayeeKind{18, 1, Pad::Zeros, "tipo de inscrição do favorecido"};
constexpr FieldSpec kPayeeDocument{19, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
// One column for two meanings. The kind at 15-17 belongs to the PIX key, so the two fields have to
// be filled and read together.
constexpr FieldSpec kEmailOrPixKey{128, 100, Pad::Spaces, "e-mail ou chave PIX"};
constexpr FieldSpec kBlank228{228, 3, Pad::Spaces, "brancos"};

// After the frame come the key's kind, the payee's kind and document, the address, and the e-mail
// or key up to 227; three blanks then lead to the occurrences at 231.
inline constexpr std::array kFields{kBankCode,      kBatchNumber,   kRecordType,
                                    kSequence,      kSegment,       kPixKeyKind,
                                    kPayeeKind,     kPayeeDocument, VANTO_ITAU_SUPPLIER_ADDRESS,
                                    kEmailOrPixKey, kBlank228,      kOccurrences};
} // namespace segment_b

// Segment B after a segment N: the supplier's address and, for GARE, its phone and the guide's
// charges.
namespace tax_segment_b {
// Covers the positions where the other segment B has the key's kind and the payee's kind and
// document: 15 + 18 = 33, the start of the address.
constexpr FieldSpec kBlank15{15, 18, Pad::Spaces, "brancos"};
constexpr FieldSpec kBlank128{128, 39, Pad::Spaces, "brancos"};
// For GARE this field and the two after it replace kBlank128: 11 + 14 + 14 = 39 columns, so both
// tables continue at 167.
constexpr FieldSpec kPhone{128, 11, Pad::Spaces, "telefone do contribuinte"};
constexpr FieldSpec kSurcharges{139, 14, Pad::Zeros, "valor dos acréscimos", Kind::Amount};
constexpr FieldSpec kFees{153, 14, Pad::Zeros, "valor dos honorários", Kind::Amount};
// Runs to the end of the line, including 231-240, so these two tables have no kOccurrences. The
// bank's answer for a tax has to be taken from its segment N.
constexpr FieldSpec kBlank167{167, 74, Pad::Spaces, "brancos"};

// Shares the segment letter B with segment_b::kFields. A reader can tell the two apart only by the
// segment that came before.
inline constexpr std::array kFields{kBankCode,
                                    kBatchNumber,
                                    kRecordType,
                                    kSequence,
                                    kSegment,
                                    kBlank15,
                                    VANTO_ITAU_SUPPLIER_ADDRESS,
                                    kBlank128,
                                    kBlank167};
// Differs from kFields only in 128-166; the phone and the two amounts are read as blanks if the
// wrong table is used.
inline constexpr std::array kGareFields{kBankCode,
                                        kBatchNumber,
                                        kRecordType,
                                        kSequence,
                                        kSegment,
                                        kBlank15,
                                        VANTO_ITAU_SUPPLIER_ADDRESS,
                                        kPhone,
                                        kSurcharges,
                                        kFees,
                                        kBlank167};
} // namespace tax_segment_b

#undef VANTO_ITAU_SUPPLIER_ADDRESS

// Segment J: a slip by its bar code, or (PIX by QR code) no bar code at all.
namespace segment_j {
// The bar code's 44 digits are cut into six fields here, 3 + 1 + 1 + 4 + 10 + 25, in the order of
// the bar code itself and not of the typed line printed on the slip.
constexpr FieldSpec kBarCodeBank{18, 3, Pad::Zeros, "banco do código de barras"};
constexpr FieldSpec kBarCodeCurrency{21, 1, Pad::Zeros, "moeda do código de barras"};
constexpr FieldSpec kBarCodeDigit{22, 1, Pad::Zeros, "dígito do código de barras"};
// A count of days as the bar code holds it, not a date, hence four digits and no date kind. The
// readable due date is at 92-99.
constexpr FieldSpec kDueFactor{23, 4, Pad::Zeros, "fator de vencimento"};
// Ten digits, as in the bar code, against fifteen for the record's own amounts; the two cannot be
// compared as text.
constexpr FieldSpec kBarCodeAmount{27, 10, Pad::Zeros, "valor do código de barras", Kind::Amount};
constexpr FieldSpec kFreeField{37, 25, Pad::Spaces, "campo livre"};
// Lies over the six bar code fields, 18-61, so a table may hold either this one or those six.
constexpr FieldSpec kNoBarCode{18, 44, Pad::Zeros, "código de barras (zeros)"};
constexpr FieldSpec kPayeeName{62, 30, Pad::Spaces, "nome do favorecido"};
// Day, month, year without separators: 5 March 2024 is 05032024. As text such dates do not sort in
// calendar order.
constexpr FieldSpec kDueDate{92, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
// ItemAmounts::Nominal() in itau.h is gross - surcharges + discounts, so nominal - discounts +
// surcharges gives the gross back. With gross 100.00, surcharges 5.00 and discounts 2.00 the
// nominal is 97.00, and 97.00 - 2.00 + 5.00 = 100.00.
constexpr FieldSpec kNominalAmount{100, 15, Pad::Zeros, "valor do título", Kind::Amount};
constexpr FieldSpec kDiscounts{115, 15, Pad::Zeros, "valor do desconto", Kind::Amount};
constexpr FieldSpec kSurcharges{130, 15, Pad::Zeros, "valor da mora e multa", Kind::Amount};
constexpr FieldSpec kPaymentDate{145, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kPaymentAmount{153, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kZeros168{168, 15, Pad::Zeros, "zeros"};
constexpr FieldSpec kItemKey{183, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBlank203{203, 13, Pad::Spaces, "brancos"};
constexpr FieldSpec kBankNumber{216, 15, Pad::Spaces, "nosso número"};

// The columns 62-240, the same whether or not the item has a bar code.
#define VANTO_ITAU_J_TAIL                                                                          \
    kPayeeName, kDueDate, kNominalAmount, kDiscounts, kSurcharges, kPaymentDate, kPaymentAmount,   \
        kZeros168, kItemKey, kBlank203, kBankNumber, kOccurrences

// For slips. The free field ends at 61, just before the tail.
inline constexpr std::array kFields{
    kBankCode,      kBatchNumber, kRecordType,      kSequence,     kSegment,
    kMovement,      kBarCodeBank, kBarCodeCurrency, kBarCodeDigit, kDueFactor,
    kBarCodeAmount, kFreeField,   VANTO_ITAU_J_TAIL};
// Has the same segment letter and length as kFields. The PIX data itself is not in this record but
// in the QR code form of segment J-52.
inline constexpr std::array kQrCodeFields{kBankCode, kBatchNumber, kRecordType, kSequence,
                                          kSegment,  kMovement,    kNoBarCode,  VANTO_ITAU_J_TAIL};

#undef VANTO_ITAU_J_TAIL
} // namespace segment_j

// Segment J-52: payer, beneficiary and drawer of a slip, or the QR code and key of a PIX payment.
namespace segment_j52 {
// J-52 has the segment letter J as well, so the letter alone does not identify it. This code at
// 18-19 does; in a plain segment J the same positions hold the first two digits of the bar code's
// bank, or zeros.
constexpr FieldSpec kOptionalRecord = cnab240_fields::segment_j52::kOptionalRecord;
constexpr FieldSpec kPayerKind{20, 1, Pad::Zeros, "tipo de inscrição do pagador"};
// Fifteen digits, one more than the documents of segments A, B and N, so a CNPJ always has a
// leading zero here.
constexpr FieldSpec kPayerDocument{21, 15, Pad::Zeros, "CNPJ/CPF do pagador"};
constexpr FieldSpec kPayerName{36, 40, Pad::Spaces, "nome do pagador"};
constexpr FieldSpec kPayeeKind{76, 1, Pad::Zeros, "tipo de inscrição do beneficiário"};
constexpr FieldSpec kPayeeDocument{77, 15, Pad::Zeros, "CNPJ/CPF do beneficiário"};
constexpr FieldSpec kPayeeName{92, 40, Pad::Spaces, "nome do beneficiário"};
constexpr FieldSpec kDrawerKind{132, 1, Pad::Zeros, "tipo de inscrição do sacador"};
constexpr FieldSpec kDrawerDocument{133, 15, Pad::Zeros, "CNPJ/CPF do sacador"};
constexpr FieldSpec kDrawerName{148, 40, Pad::Spaces, "nome do sacador"};
constexpr FieldSpec kBlank188{188, 53, Pad::Spaces, "brancos"};
// The QR code and the key take the place of the drawer and the closing blanks: 77 + 32 = 109
// columns, the same as 1 + 15 + 40 + 53.
constexpr FieldSpec kQrCode{132, 77, Pad::Spaces, "QR code PIX"};
constexpr FieldSpec kPixKey{209, 32, Pad::Spaces, "chave PIX"};

#define VANTO_ITAU_J52_HEAD                                                                        \
    kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovement, kOptionalRecord,         \
        kPayerKind, kPayerDocument, kPayerName, kPayeeKind, kPayeeDocument, kPayeeName

// Like the tax segment B, this record ends without occurrence codes; its blanks run through
// 231-240.
inline constexpr std::array kFields{VANTO_ITAU_J52_HEAD, kDrawerKind, kDrawerDocument, kDrawerName,
                                    kBlank188};
// The key reaches position 240, so reading 231-240 as occurrence codes would return the end of a
// PIX key.
inline constexpr std::array kQrCodeFields{VANTO_ITAU_J52_HEAD, kQrCode, kPixKey};

#undef VANTO_ITAU_J52_HEAD
} // namespace segment_j52

// Segment O: a bill paid by its 48-digit code.
namespace segment_o {
// Kept as text in one piece, so leading zeros survive and a shorter code is filled with spaces.
constexpr FieldSpec kCode{18, 48, Pad::Spaces, "código de barras"};
// Within the code: Itaú's own bills carry the collecting branch and account.
constexpr FieldSpec kCodeBank{18, 3, Pad::Zeros, "banco do código de barras"};
// This field and its two companions lie inside kCode and are not in kFields: the table already
// covers 18-65, and listing them would cover the same columns twice. They serve to look into a
// code that is already in place.
constexpr FieldSpec kCodeBranch{38, 4, Pad::Zeros, "agência do código de barras"};
constexpr FieldSpec kCodeAccount{42, 7, Pad::Zeros, "conta do código de barras"};
constexpr FieldSpec kPayeeName{66, 30, Pad::Spaces, "nome do contribuinte"};
constexpr FieldSpec kDueDate{96, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
// Text here, filled with spaces, unlike the numeric currency field of segment A.
constexpr FieldSpec kCurrency{104, 3, Pad::Spaces, "moeda"};
constexpr FieldSpec kNominalAmount{107, 15, Pad::Zeros, "valor nominal", Kind::Amount};
constexpr FieldSpec kPaymentAmount{122, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kPaymentDate{137, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kZeros145{145, 15, Pad::Zeros, "zeros"};
constexpr FieldSpec kBlank160{160, 15, Pad::Spaces, "brancos"};
constexpr FieldSpec kItemKey{175, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBlank195{195, 21, Pad::Spaces, "brancos"};
constexpr FieldSpec kBankNumber{216, 15, Pad::Spaces, "nosso número"};

// Has both the nominal amount and the amount paid but no columns for discounts or surcharges, so a
// difference between the two is not explained by this record.
inline constexpr std::array kFields{
    kBankCode,  kBatchNumber, kRecordType, kSequence,      kSegment,       kMovement,    kCode,
    kPayeeName, kDueDate,     kCurrency,   kNominalAmount, kPaymentAmount, kPaymentDate, kZeros145,
    kBlank160,  kItemKey,     kBlank195,   kBankNumber,    kOccurrences};
} // namespace segment_o

// Segment N: a tax guide. 18-165 are each tax's own (told by the tax code at 18-19); the
// contributor's name and the item's key follow alike.
namespace segment_n {
// Has to be read first: it decides which of the tables below describes 20-165. Reading those
// positions by another tax's table gives plausible digits with the wrong meaning.
constexpr FieldSpec kTax{18, 2, Pad::Zeros, "identificação do tributo"};
constexpr FieldSpec kPayerName{166, 30, Pad::Spaces, "nome do contribuinte"};
constexpr FieldSpec kItemKey{196, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBankNumber{216, 15, Pad::Spaces, "nosso número"};

// The taxes' codes at 18-19.
constexpr char kGpsCode[] = "01";
// The codes are two-character text with a leading zero, to be compared as such with 18-19. Five
// tables serve the six codes, since "07" and "08" share the vehicle one.
constexpr char kDarfCode[] = "02";
constexpr char kDarfSimplesCode[] = "03";
constexpr char kGareCode[] = "05";
constexpr char kIpvaCode[] = "07";
constexpr char kDpvatCode[] = "08";

// Head and tail fix 1-19 and 166-240, so each tax's own fields must fill exactly the 146 columns
// from 20 to 165. The names are resolved inside the tax's namespace, so a kTax or kItemKey
// declared there would take over.
#define VANTO_ITAU_N_HEAD kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovement, kTax
#define VANTO_ITAU_N_TAIL kPayerName, kItemKey, kBankNumber, kOccurrences

namespace gps {
// Numeric and zero-filled, while the revenue code that DARF and GARE have in the same four
// positions is text filled with spaces.
constexpr FieldSpec kPaymentCode{20, 4, Pad::Zeros, "código de pagamento"};
constexpr FieldSpec kPeriod{24, 6, Pad::Zeros, "competência"};
constexpr FieldSpec kPayerDocument{30, 14, Pad::Zeros, "identificador do contribuinte"};
constexpr FieldSpec kAmount{44, 14, Pad::Zeros, "valor do INSS", Kind::Amount};
constexpr FieldSpec kOtherEntities{58, 14, Pad::Zeros, "valor de outras entidades", Kind::Amount};
constexpr FieldSpec kAdjustment{72, 14, Pad::Zeros, "atualização monetária", Kind::Amount};
constexpr FieldSpec kTotal{86, 14, Pad::Zeros, "valor arrecadado", Kind::Amount};
// The only date with a date kind in a GPS guide; it has no due date column, unlike the other
// taxes.
constexpr FieldSpec kPaymentDate{100, 8, Pad::Zeros, "data de arrecadação", Kind::DateDdMmYyyy};
constexpr FieldSpec kBlank108{108, 8, Pad::Spaces, "brancos"};
constexpr FieldSpec kInformation{116, 50, Pad::Spaces, "informações complementares"};

// The information text closes the tax's part: 116 + 50 = 166, where the contributor's name starts.
inline constexpr std::array kFields{
    VANTO_ITAU_N_HEAD, kPaymentCode, kPeriod,      kPayerDocument, kAmount,      kOtherEntities,
    kAdjustment,       kTotal,       kPaymentDate, kBlank108,      kInformation, VANTO_ITAU_N_TAIL};
} // namespace gps

namespace darf {
constexpr FieldSpec kRevenueCode{20, 4, Pad::Spaces, "código da receita"};
constexpr FieldSpec kPayerKind{24, 1, Pad::Zeros, "tipo de inscrição do contribuinte"};
constexpr FieldSpec kPayerDocument{25, 14, Pad::Zeros, "CPF/CNPJ do contribuinte"};
constexpr FieldSpec kPeriod{39, 8, Pad::Zeros, "período de apuração"};
// Seventeen columns, 47-63, which DARF Simples uses for other data; the amounts start at 64 in
// both.
constexpr FieldSpec kReference{47, 17, Pad::Zeros, "número de referência"};
constexpr FieldSpec kAmount{64, 14, Pad::Zeros, "valor principal", Kind::Amount};
constexpr FieldSpec kFine{78, 14, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kInterest{92, 14, Pad::Zeros, "valor dos juros/encargos", Kind::Amount};
constexpr FieldSpec kTotal{106, 14, Pad::Zeros, "valor total", Kind::Amount};
constexpr FieldSpec kDueDate{120, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kPaymentDate{128, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kBlank136{136, 30, Pad::Spaces, "brancos"};

// The amounts run principal, fine, interest, total. GARE has interest before fine, so the order
// cannot be carried over.
inline constexpr std::array kFields{VANTO_ITAU_N_HEAD, kRevenueCode,     kPayerKind, kPayerDocument,
                                    kPeriod,           kReference,       kAmount,    kFine,
                                    kInterest,         kTotal,           kDueDate,   kPaymentDate,
                                    kBlank136,         VANTO_ITAU_N_TAIL};
} // namespace darf

namespace darf_simples {
// Aliases of the DARF fields: moving a column in darf moves it here too, and for the first three
// also in GARE.
constexpr FieldSpec kRevenueCode = darf::kRevenueCode;
constexpr FieldSpec kPayerKind = darf::kPayerKind;
constexpr FieldSpec kPayerDocument = darf::kPayerDocument;
constexpr FieldSpec kPeriod = darf::kPeriod;
// Replaces DARF's reference number together with the two fields after it: 9 + 4 + 4 = 17 columns.
// At nine digits it is much narrower than the other amounts.
constexpr FieldSpec kGrossRevenue{47, 9, Pad::Zeros, "receita bruta acumulada", Kind::Amount};
// Has no amount kind, so its scale is not described by the declaration; code that fills or reads
// it has to deal with that itself.
constexpr FieldSpec kPercentage{56, 4, Pad::Zeros, "percentual sobre a receita"};
constexpr FieldSpec kBlank60{60, 4, Pad::Spaces, "brancos"};
constexpr FieldSpec kAmount = darf::kAmount;
constexpr FieldSpec kFine = darf::kFine;
constexpr FieldSpec kInterest = darf::kInterest;
constexpr FieldSpec kTotal = darf::kTotal;
constexpr FieldSpec kDueDate = darf::kDueDate;
constexpr FieldSpec kPaymentDate = darf::kPaymentDate;
constexpr FieldSpec kBlank136 = darf::kBlank136;

// The same as DARF outside 47-63.
inline constexpr std::array kFields{
    VANTO_ITAU_N_HEAD, kRevenueCode,  kPayerKind,  kPayerDocument,
    kPeriod,           kGrossRevenue, kPercentage, kBlank60,
    kAmount,           kFine,         kInterest,   kTotal,
    kDueDate,          kPaymentDate,  kBlank136,   VANTO_ITAU_N_TAIL};
} // namespace darf_simples

namespace gare {
// Only 20-38 are shared with DARF. From 39 on GARE has its own columns, and names such as kAmount
// or kTotal stand for other positions.
constexpr FieldSpec kRevenueCode = darf::kRevenueCode;
constexpr FieldSpec kPayerKind = darf::kPayerKind;
constexpr FieldSpec kPayerDocument = darf::kPayerDocument;
constexpr FieldSpec kStateRegistration{39, 12, Pad::Zeros, "inscrição estadual"};
constexpr FieldSpec kActiveDebt{51, 13, Pad::Zeros, "dívida ativa / número da etiqueta"};
constexpr FieldSpec kPeriod{64, 6, Pad::Zeros, "período de referência"};
constexpr FieldSpec kInstallment{70, 13, Pad::Zeros, "número da parcela / notificação"};
constexpr FieldSpec kAmount{83, 14, Pad::Zeros, "valor da receita", Kind::Amount};
// Interest comes before the fine here, the reverse of DARF. Both are fourteen-digit amounts, so
// swapping them would go unnoticed by any check of width.
constexpr FieldSpec kInterest{97, 14, Pad::Zeros, "valor dos juros", Kind::Amount};
constexpr FieldSpec kFine{111, 14, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kTotal{125, 14, Pad::Zeros, "valor total", Kind::Amount};
constexpr FieldSpec kDueDate{139, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kPaymentDate{147, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kBlank155{155, 11, Pad::Spaces, "brancos"};

// Carries no surcharges or fees; those are in the GARE form of the segment B that follows,
// tax_segment_b::kGareFields.
inline constexpr std::array kFields{VANTO_ITAU_N_HEAD,
                                    kRevenueCode,
                                    kPayerKind,
                                    kPayerDocument,
                                    kStateRegistration,
                                    kActiveDebt,
                                    kPeriod,
                                    kInstallment,
                                    kAmount,
                                    kInterest,
                                    kFine,
                                    kTotal,
                                    kDueDate,
                                    kPaymentDate,
                                    kBlank155,
                                    VANTO_ITAU_N_TAIL};
} // namespace gare

// IPVA ("07") and DPVAT ("08").
namespace vehicle {
// These taxes have no revenue code, so its four positions stay blank and the contributor's kind
// keeps its place at 24.
constexpr FieldSpec kBlank20{20, 4, Pad::Spaces, "brancos"};
constexpr FieldSpec kPayerKind = darf::kPayerKind;
constexpr FieldSpec kPayerDocument = darf::kPayerDocument;
constexpr FieldSpec kYear{39, 4, Pad::Zeros, "ano base"};
constexpr FieldSpec kRenavam{43, 9, Pad::Zeros, "RENAVAM"};
constexpr FieldSpec kState{52, 2, Pad::Spaces, "unidade da federação"};
constexpr FieldSpec kCity{54, 5, Pad::Zeros, "código do município"};
constexpr FieldSpec kPlate{59, 7, Pad::Zeros, "placa"};
constexpr FieldSpec kPaymentOption{66, 1, Pad::Spaces, "opção de pagamento"};
constexpr FieldSpec kAmount{67, 14, Pad::Zeros, "valor da receita", Kind::Amount};
// The only tax guide here with a discount column; it stands between the amount and the total,
// where the others have fines or interest.
constexpr FieldSpec kDiscount{81, 14, Pad::Zeros, "valor do desconto", Kind::Amount};
constexpr FieldSpec kTotal{95, 14, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kDueDate{109, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kPaymentDate{117, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kBlank125{125, 41, Pad::Spaces, "brancos"};

// One table for both taxes, so after reading by it the code at 18-19 is still needed to tell IPVA
// from DPVAT.
inline constexpr std::array kFields{
    VANTO_ITAU_N_HEAD, kBlank20,         kPayerKind, kPayerDocument, kYear,
    kRenavam,          kState,           kCity,      kPlate,         kPaymentOption,
    kAmount,           kDiscount,        kTotal,     kDueDate,       kPaymentDate,
    kBlank125,         VANTO_ITAU_N_TAIL};
} // namespace vehicle

#undef VANTO_ITAU_N_HEAD
#undef VANTO_ITAU_N_TAIL
} // namespace segment_n

// Batch trailer: the form follows the batch's items. Credits and slips: the total in 18 digits;
// bills: the total twice; taxes: the total in 14 digits, with the other entities' or the
// discounts' amount, the surcharges and the total collected.
namespace batch_trailer {
constexpr FieldSpec kBlank9{9, 9, Pad::Spaces, "brancos"};
constexpr FieldSpec kRecords = cnab240_fields::batch_trailer::kRecords;
constexpr FieldSpec kTotal = cnab240_fields::batch_trailer::kTotal;
// Credits and slips leave these eighteen columns at zero; in a bills batch the second total begins
// at the same position.
constexpr FieldSpec kZeros42{42, 18, Pad::Zeros, "zeros"};
constexpr FieldSpec kBlank60{60, 171, Pad::Spaces, "brancos"};
// Bills.
constexpr FieldSpec kBillsTotal{42, 15, Pad::Zeros, "somatória dos valores pagos", Kind::Amount};
// Starts three columns earlier than kBlank60 because the second total has 15 digits and not 18: 57
// + 174 = 231, the start of the occurrences.
constexpr FieldSpec kBillsBlank57{57, 174, Pad::Spaces, "brancos"};
// Taxes.
constexpr FieldSpec kTaxTotal{24, 14, Pad::Zeros, "somatória dos valores do lote", Kind::Amount};
// One column for two meanings, as its label says: the other entities' amounts or the discounts, so
// its sum can only be interpreted with the batch's kind of tax in hand.
constexpr FieldSpec kTaxOther{38, 14, Pad::Zeros, "somatória de outras entidades / descontos",
                              Kind::Amount};
constexpr FieldSpec kTaxSurcharges{52, 14, Pad::Zeros, "somatória dos acréscimos", Kind::Amount};
constexpr FieldSpec kTaxCollected{66, 14, Pad::Zeros, "somatória dos valores arrecadados",
                                  Kind::Amount};
// The four tax sums take 24-79, 4 x 14 = 56 columns, and the blanks fill the rest up to 230.
constexpr FieldSpec kTaxBlank80{80, 151, Pad::Spaces, "brancos"};

// The three trailers agree up to the record count at 18-23. Nothing in the trailer itself names
// its form, so a reader has to remember the batch's items or header to choose the table.
inline constexpr std::array kFields{kBankCode, kBatchNumber, kRecordType, kBlank9,     kRecords,
                                    kTotal,    kZeros42,     kBlank60,    kOccurrences};
inline constexpr std::array kBillsFields{kBankCode,   kBatchNumber,  kRecordType,
                                         kBlank9,     kRecords,      kTotal,
                                         kBillsTotal, kBillsBlank57, kOccurrences};
// Uses kTaxTotal where the others use kTotal. Both start at 24 but differ in width, so reading a
// tax trailer by kTotal would pull in the first four digits of the next sum.
inline constexpr std::array kTaxFields{kBankCode,     kBatchNumber, kRecordType, kBlank9,
                                       kRecords,      kTaxTotal,    kTaxOther,   kTaxSurcharges,
                                       kTaxCollected, kTaxBlank80,  kOccurrences};
} // namespace batch_trailer

namespace file_trailer {
constexpr FieldSpec kBlank9{9, 9, Pad::Spaces, "brancos"};
constexpr FieldSpec kBatches = cnab240_fields::file_trailer::kBatches;
// Six digits, which is where the limit of 999999 in kLimits.fileRecords comes from.
constexpr FieldSpec kRecords = cnab240_fields::file_trailer::kRecords;
constexpr FieldSpec kBlank30{30, 211, Pad::Spaces, "brancos"};

// Keeps the batch number field although the record belongs to no batch; by the FEBRABAN convention
// the file header has 0000 there and the file trailer 9999. There are no occurrence codes: the
// blanks run to 240.
inline constexpr std::array kFields{kBankCode, kBatchNumber, kRecordType, kBlank9,
                                    kBatches,  kRecords,     kBlank30};
} // namespace file_trailer

} // namespace vanto::remittance::itau_fields
