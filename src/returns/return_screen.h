#pragma once
// The return-processing screen ("Processar Arquivo Retorno"): its state and handlers, without
// widgets, so that the readers, the settlement and the tests work on it directly. The form in
// return_form.h is a thin window over it.

#include "returns/return_grid.h"
#include "returns/settlement.h"

#include <QString>
#include <functional>
#include <optional>

namespace vanto::returns {

class TF_Processar_Retorno;

// A bank's reader, as exported by the library: it fills the screen's grid from the file in
// Edit2 (see readers/reader.h for the contract).
using ReaderEntry = void (*)(TF_Processar_Retorno** screen);
// Finds an exported reader by name; nullptr when there is none.
using ReaderResolver = std::function<ReaderEntry(const QString& name)>;

class TF_Processar_Retorno {
public:
    TF_Processar_Retorno();
    virtual ~TF_Processar_Retorno();

    // What the operator typed or chose.
    QString edtBanco; // bank code
    QString Edit2;    // path of the return file

    // Filled by the reader.
    ReturnGrid Q_Retorno;
    int codigo_origem = 0;   // 1: a scheduling confirmation; 0: a payment confirmation
    QString Label8;          // "Confirmação de Pagamentos" / "Confirmação de Agendamento"
    bool b_processa = false; // the process button's enabled state

    // Filled by loading.
    QString Label5;  // payment date of the first batch
    QString Label6;  // total of the batches, "##,###,##0.00"
    QString Label7;  // batch keys, ", "-separated
    QString Label10; // the bank's name

    // How the last "Processa Retorno" ended when it ran to its end; empty when it was refused,
    // failed or has not run since the last load.
    std::optional<SettlementOutcome> lastSettlement;

    // Rights read when the screen is shown.
    bool MayProcess() const { return mayProcess_; }
    bool MayPrint() const { return mayPrint_; }

    // Q_LocalizaPagamento: the payment item behind a payable title's modality row.
    std::optional<qint64> LocalizaPagamento(qint64 idTituloPagarModalidade) const;

    // Handlers.
    void Show();      // rights, grid emptied, Label8 cleared
    void BancoExit(); // the bank's name into Label10
    void Executar();  // loads Edit2 through the bank's reader
    void Processar(); // settles the grid
    // The listing: previewed (or printed when `print`); headless it is written as a PDF.
    void Listagem(bool print);
    // Whether the screen may close (asks when a loaded file was not processed).
    bool ConfirmClose();

    // How reader names are resolved; by default among the library's own exported routines.
    void SetReaderResolver(ReaderResolver resolver) { resolver_ = std::move(resolver); }

private:
    ReaderResolver resolver_;
    bool mayProcess_ = false;
    bool mayPrint_ = false;
};

// Resolves a reader name among the exported routines of the module that holds this code (the
// plug-in), not the host's.
ReaderEntry ResolveOwnExport(const QString& name);

} // namespace vanto::returns
