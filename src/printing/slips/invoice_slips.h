#pragma once
// Bank slips for the receivable titles of an outgoing invoice, on the pre-printed forms of the
// issuers and of a customer firm: one title per page, each with the next bank number of the
// series the host started.

#include "vantofin/dataset.h"
#include "vantofin/page_printer.h"

#include <QString>
#include <QVariant>

namespace vanto::printing {

enum class SlipForm { BancoDoBrasil, Bradesco, Credinosp, Real, Quendor };

// Lays the titles out, one page each, then lets the operator confirm the printer. Only once the
// pages were handed to the printer are the titles numbered (NUMERO_TITULO_BANCO) and marked
// printed (SITUACAO 'I'), all in one unit of work: a cancelled printer dialog (silent abort), a
// printer that refused the document or a failed update leaves every title as it was and drops
// the document.
void PrintInvoiceSlips(vantofin::Dataset& titles, vantofin::TRDprint& page, SlipForm form);

// The Portuguese number style: thousands dots, decimal comma, `decimals` places ("1.234,50";
// "12.345" without decimals). The amount is rounded half away from zero.
QString NumberStyle(const QVariant& amount, int decimals);
// The money style: "R$ " and the number style with two places.
QString MoneyStyle(const QVariant& amount);
// A date field as "dd/mm/yyyy"; empty for Null.
QString DateText(const QVariant& value);

} // namespace vanto::printing
