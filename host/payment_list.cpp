#include "payment_list.h"

#include "data/query.h"
#include "data/services.h"
#include "text/money.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vanto::host {

namespace {

QString TrimmedText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}

// "1234-5", or the number alone when there is no digit.
QString WithDigit(const QVariant& number, const QVariant& digit) {
    const QString text = TrimmedText(number);
    const QString check = TrimmedText(digit);
    return check.isEmpty() ? text : text + QLatin1Char('-') + check;
}

} // namespace

std::vector<PaymentRow> ListPayments(const PaymentFilter& filter) {
    data::Query query;
    query.Add(QStringLiteral(
        "SELECT P.SEQUENCIAL_PAGAMENTO, P.NUMERO_PAGAMENTO, P.SITUACAO, P.CODIGO_BANCO, "
        "P.NOME_BANCO, P.CODIGO_AGENCIA, P.DIGITO_AGENCIA, P.NUMERO_CONTA, P.DIGITO_CONTA, "
        "P.SEQUENCIAL_CONTA_CORRENTE, P.DATA_PAGAMENTO, P.VALOR_TOTAL, P.QUANTIDADE_ITENS, "
        "P.NOME_ARQUIVO"));
    query.Add(QStringLiteral("  FROM VANTO_FIN.V_PAGAMENTO_ELETRONICO P"));
    query.Add(QStringLiteral(" WHERE P.TIPO = 'E' AND P.CODIGO_EMPRESA = :empresa"));
    query.Bind(QStringLiteral("empresa"), data::CurrentCompany());
    if (filter.state) {
        query.Add(QStringLiteral("   AND P.SITUACAO = :situacao"));
        query.Bind(QStringLiteral("situacao"), QString(QLatin1Char(*filter.state)));
    }
    if (filter.from.isValid()) {
        query.Add(QStringLiteral("   AND P.DATA_PAGAMENTO >= :inicio"));
        query.Bind(QStringLiteral("inicio"), filter.from);
    }
    if (filter.to.isValid()) {
        query.Add(QStringLiteral("   AND P.DATA_PAGAMENTO <= :fim"));
        query.Bind(QStringLiteral("fim"), filter.to);
    }
    query.Add(QStringLiteral(" ORDER BY P.SEQUENCIAL_PAGAMENTO"));
    query.Open();
    std::vector<PaymentRow> rows;
    while (query.Next()) {
        PaymentRow row;
        row.key = query.Value(QStringLiteral("SEQUENCIAL_PAGAMENTO")).toLongLong();
        row.number = query.Value(QStringLiteral("NUMERO_PAGAMENTO")).toLongLong();
        const QString state = TrimmedText(query.Value(QStringLiteral("SITUACAO")));
        row.state = state.isEmpty() ? ' ' : state.at(0).toLatin1();
        row.bank = query.Value(QStringLiteral("CODIGO_BANCO")).toInt();
        row.bankName = TrimmedText(query.Value(QStringLiteral("NOME_BANCO")));
        row.account = WithDigit(query.Value(QStringLiteral("CODIGO_AGENCIA")),
                                query.Value(QStringLiteral("DIGITO_AGENCIA"))) +
                      QStringLiteral(" / ") +
                      WithDigit(query.Value(QStringLiteral("NUMERO_CONTA")),
                                query.Value(QStringLiteral("DIGITO_CONTA")));
        row.accountKey = query.Value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toLongLong();
        row.date = data::ToDate(query.Value(QStringLiteral("DATA_PAGAMENTO")));
        row.cents = text::AmountToCents(query.Value(QStringLiteral("VALOR_TOTAL")));
        row.items = query.Value(QStringLiteral("QUANTIDADE_ITENS")).toInt();
        row.file = TrimmedText(query.Value(QStringLiteral("NOME_ARQUIVO")));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString StateName(char state) {
    switch (state) {
    case kStateApproved:
        return QCoreApplication::translate("vanto::host::PaymentList", "Aprovado");
    case kStateBeingSent:
        return QCoreApplication::translate("vanto::host::PaymentList", "Em envio");
    case kStateSent:
        return QCoreApplication::translate("vanto::host::PaymentList", "Enviado");
    case kStateFinished:
        return QCoreApplication::translate("vanto::host::PaymentList", "Finalizado");
    case kStateRejected:
        return QCoreApplication::translate("vanto::host::PaymentList", "Com rejeições");
    default:
        return QString(QLatin1Char(state));
    }
}

const std::vector<char>& ListedStates() {
    static const std::vector<char> states{kStateApproved, kStateBeingSent, kStateSent,
                                          kStateFinished, kStateRejected};
    return states;
}

QString SentFilePath(const PaymentRow& payment) {
    if (payment.file.isEmpty()) {
        return {};
    }
    data::Query folder;
    folder.Add(QStringLiteral("SELECT DIRETORIO_ARQUIVO_REMESSA "
                              "FROM VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                              "WHERE SEQUENCIAL_CONTA_CORRENTE = :conta"));
    folder.Bind(QStringLiteral("conta"), payment.accountKey);
    if (!folder.OpenFirst()) {
        return {};
    }
    const QDir directory(TrimmedText(folder.Value(0)));
    // The stored name carries no extension: the layout chose it. A file set aside (".ERRO") was
    // never the one sent.
    const QStringList found =
        directory.entryList({payment.file + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    for (const QString& name : found) {
        if (QFileInfo(name).completeBaseName() == payment.file &&
            !name.endsWith(QStringLiteral(".ERRO"), Qt::CaseInsensitive)) {
            return directory.absoluteFilePath(name);
        }
    }
    return {};
}

std::vector<std::pair<qint64, QString>> UserCompanies(const QString& user) {
    data::Query query;
    query.Add(QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL"));
    query.Add(QStringLiteral("  FROM VANTO_FIS.EMPRESA E"));
    query.Add(QStringLiteral("  JOIN VANTO.USUARIO_EMPRESA U ON U.CODIGO_EMPRESA = "
                             "E.CODIGO_EMPRESA"));
    query.Add(QStringLiteral(" WHERE UPPER(U.USUARIO) = UPPER(:usuario)"));
    query.Add(QStringLiteral(" ORDER BY E.CODIGO_EMPRESA"));
    query.Bind(QStringLiteral("usuario"), user);
    query.Open();
    std::vector<std::pair<qint64, QString>> companies;
    while (query.Next()) {
        companies.emplace_back(query.Value(0).toLongLong(), TrimmedText(query.Value(1)));
    }
    return companies;
}

} // namespace vanto::host
