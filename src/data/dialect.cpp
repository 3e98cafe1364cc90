#include "data/dialect.h"

#include "common/errors.h"
#include "data/postgres_dialect.h"
#include "data/sql_text.h"
#include "data/sqlite_dialect.h"

#include <algorithm>

namespace vanto::data {

std::unique_ptr<Dialect> Dialect::For(const QSqlDatabase& db) {
    if (db.driverName() == QLatin1String("QSQLITE")) {
        return std::make_unique<SqliteDialect>();
    }
    if (db.driverName() == QLatin1String("QPSQL")) {
        return std::make_unique<PostgresDialect>();
    }
    throw Error(QStringLiteral("Unsupported database driver: %1").arg(db.driverName()));
}

const QStringList& Dialect::Owners() {
    static const QStringList owners{QStringLiteral("VANTO"),     QStringLiteral("VANTO_FIN"),
                                    QStringLiteral("VANTO_FIS"), QStringLiteral("VANTO_MAT"),
                                    QStringLiteral("VANTO_RH"),  QStringLiteral("VANTO_COOP")};
    return owners;
}

bool Dialect::IsSessionPrivate(const QString& owner, const QString& name) {
    if (owner.compare(QLatin1String("VANTO"), Qt::CaseInsensitive) != 0) {
        return false;
    }
    return name.compare(QLatin1String("CLAUSULA_IN"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("VANTO_SESSION"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("SESSION_STATE"), Qt::CaseInsensitive) == 0;
}

namespace {

bool IsIdentifierStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool IsIdentifierPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#');
}

bool NextNonSpaceIs(const QString& sql, qsizetype from, QChar wanted) {
    while (from < sql.size() && sql[from].isSpace()) {
        ++from;
    }
    return from < sql.size() && sql[from] == wanted;
}

// The position just after the parenthesis that closes the one at or after `from`, skipping
// quoted text; -1 when it is not closed or the call has more than one argument.
qsizetype SingleArgumentEnd(const QString& sql, qsizetype from, qsizetype* open) {
    while (from < sql.size() && sql[from] != QLatin1Char('(')) {
        ++from;
    }
    *open = from;
    int depth = 0;
    for (qsizetype i = from; i < sql.size();) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = SkipQuoted(sql, i);
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i + 1;
        } else if (c == QLatin1Char(',') && depth == 1) {
            return -1;
        }
        ++i;
    }
    return -1;
}

bool IsBareName(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty() || !IsIdentifierStart(name.front())) {
        return false;
    }
    return std::all_of(name.cbegin(), name.cend(), IsIdentifierPart);
}

} // namespace

QString Dialect::QuotedColumnName(const QString& name) const {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Dialect::Translate(const QString& sql) const {
    QString out;
    out.reserve(sql.size() + 32);
    qsizetype i = 0;
    const qsizetype n = sql.size();
    // A qualified name followed by "(" is a program call, unless a keyword before it says it
    // names a table: CREATE TABLE X.Y (...), INSERT INTO X.Y (...), ON X.Y (...).
    static const QStringList tableKeywords{
        QStringLiteral("TABLE"),  QStringLiteral("INTO"),       QStringLiteral("ON"),
        QStringLiteral("EXISTS"), QStringLiteral("REFERENCES"), QStringLiteral("VIEW"),
        QStringLiteral("FROM"),   QStringLiteral("JOIN"),       QStringLiteral("UPDATE")};
    QString lastWord;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = SkipQuoted(sql, i);
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char(':') && i + 1 < n && IsIdentifierStart(sql[i + 1])) {
            // A bound parameter: its name is ours, not the schema's.
            qsizetype end = i + 1;
            while (end < n && IsIdentifierPart(sql[end])) {
                ++end;
            }
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (IsIdentifierStart(c)) {
            const bool qualifiedByPrevious = !out.isEmpty() && out.back() == QLatin1Char('.');
            QStringList parts;
            qsizetype end = i;
            while (true) {
                const qsizetype start = end;
                while (end < n && IsIdentifierPart(sql[end])) {
                    ++end;
                }
                parts << sql.mid(start, end - start);
                if (end + 1 < n && sql[end] == QLatin1Char('.') &&
                    IsIdentifierStart(sql[end + 1])) {
                    ++end;
                    continue;
                }
                break;
            }
            const bool call = NextNonSpaceIs(sql, end, QLatin1Char('(')) &&
                              !tableKeywords.contains(lastWord.toUpper());
            lastWord = parts.size() == 1 ? parts[0] : QString();
            const QString owner = parts.front().toUpper();
            if (!qualifiedByPrevious && parts.size() >= 2 && parts.size() <= 3 &&
                Owners().contains(owner)) {
                if (parts.size() == 2 && call) {
                    out += FunctionName(owner, QString(), parts[1]);
                } else if (parts.size() == 2) {
                    out += ObjectName(owner, parts[1]);
                } else if (parts[2].compare(QLatin1String("NEXTVAL"), Qt::CaseInsensitive) == 0) {
                    out += SequenceNextExpression(owner, parts[1]);
                } else {
                    const QString inlined =
                        call ? InlineCall(owner, parts[1], parts[2]) : QString();
                    qsizetype open = 0;
                    const qsizetype close =
                        inlined.isEmpty() ? -1 : SingleArgumentEnd(sql, end, &open);
                    // A bare column name would be read as a column of the inlined subquery
                    // itself: such a call goes to the function.
                    if (close > 0 && !IsBareName(sql.mid(open + 1, close - open - 2))) {
                        out += inlined.arg(Translate(sql.mid(open + 1, close - open - 2)));
                        i = close;
                        continue;
                    }
                    out += FunctionName(owner, parts[1], parts[2]);
                    if (!call) {
                        out += QLatin1String("()");
                    }
                }
            } else if (!qualifiedByPrevious && parts.size() == 1 &&
                       parts[0].compare(QLatin1String("SYSDATE"), Qt::CaseInsensitive) == 0) {
                out += ServerNowExpression();
            } else {
                out += QStringView(sql).mid(i, end - i);
            }
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace vanto::data
