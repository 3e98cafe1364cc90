#pragma once
// What the host hands to the duplicata printers: its invoiced-notes screen
// (ex_impressao_duplicata_<firm>(TF_Nota_Faturada** screen)). The library reads and reopens only
// these members. Before the call the host fills the key list of the invoices (key 0) or of the
// receivable titles (key 2) to print.

#include "vantofin/dataset.h"
#include "vantofin/page_printer.h"

#include <QString>

namespace vantofin {

struct TF_Nota_Faturada {
    // The duplicata query, reopened by the library from one of the two base statements below
    // plus its own filter lines (the base statement's invoices have the alias "nf" and it ends
    // inside its WHERE clause).
    Dataset* Q_Impressao_Duplicata = nullptr;
    QString DuplicataSql;
    // The base statement for invoices without receivable titles.
    QString DuplicataSqlSemTitulo;
    // Open on the current invoice (SEQUENCIAL_ROMANEIO).
    Dataset* Q_Nota_Faturada = nullptr;
    // The invoices of a shipping list: parameter SEQUENCIAL_ROMANEIO, column QUANTIDADE.
    Dataset* Q_Romaneio = nullptr;

    // The observations of a title; the library replaces its statement.
    Dataset* Q_Observacao = nullptr;
    // The screen's page object.
    TRDprint* RDprint = nullptr;
    // The special-conditions line, asked once per screen.
    QString CondicoesEspeciais;
    bool CondicoesPerguntadas = false;
};

} // namespace vantofin

extern "C" {
using DuplicataEntry = void (*)(vantofin::TF_Nota_Faturada** screen);
}
