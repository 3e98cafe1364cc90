#pragma once
// The operator's desk: the current company's electronic payments with their state, and the
// actions of the payment cycle on the selected one (send it, inspect its file, process its
// return, cancel remitted titles) beside the printing screens. Every action goes through the
// library's entry points, as the command line does.

#include "payment_list.h"

#include <QMainWindow>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace vanto::host {

class HostSession;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(HostSession& session, QWidget* parent = nullptr);

    // Reads the payments again with the filter on screen; the selection stays on its payment.
    void Refresh();
    // The payment of the grid's current row.
    std::optional<PaymentRow> Selected() const;
    // Selects the payment in the grid; false when it is not listed.
    bool SelectPayment(qint64 key);

    // The grid's columns, in order.
    enum Column {
        ColKey,
        ColNumber,
        ColState,
        ColBank,
        ColAccount,
        ColDate,
        ColItems,
        ColAmount,
        ColFile,
        ColumnCount
    };

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    QHBoxLayout* BuildFilter(QWidget* parent);
    void Retranslate();
    void UpdateActions();
    void FillCompanies();
    void SwitchCompany();

    void SendSelected();
    void InspectSelected();
    void OpenReturnScreen(bool cancellation);
    void OpenChequeScreen();
    void PrintInvoice(bool slips);

    HostSession& session_;
    std::vector<PaymentRow> rows_;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* grid_ = nullptr;
    QComboBox* company_ = nullptr;
    QComboBox* state_ = nullptr;
    QCheckBox* period_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLabel* companyCaption_ = nullptr;
    QLabel* stateCaption_ = nullptr;
    QLabel* toCaption_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace vanto::host
