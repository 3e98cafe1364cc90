#include "payment_list.h"

#include "data/session.h"
#include "host_session.h"
#include "send_payment.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vanto::host {

PaymentList::PaymentList(HostSession& session, QWidget* parent)
    : QDialog(parent), session_(session), model_(new QSqlQueryModel(this)),
      grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("TF_Enviar_Pagamento_Banco"));
    setWindowTitle(QStringLiteral("Enviar Pagamento ao Banco"));
    resize(820, 420);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto* send = new QPushButton(QStringLiteral("&Enviar"), this);
    send->setObjectName(QStringLiteral("B_Enviar"));
    auto* close = new QPushButton(QStringLiteral("&Sair"), this);
    close->setObjectName(QStringLiteral("B_Sair"));
    connect(send, &QPushButton::clicked, this, [this] {
        SendSelected();
        Refresh();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    Refresh();
}

void PaymentList::Refresh() {
    QSqlQuery query(session_.Db());
    query.prepare(data::Session::DataBase().SqlDialect().Translate(QStringLiteral(
        "SELECT P.SEQUENCIAL_PAGAMENTO, P.NUMERO_PAGAMENTO, P.DATA_PAGAMENTO, P.CODIGO_BANCO, "
        "P.NOME_BANCO, P.QUANTIDADE_ITENS, P.VALOR_TOTAL "
        "FROM VANTO_FIN.V_PAGAMENTO_ELETRONICO P "
        "WHERE P.SITUACAO = :situacao AND P.TIPO = 'E' ORDER BY P.SEQUENCIAL_PAGAMENTO")));
    query.bindValue(QStringLiteral(":situacao"), QStringLiteral("A"));
    query.exec();
    model_->setQuery(std::move(query));
    if (model_->rowCount() > 0) {
        grid_->selectRow(0);
    }
}

int PaymentList::SendSelected() {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) {
        return 3;
    }
    const qint64 key = model_->data(model_->index(current.row(), 0)).toLongLong();
    return SendPayment(session_, key);
}

} // namespace vanto::host
