#pragma once
// A dataset the host hands to the library: a statement with named parameters and a current row.
// The host's payment screens hold their queries as datasets; the library reopens some of them
// (the item list of a remittance, the batches) with statements of its own.

#include <QString>
#include <QVariant>

namespace vantofin {

class Dataset {
public:
    virtual ~Dataset() = default;

    // Replaces the statement; bound values are kept for the new text.
    virtual void SetSql(const QString& text) = 0;
    // Appends a line to the statement.
    virtual void AddSql(const QString& line) = 0;
    virtual QString Sql() const = 0;
    virtual void Bind(const QString& name, const QVariant& value) = 0;

    // Runs the statement and stands on its first row (Eof when it has none).
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual int RecordCount() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;

    // The current row's field by column name (case-insensitive); throws for an unknown column.
    virtual QVariant Field(const QString& name) const = 0;
    virtual bool HasField(const QString& name) const = 0;
    // The current row's fields by position, for a reader that keeps whole rows.
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    virtual QVariant FieldAt(int index) const = 0;
    // The field at `index` as the database holds it, for such a reader to copy without building
    // a QVariant. What FieldAt gives for it: NullText a null QString, Integer a qint64, Real a
    // double, Utf8 the QString of the UTF-8 bytes (valid until the row changes). Other when the
    // dataset cannot tell; FieldAt then reads it.
    struct RawField {
        enum Kind { Other, NullText, Integer, Real, Utf8 } kind = Other;
        qint64 integer = 0;
        double real = 0;
        const char* text = nullptr;
        int size = 0;
    };
    virtual RawField FieldRaw(int index) const {
        (void)index;
        return {};
    }

    // From the next Open on, rows are read as the statement gives them and none is kept: First()
    // runs the statement again and RecordCount() asks the database to count. For a large
    // dataset read in passes whose rows do not change between them.
    virtual void SetUniDirectional(bool uniDirectional) = 0;
};

} // namespace vantofin
