#pragma once
// The listing of a loaded return file: one line per payment line with its problems under it,
// the totals and the legends of the modality and document-type codes.

#include "screens/report.h"

#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;

namespace vanto::returns {

class TF_Processar_Retorno;
class ReturnGrid;
struct ReturnRow;

class TF_Relatorio_Arquivo_Retorno : public screens::TF_Relatorio_Default {
public:
    TF_Relatorio_Arquivo_Retorno();

    // The title ("Arquivo de Retorno - " + the screen's Label8), the file line and the
    // installation name, and every grid row that has something to show.
    void Prepare(const TF_Processar_Retorno& screen);
    // The document with the problems under their rows and the summary, A4 landscape.
    std::unique_ptr<QTextDocument> BuildListing() const;

    // The two totals, in cents, of the rows laid out by the last Prepare.
    qint64 TotalDocumento() const { return totalDocumento_; }
    qint64 TotalPagamento() const { return totalPagamento_; }

    // Whether a grid row is listed: it has an amount or a payment number.
    static bool Listed(const ReturnRow& row);
    // Why the row will not be settled (its MOTIVO), then the "k - DESCRICAO" lines of its
    // occurrences, level 3 codes left out.
    static QStringList Problems(const ReturnRow& row);

private:
    // For every row of Rows, the problem lines listed under it.
    QList<QStringList> problems_;
    qint64 totalDocumento_ = 0;
    qint64 totalPagamento_ = 0;
};

// Previews the listing of the screen's grid, or prints it after the printer dialog confirms
// (and only when the grid has rows). Headless the document is written as a PDF.
void ShowReturnListing(const TF_Processar_Retorno& screen, bool print);

} // namespace vanto::returns
