#pragma once
// Citibank's 600-character payment layout: one "PAY" record per item and one 100-character "TRL"
// trailer; no header and no batches. The bank sends no return file for it.

#include "remittance/layouts/citibank_fields.h"
#include "remittance/run.h"

namespace vanto::remittance {

namespace citibank {

// The record lengths the file check measures.
inline constexpr int kPaymentLength = citibank_fields::payment::kLength;
inline constexpr int kTrailerLength = citibank_fields::trailer::kLength;

} // namespace citibank

class CitibankLayout : public Layout {
public:
    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;
};

} // namespace vanto::remittance
