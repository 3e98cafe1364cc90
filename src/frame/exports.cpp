// The plug-in's exported entry points. Each is a thin shell over the library code; the linker
// version script keeps every other symbol of the library out of the dynamic table. No entry
// point catches: what a routine raises, the silent abort included, reaches the host.

#include "frame/library.h"
#include "printing/cheques/cheque_form.h"
#include "printing/slips/duplicatas.h"
#include "printing/slips/invoice_slips.h"
#include "remittance/layouts/bb.h"
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/bradesco_cnab240.h"
#include "remittance/layouts/citibank.h"
#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/hsbc.h"
#include "remittance/layouts/itau.h"
#include "remittance/layouts/real.h"
#include "remittance/layouts/safra.h"
#include "remittance/layouts/santander.h"
#include "remittance/layouts/unibanco.h"
#include "returns/readers/bb.h"
#include "returns/readers/bradesco.h"
#include "returns/readers/bradesco_cnab240.h"
#include "returns/readers/cnab240.h"
#include "returns/readers/hsbc.h"
#include "returns/readers/itau.h"
#include "returns/readers/real.h"
#include "returns/readers/safra.h"
#include "returns/readers/santander.h"
#include "returns/readers/unibanco.h"
#include "returns/return_form.h"
#include "returns/return_screen.h"
#include "vantofin/entry_points.h"
#include "vantofin/invoice_screen.h"
#include "vantofin/page_printer.h"
#include "vantofin/remittance.h"

#include <QApplication>

namespace {

// Start-up when the host loads the library. The library's objects are widgets, so they need
// the host's application object; a host that loads us before creating it gets them at DBSync.
__attribute__((constructor)) void OnLoad() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        vanto::frame::Library::Instance().Start();
    }
}

} // namespace

extern "C" {

VANTOFIN_EXPORT void DBSync(void*, QSqlDatabase* hostConnection, void*) {
    vanto::frame::Library::Instance().Sync(hostConnection != nullptr ? *hostConnection
                                                                     : QSqlDatabase());
}

VANTOFIN_EXPORT void LibExit() {
    vanto::frame::Library::Instance().Exit();
}

// A remittance generator: the shared run with one bank's layout.
#define VANTO_REMITTANCE_ENTRY(name, LayoutClass)                                                  \
    VANTOFIN_EXPORT void ex_gera_pagamento_eletronico_##name(                                      \
        vantofin::TF_Enviar_Pagamento_Banco** list,                                                \
        vantofin::TF_Enviar_Pagamento_Banco_Senha* confirmation) {                                 \
        vanto::remittance::LayoutClass layout;                                                     \
        vanto::remittance::RunRemittance(**list, *confirmation, layout);                           \
    }

VANTO_REMITTANCE_ENTRY(bradesco, BradescoLayout)
VANTO_REMITTANCE_ENTRY(itau, ItauLayout)
VANTO_REMITTANCE_ENTRY(cnab240, Cnab240Layout)
VANTO_REMITTANCE_ENTRY(bradescocnab240, BradescoCnab240Layout)
VANTO_REMITTANCE_ENTRY(brasil, BbLayout)
VANTO_REMITTANCE_ENTRY(santander, SantanderLayout)
VANTO_REMITTANCE_ENTRY(hsbc, HsbcLayout)
VANTO_REMITTANCE_ENTRY(unibanco, UnibancoLayout)
VANTO_REMITTANCE_ENTRY(citibank, CitibankLayout)
VANTO_REMITTANCE_ENTRY(real, RealLayout)
VANTO_REMITTANCE_ENTRY(safra, SafraLayout)

VANTOFIN_EXPORT void ex_processar_retorno(void*, bool modal) {
    vanto::returns::ShowReturnScreen(modal);
}

// A return reader: fills the return screen's grid from the file the operator chose.
#define VANTO_RETURN_READER(name, function)                                                        \
    VANTOFIN_EXPORT void ex_processar_retorno_##name(                                              \
        vanto::returns::TF_Processar_Retorno** screen) {                                           \
        vanto::returns::function(**screen);                                                        \
    }

VANTO_RETURN_READER(bradesco, ReadBradescoReturn)
VANTO_RETURN_READER(itau, ReadItauReturn)
VANTO_RETURN_READER(cnab240, ReadCnab240Return)
VANTO_RETURN_READER(bradescocnab240, ReadBradescoCnab240Return)
VANTO_RETURN_READER(brasil, ReadBbReturn)
VANTO_RETURN_READER(santander, ReadSantanderReturn)
VANTO_RETURN_READER(hsbc, ReadHsbcReturn)
VANTO_RETURN_READER(unibanco, ReadUnibancoReturn)
VANTO_RETURN_READER(real, ReadRealReturn)
VANTO_RETURN_READER(safra, ReadSafraReturn)

// Invoice slips on a pre-printed form: the host's titles and its page object.
#define VANTO_SLIP_ENTRY(entry, form)                                                              \
    VANTOFIN_EXPORT void entry(vantofin::Dataset** titles, vantofin::TRDprint** page) {            \
        vanto::printing::PrintInvoiceSlips(**titles, **page, vanto::printing::SlipForm::form);     \
    }

VANTO_SLIP_ENTRY(ex_imprime_boletos_nota_saida_banco_do_brasil, BancoDoBrasil)
VANTO_SLIP_ENTRY(ex_imprime_boletos_nota_saida_bradesco, Bradesco)
VANTO_SLIP_ENTRY(ex_imprime_boletos_nota_saida_credinosp, Credinosp)
VANTO_SLIP_ENTRY(ex_imprime_boletos_nota_saida_real, Real)
VANTO_SLIP_ENTRY(ex_impressao_boleto_quendor, Quendor)

VANTOFIN_EXPORT void ex_impressao_duplicata_mirtavalde(vantofin::TF_Nota_Faturada** screen) {
    vanto::printing::PrintMirtavaldeDuplicatas(**screen,
                                               vanto::printing::InstalledPrinterCommand());
}

VANTOFIN_EXPORT void ex_impressao_duplicata_porvelina(vantofin::TF_Nota_Faturada** screen) {
    vanto::printing::PrintPorvelinaDuplicatas(**screen);
}

VANTOFIN_EXPORT void ex_impressao_cheque_feltrom(void*, bool modal) {
    vanto::printing::ShowChequeScreen(modal);
}

} // extern "C"
