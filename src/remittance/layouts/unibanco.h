#pragma once
// Unibanco's 320-character supplier-payment layout: one header, one detail per item (type "1"
// for a slip paid by its "nosso número", type "2" for everything else) and one trailer; no
// batches. Every type "2" detail carries an 18-digit control number the bank recomputes from the
// payee, the amount and the kind of operation.

#include "remittance/run.h"

#include <QString>

namespace vanto::remittance {

class UnibancoLayout : public Layout {
public:
    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;
};

namespace unibanco {

// The control number of positions 263-280: (payee data + amount) x operation type, exactly,
// written with at least 18 digits, of which the field takes 18 by the bank's rule (the whole
// number when it has 18 digits; otherwise the 18 that start at its length minus 18). Operands are
// digit texts; an empty one leaves the product empty and the field all zeros. Throws vanto::Error
// for an operand that is not a number or a product of more than 30 digits.
QString ControlNumber(const QString& payeeData, const QString& amount, const QString& operation);

} // namespace unibanco

} // namespace vanto::remittance
