#pragma once
// `vanto-host screenshots DIR [BANK RETURN_FILE [INVOICE]]`: the README's pictures, taken from the
// running program on a real display (scripts/screenshots.sh gives it a virtual one): the desk, the
// return screen with a return loaded, the inspector on a sent file and a slip preview.

#include <QString>
#include <QTextStream>

namespace vanto::host {

class HostSession;

struct TourOptions {
    QString folder;     // where the PNG files go
    QString returnBank; // the return loaded on the return screen (skipped when empty)
    QString returnFile;
    QString invoice; // the invoice whose slips are previewed (skipped when empty)
    QString slipForm = QStringLiteral("bradesco");
};

// Announces each picture as "[screenshot] PATH"; returns the exit code.
int TakeScreenshots(HostSession& session, const TourOptions& options, QTextStream& out);

} // namespace vanto::host
