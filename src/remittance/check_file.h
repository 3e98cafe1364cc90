#pragma once
// The check of a written remittance file before the payment is recorded as sent: line lengths,
// header, trailer, the count of details and the total amount, by the bank and layout the file
// was written for. Each finding is shown to the operator as it is met.

#include "remittance/run.h"

#include <QString>

namespace vanto::remittance {

// The bank code and LEIAUTE_PAGFOR ("CNAB 500", "CNAB 240"...) of the paying bank.
struct RemittanceFileKey {
    int bank = 0;
    QString layout;
};

// True when the file passed every check; false after at least one message. Throws
// vanto::Error when the file cannot be read.
bool CheckRemittanceFile(const QString& path, const RemittanceFileKey& key,
                         const RunTotals& totals);

} // namespace vanto::remittance
