#pragma once
// The host's side of the contract: it owns the database session, hands its parameters over,
// loads the plug-in, synchronises it and calls its entry points by name.

#include "plugin_loader.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace vanto::host {

struct HostOptions {
    // A SQLite file, or a server as postgresql://USER@HOST:PORT/DATABASE (the password comes from
    // the client's own mechanisms, PGPASSFILE or ~/.pgpass, never from the command line).
    QString databasePath;
    bool OnServer() const { return databasePath.startsWith(QLatin1String("postgresql://")); }
    // Where the demo's folders and the headless output go: beside a database file; for a server,
    // the current folder.
    QString FilesFolder() const;
    QString pluginPath;
    int language = 1;
    QString user = QStringLiteral("DEMO");
    int company = 1;
    QDateTime serverNow; // invalid: the machine's clock
};

class HostSession {
public:
    explicit HostSession(HostOptions options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Opens the database file; it must exist unless `create` is set.
    void Open(bool create = false);
    void Close();
    QSqlDatabase& Db() { return db_; }
    const HostOptions& Options() const { return options_; }

    // Loads the plug-in (once), writes the hand-over rows and calls DBSync; again for each call.
    void AttachLibrary();
    // Calls LibExit and unloads the plug-in.
    void DetachLibrary();
    PluginLoader& Plugin() { return plugin_; }

    // The host's session parameters, as handed over before DBSync; the clock among them when the
    // host's is fixed.
    std::vector<std::pair<QString, QString>> SessionParameters() const;

    // Runs an entry point the way the host does at its call site: a silent abort ends the action
    // quietly (returns 3), any other error is shown as an error message (returns 1).
    static int CallSite(const std::function<void()>& call);

    // The address of an exported entry point; throws naming the entry point when it is missing.
    void* Entry(const QString& name) const;

private:
    HostOptions options_;
    QString connectionName_;
    QSqlDatabase db_;
    PluginLoader plugin_;
    bool synchronised_ = false;
};

} // namespace vanto::host
