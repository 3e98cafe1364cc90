#pragma once
// The fields of Itaú's return of a 240-character payment remittance beyond the frame all
// 240-character returns share, declared once for the reader and for the bank simulator that
// writes such returns. Positions and widths are those of the bank's layout tables.

#include "returns/readers/cnab240_frame.h"

#include <array>

namespace vanto::returns::itau_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;

// File header.
constexpr FieldSpec kLayoutVersion{15, 3, Pad::Zeros, "versão do leiaute"};

// Batch header: the payment modality of the batch's items.
constexpr FieldSpec kBatchModality{12, 2, Pad::Zeros, "forma de pagamento do lote"};

// Batch trailer: the sum of the amounts is 14 digits wide in a batch of taxes.
constexpr FieldSpec kTaxBatchTotal{24, 14, Pad::Zeros, "somatória dos valores do lote"};

// The columns a payment segment gives. Dates are DDMMYYYY, amounts digits with two decimals.
struct PaymentFields {
    FieldSpec key; // the company's own reference: the remitted item's key
    FieldSpec name;
    FieldSpec bank;
    FieldSpec branch;
    FieldSpec branchDigit;
    FieldSpec account;
    FieldSpec accountDigit;
    FieldSpec documentAmount;
    FieldSpec paymentAmount;
    FieldSpec dueDate;
    FieldSpec paymentDate;
};

// Segment A: credits and transfers. The account check digit takes 42-43: a one-character digit
// is written as a blank and the digit.
constexpr PaymentFields kSegmentA{
    {74, 20, Pad::Spaces, "seu número"},
    {44, 30, Pad::Spaces, "nome do favorecido"},
    {21, 3, Pad::Zeros, "banco do favorecido"},
    {24, 5, Pad::Zeros, "agência do favorecido"},
    {29, 1, Pad::Spaces, "dígito da agência"},
    {30, 12, Pad::Zeros, "conta corrente do favorecido"},
    {42, 2, Pad::Spaces, "dígito da conta corrente"},
    kAAmount,
    kAEffectiveAmount,
    kAScheduledDate,
    kAEffectiveDate,
};

// Segment J: bank slips (and the QR code of a PIX item, which its segment A answers for).
constexpr PaymentFields kSegmentJ{
    {183, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome do favorecido"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {100, 15, Pad::Zeros, "valor do título"},
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {145, 8, Pad::Zeros, "data do pagamento"},
};

// Segment O: bills paid by their 48-digit code. Branch and account are read from the code when
// its first three digits are Itaú's.
constexpr FieldSpec kOCodeBranch{38, 4, Pad::Zeros, "agência do código de barras"};
constexpr FieldSpec kOCodeAccount{42, 7, Pad::Zeros, "conta do código de barras"};
constexpr PaymentFields kSegmentO{
    {175, 20, Pad::Spaces, "seu número"},
    {66, 30, Pad::Spaces, "nome do contribuinte"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {122, 15, Pad::Zeros, "valor do pagamento"},
    {122, 15, Pad::Zeros, "valor do pagamento"},
    {96, 8, Pad::Zeros, "data de vencimento"},
    {137, 8, Pad::Zeros, "data do pagamento"},
};

// Segment N: taxes. Reference, name and the file's bank are common; the amounts and dates stand
// where each tax's record puts them, told by the tax code at 18-19.
constexpr FieldSpec kNTax{18, 2, Pad::Zeros, "identificação do tributo"};
struct TaxFields {
    const char* code;
    FieldSpec documentAmount;
    FieldSpec paymentAmount;
    FieldSpec dueDate;
    FieldSpec paymentDate;
};
constexpr std::array<TaxFields, 6> kTaxes{{
    // GPS: one date, that of the payment.
    {"01",
     {44, 14, Pad::Zeros, "valor do INSS"},
     {86, 14, Pad::Zeros, "valor arrecadado"},
     {100, 8, Pad::Zeros, "data de arrecadação"},
     {100, 8, Pad::Zeros, "data de arrecadação"}},
    // DARF.
    {"02",
     {64, 14, Pad::Zeros, "valor principal"},
     {106, 14, Pad::Zeros, "valor total"},
     {120, 8, Pad::Zeros, "data de vencimento"},
     {128, 8, Pad::Zeros, "data do pagamento"}},
    // DARF Simples.
    {"03",
     {64, 14, Pad::Zeros, "valor principal"},
     {106, 14, Pad::Zeros, "valor total"},
     {120, 8, Pad::Zeros, "data de vencimento"},
     {128, 8, Pad::Zeros, "data do pagamento"}},
    // GARE ICMS.
    {"05",
     {83, 14, Pad::Zeros, "valor da receita"},
     {125, 14, Pad::Zeros, "valor total"},
     {139, 8, Pad::Zeros, "data de vencimento"},
     {147, 8, Pad::Zeros, "data do pagamento"}},
    // IPVA.
    {"07",
     {67, 14, Pad::Zeros, "valor da receita"},
     {95, 14, Pad::Zeros, "valor do pagamento"},
     {109, 8, Pad::Zeros, "data de vencimento"},
     {117, 8, Pad::Zeros, "data do pagamento"}},
    // DPVAT.
    {"08",
     {67, 14, Pad::Zeros, "valor da receita"},
     {95, 14, Pad::Zeros, "valor do pagamento"},
     {109, 8, Pad::Zeros, "data de vencimento"},
     {117, 8, Pad::Zeros, "data do pagamento"}},
}};
constexpr FieldSpec kNKey{196, 20, Pad::Spaces, "seu número"};
constexpr FieldSpec kNName{166, 30, Pad::Spaces, "nome do contribuinte"};
constexpr PaymentFields SegmentN(const TaxFields& tax) {
    return {kNKey,          kNName,  kBankCode,          kAbsent,           kAbsent,
            kAbsent,        kAbsent, tax.documentAmount, tax.paymentAmount, tax.dueDate,
            tax.paymentDate};
}

// The modality of a batch whose segment J carries a PIX QR code: its items answer in segment A.
constexpr const char* kPixQrModality = "47";

} // namespace vanto::returns::itau_return
