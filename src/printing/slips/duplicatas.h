#pragma once
// The duplicatas built for two customer firms: Mirtavalde's as printer bytes sent straight to the
// printer device, Porvelina's through the host's page object, one document per title.

#include "printing/printer_device.h"
#include "vantofin/invoice_screen.h"

#include <QByteArray>

namespace vanto::printing {

// The printer bytes of the Mirtavalde duplicatas of the current rows of the screen's duplicata
// query (already rebuilt), from its first row to its last.
QByteArray MirtavaldeBytes(vantofin::Dataset& duplicatas);

// Rebuilds the duplicata query for the invoices of key list 0 (or, when they have no titles and
// their shipping list has invoices, from the base statement for invoices without titles), sends
// the duplicatas to the printer through a private temporary file and, only once the printer took
// them, marks their titles printed ('G' to 'I') in one unit of work.
void PrintMirtavaldeDuplicatas(vantofin::TF_Nota_Faturada& screen, const PrinterCommand& printer);

// One duplicata document per open title of key list 2 on the screen's page object. The special
// conditions are asked once per screen. A title is marked printed ('G' to 'I') only when the
// operator confirmed the printer dialog and the page object handed the document over; a
// cancelled dialog drops that title's document and goes on with the next.
void PrintPorvelinaDuplicatas(vantofin::TF_Nota_Faturada& screen);

// A CPF ("000.000.000-00") for a person, else a CNPJ ("00.000.000/0000-00"), from the digits.
QString TaxpayerNumber(const QString& document, const QString& personType);

} // namespace vanto::printing
