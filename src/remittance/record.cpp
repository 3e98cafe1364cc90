/*
 * Builds a fixed-width record by appending fields strictly left to right, and cuts fields back out
 * of a finished line. Each append first passes through Expect, which moves next_ over the declared
 * positions, while text_ collects the characters. The two are tracked apart, so a wrong
 * declaration throws here but a wrong text length does not. Record hands out the text once the
 * declarations reach the full length.
 */
#include "remittance/record.h"

#include "common/errors.h"

namespace vanto::remittance {

RecordWriter::RecordWriter(QString recordName, int length)
    : recordName_(std::move(recordName)), length_(length) {
    text_.reserve(length);
}

void RecordWriter::Expect(int first, int width) {
    if (first != next_ || width <= 0) {
        throw Error(QStringLiteral("Record %1: field at %2 (width %3) declared where position %4 "
                                   "was expected")
                        .arg(recordName_)
                        .arg(first)
                        .arg(width)
                        .arg(next_));
    }
    // Counts declared positions, not characters: first 1 with width 3 gives 4, even if the value
    // written was longer.
    next_ = first + width;
}

namespace {

// The fields are padded in the record's own buffer: a record of a large remittance has dozens of
// them, and a padded copy of each would cost an allocation. A value wider than its field is
// written whole, as the padding functions do; the file's check then finds the long line.
template <typename Digits>
void PutZeroPadded(QString& record, const Digits& digits, int width) {
    if (digits.size() < width) {
        // The zeros go in before the digits: "42" in width 5 appends "000", then "42".
        record.resize(record.size() + (width - digits.size()), u'0');
    }
    record += digits;
}

} // namespace

// The text is not checked for digits, and an empty value becomes all zeros.
RecordWriter& RecordWriter::Number(int first, int width, const QString& value) {
    Expect(first, width);
    PutZeroPadded(text_, value, width);
    return *this;
}

RecordWriter& RecordWriter::Number(int first, int width, qint64 value) {
    if (value < 0) {
        throw Error(QStringLiteral("Record %1: negative value %2 for the numeric field at %3")
                        .arg(recordName_)
                        .arg(value)
                        .arg(first));
    }
    // The largest qint64 has 19 digits, so 20 places suffice; they are filled from the end
    // backwards because division yields the last digit first.
    char digits[20];
    char* const end = digits + sizeof digits;
    char* at = end;
    auto rest = static_cast<quint64>(value);
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    Expect(first, width);
    PutZeroPadded(text_, QLatin1String(at, static_cast<qsizetype>(end - at)), width);
    return *this;
}

RecordWriter& RecordWriter::Text(int first, int width, const QString& value) {
    Expect(first, width);
    text_ += value;
    if (value.size() < width) {
        text_.resize(text_.size() + (width - value.size()), u' ');
    }
    return *this;
}

RecordWriter& RecordWriter::Put(const FieldSpec& field, const QString& value) {
    return field.pad == Pad::Zeros ? Number(field.first, field.width, value)
                                   : Text(field.first, field.width, value);
}

RecordWriter& RecordWriter::Put(const FieldSpec& field, qint64 value) {
    // Goes through Text, so the number is left-aligned and a negative one is accepted: -5 in width
    // 4 gives "-5" and two spaces.
    if (field.pad == Pad::Spaces) {
        return Text(field.first, field.width, QString::number(value));
    }
    return Number(field.first, field.width, value);
}

RecordWriter& RecordWriter::Fill(const FieldSpec& field, QChar c) {
    return Fill(field.first, field.width, c);
}

RecordWriter& RecordWriter::Omit(const FieldSpec& field) {
    return Omit(field.first, field.width);
}

RecordWriter& RecordWriter::Fill(int first, int width, QChar c) {
    Expect(first, width);
    text_.resize(text_.size() + width, c);
    return *this;
}

RecordWriter& RecordWriter::Omit(int first, int width) {
    // Only next_ moves: omitting width 3 at position 5 leaves next_ at 8 with text_ unchanged.
    Expect(first, width);
    return *this;
}

QString RecordWriter::Record() const {
    // next_ is one past the last declared position, so a record of 240 must end with 241.
    if (next_ != length_ + 1) {
        throw Error(QStringLiteral("Record %1: fields end at position %2 of %3")
                        .arg(recordName_)
                        .arg(next_ - 1)
                        .arg(length_));
    }
    return text_;
}

namespace {

QStringView ViewOf(QStringView line, int first, int width) {
    // A field starting past the end gives an empty view; one that starts inside but runs over is
    // shortened, so positions 9 to 13 of a 10-character line give two characters.
    if (first < 1 || first > line.size()) {
        return {};
    }
    return line.mid(first - 1, width);
}

} // namespace

QString Take(QStringView line, int first, int width) {
    return ViewOf(line, first, width).toString();
}

QString Take(QStringView line, const FieldSpec& field) {
    return Take(line, field.first, field.width);
}

// The view is valid only while the line's own characters live; Take copies them instead.
QStringView TakeView(QStringView line, const FieldSpec& field) {
    return ViewOf(line, field.first, field.width);
}

} // namespace vanto::remittance
