#pragma once
// Safra's 400-character supplier-payment layout: one header, one detail per item, one trailer;
// no batches. Every record carries its line number in positions 395-400.

#include "remittance/layouts/safra_fields.h"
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

// The record fields, the modality groups and their rule are declared in safra_fields.h, for the
// writer, the bank simulator and the file inspector.
using namespace safra_fields;

// Whether positions 127-139 carry VALOR_BRUTO (a member of "CC, DOC, TED, CHQ") rather than the
// document amount.
bool StatesGross(const QString& modality);

} // namespace safra

} // namespace vanto::remittance
