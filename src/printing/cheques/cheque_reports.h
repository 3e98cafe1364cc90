#pragma once
// The two reports of the cheque screen: the issued-cheque list ("Relação Cheques Emitidos") and
// the payees' receipts ("R E C I B O"), both built as documents for the UI service's preview
// (a PDF headless).

#include "screens/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTextDocument;

namespace vanto::printing {

// The issued-cheque list of the movements, grouped by supplier (or customer) with each group's
// total and the list's total. The keys go through key list 4.
std::unique_ptr<screens::TF_Relatorio_Default>
BuildIssuedChequeList(const std::vector<qint64>& movimentos, const QString& bankName);

struct ReceiptRow {
    qint64 movimento = 0;
    QString documento;
    QDate data;
    QString descricaoAcrescimo1, descricaoAcrescimo2, descricaoDesconto1, descricaoDesconto2;
    qint64 valorBruto = 0, acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0,
           valorLiquido = 0, liquido = 0; // cents
    QString razaoSocial, endereco, uf, cidade, cgc;
    QString razaoSocialEmpresa, cidadeEmpresa;
    QString relacaoTitulos;
    QString nomeBanco;
};

// One receipt per selected cheque of the account: cheques that paid titles of the company, then
// cheques that paid none, by number and date.
std::vector<ReceiptRow> ReceiptRows(const std::vector<qint64>& movimentos, qint64 account,
                                    qint64 company);

// The receipt's lines, as printed.
QStringList ReceiptLines(const ReceiptRow& row);

// The receipts, one per page.
std::unique_ptr<QTextDocument> BuildReceipts(const std::vector<ReceiptRow>& rows);

// "Impressão de Recibos": the printer dialog (twice when printing); cancelling either prints
// nothing. With no selected cheque there is no output.
void RunReceipts(const std::vector<qint64>& selected, qint64 account, bool print);

} // namespace vanto::printing
