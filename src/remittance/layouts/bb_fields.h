/*
 * Gives each record of the layout a namespace that pulls in the shared CNAB 240 names through
 * using-directives and sets its own constants beside them. A constant declared in the namespace
 * itself is found before one that a using-directive brings in, so reusing a name here replaces the
 * shared field for that record alone. The tables then list a record's fields in column order, and
 * their lengths are deduced from the entries. A changed position has to agree with its neighbours
 * in the table and with the fixed width of 240 columns.
 */
#pragma once
// The fields of Banco do Brasil's 240-character payment records, declared once: the writer puts
// them by these declarations, the return reader (the FEBRABAN one) and the bank simulator take
// them by them, and the file inspector walks the record tables. The bank keeps the FEBRABAN
// tables for segments J, J-52, O and W and for the file trailer; only what it arranges otherwise
// is declared here.

#include "remittance/layouts/cnab240_fields.h"

#include <array>

namespace vanto::remittance::bb_fields {

using namespace cnab240_fields;

// The file header ends in the bank's own reserved fields, one of them zeros.
namespace file_header {
using namespace cnab240_fields;
using namespace cnab240_fields::file_header;
using cnab240_fields::file_header::kSequence;
// The five fields from here tile columns 172 to 240 without a gap: 172-222, 223-225, 226-228,
// 229-230 and 231-240. Start plus length of one is the start of the next, so widening one means
// narrowing another.
constexpr FieldSpec kReserved172{172, 51, Pad::Spaces, "uso exclusivo FEBRABAN"};
constexpr FieldSpec kReserved223{223, 3, Pad::Spaces, "uso exclusivo do banco"};
// The zeros stand between two blank fields, so 223-230 cannot be merged into one field with a
// single padding.
constexpr FieldSpec kBankZeros{226, 3, Pad::Zeros, "uso exclusivo do banco"};
constexpr FieldSpec kReserved229{229, 2, Pad::Spaces, "uso exclusivo do banco"};
constexpr FieldSpec kReserved231{231, 10, Pad::Spaces, "uso exclusivo FEBRABAN"};

// The using-declaration of kSequence above puts that name in this namespace, which settles the
// choice if both shared namespaces offer one.
inline constexpr std::array kFields{
    kBankCode,    kBatchNumber, kRecordType,  kReserved9,   kCompanyKind,  kCompanyDocument,
    kAgreement,   kBranch,      kBranchDigit, kAccount,     kAccountDigit, kBranchAccountDigit,
    kCompanyName, kBankName,    kReserved133, kDirection,   kDate,         kTime,
    kSequence,    kVersion,     kDensity,     kReserved172, kReserved223,  kBankZeros,
    kReserved229, kReserved231};
} // namespace file_header

namespace batch_header {
using namespace cnab240_fields;
using namespace cnab240_fields::batch_header;
// Number and complement share 173-192: five columns, then fifteen, so the complement starts at 173
// + 5 = 178.
constexpr FieldSpec kAddressNumber{173, 5, Pad::Spaces, "número"};
constexpr FieldSpec kAddressComplement{178, 15, Pad::Spaces, "complemento"};
// Covers 223-230. The file header has a constant of the same name with only three columns, so the
// two must not be interchanged.
constexpr FieldSpec kReserved223{223, 8, Pad::Spaces, "uso exclusivo FEBRABAN"};

// A constant declared above but left out of this table could still be written by name, yet code
// that walks the table would miss it.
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

// Segment A: no DOC or TED purpose; a payment order (form 10) is drawn at a branch and leaves
// the payee's account (21-43) blank.
namespace segment_a {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_a;
// Twelve columns, 218-229, which leaves 230 as the first column for kNotice, the next entry in
// both tables.
constexpr FieldSpec kReserved218{218, 12, Pad::Spaces, "uso exclusivo FEBRABAN"};
// One blank field over 21-43 (21 + 23 - 1 = 43) covers the columns of the six payee bank, branch,
// account and digit fields. It overlaps them, so a record uses either this one or those six.
constexpr FieldSpec kNoAccount{21, 23, Pad::Spaces, "conta do favorecido (ordem de pagamento)"};

// The part that both forms of the segment share, kept once so that the two tables cannot drift
// apart. It has no trailing comma because it stands last in each list, and it is undefined after
// the second table so that the macro does not leak into including files.
#define VANTO_BB_A_TAIL                                                                            \
    kPayeeName, kItemKey, kPaymentDate, kCurrency, kCurrencyAmount, kAmount, kBankNumber,          \
        kEffectiveDate, kEffectiveAmount, kInformation, kReserved218, kNotice, kOccurrenceCodes
inline constexpr std::array kFields{kBankCode,          kBatchNumber,
                                    kRecordType,        kSequence,
                                    kSegment,           kMovementType,
                                    kMovementCode,      kClearing,
                                    kPayeeBank,         kPayeeBranch,
                                    kPayeeBranchDigit,  kPayeeAccount,
                                    kPayeeAccountDigit, kPayeeBranchAccountDigit,
                                    VANTO_BB_A_TAIL};
// Same as kFields except that kNoAccount replaces six entries, so this table is five entries
// shorter while covering the same columns.
inline constexpr std::array kOrderFields{kBankCode,  kBatchNumber,   kRecordType,   kSequence,
                                         kSegment,   kMovementType,  kMovementCode, kClearing,
                                         kNoAccount, VANTO_BB_A_TAIL};
#undef VANTO_BB_A_TAIL
} // namespace segment_a

namespace segment_b {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_b;
// Number and complement have the widths of the batch header, 5 and 15, but sit at 63-67 and 68-82,
// so the constants of one record cannot serve the other.
constexpr FieldSpec kStreetNumber{63, 5, Pad::Spaces, "número"};
constexpr FieldSpec kStreetComplement{68, 15, Pad::Spaces, "complemento"};
// Runs to the end of the record: 226 + 15 - 1 = 240.
constexpr FieldSpec kReserved226{226, 15, Pad::Spaces, "uso exclusivo FEBRABAN"};

inline constexpr std::array kFields{kBankCode, kBatchNumber,    kRecordType,       kSequence,
                                    kSegment,  kReserved15,     kPayeeKind,        kPayeeDocument,
                                    kStreet,   kStreetNumber,   kStreetComplement, kDistrict,
                                    kCity,     kPostalCode,     kPostalCodeSuffix, kState,
                                    kDueDate,  kDocumentAmount, kRebate,           kDiscount,
                                    kInterest, kFine,           kPayeeCode,        kReserved226};
} // namespace segment_b

// Segment N: the revenue code is numeric; after the taxpayer, the tax's own part by the batch's
// form of payment.
namespace segment_n {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_n;
// Six columns, 111-116, filled with zeros: a code 1234 goes out as 001234.
constexpr FieldSpec kRevenueCodeNumber{111, 6, Pad::Zeros, "código da receita do tributo"};

// DARF (16): the reference is numeric.
constexpr FieldSpec kDarfReferenceNumber{143, 17, Pad::Zeros, "número de referência"};
// DARJ (21).
constexpr FieldSpec kDarjStateRegistration{133, 8, Pad::Zeros, "inscrição estadual"};
// Starts at 141, right after the eight columns of the registration at 133. The DARJ fields go on
// this way to column 230.
constexpr FieldSpec kDarjDocument{141, 16, Pad::Zeros, "número do documento de origem"};
constexpr FieldSpec kDarjPrincipal{157, 15, Pad::Zeros, "valor principal", Kind::Amount};
constexpr FieldSpec kDarjMonetaryUpdate{172, 15, Pad::Zeros, "atualização monetária", Kind::Amount};
constexpr FieldSpec kDarjInterest{187, 15, Pad::Zeros, "valor da mora", Kind::Amount};
constexpr FieldSpec kDarjFine{202, 15, Pad::Zeros, "valor da multa", Kind::Amount};
// Day, month and four-digit year need eight columns, 217-224; the period after it has only six,
// 225-230.
constexpr FieldSpec kDarjDueDate{217, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kDarjPeriod{225, 6, Pad::Zeros, "período de referência"};
// GARE (22, 23, 24): the tax's code is numeric here.
constexpr FieldSpec kGareTaxCode{133, 2, Pad::Zeros, "código de identificação do tributo"};
// Follows a two-column tax code, where DARJ has an eight-column registration. From 133 on the same
// columns mean different things for each tax, so the form of payment must be known before they are
// read.
constexpr FieldSpec kGareDueDate{135, 8, Pad::Zeros, "data de vencimento", Kind::DateDdMmYyyy};
constexpr FieldSpec kGareStateRegistration{143, 12, Pad::Zeros, "inscrição estadual"};
constexpr FieldSpec kGareActiveDebt{155, 13, Pad::Zeros, "dívida ativa / número de etiqueta"};
constexpr FieldSpec kGarePeriod{168, 6, Pad::Zeros, "período de referência"};
constexpr FieldSpec kGareInstallment{174, 13, Pad::Zeros, "número da parcela / notificação"};
constexpr FieldSpec kGareRevenue{187, 15, Pad::Zeros, "valor da receita", Kind::Amount};
// Interest and fine have 14 columns each, one fewer than the revenue. They end at 216 + 14 - 1 =
// 229, which leaves column 230 for the filler.
constexpr FieldSpec kGareInterest{202, 14, Pad::Zeros, "valor dos juros", Kind::Amount};
constexpr FieldSpec kGareFine{216, 14, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kGareReserved{230, 1, Pad::Spaces, "uso exclusivo FEBRABAN"};

// The fields every tax shares, up to the taxpayer's identification. The tax code is not among
// them, because DARJ has none and GARE declares its own.
#define VANTO_BB_N_COMMON                                                                          \
    kBankCode, kBatchNumber, kRecordType, kSequence, kSegment, kMovementType, kMovementCode,       \
        kItemKey, kBankNumber, kTaxpayerName, kPaymentDate, kAmount, kRevenueCodeNumber,           \
        kTaxpayerKind, kTaxpayerId
inline constexpr std::array kDarfFields{
    VANTO_BB_N_COMMON, kTaxCode,      kDarfPeriod,  kDarfReferenceNumber, kDarfPrincipal,
    kDarfFine,         kDarfInterest, kDarfDueDate, kDarfReserved,        kOccurrenceCodes};
// GPS and Simples take their own part unchanged from the shared names; only the revenue code in
// the common part is the bank's.
inline constexpr std::array kGpsFields{VANTO_BB_N_COMMON, kTaxCode,          kGpsPeriod,
                                       kGpsAmount,        kGpsOtherEntities, kGpsMonetaryUpdate,
                                       kGpsReserved,      kOccurrenceCodes};
inline constexpr std::array kSimplesFields{
    VANTO_BB_N_COMMON, kTaxCode,     kSimplesPeriod,   kSimplesRevenue,  kSimplesRate,
    kSimplesPrincipal, kSimplesFine, kSimplesInterest, kSimplesReserved, kOccurrenceCodes};
// The only one of the five tax tables without a filler before kOccurrenceCodes, since DARJ's own
// fields already reach column 230.
inline constexpr std::array kDarjFields{VANTO_BB_N_COMMON, kDarjStateRegistration, kDarjDocument,
                                        kDarjPrincipal,    kDarjMonetaryUpdate,    kDarjInterest,
                                        kDarjFine,         kDarjDueDate,           kDarjPeriod,
                                        kOccurrenceCodes};
// kGareTaxCode stands where the DARF, GPS and Simples tables have kTaxCode.
inline constexpr std::array kGareFields{
    VANTO_BB_N_COMMON, kGareTaxCode, kGareDueDate,     kGareStateRegistration,
    kGareActiveDebt,   kGarePeriod,  kGareInstallment, kGareRevenue,
    kGareInterest,     kGareFine,    kGareReserved,    kOccurrenceCodes};
#undef VANTO_BB_N_COMMON
} // namespace segment_n

// The standard's own records, under the bank's name.
namespace segment_j {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_j;
} // namespace segment_j
namespace segment_j52 {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_j52;
} // namespace segment_j52
namespace segment_o {
using namespace cnab240_fields;
using namespace cnab240_fields::segment_o;
} // namespace segment_o
namespace file_trailer {
using namespace cnab240_fields;
using namespace cnab240_fields::file_trailer;
} // namespace file_trailer

// Batch trailer: the debit notice is zeros in a batch of slips and blank in any other.
namespace batch_trailer {
using namespace cnab240_fields;
using namespace cnab240_fields::batch_trailer;
// Columns 60-65 may hold either of two contents, and the padding describes only the zeros; the
// kind marks the field as one that may be empty.
constexpr FieldSpec kDebitNoticeOrBlank{60, 6, Pad::Zeros, "número aviso de débito",
                                        Kind::Optional};

// kReserved66 follows directly on the notice, which ends at 60 + 6 - 1 = 65.
inline constexpr std::array kFields{kBankCode,   kBatchNumber, kRecordType,    kReserved9,
                                    kRecords,    kTotal,       kCurrencyTotal, kDebitNoticeOrBlank,
                                    kReserved66, kOccurrences};
} // namespace batch_trailer

} // namespace vanto::remittance::bb_fields
