#include "data/sqlite_statement.h"

#include "common/errors.h"

#include <sqlite3.h>

namespace vanto::data {

namespace {

QString ErrorOf(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The text in UTF-8, in the buffer's own memory while it is large enough: bound values are
// nearly always ASCII, which is copied as it stands. The buffer must not be shared, so that
// SQLite, which reads it in place, sees the new bytes.
void Utf8Into(QByteArray& out, const QString& text) {
    const qsizetype size = text.size();
    out.resize(size);
    char* bytes = out.data();
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i].unicode() >= 0x80) {
            out = text.toUtf8();
            return;
        }
        bytes[i] = static_cast<char>(units[i].unicode());
    }
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement_, &tail) != SQLITE_OK) {
        const QString message = ErrorOf(db_);
        sqlite3_finalize(statement_);
        throw DatabaseError(message, sql);
    }
    if (tail != nullptr && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(statement_);
        throw DatabaseError(QStringLiteral("Unable to execute multiple statements at a time"), sql);
    }
    if (statement_ == nullptr) {
        throw DatabaseError(QStringLiteral("The statement is empty."), sql);
    }
    columns_ = sqlite3_column_count(statement_);
    const int count = sqlite3_bind_parameter_count(statement_);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement_, i);
        if (name != nullptr && name[0] != '\0') {
            const QString upper = QString::fromUtf8(name + 1).toUpper();
            auto found = handles_.constFind(upper);
            if (found == handles_.cend()) {
                found = handles_.insert(upper, ParameterCount());
                positions_.emplace_back();
            }
            positions_[static_cast<std::size_t>(*found)].push_back(i);
        }
    }
    texts_.resize(positions_.size());
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::BindParameter(int parameter, const QVariant& value) {
    const auto handle = static_cast<std::size_t>(parameter);
    bool converted = false;
    for (const int position : positions_[handle]) {
        // As Qt's driver binds them, so a value reads back the same whichever way it went in.
        if (value.isNull()) {
            sqlite3_bind_null(statement_, position);
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(statement_, position, bytes.constData(),
                              static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            sqlite3_bind_int(statement_, position, value.toInt());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(statement_, position, value.toDouble());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            sqlite3_bind_int64(statement_, position, value.toLongLong());
            break;
        default: {
            // UTF-8 is the database's own encoding: text bound in it is stored without SQLite
            // translating it first. The bytes stay in the statement's hands until the name is
            // bound again, so SQLite reads them where they are instead of copying them.
            QByteArray& utf8 = texts_[handle];
            if (!converted) {
                if (value.typeId() == QMetaType::QString) {
                    Utf8Into(utf8, *static_cast<const QString*>(value.constData()));
                } else {
                    Utf8Into(utf8, value.toString());
                }
                converted = true;
            }
            sqlite3_bind_text(statement_, position, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_STATIC);
            break;
        }
        }
    }
}

void SqliteStatement::ClearBindings() {
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    done_ = true;
    if (result == SQLITE_DONE) {
        changes_ = sqlite3_changes(db_);
        return false;
    }
    error_ = ErrorOf(db_);
    sqlite3_reset(statement_);
    reset_ = true;
    return false;
}

bool SqliteStatement::Execute() {
    // A statement given back was reset then; resetting it again costs as much as a short step.
    if (!reset_) {
        sqlite3_reset(statement_);
    }
    reset_ = false;
    error_.clear();
    changes_ = 0;
    done_ = false;
    rowWaiting_ = Step();
    return error_.isEmpty();
}

bool SqliteStatement::Next() {
    if (rowWaiting_) {
        rowWaiting_ = false;
        return true;
    }
    if (done_) {
        return false;
    }
    return Step();
}

QString SqliteStatement::ColumnName(int index) const {
    QString name = QString::fromUtf8(sqlite3_column_name(statement_, index));
    name.remove(QLatin1Char('"'));
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

QVariant SqliteStatement::Value(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(statement_, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, index));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, index));
        return QByteArray(bytes, sqlite3_column_bytes(statement_, index));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement_, index));
    }
    }
}

vantofin::Dataset::RawField SqliteStatement::Raw(int index) const {
    using Field = vantofin::Dataset::RawField;
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER:
        return {Field::Integer, sqlite3_column_int64(statement_, index), 0, nullptr, 0};
    case SQLITE_FLOAT:
        return {Field::Real, 0, sqlite3_column_double(statement_, index), nullptr, 0};
    case SQLITE_NULL:
        return {Field::NullText, 0, 0, nullptr, 0};
    case SQLITE_BLOB:
        return {};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return {Field::Utf8, 0, 0, text, sqlite3_column_bytes(statement_, index)};
    }
    }
}

void SqliteStatement::Finish() {
    rowWaiting_ = false;
    done_ = true;
    sqlite3_reset(statement_);
    reset_ = true;
}

} // namespace vanto::data
