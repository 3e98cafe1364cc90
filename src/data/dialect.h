#pragma once
// What differs between the database backends. Statements are written once, with the owner-
// qualified names of the host's schema (`VANTO_FIN.BANCO`), the server programs by their full
// names (`VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO`) and `SYSDATE` for the server clock; the
// dialect maps those names to what its backend holds. Values never pass through here: they are
// always bound.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "data/statement.h"

namespace vanto::data {

class Dialect {
public:
    virtual ~Dialect() = default;

    // The dialect of the connection's driver; throws vanto::Error for a driver we do not support.
    static std::unique_ptr<Dialect> For(const QSqlDatabase& db);

    virtual QString Name() const = 0;

    // Maps the names in a statement; string literals, quoted names, comments and parameters
    // pass untouched.
    QString Translate(const QString& sql) const;

    // A column name as a quoted identifier, spelled as the backend stores it: the names of our
    // statements are written unquoted in capitals, and a quoted name must match the stored one.
    // Only names that come from the code or from a statement's own columns may be given.
    virtual QString QuotedColumnName(const QString& name) const;

    // The date part of a date or timestamp expression (a column, a bound parameter): a day
    // compared with a day, whatever time of day either carries.
    virtual QString DatePart(const QString& expression) const = 0;

    // A statement prepared on the connection; throws DatabaseError when the database refuses
    // the text.
    virtual std::unique_ptr<Statement> Prepare(const QSqlDatabase& db, const QString& sql) const {
        return std::make_unique<QtStatement>(db, sql);
    }

    // A value as the backend should receive it in a bind.
    virtual QVariant BindValue(const QVariant& value) const { return value; }

    // Makes a freshly opened (or freshly attached) connection ready: the server programs, the
    // session-private scratch tables, the session state. Safe to run again on the same
    // connection.
    virtual void PrepareConnection(QSqlDatabase& db) const = 0;

    // Records who the session's user is, for the server programs that check rights.
    virtual void SetConnectedUser(QSqlDatabase& db, const QString& user) const = 0;
    // Fixes the server clock (SQLite only: there the server is this machine); an invalid value
    // releases it.
    virtual void FixServerClock(QSqlDatabase& db, const QDateTime& now) const = 0;

    // Takes the database role the library's statements need, at the library's own connect.
    virtual void EnableRole(QSqlDatabase& db, const QString& role,
                            const QString& password) const = 0;

    // Whether the connection is inside an open transaction (the host's or ours).
    virtual bool InTransaction(QSqlDatabase& db) const = 0;

    // Runs a script of several statements (schema, demo data), names mapped like any statement.
    virtual void ExecScript(QSqlDatabase& db, const QString& script) const = 0;

    // The next value of a sequence given by its qualified name.
    virtual qint64 NextSequenceValue(QSqlDatabase& db, const QString& qualifiedName) const = 0;

    // Runs a stored procedure of the host's schema, given by its qualified name, with positional
    // arguments. Procedures are not portable SQL, so each backend says how it calls them.
    virtual void CallProcedure(QSqlDatabase& db, const QString& qualifiedName,
                               const QVariantList& arguments) const = 0;

    // The owners of the host's schema; only names qualified by one of these are mapped.
    static const QStringList& Owners();
    static bool IsSessionPrivate(const QString& owner, const QString& name);

protected:
    // owner.name of a table, view or sequence.
    virtual QString ObjectName(const QString& owner, const QString& name) const = 0;
    // A server function: owner.function or owner.package.function (package may be empty).
    virtual QString FunctionName(const QString& owner, const QString& package,
                                 const QString& function) const = 0;
    virtual QString SequenceNextExpression(const QString& owner, const QString& name) const = 0;
    virtual QString ServerNowExpression() const = 0;
    // A server function of one argument that this backend answers better as an expression of
    // the statement itself (so the planner sees it and it is prepared with the statement): the
    // expression with %1 where the argument goes, or an empty string to call the function.
    virtual QString InlineCall(const QString&, const QString&, const QString&) const { return {}; }
};

} // namespace vanto::data
