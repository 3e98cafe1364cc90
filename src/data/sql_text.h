#pragma once
// Reading a statement's text the way the database does: string literals, quoted names and
// comments are not part of the statement's words.

#include <QString>
#include <QStringList>

namespace vanto::data {

// Index just past a quoted run that starts at `from` (its opening quote); a doubled quote is an
// escaped one. An unterminated run ends the text.
qsizetype SkipQuoted(const QString& sql, qsizetype from);

// The :name parameters of a statement, in order of first use, outside literals, quoted names
// and comments ("::" casts are not parameters).
QStringList ParametersOf(const QString& sql);

} // namespace vanto::data
