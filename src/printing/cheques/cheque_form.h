#pragma once
// The windows of the cheque screens, thin forms over TF_Impressao_Cheque_Feltrom: the screen
// itself, its "Adicionar Cheques" dialog, the copy-number dialog and "Impressão de Recibos".
// Widgets carry the names the host and the tests find them by (edtBanco, edtAgencia, edtConta,
// b_executar, DBGrid1, Inicial, Final, b_cheque...).

#include "printing/cheques/cheque_screen.h"
#include "screens/print_form.h"
#include "screens/single_form.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace vanto::printing {

class TF_Impressao_Cheque_Feltrom_Form : public screens::TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Impressao_Cheque_Feltrom_Form(QWidget* parent = nullptr);
    ~TF_Impressao_Cheque_Feltrom_Form() override;

    TF_Impressao_Cheque_Feltrom& State() { return state_; }
    // The movement keys of the grid's selected rows, in list order.
    std::vector<qint64> SelectedMovements() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs a handler on the state guarded, the typed texts handed over first and the widgets
    // brought in line afterwards; on failure the focus goes back to `focus` when given.
    bool Handle(const std::function<void()>& action, QObject* sender, QWidget* focus = nullptr);
    void ToState();
    void FromState();
    void Search(int which);
    void Add();
    void Modify();
    void Retranslate();

    TF_Impressao_Cheque_Feltrom state_;
    QLabel* bankCaption_ = nullptr;
    QLabel* agencyCaption_ = nullptr;
    QLabel* accountCaption_ = nullptr;
    QLineEdit* edtBanco_ = nullptr;
    QLineEdit* edtAgencia_ = nullptr;
    QLineEdit* edtConta_ = nullptr;
    QToolButton* searches_[3] = {};
    QLabel* bankName_ = nullptr;
    QLabel* agencyName_ = nullptr;
    QLabel* accountName_ = nullptr;
    QPushButton* bExecutar_ = nullptr;
    QStandardItemModel* rows_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* totalCaption_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* firstCaption_ = nullptr;
    QLabel* lastCaption_ = nullptr;
    QLineEdit* inicial_ = nullptr;
    QLineEdit* final_ = nullptr;
    QPushButton* bAdiciona_ = nullptr;
    std::vector<QPushButton*> listButtons_; // enabled with a non-empty list
};

// "Adicionar Cheques": lists the account's cheques that are not in the list and adds the chosen.
class TF_Impressao_Cheque_Adiciona_Feltrom : public QDialog {
    Q_OBJECT

public:
    TF_Impressao_Cheque_Adiciona_Feltrom(TF_Impressao_Cheque_Feltrom& screen, QWidget* parent);

private:
    void Run();
    void AddCurrent();

    TF_Impressao_Cheque_Feltrom& screen_;
    QRadioButton* notPrinted_ = nullptr;
    QRadioButton* printed_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QStandardItemModel* rows_ = nullptr;
    QTableView* grid_ = nullptr;
    std::vector<qint64> keys_;
};

// "Informe o número da cópia cheque...": the first copy number.
TypedNumber AskCopyNumberDialog(qint64 current, QWidget* parent);

// "Impressão de Recibos": receipts of the cheques selected on the screen.
class TF_Relatorio_Recibo : public screens::TF_Print_Form {
    Q_OBJECT

public:
    TF_Relatorio_Recibo(std::vector<qint64> selected, qint64 account, QWidget* parent);

protected:
    void Imprime() override;
    void Visualiza() override;

private:
    std::vector<qint64> selected_;
    qint64 account_;
};

// Creates the screen and shows it through RunScreen, as ex_impressao_cheque_feltrom does.
void ShowChequeScreen(bool modal);

} // namespace vanto::printing
