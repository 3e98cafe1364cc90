#pragma once
// The fields of Itaú's return of a 240-character payment remittance beyond the frame all
// 240-character returns share, declared once for the reader and for the bank simulator that
// writes such returns. The bank echoes the remittance's records, so the fields are the
// remittance's own declarations.

#include "remittance/layouts/itau_fields.h"
#include "returns/readers/cnab240_frame.h"

#include <array>

namespace vanto::returns::itau_return {

using remittance::FieldSpec;
using remittance::Pad;
using namespace cnab240_frame;
namespace sent = remittance::itau_fields;

// File header.
constexpr FieldSpec kLayoutVersion = sent::file_header::kVersion;

// Batch header: the payment modality of the batch's items.
constexpr FieldSpec kBatchModality = sent::batch_header::kForm;

// Batch trailer: the sum of the amounts is 14 digits wide in a batch of taxes.
constexpr FieldSpec kTaxBatchTotal = sent::batch_trailer::kTaxTotal;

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

// Segment A: credits and transfers. The account check digit takes both digit fields, 42-43: a
// one-character digit is written as a blank and the digit.
constexpr FieldSpec kAAccountDigits{sent::segment_a::kPayeeAccountDigit.first,
                                    sent::segment_a::kPayeeAccountDigit.width +
                                        sent::segment_a::kPayeeAccountDigit2.width,
                                    Pad::Spaces, sent::segment_a::kPayeeAccountDigit.name};
static_assert(sent::segment_a::kPayeeAccountDigit.Last() + 1 ==
              sent::segment_a::kPayeeAccountDigit2.first);
constexpr PaymentFields kSegmentA{
    sent::segment_a::kItemKey,
    sent::segment_a::kPayeeName,
    sent::segment_a::kPayeeBank,
    sent::segment_a::kPayeeBranch,
    sent::segment_a::kPayeeBranchDigit,
    sent::segment_a::kPayeeAccount,
    kAAccountDigits,
    sent::segment_a::kAmount,
    sent::segment_a::kEffectiveAmount,
    sent::segment_a::kPaymentDate,
    sent::segment_a::kEffectiveDate,
};

// Segment J: bank slips (and the QR code of a PIX item, which its segment A answers for).
constexpr PaymentFields kSegmentJ{
    sent::segment_j::kItemKey,
    sent::segment_j::kPayeeName,
    sent::segment_j::kBarCodeBank,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    sent::segment_j::kNominalAmount,
    sent::segment_j::kPaymentAmount,
    sent::segment_j::kDueDate,
    sent::segment_j::kPaymentDate,
};

// Segment O: bills paid by their 48-digit code. Branch and account are read from the code when
// its first three digits are Itaú's.
constexpr FieldSpec kOCodeBranch = sent::segment_o::kCodeBranch;
constexpr FieldSpec kOCodeAccount = sent::segment_o::kCodeAccount;
constexpr PaymentFields kSegmentO{
    sent::segment_o::kItemKey,
    sent::segment_o::kPayeeName,
    sent::segment_o::kCodeBank,
    kAbsent,
    kAbsent,
    kAbsent,
    kAbsent,
    sent::segment_o::kPaymentAmount,
    sent::segment_o::kPaymentAmount,
    sent::segment_o::kDueDate,
    sent::segment_o::kPaymentDate,
};

// Segment N: taxes. Reference, name and the file's bank are common; the amounts and dates stand
// where each tax's record puts them, told by the tax code at 18-19.
constexpr FieldSpec kNTax = sent::segment_n::kTax;
struct TaxFields {
    const char* code;
    FieldSpec documentAmount;
    FieldSpec paymentAmount;
    FieldSpec dueDate;
    FieldSpec paymentDate;
};
namespace tax = sent::segment_n;
constexpr std::array<TaxFields, 6> kTaxes{{
    // GPS: one date, that of the payment.
    {tax::kGpsCode, tax::gps::kAmount, tax::gps::kTotal, tax::gps::kPaymentDate,
     tax::gps::kPaymentDate},
    {tax::kDarfCode, tax::darf::kAmount, tax::darf::kTotal, tax::darf::kDueDate,
     tax::darf::kPaymentDate},
    {tax::kDarfSimplesCode, tax::darf_simples::kAmount, tax::darf_simples::kTotal,
     tax::darf_simples::kDueDate, tax::darf_simples::kPaymentDate},
    // GARE ICMS.
    {tax::kGareCode, tax::gare::kAmount, tax::gare::kTotal, tax::gare::kDueDate,
     tax::gare::kPaymentDate},
    // IPVA and DPVAT.
    {tax::kIpvaCode, tax::vehicle::kAmount, tax::vehicle::kTotal, tax::vehicle::kDueDate,
     tax::vehicle::kPaymentDate},
    {tax::kDpvatCode, tax::vehicle::kAmount, tax::vehicle::kTotal, tax::vehicle::kDueDate,
     tax::vehicle::kPaymentDate},
}};
constexpr FieldSpec kNKey = tax::kItemKey;
constexpr FieldSpec kNName = tax::kPayerName;
constexpr PaymentFields SegmentN(const TaxFields& tax) {
    return {kNKey,          kNName,  kBankCode,          kAbsent,           kAbsent,
            kAbsent,        kAbsent, tax.documentAmount, tax.paymentAmount, tax.dueDate,
            tax.paymentDate};
}

// The modality of a batch whose segment J carries a PIX QR code: its items answer in segment A.
constexpr const char* kPixQrModality = "47";

} // namespace vanto::returns::itau_return
