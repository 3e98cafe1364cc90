#include "screens/detail_grid.h"

#include "common/errors.h"
#include "screens/error_dialog.h"
#include "screens/single_form.h"
#include "vantofin/ui.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlError>
#include <QSqlTableModel>
#include <QVBoxLayout>

namespace vanto::screens {

TableModelDataset::TableModelDataset(QSqlTableModel& model, int currentRow)
    : model_(model), row_(currentRow) {}

void TableModelDataset::Append() {
    row_ = model_.rowCount();
    if (!model_.insertRow(row_)) {
        throw Error(model_.lastError().text());
    }
}

void TableModelDataset::Post() {
    if (!model_.submitAll()) {
        throw Error(model_.lastError().text());
    }
}

void TableModelDataset::Cancel() {
    model_.revertAll();
}

void TableModelDataset::Refresh() {
    if (!model_.select()) {
        throw Error(model_.lastError().text());
    }
    while (model_.canFetchMore()) {
        model_.fetchMore();
    }
    row_ = std::min(row_, model_.rowCount() - 1);
}

void DetailGridHandler::Activate() {
    press_ok = false;
    if (MainTable == nullptr) {
        // A screen that opens the dialog without a dataset is a programming fault; the action
        // ends, the application goes on.
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("Procedimento inválido de ativação do formulário."));
        throw Abort();
    }
    if (operation == QLatin1Char('A')) {
        MainTable->Edit();
    } else if (operation == QLatin1Char('N')) {
        MainTable->Append();
    }
}

bool DetailGridHandler::Ok() {
    press_ok = true;
    if (operation == QLatin1Char('A')) {
        MainTable->Post();
        MainTable->Refresh();
        return true;
    }
    if (operation == QLatin1Char('N')) {
        MainTable->Post();
        MainTable->Refresh();
        MainTable->Append();
        return false;
    }
    return true;
}

void DetailGridHandler::Cancel() {
    if (MainTable != nullptr) {
        MainTable->Cancel();
    }
}

TF_Detail_Grid::TF_Detail_Grid(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TF_Detail_Grid"));
    main_ = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("B_OK"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("B_Cancela"));
    for (QPushButton* button : {ok_, cancel_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    main_->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TF_Detail_Grid::OkClicked);
    connect(cancel_, &QPushButton::clicked, this, &TF_Detail_Grid::reject);
    new EnterKeyNavigation(*this, true);
    Retranslate();
}

void TF_Detail_Grid::AddContent(QWidget* content, int stretch) {
    main_->insertWidget(main_->count() - 1, content, stretch);
}

int TF_Detail_Grid::NovoRegistro(Dataset* dataset) {
    return Run(dataset, QLatin1Char('N'));
}

int TF_Detail_Grid::AlteraRegistro(Dataset* dataset) {
    return Run(dataset, QLatin1Char('A'));
}

int TF_Detail_Grid::ConsultaRegistro(Dataset* dataset) {
    return Run(dataset, QLatin1Char('C'));
}

int TF_Detail_Grid::Run(Dataset* dataset, QChar operation) {
    handler_.MainTable = dataset;
    handler_.operation = operation;
    handler_.Activate();
    // A consultation disables every control but OK; the next run gives them back.
    for (const QPointer<QWidget>& control : std::as_const(consulting_)) {
        if (control) {
            control->setEnabled(true);
        }
    }
    consulting_.clear();
    if (operation == QLatin1Char('C')) {
        const QList<QWidget*> controls = findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (control != ok_ && !control->isAncestorOf(ok_) && control->isEnabled()) {
                control->setEnabled(false);
                consulting_ << control;
            }
        }
    }
    ok_->setEnabled(true);
    if (operation != QLatin1Char('C') && firstTabField_) {
        firstTabField_->setFocus();
    }
    return ui::Ui().ExecModal(*this);
}

void TF_Detail_Grid::OkClicked() {
    RunGuarded(
        [this] {
            if (handler_.Ok()) {
                accept();
            } else if (firstTabField_) {
                firstTabField_->setFocus();
            }
        },
        this);
}

void TF_Detail_Grid::reject() {
    RunGuarded([this] { handler_.Cancel(); }, this);
    QDialog::reject();
}

void TF_Detail_Grid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_Detail_Grid::Retranslate() {
    ok_->setText(tr("&OK"));
    cancel_->setText(tr("&Cancela"));
}

} // namespace vanto::screens
