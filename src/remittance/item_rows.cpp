/*
 * Lets a payment's rows be walked a second time, whole or by selection, without asking the
 * database again. In Keep mode each row the source passes is encoded into pending_ and flushed to
 * a temporary file, while offsets_ records where rows start and byKey_ groups row numbers by their
 * selection values. Only a walk that reaches the end sets complete_, which Replay needs before it
 * picks rows and reads them back through a buffer. A failure to write drops the copy and the walk
 * of the source goes on; a failure to read back throws.
 */
#include "remittance/item_rows.h"

#include "common/errors.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vanto::remittance {

namespace {

// How a field is kept: a tag, then what the tag says follows.
enum Tag : char {
    kInvalid = 0,  // nothing
    kNull = 1,     // the null's type: int32
    kLongLong = 2, // int64
    kDouble = 3,   // double
    kString = 4,   // length in UTF-16 units (-1 for a null string): int32, then the units
    kInt = 5,      // int32
    kOther = 6,    // length: int32, then the value as QDataStream writes it
    kUtf8 = 7,     // length in bytes: int32, then the bytes of a (non-null) QString
};

// Rows are written out in pieces of about this size, and read back in pieces at least this large.
constexpr std::size_t kPiece = 256 * 1024;

// Writes the value in the machine's own byte order, which is enough for a file that is read back
// by the same process.
template <typename T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Get(const char* at) {
    T value;
    // Copied byte by byte because fields follow one another without padding, so a number may start
    // at an unaligned address.
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Encode(std::string& out, const QVariant& value) {
    if (!value.isValid()) {
        out.push_back(kInvalid);
        return;
    }
    // Tested after isValid, since an invalid variant is null too. The type is kept so that the
    // null comes back with the type it had.
    if (value.isNull()) {
        out.push_back(kNull);
        Put<qint32>(out, value.typeId());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
        out.push_back(kLongLong);
        Put<qint64>(out, value.toLongLong());
        return;
    case QMetaType::Double:
        out.push_back(kDouble);
        Put<double>(out, value.toDouble());
        return;
    case QMetaType::Int:
        out.push_back(kInt);
        Put<qint32>(out, value.toInt());
        return;
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(value.constData());
        out.push_back(kString);
        // Length -1 keeps a null string apart from an empty one, which has length 0; neither is
        // followed by any units.
        Put<qint32>(out, text.isNull() ? -1 : static_cast<qint32>(text.size()));
        out.append(reinterpret_cast<const char*>(text.constData()),
                   static_cast<std::size_t>(text.size()) * 2);
        return;
    }
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
        out.push_back(kOther);
        Put<qint32>(out, static_cast<qint32>(bytes.size()));
        out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return;
    }
    }
}

// The size of the field at `at`, tag included; -1 when it would pass `end`.
qint64 FieldSize(const char* at, const char* end) {
    // Compares the size with the bytes left instead of moving the pointer first, so a damaged
    // length cannot form an address beyond the row.
    const auto fixed = [&](qint64 size) { return end - at >= size ? size : -1; };
    if (at >= end) {
        return -1;
    }
    switch (*at) {
    case kInvalid:
        return 1;
    case kNull:
    case kInt:
        return fixed(1 + 4);
    case kLongLong:
    case kDouble:
        return fixed(1 + 8);
    case kString:
    case kUtf8:
    case kOther: {
        if (fixed(1 + 4) < 0) {
            return -1;
        }
        const qint32 length = Get<qint32>(at + 1);
        // Strings count UTF-16 units of two bytes, and their -1 means no units: a length of 3
        // takes 1 + 4 + 6 = 11 bytes. For the other two tags a negative length means damage.
        const qint64 bytes = *at == kString ? std::max<qint64>(length, 0) * 2 : length;
        return bytes < 0 ? -1 : fixed(1 + 4 + bytes);
    }
    default:
        return -1;
    }
}

