#pragma once
// The fields of Itaú's return of a 240-character payment remittance, declared once for the reader
// and for the bank simulator that writes such returns. The bank echoes the remittance record for
// record (file header, per batch a batch header, the detail segments of each item and a batch
// trailer, then the file trailer) and writes its outcome into each payment segment. Positions and
// widths are those of the bank's layout tables.

#include "remittance/record.h"

#include <array>

namespace vanto::returns::itau_return {

using remittance::FieldSpec;
using remittance::Pad;

constexpr int kLineLength = 240;

// A field a segment does not carry: it reads as empty.
constexpr FieldSpec kAbsent{0, 0, Pad::Spaces, ""};

// Every record.
constexpr FieldSpec kBankCode{1, 3, Pad::Zeros, "código do banco"};
constexpr FieldSpec kRecordType{8, 1, Pad::Zeros, "tipo de registro"};

// Record types at position 8.
constexpr char kFileHeader = '0';
constexpr char kBatchHeader = '1';
constexpr char kDetail = '3';
constexpr char kBatchTrailer = '5';
constexpr char kFileTrailer = '9';

// File header.
constexpr FieldSpec kLayoutVersion{15, 3, Pad::Zeros, "versão do leiaute"};
// "1" in a remittance, "2" in the bank's return.
constexpr FieldSpec kFileDirection{143, 1, Pad::Zeros, "código remessa/retorno"};

// Batch header: the payment modality of the batch's items.
constexpr FieldSpec kBatchModality{12, 2, Pad::Zeros, "forma de pagamento do lote"};

// Batch trailer: its records (header and trailer included) and the sum of the amounts the
// remittance asked for, 18 digits wide, 14 in a batch of taxes.
constexpr FieldSpec kBatchRecords{18, 6, Pad::Zeros, "quantidade de registros do lote"};
constexpr FieldSpec kBatchTotal{24, 18, Pad::Zeros, "somatória dos valores do lote"};
constexpr FieldSpec kTaxBatchTotal{24, 14, Pad::Zeros, "somatória dos valores do lote"};

// File trailer: the batches and the records of the file.
constexpr FieldSpec kFileBatches{18, 6, Pad::Zeros, "quantidade de lotes do arquivo"};
constexpr FieldSpec kFileRecords{24, 6, Pad::Zeros, "quantidade de registros do arquivo"};

// Detail records.
constexpr FieldSpec kSegment{14, 1, Pad::Spaces, "segmento"};
// A segment J whose positions 18-19 hold "52" is the J-52 that follows a slip's J (payer and
// beneficiary); it answers for no payment of its own.
constexpr FieldSpec kOptionalRecord{18, 2, Pad::Zeros, "identificação do registro opcional"};
// The bank's occurrence codes; "00" is a payment made, "BD" a payment scheduled.
constexpr FieldSpec kOccurrenceCodes{231, 10, Pad::Spaces, "ocorrências"};
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {231, 2, Pad::Spaces, "ocorrência 1"},
    {233, 2, Pad::Spaces, "ocorrência 2"},
    {235, 2, Pad::Spaces, "ocorrência 3"},
    {237, 2, Pad::Spaces, "ocorrência 4"},
    {239, 2, Pad::Spaces, "ocorrência 5"},
}};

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

// Segment A: credits and transfers. The remittance leaves the effective date and amount at
// zeros; the bank fills them when it pays. The account check digit takes 42-43: a one-character
// digit is written as a blank and the digit.
constexpr FieldSpec kAScheduledDate{94, 8, Pad::Zeros, "data do pagamento"};
constexpr FieldSpec kAAmount{120, 15, Pad::Zeros, "valor do pagamento"};
constexpr FieldSpec kAEffectiveDate{155, 8, Pad::Zeros, "data efetiva do pagamento"};
constexpr FieldSpec kAEffectiveAmount{163, 15, Pad::Zeros, "valor efetivo do pagamento"};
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
