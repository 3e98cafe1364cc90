#include "main_window.h"

#include "common/errors.h"
#include "data/services.h"
#include "host_session.h"
#include "inspector_window.h"
#include "print_command.h"
#include "send_payment.h"
#include "text/money.h"
#include "vantofin/entry_points.h"
#include "vantofin/ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace vanto::host {

namespace {

// The grid sorts by this role: numbers, dates and codes rather than their display texts.
constexpr int kSortRole = Qt::UserRole;
// The payment key of a row, on its first cell.
constexpr int kKeyRole = Qt::UserRole + 1;

QString AmountText(qint64 cents) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(static_cast<double>(cents) / 100.0, 'f', 2);
}

QString DateText(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QStandardItem* Cell(const QString& text, const QVariant& sortValue,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QStandardItem(text);
    item->setData(sortValue, kSortRole);
    item->setTextAlignment(alignment);
    item->setEditable(false);
    return item;
}

QWidget* VisibleTopLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

MainWindow::MainWindow(HostSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("MainWindow"));
    resize(1100, 620);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(BuildFilter(central));

    model_ = new QStandardItemModel(0, ColumnCount, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(kSortRole);
    grid_ = new QTableView(central);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(sorted_);
    grid_->setSortingEnabled(true);
    grid_->sortByColumn(ColKey, Qt::AscendingOrder);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setAlternatingRowColors(true);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_);
    setCentralWidget(central);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblResumo"));
    statusBar()->addPermanentWidget(summary_);

    BuildActions();
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { UpdateActions(); });
    connect(grid_, &QTableView::doubleClicked, this, [this] {
        // A double click only looks: sending stays a deliberate action.
        if (const auto payment = Selected(); payment && !payment->file.isEmpty()) {
            InspectSelected();
        }
    });

    FillCompanies();
    Retranslate();
    Refresh();
    statusBar()->showMessage(session_.Plugin().IsLoaded()
                                 ? tr("Biblioteca carregada: %1").arg(session_.Plugin().Path())
                                 : tr("Biblioteca não carregada"));
}

QHBoxLayout* MainWindow::BuildFilter(QWidget* parent) {
    auto* filter = new QHBoxLayout;
    companyCaption_ = new QLabel(parent);
    company_ = new QComboBox(parent);
    company_->setObjectName(QStringLiteral("cbEmpresa"));
    company_->setMinimumContentsLength(28);
    stateCaption_ = new QLabel(parent);
    state_ = new QComboBox(parent);
    state_->setObjectName(QStringLiteral("cbSituacao"));
    period_ = new QCheckBox(parent);
    period_->setObjectName(QStringLiteral("chkPeriodo"));
    from_ = new QDateEdit(parent);
    from_->setObjectName(QStringLiteral("dtInicio"));
    to_ = new QDateEdit(parent);
    to_->setObjectName(QStringLiteral("dtFim"));
    toCaption_ = new QLabel(parent);
    for (QDateEdit* edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setEnabled(false);
    }
    // The period opens on the current month of the workstation's clock.
    const QDate today = QDate::currentDate();
    from_->setDate(QDate(today.year(), today.month(), 1));
    to_->setDate(QDate(today.year(), today.month(), today.daysInMonth()));

    filter->addWidget(companyCaption_);
    filter->addWidget(company_, 2);
    filter->addSpacing(12);
    filter->addWidget(stateCaption_);
    filter->addWidget(state_, 1);
    filter->addSpacing(12);
    filter->addWidget(period_);
    filter->addWidget(from_);
    filter->addWidget(toCaption_);
    filter->addWidget(to_);
    filter->addStretch();

    connect(company_, &QComboBox::activated, this, [this] { SwitchCompany(); });
    connect(state_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(period_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        Refresh();
    });
    connect(from_, &QDateEdit::dateChanged, this, [this] {
        if (period_->isChecked()) {
            Refresh();
        }
    });
    connect(to_, &QDateEdit::dateChanged, this, [this] {
        if (period_->isChecked()) {
            Refresh();
        }
    });
    return filter;
}

