#pragma once
// The host's invoice printing: the slips of an invoice's receivable titles on a bank's or a
// customer firm's form (`vanto-host slips BANK INVOICE`) and the duplicatas of an invoice
// (`vanto-host duplicata FIRM INVOICE`), with the datasets and the page object the host hands
// over. The main window's "Impressão de Boletos" reaches the same, with the preview.

#include <QString>
#include <QStringList>
#include <functional>

namespace vanto::host {

class HostSession;

// The forms `slips` knows ("brasil", "bradesco", "credinosp", "real", "quendor") and the firms
// `duplicata` knows ("mirtavalde", "porvelina").
QStringList SlipForms();
QStringList DuplicataFirms();

// Prints the open receivable titles of the invoice (its number, NOTA_SAIDA) on the form. The
// series starts after the highest bank number the receivables carry. `announce` gets the path of
// each file the page object keeps (headless). Returns the exit code of the call site.
int PrintSlips(HostSession& session, const QString& form, const QString& invoice,
               const std::function<void(const QString&)>& announce);

// Prints the duplicatas of the invoice's receivable titles for the firm (key list 0 holds the
// invoice, key list 2 its titles); `announce` as for the slips.
int PrintDuplicatas(HostSession& session, const QString& firm, const QString& invoice,
                    const std::function<void(const QString&)>& announce);

// The host's statements behind the invoiced-notes screen: the duplicata query's two base texts,
// the shipping-list count and the current invoice.
QString DuplicataBaseSql();
QString DuplicataWithoutTitlesSql();
QString ShippingListSql();
QString InvoiceSql();

} // namespace vanto::host
