#pragma once
// SQLite: one database file holds every owner's objects, each table named with its qualified
// name ("VANTO_FIN.BANCO"), so the schema reads the same in the sqlite3 shell as in our SQL. The
// server programs are functions registered on the connection; their state lives in a temporary
// table, so it belongs to the session like an Oracle package state does.

#include "data/dialect.h"

namespace vanto::data {

class SqliteDialect : public Dialect {
public:
    QString Name() const override { return QStringLiteral("sqlite"); }
    QVariant BindValue(const QVariant& value) const override;
    std::unique_ptr<Statement> Prepare(const QSqlDatabase& db, const QString& sql) const override;
    // Dates are ISO text, with or without a time of day; date() keeps the "YYYY-MM-DD".
    QString DatePart(const QString& expression) const override {
        return QStringLiteral("date(%1)").arg(expression);
    }
    void PrepareConnection(QSqlDatabase& db) const override;
    void SetConnectedUser(QSqlDatabase& db, const QString& user) const override;
    void FixServerClock(QSqlDatabase& db, const QDateTime& now) const override;
    // SQLite has no roles: the file's permissions are the access control.
    void EnableRole(QSqlDatabase&, const QString&, const QString&) const override {}
    void ExecScript(QSqlDatabase& db, const QString& script) const override;
    bool InTransaction(QSqlDatabase& db) const override;
    qint64 NextSequenceValue(QSqlDatabase& db, const QString& qualifiedName) const override;
    void CallProcedure(QSqlDatabase& db, const QString& qualifiedName,
                       const QVariantList& arguments) const override;

protected:
    QString ObjectName(const QString& owner, const QString& name) const override;
    QString FunctionName(const QString& owner, const QString& package,
                         const QString& function) const override;
    QString SequenceNextExpression(const QString& owner, const QString& name) const override;
    QString ServerNowExpression() const override { return QStringLiteral("SYSDATE()"); }
    QString InlineCall(const QString& owner, const QString& package,
                       const QString& function) const override;
};

// Session state read by the server programs: "EMPRESA" (current company), "SYSDATE" (a fixed
// server clock, 'yyyy-MM-dd HH:mm:ss'; none means the machine's clock), "USER" (connected user).
void SetSessionState(QSqlDatabase& db, const QString& name, const QVariant& value);

} // namespace vanto::data