// Makes no bounds checks of its own: LoadRow must have measured the field with FieldSize before.
// The invalid tag falls to the default and gives an invalid variant.
QVariant DecodeField(const char* at) {
    switch (*at) {
    case kNull:
        return QVariant(QMetaType(Get<qint32>(at + 1)));
    case kLongLong:
        return QVariant(Get<qint64>(at + 1));
    case kDouble:
        return QVariant(Get<double>(at + 1));
    case kInt:
        return QVariant(Get<qint32>(at + 1));
    case kString: {
        const qint32 length = Get<qint32>(at + 1);
        if (length < 0) {
            return QVariant(QString());
        }
        QString text(length, Qt::Uninitialized);
        std::memcpy(text.data(), at + 5, static_cast<std::size_t>(length) * 2);
        return QVariant(text);
    }
    case kUtf8:
        return QVariant(QString::fromUtf8(at + 5, Get<qint32>(at + 1)));
    case kOther: {
        // The array only points into the read buffer, which is enough because the value is read
        // out before this returns.
        QDataStream stream(QByteArray::fromRawData(at + 5, Get<qint32>(at + 1)));
        QVariant value;
        stream >> value;
        return value;
    }
    default:
        return {};
    }
}

} // namespace

ItemRows::ItemRows(vantofin::Dataset& source, QStringList selectionColumns,
                   QStringList wholeSelectionColumns, QString directory)
    : source_(source), selectionColumns_(std::move(selectionColumns)),
      wholeSelectionColumns_(std::move(wholeSelectionColumns)),
      directory_(directory.isEmpty() ? QDir::tempPath() : std::move(directory)) {
    // Upper case here matches the upper-cased field names KeepCurrent looks up. The selection
    // columns stay as given, because Replay compares them without regard to case.
    for (QString& name : wholeSelectionColumns_) {
        name = name.toUpper();
    }
}

ItemRows::~ItemRows() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Starts with the row the source stands on and does not move it, so the source should be open at
// its first row; otherwise the copy lacks the rows before it.
void ItemRows::Keep() {
    mode_ = Mode::Keep;
    Restart();
    KeepCurrent();
}

// Leaves the kept rows alone: after a complete walk a later Replay can still use them.
void ItemRows::UseSource() {
    mode_ = Mode::Source;
}

void ItemRows::Restart() {
    complete_ = false;
    written_ = 0;
    pending_.clear();
    offsets_.clear();
    byKey_.clear();
    names_.clear();
    columns_.clear();
    byAddress_.clear();
    // A failure stays set, so keeping is not tried again after one, and a file already open is
    // used again.
    if (failed_ || fd_ >= 0) {
        return;
    }
    // An unset or missing temporary folder comes as no path at all: not the working folder.
    if (directory_.isEmpty()) {
        failed_ = true;
        return;
    }
    // The rows hold the suppliers' documents and accounts: the file is the user's alone, and it
    // has no name, so that it goes away with the process however that ends.
    QByteArray path = QFile::encodeName(QDir(directory_).filePath(QStringLiteral("items-XXXXXX")));
    fd_ = ::mkstemp(path.data());
    if (fd_ < 0) {
        failed_ = true;
        return;
    }
    ::unlink(path.constData());
}

