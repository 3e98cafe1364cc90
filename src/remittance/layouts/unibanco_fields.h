#pragma once
// The fields of Unibanco's 320-character payment records, declared once: the writer puts them by
// these declarations and the file inspector walks the record tables. A header, one detail line per
// item and a trailer. A detail line of type "2" is arranged by the item's modality, which the
// line does not state: each arrangement has its own table. The bank's return is of another
// length and arrangement (see the return reader's own declarations).

#include "remittance/record.h"

#include <array>

namespace vanto::remittance::unibanco_fields {

constexpr int kLineLength = 320;

constexpr FieldSpec kRecordType{1, 1, Pad::Zeros, "tipo de registro"};

// Record types at position 1.
constexpr char kHeaderType = '0';
constexpr char kSlipType = '1'; // a slip paid by its "nosso número" (modality 30)
constexpr char kDetailType = '2';
constexpr char kTrailerType = '9';

// Every record: its number in the file.
constexpr FieldSpec kSequence{315, 6, Pad::Zeros, "número sequencial do registro"};

namespace header {
constexpr FieldSpec kDirection{2, 1, Pad::Zeros, "código de operação"};
constexpr FieldSpec kDirectionText{3, 7, Pad::Spaces, "literal de operação"};
constexpr FieldSpec kService{10, 2, Pad::Zeros, "código do serviço"};
constexpr FieldSpec kServiceText{12, 14, Pad::Spaces, "literal do serviço"};
constexpr FieldSpec kAccount{26, 11, Pad::Zeros, "agência/conta da empresa"};
constexpr FieldSpec kCompanyName{37, 30, Pad::Spaces, "nome da empresa"};
constexpr FieldSpec kBank{67, 18, Pad::Spaces, "código e nome do banco"};
constexpr FieldSpec kDate{85, 6, Pad::Zeros, "data de geração", Kind::DateDdMmYy};
constexpr FieldSpec kBlank91{91, 224, Pad::Spaces, "brancos"};

inline constexpr std::array kFields{kRecordType,  kDirection, kDirectionText, kService,
                                    kServiceText, kAccount,   kCompanyName,   kBank,
                                    kDate,        kBlank91,   kSequence};
} // namespace header

namespace trailer {
constexpr FieldSpec kPayments{2, 6, Pad::Zeros, "quantidade de pagamentos"};
constexpr FieldSpec kTotal{8, 13, Pad::Zeros, "valor total dos pagamentos", Kind::Amount};
constexpr FieldSpec kRecords{21, 6, Pad::Zeros, "quantidade de registros"};
constexpr FieldSpec kBlank27{27, 288, Pad::Spaces, "brancos"};

inline constexpr std::array kFields{kRecordType, kPayments, kTotal, kRecords, kBlank27, kSequence};
} // namespace trailer

// Type "1": a slip paid by its "nosso número", without bar code and without control number.
namespace slip {
constexpr FieldSpec kAccount{2, 11, Pad::Zeros, "agência/conta da empresa"};
constexpr FieldSpec kDebitAccount{13, 11, Pad::Zeros, "agência/conta de débito"};
constexpr FieldSpec kChargeAccount{24, 11, Pad::Zeros, "agência/conta de tarifa"};
constexpr FieldSpec kInstruction{35, 2, Pad::Zeros, "código de instrução"};
constexpr FieldSpec kBlank37{37, 7, Pad::Spaces, "brancos"};
// A transfer's reference starts with "T".
constexpr FieldSpec kReference{44, 25, Pad::Spaces, "seu número"};
constexpr FieldSpec kCurrency{69, 2, Pad::Zeros, "código da moeda"};
constexpr FieldSpec kPortfolio{71, 2, Pad::Zeros, "carteira"};
constexpr FieldSpec kOurNumber{73, 11, Pad::Zeros, "nosso número"};
constexpr FieldSpec kPaymentDate{84, 6, Pad::Zeros, "data de pagamento", Kind::DateDdMmYy};
constexpr FieldSpec kDocumentAmount{90, 13, Pad::Zeros, "valor do documento", Kind::Amount};
constexpr FieldSpec kInterest{103, 13, Pad::Zeros, "valor da mora", Kind::Amount};
constexpr FieldSpec kZeros116{116, 13, Pad::Zeros, "zeros"};
constexpr FieldSpec kDiscounts{129, 13, Pad::Zeros, "valor dos descontos", Kind::Amount};
constexpr FieldSpec kAmount{142, 13, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kSurcharges{155, 13, Pad::Zeros, "valor dos acréscimos", Kind::Amount};
constexpr FieldSpec kBlank168{168, 147, Pad::Spaces, "brancos"};

inline constexpr std::array kFields{
    kRecordType, kAccount,   kDebitAccount, kChargeAccount, kInstruction,    kBlank37,  kReference,
    kCurrency,   kPortfolio, kOurNumber,    kPaymentDate,   kDocumentAmount, kInterest, kZeros116,
    kDiscounts,  kAmount,    kSurcharges,   kBlank168,      kSequence};
} // namespace slip

// Type "2": the fields every arrangement shares.
namespace detail {
constexpr FieldSpec kAccount{2, 11, Pad::Zeros, "agência/conta da empresa"};
constexpr FieldSpec kDocumentKind{51, 1, Pad::Zeros, "tipo de documento"};
constexpr FieldSpec kMovement{52, 1, Pad::Zeros, "código de movimento"};
constexpr FieldSpec kClearing{53, 1, Pad::Zeros, "câmara de compensação"};
constexpr FieldSpec kService{54, 1, Pad::Zeros, "finalidade"};
constexpr FieldSpec kAmount{55, 13, Pad::Zeros, "valor do pagamento", Kind::Amount};
// The company's reference of the item; a transfer's starts with "T".
constexpr FieldSpec kReference{68, 15, Pad::Spaces, "seu número"};
constexpr FieldSpec kGenerated{83, 6, Pad::Zeros, "data de geração", Kind::DateDdMmYy};
constexpr FieldSpec kPaymentDate{89, 6, Pad::Zeros, "data de pagamento", Kind::DateDdMmYy};
constexpr FieldSpec kPayeeName{95, 30, Pad::Spaces, "nome do favorecido"};
constexpr FieldSpec kTitleNumber{220, 15, Pad::Spaces, "número do título"};
constexpr FieldSpec kCurrency{235, 2, Pad::Zeros, "código da moeda"};
constexpr FieldSpec kZeros248{248, 11, Pad::Zeros, "zeros"};
constexpr FieldSpec kInstallments{259, 2, Pad::Zeros, "quantidade de parcelas"};
constexpr FieldSpec kControl{263, 18, Pad::Zeros, "número de controle"};
constexpr FieldSpec kPayeeKind{281, 2, Pad::Zeros, "tipo de inscrição do favorecido"};
constexpr FieldSpec kPayeeDocument{283, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kBlank297{297, 10, Pad::Spaces, "brancos"};
constexpr FieldSpec kAccountDigit{314, 1, Pad::Spaces, "dígito da conta do favorecido"};
constexpr FieldSpec kBlank261{261, 2, Pad::Spaces, "brancos"};

#define VANTO_UNIBANCO_AMOUNT kDocumentKind, kMovement, kClearing, kService, kAmount
#define VANTO_UNIBANCO_DATES kGenerated, kPaymentDate

// Modalities 01 (credit to an account) and 04 (which leaves out the account, the bank's branch
// name, the postal code and the digits): the postal code's suffix, bank, branch and account.
namespace credit {
constexpr FieldSpec kBlank13{13, 17, Pad::Spaces, "brancos"};
constexpr FieldSpec kPostalCodeSuffix{30, 3, Pad::Spaces, "complemento do CEP"};
constexpr FieldSpec kBank{33, 4, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kBranch{37, 4, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kAccount{41, 10, Pad::Zeros, "conta do favorecido"};
constexpr FieldSpec kAddress{125, 52, Pad::Spaces, "endereço, cidade, UF e CEP do favorecido"};
constexpr FieldSpec kBlank177{177, 20, Pad::Spaces, "brancos"};
constexpr FieldSpec kBranchName{197, 20, Pad::Spaces, "nome da agência"};
constexpr FieldSpec kBranchCode{217, 3, Pad::Zeros, "código da agência", Kind::Optional};
constexpr FieldSpec kBlank237{237, 11, Pad::Spaces, "brancos"};
constexpr FieldSpec kDocKind{261, 1, Pad::Zeros, "tipo de DOC", Kind::Optional};
constexpr FieldSpec kBlank262{262, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kPostalCode{307, 5, Pad::Zeros, "CEP do favorecido", Kind::Optional};
constexpr FieldSpec kBlank312{312, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kBranchDigit{313, 1, Pad::Spaces, "dígito da agência do favorecido"};

inline constexpr std::array kFields{kRecordType,    detail::kAccount,
                                    kBlank13,       kPostalCodeSuffix,
                                    kBank,          kBranch,
                                    kAccount,       VANTO_UNIBANCO_AMOUNT,
                                    kReference,     VANTO_UNIBANCO_DATES,
                                    kPayeeName,     kAddress,
                                    kBlank177,      kBranchName,
                                    kBranchCode,    kTitleNumber,
                                    kCurrency,      kBlank237,
                                    kZeros248,      kInstallments,
                                    kDocKind,       kBlank262,
                                    kControl,       kPayeeKind,
                                    kPayeeDocument, kBlank297,
                                    kPostalCode,    kBlank312,
                                    kBranchDigit,   kAccountDigit,
                                    kSequence};
} // namespace credit

// Modalities 02 (DOC or TED) and 03 (a credit order to a Unibanco account).
namespace transfer {
constexpr FieldSpec kBlank13{13, 20, Pad::Spaces, "brancos"};
constexpr FieldSpec kBank = credit::kBank;
constexpr FieldSpec kBranch = credit::kBranch;
constexpr FieldSpec kAccount = credit::kAccount;
constexpr FieldSpec kBlank125{125, 95, Pad::Spaces, "brancos"};
// 02.
constexpr FieldSpec kBlank237 = credit::kBlank237;
constexpr FieldSpec kDocKind{261, 1, Pad::Zeros, "tipo de DOC"};
constexpr FieldSpec kBlank262 = credit::kBlank262;
constexpr FieldSpec kDocPurpose{307, 5, Pad::Spaces, "finalidade do DOC"};
constexpr FieldSpec kBlank312{312, 2, Pad::Spaces, "brancos"};
// 03.
constexpr FieldSpec kOrderNumber{220, 15, Pad::Zeros, "número da ordem de crédito"};
constexpr FieldSpec kOrderKind{237, 5, Pad::Zeros, "tipo da ordem de crédito"};
constexpr FieldSpec kDueDate{242, 6, Pad::Zeros, "data de vencimento", Kind::DateDdMmYy};
constexpr FieldSpec kLongReference{281, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kBlank301{301, 13, Pad::Spaces, "brancos"};

#define VANTO_UNIBANCO_TRANSFER_HEAD                                                               \
    kRecordType, detail::kAccount, kBlank13, kBank, kBranch, kAccount, VANTO_UNIBANCO_AMOUNT,      \
        kReference, VANTO_UNIBANCO_DATES, kPayeeName, kBlank125

inline constexpr std::array kDocFields{VANTO_UNIBANCO_TRANSFER_HEAD,
                                       kTitleNumber,
                                       kCurrency,
                                       kBlank237,
                                       kZeros248,
                                       kInstallments,
                                       kDocKind,
                                       kBlank262,
                                       kControl,
                                       kPayeeKind,
                                       kPayeeDocument,
                                       kBlank297,
                                       kDocPurpose,
                                       kBlank312,
                                       kAccountDigit,
                                       kSequence};
inline constexpr std::array kOrderFields{VANTO_UNIBANCO_TRANSFER_HEAD,
                                         kOrderNumber,
                                         kCurrency,
                                         kOrderKind,
                                         kDueDate,
                                         kZeros248,
                                         kInstallments,
                                         kBlank261,
                                         kControl,
                                         kLongReference,
                                         kBlank301,
                                         kAccountDigit,
                                         kSequence};

#undef VANTO_UNIBANCO_TRANSFER_HEAD
} // namespace transfer

// Modalities 05 (DARF Simples), 06 (DARF) and 07 (GPS): the taxpayer and the guide.
namespace tax {
constexpr FieldSpec kBlank13{13, 20, Pad::Spaces, "brancos"};
constexpr FieldSpec kRevenue{33, 13, Pad::Zeros, "receita bruta acumulada", Kind::Amount};
constexpr FieldSpec kRate{46, 5, Pad::Zeros, "percentual sobre a receita"};
constexpr FieldSpec kReferenceNumber{33, 17, Pad::Zeros, "número de referência"};
constexpr FieldSpec kBlank50{50, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kBlank13To50{13, 38, Pad::Spaces, "brancos"};
constexpr FieldSpec kTaxpayerKind{68, 1, Pad::Zeros, "tipo de inscrição do contribuinte"};
constexpr FieldSpec kTaxpayerId{69, 14, Pad::Zeros, "CNPJ/CPF do contribuinte"};
constexpr FieldSpec kTaxpayerName{95, 30, Pad::Spaces, "nome do contribuinte"};
constexpr FieldSpec kRevenueCode{125, 4, Pad::Spaces, "código da receita"};
// DARF.
constexpr FieldSpec kPeriod{129, 8, Pad::Zeros, "período de apuração"};
constexpr FieldSpec kPrincipal{137, 13, Pad::Zeros, "valor principal", Kind::Amount};
constexpr FieldSpec kFine{150, 13, Pad::Zeros, "valor da multa", Kind::Amount};
constexpr FieldSpec kInterest{163, 13, Pad::Zeros, "valor dos juros", Kind::Amount};
constexpr FieldSpec kBlank176{176, 59, Pad::Spaces, "brancos"};
constexpr FieldSpec kGuide{237, 1, Pad::Zeros, "tipo de guia"};
constexpr FieldSpec kBlank238{238, 10, Pad::Spaces, "brancos"};
constexpr FieldSpec kBlank238To239{238, 2, Pad::Spaces, "brancos"};
constexpr FieldSpec kDueDate{240, 8, Pad::Zeros, "data de vencimento", Kind::DateYyyyMmDd};
// GPS.
constexpr FieldSpec kCompetence{129, 6, Pad::Zeros, "competência"};
constexpr FieldSpec kGpsAmount{135, 13, Pad::Zeros, "valor do INSS", Kind::Amount};
constexpr FieldSpec kGpsDiscounts{148, 13, Pad::Zeros, "valor dos descontos", Kind::Amount};
constexpr FieldSpec kGpsSurcharges{161, 13, Pad::Zeros, "valor dos acréscimos", Kind::Amount};
constexpr FieldSpec kBlank174{174, 61, Pad::Spaces, "brancos"};
// The reference of the item, in 11 positions.
constexpr FieldSpec kShortReference{248, 11, Pad::Spaces, "seu número"};
constexpr FieldSpec kBlank281{281, 34, Pad::Spaces, "brancos"};

#define VANTO_UNIBANCO_TAX_MIDDLE                                                                  \
    VANTO_UNIBANCO_AMOUNT, kTaxpayerKind, kTaxpayerId, VANTO_UNIBANCO_DATES, kTaxpayerName,        \
        kRevenueCode
#define VANTO_UNIBANCO_TAX_TAIL                                                                    \
    kShortReference, kInstallments, kBlank261, kControl, kBlank281, kSequence

inline constexpr std::array kDarfSimplesFields{kRecordType,
                                               detail::kAccount,
                                               kBlank13,
                                               kRevenue,
                                               kRate,
                                               VANTO_UNIBANCO_TAX_MIDDLE,
                                               kPeriod,
                                               kPrincipal,
                                               kFine,
                                               kInterest,
                                               kBlank176,
                                               kCurrency,
                                               kGuide,
                                               kBlank238,
                                               VANTO_UNIBANCO_TAX_TAIL};
inline constexpr std::array kDarfFields{kRecordType, detail::kAccount,
                                        kBlank13,    kReferenceNumber,
                                        kBlank50,    VANTO_UNIBANCO_TAX_MIDDLE,
                                        kPeriod,     kPrincipal,
                                        kFine,       kInterest,
                                        kBlank176,   kCurrency,
                                        kGuide,      kBlank238To239,
                                        kDueDate,    VANTO_UNIBANCO_TAX_TAIL};
inline constexpr std::array kGpsFields{kRecordType,
                                       detail::kAccount,
                                       kBlank13To50,
                                       VANTO_UNIBANCO_TAX_MIDDLE,
                                       kCompetence,
                                       kGpsAmount,
                                       kGpsDiscounts,
                                       kGpsSurcharges,
                                       kBlank174,
                                       kCurrency,
                                       kGuide,
                                       kBlank238,
                                       VANTO_UNIBANCO_TAX_TAIL};

// The guide's kind at 237.
constexpr char kDarfGuide = '1';
constexpr char kGpsGuide = '2';

#undef VANTO_UNIBANCO_TAX_MIDDLE
#undef VANTO_UNIBANCO_TAX_TAIL
} // namespace tax

// Modality 31: a slip by the parts of its bar code.
namespace barcode {
constexpr FieldSpec kBlank13{13, 20, Pad::Spaces, "brancos"};
constexpr FieldSpec kBank{33, 4, Pad::Zeros, "banco do cedente"};
constexpr FieldSpec kBlank37{37, 14, Pad::Spaces, "brancos"};
constexpr FieldSpec kBarCodeBank{125, 3, Pad::Zeros, "banco do código de barras"};
constexpr FieldSpec kBarCodeCurrency{128, 1, Pad::Zeros, "moeda do código de barras"};
constexpr FieldSpec kBarCodeDigit{129, 1, Pad::Zeros, "dígito do código de barras"};
constexpr FieldSpec kDueFactor{130, 4, Pad::Zeros, "fator de vencimento"};
constexpr FieldSpec kBarCodeAmount{134, 10, Pad::Zeros, "valor do código de barras", Kind::Amount};
constexpr FieldSpec kFreeField{144, 25, Pad::Spaces, "campo livre"};
constexpr FieldSpec kBlank169{169, 28, Pad::Spaces, "brancos"};
constexpr FieldSpec kOurNumber{197, 20, Pad::Spaces, "nosso número"};
constexpr FieldSpec kBlank217{217, 3, Pad::Spaces, "brancos"};
constexpr FieldSpec kBlank237{237, 5, Pad::Spaces, "brancos"};
constexpr FieldSpec kDueDate{242, 6, Pad::Zeros, "data de vencimento", Kind::DateDdMmYy};
constexpr FieldSpec kPayeeBranch{281, 5, Pad::Zeros, "agência do cedente"};
constexpr FieldSpec kPayeeAccount{286, 15, Pad::Zeros, "conta do cedente"};
constexpr FieldSpec kBlank301{301, 14, Pad::Spaces, "brancos"};

inline constexpr std::array kFields{kRecordType,      detail::kAccount,
                                    kBlank13,         kBank,
                                    kBlank37,         VANTO_UNIBANCO_AMOUNT,
                                    kReference,       VANTO_UNIBANCO_DATES,
                                    kPayeeName,       kBarCodeBank,
                                    kBarCodeCurrency, kBarCodeDigit,
                                    kDueFactor,       kBarCodeAmount,
                                    kFreeField,       kBlank169,
                                    kOurNumber,       kBlank217,
                                    kTitleNumber,     kCurrency,
                                    kBlank237,        kDueDate,
                                    kZeros248,        kInstallments,
                                    kBlank261,        kControl,
                                    kPayeeBranch,     kPayeeAccount,
                                    kBlank301,        kSequence};
} // namespace barcode

#undef VANTO_UNIBANCO_AMOUNT
#undef VANTO_UNIBANCO_DATES
} // namespace detail

} // namespace vanto::remittance::unibanco_fields
