#pragma once
// The fields of Safra's 400-character payment records, declared once: the writer puts them by
// these declarations, the bank simulator reads a remittance by them, and the file inspector walks
// the record tables. A header, one detail per item and a trailer; positions 143-394 of a detail
// are arranged by the item's modality group (a credit, a cheque or a slip), each its own table.

#include "remittance/record.h"

#include <QString>
#include <array>

namespace vanto::remittance::safra_fields {

constexpr int kLineLength = 400;

constexpr FieldSpec kRecordType{1, 1, Pad::Zeros, "tipo de registro"};
// Every record: its line number in the file.
constexpr FieldSpec kLineNumber{395, 6, Pad::Zeros, "número da linha"};

// Record types at position 1.
constexpr char kHeaderType = '0';
constexpr char kDetailType = '1';
constexpr char kTrailerType = '9';

// Header: "1" for a remittance.
constexpr FieldSpec kDirection{2, 1, Pad::Zeros, "remessa/retorno"};
constexpr FieldSpec kDirectionText{3, 7, Pad::Spaces, "literal remessa"};
constexpr FieldSpec kServiceCode{10, 2, Pad::Zeros, "código do serviço"};
constexpr FieldSpec kService{12, 15, Pad::Spaces, "literal serviço"};
constexpr FieldSpec kHeaderCompany{27, 8, Pad::Zeros, "código da empresa"};
constexpr FieldSpec kHeaderBranchFlag{35, 1, Pad::Spaces, "indicador de agência"};
constexpr FieldSpec kHeaderBlank36{36, 2, Pad::Spaces, "brancos"};
constexpr FieldSpec kHeaderBranch{38, 7, Pad::Zeros, "agência da empresa"};
constexpr FieldSpec kHeaderBlank45{45, 2, Pad::Spaces, "brancos"};
constexpr FieldSpec kCompanyName{47, 30, Pad::Spaces, "nome da empresa"};
constexpr FieldSpec kBankCode{77, 3, Pad::Zeros, "código do banco"};
constexpr FieldSpec kBankName{80, 15, Pad::Spaces, "nome do banco"};
constexpr FieldSpec kHeaderDate{95, 6, Pad::Zeros, "data de gravação", Kind::DateDdMmYy};
constexpr FieldSpec kHeaderBlank101{101, 287, Pad::Spaces, "brancos"};
constexpr FieldSpec kHeaderFlag{388, 1, Pad::Spaces, "indicador de remessa"};
constexpr FieldSpec kRemittanceNumber{389, 6, Pad::Zeros, "número da remessa"};

inline constexpr std::array kHeaderFields{
    kRecordType,    kDirection,        kDirectionText, kServiceCode,  kService,
    kHeaderCompany, kHeaderBranchFlag, kHeaderBlank36, kHeaderBranch, kHeaderBlank45,
    kCompanyName,   kBankCode,         kBankName,      kHeaderDate,   kHeaderBlank101,
    kHeaderFlag,    kRemittanceNumber, kLineNumber};

// Detail, positions 1-142: the company, the item and its amount.
constexpr FieldSpec kCompanyKind{2, 2, Pad::Zeros, "tipo de inscrição da empresa"};
constexpr FieldSpec kCompanyDocument{4, 14, Pad::Zeros, "CNPJ da empresa"};
constexpr FieldSpec kCompany{18, 8, Pad::Zeros, "código da empresa"};
constexpr FieldSpec kBlank26{26, 3, Pad::Spaces, "brancos"};
constexpr FieldSpec kCompanyBranch{29, 7, Pad::Zeros, "agência da empresa"};
constexpr FieldSpec kBlank36{36, 2, Pad::Spaces, "brancos"};
// The item type letter ("D" title, "T" own-account transfer) and the item's key zero-filled,
// which the bank echoes in its return.
constexpr FieldSpec kItemMarker{38, 1, Pad::Spaces, "tipo do item"};
constexpr FieldSpec kItemKey{39, 24, Pad::Zeros, "número do pagamento"};
constexpr FieldSpec kDocument{63, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kDocumentKind{77, 3, Pad::Spaces, "tipo de documento"};
constexpr FieldSpec kTitleReference{80, 10, Pad::Spaces, "número do documento"};
constexpr FieldSpec kFixed90{90, 1, Pad::Zeros, "código de instrução"};
constexpr FieldSpec kBlank91{91, 16, Pad::Spaces, "brancos"};
constexpr FieldSpec kPersonKind{107, 1, Pad::Spaces, "tipo de pessoa do favorecido"};
constexpr FieldSpec kOperation{108, 1, Pad::Spaces, "tipo de operação"};
constexpr FieldSpec kPaymentForm{109, 2, Pad::Zeros, "indicativo da forma de pagamento"};
constexpr FieldSpec kTitleSequence{111, 10, Pad::Zeros, "sequencial do título a pagar"};
constexpr FieldSpec kDueDate{121, 6, Pad::Zeros, "data de vencimento", Kind::DateDdMmYy};
constexpr FieldSpec kAmount{127, 13, Pad::Zeros, "valor do documento", Kind::Amount};
constexpr FieldSpec kModality{140, 3, Pad::Spaces, "modalidade de pagamento"};

// Positions 143-394, alike in every group or of one group.
constexpr FieldSpec kFavouredBank{143, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kFavouredBranch{146, 7, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kZeros153{153, 3, Pad::Zeros, "zeros"};
constexpr FieldSpec kFavouredAccount{156, 10, Pad::Zeros, "conta do favorecido"};
constexpr FieldSpec kBlank166{166, 20, Pad::Spaces, "brancos"};
constexpr FieldSpec kPayingBranch{186, 7, Pad::Zeros, "agência de débito"};
constexpr FieldSpec kBlank193{193, 16, Pad::Spaces, "brancos"};
constexpr FieldSpec kIspb{209, 8, Pad::Zeros, "código ISPB"};
constexpr FieldSpec kBlank217{217, 31, Pad::Spaces, "brancos"};
constexpr FieldSpec kZeros248{248, 16, Pad::Zeros, "zeros"};
constexpr FieldSpec kFavouredName{264, 30, Pad::Spaces, "nome do favorecido"};
constexpr FieldSpec kBlank294{294, 54, Pad::Spaces, "brancos"};
constexpr FieldSpec kZeros348{348, 13, Pad::Zeros, "zeros"};
constexpr FieldSpec kPaymentDate{361, 6, Pad::Zeros, "data de pagamento", Kind::DateDdMmYy};
constexpr FieldSpec kGross{367, 13, Pad::Zeros, "valor do pagamento", Kind::Amount};
constexpr FieldSpec kCurrency{380, 4, Pad::Spaces, "moeda"};
constexpr FieldSpec kBlank384{384, 8, Pad::Spaces, "brancos"};
constexpr FieldSpec kFavouredBranchDigit{392, 1, Pad::Spaces, "dígito da agência do favorecido"};
constexpr FieldSpec kBlank393{393, 2, Pad::Spaces, "brancos"};
constexpr FieldSpec kBlank384To394{384, 11, Pad::Spaces, "brancos"};
// A cheque: no bank data.
constexpr FieldSpec kChequeZeros143{143, 23, Pad::Zeros, "zeros"};
constexpr FieldSpec kChequeZeros186{186, 7, Pad::Zeros, "zeros"};
constexpr FieldSpec kChequeBlank193{193, 55, Pad::Spaces, "brancos"};
// A slip: its nosso número, bar code and charges.
constexpr FieldSpec kSlipZeros146{146, 20, Pad::Zeros, "zeros"};
constexpr FieldSpec kOurNumber{193, 16, Pad::Zeros, "nosso número"};
constexpr FieldSpec kSlipBlank209{209, 39, Pad::Spaces, "brancos"};
constexpr FieldSpec kSlipBank{248, 3, Pad::Zeros, "banco do boleto"};
constexpr FieldSpec kDeductions{251, 13, Pad::Zeros, "valor dos descontos", Kind::Amount};
constexpr FieldSpec kSlipBlank294{294, 10, Pad::Spaces, "brancos"};
constexpr FieldSpec kBarCode{304, 44, Pad::Zeros, "código de barras"};
constexpr FieldSpec kAdditions{348, 13, Pad::Zeros, "valor dos acréscimos", Kind::Amount};

#define VANTO_SAFRA_DETAIL_HEAD                                                                    \
    kRecordType, kCompanyKind, kCompanyDocument, kCompany, kBlank26, kCompanyBranch, kBlank36,     \
        kItemMarker, kItemKey, kDocument, kDocumentKind, kTitleReference, kFixed90, kBlank91,      \
        kPersonKind, kOperation, kPaymentForm, kTitleSequence, kDueDate, kAmount, kModality

inline constexpr std::array kCreditFields{VANTO_SAFRA_DETAIL_HEAD,
                                          kFavouredBank,
                                          kFavouredBranch,
                                          kZeros153,
                                          kFavouredAccount,
                                          kBlank166,
                                          kPayingBranch,
                                          kBlank193,
                                          kIspb,
                                          kBlank217,
                                          kZeros248,
                                          kFavouredName,
                                          kBlank294,
                                          kZeros348,
                                          kPaymentDate,
                                          kGross,
                                          kCurrency,
                                          kBlank384,
                                          kFavouredBranchDigit,
                                          kBlank393,
                                          kLineNumber};
inline constexpr std::array kChequeFields{VANTO_SAFRA_DETAIL_HEAD,
                                          kChequeZeros143,
                                          kBlank166,
                                          kChequeZeros186,
                                          kChequeBlank193,
                                          kZeros248,
                                          kFavouredName,
                                          kBlank294,
                                          kZeros348,
                                          kPaymentDate,
                                          kGross,
                                          kCurrency,
                                          kBlank384To394,
                                          kLineNumber};
inline constexpr std::array kSlipFields{VANTO_SAFRA_DETAIL_HEAD,
                                        kFavouredBank,
                                        kSlipZeros146,
                                        kBlank166,
                                        kPayingBranch,
                                        kOurNumber,
                                        kSlipBlank209,
                                        kSlipBank,
                                        kDeductions,
                                        kFavouredName,
                                        kSlipBlank294,
                                        kBarCode,
                                        kAdditions,
                                        kPaymentDate,
                                        kGross,
                                        kCurrency,
                                        kBlank384To394,
                                        kLineNumber};

#undef VANTO_SAFRA_DETAIL_HEAD

// Trailer: the total of the amounts paid (twice) and the slips' charges.
constexpr FieldSpec kTrailerBlank2{2, 123, Pad::Spaces, "brancos"};
constexpr FieldSpec kTotal{125, 15, Pad::Zeros, "valor total", Kind::Amount};
constexpr FieldSpec kTrailerBlank140{140, 109, Pad::Spaces, "brancos"};
constexpr FieldSpec kTotalAdditions{249, 15, Pad::Zeros, "total dos acréscimos", Kind::Amount};
constexpr FieldSpec kTrailerBlank264{264, 82, Pad::Spaces, "brancos"};
constexpr FieldSpec kTotalDeductions{346, 15, Pad::Zeros, "total dos descontos", Kind::Amount};
constexpr FieldSpec kTrailerBlank361{361, 4, Pad::Spaces, "brancos"};
constexpr FieldSpec kTotalAgain{365, 15, Pad::Zeros, "valor total (repetido)", Kind::Amount};
constexpr FieldSpec kTrailerBlank380{380, 15, Pad::Spaces, "brancos"};

inline constexpr std::array kTrailerFields{kRecordType,      kTrailerBlank2,   kTotal,
                                           kTrailerBlank140, kTotalAdditions,  kTrailerBlank264,
                                           kTotalDeductions, kTrailerBlank361, kTotalAgain,
                                           kTrailerBlank380, kLineNumber};

// How a modality is written: a modality belongs to a group when its text occurs inside the
// group's text ("C" is a credit, as "CC" is).
enum class Group {
    Credit, // "CC, DOC, TED": the favoured bank, branch and account
    Cheque, // "CHQ": zeros in place of bank data
    Slip,   // anything else ("COB", "CAB"): barcode, nosso número and charges
};

inline Group GroupOf(const QString& modality) {
    const QString code = modality.trimmed();
    // An empty text would occur in every group's text; a modality without a code is no member.
    if (code.isEmpty()) {
        return Group::Slip;
    }
    if (QStringLiteral("CC, DOC, TED").contains(code)) {
        return Group::Credit;
    }
    if (QStringLiteral("CHQ").contains(code)) {
        return Group::Cheque;
    }
    return Group::Slip;
}

} // namespace vanto::remittance::safra_fields
