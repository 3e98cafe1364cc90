#pragma once
// The small database services every part of the library calls by name. Each is one short-lived
// query on the "Data_Base" session; nothing is cached and none of them commits.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace vanto::data {

class Session;

// One column of the single settings row; Null when the table is empty. The name must be a
// plain column name (it becomes part of the statement): anything else is refused.
QVariant ReadSystemParameter(const QString& name);
QVariant ReadSystemParameter(Session& session, const QString& name);

// The first row's `column` of `table` where `keyColumn` = key, Null when there is none. Table
// and column names come from the code only and must be plain (qualified) names; `condition` is
// a fixed SQL condition written in the code, never a user's text.
QVariant LookupColumn(const QString& table, const QString& column, const QString& keyColumn,
                      const QVariant& key, const QString& condition = {});

// The database server's clock.
QDateTime ServerNow();

// The numbered scratch key lists that queries use as IN (SELECT NUMERO ...) sub-selects.
void KeyListClear(int key);
// Numbers go to NUMERO, dates to DATA, texts to CARACTER; any other kind of value (Null,
// Boolean...) throws "Tipo de dado inválido!" before anything is written.
void KeyListAdd(int key, const QVariant& value);
// Many numbers to one list, a few hundred rows per statement: a return of 100,000 lines adds
// them all.
void KeyListAddNumbers(int key, const std::vector<qint64>& numbers);

qint64 CurrentCompany();
// "<Todas>" for 0 or less, without a query; the company's name in upper case otherwise.
QString CompanyName(qint64 code);
// The session company's logo, or an empty image; never fails.
QImage CompanyLogo();
QString InstallationName();
// Throws "Sequence " + name + " não existe!" for any failure.
qint64 NextSequenceValue(const QString& name);
// The host's hand-over rows as "NAME=value" lines, consumed.
QStringList ReadSessionParameters();
// Every screen may print in this library.
bool PrintAllowed(const QString& screenName);
void SetEmpresa(qint64 code);

// The explicit "COMMIT" some steps issue: it commits whatever the session has pending, the
// host's work included, exactly as a commit in the host's session would.
void CommitWork();

// Dates come back from some backends as ISO text: these read either.
QDate ToDate(const QVariant& value);
QDateTime ToDateTime(const QVariant& value);

} // namespace vanto::data
