#pragma once
// The bank, for the demo and the tests: the return file a bank would send for a remittance.

#include <QMap>
#include <QSet>
#include <QString>

namespace vanto::host {

struct BankReturnOptions {
    // Item keys to reject (as the remittance wrote them, e.g. "D101", "T9101", "201" or a
    // tracking code), each with its occurrence code; an empty code takes the bank's usual
    // rejection.
    QMap<QString, QString> rejections;
    // A scheduling confirmation instead of a payment confirmation.
    bool schedule = false;
    // Item keys the bank only schedules while it pays the others: one file of payment and
    // scheduling lines. Only layouts that confirm line by line (Itaú's) can say so.
    QSet<QString> scheduled;
};

// Writes the return for `remittancePath` into `returnPath`, in the layout of the remittance's
// bank (Bradesco's 500-character layout, Itaú's 240-character one); every payment is paid on its
// date unless rejected or scheduled. Throws vanto::Error naming the file and line for a
// remittance it cannot read.
void WriteBankReturn(const QString& remittancePath, const QString& returnPath,
                     const BankReturnOptions& options);

} // namespace vanto::host
