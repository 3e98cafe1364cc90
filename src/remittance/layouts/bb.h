#pragma once
// Banco do Brasil's 240-character supplier-payment layout (bank 001, file layout "030", batch
// layout "020"): one file header, then per batch (service type and modality) a header, the
// detail segments of its items and a trailer, and one file trailer.

#include "remittance/batches.h"
#include "remittance/run.h"

namespace vanto::remittance {

namespace bb {

// The numbering fields: the sequence of a detail record (positions 9-13), the batch trailer's
// record count (18-23), the batch number (4-7) and the file trailer's record count (24-29).
inline constexpr Cnab240Limits kLimits{
    .batchSequence = 99999, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};

} // namespace bb

class BbLayout : public Layout {
public:
    explicit BbLayout(const Cnab240Limits& limits = bb::kLimits) : limits_(limits), plan_(limits) {}

    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void ItemsValidated(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;

private:
    Cnab240Limits limits_;
    BatchPlan plan_;
};

} // namespace vanto::remittance
