#pragma once
// What the host hands to a remittance generator
// (ex_gera_pagamento_eletronico_<layout>(TF_Enviar_Pagamento_Banco** list,
//                                        TF_Enviar_Pagamento_Banco_Senha* confirmation)).
// The run reads only these members; it never shows either screen.

#include "text/taxpayer.h"
#include "vantofin/dataset.h"

#include <QString>

namespace vantofin {

// The payment-list screen.
struct TF_Enviar_Pagamento_Banco {
    // Open and positioned: the current row is the payment being sent (SEQUENCIAL_PAGAMENTO,
    // DATA_PAGAMENTO, DATA_PAGAMENTO_ARQUIVO, NUMERO_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE,
    // RAZAO_SOCIAL_EMPRESA, CODIGO_BANCO, LEIAUTE_PAGFOR, REMESSA_PIX).
    Dataset* Q_Pagamento = nullptr;
    // Open, one row: the paying account's parameters.
    Dataset* Q_Parametro = nullptr;
    // The payment's items; reopened by the run from ItemQueryText (+ its own filter lines).
    Dataset* Q_Arquivo = nullptr;
    // Next file sequence of the payment date; reopened by the run.
    Dataset* Q_Remessa = nullptr;
    // The payment's batches; reopened by the batch layouts.
    Dataset* Q_Lote = nullptr;
    // The base statement of Q_Arquivo.
    QString ItemQueryText;
};

// The file dialog of the confirmation screen, used when the proposed file already exists.
struct OpenDialog {
    QString FileName;
    QString DefaultExt = QStringLiteral("REM");
    QString Filter;
};

// The confirmation screen.
struct TF_Enviar_Pagamento_Banco_Senha {
    OpenDialog OpenDialog1;
    vanto::text::TCheckCGC CheckCGC1;
    vanto::text::TCheckCPF CheckCPF1;
    // Run totals, as the layouts fill them (amounts in currency units).
    double AmountWritten = 0;
    double AmountExpected = 0;
    double ControlRecordCount = 0;
    double RecordCount = 0;
};

} // namespace vantofin

extern "C" {
using RemittanceEntry = void (*)(vantofin::TF_Enviar_Pagamento_Banco** list,
                                 vantofin::TF_Enviar_Pagamento_Banco_Senha* confirmation);
}
