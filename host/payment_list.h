#pragma once
// The host's payment-list screen: the approved electronic payments, and a button that sends the
// selected one to its bank.

#include <QDialog>

class QSqlQueryModel;
class QTableView;

namespace vanto::host {

class HostSession;

class PaymentList : public QDialog {
    Q_OBJECT
public:
    explicit PaymentList(HostSession& session, QWidget* parent = nullptr);

    void Refresh();
    // Sends the selected payment; returns the call site's result (see SendPayment).
    int SendSelected();

private:
    HostSession& session_;
    QSqlQueryModel* model_;
    QTableView* grid_;
};

} // namespace vanto::host
