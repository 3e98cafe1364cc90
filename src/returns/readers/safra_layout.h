#pragma once
// The fields of Safra's return of a 400-character payment remittance, declared once for the
// reader and for the bank simulator that writes such returns. A header line, one line per
// payment, a trailer line. The payment kind at position 108 decides where a line carries the
// favoured account, the amounts and the payment date. Amounts have two implied decimals; dates
// are DDMMYY of the years 2000 to 2099.

#include "remittance/layouts/safra_fields.h"
#include "remittance/record.h"

namespace vanto::returns::safra_return {

using remittance::FieldSpec;
using remittance::Pad;
// The remittance's declarations, where the bank keeps the remittance's positions.
namespace sent = remittance::safra_fields;

constexpr int kLineLength = 400;

constexpr FieldSpec kRecordType = sent::kRecordType;

// Header: "1" remittance, "2" the bank's return; the bank's code as the remittance wrote it.
constexpr FieldSpec kDirection = sent::kDirection;
constexpr FieldSpec kDirectionName{3, 7, Pad::Spaces, "literal retorno"};
constexpr FieldSpec kBankCode = sent::kBankCode;
constexpr char kRemittance = '1';
constexpr char kReturn = '2';

// Trailer and every other line: the line's number in the file.
constexpr FieldSpec kLineNumber = sent::kLineNumber;

// Payment line: the item identifier the remittance wrote ("D" title item, "T" own-account
// transfer, then the item's key zero-filled).
constexpr FieldSpec kMarker = sent::kItemMarker;
constexpr FieldSpec kKey = sent::kItemKey;
constexpr FieldSpec kDocument = sent::kDocument;
constexpr FieldSpec kTitleNumber = sent::kTitleReference;
constexpr FieldSpec kKind{108, 1, Pad::Spaces, "tipo de pagamento"};
constexpr FieldSpec kOccurrence{109, 2, Pad::Spaces, "código de ocorrência"};
// The bank's own key of a transfer; the item is known by the identifier above.
constexpr FieldSpec kTransferKey{121, 15, Pad::Zeros, "chave da transferência"};
constexpr FieldSpec kDueDate{147, 6, Pad::Zeros, "data de vencimento"};
constexpr FieldSpec kSecondOccurrence{166, 3, Pad::Spaces, "segunda ocorrência"};
// Up to three more reasons of three characters each.
constexpr FieldSpec kFurtherOccurrences{169, 105, Pad::Spaces, "demais ocorrências"};
constexpr FieldSpec kName{296, 30, Pad::Spaces, "nome do fornecedor"};

// The occurrence codes of a payment the bank did not make.
constexpr const char16_t* kRejections[] = {u"11", u"12", u"13", u"14", u"15",
                                           u"16", u"19", u"20", u"21"};
// The code of a payment made.
constexpr const char16_t* kPaid = u"00";

// Kind "C": the line as the bank took it in, before any payment.
constexpr char kTakenIn = 'C';
constexpr FieldSpec kCBank{127, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kCAmount{153, 13, Pad::Zeros, "valor do pagamento"};
constexpr FieldSpec kCBranch{346, 7, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kCAccount{353, 10, Pad::Zeros, "conta do favorecido"};

// Kind "L": a credit or a cheque, with its payment date.
constexpr char kCredit = 'L';
constexpr FieldSpec kLDocumentAmount{153, 13, Pad::Zeros, "valor do documento"};
constexpr FieldSpec kLPaymentAmount{218, 13, Pad::Zeros, "valor pago"};
constexpr FieldSpec kLBank{247, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kLBranch{250, 7, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kLAccount{260, 10, Pad::Zeros, "conta do favorecido"};
constexpr FieldSpec kLPaymentDate{385, 6, Pad::Zeros, "data de pagamento"};

// Kind "K": a slip, with its payment date.
constexpr char kSlip = 'K';
constexpr FieldSpec kKAmount{358, 13, Pad::Zeros, "valor pago"};
constexpr FieldSpec kKPaymentDate{371, 6, Pad::Zeros, "data de pagamento"};

// Kind "A" lines answer for no item of the remittance, nor do kind "K" lines of occurrence
// "11".
constexpr char kNoItem = 'A';
constexpr const char16_t* kSlipNotice = u"11";

} // namespace vanto::returns::safra_return
