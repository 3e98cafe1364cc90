#pragma once
// Santander's supplier-payment layout: the FEBRABAN 240-character arrangement (file header, per
// batch of service type and modality a header, the detail segments of its items and a trailer,
// and a file trailer), with the bank's own segment I for identified transfers, its own positions
// in segments J, O and N, and the company's identification at the bank in each item.

#include "remittance/batches.h"
#include "remittance/run.h"

#include <QString>

namespace vanto::remittance {

namespace santander {

// The numbering fields: a detail record's sequence (positions 9-13), the batch trailer's record
// count (18-23), the batch number (4-7) and the file trailer's record count (24-29).
inline constexpr Cnab240Limits kLimits{
    .batchSequence = 99999, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};

// The detail records an item of a batch's modality gets.
enum class Group {
    Credit,     // A, B
    Slip,       // J, J-52
    Identified, // I: an identified transfer (OCT)
    Tax,        // N, B
    Bill,       // O
    Nothing,    // the layout has no record for the modality
};

Group GroupOf(const QString& modality);

} // namespace santander

class SantanderLayout : public Layout {
public:
    explicit SantanderLayout(const Cnab240Limits& limits = santander::kLimits)
        : limits_(limits), plan_(limits) {}

    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void ItemsValidated(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;

private:
    Cnab240Limits limits_;
    BatchPlan plan_;
};

} // namespace vanto::remittance
