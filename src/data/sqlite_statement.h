#pragma once
// A statement on SQLite's own interface, on the handle of the Qt connection: the same values as
// Qt's driver gives (integers as qint64, reals as double, text as QString, NULL as a null
// QString), without the record of every column that the driver builds on every run.

#include "data/statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vanto::data {

class SqliteStatement : public Statement {
public:
    // Throws DatabaseError when SQLite does not accept the text (or it holds two statements).
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int Parameter(const QString& upperName) const override { return handles_.value(upperName, -1); }
    int ParameterCount() const override { return static_cast<int>(positions_.size()); }
    void BindParameter(int parameter, const QVariant& value) override;
    void ClearBindings() override;
    bool Execute() override;
    bool Next() override;
    QString ErrorText() const override { return error_; }
    int ColumnCount() const override { return columns_; }
    QString ColumnName(int index) const override;
    QVariant Value(int index) const override;
    vantofin::Dataset::RawField Raw(int index) const override;
    int RowsAffected() const override { return changes_; }
    void Finish() override;

private:
    // One step; false at the end or on an error.
    bool Step();

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int columns_ = 0;
    // Handles by upper-case name, and the positions of each handle's name (a name may stand at
    // several positions).
    QHash<QString, int> handles_;
    std::vector<std::vector<int>> positions_;
    // The UTF-8 bytes of each handle's text value, which SQLite reads in place until the handle is
    // bound again or the statement is finalized. Kept from run to run, so that binding a row's
    // text does not allocate.
    std::vector<QByteArray> texts_;
    // The first row, fetched by Execute and handed out by the first Next.
    bool rowWaiting_ = false;
    bool done_ = true;
    // Whether the statement was reset since it last ran.
    bool reset_ = true;
    int changes_ = 0;
    QString error_;
};

} // namespace vanto::data
