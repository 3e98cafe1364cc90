/*
 * Compile-time data only: a constant gives a field's start (counted from 1), width, padding,
 * Portuguese label and sometimes a kind, and a record's namespace gathers its fields into one or
 * more tables. The table for a line follows from the record type at position 8, then for a detail
 * from the segment at position 14, and for a tax from the batch's form of payment. In each table
 * the fields run in position order without gap or overlap and end at 240, so a changed width moves
 * everything after it. The same name can stand for different positions in two namespaces, so
 * qualify it.
 */
#pragma once
// The fields of the FEBRABAN CNAB 240 payment records, declared once: the writers put them by
// these declarations, the readers and the bank simulator take them by them, and the file
// inspector walks the record tables at the end. Positions and widths are those of the layout
// tables; banks that keep the standard's frame (Bradesco CNAB 240) share them.

#include "remittance/record.h"

#include <array>

namespace vanto::remittance::cnab240_fields {

// To check a table by hand, add the last field's start and width: the sum must be 241, as in
// file_header, where 192 + 49 = 241. Since positions count from 1, a field's index in a zero-based
// string is its start minus one.
constexpr int kLineLength = 240;

// Every record.
constexpr FieldSpec kBankCode{1, 3, Pad::Zeros, "código do banco"};
// Four positions hold at most 9999, which is the bound cnab240::kLimits gives for the batch
// number. The width and the limit have to change together.
constexpr FieldSpec kBatchNumber{4, 4, Pad::Zeros, "lote de serviço"};
// Has to be read before the columns after it, because their meaning depends on it: positions 9-13
// are the sequence number in a detail, but the operation, service type and form in a batch header.
constexpr FieldSpec kRecordType{8, 1, Pad::Zeros, "tipo de registro"};

// Record types at position 8.
constexpr char kFileHeaderType = '0';
constexpr char kBatchHeaderType = '1';
// All segments share this type, so it does not select a table by itself; kSegment does. J and J-52
// need one more look, since both carry the letter J.
constexpr char kDetailType = '3';
constexpr char kBatchTrailerType = '5';
constexpr char kFileTrailerType = '9';

// The company and its paying account, in the file header and in every batch header.
constexpr FieldSpec kCompanyKind{18, 1, Pad::Zeros, "tipo de inscrição da empresa"};
constexpr FieldSpec kCompanyDocument{19, 14, Pad::Zeros, "CNPJ da empresa"};
constexpr FieldSpec kAgreement{33, 20, Pad::Spaces, "convênio"};
constexpr FieldSpec kBranch{53, 5, Pad::Zeros, "agência"};
// Check digits are padded with spaces although the numbers beside them take zeros: a check digit
// can be a letter such as X, and a blank says that there is none, which a 0 could not.
constexpr FieldSpec kBranchDigit{58, 1, Pad::Spaces, "dígito da agência"};
constexpr FieldSpec kAccount{59, 12, Pad::Zeros, "conta corrente"};
constexpr FieldSpec kAccountDigit{71, 1, Pad::Spaces, "dígito da conta"};
constexpr FieldSpec kBranchAccountDigit{72, 1, Pad::Spaces, "dígito da agência/conta"};
constexpr FieldSpec kCompanyName{73, 30, Pad::Spaces, "nome da empresa"};

// File header.
namespace file_header {
// Reserved stretches are declared like other fields so that a walk over the table accounts for all
// 240 positions. Dropping one would leave a hole that looks like a mistake in its neighbours.
constexpr FieldSpec kReserved9{9, 9, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kBankName{103, 30, Pad::Spaces, "nome do banco"};
constexpr FieldSpec kReserved133{133, 10, Pad::Spaces, "uso exclusivo FEBRABAN"};
// "1" in a remittance, "2" in the bank's return.
constexpr FieldSpec kDirection{143, 1, Pad::Zeros, "código remessa/retorno"};
// Eight digits, day first: 7 March 2025 is 07032025.
constexpr FieldSpec kDate{144, 8, Pad::Zeros, "data de geração", Kind::DateDdMmYyyy};
// Carries no kind, so the declaration alone says only "six digits". In the standard they are
// hours, minutes and seconds: 14:05:09 is 140509.
constexpr FieldSpec kTime{152, 6, Pad::Zeros, "hora de geração"};
// The file's own number at 158-163, not the record number that the outer kSequence declares at
// 9-13 for detail segments. Code that uses both needs the file_header qualifier here.
constexpr FieldSpec kSequence{158, 6, Pad::Zeros, "número sequencial do arquivo"};
constexpr FieldSpec kVersion{164, 3, Pad::Zeros, "versão do leiaute do arquivo"};
constexpr FieldSpec kDensity{167, 5, Pad::Zeros, "densidade de gravação"};
constexpr FieldSpec kBankReserved{172, 20, Pad::Spaces, "reservado ao banco"};
constexpr FieldSpec kReserved192{192, 49, Pad::Spaces, "reservado à empresa / FEBRABAN"};

// The array's size is deduced from the list, so leaving a field out compiles and merely shortens
// the table. Keep the entries in position order; the array holds copies of the declarations and
// does nothing to sort or check them.
inline constexpr std::array kFields{
    kBankCode,    kBatchNumber, kRecordType,  kReserved9,    kCompanyKind,  kCompanyDocument,
    kAgreement,   kBranch,      kBranchDigit, kAccount,      kAccountDigit, kBranchAccountDigit,
    kCompanyName, kBankName,    kReserved133, kDirection,    kDate,         kTime,
    kSequence,    kVersion,     kDensity,     kBankReserved, kReserved192};
} // namespace file_header

// Batch header.
namespace batch_header {
constexpr FieldSpec kOperation{9, 1, Pad::Spaces, "tipo de operação"};
constexpr FieldSpec kServiceType{10, 2, Pad::Zeros, "tipo de serviço"};
// In a tax batch this value decides how positions 135-230 of its N segments are divided: 16 means
// kDarfFields, 17 kGpsFields and 18 kSimplesFields. A reader therefore has to remember it from the
// header until the batch ends.
constexpr FieldSpec kForm{12, 2, Pad::Zeros, "forma de pagamento do lote"};
// The version of the batch, apart from the file's version at 164-166. BatchVersion receives the
// modality, so batches of one file may state different versions.
constexpr FieldSpec kVersion{14, 3, Pad::Zeros, "versão do leiaute do lote"};
constexpr FieldSpec kReserved17{17, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kMessage{103, 40, Pad::Spaces, "mensagem"};
constexpr FieldSpec kAddress{143, 30, Pad::Spaces, "logradouro da empresa"};
constexpr FieldSpec kAddressMore{173, 20, Pad::Spaces, "número e complemento"};
constexpr FieldSpec kCity{193, 20, Pad::Spaces, "cidade"};
// The postal code is split 5 + 3: 12345-678 puts 12345 here and 678 in the next field. Both are
// padded with zeros, so a code that begins with 0 keeps its full width.
constexpr FieldSpec kPostalCode{213, 5, Pad::Zeros, "CEP"};
constexpr FieldSpec kPostalCodeSuffix{218, 3, Pad::Zeros, "complemento do CEP"};
constexpr FieldSpec kState{221, 2, Pad::Spaces, "estado"};
// Not the same as kForm at 12-13, although the labels are close. StatesPaymentForm decides whether
// it reads "01"; padding with spaces lets it stay blank for the other modalities.
constexpr FieldSpec kPaymentForm{223, 2, Pad::Spaces, "indicativo da forma de pagamento"};
constexpr FieldSpec kReserved225{225, 6, Pad::Spaces, "uso exclusivo FEBRABAN"};
// The same span as kOccurrenceCodes, which is declared only further down and is meant for the
// detail segments.
constexpr FieldSpec kOccurrences{231, 10, Pad::Spaces, "ocorrências"};

inline constexpr std::array kFields{
    kBankCode,    kBatchNumber, kRecordType,   kOperation,          kServiceType,      kForm,
    kVersion,     kReserved17,  kCompanyKind,  kCompanyDocument,    kAgreement,        kBranch,
    kBranchDigit, kAccount,     kAccountDigit, kBranchAccountDigit, kCompanyName,      kMessage,
    kAddress,     kAddressMore, kCity,         kPostalCode,         kPostalCodeSuffix, kState,
    kPaymentForm, kReserved225, kOccurrences};
} // namespace batch_header

// The start of every detail segment.
constexpr FieldSpec kSequence{9, 5, Pad::Zeros, "número do registro no lote"};
// Valid only once position 8 says the record is a detail: in a batch header position 14 is the
// first digit of the layout version.
constexpr FieldSpec kSegment{14, 1, Pad::Spaces, "segmento"};
// The movement type and code are not part of every segment. B reserves 15-17, J-52 keeps the code
// but leaves 15 blank, and W uses 15 and 16 for its own numbering and starts its free text at 17.
constexpr FieldSpec kMovementType{15, 1, Pad::Zeros, "tipo de movimento"};
constexpr FieldSpec kMovementCode{16, 2, Pad::Zeros, "código da instrução para movimento"};
// The bank's occurrence codes at the end of a payment segment.
constexpr FieldSpec kOccurrenceCodes{231, 10, Pad::Spaces, "ocorrências"};

// Segment A: credit to an account.
namespace segment_a {
constexpr FieldSpec kClearing{18, 3, Pad::Zeros, "código da câmara centralizadora"};
// Positions 21-43 are the block PutPayeeAccount fills. After the bank, its widths repeat those of
// the company's account at 53-72: 5 and 1 for the branch, 12 and 1 for the account, 1 for the
// joint digit.
constexpr FieldSpec kPayeeBank{21, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kPayeeBranch{24, 5, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kPayeeBranchDigit{29, 1, Pad::Spaces, "dígito da agência"};
constexpr FieldSpec kPayeeAccount{30, 12, Pad::Zeros, "conta corrente do favorecido"};
constexpr FieldSpec kPayeeAccountDigit{42, 1, Pad::Spaces, "dígito da conta corrente"};
constexpr FieldSpec kPayeeBranchAccountDigit{43, 1, Pad::Spaces, "dígito da agência/conta"};
constexpr FieldSpec kPayeeName{44, 30, Pad::Spaces, "nome do favorecido"};
// The payer's own reference, by which a line of the bank's return is matched to its item. Its
// start differs by segment: 74 in A, 183 in J, 18 in N and 123 in O. B, J-52 and W have no key, so
// they belong to an item only through the segment they follow; their order must be kept.
constexpr FieldSpec kItemKey{74, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kPaymentDate{94, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
// Three positions of text here, while J states its currency as a two-digit number at 223. A value
// for one does not fit the other.
constexpr FieldSpec kCurrency{102, 3, Pad::Spaces, "tipo da moeda"};
constexpr FieldSpec kCurrencyAmount{105, 15, Pad::Zeros, "quantidade da moeda"};
// The standard writes amounts without a separator, the last two digits being cents: 1234.56 is
// 000000000123456. That leaves thirteen digits for the whole part.
constexpr FieldSpec kAmount{120, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kBankNumber{135, 20, Pad::Spaces, "nosso número"};
// The effective date and amount are where the bank reports what it carried out. The date and
// amount that were ordered stay at 94 and 120, so a reader of a return must not take one pair for
// the other.
constexpr FieldSpec kEffectiveDate{155, 8, Pad::Zeros, "data efetiva do pagamento",
                                   Kind::DateDdMmYyyy};
constexpr FieldSpec kEffectiveAmount{163, 15, Pad::Zeros, "valor efetivo do pagamento",
                                     Kind::Amount};
constexpr FieldSpec kInformation{178, 40, Pad::Spaces, "outras informações"};
// DOC and TED are different kinds of transfer, so a payment has no use for both purposes at once.
// Kind::Optional sets these two apart from the other zero-padded codes of the segment.
constexpr FieldSpec kDocPurpose{218, 2, Pad::Zeros, "finalidade do DOC", Kind::Optional};
constexpr FieldSpec kTedPurpose{220, 5, Pad::Zeros, "finalidade da TED", Kind::Optional};
constexpr FieldSpec kAccountKind{225, 2, Pad::Spaces, "finalidade complementar"};
constexpr FieldSpec kReserved227{227, 3, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kNotice{230, 1, Pad::Zeros, "aviso ao favorecido"};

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
                                    kDocPurpose,
                                    kTedPurpose,
                                    kAccountKind,
                                    kReserved227,
                                    kNotice,
                                    kOccurrenceCodes};
} // namespace segment_a

// Segment B: the payee's document and address and the title's amounts.
namespace segment_b {
// Covers the positions where A has its movement type and code. B has no occurrence codes either:
// kOccurrenceCodes taken from a B line would give the last two digits of kSiapeCode and the
// reserved end of the record.
constexpr FieldSpec kReserved15{15, 3, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kPayeeKind{18, 1, Pad::Zeros, "tipo de inscrição do favorecido"};
// Fourteen digits fit a CNPJ exactly; an eleven-digit CPF gets three zeros in front. The number
// alone therefore does not show which it is, and kPayeeKind has to be read with it.
constexpr FieldSpec kPayeeDocument{19, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kStreet{33, 30, Pad::Spaces, "logradouro"};
constexpr FieldSpec kStreetMore{63, 20, Pad::Spaces, "número e complemento"};
constexpr FieldSpec kDistrict{83, 15, Pad::Spaces, "bairro"};
constexpr FieldSpec kCity{98, 20, Pad::Spaces, "cidade"};
constexpr FieldSpec kPostalCode{118, 5, Pad::Zeros, "CEP"};
constexpr FieldSpec kPostalCodeSuffix{123, 3, Pad::Zeros, "complemento do CEP"};
constexpr FieldSpec kState{126, 2, Pad::Spaces, "estado"};
constexpr FieldSpec kDueDate{128, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kDocumentAmount{136, 15, Pad::Zeros, "valor do documento", Kind::Amount};
// B states rebate, discount, interest and fine one by one, while J has a single field for the
// deductions and a single one for the additions. The four must keep their meaning here even where
// J carries only the sums.
constexpr FieldSpec kRebate{151, 15, Pad::Zeros, "valor do abatimento", Kind::Amount};
constexpr FieldSpec kDiscount{166, 15, Pad::Zeros, "valor do desconto", Kind::Amount};
constexpr FieldSpec kInterest{181, 15, Pad::Zeros, "valor da mora", Kind::Amount};
constexpr FieldSpec kFine{196, 15, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kPayeeCode{211, 15, Pad::Spaces, "código do documento do favorecido"};
constexpr FieldSpec kNotice{226, 1, Pad::Zeros, "aviso ao favorecido"};
constexpr FieldSpec kSiapeCode{227, 6, Pad::Zeros, "código UG centralizadora"};
constexpr FieldSpec kReserved233{233, 8, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode,   kBatchNumber,    kRecordType,    kSequence,         kSegment,
    kReserved15, kPayeeKind,      kPayeeDocument, kStreet,           kStreetMore,
    kDistrict,   kCity,           kPostalCode,    kPostalCodeSuffix, kState,
    kDueDate,    kDocumentAmount, kRebate,        kDiscount,         kInterest,
    kFine,       kPayeeCode,      kNotice,        kSiapeCode,        kReserved233};
} // namespace segment_b

// Segment J: a bank slip paid by its bar code.
namespace segment_j {
// Room for the 44 digits of the bar code itself, not for the 47 digits of the typed line, which
// has to be converted first. The due-date factor is digits 6-9 of the code, so it lies at
// positions 23-26 of the record; a slip due on 22 February 2025 has 1000 there.
constexpr FieldSpec kBarcode{18, 44, Pad::Zeros, "código de barras"};
constexpr FieldSpec kPayeeName{62, 30, Pad::Spaces, "nome do cedente"};
constexpr FieldSpec kDueDate{92, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kNominalAmount{100, 15, Pad::Zeros, "valor nominal do título", Kind::Amount};
// Rebate and discount together, as in the deductions of cnab240::Charges; the next field takes the
// additions in the same way.
constexpr FieldSpec kDiscount{115, 15, Pad::Zeros, "valor do desconto e abatimento", Kind::Amount};
constexpr FieldSpec kAdditions{130, 15, Pad::Zeros, "valor da mora e multa", Kind::Amount};
constexpr FieldSpec kPaymentDate{145, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
// What is paid, as opposed to the face value at 100-114. The two differ when the slip has
// deductions or additions.
constexpr FieldSpec kAmount{153, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kCurrencyAmount{168, 15, Pad::Zeros, "quantidade da moeda"};
constexpr FieldSpec kItemKey{183, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBankNumber{203, 20, Pad::Spaces, "nosso número"};
constexpr FieldSpec kCurrency{223, 2, Pad::Zeros, "código da moeda"};
constexpr FieldSpec kReserved225{225, 6, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode,     kBatchNumber, kRecordType,     kSequence,       kSegment,       kMovementType,
    kMovementCode, kBarcode,     kPayeeName,      kDueDate,        kNominalAmount, kDiscount,
    kAdditions,    kPaymentDate, kAmount,         kCurrencyAmount, kItemKey,       kBankNumber,
    kCurrency,     kReserved225, kOccurrenceCodes};
} // namespace segment_j

// Segment J-52: the payer, beneficiary and drawer of the slip of the J before it.
namespace segment_j52 {
constexpr FieldSpec kReserved15{15, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};
// Holds the 52 that names the segment. In a J these two positions are the start of the bar code,
// so the value found here is not enough to tell the records apart; position 15, blank in J-52 and
// a digit in J, has to be considered too.
constexpr FieldSpec kOptionalRecord{18, 2, Pad::Zeros, "identificação do registro opcional"};
constexpr FieldSpec kPayerKind{20, 1, Pad::Zeros, "tipo de inscrição do pagador"};
// One position wider than the document in segment B: a CNPJ gets one leading zero here and a CPF
// four. Text already padded for B is one digit short.
constexpr FieldSpec kPayerDocument{21, 15, Pad::Zeros, "CNPJ/CPF do pagador"};
constexpr FieldSpec kPayerName{36, 40, Pad::Spaces, "nome do pagador"};
constexpr FieldSpec kPayeeKind{76, 1, Pad::Zeros, "tipo de inscrição do beneficiário"};
constexpr FieldSpec kPayeeDocument{77, 15, Pad::Zeros, "CNPJ/CPF do beneficiário"};
constexpr FieldSpec kPayeeName{92, 40, Pad::Spaces, "nome do beneficiário"};
// PutPayerAndPayee ends at 131, so the drawer's fields, 132-187, are not covered by that shared
// piece and are up to the segment's writer.
constexpr FieldSpec kDrawerKind{132, 1, Pad::Zeros, "tipo de inscrição do sacador"};
constexpr FieldSpec kDrawerDocument{133, 15, Pad::Zeros, "CNPJ/CPF do sacador"};
constexpr FieldSpec kDrawerName{148, 40, Pad::Spaces, "nome do sacador"};
constexpr FieldSpec kReserved188{188, 53, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{
    kBankCode,      kBatchNumber,    kRecordType, kSequence,       kSegment,    kReserved15,
    kMovementCode,  kOptionalRecord, kPayerKind,  kPayerDocument,  kPayerName,  kPayeeKind,
    kPayeeDocument, kPayeeName,      kDrawerKind, kDrawerDocument, kDrawerName, kReserved188};
} // namespace segment_j52

// Segment N: taxes paid without a bar code. Positions 111-134 are the same for every tax; what
// follows depends on the batch's form of payment.
namespace segment_n {
constexpr FieldSpec kItemKey{18, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBankNumber{38, 20, Pad::Spaces, "nosso número"};
constexpr FieldSpec kTaxpayerName{58, 30, Pad::Spaces, "nome do contribuinte"};
constexpr FieldSpec kPaymentDate{88, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kAmount{96, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kRevenueCode{111, 6, Pad::Spaces, "código da receita do tributo"};
// Two digits, while the kind in segments B and J-52 has one: a kind of 2 is 02 here.
constexpr FieldSpec kTaxpayerKind{117, 2, Pad::Zeros, "tipo de identificação do contribuinte"};
constexpr FieldSpec kTaxpayerId{119, 14, Pad::Zeros, "identificação do contribuinte"};
// PutTaxpayer closes its block, 111-134, with the batch's modality in this field, so a tax record
// also carries what the batch header states in kForm.
constexpr FieldSpec kTaxCode{133, 2, Pad::Spaces, "código de identificação do tributo"};
// The whole variable stretch as one field, for use when the tax is not known. It overlaps the
// fields below, so a table takes either this one or one tax's set. Each set must add up to 96
// positions; for DARF that is 8 + 17 + 3 x 15 + 8 + 18.
constexpr FieldSpec kTaxFields{135, 96, Pad::Spaces, "informações do tributo"};

// DARF (form 16).
constexpr FieldSpec kDarfPeriod{135, 8, Pad::Zeros, "período de apuração", Kind::DateDdMmYyyy};
constexpr FieldSpec kDarfReference{143, 17, Pad::Spaces, "número de referência"};
constexpr FieldSpec kDarfPrincipal{160, 15, Pad::Zeros, "valor principal", Kind::Amount};
constexpr FieldSpec kDarfFine{175, 15, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kDarfInterest{190, 15, Pad::Zeros, "valor dos juros/encargos", Kind::Amount};
constexpr FieldSpec kDarfDueDate{205, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kDarfReserved{213, 18, Pad::Spaces, "uso exclusivo FEBRABAN"};
// GPS (form 17).
constexpr FieldSpec kGpsPeriod{135, 6, Pad::Zeros, "mês e ano de competência"};
constexpr FieldSpec kGpsAmount{141, 15, Pad::Zeros, "valor previsto do pagamento do INSS",
                               Kind::Amount};
constexpr FieldSpec kGpsOtherEntities{156, 15, Pad::Zeros, "valor de outras entidades",
                                      Kind::Amount};
constexpr FieldSpec kGpsMonetaryUpdate{171, 15, Pad::Zeros, "atualização monetária", Kind::Amount};
// Fills what the GPS fields leave of the 96 positions: 6 + 3 x 15 = 51 are used and 45 remain. A
// new field has to be cut out of this one.
constexpr FieldSpec kGpsReserved{186, 45, Pad::Spaces, "uso exclusivo FEBRABAN"};
// DARF Simples (form 18).
constexpr FieldSpec kSimplesPeriod{135, 8, Pad::Zeros, "período de apuração", Kind::DateDdMmYyyy};
constexpr FieldSpec kSimplesRevenue{143, 15, Pad::Zeros, "valor da receita bruta acumulada",
                                    Kind::Amount};
// A percentage, not money, hence no Kind::Amount. SimplesRate gives hundredths of a percent:
// 5,000.00 on a revenue of 100,000.00 is 5%, so 500, and in seven digits 0000500.
constexpr FieldSpec kSimplesRate{158, 7, Pad::Zeros, "percentual sobre a receita bruta"};
constexpr FieldSpec kSimplesPrincipal{165, 15, Pad::Zeros, "valor principal", Kind::Amount};
constexpr FieldSpec kSimplesFine{180, 15, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kSimplesInterest{195, 15, Pad::Zeros, "valor dos juros/encargos", Kind::Amount};
constexpr FieldSpec kSimplesReserved{210, 21, Pad::Spaces, "uso exclusivo FEBRABAN"};

// The sixteen fields of positions 1-134, which are the same in all four tables of N. A macro lets
// them be spliced into each list, so the tables stay flat arrays; it is undefined below to keep
// the name out of the files that include this header.
#define VANTO_CNAB240_N_COMMON                                                                     \
    kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovementType, kMovementCode,       \
        kItemKey, kBankNumber, kTaxpayerName, kPaymentDate, kAmount, kRevenueCode, kTaxpayerKind,  \
        kTaxpayerId, kTaxCode
// The table for an N whose form has no table of its own: positions 135-230 come out as a single
// piece of text.
inline constexpr std::array kFields{VANTO_CNAB240_N_COMMON, kTaxFields, kOccurrenceCodes};
inline constexpr std::array kDarfFields{VANTO_CNAB240_N_COMMON, kDarfPeriod,   kDarfReference,
                                        kDarfPrincipal,         kDarfFine,     kDarfInterest,
                                        kDarfDueDate,           kDarfReserved, kOccurrenceCodes};
inline constexpr std::array kGpsFields{VANTO_CNAB240_N_COMMON, kGpsPeriod,         kGpsAmount,
                                       kGpsOtherEntities,      kGpsMonetaryUpdate, kGpsReserved,
                                       kOccurrenceCodes};
inline constexpr std::array kSimplesFields{
    VANTO_CNAB240_N_COMMON, kSimplesPeriod,   kSimplesRevenue,  kSimplesRate,    kSimplesPrincipal,
    kSimplesFine,           kSimplesInterest, kSimplesReserved, kOccurrenceCodes};
#undef VANTO_CNAB240_N_COMMON
} // namespace segment_n

// Segment O: bills paid by their bar code.
namespace segment_o {
// Same positions as in J but padded with spaces, not zeros. O and J agree up to position 99 and
// part at 100, where O has the payment date and J the nominal amount; a bill has no separate
// nominal value, discount or additions.
constexpr FieldSpec kBarcode{18, 44, Pad::Spaces, "código de barras"};
constexpr FieldSpec kPayeeName{62, 30, Pad::Spaces, "nome da concessionária"};
constexpr FieldSpec kDueDate{92, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kPaymentDate{100, 8, Pad::Zeros, "data do pagamento", Kind::DateDdMmYyyy};
constexpr FieldSpec kAmount{108, 15, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kItemKey{123, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBankNumber{143, 20, Pad::Spaces, "nosso número"};
constexpr FieldSpec kReserved163{163, 68, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode,  kBatchNumber,  kRecordType,   kSequence,
                                    kSegment,   kMovementType, kMovementCode, kBarcode,
                                    kPayeeName, kDueDate,      kPaymentDate,  kAmount,
                                    kItemKey,   kBankNumber,   kReserved163,  kOccurrenceCodes};
} // namespace segment_o

// Segment W: the FGTS guide's complement after its O.
namespace segment_w {
// W uses 15 and 16 for itself, so kMovementType and kMovementCode must not be taken from it: the
// second digit of the code would be the first character of kInformation1.
constexpr FieldSpec kComplementNumber{15, 1, Pad::Zeros, "número sequencial do complemento"};
constexpr FieldSpec kUse{16, 1, Pad::Zeros, "uso das informações 1 e 2"};
constexpr FieldSpec kInformation1{17, 80, Pad::Spaces, "informação complementar 1"};
constexpr FieldSpec kInformation2{97, 80, Pad::Spaces, "informação complementar 2"};
constexpr FieldSpec kTaxIdentifier{177, 2, Pad::Zeros, "identificador de tributo"};
// From here to 230 the two tables of W differ, and the record does not say which one it follows.
// Read by the wrong one, a seal at 179-187 would appear as the revenue code, the taxpayer's kind
// and the first character of the taxpayer's number.
constexpr FieldSpec kRevenueCode{179, 6, Pad::Spaces, "código da receita"};
constexpr FieldSpec kTaxpayerKind{185, 2, Pad::Spaces, "tipo de inscrição do contribuinte"};
constexpr FieldSpec kTaxpayerId{187, 14, Pad::Spaces, "inscrição do contribuinte"};
constexpr FieldSpec kFgtsId{201, 16, Pad::Spaces, "identificador do FGTS"};
// The seal and its digit take eleven positions in both tables but in different places: 217-227
// here and 179-189 in kStandardFields.
constexpr FieldSpec kSeal{217, 9, Pad::Zeros, "lacre de conectividade social"};
constexpr FieldSpec kSealDigit{226, 2, Pad::Zeros, "dígito do lacre"};
constexpr FieldSpec kReserved228{228, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kReserved229{229, 2, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kOccurrences{231, 10, Pad::Spaces, "ocorrências"};

inline constexpr std::array kFields{kBankCode,     kBatchNumber,      kRecordType,  kSequence,
                                    kSegment,      kComplementNumber, kUse,         kInformation1,
                                    kInformation2, kTaxIdentifier,    kRevenueCode, kTaxpayerKind,
                                    kTaxpayerId,   kFgtsId,           kSeal,        kSealDigit,
                                    kReserved228,  kReserved229,      kOccurrences};

// The standard's own W carries only the seal, right after the tax identifier.
constexpr FieldSpec kStandardSeal{179, 9, Pad::Zeros, "lacre de conectividade social"};
constexpr FieldSpec kStandardSealDigit{188, 2, Pad::Zeros, "dígito do lacre"};
constexpr FieldSpec kStandardReserved{190, 41, Pad::Spaces, "uso exclusivo FEBRABAN"};

// Shares its fields with kFields up to position 178 and again from 231, so a change to one of
// those affects both tables.
inline constexpr std::array kStandardFields{
    kBankCode,         kBatchNumber,      kRecordType,   kSequence,
    kSegment,          kComplementNumber, kUse,          kInformation1,
    kInformation2,     kTaxIdentifier,    kStandardSeal, kStandardSealDigit,
    kStandardReserved, kOccurrences};
} // namespace segment_w

// Batch trailer: its records (header and trailer included) and the sum of its amounts.
namespace batch_trailer {
constexpr FieldSpec kReserved9{9, 9, Pad::Spaces, "uso exclusivo FEBRABAN"};
// A batch of two items with segments A and B has four details, and with header and trailer the
// count is 000006. Six positions are the reason for the 999999 limit on batchRecords.
constexpr FieldSpec kRecords{18, 6, Pad::Zeros, "quantidade de registros do lote"};
// Eighteen positions against fifteen for one payment, which gives the sum three more digits than
// its largest part.
constexpr FieldSpec kTotal{24, 18, Pad::Zeros, "somatória dos valores do lote", Kind::Amount};
constexpr FieldSpec kCurrencyTotal{42, 18, Pad::Zeros, "somatória de quantidade de moedas"};
constexpr FieldSpec kDebitNotice{60, 6, Pad::Zeros, "número aviso de débito"};
constexpr FieldSpec kReserved66{66, 165, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kOccurrences{231, 10, Pad::Spaces, "ocorrências"};

inline constexpr std::array kFields{kBankCode,   kBatchNumber, kRecordType,    kReserved9,
                                    kRecords,    kTotal,       kCurrencyTotal, kDebitNotice,
                                    kReserved66, kOccurrences};
} // namespace batch_trailer

// File trailer: the batches and the records of the file, itself included.
namespace file_trailer {
constexpr FieldSpec kReserved9{9, 9, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kBatches{18, 6, Pad::Zeros, "quantidade de lotes do arquivo"};
// Counts the file header and trailer as well: a file whose only batch has 6 records states 000008
// here and 000001 in kBatches. Both counts are known only after the last batch has been closed.
constexpr FieldSpec kRecords{24, 6, Pad::Zeros, "quantidade de registros do arquivo"};
constexpr FieldSpec kAccounts{30, 6, Pad::Zeros, "quantidade de contas para conciliação"};
// Runs to the end of the line, so the file trailer has no occurrence codes, unlike the batch
// trailer.
constexpr FieldSpec kReserved36{36, 205, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode, kBatchNumber, kRecordType, kReserved9,
                                    kBatches,  kRecords,     kAccounts,   kReserved36};
} // namespace file_trailer

} // namespace vanto::remittance::cnab240_fields