void MainWindow::BuildActions() {
    const auto make = [this](const char* name, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QAction* refresh = make("actAtualizar", [this] { Refresh(); });
    refresh->setShortcut(QKeySequence::Refresh);
    QAction* quit = make("actSair", [this] { close(); });
    QAction* send = make("actEnviarPagamento", [this] { SendSelected(); });
    QAction* inspect = make("actInspecionar", [this] { InspectSelected(); });
    QAction* returns = make("actProcessarRetorno", [this] { OpenReturnScreen(false); });
    QAction* cancel = make("actCancelarTitulos", [this] { OpenReturnScreen(true); });
    QAction* cheques = make("actImpressaoCheque", [this] { OpenChequeScreen(); });
    QAction* slips = make("actBoletos", [this] { PrintInvoice(true); });
    QAction* duplicatas = make("actDuplicatas", [this] { PrintInvoice(false); });

    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("mnuArquivo"));
    file->addAction(refresh);
    file->addSeparator();
    file->addAction(quit);
    QMenu* payments = menuBar()->addMenu(QString());
    payments->setObjectName(QStringLiteral("mnuPagamentos"));
    payments->addActions({send, inspect, returns, cancel});
    QMenu* printing = menuBar()->addMenu(QString());
    printing->setObjectName(QStringLiteral("mnuImpressao"));
    printing->addActions({cheques, slips, duplicatas});

    QToolBar* tools = addToolBar(QString());
    tools->setObjectName(QStringLiteral("tbPagamentos"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({send, inspect, returns, cancel});
    tools->addSeparator();
    tools->addAction(refresh);
}

void MainWindow::Retranslate() {
    setWindowTitle(tr("Vanto - Pagamentos Eletrônicos"));
    const struct {
        const char* name;
        QString text;
    } actions[] = {{"actAtualizar", tr("&Atualizar")},
                   {"actSair", tr("&Sair")},
                   {"actEnviarPagamento", tr("&Enviar ao Banco")},
                   {"actInspecionar", tr("&Inspecionar Arquivo")},
                   {"actProcessarRetorno", tr("&Processar Arquivo Retorno")},
                   {"actCancelarTitulos", tr("&Cancelar Títulos Remetidos")},
                   {"actImpressaoCheque", tr("Impressão de &Cheques")},
                   {"actBoletos", tr("Impressão de &Boletos")},
                   {"actDuplicatas", tr("Impressão de &Duplicatas")}};
    for (const auto& action : actions) {
        findChild<QAction*>(QLatin1String(action.name))->setText(action.text);
    }
    findChild<QMenu*>(QStringLiteral("mnuArquivo"))->setTitle(tr("&Arquivo"));
    findChild<QMenu*>(QStringLiteral("mnuPagamentos"))->setTitle(tr("&Pagamentos"));
    findChild<QMenu*>(QStringLiteral("mnuImpressao"))->setTitle(tr("&Impressão"));
    findChild<QToolBar*>(QStringLiteral("tbPagamentos"))->setWindowTitle(tr("Pagamentos"));

    companyCaption_->setText(tr("Empresa:"));
    stateCaption_->setText(tr("Situação:"));
    period_->setText(tr("Pagamento de"));
    toCaption_->setText(tr("a"));

    const QSignalBlocker quiet(state_);
    const int chosen = std::max(state_->currentIndex(), 0);
    state_->clear();
    state_->addItem(tr("Todas"), QVariant());
    for (const char state : ListedStates()) {
        state_->addItem(StateName(state), QString(QLatin1Char(state)));
    }
    state_->setCurrentIndex(chosen);

    model_->setHorizontalHeaderLabels({tr("Pagamento"), tr("Número"), tr("Situação"), tr("Banco"),
                                       tr("Agência / Conta"), tr("Data Pagamento"), tr("Itens"),
                                       tr("Valor"), tr("Arquivo")});
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QVariant state = model_->item(row, ColState)->data(kSortRole);
        model_->item(row, ColState)->setText(StateName(state.toString().at(0).toLatin1()));
    }
    UpdateActions();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && model_ != nullptr) {
        Retranslate();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::FillCompanies() {
    const QSignalBlocker quiet(company_);
    company_->clear();
    const qint64 current = data::CurrentCompany();
    for (const auto& [code, name] : UserCompanies(session_.Options().user)) {
        company_->addItem(QStringLiteral("%1 - %2").arg(code).arg(name), code);
    }
    company_->setCurrentIndex(company_->findData(current));
}

void MainWindow::SwitchCompany() {
    const QVariant code = company_->currentData();
    if (!code.isValid() || code.toLongLong() == data::CurrentCompany()) {
        return;
    }
    // The company is the session's: the library, on the same connection, works for it too.
    HostSession::CallSite([&] { data::SetEmpresa(code.toLongLong()); });
    FillCompanies();
    Refresh();
}

void MainWindow::Refresh() {
    const std::optional<PaymentRow> before = Selected();
    PaymentFilter filter;
    if (const QVariant state = state_->currentData(); state.isValid()) {
        filter.state = state.toString().at(0).toLatin1();
    }
    if (period_->isChecked()) {
        filter.from = from_->date();
        filter.to = to_->date();
    }
    const int read = HostSession::CallSite([&] { rows_ = ListPayments(filter); });
    if (read != 0) {
        rows_.clear();
    }

    model_->removeRows(0, model_->rowCount());
    qint64 total = 0;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (const PaymentRow& payment : rows_) {
        QList<QStandardItem*> cells{
            Cell(QString::number(payment.key), payment.key, right),
            Cell(QString::number(payment.number), payment.number, right),
            Cell(StateName(payment.state), QString(QLatin1Char(payment.state))),
            Cell(QStringLiteral("%1 - %2")
                     .arg(payment.bank, 3, 10, QLatin1Char('0'))
                     .arg(payment.bankName),
                 payment.bank),
            Cell(payment.account, payment.account),
            Cell(DateText(payment.date), payment.date),
            Cell(QString::number(payment.items), payment.items, right),
            Cell(AmountText(payment.cents), payment.cents, right),
            Cell(payment.file, payment.file)};
        cells.front()->setData(payment.key, kKeyRole);
        model_->appendRow(cells);
        total += payment.cents;
    }
    grid_->resizeColumnsToContents();
    summary_->setText(tr("%1 pagamento(s), total %2").arg(rows_.size()).arg(AmountText(total)));
    if (!before || !SelectPayment(before->key)) {
        if (sorted_->rowCount() > 0) {
            grid_->selectRow(0);
        }
    }
    UpdateActions();
}

std::optional<PaymentRow> MainWindow::Selected() const {
    if (grid_ == nullptr) {
        return std::nullopt;
    }
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    const qint64 key = sorted_->index(current.row(), ColKey).data(kKeyRole).toLongLong();
    for (const PaymentRow& payment : rows_) {
        if (payment.key == key) {
            return payment;
        }
    }
    return std::nullopt;
}

bool MainWindow::SelectPayment(qint64 key) {
    for (int row = 0; row < sorted_->rowCount(); ++row) {
        if (sorted_->index(row, ColKey).data(kKeyRole).toLongLong() == key) {
            grid_->selectRow(row);
            return true;
        }
    }
    return false;
}

void MainWindow::UpdateActions() {
    const std::optional<PaymentRow> payment = Selected();
    const bool loaded = session_.Plugin().IsLoaded();
    findChild<QAction*>(QStringLiteral("actEnviarPagamento"))
        ->setEnabled(loaded && payment && payment->state == kStateApproved);
    findChild<QAction*>(QStringLiteral("actInspecionar"))
        ->setEnabled(payment && !payment->file.isEmpty());
    for (const char* name : {"actProcessarRetorno", "actCancelarTitulos", "actImpressaoCheque",
                             "actBoletos", "actDuplicatas"}) {
        findChild<QAction*>(QLatin1String(name))->setEnabled(loaded);
    }
}

void MainWindow::SendSelected() {
    const std::optional<PaymentRow> payment = Selected();
    if (!payment || payment->state != kStateApproved) {
        return;
    }
    // The run asks, warns and previews the inconsistency report itself; the list then shows
    // where the payment stands.
    SendPayment(session_, payment->key);
    Refresh();
    SelectPayment(payment->key);
}

void MainWindow::InspectSelected() {
    const std::optional<PaymentRow> payment = Selected();
    if (!payment || payment->file.isEmpty()) {
        return;
    }
    QString path;
    HostSession::CallSite([&] { path = SentFilePath(*payment); });
    if (path.isEmpty()) {
        ui::Ui().ShowMessage(ui::MessageKind::Warning,
                             tr("O arquivo %1 do pagamento %2 não está na pasta de remessa.")
                                 .arg(payment->file)
                                 .arg(payment->key));
        return;
    }
    OpenInspector(this, path, payment->bank);
}

void MainWindow::OpenReturnScreen(bool cancellation) {
    const std::optional<PaymentRow> payment = Selected();
    const QString bank =
        payment && payment->state != kStateApproved ? QString::number(payment->bank) : QString();
    // The screen runs modally inside the entry point: what the desk fills in or presses on it
    // is done from the screen's own loop, once the screen is up (its creation already lets
    // events through, so a first look may come too early).
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&watch, bank, cancellation] {
        QPointer<QWidget> screen = VisibleTopLevel("TF_Processar_Retorno");
        if (screen.isNull()) {
            return;
        }
        watch.stop();
        if (!bank.isEmpty()) {
            if (auto* edit = screen->findChild<QLineEdit*>(QStringLiteral("edtBanco"))) {
                edit->setText(bank);
                Q_EMIT edit->editingFinished();
            }
        }
        if (cancellation) {
            if (auto* button = screen->findChild<QPushButton*>(QStringLiteral("b_Cancelar"))) {
                button->click();
            }
            // The operator came for the cancellation: the return screen goes with it.
            if (!screen.isNull()) {
                screen->close();
            }
        }
    });
    watch.start();
    HostSession::CallSite([this] {
        auto entry =
            reinterpret_cast<ScreenEntry>(session_.Entry(QStringLiteral("ex_processar_retorno")));
        entry(nullptr, true);
    });
    watch.stop();
    Refresh();
}

