#include "returns/cancellation_form.h"

#include "screens/error_dialog.h"
#include "vantofin/ui.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace vanto::returns {

namespace {

QToolButton* TickButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    return button;
}

QDateEdit* DateEdit(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return edit;
}

} // namespace

TF_CancelamentoTituloPagfor_Form::TF_CancelamentoTituloPagfor_Form(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("TF_CancelamentoTituloPagfor"));
    resize(1000, 560);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* filter = new QHBoxLayout;
    companyCaption_ = new QLabel(content);
    lcbEmpresa_ = new QComboBox(content);
    lcbEmpresa_->setObjectName(QStringLiteral("lcbEmpresa"));
    lcbEmpresa_->setMinimumWidth(320);
    companyCaption_->setBuddy(lcbEmpresa_);
    dueCaption_ = new QLabel(content);
    edtDataInicial_ = DateEdit("edtDataInicial", content);
    edtDataFinal_ = DateEdit("edtDataFinal", content);
    dueCaption_->setBuddy(edtDataInicial_);
    bSelecionarTodos_ = TickButton("bSelecionarTodos", QStringLiteral("+"), content);
    bDesmarcarTodos_ = TickButton("bDesmarcarTodos", QStringLiteral("-"), content);
    bInverterSelecao_ = TickButton("bInverterSelecao", QStringLiteral("±"), content);
    filter->addWidget(companyCaption_);
    filter->addWidget(lcbEmpresa_);
    filter->addSpacing(12);
    filter->addWidget(dueCaption_);
    filter->addWidget(edtDataInicial_);
    filter->addWidget(edtDataFinal_);
    filter->addStretch(1);
    filter->addWidget(bSelecionarTodos_);
    filter->addWidget(bDesmarcarTodos_);
    filter->addWidget(bInverterSelecao_);
    layout->addLayout(filter);

    cxGrid1_ = new QTableView(content);
    cxGrid1_->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1_->setModel(&state_.Q_Itens);
    cxGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the tick is edited, and it is posted at once: a click toggles it.
    cxGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1_->verticalHeader()->setDefaultSectionSize(cxGrid1_->fontMetrics().height() + 6);
    for (int column = CancellationGrid::ShownColumnCount(); column < state_.Q_Itens.columnCount();
         ++column) {
        cxGrid1_->setColumnHidden(column, true);
    }
    layout->addWidget(cxGrid1_, 1);
    AddContent(content);

    bCancel_ = new QPushButton(this);
    bCancel_->setObjectName(QStringLiteral("B_Cancel"));
    AddButton(bCancel_);

    executa_ = new QAction(this);
    executa_->setObjectName(QStringLiteral("Executa1"));
    executa_->setShortcut(QKeySequence(Qt::Key_F9));
    executa_->setShortcutContext(Qt::WindowShortcut);
    addAction(executa_);

    connect(executa_, &QAction::triggered, this,
            [this] { Handle([this] { state_.Carrega(); }, executa_); });
    // Leaving the second date reloads the list (and its ticks are gone).
    connect(edtDataFinal_, &QDateEdit::editingFinished, this, [this] {
        if (!updating_) {
            Handle([this] { state_.Carrega(); }, edtDataFinal_);
        }
    });
    connect(bSelecionarTodos_, &QToolButton::clicked, this,
            [this] { Handle([this] { state_.SelecionarTodos(); }, bSelecionarTodos_); });
    connect(bDesmarcarTodos_, &QToolButton::clicked, this,
            [this] { Handle([this] { state_.DesmarcarTodos(); }, bDesmarcarTodos_); });
    connect(bInverterSelecao_, &QToolButton::clicked, this,
            [this] { Handle([this] { state_.InverterSelecao(); }, bInverterSelecao_); });
    connect(bCancel_, &QPushButton::clicked, this, [this] {
        Handle([this] { state_.Cancelar(); }, bCancel_);
        // How the last cancellation ended, for the host's scripts.
        static const char* const names[] = {"declined", "refused", "failed", "done"};
        setProperty("cancelOutcome",
                    state_.lastOutcome
                        ? QString::fromLatin1(names[static_cast<int>(*state_.lastOutcome)])
                        : QString());
        if (state_.lastOutcome == CancelOutcome::Refused) {
            cxGrid1_->setFocus();
        }
    });
    connect(cxGrid1_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == CancellationGrid::RemoverColumn()) {
            const bool ticked =
                state_.Q_Itens.Rows()[static_cast<std::size_t>(index.row())].REMOVER;
            state_.Q_Itens.SetTick(index.row(), !ticked);
        }
    });

    Retranslate();
}

TF_CancelamentoTituloPagfor_Form::~TF_CancelamentoTituloPagfor_Form() {
    cxGrid1_->setModel(nullptr);
}

void TF_CancelamentoTituloPagfor_Form::Retranslate() {
    setWindowTitle(tr("Cancelamento de Títulos do PagFor "));
    companyCaption_->setText(tr("Empresa"));
    dueCaption_->setText(tr("Vencimento"));
    bCancel_->setText(tr("&Cancelar Remessa"));
    bCancel_->setToolTip(tr("Cancela o Título Selecionado."));
    bSelecionarTodos_->setToolTip(tr("Selecionar Todos"));
    bDesmarcarTodos_->setToolTip(tr("Desmarcar Todos"));
    bInverterSelecao_->setToolTip(tr("Inverter Seleção"));
    executa_->setText(tr("&Executa"));
    Q_EMIT state_.Q_Itens.headerDataChanged(Qt::Horizontal, 0, state_.Q_Itens.columnCount() - 1);
}

bool TF_CancelamentoTituloPagfor_Form::Handle(const std::function<void()>& action,
                                              QObject* sender) {
    const bool ok = screens::RunGuarded(
        [&] {
            ToState();
            action();
        },
        sender);
    FromState();
    return ok;
}

void TF_CancelamentoTituloPagfor_Form::ToState() {
    const QVariant company = lcbEmpresa_->currentData();
    if (company.isValid()) {
        state_.SetEmpresa(company.toLongLong());
    }
    state_.dataInicial = edtDataInicial_->date();
    state_.dataFinal = edtDataFinal_->date();
}

void TF_CancelamentoTituloPagfor_Form::FromState() {
    // Widgets set from the state must not run the handlers of an operator's change.
    updating_ = true;
    if (lcbEmpresa_->count() != static_cast<int>(state_.Empresas().size())) {
        lcbEmpresa_->clear();
        for (const auto& company : state_.Empresas()) {
            lcbEmpresa_->addItem(company.name, company.code);
        }
    }
    if (state_.Empresa()) {
        lcbEmpresa_->setCurrentIndex(lcbEmpresa_->findData(*state_.Empresa()));
    }
    edtDataInicial_->setDate(state_.dataInicial);
    edtDataFinal_->setDate(state_.dataFinal);
    updating_ = false;
}

void TF_CancelamentoTituloPagfor_Form::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    if (!shown_) {
        shown_ = true;
        updating_ = true;
        const bool ok = screens::RunGuarded([this] { state_.Show(); }, this);
        updating_ = false;
        (void)ok;
        FromState();
    }
}

void TF_CancelamentoTituloPagfor_Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    TF_Single_Form5::changeEvent(event);
}

void ShowCancellationScreen(QWidget* parent) {
    auto form = std::make_unique<TF_CancelamentoTituloPagfor_Form>(parent);
    ui::Ui().ExecModal(*form);
}

} // namespace vanto::returns

#include "moc_cancellation_form.cpp"
