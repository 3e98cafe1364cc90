#pragma once
// `vanto-host cheques BANK [AGENCY ACCOUNT] [FIRST]`: the cheque screen driven headless through
// its widgets' names, as an operator would use it.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vanto::host {

class HostSession;

// Opens the screen (ex_impressao_cheque_feltrom), types the bank (its default account follows)
// or the bank, agency and account, runs the query and prints the listed cheques, one per line
// (number, payee and amount, tab-separated) and the total. With `receipts` it selects every
// listed cheque and previews their receipts ("Impressão de Recibos"). Then it types the first
// number when given and presses "&Cheque", and prints the list again. Questions, printer dialogs
// and the copy number take the next --answer. Returns the exit code: 0 when every step ended,
// 3 when one was cancelled, 1 on an error or an empty list.
int RunChequeCommand(HostSession& session, const QStringList& arguments, bool receipts,
                     QTextStream& out);

} // namespace vanto::host
