#include "data/schema.h"

#include "common/errors.h"
#include "data/db_resources.h"
#include "data/dialect.h"

#include <QFile>

namespace vanto::data {

void RunScript(QSqlDatabase& db, const QString& fileName) {
    EnsureDbResources();
    const auto dialect = Dialect::For(db);
    QFile file(QStringLiteral(":/db/%1/%2").arg(dialect->Name(), fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Missing database script %1").arg(file.fileName()));
    }
    try {
        dialect->ExecScript(db, QString::fromUtf8(file.readAll()));
    } catch (const Error& e) {
        throw Error(QStringLiteral("%1: %2").arg(file.fileName(), e.Message()));
    }
}

void CreateSchema(QSqlDatabase& db) {
    RunScript(db, QStringLiteral("schema.sql"));
}

void LoadDemoData(QSqlDatabase& db, const QString& outputFolder) {
    RunScript(db, QStringLiteral("demo.sql"));
    (void)outputFolder;
}

} // namespace vanto::data
