#include "data/session.h"

#include "common/errors.h"
#include "data/query.h"

#include <QSettings>
#include <QSqlError>

namespace vanto::data {

Session& Session::DataBase() {
    static Session session;
    return session;
}

Session::Session() : parameters_(DeliveredParameters()) {}

Session::~Session() {
    // Queries still registered belong to objects being torn down with the process.
    datasets_.clear();
    Detach();
}

QStringList Session::DeliveredParameters() {
    // The connection settings (server, user, password) are the installation's, not ours: they
    // come from the settings file at the data module's own connect.
    return {QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("DEFAULT COMPANY=1"),
            QStringLiteral("SCHEMA CACHE DIR=")};
}

QString Session::Parameter(const QString& name) const {
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : parameters_) {
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            return line.mid(prefix.size());
        }
    }
    return {};
}

void Session::CloseDatasets() {
    for (OpenDataset* dataset : datasets_) {
        dataset->Close();
    }
}

void Session::Attach(const QSqlDatabase& hostConnection) {
    if (!hostConnection.isValid() || !hostConnection.isOpen()) {
        throw Error(QStringLiteral("The host's database session is not open."));
    }
    Detach();
    auto dialect = Dialect::For(hostConnection);
    connection_ = hostConnection;
    dialect_ = std::move(dialect);
    dialect_->PrepareConnection(connection_);
}

std::shared_ptr<StatementText> Session::Text(const QString& sql) {
    const auto found = texts_.constFind(sql);
    if (found != texts_.cend()) {
        return *found;
    }
    auto text = std::make_shared<StatementText>();
    text->translated = SqlDialect().Translate(sql);
    // Statement texts are the code's own, so the cache stays small; the bound is a guard against
    // a caller that builds texts without end (queries still running keep their own entry).
    constexpr qsizetype kMostTexts = 1024;
    if (texts_.size() >= kMostTexts) {
        DropStatements();
    }
    texts_.insert(sql, text);
    return text;
}

void Session::GiveBackStatement(StatementText& text, std::unique_ptr<Statement> statement) {
    // A few of one text serve queries of it open at the same time.
    constexpr std::size_t kMostIdle = 4;
    if (!connection_.isValid() || text.dropped || text.idle.size() >= kMostIdle) {
        return;
    }
    statement->Finish();
    text.idle.push_back(std::move(statement));
}

void Session::DropStatements() {
    for (const std::shared_ptr<StatementText>& text : std::as_const(texts_)) {
        text->idle.clear();
        text->dropped = true;
    }
    texts_.clear();
}

void Session::Detach() {
    CloseDatasets();
    DropStatements();
    if (ownConnection_ && connection_.isValid()) {
        connection_.close();
    }
    connection_ = QSqlDatabase();
    dialect_.reset();
    if (ownConnection_) {
        QSqlDatabase::removeDatabase(QString::fromLatin1(kAlias));
        ownConnection_ = false;
    }
}

QSqlDatabase& Session::Connection() {
    if (!IsAttached()) {
        ConnectBySettings();
    }
    return connection_;
}

const Dialect& Session::SqlDialect() {
    Connection();
    return *dialect_;
}

void Session::ConnectBySettings() {
    // The installation's settings file; VANTO_SETTINGS names another (tests, several
    // installations on one machine). Passwords are read here and go nowhere else.
    const QString file = qEnvironmentVariable("VANTO_SETTINGS");
    std::unique_ptr<QSettings> settings =
        file.isEmpty()
            ? std::make_unique<QSettings>(QStringLiteral("vanto"), QStringLiteral("vantofin"))
            : std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QString driver =
        settings->value(QStringLiteral("database/driver"), QStringLiteral("QSQLITE")).toString();
    const QString name = settings->value(QStringLiteral("database/name")).toString();
    if (name.isEmpty()) {
        throw Error(QStringLiteral("No database session: the host has not synchronised the "
                                   "library and the settings (%1) name no database.")
                        .arg(settings->fileName()));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, QString::fromLatin1(kAlias));
    ownConnection_ = true;
    db.setDatabaseName(name);
    db.setHostName(settings->value(QStringLiteral("database/host")).toString());
    if (const int port = settings->value(QStringLiteral("database/port")).toInt(); port > 0) {
        db.setPort(port);
    }
    db.setUserName(settings->value(QStringLiteral("database/user")).toString());
    // Without a password here the client's own mechanisms apply (PostgreSQL's password file).
    db.setPassword(settings->value(QStringLiteral("database/password")).toString());
    if (!db.open()) {
        const QString reason = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QString::fromLatin1(kAlias));
        ownConnection_ = false;
        throw Error(QStringLiteral("Cannot connect to the database %1: %2").arg(name, reason));
    }
    connection_ = db;
    dialect_ = Dialect::For(connection_);
    dialect_->PrepareConnection(connection_);

    // The steps that follow the data module's own connect: the role, the session's formats,
    // the default company.
    dialect_->EnableRole(connection_, QStringLiteral("VANTO_USER"),
                         settings->value(QStringLiteral("database/role_password")).toString());
    dialect_->CallProcedure(connection_, QStringLiteral("VANTO.SET_NLS_PARAMETERS"), {});
    bool ok = false;
    qint64 company = Parameter(QStringLiteral("DEFAULT COMPANY")).trimmed().toLongLong(&ok);
    if (!ok) {
        company = 1;
    }
    dialect_->CallProcedure(connection_, QStringLiteral("VANTO.PKG_VANTO.SET_EMPRESA"), {company});
}

} // namespace vanto::data
