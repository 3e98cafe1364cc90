#pragma once
// The fields of HSBC's return of a 240-character payment remittance beyond the frame all
// 240-character returns share, declared once for the reader and for the bank simulator that
// writes such returns. Positions and widths are those of the bank's layout tables; the return
// echoes the remittance record for record and writes its outcome into segments A and J.

#include "returns/readers/cnab240_frame.h"

namespace vanto::returns::hsbc_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;

// File header: the bank's service ("CPG", supplier payments), and the kind of return: "1" a
// file consistency report, whose accepted lines only stand scheduled ("BD"), any other digit a
// payment confirmation ("00" for a payment made). A remittance leaves it blank.
constexpr FieldSpec kService{172, 3, Pad::Spaces, "serviço"};
constexpr FieldSpec kReturnKind{181, 1, Pad::Zeros, "tipo de retorno"};
constexpr char kConsistencyReport = '1';
constexpr char kPaymentConfirmation = '2';

// Batch header: the service type ("50" transfers between own accounts) and the form of payment.
constexpr FieldSpec kServiceType{10, 2, Pad::Zeros, "tipo de serviço do lote"};
constexpr FieldSpec kPaymentForm{12, 2, Pad::Zeros, "forma de pagamento do lote"};

// Batch trailer: the sum of the amounts the remittance asked for is 15 digits at 27-41.
constexpr FieldSpec kBatchAmount{27, 15, Pad::Zeros, "somatória dos valores do lote"};

// The bank's one occurrence code of a payment line.
constexpr FieldSpec kOccurrence{231, 2, Pad::Spaces, "ocorrência"};

// Item keys the remittance writes: a transfer's with this marker in front, a title item's plain.
constexpr char kTransferMarker = 'T';

// The columns a payment segment gives. Dates are DDMMYYYY unless said, amounts digits with two
// decimals.
struct PaymentFields {
    FieldSpec key; // the company's own number: the remitted item's key
    FieldSpec name;
    FieldSpec bank;
    FieldSpec branch;
    FieldSpec account;
    FieldSpec accountDigit;
    FieldSpec paidAmount;  // VALOR_DOCUMENTO and VALOR_PAGAMENTO alike
    FieldSpec askedAmount; // what the remittance summed in the batch trailer
    FieldSpec dueDate;
    FieldSpec paymentDate;
};

// Segment A: credits, transfers and GPS. Its one date is the due date of the title.
constexpr FieldSpec kADate{94, 8, Pad::Zeros, "data do pagamento"};
constexpr FieldSpec kAPayment{122, 13, Pad::Zeros, "valor do pagamento"};
constexpr PaymentFields kSegmentA{
    {74, 16, Pad::Spaces, "seu número"},
    {44, 30, Pad::Spaces, "nome do favorecido"},
    {21, 3, Pad::Zeros, "banco do favorecido"},
    {24, 5, Pad::Zeros, "agência do favorecido"},
    {30, 12, Pad::Zeros, "conta corrente do favorecido"},
    {42, 1, Pad::Spaces, "dígito da conta corrente"},
    kAPayment,
    kAPayment,
    kADate,
    kADate,
};

// Segment J: bank slips. The due date is day first for a slip of HSBC (bank 399 at 18-20) and
// year first for another bank's, as the remittance writes it.
constexpr qint64 kDayFirstDueDateBank = 399;
constexpr PaymentFields kSegmentJ{
    {183, 20, Pad::Spaces, "seu número"},
    {62, 30, Pad::Spaces, "nome do cedente"},
    {18, 3, Pad::Zeros, "banco do código de barras"},
    kAbsent,
    kAbsent,
    kAbsent,
    {155, 13, Pad::Zeros, "valor do pagamento"},
    {102, 13, Pad::Zeros, "valor do documento"},
    {92, 8, Pad::Zeros, "data de vencimento"},
    {145, 8, Pad::Zeros, "data do pagamento"},
};

} // namespace vanto::returns::hsbc_return
