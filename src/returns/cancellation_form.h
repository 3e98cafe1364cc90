#pragma once
// The window of the cancellation of remitted titles: a thin form over TF_CancelamentoTituloPagfor.
// The host and the tests find the widgets by their object names (lcbEmpresa, edtDataInicial,
// edtDataFinal, B_Cancel, bSelecionarTodos, bDesmarcarTodos, bInverterSelecao, Executa1,
// cxGrid1).

#include "returns/cancellation.h"
#include "screens/single_form.h"

#include <functional>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace vanto::returns {

class TF_CancelamentoTituloPagfor_Form : public screens::TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_CancelamentoTituloPagfor_Form(QWidget* parent = nullptr);
    ~TF_CancelamentoTituloPagfor_Form() override;

    TF_CancelamentoTituloPagfor& State() { return state_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs a handler on the state guarded, with the edits handed over first and the widgets
    // updated afterwards.
    bool Handle(const std::function<void()>& action, QObject* sender);
    void ToState();
    void FromState();
    void Retranslate();

    TF_CancelamentoTituloPagfor state_;
    bool shown_ = false;
    bool updating_ = false;

    QLabel* companyCaption_ = nullptr;
    QComboBox* lcbEmpresa_ = nullptr;
    QLabel* dueCaption_ = nullptr;
    QDateEdit* edtDataInicial_ = nullptr;
    QDateEdit* edtDataFinal_ = nullptr;
    QToolButton* bSelecionarTodos_ = nullptr;
    QToolButton* bDesmarcarTodos_ = nullptr;
    QToolButton* bInverterSelecao_ = nullptr;
    QAction* executa_ = nullptr;
    QTableView* cxGrid1_ = nullptr;
    QPushButton* bCancel_ = nullptr;
};

// Opens the screen modally over `parent` and releases it when it closes.
void ShowCancellationScreen(QWidget* parent);

} // namespace vanto::returns
