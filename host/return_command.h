#pragma once
// `vanto-host return BANK FILE [--process]`: the return screen driven headless through its
// widgets' names, as an operator would use it.

#include <QDate>
#include <QString>
#include <QTextStream>
#include <optional>
#include <vector>

namespace vanto::host {

class HostSession;

// Opens the screen (ex_processar_retorno), types the bank, loads the file, prints every grid row
// as one JSON object per line (keys: the grid's column names) and the batch labels; with
// `process` presses "&Processa Retorno". Ends by closing the screen. Returns the exit code:
// non-zero when loading failed.
int RunReturnCommand(HostSession& session, const QString& bank, const QString& file, bool process,
                     QTextStream& out);

// `vanto-host cancel`: what the operator chooses on the cancellation screen. Unset values keep the
// screen's defaults (the current company, yesterday to today).
struct CancelRequest {
    std::optional<qint64> company;
    QDate from;
    QDate to;
    std::vector<qint64> ticks; // item keys (SEQUENCIAL_ITEM_PAGAMENTO)
};

// Opens the return screen, presses "&Cancelar Títulos" and drives the cancellation screen: the
// company and due dates chosen, the list printed as JSON lines, the items ticked and
// "&Cancelar Remessa" pressed (its question takes the next --answer). Exit code 0 when the
// items were cancelled, 3 when the operator declined, 1 otherwise.
int RunCancelCommand(HostSession& session, const CancelRequest& request, QTextStream& out);

} // namespace vanto::host
