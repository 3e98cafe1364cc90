#include "data/schema.h"

#include "common/errors.h"
#include "data/db_resources.h"
#include "data/dialect.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace vanto::data {

void RunScript(QSqlDatabase& db, const QString& fileName) {
    EnsureDbResources();
    const auto dialect = Dialect::For(db);
    QFile file(QStringLiteral(":/db/%1/%2").arg(dialect->Name(), fileName));
    if (!file.exists()) {
        // Data written in SQL every backend reads (the demo's) has one copy, beside the
        // embedded backend's schema; the dialect maps its names like any statement's.
        file.setFileName(QStringLiteral(":/db/sqlite/%1").arg(fileName));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Missing database script %1").arg(file.fileName()));
    }
    // One transaction for the whole script: all or nothing, and one sync to disk instead of
    // one per statement.
    const bool ownTransaction = !dialect->InTransaction(db);
    try {
        if (ownTransaction) {
            dialect->ExecScript(db, QStringLiteral("BEGIN"));
        }
        dialect->ExecScript(db, QString::fromUtf8(file.readAll()));
        if (ownTransaction) {
            dialect->ExecScript(db, QStringLiteral("COMMIT"));
        }
    } catch (const Error& e) {
        if (ownTransaction && dialect->InTransaction(db)) {
            dialect->ExecScript(db, QStringLiteral("ROLLBACK"));
        }
        throw Error(QStringLiteral("%1: %2").arg(file.fileName(), e.Message()));
    }
}

void CreateSchema(QSqlDatabase& db) {
    RunScript(db, QStringLiteral("schema.sql"));
}

void LoadDemoData(QSqlDatabase& db, const QString& outputFolder) {
    RunScript(db, QStringLiteral("demo.sql"));
    // The demo stores its folders relative to nothing in particular; here they become folders
    // of the demo's own output folder, and they exist from the start.
    const auto dialect = Dialect::For(db);
    const QString base = QDir(outputFolder).absolutePath() + QLatin1Char('/');
    QSqlQuery update(db);
    update.prepare(dialect->Translate(
        QStringLiteral("UPDATE VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                       "SET DIRETORIO_ARQUIVO_REMESSA = :base || DIRETORIO_ARQUIVO_REMESSA, "
                       "DIRETORIO_ARQUIVO_RETORNO = :base || DIRETORIO_ARQUIVO_RETORNO")));
    update.bindValue(QStringLiteral(":base"), base);
    if (!update.exec()) {
        throw Error(update.lastError().text());
    }
    QSqlQuery folders(db);
    if (!folders.exec(dialect->Translate(
            QStringLiteral("SELECT DIRETORIO_ARQUIVO_REMESSA, DIRETORIO_ARQUIVO_RETORNO "
                           "FROM VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO")))) {
        throw Error(folders.lastError().text());
    }
    while (folders.next()) {
        for (int column = 0; column < 2; ++column) {
            const QString folder = folders.value(column).toString();
            if (!folder.isEmpty() && !QDir().mkpath(folder)) {
                throw Error(QStringLiteral("Cannot create the folder %1").arg(folder));
            }
        }
    }
}

} // namespace vanto::data
