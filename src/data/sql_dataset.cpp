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

void SqlDataset::Open() {
    Close();
    Query query(session_);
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
    while (query.Next()) {
        rows_.push_back(query.Record());
    }
    current_ = 0;
    open_ = true;
}

void SqlDataset::Close() {
    rows_.clear();
    current_ = 0;
    open_ = false;
}

void SqlDataset::Next() {
    if (current_ < rows_.size()) {
        ++current_;
    }
}

QVariant SqlDataset::Field(const QString& name) const {
    if (Eof()) {
        throw Error(QStringLiteral("Field '%1' read with no current row in:\n%2").arg(name, Sql()));
    }
    const QSqlRecord& row = rows_[current_];
    const int index = row.indexOf(name);
    if (index < 0) {
        throw Error(QStringLiteral("Field '%1' not found in:\n%2").arg(name, Sql()));
    }
    return row.value(index);
}

bool SqlDataset::HasField(const QString& name) const {
    return !rows_.empty() && rows_.front().indexOf(name) >= 0;
}

} // namespace vanto::data
