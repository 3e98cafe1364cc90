#include "data/services.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/session.h"

#include <QRegularExpression>
#include <algorithm>

namespace vanto::data {

namespace {

// Names that become part of a statement's text: a plain or owner-qualified identifier, nothing
// that could carry SQL of its own.
void RequireIdentifier(const QString& name, const QString& what) {
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    if (!identifier.match(name).hasMatch()) {
        throw Error(QStringLiteral("Invalid %1 name: \"%2\"").arg(what, name));
    }
}

} // namespace

QVariant ReadSystemParameter(const QString& name) {
    return ReadSystemParameter(Session::DataBase(), name);
}

QVariant ReadSystemParameter(Session& session, const QString& name) {
    RequireIdentifier(name, QStringLiteral("system parameter"));
    Query query(session);
    query.Add(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM VANTO.CONFIG_VANTO"));
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(0);
}

QVariant LookupColumn(const QString& table, const QString& column, const QString& keyColumn,
                      const QVariant& key, const QString& condition) {
    RequireIdentifier(table, QStringLiteral("table"));
    RequireIdentifier(column, QStringLiteral("column"));
    RequireIdentifier(keyColumn, QStringLiteral("column"));
    Query query;
    query.Add(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
              QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1"));
    if (!condition.isEmpty()) {
        query.Add(QStringLiteral("AND (") + condition + QLatin1Char(')'));
    }
    // The key travels as text, as it always has; the database converts it to the column's type.
    query.Bind(QStringLiteral("1"), key.isNull() ? QVariant() : QVariant(key.toString()));
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(0);
}

QDateTime ServerNow() {
    Query query;
    query.Add(QStringLiteral("SELECT SYSDATE Data FROM DUAL"));
    if (!query.OpenFirst()) {
        throw Error(QStringLiteral("The database server did not return its clock."));
    }
    return ToDateTime(query.Value(QStringLiteral("Data")));
}

void KeyListClear(int key) {
    Query query;
    query.Add(QStringLiteral("DELETE FROM VANTO.CLAUSULA_IN WHERE CHAVE = :Chave"));
    query.Bind(QStringLiteral("Chave"), key);
    query.Exec();
}

void KeyListAdd(int key, const QVariant& value) {
    QString columnLine;
    QVariant data;
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        columnLine = QStringLiteral("NUMERO ) ");
        data = value.toLongLong();
        break;
    case QMetaType::Float:
    case QMetaType::Double: {
        columnLine = QStringLiteral("NUMERO ) ");
        // A whole number goes as an integer: a 14-digit key must not come back rounded.
        const double number = value.toDouble();
        const auto whole = static_cast<qint64>(number);
        data = static_cast<double>(whole) == number ? QVariant(whole) : QVariant(number);
        break;
    }
    case QMetaType::QDate:
        columnLine = QStringLiteral("DATA )");
        data = value;
        break;
    case QMetaType::QDateTime:
        columnLine = QStringLiteral("DATA )");
        data = value.toDate();
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        columnLine = QStringLiteral("CARACTER ) ");
        data = value.toString();
        break;
    default:
        throw Error(QStringLiteral("Tipo de dado inválido!"));
    }
    Query query;
    query.Add(QStringLiteral("INSERT INTO VANTO.CLAUSULA_IN ( CHAVE , "));
    query.Add(columnLine);
    query.Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    query.Bind(QStringLiteral("CHAVE"), key);
    query.Bind(QStringLiteral("DADOS"), data);
    query.Exec();
}

void KeyListAddNumbers(int key, const std::vector<qint64>& numbers) {
    // One statement text per chunk size, so a list of any length takes at most two texts; each
    // text and its names are built once per list, not once per chunk.
    constexpr std::size_t kChunk = 250;
    std::size_t built = 0;
    Query query;
    QStringList names;
    for (std::size_t start = 0; start < numbers.size(); start += kChunk) {
        const std::size_t count = std::min(kChunk, numbers.size() - start);
        if (count != built) {
            query.ClearSql();
            query.Add(QStringLiteral("INSERT INTO VANTO.CLAUSULA_IN ( CHAVE , NUMERO ) "));
            QString values = QStringLiteral("VALUES ");
            names.clear();
            for (std::size_t i = 0; i < count; ++i) {
                names << QStringLiteral("N%1").arg(i);
                values +=
                    QStringLiteral("%1( :CHAVE , :%2 )").arg(i == 0 ? "" : ", ", names.back());
            }
            query.Add(values);
            built = count;
        }
        query.Bind(QStringLiteral("CHAVE"), key);
        for (std::size_t i = 0; i < count; ++i) {
            query.Bind(names[static_cast<qsizetype>(i)], numbers[start + i]);
        }
        query.Exec();
    }
}

qint64 CurrentCompany() {
    Query query;
    query.Add(QStringLiteral("select VANTO.PKG_VANTO.Get_Empresa EMPRESA from dual"));
    if (!query.OpenFirst()) {
        return 0;
    }
    return query.Value(QStringLiteral("EMPRESA")).toLongLong();
}

QString CompanyName(qint64 code) {
    if (code <= 0) {
        return QStringLiteral("<Todas>");
    }
    Query query;
    query.Add(QStringLiteral(
        "select RAZAO_SOCIAL NOME from VANTO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    query.Bind(QStringLiteral("empresa"), code);
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(QStringLiteral("NOME")).toString().toUpper();
}

QImage CompanyLogo() {
    try {
        Query query;
        query.Add(QStringLiteral("SELECT LOGOTIPO FROM VANTO_FIS.EMPRESA"));
        query.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = VANTO.PKG_VANTO.GET_EMPRESA"));
        if (!query.OpenFirst()) {
            return {};
        }
        const QVariant logo = query.Value(QStringLiteral("LOGOTIPO"));
        if (logo.isNull()) {
            return {};
        }
        return QImage::fromData(logo.toByteArray());
    } catch (const std::exception&) {
        // A report without its logo is still the report.
        return {};
    }
}

QString InstallationName() {
    Query query;
    query.Add(QStringLiteral("select UPPER(min(name)) NAME from VANTO.parameters"));
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(QStringLiteral("NAME")).toString();
}

qint64 NextSequenceValue(const QString& name) {
    const QString trimmed = name.trimmed();
    const QString missing = QStringLiteral("Sequence ") + trimmed + QStringLiteral(" não existe!");
    try {
        RequireIdentifier(trimmed, QStringLiteral("sequence"));
    } catch (const Error&) {
        throw Error(missing);
    }
    // Any other failure (a lock, a full disk) keeps the database's own words.
    try {
        Session& session = Session::DataBase();
        return session.SqlDialect().NextSequenceValue(session.Connection(), trimmed);
    } catch (const MissingSequence&) {
        throw Error(missing);
    }
}

QStringList ReadSessionParameters() {
    QStringList lines;
    {
        Query query;
        query.Add(QStringLiteral("select * from vanto.vanto_session where name like '*BDE*%' "
                                 "order by n_value"));
        query.Open();
        while (query.Next()) {
            QString name = query.Value(QStringLiteral("name")).toString();
            name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
            lines << name + QLatin1Char('=') + query.Value(QStringLiteral("c_value")).toString();
        }
    }
    Query remove;
    remove.Add(QStringLiteral("delete from vanto.vanto_session where name like '*BDE*%'"));
    remove.Exec();
    return lines;
}

bool PrintAllowed(const QString&) {
    return true;
}

void SetEmpresa(qint64 code) {
    Session& session = Session::DataBase();
    session.SqlDialect().CallProcedure(session.Connection(),
                                       QStringLiteral("VANTO.PKG_VANTO.SET_EMPRESA"), {code});
}

void CommitWork() {
    Session& session = Session::DataBase();
    if (session.SqlDialect().InTransaction(session.Connection())) {
        Query commit(session);
        commit.Add(QStringLiteral("COMMIT"));
        commit.Exec();
    }
}

QDate ToDate(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
        return value.toDate();
    }
    const QString text = value.toString().trimmed();
    // "yyyy-MM-dd", as dates are stored, read by hand: rows of a settlement read several each.
    const QStringView day = QStringView(text).left(10);
    const auto number = [&day](qsizetype from, qsizetype count) {
        int result = 0;
        for (const QChar c : day.mid(from, count)) {
            if (c < u'0' || c > u'9') {
                return -1;
            }
            result = result * 10 + (c.unicode() - u'0');
        }
        return result;
    };
    if (day.size() == 10 && day[4] == u'-' && day[7] == u'-') {
        const int year = number(0, 4);
        const int month = number(5, 2);
        const int dayOfMonth = number(8, 2);
        if (year > 0 && month > 0 && dayOfMonth > 0) {
            const QDate date(year, month, dayOfMonth);
            if (date.isValid()) {
                return date;
            }
        }
    }
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date.isValid() ? date : ToDateTime(value).date();
}

QDateTime ToDateTime(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
        return value.toDateTime();
    }
    QString text = value.toString().trimmed();
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    for (const char* format :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime parsed = QDateTime::fromString(text, QString::fromLatin1(format));
        if (parsed.isValid()) {
            return parsed;
        }
    }
    return {};
}

} // namespace vanto::data
