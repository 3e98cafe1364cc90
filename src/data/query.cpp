#include "data/query.h"

#include "common/errors.h"
#include "data/session.h"
#include "data/sql_text.h"

#include <algorithm>

namespace vanto::data {

Query::Query(Session& session) : session_(session) {
    session_.RegisterDataset(this);
}

Query::Query() : Query(Session::DataBase()) {}

Query::~Query() {
    Release();
    session_.UnregisterDataset(this);
}

Query& Query::Add(const QString& line) {
    lines_ << line;
    joined_ = false;
    textChanged_ = true;
    return *this;
}

QString Query::Sql() const {
    if (!joined_) {
        sql_ = lines_.join(QLatin1Char('\n'));
        joined_ = true;
    }
    return sql_;
}

void Query::SetSql(const QString& text) {
    Close();
    lines_ = QStringList{text};
    joined_ = false;
    textChanged_ = true;
    binds_.clear();
    bindIndex_.clear();
}

void Query::ClearSql() {
    Close();
    lines_.clear();
    joined_ = false;
    textChanged_ = true;
    binds_.clear();
    bindIndex_.clear();
}

namespace {

// Names are nearly always the same literal, bound again: its text need not be compared.
bool SameName(const QString& bound, const QString& name) {
    return (bound.constData() == name.constData() && bound.size() == name.size()) || bound == name;
}

} // namespace

Query& Query::Bind(const QString& name, const QVariant& value) {
    // A query run per row binds the same names in the same order on every row: the name after
    // the last one bound is the one to try first.
    if (nextBind_ < binds_.size() && SameName(binds_[nextBind_].first, name)) {
        binds_[nextBind_++].second = value;
        return *this;
    }
    // Most statements bind a handful of names; a list of keys binds hundreds, which a linear
    // search would make quadratic.
    constexpr std::size_t kLinear = 16;
    if (binds_.size() < kLinear) {
        for (std::size_t i = 0; i < binds_.size(); ++i) {
            if (SameName(binds_[i].first, name)) {
                binds_[i].second = value;
                nextBind_ = i + 1;
                return *this;
            }
        }
    } else {
        if (bindIndex_.isEmpty()) {
            for (std::size_t i = 0; i < binds_.size(); ++i) {
                bindIndex_.insert(binds_[i].first, i);
            }
        }
        const auto found = bindIndex_.constFind(name);
        if (found != bindIndex_.cend()) {
            binds_[*found].second = value;
            nextBind_ = *found + 1;
            return *this;
        }
        bindIndex_.insert(name, binds_.size());
    }
    binds_.emplace_back(name, value);
    nextBind_ = binds_.size();
    return *this;
}

QString Query::BindList(const QString& prefix, const std::vector<qint64>& keys) {
    QString list;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString name = prefix + QString::number(i);
        list += (i == 0 ? QStringLiteral(":") : QStringLiteral(", :")) + name;
        Bind(name, keys[i]);
    }
    return list;
}

namespace {

// The name as the statement knows it. Names are ASCII and nearly always written in capitals
// already, which this tells at a fraction of the cost of Qt's Unicode case check.
QString UpperName(const QString& name) {
    const bool upper = std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() >= 0x80 || (c >= u'a' && c <= u'z');
    });
    return upper ? name : name.toUpper();
}

} // namespace

void Query::Run() {
    const Dialect& dialect = session_.SqlDialect();
    Release();
    if (textChanged_ || !text_ || text_->dropped) {
        text_ = session_.Text(Sql());
        textChanged_ = false;
        parameters_.clear();
        parametersRead_ = false;
    }
    StatementText& text = *text_;
    if (!text.idle.empty()) {
        statement_ = std::move(text.idle.back());
        text.idle.pop_back();
    } else {
        try {
            statement_ = dialect.Prepare(session_.Connection(), text.translated);
        } catch (const DatabaseError& e) {
            throw DatabaseError(e.DatabaseText(), Sql());
        }
    }
    if (!parametersRead_ || parameters_.size() < binds_.size()) {
        parametersRead_ = true;
        // Names are matched without regard to case, as the statements of this library have
        // always been written.
        for (std::size_t i = parameters_.size(); i < binds_.size(); ++i) {
            parameters_.push_back(statement_->Parameter(UpperName(binds_[i].first)));
        }
        std::vector<bool> bound(static_cast<std::size_t>(statement_->ParameterCount()));
        for (const int parameter : parameters_) {
            if (parameter >= 0) {
                bound[static_cast<std::size_t>(parameter)] = true;
            }
        }
        bindsEvery_ = std::find(bound.cbegin(), bound.cend(), false) == bound.cend();
    }
    // A value this run does not bind must not be the last run's.
    if (!bindsEvery_) {
        statement_->ClearBindings();
    }
    for (std::size_t i = 0; i < binds_.size(); ++i) {
        if (parameters_[i] >= 0) {
            statement_->BindParameter(parameters_[i], dialect.BindValue(binds_[i].second));
        }
    }
    if (!statement_->Execute()) {
        const QString message = statement_->ErrorText();
        Release();
        throw DatabaseError(message, Sql());
    }
}

void Query::Release() {
    if (!statement_) {
        return;
    }
    session_.GiveBackStatement(*text_, std::move(statement_));
    statement_.reset();
}

void Query::Open() {
    Run();
}

int Query::Exec() {
    Run();
    const int affected = statement_->RowsAffected();
    Release();
    return affected;
}

void Query::Close() {
    Release();
}

bool Query::Next() {
    if (!statement_) {
        return false;
    }
    if (statement_->Next()) {
        return true;
    }
    const QString error = statement_->ErrorText();
    if (!error.isEmpty()) {
        throw DatabaseError(error, Sql());
    }
    return false;
}

bool Query::OpenFirst() {
    Open();
    return Next();
}

int Query::ColumnCount() const {
    return statement_ ? statement_->ColumnCount() : 0;
}

QString Query::ColumnName(int index) const {
    return statement_ ? statement_->ColumnName(index) : QString();
}

int Query::ColumnIndex(const QString& name) const {
    if (!statement_) {
        return -1;
    }
    // Names are mostly asked for in capitals already: only the others pay for the conversion.
    const int index = statement_->ColumnIndex(name);
    return index >= 0 ? index : statement_->ColumnIndex(name.toUpper());
}

int Query::RowsAffected() const {
    return statement_ ? statement_->RowsAffected() : 0;
}

int Query::RequiredColumn(const QString& name) const {
    const int index = ColumnIndex(name);
    if (index < 0) {
        throw Error(QStringLiteral("Field '%1' not found in:\n%2").arg(name, Sql()));
    }
    return index;
}

QVariant Query::Value(const QString& column) const {
    return statement_->Value(RequiredColumn(column));
}

vantofin::Dataset::RawField Query::Raw(int index) const {
    return statement_ ? statement_->Raw(index) : vantofin::Dataset::RawField{};
}

QVariant Query::Value(int index) const {
    return statement_ ? statement_->Value(index) : QVariant();
}

} // namespace vanto::data
