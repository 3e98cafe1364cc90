#include "test_database.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/session.h"

#include <QSqlError>
#include <QUuid>

namespace vanto::testing {

TestDatabase::TestDatabase(bool withSchema, const QString& file, const QString& options)
    : name_(QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(file.isEmpty() ? QStringLiteral(":memory:") : file);
    db_.setConnectOptions(options);
    if (!db_.open()) {
        throw Error(db_.lastError().text());
    }
    if (withSchema) {
        data::CreateSchema(db_);
    }
    data::Session::DataBase().Attach(db_);
}

TestDatabase::~TestDatabase() {
    data::Session::DataBase().Detach();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void TestDatabase::Exec(const QString& sql, const QVariantMap& binds) {
    data::Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    query.Exec();
}

QVariant TestDatabase::Scalar(const QString& sql, const QVariantMap& binds) {
    data::Query query;
    query.SetSql(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) {
        query.Bind(it.key(), it.value());
    }
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(0);
}

} // namespace vanto::testing