void ItemRows::KeepCurrent() {
    if (failed_ || source_.Eof()) {
        return;
    }
    const int count = source_.FieldCount();
    if (names_.isEmpty()) {
        // Inserted from last to first so that the first of several columns with one name wins: for
        // A, B, A the name A leads to position 0.
        for (int i = count - 1; i >= 0; --i) {
            columns_.insert(source_.FieldName(i).toUpper(), i);
        }
        for (int i = 0; i < count; ++i) {
            names_ << source_.FieldName(i);
        }
        wholeSelection_.clear();
        for (const QString& name : names_) {
            wholeSelection_.push_back(wholeSelectionColumns_.contains(name.toUpper()));
        }
        selectionIndex_.clear();
        selectionUsable_.clear();
        for (const QString& column : selectionColumns_) {
            // A selection column the source lacks is marked unusable, so that Replay declines a
            // condition on it instead of finding no rows.
            selectionIndex_.push_back(columns_.value(column.toUpper(), -1));
            selectionUsable_.push_back(selectionIndex_.back() >= 0);
        }
    } else if (count != names_.size()) {
        // Names and positions are kept once for all rows, so a row with another number of columns
        // cannot be stored beside them.
        GiveUp();
        return;
    }
    const std::size_t start = pending_.size();
    // The place the row will have in the file: pending_ is to be written at written_. With 262200
    // bytes written and 100 pending, the row starts at 262300.
    offsets_.push_back(written_ + static_cast<qint64>(start));
    // Holds the place of the row's length, which is known only after its fields are encoded and is
    // filled in below.
    Put<quint32>(pending_, 0);
    for (int i = 0; i < count; ++i) {
        // Most fields are copied as the database holds them; only the others become a QVariant.
        const vantofin::Dataset::RawField raw = source_.FieldRaw(i);
        switch (raw.kind) {
        case vantofin::Dataset::RawField::NullText:
            pending_.push_back(kNull);
            Put<qint32>(pending_, QMetaType::QString);
            break;
        case vantofin::Dataset::RawField::Integer:
            pending_.push_back(kLongLong);
            Put<qint64>(pending_, raw.integer);
            break;
        case vantofin::Dataset::RawField::Real:
            pending_.push_back(kDouble);
            Put<double>(pending_, raw.real);
            break;
        // The bytes are kept as they come and become a QString only if the field is read during a
        // replay.
        case vantofin::Dataset::RawField::Utf8:
            pending_.push_back(kUtf8);
            Put<qint32>(pending_, raw.size);
            pending_.append(raw.text, static_cast<std::size_t>(raw.size));
            break;
        case vantofin::Dataset::RawField::Other:
            Encode(pending_, source_.FieldAt(i));
            break;
        }
    }
    // A null leaves its part of the key empty, which differs from an empty text. Conditions carry
    // text, so a single value of another type makes its column unusable for the whole copy.
    Key key(selectionIndex_.size());
    for (std::size_t s = 0; s < selectionIndex_.size(); ++s) {
        if (selectionIndex_[s] < 0) {
            continue;
        }
        const QVariant value = source_.FieldAt(selectionIndex_[s]);
        if (value.isNull()) {
            key[s].reset();
        } else if (value.typeId() == QMetaType::QString) {
            key[s] = value.toString();
        } else {
            selectionUsable_[s] = false;
        }
    }
    const auto length = static_cast<quint32>(pending_.size() - start - 4);
    std::memcpy(pending_.data() + start, &length, sizeof length);
    // Holds the row's position in offsets_, not its place in the file. Rows arrive in order, so
    // each list is ascending, which Replay's sort builds on.
    byKey_[key].push_back(static_cast<std::uint32_t>(offsets_.size() - 1));
    if (pending_.size() >= kPiece) {
        Flush();
    }
}

void ItemRows::Flush() {
    const char* data = pending_.data();
    auto left = static_cast<qint64>(pending_.size());
    while (left > 0 && !failed_) {
        // A write may take only part of the data, so the pointer, the rest and written_ advance by
        // what was taken, and an interrupted call is repeated. Zero bytes count as failure, as the
        // loop might otherwise not end.
        const ssize_t done = ::pwrite(fd_, data, static_cast<std::size_t>(left), written_);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            GiveUp();
            return;
        }
        data += done;
        left -= done;
        written_ += done;
    }
    pending_.clear();
}

// Frees the copy but leaves the mode, so the caller's walk goes on undisturbed over the source.
// With failed_ set, KeepCurrent does nothing more and Replay returns false.
void ItemRows::GiveUp() {
    failed_ = true;
    complete_ = false;
    pending_.clear();
    pending_.shrink_to_fit();
    offsets_.clear();
    offsets_.shrink_to_fit();
    byKey_.clear();
}

// False means the caller has to query the source for this selection; nothing has been changed by
// then. True puts the object on the first picked row, or at the end when no row matches.
bool ItemRows::Replay(const std::vector<ItemMatch>& conditions) {
    if (!complete_ || failed_) {
        return false;
    }
    std::vector<std::pair<std::size_t, std::optional<QString>>> tests;
    for (const ItemMatch& condition : conditions) {
        const auto column = std::find_if(
            selectionColumns_.cbegin(), selectionColumns_.cend(), [&](const QString& name) {
                return name.compare(condition.column, Qt::CaseInsensitive) == 0;
            });
        if (column == selectionColumns_.cend()) {
            return false;
        }
        const auto s = static_cast<std::size_t>(column - selectionColumns_.cbegin());
        // A blank value may reach the database as a null, which equals nothing: only the
        // database can tell.
        if (!selectionUsable_[s] || (condition.value && condition.value->isEmpty())) {
            return false;
        }
        tests.emplace_back(s, condition.value);
    }
    rows_.clear();
    // Without conditions every row is picked, and only then are totals over the whole payment
    // readable in FieldAt.
    whole_ = tests.empty();
    for (const auto& [key, rows] : byKey_) {
        // All conditions must hold. A condition without a value matches the rows whose column is
        // null, and texts must be equal to the letter.
        const bool picked = std::all_of(tests.cbegin(), tests.cend(), [&](const auto& test) {
            return key[test.first] == test.second;
        });
        if (picked) {
            rows_.insert(rows_.end(), rows.cbegin(), rows.cend());
        }
    }
    // The groups come one after another, not in the order of the source. With rows 0 and 2 under
    // one key and row 1 under another, sorting restores 0, 1, 2.
    std::sort(rows_.begin(), rows_.end());
    mode_ = Mode::Replay;
    First();
    return true;
}

