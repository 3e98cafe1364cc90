#pragma once
// The fields of HSBC's return of a 240-character payment remittance beyond the frame all
// 240-character returns share, declared once for the reader and for the bank simulator that
// writes such returns. Positions and widths are those of the bank's layout tables; the return
// echoes the remittance record for record and writes its outcome into segments A and J.

#include "remittance/layouts/hsbc_fields.h"
#include "returns/readers/cnab240_frame.h"

namespace vanto::returns::hsbc_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;
// The remittance's declarations: the bank echoes its records.
namespace hsbc = remittance::hsbc_fields;

// File header: the bank's service ("CPG", supplier payments), and the kind of return: "1" a
// file consistency report, whose accepted lines only stand scheduled ("BD"), any other digit a
// payment confirmation ("00" for a payment made). A remittance leaves it blank.
constexpr FieldSpec kService = hsbc::file_header::kService;
constexpr FieldSpec kReturnKind = hsbc::file_header::kReturnKind;
constexpr char kConsistencyReport = '1';
constexpr char kPaymentConfirmation = '2';

// Batch header: the service type ("50" transfers between own accounts) and the form of payment.
constexpr FieldSpec kServiceType = hsbc::batch_header::kServiceType;
constexpr FieldSpec kPaymentForm = hsbc::batch_header::kForm;

// Batch trailer: the sum of the amounts the remittance asked for is 15 digits at 27-41.
constexpr FieldSpec kBatchAmount = hsbc::batch_trailer::kTotal;

// The bank's one occurrence code of a payment line.
constexpr FieldSpec kOccurrence{hsbc::kOccurrenceCodes.first, 2, Pad::Spaces, "ocorrência"};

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
constexpr FieldSpec kADate = hsbc::segment_a::kPaymentDate;
constexpr FieldSpec kAPayment = hsbc::segment_a::kAmount;
constexpr PaymentFields kSegmentA{
    hsbc::segment_a::kItemKey,
    hsbc::segment_a::kPayeeName,
    hsbc::segment_a::kPayeeBank,
    hsbc::segment_a::kPayeeBranch,
    hsbc::segment_a::kPayeeAccount,
    hsbc::segment_a::kPayeeAccountDigit,
    kAPayment,
    kAPayment,
    kADate,
    kADate,
};

// Segment J: bank slips. The due date is day first for a slip of HSBC (bank 399 at 18-20) and
// year first for another bank's, as the remittance writes it.
constexpr qint64 kDayFirstDueDateBank = 399;
constexpr PaymentFields kSegmentJ{
    hsbc::segment_j::kItemKey,
    hsbc::segment_j::kPayeeName,
    hsbc::segment_j::kBarcodeBank,
    kAbsent,
    kAbsent,
    kAbsent,
    hsbc::segment_j::kAmount,
    hsbc::segment_j::kDocumentAmount,
    hsbc::segment_j::kDueDate,
    hsbc::segment_j::kPaymentDate,
};

} // namespace vanto::returns::hsbc_return
