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

    // The handle of a placeholder name (upper case, without the colon), or -1 when the text has
    // none of that name. Handles run from 0 to ParameterCount() - 1 and are the same for every
    // statement prepared from one text, so a caller running a text again looks its names up once.
    virtual int Parameter(const QString& upperName) const = 0;
    virtual int ParameterCount() const = 0;
    // Binds every placeholder of the handle's name. Placeholders left unbound run as NULL.
    virtual void BindParameter(int parameter, const QVariant& value) = 0;
    // The same by name; a name the text does not have is ignored.
    void Bind(const QString& upperName, const QVariant& value) {
        const int parameter = Parameter(upperName);
        if (parameter >= 0) {
            BindParameter(parameter, value);
        }
    }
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

// A statement through Qt's driver. Its placeholders are bound by their spellings in the text,
// which may write one name in several cases.
class DriverStatement : public Statement {
public:
    int Parameter(const QString& upperName) const override { return handles_.value(upperName, -1); }
    int ParameterCount() const override { return static_cast<int>(spellings_.size()); }
    void BindParameter(int parameter, const QVariant& value) override;
    void ClearBindings() override;

protected:
    explicit DriverStatement(const QSqlDatabase& db) : query_(db) {}
    // Reads the placeholders of the text the query was prepared from.
    void ReadPlaceholders(const QString& sql);

    QSqlQuery query_;

private:
    QHash<QString, int> handles_;
    std::vector<QStringList> spellings_;
};

// Through Qt's driver, for any backend.
class QtStatement : public DriverStatement {
public:
    // Throws DatabaseError when the database does not accept the text.
    QtStatement(const QSqlDatabase& db, const QString& sql);

    bool Execute() override;
    bool Next() override;
    QString ErrorText() const override { return error_; }
    int ColumnCount() const override;
    QString ColumnName(int index) const override;
    QVariant Value(int index) const override { return query_.value(index); }
    int RowsAffected() const override { return query_.numRowsAffected(); }
    void Finish() override { query_.finish(); }

private:
    QString error_;
};

} // namespace vanto::data
