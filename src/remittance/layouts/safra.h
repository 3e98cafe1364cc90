#pragma once
// Safra's 400-character supplier-payment layout: one header, one detail per item, one trailer;
// no batches. Every record carries its line number in positions 395-400.

#include "remittance/record.h"
#include "remittance/run.h"

namespace vanto::remittance {

class SafraLayout : public Layout {
public:
    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;
};

namespace safra {

constexpr int kLineLength = 400;

// The fields that the bank reads back from a remittance (the bank simulator answers by them), as
// the layout table places them. The writer states the same positions.
constexpr FieldSpec kRecordType{1, 1, Pad::Zeros, "tipo de registro"};
// Header: "1" for a remittance.
constexpr FieldSpec kDirection{2, 1, Pad::Zeros, "remessa/retorno"};
constexpr FieldSpec kService{12, 15, Pad::Spaces, "literal serviço"};
constexpr FieldSpec kBankCode{77, 3, Pad::Zeros, "código do banco"};
// Detail: the item type letter ("D" title, "T" own-account transfer) and the item's key
// zero-filled, which the bank echoes in its return.
constexpr FieldSpec kItemMarker{38, 1, Pad::Spaces, "tipo do item"};
constexpr FieldSpec kItemKey{39, 24, Pad::Zeros, "número do pagamento"};
constexpr FieldSpec kDocument{63, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kTitleReference{80, 10, Pad::Spaces, "número do documento"};
constexpr FieldSpec kDueDate{121, 6, Pad::Zeros, "data de vencimento"};
constexpr FieldSpec kAmount{127, 13, Pad::Zeros, "valor do documento"};
constexpr FieldSpec kModality{140, 3, Pad::Spaces, "modalidade de pagamento"};
constexpr FieldSpec kFavouredBank{143, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kFavouredBranch{146, 7, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kFavouredAccount{156, 10, Pad::Zeros, "conta do favorecido"};
constexpr FieldSpec kFavouredName{264, 30, Pad::Spaces, "nome do favorecido"};
constexpr FieldSpec kPaymentDate{361, 6, Pad::Zeros, "data de pagamento"};
constexpr FieldSpec kGross{367, 13, Pad::Zeros, "valor do pagamento"};
// Every record: its line number in the file.
constexpr FieldSpec kLineNumber{395, 6, Pad::Zeros, "número da linha"};

// How a modality is written: a modality belongs to a group when its text occurs inside the
// group's text ("C" is a credit, as "CC" is).
enum class Group {
    Credit, // "CC, DOC, TED": the favoured bank, branch and account
    Cheque, // "CHQ": zeros in place of bank data
    Slip,   // anything else ("COB", "CAB"): barcode, nosso número and charges
};
Group GroupOf(const QString& modality);
// Whether positions 127-139 carry VALOR_BRUTO (a member of "CC, DOC, TED, CHQ") rather than the
// document amount.
bool StatesGross(const QString& modality);

} // namespace safra

} // namespace vanto::remittance
