#pragma once
// Fixed-width bank records. Every field states its first position and width exactly as the
// bank's layout table gives them, so the code reads against the table line by line. A field that
// does not start where the previous one ended is a defect in the code and fails at once; a value
// longer than its field is written whole (never cut unless the layout says so), which makes the
// record too long for the post-write file check to report.

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>

namespace vanto::remittance {

enum class Pad { Zeros, Spaces };

// What a field holds beyond its padding, for the reading of a file by eye or by the file check.
enum class Kind {
    Plain,
    DateDdMmYyyy,
    DateYyyyMmDd,
    DateDdMmYy,
    DateYyMmDd,
    Amount,   // whole cents
    Optional, // a number, or blank where it does not apply
};

struct FieldSpec {
    int first; // 1-based
    int width;
    Pad pad;
    const char* name;
    Kind kind = Kind::Plain;

    constexpr int Last() const { return first + width - 1; }
};

// The fields of one record kind of a layout, in the order they follow each other.
struct RecordSpec {
    const char* name;
    int length;
    std::span<const FieldSpec> fields;
};

class RecordWriter {
public:
    // `length` is the record's length in the layout; Text() checks the fields covered it all.
    RecordWriter(QString recordName, int length);

    // Numeric field: zero-filled on the left.
    RecordWriter& Number(int first, int width, const QString& value);
    RecordWriter& Number(int first, int width, qint64 value);
    // Alphanumeric field: space-filled on the right.
    RecordWriter& Text(int first, int width, const QString& value);
    // A field of the layout's declaration table, padded as the table says.
    RecordWriter& Put(const FieldSpec& field, const QString& value);
    RecordWriter& Put(const FieldSpec& field, qint64 value);
    // A declared field holding `width` copies of a constant character.
    RecordWriter& Fill(const FieldSpec& field, QChar c);
    // A declared field the record leaves out (see the other Omit).
    RecordWriter& Omit(const FieldSpec& field);
    // `width` copies of a constant character ("spaces", "zeros").
    RecordWriter& Fill(int first, int width, QChar c);
    // A field the layout leaves out of this record: nothing is written, so the record comes out
    // short and the file check reports it; the fields after it keep their declared positions.
    RecordWriter& Omit(int first, int width);

    // The record; throws vanto::Error when the declared fields do not reach its length.
    QString Record() const;

private:
    void Expect(int first, int width);

    QString recordName_;
    int length_;
    int next_ = 1;
    QString text_;
};

// The text at a field's positions of a line, empty where the line is shorter.
QString Take(QStringView line, int first, int width);
QString Take(QStringView line, const FieldSpec& field);
// The same, as a view into the line.
QStringView TakeView(QStringView line, const FieldSpec& field);

} // namespace vanto::remittance
