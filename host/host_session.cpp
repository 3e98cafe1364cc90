#include "host_session.h"

#include "common/clock.h"
#include "common/errors.h"
#include "data/dialect.h"
#include "data/query.h"
#include "data/session.h"
#include "vantofin/entry_points.h"
#include "vantofin/ui.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

namespace vanto::host {

HostSession::HostSession(HostOptions options)
    : options_(std::move(options)), connectionName_(QStringLiteral("vanto-host")) {}

HostSession::~HostSession() {
    try {
        DetachLibrary();
    } catch (...) {
        // Tearing down: nothing left to tell.
    }
    Close();
}

void HostSession::Close() {
    data::Session::DataBase().Detach();
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QString HostOptions::FilesFolder() const {
    return OnServer() ? QDir::currentPath() : QFileInfo(databasePath).absolutePath();
}

void HostSession::Open(bool create) {
    if (options_.OnServer()) {
        const QUrl url(options_.databasePath, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2) {
            throw Error(QStringLiteral("--db wants postgresql://USER@HOST:PORT/DATABASE."));
        }
        if (!url.password().isEmpty()) {
            // A password on the command line is in every process listing and shell history.
            throw Error(QStringLiteral("--db takes no password: put it in the PostgreSQL password "
                                       "file (PGPASSFILE or ~/.pgpass)."));
        }
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        db_.setHostName(url.host());
        db_.setPort(url.port(5432));
        db_.setUserName(url.userName());
        db_.setDatabaseName(url.path().mid(1));
    } else {
        if (!create && !QFileInfo::exists(options_.databasePath)) {
            throw Error(QStringLiteral("Database %1 not found (create it with init-demo).")
                            .arg(options_.databasePath));
        }
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db_.setDatabaseName(options_.databasePath);
    }
    if (!db_.open()) {
        const QString reason = db_.lastError().text();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw Error(
            QStringLiteral("Cannot open database %1: %2").arg(options_.databasePath, reason));
    }
    const auto dialect = data::Dialect::For(db_);
    dialect->PrepareConnection(db_);
    dialect->SetConnectedUser(db_, options_.user);
    if (options_.serverNow.isValid()) {
        dialect->FixServerClock(db_, options_.serverNow);
    }
    dialect->CallProcedure(db_, QStringLiteral("VANTO.PKG_VANTO.SET_EMPRESA"), {options_.company});
    // The host's own statements (the sql command, its screens) run through the same layer.
    data::Session::DataBase().Attach(db_);
}

std::vector<std::pair<QString, QString>> HostSession::SessionParameters() const {
    std::vector<std::pair<QString, QString>> parameters{
        {QStringLiteral("LANGUAGE"), QString::number(options_.language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(options_.company)},
        {QStringLiteral("USER NAME"), options_.user},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")}};
    // The library's clock is a copy of its own: a fixed clock reaches it only this way.
    if (const std::optional<QDateTime> fixed = Clock::Fixed()) {
        parameters.emplace_back(Clock::ParameterName(), Clock::ParameterText(*fixed));
    }
    return parameters;
}

void HostSession::AttachLibrary() {
    // Once loaded, the library is synchronised again in place: unloading it here would skip
    // LibExit.
    if (!plugin_.IsLoaded()) {
        plugin_.Load(options_.pluginPath.isEmpty() ? PluginLoader::DefaultPath()
                                                   : options_.pluginPath);
    }
    int order = 0;
    for (const auto& [name, value] : SessionParameters()) {
        data::Query handOver;
        handOver.Add(QStringLiteral("INSERT INTO vanto.vanto_session (name, c_value, n_value) "
                                    "VALUES (:name, :value, :ordem)"));
        handOver.Bind(QStringLiteral("name"), QStringLiteral("*BDE*") + name);
        handOver.Bind(QStringLiteral("value"), value);
        handOver.Bind(QStringLiteral("ordem"), ++order);
        handOver.Exec();
    }
    auto dbSync = reinterpret_cast<DBSyncEntry>(Entry(QStringLiteral("DBSync")));
    dbSync(nullptr, &db_, nullptr);
    synchronised_ = true;
}

void HostSession::DetachLibrary() {
    if (synchronised_) {
        synchronised_ = false;
        reinterpret_cast<LibExitEntry>(Entry(QStringLiteral("LibExit")))();
    }
    const bool wasLoaded = plugin_.IsLoaded();
    plugin_.Unload();
    // The library registered its own copies of the server programs on this connection: the
    // host's take their place again before any statement could call into unmapped code.
    if (wasLoaded && db_.isOpen()) {
        data::Dialect::For(db_)->PrepareConnection(db_);
    }
}

void* HostSession::Entry(const QString& name) const {
    void* entry = plugin_.Find(name);
    if (entry == nullptr) {
        throw Error(QStringLiteral("The library exports no entry point named \"%1\".").arg(name));
    }
    return entry;
}

int HostSession::CallSite(const std::function<void()>& call) {
    try {
        call();
        return 0;
    } catch (const Abort&) {
        return 3;
    } catch (const std::exception& e) {
        ui::Ui().ShowMessage(ui::MessageKind::Error, MessageOf(e));
        return 1;
    }
}

} // namespace vanto::host
