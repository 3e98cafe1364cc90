#include "data/sql_dataset.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/sql_text.h"

namespace vanto::data {

SqlDataset::SqlDataset(Session& session) : session_(session) {
    session_.RegisterDataset(this);
}

SqlDataset::SqlDataset() : SqlDataset(Session::DataBase()) {}

SqlDataset::~SqlDataset() {
    session_.UnregisterDataset(this);
}

void SqlDataset::SetSql(const QString& text) {
    Close();
    lines_ = QStringList{text};
}

void SqlDataset::AddSql(const QString& line) {
    Close();
    lines_ << line;
}

void SqlDataset::Bind(const QString& name, const QVariant& value) {
    for (auto& bind : binds_) {
        if (bind.first.compare(name, Qt::CaseInsensitive) == 0) {
            bind.second = value;
            return;
        }
    }
    binds_.emplace_back(name, value);
}

void SqlDataset::Run(Query& query) const {
    query.SetSql(Sql());
    const QStringList parameters = ParametersOf(Sql());
    for (const auto& [name, value] : binds_) {
        // Values bound for parameters an earlier text had are kept, but only the ones the
        // current text names are passed on.
        if (parameters.contains(name, Qt::CaseInsensitive)) {
            query.Bind(name, value);
        }
    }
    query.Open();
}

void SqlDataset::Open() {
    Close();
    if (uniDirectional_) {
        Rerun();
        hasRows_ = live_ != nullptr;
        open_ = true;
        return;
    }
    Query query(session_);
    Run(query);
    columnCount_ = static_cast<std::size_t>(query.ColumnCount());
    for (int i = query.ColumnCount() - 1; i >= 0; --i) {
        // The first of two columns of the same name wins, as a record's indexOf does.
        columns_.insert(query.ColumnName(i).toUpper(), i);
    }
    for (std::size_t i = 0; i < columnCount_; ++i) {
        names_ << query.ColumnName(static_cast<int>(i));
    }
    while (query.Next()) {
        for (std::size_t i = 0; i < columnCount_; ++i) {
            values_.push_back(query.Value(static_cast<int>(i)));
        }
        ++rowCount_;
    }
    current_ = 0;
    open_ = true;
}

void SqlDataset::Rerun() {
    rerunPending_ = false;
    live_.reset();
    live_ = std::make_unique<Query>(session_);
    Run(*live_);
    // Asked for every field of every row by a reader that keeps whole rows; some drivers build
    // the whole column list to answer.
    liveColumns_ = live_->ColumnCount();
    passRows_ = 0;
    if (!live_->Next()) {
        live_.reset();
        count_ = 0;
    } else {
        passRows_ = 1;
    }
    atFirst_ = true;
}

void SqlDataset::ApplyPendingFirst() const {
    if (rerunPending_) {
        // Only the unidirectional cursor is touched here; what the dataset shows is as First()
        // left it.
        const_cast<SqlDataset*>(this)->Rerun();
    }
}

void SqlDataset::Close() {
    live_.reset();
    atFirst_ = false;
    rerunPending_ = false;
    hasRows_ = false;
    count_.reset();
    values_.clear();
    values_.shrink_to_fit();
    columns_.clear();
    names_.clear();
    columnCount_ = 0;
    rowCount_ = 0;
    current_ = 0;
    open_ = false;
}

int SqlDataset::RecordCount() const {
    ApplyPendingFirst();
    if (!uniDirectional_ || !open_) {
        return static_cast<int>(rowCount_);
    }
    if (!count_) {
        Query count(session_);
        count.SetSql(QStringLiteral("SELECT COUNT(*) FROM (\n%1\n) COUNTED").arg(Sql()));
        const QStringList parameters = ParametersOf(Sql());
        for (const auto& [name, value] : binds_) {
            if (parameters.contains(name, Qt::CaseInsensitive)) {
                count.Bind(name, value);
            }
        }
        count.Open();
        count_ = count.Next() ? count.Value(0).toInt() : 0;
    }
    return *count_;
}

void SqlDataset::First() {
    if (!uniDirectional_) {
        current_ = 0;
    } else if (open_ && !atFirst_) {
        rerunPending_ = true;
        atFirst_ = true;
    }
}

void SqlDataset::Next() {
    if (uniDirectional_) {
        ApplyPendingFirst();
        atFirst_ = false;
        if (!live_) {
            return;
        }
        if (live_->Next()) {
            ++passRows_;
        } else {
            live_.reset();
            count_ = passRows_;
        }
        return;
    }
    if (current_ < rowCount_) {
        ++current_;
    }
}

bool SqlDataset::Eof() const {
    ApplyPendingFirst();
    return uniDirectional_ ? live_ == nullptr : current_ >= rowCount_;
}

QVariant SqlDataset::Field(const QString& name) const {
    if (Eof()) {
        throw Error(QStringLiteral("Field '%1' read with no current row in:\n%2").arg(name, Sql()));
    }
    if (uniDirectional_) {
        return live_->Value(name);
    }
    const int index = columns_.value(name.toUpper(), -1);
    if (index < 0) {
        throw Error(QStringLiteral("Field '%1' not found in:\n%2").arg(name, Sql()));
    }
    return values_[current_ * columnCount_ + static_cast<std::size_t>(index)];
}

bool SqlDataset::HasField(const QString& name) const {
    if (uniDirectional_) {
        ApplyPendingFirst();
        if (!hasRows_) {
            return false;
        }
        if (live_) {
            return live_->ColumnIndex(name) >= 0;
        }
        // After the last row the statement is gone; its columns are asked of a new run only
        // when someone wants them.
        Query columns(session_);
        Run(columns);
        return columns.ColumnIndex(name) >= 0;
    }
    return rowCount_ > 0 && columns_.contains(name.toUpper());
}

int SqlDataset::FieldCount() const {
    if (Eof()) {
        return 0;
    }
    return uniDirectional_ ? liveColumns_ : static_cast<int>(columnCount_);
}

QString SqlDataset::FieldName(int index) const {
    if (index < 0 || index >= FieldCount()) {
        throw Error(QStringLiteral("Field %1 read with no such column in:\n%2")
                        .arg(QString::number(index), Sql()));
    }
    return uniDirectional_ ? live_->ColumnName(index) : names_[index];
}

vantofin::Dataset::RawField SqlDataset::FieldRaw(int index) const {
    if (uniDirectional_ && !rerunPending_ && live_ && index >= 0 && index < liveColumns_) {
        return live_->Raw(index);
    }
    return {};
}

QVariant SqlDataset::FieldAt(int index) const {
    // A reader that keeps whole rows asks for every field of every row: the unidirectional
    // cursor's row is read without the checks Eof() would make again.
    if (uniDirectional_ && !rerunPending_ && live_ && index >= 0 && index < liveColumns_) {
        return live_->Value(index);
    }
    if (index < 0 || index >= FieldCount()) {
        throw Error(QStringLiteral("Field %1 read with no such column in:\n%2")
                        .arg(QString::number(index), Sql()));
    }
    if (uniDirectional_) {
        return live_->Value(index);
    }
    return values_[current_ * columnCount_ + static_cast<std::size_t>(index)];
}

} // namespace vanto::data