// Opening or closing returns reads to the source but keeps the copy, so a replay can follow even
// once the source is closed.
void ItemRows::Open() {
    source_.Open();
    mode_ = Mode::Source;
}

void ItemRows::Close() {
    source_.Close();
    mode_ = Mode::Source;
}

// A replay counts as open whatever the state of the source, because it reads only the copy.
bool ItemRows::IsOpen() const {
    return mode_ == Mode::Replay || source_.IsOpen();
}

int ItemRows::RecordCount() const {
    return mode_ == Mode::Replay ? static_cast<int>(rows_.size()) : source_.RecordCount();
}

void ItemRows::First() {
    switch (mode_) {
    case Mode::Source:
        source_.First();
        return;
    case Mode::Keep:
        source_.First();
        // Going back to the first row starts the copy again, or the rows already passed would be
        // kept twice.
        Restart();
        KeepCurrent();
        // An empty source gives no step to the end on which Next could complete the copy.
        if (source_.Eof() && !failed_) {
            complete_ = true;
        }
        return;
    case Mode::Replay:
        current_ = 0;
        LoadRow();
        return;
    }
}

void ItemRows::Next() {
    switch (mode_) {
    case Mode::Source:
        source_.Next();
        return;
    case Mode::Keep:
        source_.Next();
        if (!source_.Eof()) {
            KeepCurrent();
        } else if (!failed_) {
            // Replay reads from the file alone, so the last piece must be written before the copy
            // counts as complete. That write can fail too, which is why failed_ is looked at
            // again.
            Flush();
            complete_ = !failed_;
        }
        return;
    case Mode::Replay:
        if (current_ < rows_.size()) {
            ++current_;
            LoadRow();
        }
        return;
    }
}

bool ItemRows::Eof() const {
    return mode_ == Mode::Replay ? current_ >= rows_.size() : source_.Eof();
}

void ItemRows::LoadRow() {
    row_ = nullptr;
    if (current_ >= rows_.size()) {
        return;
    }
    const qint64 offset = offsets_[rows_[current_]];
    // The length is taken as a value because the second Span may refill the buffer and move the
    // bytes the first one pointed to.
    const auto length = Get<quint32>(Span(offset, 4));
    const char* row = Span(offset, 4 + static_cast<qint64>(length)) + 4;
    const char* end = row + length;
    fieldStarts_.resize(static_cast<std::size_t>(names_.size()));
    const char* at = row;
    // Walks the fields once to note their starts, so that Decode can go straight to a column. In a
    // row of 14 bytes with an int64 and then a null, they start at 0 and 9.
    for (std::uint32_t& start : fieldStarts_) {
        const qint64 size = FieldSize(at, end);
        if (size < 0) {
            throw Error(QStringLiteral("The payment's items kept from the validation pass are "
                                       "damaged at byte %1 of their temporary file.")
                            .arg(offset));
        }
        start = static_cast<std::uint32_t>(at - row);
        at += size;
    }
    // Set only after every field has been measured: a damaged row leaves no current row behind.
    row_ = row;
}