void MainWindow::OpenChequeScreen() {
    HostSession::CallSite([this] {
        auto entry = reinterpret_cast<ScreenEntry>(
            session_.Entry(QStringLiteral("ex_impressao_cheque_feltrom")));
        entry(nullptr, true);
    });
}

// Slips and duplicatas of an invoice: the form and the invoice are asked here, the preview and
// the printer come with the page object.
void MainWindow::PrintInvoice(bool slips) {
    const QString caption = slips ? tr("Impressão de Boletos") : tr("Impressão de Duplicatas");
    bool ok = false;
    const QString form =
        QInputDialog::getItem(this, caption, slips ? tr("Formulário:") : tr("Cliente:"),
                              slips ? SlipForms() : DuplicataFirms(), 0, false, &ok);
    if (!ok) {
        return;
    }
    const QString invoice =
        QInputDialog::getText(this, caption, tr("Nota fiscal:"), QLineEdit::Normal, {}, &ok);
    if (!ok || invoice.trimmed().isEmpty()) {
        return;
    }
    HostSession::CallSite([&] {
        if (slips) {
            PrintSlips(session_, form, invoice.trimmed(), {});
        } else {
            PrintDuplicatas(session_, form, invoice.trimmed(), {});
        }
    });
}

} // namespace vanto::host
