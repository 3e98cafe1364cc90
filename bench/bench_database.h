#pragma once
// Where the benchmarks keep their databases: SQLite files in a folder by default, or, with
// VANTO_TEST_DB=postgresql://USER@HOST:PORT/DB set (as `make bench` sets it for its second round,
// on a private cluster), databases of their own on that server, dropped afterwards. A database is
// named by a file path; on the server the file's name (without its folder and suffix) names the
// database, so that a copy is a database made from another as its template.

#include "data/dialect.h"
#include "data/session.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <stdexcept>
#include <string>

namespace vanto::bench {

inline bool OnServer() {
    return !qEnvironmentVariableIsEmpty("VANTO_TEST_DB");
}

inline const char* BackendName() {
    return OnServer() ? "postgresql" : "sqlite";
}

namespace detail {

inline QString ServerName(const QString& path) {
    // Unique per run: the folder is a fresh temporary one, its last part a random name.
    const QFileInfo file(path);
    return (QStringLiteral("vanto_bench_") + QFileInfo(file.path()).fileName() + QLatin1Char('_') +
            file.completeBaseName())
        .toLower()
        .replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
}

inline QSqlDatabase OpenServer(const QString& connection, const QString& database) {
    const QUrl url(qEnvironmentVariable("VANTO_TEST_DB"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setDatabaseName(database);
    if (!db.open()) {
        throw std::runtime_error("cannot connect to " + database.toStdString() + ": " +
                                 db.lastError().text().toStdString());
    }
    return db;
}

// Statements that create, copy and drop databases, on the server's own database.
inline void Maintain(const QString& sql) {
    const QString connection = QStringLiteral("bench-maintenance");
    {
        QString database = QUrl(qEnvironmentVariable("VANTO_TEST_DB")).path().mid(1);
        QSqlDatabase db =
            OpenServer(connection, database.isEmpty() ? QStringLiteral("postgres") : database);
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            throw std::runtime_error(sql.toStdString() + ": " +
                                     query.lastError().text().toStdString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace detail

// Opens the database at `path` on `connection`, creating an empty one if there is none yet.
inline QSqlDatabase OpenBenchDatabase(const QString& connection, const QString& path) {
    if (!OnServer()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            throw std::runtime_error(db.lastError().text().toStdString());
        }
        return db;
    }
    const QString name = detail::ServerName(path);
    QFile marker(path);
    if (!marker.exists()) {
        detail::Maintain(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(name));
        // The file stands for the database, so that the folder knows what it holds.
        marker.open(QIODevice::WriteOnly);
        marker.close();
    }
    return detail::OpenServer(connection, name);
}

inline void DropBenchDatabase(const QString& path) {
    if (OnServer() && QFile::exists(path)) {
        detail::Maintain(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                             .arg(detail::ServerName(path)));
    }
    QFile::remove(path);
}

// `to` becomes a copy of `from`; no connection may be open on either.
inline void CopyBenchDatabase(const QString& from, const QString& to) {
    if (!OnServer()) {
        QFile::remove(to);
        if (!QFile::copy(from, to)) {
            throw std::runtime_error("cannot copy the database " + from.toStdString());
        }
        return;
    }
    DropBenchDatabase(to);
    detail::Maintain(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                         .arg(detail::ServerName(to), detail::ServerName(from)));
    QFile marker(to);
    marker.open(QIODevice::WriteOnly);
    marker.close();
}

} // namespace vanto::bench