// The pointer returned holds until the next call, which may overwrite or reallocate the buffer.
// Reading at least a whole piece lets the following rows be served from memory, as Replay goes
// through the file forwards.
const char* ItemRows::Span(qint64 offset, qint64 length) {
    if (offset >= bufferStart_ && offset + length <= bufferStart_ + bufferLength_) {
        return buffer_.data() + (offset - bufferStart_);
    }
    const qint64 wanted = std::max<qint64>(length, static_cast<qint64>(kPiece));
    if (static_cast<qint64>(buffer_.size()) < wanted) {
        buffer_.resize(static_cast<std::size_t>(wanted));
    }
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t done = ::pread(fd_, buffer_.data() + got,
                                     static_cast<std::size_t>(wanted - got), offset + got);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done < 0) {
            // Part of the buffer may already be overwritten, so its old range must not serve later
            // calls.
            bufferLength_ = 0;
            throw Error(QStringLiteral("The payment's items kept from the validation pass could "
                                       "not be read back from their temporary file: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (done == 0) {
            break;
        }
        got += done;
    }
    bufferStart_ = offset;
    bufferLength_ = got;
    // Reading ahead normally meets the end of the file near the last rows; it is an error only
    // when the bytes asked for are not all there.
    if (got < length) {
        throw Error(QStringLiteral("The payment's items kept from the validation pass end early "
                                   "in their temporary file, at byte %1.")
                        .arg(offset + got));
    }
    return buffer_.data();
}

int ItemRows::ColumnIndex(const QString& name) const {
    // The layouts ask for the same few dozen names, each a string made once, for every item: the
    // string's address finds the column without hashing its text. The copy kept holds the text,
    // so the address cannot come to hold another name meanwhile.
    const auto cached = byAddress_.find(name.constData());
    if (cached != byAddress_.end() && cached->second.name == name) {
        return cached->second.index;
    }
    // The keys are in upper case, so a name spelled that way needs no conversion. A name not found
    // is remembered as -1 as well.
    int index = columns_.value(name, -1);
    if (index < 0) {
        index = columns_.value(name.toUpper(), -1);
    }
    constexpr std::size_t kMostNames = 1024;
    if (byAddress_.size() >= kMostNames) {
        byAddress_.clear();
    }
    byAddress_[name.constData()] = {name, index};
    return index;
}

QVariant ItemRows::Decode(int index) const {
    return DecodeField(row_ + fieldStarts_[static_cast<std::size_t>(index)]);
}

QVariant ItemRows::Field(const QString& name) const {
    if (mode_ == Mode::Keep && !failed_ && !names_.isEmpty() && !source_.Eof()) {
        // The row being kept has the columns its first row had: found by position, as the
        // source would find them by name.
        const int index = ColumnIndex(name);
        if (index >= 0) {
            return source_.FieldAt(index);
        }
    }
    // A name the kept columns lack also comes here, so the source answers for it in its own way.
    if (mode_ != Mode::Replay) {
        return source_.Field(name);
    }
    if (Eof()) {
        throw Error(QStringLiteral("Field '%1' read with no current row in:\n%2").arg(name, Sql()));
    }
    const int index = ColumnIndex(name);
    if (index < 0) {
        throw Error(QStringLiteral("Field '%1' not found in:\n%2").arg(name, Sql()));
    }
    return FieldAt(index);
}

bool ItemRows::HasField(const QString& name) const {
    if (mode_ != Mode::Replay) {
        return source_.HasField(name);
    }
    // Without any picked row no field exists, although the names from the walk are still known.
    return !rows_.empty() && ColumnIndex(name) >= 0;
}

int ItemRows::FieldCount() const {
    if (mode_ != Mode::Replay) {
        return source_.FieldCount();
    }
    // Zero at the end makes RequireColumn refuse every index there, which keeps Decode from being
    // reached without a current row.
    return Eof() ? 0 : static_cast<int>(names_.size());
}

void ItemRows::RequireColumn(int index) const {
    if (index < 0 || index >= FieldCount()) {
        throw Error(QStringLiteral("Field %1 read with no such column in:\n%2")
                        .arg(QString::number(index), Sql()));
    }
}

QString ItemRows::FieldName(int index) const {
    if (mode_ != Mode::Replay) {
        return source_.FieldName(index);
    }
    RequireColumn(index);
    return names_[index];
}

QVariant ItemRows::FieldAt(int index) const {
    if (mode_ != Mode::Replay) {
        return source_.FieldAt(index);
    }
    RequireColumn(index);
    // Such values were computed over the whole payment during the walk. For a batch of 3 items in
    // a payment of 10, the kept count would say 10 where a query for the batch gives 3.
    if (!whole_ && wholeSelection_[static_cast<std::size_t>(index)]) {
        throw Error(QStringLiteral("Field '%1' counts every item of the payment: it cannot be "
                                   "read for the items of one batch.")
                        .arg(names_[index]));
    }
    return Decode(index);
}

} // namespace vanto::remittance
