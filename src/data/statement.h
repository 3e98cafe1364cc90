#pragma once
// One prepared statement of the session's backend, run again and again with new values. The
// session keeps idle ones by text, so that a statement run per row is parsed once.

#include "vantofin/dataset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace vanto::data {

class Statement {
public:
    virtual ~Statement() = default;

    // Binds every placeholder of this name (given in upper case, without the colon); a name the
    // text does not have is ignored. Placeholders left unbound run as NULL.
    virtual void Bind(const QString& upperName, const QVariant& value) = 0;
    virtual void ClearBindings() = 0;

    // Runs the statement; a query then stands before its first row. False on an error, whose
    // text ErrorText() gives.
    virtual bool Execute() = 0;
    // Moves to the next row; false at the end or on an error (ErrorText() is then not empty).
    virtual bool Next() = 0;
    virtual QString ErrorText() const = 0;

    virtual int ColumnCount() const = 0;
    // The column's name as the database gives it, without quotes or a qualifying name.
    virtual QString ColumnName(int index) const = 0;
    virtual QVariant Value(int index) const = 0;
    // The field as the database holds it; Other where Value() alone can tell.
    virtual vantofin::Dataset::RawField Raw(int index) const {
        (void)index;
        return {};
    }
    virtual int RowsAffected() const = 0;
    // The position of the first column of this name (upper case), or -1; the names are read once
    // for the statement, not once per run.
    int ColumnIndex(const QString& upperName) const;

    // Lets go of the rows (and of the locks reading them takes); the statement can run again.
    virtual void Finish() = 0;

private:
    mutable QHash<QString, int> columns_;
    mutable bool columnsRead_ = false;
};

// Through Qt's driver, for any backend: placeholders by the spelling of the text.
class QtStatement : public Statement {
public:
    // Throws DatabaseError when the database does not accept the text.
    QtStatement(const QSqlDatabase& db, const QString& sql);

    void Bind(const QString& upperName, const QVariant& value) override;
    void ClearBindings() override;
    bool Execute() override;
    bool Next() override;
    QString ErrorText() const override { return error_; }
    int ColumnCount() const override;
    QString ColumnName(int index) const override;
    QVariant Value(int index) const override { return query_.value(index); }
    int RowsAffected() const override { return query_.numRowsAffected(); }
    void Finish() override { query_.finish(); }

private:
    QSqlQuery query_;
    // Upper-case name to the spellings the text uses.
    QHash<QString, QStringList> placeholders_;
    QString error_;
};

} // namespace vanto::data
