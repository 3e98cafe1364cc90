#pragma once
// The check of a written remittance file before the payment is recorded as sent: line lengths,
// header, trailer, the count of details and the total amount, by the bank and layout the file
// was written for. Each finding is shown to the operator as it is met.

#include "remittance/run.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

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

// The checks that need nothing but the file (line lengths, header, trailer and its record count)
// by the bank and layout, with the operator's messages in the order they are met. Without a sound
// header the rest is not read: `headerBroken` says so. `lines` are the file's records without
// their line ends, one byte a character.
struct LayoutFindings {
    QStringList messages;
    bool headerBroken = false;
};
LayoutFindings CheckFileLayout(const QByteArrayList& lines, const RemittanceFileKey& key);

} // namespace vanto::remittance
