#pragma once
// The report of the remittance inconsistency log: what blocked the file, line by line, with the
// title and the supplier each finding belongs to.

#include "data/sql_dataset.h"
#include "screens/report.h"

#include <QString>

namespace vanto::remittance {

class TF_Relatorio_Log_Remessa_Pagfor : public screens::TF_Relatorio_Default {
public:
    TF_Relatorio_Log_Remessa_Pagfor();

    // Header labels: company, payment number, payment date.
    QString QRLabel2;
    QString QRLabel11;
    QString QRLabel3;
    // Every log row; transfer items (title key 0) come without title number and name.
    data::SqlDataset Q_Relatorio;

    // Reopens Q_Relatorio and lays out the labels and the rows for printing.
    void Reopen();
};

} // namespace vanto::remittance
