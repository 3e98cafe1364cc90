#pragma once
// The cheque-printing screen ("Impressão dos Cheques"): its state and handlers without widgets,
// so that the tests drive them directly; cheque_form.h is the window over it.
//
// The work list belongs to this screen alone: its rows live in the session-private table
// WORK_CHEQUE_TELA under the screen's own key, so two screens (of one session or of two) never
// see or drop each other's list, and keeping the list never commits anything of the host's
// session. Its name is not the user's table WORK_CHEQUE of older installations, which it would
// otherwise hide.

#include "printing/cheques/cheque_layout.h"
#include "printing/printer_device.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vanto::printing {

struct WorkCheque {
    QString documento;
    QString nominal;
    qint64 cents = 0;
    qint64 movimento = 0; // SEQUENCIAL_MOVIMENTO_BANCARIO
    qint64 conta = 0;     // SEQUENCIAL_CONTA_CORRENTE
    QDate data;
    int recibo = 0;
};

// What the copy-number dialog gave: the typed text, and whether it was confirmed.
struct TypedNumber {
    bool confirmed = false;
    QString text;
};

class TF_Impressao_Cheque_Feltrom {
public:
    // Fills the screen's work list with every unnumbered cheque movement.
    TF_Impressao_Cheque_Feltrom();
    // Drops the screen's work list.
    ~TF_Impressao_Cheque_Feltrom();
    TF_Impressao_Cheque_Feltrom(const TF_Impressao_Cheque_Feltrom&) = delete;
    TF_Impressao_Cheque_Feltrom& operator=(const TF_Impressao_Cheque_Feltrom&) = delete;

    // What the operator typed.
    QString edtBanco;
    QString edtAgencia;
    QString edtConta;
    qint64 Inicial = 0;
    qint64 Final = 999999;

    // Shown.
    QString NomeBanco;
    QString NomeAgencia;
    QString NomeConta;

    qint64 seq_conta = 0;
    qint64 seq_agencia = 0;
    qint64 inicial_cheque = 0;
    qint64 inicial_copia = 0;
    // The movements of the last print run.
    std::vector<qint64> clausula_in_movimento;

    // Leaving the fields. Each shows its message and ends silently when the value is unknown.
    void BancoExit();
    void AgenciaExit();
    void ContaExit();
    // "Executa a consulta": the account again, then its list.
    void Executar();

    // The listed cheques of the chosen account, by number, and their total.
    const std::vector<WorkCheque>& Lista() const { return lista_; }
    qint64 TotalCents() const { return total_; }
    // The print and edit buttons work on a list with at least one cheque.
    bool ButtonsEnabled() const { return !lista_.empty(); }

    // "Adicionar Cheques": the account's cheque movements not listed; printed ones (numbered)
    // only when dated within the period.
    std::vector<WorkCheque> Candidatos(bool impressos, const QDate& inicio, const QDate& fim);
    void Adiciona(qint64 movimento);
    // "&Modifica": the payee of a listed cheque.
    void ModificaNominal(qint64 movimento, const QString& nominal);
    // "&Exclui": takes the cheque off the list (asks first).
    void Exclui(qint64 movimento);

    // "&Cheque": the print run.
    void Cheque();
    // "&Verso": the backs of the listed cheques.
    void Verso();
    // "Cóp&ia ": the plain-text copies of the listed cheques.
    void Copia();
    // "&Relação": the issued-cheque list of the run's cheques.
    void Relacao();

    // The page object of each document (faces, backs); by default the dot-matrix page, which
    // previews and hands the document to the installed printer command.
    std::function<std::unique_ptr<vantofin::TRDprint>(const QString& documentName)> pageFactory;
    // The copy-number dialog; by default the window's dialog (headless: the next --answer).
    std::function<TypedNumber(qint64 current)> askCopyNumber;
    // Where the copies are printed.
    PrinterCommand copyPrinter;
    // Headless: where kept files go (under reports/); the database's folder by default.
    QString outputFolder;

    // The cheques of a print run: the first (Final - Inicial + 1) listed, by number, payee and
    // movement.
    std::vector<WorkCheque> RunRows() const;
    // Re-reads the list and its total.
    void Refresh();
    qint64 ScreenKey() const { return key_; }

private:
    ChequeForm Form() const;
    void RequireAccount() const;
    void PrintFaces(const std::vector<WorkCheque>& rows);
    void NumberWorkRows(const std::vector<WorkCheque>& rows);
    void RemoveFromList(const std::vector<qint64>& movimentos);
    void ShowIssuedList(const std::vector<qint64>& movimentos);

    qint64 key_ = 0;
    std::vector<WorkCheque> lista_;
    qint64 total_ = 0;
};

// The next cheque number of an account: one past the highest numeric cheque document (1 when it
// has none). Documents that are not numbers are left out.
qint64 NextChequeNumber(qint64 account);

// Headless: announces a kept file as the host's output announces reports.
void AnnounceKeptFile(const QString& path);

} // namespace vanto::printing
