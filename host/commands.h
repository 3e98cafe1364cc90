#pragma once

#include <QStringList>

namespace vanto::host {

// vanto-host [--db FILE] [--now "YYYY-MM-DD HH:MM:SS"] [--answer A]... [--language N] COMMAND
// Returns the process's exit code.
int RunCommandLine(const QStringList& arguments);

} // namespace vanto::host
