#include "remittance/host_statements.h"

#include "data/dialect.h"
#include "data/session.h"

namespace vanto::remittance {

QString PaymentListSql() {
    // Dates are ISO text here and ISO-formatted dates on the server: the first ten characters
    // without their dashes are the YYYYMMDD the layouts write.
    return QStringLiteral("SELECT /*PRG# 3613*/ V.*, "
                          "REPLACE(SUBSTR(CAST(V.DATA_PAGAMENTO AS VARCHAR(30)), 1, 10), '-', '') "
                          "DATA_PAGAMENTO_ARQUIVO FROM VANTO_FIN.V_Pagamento_Eletronico V "
                          "WHERE (V.Situacao = :situacao) AND (V.Tipo = 'E')");
}

QString ParameterSql() {
    return QStringLiteral("SELECT * FROM VANTO_FIN.V_PARAMETRO_PAGFOR "
                          "WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
}

QString ItemQueryText() {
    // The file lists the items in this order on every backend: title items by key, then the
    // transfers by key. The layouts append their filter after V, so the order stands inside it;
    // the outer selection only filters and counts, which keeps the rows in the order they come.
    return QStringLiteral(
        "SELECT V.*, COUNT(*) OVER () QTD_PAGAMENTOS, SUM(V.VALOR_BRUTO) OVER () VALOR_TOTAL\n"
        "  FROM (SELECT * FROM VANTO_FIN.V_ITEM_ARQUIVO_PAGFOR\n"
        "         WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "         ORDER BY TIPO, SEQUENCIAL_ITEM_PAGAMENTO) V");
}

QString RemittanceSql() {
    // The file names end in the day's two-digit sequence. A payment date may carry a time of
    // day, so days are compared with days: otherwise such a payment counts for no day and the
    // sequence starts again at 00, under the name of a file already sent.
    const data::Dialect& dialect = data::Session::DataBase().SqlDialect();
    return QStringLiteral("select /*PRG# 3613*/ coalesce(max(cast(substr(nome_arquivo, "
                          "length(nome_arquivo) - 1, 2) as integer)) + 1, 0) remessa from "
                          "vanto_fin.pagamento_eletronico where %1 = %2")
        .arg(dialect.DatePart(QStringLiteral("data_pagamento")),
             dialect.DatePart(QStringLiteral(":data")));
}

QString BatchSql() {
    return QStringLiteral(
        "SELECT FINALIDADE_DOC, MODALIDADE_PAGAMENTO, NUMERO_LOTE, QTDE_LOTES "
        "FROM VANTO_FIN.V_LOTE_PAGFOR "
        "WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO ORDER BY NUMERO_LOTE");
}

} // namespace vanto::remittance
