#pragma once
// PostgreSQL: the owners are schemas and names stay unquoted, so VANTO_FIN.BANCO is
// vanto_fin.banco as written; the server programs are functions in their owner's schema; the
// session-private scratch tables are temporary tables. A failed statement aborts the whole
// transaction on this server, so inside a transaction every statement runs under a savepoint of
// its own and a failure takes back that statement only, as the other backends do.

#include "data/dialect.h"

namespace vanto::data {

class PostgresDialect : public Dialect {
public:
    QString Name() const override { return QStringLiteral("postgresql"); }
    QVariant BindValue(const QVariant& value) const override;
    std::unique_ptr<Statement> Prepare(const QSqlDatabase& db, const QString& sql) const override;
    // The server folds unquoted names to lower case: a name in capitals was written unquoted.
    QString QuotedColumnName(const QString& name) const override;
    QString DatePart(const QString& expression) const override {
        return QStringLiteral("CAST(%1 AS DATE)").arg(expression);
    }
    void PrepareConnection(QSqlDatabase& db) const override;
    void SetConnectedUser(QSqlDatabase& db, const QString& user) const override;
    void FixServerClock(QSqlDatabase& db, const QDateTime& now) const override;
    void EnableRole(QSqlDatabase& db, const QString& role, const QString& password) const override;
    void ExecScript(QSqlDatabase& db, const QString& script) const override;
    bool InTransaction(QSqlDatabase& db) const override;
    // Whether the open transaction can only be rolled back: this server answers a COMMIT of an
    // aborted transaction with a silent rollback.
    bool TransactionFailed(QSqlDatabase& db) const;
    qint64 NextSequenceValue(QSqlDatabase& db, const QString& qualifiedName) const override;
    void CallProcedure(QSqlDatabase& db, const QString& qualifiedName,
                       const QVariantList& arguments) const override;

protected:
    QString ObjectName(const QString& owner, const QString& name) const override;
    QString FunctionName(const QString& owner, const QString& package,
                         const QString& function) const override;
    QString SequenceNextExpression(const QString& owner, const QString& name) const override;
    QString ServerNowExpression() const override { return QStringLiteral("VANTO.SYSDATE()"); }
    QString InlineCall(const QString& owner, const QString& package,
                       const QString& function) const override;
};

} // namespace vanto::data
