#pragma once
// The fields of a FEBRABAN CNAB 240 payment return (and of Bradesco's, which keeps the same
// positions), declared once for the readers and for the bank simulator that writes such returns.
// The bank echoes the remittance record for record (file header, per batch a batch header, the
// detail segments of each item and a batch trailer, then the file trailer) and writes its outcome
// into each payment segment. Positions and widths are those of the layout tables.

#include "remittance/record.h"

#include <array>

namespace vanto::returns::cnab240_return {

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

// File header: "1" in a remittance, "2" in the bank's return.
constexpr FieldSpec kFileDirection{143, 1, Pad::Zeros, "código remessa/retorno"};

// Batch header: the form of payment of the batch's items.
constexpr FieldSpec kBatchForm{12, 2, Pad::Zeros, "forma de pagamento do lote"};

// Batch trailer: its records (header and trailer included) and the sum of the amounts the
// remittance asked for.
constexpr FieldSpec kBatchRecords{18, 6, Pad::Zeros, "quantidade de registros do lote"};
constexpr FieldSpec kBatchTotal{24, 18, Pad::Zeros, "somatória dos valores do lote"};

// File trailer: the batches and the records of the file.
constexpr FieldSpec kFileBatches{18, 6, Pad::Zeros, "quantidade de lotes do arquivo"};
constexpr FieldSpec kFileRecords{24, 6, Pad::Zeros, "quantidade de registros do arquivo"};

// Detail records.
constexpr FieldSpec kSegment{14, 1, Pad::Spaces, "segmento"};
// The J-52 that follows a slip's J (payer, beneficiary, drawer) leaves position 15 blank and
// writes "52" at 18-19, where a J starts its bar code.
constexpr FieldSpec kMovementType{15, 1, Pad::Spaces, "tipo de movimento"};
constexpr FieldSpec kOptionalRecord{18, 2, Pad::Zeros, "identificação do registro opcional"};
// The bank's occurrence codes; the first answers: "00" paid, "BD" scheduled.
constexpr FieldSpec kOccurrenceCodes{231, 10, Pad::Spaces, "ocorrências"};
constexpr std::array<FieldSpec, 5> kOccurrences{{
    {231, 2, Pad::Spaces, "ocorrência 1"},
    {233, 2, Pad::Spaces, "ocorrência 2"},
    {235, 2, Pad::Spaces, "ocorrência 3"},
    {237, 2, Pad::Spaces, "ocorrência 4"},
    {239, 2, Pad::Spaces, "ocorrência 5"},
}};

// Item type markers the remittance writes in front of an item's key.
constexpr char kTitleMarker = 'D';
constexpr char kTransferMarker = 'T';

// The columns a payment segment gives. Dates are DDMMYYYY, amounts digits with two decimals.
struct PaymentFields {
    FieldSpec key; // the company's own number: the remitted item's marker and key
    FieldSpec name;
    FieldSpec bank;
    FieldSpec branch;
    FieldSpec branchDigit;
    FieldSpec account;
    FieldSpec accountDigit;
    FieldSpec paidAmount;  // VALOR_DOCUMENTO and VALOR_PAGAMENTO alike
    FieldSpec askedAmount; // what the remittance asked for, summed in the batch trailer
    FieldSpec dueDate;
    FieldSpec paymentDate;
};

// Segment A: credit to an account. The remittance leaves the effective date and amount at zeros;
// the bank fills them in for what it paid (the date also for what it scheduled).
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
    {42, 1, Pad::Spaces, "dígito da conta corrente"},
    kAEffectiveAmount,
    kAAmount,
    kAScheduledDate,
    kAEffectiveDate,
};

// Segment J: bank slips.
constexpr PaymentFields kSegmentJ{
    {183, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome do cedente"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {153, 15, Pad::Zeros, "valor do pagamento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {145, 8, Pad::Zeros, "data do pagamento"},
};

// Segment O: bills paid by their code. Branch and account are read from the code when it is
// of the bank that names them there.
constexpr FieldSpec kOCodeBranch{38, 4, Pad::Zeros, "agência do código de barras"};
constexpr FieldSpec kOCodeAccount{42, 7, Pad::Zeros, "conta do código de barras"};
constexpr qint64 kOBranchInCode = 356;
constexpr PaymentFields kSegmentO{
    {123, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome da concessionária"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {108, 15, Pad::Zeros, "valor do pagamento"},
    {108, 15, Pad::Zeros, "valor do pagamento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {100, 8, Pad::Zeros, "data do pagamento"},
};

// Segment N: taxes without a bar code; one date, that of the payment.
constexpr PaymentFields kSegmentN{
    {18, 20, Pad::Spaces, "seu número"},
    {58, 30, Pad::Spaces, "nome do contribuinte"},
    kBankCode,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    {96, 15, Pad::Zeros, "valor do pagamento"},
    {96, 15, Pad::Zeros, "valor do pagamento"},
    {88, 8, Pad::Zeros, "data do pagamento"},
    {88, 8, Pad::Zeros, "data do pagamento"},
};

// The forms of payment whose items go as instant payments: each item's segment A answers for it,
// and the J that follows repeats its key to carry the key or QR code.
constexpr std::array<const char*, 2> kInstantPaymentForms{{"45", "47"}};

} // namespace vanto::returns::cnab240_return
