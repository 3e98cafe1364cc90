#pragma once
// A fresh database per test: an in-memory SQLite database with the whole schema, attached as the
// library's "Data_Base" session for the test's lifetime. Each test adds its own small fixture.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace vanto::testing {

class TestDatabase {
public:
    // `withSchema` false gives an empty database (the session tables and functions only). In
    // memory, unless `file` names a database file (for tests that need a second connection);
    // `options` are the driver's connect options.
    explicit TestDatabase(bool withSchema = true, const QString& file = {},
                          const QString& options = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QSqlDatabase& Db() { return db_; }
    const QString& ConnectionName() const { return name_; }

    // Runs one statement through the dialect (qualified names work) with :named binds.
    void Exec(const QString& sql, const QVariantMap& binds = {});
    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant Scalar(const QString& sql, const QVariantMap& binds = {});

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace vanto::testing
