#pragma once
// `vanto-host return BANK FILE [--process]`: the return screen driven headless through its
// widgets' names, as an operator would use it.

#include <QString>
#include <QTextStream>

namespace vanto::host {

class HostSession;

// Opens the screen (ex_processar_retorno), types the bank, loads the file, prints every grid row
// as one JSON object per line (keys: the grid's column names) and the batch labels; with
// `process` presses "&Processa Retorno". Ends by closing the screen. Returns the exit code:
// non-zero when loading failed.
int RunReturnCommand(HostSession& session, const QString& bank, const QString& file, bool process,
                     QTextStream& out);

} // namespace vanto::host
