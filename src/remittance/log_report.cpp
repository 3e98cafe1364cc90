#include "remittance/log_report.h"

#include "remittance/fields.h"

namespace vanto::remittance {

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor()
    : TF_Relatorio_Default(QStringLiteral("Inconsistências Arquivo Remessa Pag-For")) {
    // The supplier's name is the title's: a transfer item has no title to take it from.
    Q_Relatorio.SetSql(QStringLiteral(
        "SELECT L.*, P.NUMERO_TITULO, F.RAZAO_SOCIAL\n"
        "  FROM VANTO_FIN.LOG_REMESSA_PAGFOR L\n"
        "  LEFT JOIN VANTO_FIN.TITULO_PAGAR P\n"
        "         ON L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN VANTO_MAT.FORNECEDOR F ON P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"));
    Columns = {{QStringLiteral("Chave"), Qt::AlignLeft},
               {QStringLiteral("Título"), Qt::AlignLeft},
               {QStringLiteral("Fornecedor"), Qt::AlignRight},
               {QString(), Qt::AlignLeft},
               {QStringLiteral("Observação"), Qt::AlignLeft}};
}

void TF_Relatorio_Log_Remessa_Pagfor::Reopen() {
    HeaderLines = {QRLabel2, QRLabel11, QRLabel3};
    Rows.clear();
    Q_Relatorio.Open();
    for (Q_Relatorio.First(); !Q_Relatorio.Eof(); Q_Relatorio.Next()) {
        Rows.append({FieldText(Q_Relatorio, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")),
                     FieldText(Q_Relatorio, QStringLiteral("NUMERO_TITULO")),
                     FieldText(Q_Relatorio, QStringLiteral("CODIGO_FORNECEDOR")),
                     FieldText(Q_Relatorio, QStringLiteral("RAZAO_SOCIAL")),
                     FieldText(Q_Relatorio, QStringLiteral("OBSERVACAO"))});
    }
    Q_Relatorio.Close();
}

} // namespace vanto::remittance
