/*
 * Shows the cheques queued for one bank account and lets the user add, rename, remove and print
 * them, or issue receipts. The rules and data sit in a state object; the form's widgets only
 * mirror it. An action copies the edit fields into the state, works on the state, and then has the
 * widgets refilled from it, so handlers change the state and not the widgets. The dialogs that add
 * a cheque or change a payee work on that same state object by reference. The movement number
 * stored with a grid row is what links the row to its cheque.
 */
#include "printing/cheques/cheque_form.h"

#include "common/errors.h"
#include "data/services.h"
#include "frame/library.h"
#include "printing/cheques/cheque_reports.h"
#include "screens/detail_grid.h"
#include "screens/error_dialog.h"
#include "screens/lookup_dialog.h"
#include "vantofin/ui.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

namespace vanto::printing {

namespace {

// The parent owns the widget, so callers never delete it. The object name also serves findChild
// lookups, so it has to stay stable whatever the language on screen.
template <typename Widget>
Widget* Named(const char* name, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// At most 18 digits can be typed, so toLongLong cannot overflow: 999999999999999999 is still below
// the qint64 limit of about 9.22e18. The empty text is accepted too and converts to 0.
QLineEdit* DigitsEdit(const char* name, QWidget* parent, int width) {
    auto* edit = Named<QLineEdit>(name, parent);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,18}")), edit));
    edit->setMaximumWidth(width);
    return edit;
}

QTableView* Grid(const char* name, QWidget* parent, QStandardItemModel* model) {
    auto* grid = Named<QTableView>(name, parent);
    // The model goes in first, with its three columns already created, because the resize mode and
    // the width below address header sections 1 and 2, which must exist by then.
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The payee takes the room; the number and the amount keep their width.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->setColumnWidth(2, 130);
    grid->verticalHeader()->hide();
    return grid;
}

// setText moves the cursor to the end and drops the selection and the undo history even when the
// text is the same. The comparison spares fields that an action left alone.
void SetTextIfChanged(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        edit->setText(text);
    }
}

// Replaces all rows, in the order of the vector, so row i of the grid is element i of the list it
// came from. removeRows keeps the column headers, which clear() would drop. The old rows'
// selection and current index go with them, so read those before a refill.
void FillRows(QStandardItemModel& model, const std::vector<WorkCheque>& rows) {
    model.removeRows(0, model.rowCount());
    for (const WorkCheque& row : rows) {
        auto* number = new QStandardItem(row.documento);
        // The movement number travels invisibly on the item in column 0. Exclui and
        // SelectedMovements read it from there, so both the column and the role must stay the same
        // in all three places.
        number->setData(row.movimento, Qt::UserRole);
        auto* value = new QStandardItem(ChequeAmount(row.cents));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model.appendRow({number, new QStandardItem(row.nominal), value});
    }
}

// The payee of one listed cheque, edited through the base detail dialog.
class PayeeEdit : public screens::Dataset {
public:
    // Keeps references only: the screen state and the edit field must outlive this object.
    PayeeEdit(TF_Impressao_Cheque_Feltrom& screen, qint64 movement, QLineEdit& field)
        : screen_(screen), movement_(movement), field_(field) {}
    // Nothing needs preparing or undoing in these empty overrides: the pending name lives in the
    // dialog's edit field until Post reads it.
    void Edit() override {}
    void Append() override {}
    void Post() override { screen_.ModificaNominal(movement_, field_.text()); }
    void Cancel() override {}
    // Reloads the state only. The form's grid follows later, when Handle calls FromState after the
    // dialog has closed.
    void Refresh() override { screen_.Refresh(); }

private:
    TF_Impressao_Cheque_Feltrom& screen_;
    qint64 movement_;
    QLineEdit& field_;
};

// Shows number and value for reference and leaves just the payee open to change. The row is read
// during construction only, so the dialog keeps no reference to it.
class TF_Impressao_Cheque_Modifica_Feltrom : public screens::TF_Detail_Grid {
    // Its own translation context: without it tr() would look its texts up as the base's.
    Q_OBJECT
public:
    TF_Impressao_Cheque_Modifica_Feltrom(const WorkCheque& row, QWidget* parent)
        : TF_Detail_Grid(parent) {
        setObjectName(QStringLiteral("TF_Impressao_Cheque_Modifica_Feltrom"));
        setWindowTitle(tr("Modificar Cheque"));
        auto* content = new QWidget(this);
        auto* layout = new QGridLayout(content);
        auto* number = Named<QLineEdit>("edtDocumento", content);
        number->setText(row.documento);
        number->setReadOnly(true);
        auto* value = Named<QLineEdit>("edtValor", content);
        value->setText(ChequeAmount(row.cents));
        value->setReadOnly(true);
        payee_ = Named<QLineEdit>("edtNominal", content);
        // Set before the text, so the limit of 40 characters holds for the name loaded below as
        // well as for typing.
        payee_->setMaxLength(40);
        payee_->setText(row.nominal);
        layout->addWidget(new QLabel(tr("Nº"), content), 0, 0);
        layout->addWidget(number, 0, 1);
        layout->addWidget(new QLabel(tr("Valor"), content), 1, 0);
        layout->addWidget(value, 1, 1);
        layout->addWidget(new QLabel(tr("Nominal"), content), 2, 0);
        layout->addWidget(payee_, 2, 1);
        AddContent(content);
        SetFirstTabField(payee_);
    }
    // The field belongs to the dialog's content, so the reference is valid only while the dialog
    // exists.
    QLineEdit& Payee() { return *payee_; }

private:
    QLineEdit* payee_ = nullptr;
};

} // namespace

TF_Impressao_Cheque_Feltrom_Form::TF_Impressao_Cheque_Feltrom_Form(QWidget* parent)
    : TF_Single_Form(parent) {
    // Widgets are created without captions or values here. Retranslate and FromState supply those
    // and run at the very end, because they dereference the widgets made along the way.
    setObjectName(QStringLiteral("TF_Impressao_Cheque_Feltrom"));
    resize(900, 600);
    // Headless the state's own input box answers from the script.
    state_.askCopyNumber = [this, scripted = state_.askCopyNumber](qint64 current) {
        // The capture copies the earlier function before the assignment replaces it, so the
        // scripted answer stays reachable and the lambda does not call itself. Headless mode is
        // checked at each call, not once at construction.
        return ui::Ui().IsHeadless() ? scripted(current) : AskCopyNumberDialog(current, this);
    };

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* account = new QGridLayout;
    bankCaption_ = new QLabel(content);
    agencyCaption_ = new QLabel(content);
    accountCaption_ = new QLabel(content);
    edtBanco_ = DigitsEdit("edtBanco", content, 80);
    edtAgencia_ = Named<QLineEdit>("edtAgencia", content);
    edtAgencia_->setMaximumWidth(80);
    edtConta_ = DigitsEdit("edtConta", content, 120);
    bankName_ = Named<QLabel>("lblBanco", content);
    agencyName_ = Named<QLabel>("lblAgencia", content);
    accountName_ = Named<QLabel>("lblConta", content);
    // These arrays run in parallel: 0 is the bank, 1 the agency, 2 the account. The same index is
    // the grid row and the argument of Search, so a change of order must be made in all of them
    // and in Search.
    const char* searchNames[] = {"sbBanco", "sbAgencia", "sbConta"};
    QLineEdit* edits[] = {edtBanco_, edtAgencia_, edtConta_};
    QLabel* captions[] = {bankCaption_, agencyCaption_, accountCaption_};
    QLabel* names[] = {bankName_, agencyName_, accountName_};
    for (int i = 0; i < 3; ++i) {
        searches_[i] = Named<QToolButton>(searchNames[i], content);
        searches_[i]->setText(QStringLiteral("..."));
        captions[i]->setBuddy(edits[i]);
        account->addWidget(captions[i], i, 0);
        account->addWidget(edits[i], i, 1);
        account->addWidget(searches_[i], i, 2);
        account->addWidget(names[i], i, 3);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(searches_[i], &QToolButton::clicked, this, [this, i] { Search(i); });
    }
    bExecutar_ = Named<QPushButton>("b_executar", content);
    account->addWidget(bExecutar_, 2, 4);
    account->setColumnStretch(3, 1);
    layout->addLayout(account);

    rows_ = new QStandardItemModel(0, 3, this);
    grid_ = Grid("DBGrid1", content, rows_);
    // Several rows can be chosen at once because one receipt run covers many cheques. Modify and
    // Exclui look at the current row alone, however many are selected.
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(grid_, 1);

    auto* bottom = new QHBoxLayout;
    auto* numberingBox = new QGroupBox(content);
    numberingBox->setObjectName(QStringLiteral("gbNumeracao"));
    auto* numberingLayout = new QHBoxLayout(numberingBox);
    firstCaption_ = new QLabel(numberingBox);
    lastCaption_ = new QLabel(numberingBox);
    inicial_ = DigitsEdit("Inicial", numberingBox, 100);
    final_ = DigitsEdit("Final", numberingBox, 100);
    numberingLayout->addWidget(firstCaption_);
    numberingLayout->addWidget(inicial_);
    numberingLayout->addWidget(lastCaption_);
    numberingLayout->addWidget(final_);
    bottom->addWidget(numberingBox);
    bottom->addStretch(1);
    totalCaption_ = new QLabel(content);
    total_ = Named<QLabel>("lblTotal", content);
    bottom->addWidget(totalCaption_);
    bottom->addWidget(total_);
    layout->addLayout(bottom);
    AddContent(content);

    // Kept out of listButtons_, so FromState never disables it: cheques can be added while the
    // buttons that work on the list are off.
    bAdiciona_ = Named<QPushButton>("b_adiciona", this);
    AddButton(bAdiciona_);
    // The position in this list is the button's identity: the pointers below, the captions in
    // Retranslate and listButtons_[0] in Modify all rely on it. A new name needs a caption at the
    // same position.
    for (const char* name : {"b_modifica", "b_exclui", "b_cheque", "b_verso", "b_copia",
                             "b_relacao", "b_recibo", "b_selecionar"}) {
        auto* button = Named<QPushButton>(name, this);
        listButtons_.push_back(button);
        AddButton(button);
    }
    QPushButton* bModifica = listButtons_[0];
    QPushButton* bExclui = listButtons_[1];
    QPushButton* bCheque = listButtons_[2];
    QPushButton* bVerso = listButtons_[3];
    QPushButton* bCopia = listButtons_[4];
    QPushButton* bRelacao = listButtons_[5];
    QPushButton* bRecibo = listButtons_[6];
    QPushButton* bSelecionar = listButtons_[7];

    // editingFinished comes on Enter and when the field loses focus. The field is passed as the
    // focus target as well, so a rejected value brings the cursor back to it.
    connect(edtBanco_, &QLineEdit::editingFinished, this,
            [this] { Handle([this] { state_.BancoExit(); }, edtBanco_, edtBanco_); });
    connect(edtAgencia_, &QLineEdit::editingFinished, this,
            [this] { Handle([this] { state_.AgenciaExit(); }, edtAgencia_, edtAgencia_); });
    connect(edtConta_, &QLineEdit::editingFinished, this,
            [this] { Handle([this] { state_.ContaExit(); }, edtConta_, edtConta_); });
    // A failed query sends the user to the account field, not back to the button.
    connect(bExecutar_, &QPushButton::clicked, this,
            [this] { Handle([this] { state_.Executar(); }, bExecutar_, edtConta_); });
    connect(bAdiciona_, &QPushButton::clicked, this, &TF_Impressao_Cheque_Feltrom_Form::Add);
    connect(bModifica, &QPushButton::clicked, this, &TF_Impressao_Cheque_Feltrom_Form::Modify);
    connect(grid_, &QTableView::doubleClicked, this, &TF_Impressao_Cheque_Feltrom_Form::Modify);
    connect(bExclui, &QPushButton::clicked, this, [this, bExclui] {
        Handle(
            [this] {
                // With no current row nothing is removed, and the action still ends as "done". The
                // key is read from the grid, which still matches the state because the refill
                // comes only after the action.
                const QModelIndex current = grid_->currentIndex();
                if (current.isValid()) {
                    state_.Exclui(rows_->item(current.row(), 0)->data(Qt::UserRole).toLongLong());
                }
            },
            bExclui);
    });
    // On failure the focus goes to the first cheque number.
    connect(bCheque, &QPushButton::clicked, this,
            [this, bCheque] { Handle([this] { state_.Cheque(); }, bCheque, inicial_); });
    connect(bVerso, &QPushButton::clicked, this,
            [this, bVerso] { Handle([this] { state_.Verso(); }, bVerso); });
    connect(bCopia, &QPushButton::clicked, this,
            [this, bCopia] { Handle([this] { state_.Copia(); }, bCopia); });
    connect(bRelacao, &QPushButton::clicked, this,
            [this, bRelacao] { Handle([this] { state_.Relacao(); }, bRelacao); });
    connect(bRecibo, &QPushButton::clicked, this, [this, bRecibo] {
        Handle(
            [this] {
                const std::vector<qint64> selected = SelectedMovements();
                // Leaving here is a normal return, not an error: the user gets the warning and the
                // outcome is still "done".
                if (selected.empty()) {
                    ui::Ui().ShowMessage(ui::MessageKind::Warning,
                                         QStringLiteral("ATENÇÃO: É necessário selecionar os "
                                                        "cheques pra emitir o recibo !"));
                    return;
                }
                // The dialog takes its own copy of the keys, so it does not depend on the grid's
                // selection while it is open.
                TF_Relatorio_Recibo receipts(selected, state_.seq_conta, this);
                ui::Ui().ExecModal(receipts);
            },
            bRecibo);
    });
    // Connected straight to the grid and not through Handle, whose FromState would refill the rows
    // and so lose the selection just made.
    connect(bSelecionar, &QPushButton::clicked, grid_, &QTableView::selectAll);

    Retranslate();
    FromState();
}

TF_Impressao_Cheque_Feltrom_Form::~TF_Impressao_Cheque_Feltrom_Form() = default;

// Runs once from the constructor and again at each language change, so any text that must follow
// the language belongs here. All widgets it touches must exist before the first call.
void TF_Impressao_Cheque_Feltrom_Form::Retranslate() {
    setWindowTitle(tr("Impressão dos Cheques"));
    bankCaption_->setText(tr("Banco:"));
    agencyCaption_->setText(tr("Agência:"));
    accountCaption_->setText(tr("Conta:"));
    for (QToolButton* search : searches_) {
        search->setToolTip(tr("Pesquisa Número das Contas"));
    }
    bExecutar_->setText(tr("Executa a consulta"));
    rows_->setHorizontalHeaderLabels({tr("Nº"), tr("Nominal"), tr("Valor")});
    if (auto* box = findChild<QGroupBox*>(QStringLiteral("gbNumeracao"))) {
        box->setTitle(tr("Numeração de Cheques"));
    }
    firstCaption_->setText(tr("Inicial"));
    lastCaption_->setText(tr("Final"));
    totalCaption_->setText(tr("Total:"));
    bAdiciona_->setText(tr("&Adiciona"));
    // Same order as the names in the constructor. The loop below runs over listButtons_ and
    // indexes this array, so it needs at least as many texts as there are buttons.
    const QString texts[] = {tr("&Modifica"), tr("&Exclui"),          tr("&Cheque"),
                             tr("&Verso"),    tr("Cóp&ia "),          tr("&Relação"),
                             tr("Reci&bo"),   tr("Selecio&nar Todos")};
    for (std::size_t i = 0; i < listButtons_.size(); ++i) {
        listButtons_[i]->setText(texts[i]);
    }
}

void TF_Impressao_Cheque_Feltrom_Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    // The base class gets the event in every case, language changes included.
    TF_Single_Form::changeEvent(event);
}

// The frame around the form's actions. The edits are copied in before the action, and the state is
// copied out after it whether it succeeded or not. The result is what RunGuarded returned; when it
// is false and a focus widget was given, that widget gets the focus. An action must not call
// Handle again after changing the state, since ToState would overwrite the change with the old
// edit texts.
bool TF_Impressao_Cheque_Feltrom_Form::Handle(const std::function<void()>& action, QObject* sender,
                                              QWidget* focus) {
    // How the action ended, for the host's scripts: "done", "cancelled" or "failed".
    QString outcome = QStringLiteral("failed");
    const bool ok = screens::RunGuarded(
        [&] {
            ToState();
            try {
                action();
            } catch (const Abort&) {
                // Only the outcome is noted here. The rethrow leaves the ending of the action to
                // RunGuarded, as for any other exception. An exception of another type skips both
                // assignments, so the outcome stays "failed".
                outcome = QStringLiteral("cancelled");
                throw;
            }
            outcome = QStringLiteral("done");
        },
        sender);
    setProperty("lastOutcome", outcome);
    // Needed after a failure too: whatever the action changed before it threw is then visible, and
    // the widgets and the state agree again.
    FromState();
    if (!ok && focus != nullptr) {
        focus->setFocus();
    }
    return ok;
}

// Only what the user can type flows this way; names, list and total go from the state to the
// widgets. An empty cheque number becomes 0.
void TF_Impressao_Cheque_Feltrom_Form::ToState() {
    state_.edtBanco = edtBanco_->text();
    state_.edtAgencia = edtAgencia_->text();
    state_.edtConta = edtConta_->text();
    state_.Inicial = inicial_->text().toLongLong();
    state_.Final = final_->text().toLongLong();
}

// Refilling cannot start another action, since setText does not emit editingFinished. The numbers
// come back normalised: "0007" is read by ToState as 7 and shown as "7", and a cleared field shows
// "0", unless the action set another number.
void TF_Impressao_Cheque_Feltrom_Form::FromState() {
    SetTextIfChanged(edtBanco_, state_.edtBanco);
    SetTextIfChanged(edtAgencia_, state_.edtAgencia);
    SetTextIfChanged(edtConta_, state_.edtConta);
    SetTextIfChanged(inicial_, QString::number(state_.Inicial));
    SetTextIfChanged(final_, QString::number(state_.Final));
    bankName_->setText(state_.NomeBanco);
    agencyName_->setText(state_.NomeAgencia);
    accountName_->setText(state_.NomeConta);
    FillRows(*rows_, state_.Lista());
    total_->setText(ChequeAmount(state_.TotalCents()));
    // One answer from the state switches the whole group, so these buttons are either all enabled
    // or all disabled.
    for (QPushButton* button : listButtons_) {
        button->setEnabled(state_.ButtonsEnabled());
    }
}

std::vector<qint64> TF_Impressao_Cheque_Feltrom_Form::SelectedMovements() const {
    // The selection model returns rows in no useful order, so the set sorts them. Clicking rows 4,
    // 1 and 2 gives the keys of rows 1, 2 and 4, and the receipts follow the order on screen.
    std::set<int> rows;
    for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) {
        rows.insert(index.row());
    }
    std::vector<qint64> keys;
    for (const int row : rows) {
        keys.push_back(rows_->item(row, 0)->data(Qt::UserRole).toLongLong());
    }
    return keys;
}

// `which` is the index used in the constructor: 0 bank, 1 agency, anything else the account. Each
// search is narrowed by the level above it, read from the state that ToState has just brought up
// to date.
void TF_Impressao_Cheque_Feltrom_Form::Search(int which) {
    Handle(
        [this, which] {
            // Declared outside the if so that a dialog created here lives until the action ends. A
            // lookup supplied by the library is only borrowed and is not deleted.
            std::unique_ptr<screens::TF_PesquisaGlobal> own;
            screens::TF_PesquisaGlobal* lookup = frame::Library::Instance().Lookup();
            if (lookup == nullptr) {
                own = std::make_unique<screens::TF_PesquisaGlobal>(this);
                lookup = own.get();
            }
            if (which == 0) {
                lookup->Query().SetLines(
                    {QStringLiteral("SELECT Codigo_Banco \"Código\", Nome \"Nome do Banco\""),
                     QStringLiteral("  FROM VANTO_FIN.BANCO"),
                     QStringLiteral(" WHERE Nome like :wordsearch")});
            } else if (which == 1) {
                lookup->Query().SetLines(
                    {QStringLiteral("SELECT Codigo_Agencia \"Código\", Nome \"Nome\""),
                     QStringLiteral("  FROM Vanto_Fin.Agencia"),
                     QStringLiteral(" WHERE Codigo_Banco = :banco AND Nome like :wordsearch"),
                     QStringLiteral(" ORDER BY Codigo_Agencia")});
                // An empty bank field converts to 0, so the search then asks for the agencies of
                // bank 0.
                lookup->Query().Bind(QStringLiteral("banco"), state_.edtBanco.toLongLong());
            } else {
                lookup->Query().SetLines(
                    {QStringLiteral("SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\""),
                     QStringLiteral("  FROM Vanto_Fin.Conta_Corrente"),
                     QStringLiteral(" WHERE Sequencial_Agencia = :agencia"),
                     QStringLiteral("   AND Codigo_Empresa = :empresa AND Nome like :wordsearch"),
                     QStringLiteral(" ORDER BY Numero_Conta")});
                // Accounts are filtered by the state's internal agency key, not by the agency code
                // typed in the field, and by the current company.
                lookup->Query().Bind(QStringLiteral("agencia"), state_.seq_agencia);
                lookup->Query().Bind(QStringLiteral("empresa"), data::CurrentCompany());
            }
            lookup->SetResultField(1);
            lookup->SetWordSearch(true);
            const QVariant chosen = lookup->Open();
            // When nothing was chosen, the field and the names keep their values.
            if (!chosen.isValid() || chosen.isNull()) {
                return;
            }
            // The choice goes into the state, not into the edit, and the same exit step runs as
            // after typing. FromState then shows both the code and what the exit step found.
            if (which == 0) {
                state_.edtBanco = chosen.toString();
                state_.BancoExit();
            } else if (which == 1) {
                state_.edtAgencia = chosen.toString();
                state_.AgenciaExit();
            } else {
                state_.edtConta = chosen.toString();
                state_.ContaExit();
            }
        },
        searches_[which]);
}

void TF_Impressao_Cheque_Feltrom_Form::Add() {
    Handle(
        [this] {
            // Resolves the account from the text now in the field before anything is added. If no
            // account results, seq_conta is 0 and the dialog does not open.
            state_.ContaExit();
            if (state_.seq_conta == 0) {
                return;
            }
            TF_Impressao_Cheque_Adiciona_Feltrom dialog(state_, this);
            ui::Ui().ExecModal(dialog);
            // Runs however the dialog was closed, because cheques may have been added before it
            // was cancelled.
            state_.Refresh();
        },
        bAdiciona_);
}

// Serves both the button and a double click on a row.
void TF_Impressao_Cheque_Feltrom_Form::Modify() {
    Handle(
        [this] {
            const QModelIndex current = grid_->currentIndex();
            // Grid rows and Lista() share the same order, so the row number is the index. The size
            // check keeps a row that has no counterpart from reading past the end.
            if (!current.isValid() ||
                static_cast<std::size_t>(current.row()) >= state_.Lista().size()) {
                return;
            }
            // A copy, not a reference: PayeeEdit calls Refresh on the state, which may replace the
            // list while the row is still in use.
            const WorkCheque row = state_.Lista()[static_cast<std::size_t>(current.row())];
            TF_Impressao_Cheque_Modifica_Feltrom dialog(row, this);
            // Declared after the dialog, so it is destroyed first and its reference to the payee
            // field never dangles.
            PayeeEdit edit(state_, row.movimento, dialog.Payee());
            dialog.AlteraRegistro(&edit);
        },
        listButtons_[0]);
}

// ---------------------------------------------------------------------------------------------

TF_Impressao_Cheque_Adiciona_Feltrom::TF_Impressao_Cheque_Adiciona_Feltrom(
    TF_Impressao_Cheque_Feltrom& screen, QWidget* parent)
    : QDialog(parent), screen_(screen) {
    // Made for adding several cheques in a row: OK and a double click pass the current row to the
    // state at once and leave the dialog open. No button accepts the dialog; the cancel button
    // closes it.
    setObjectName(QStringLiteral("TF_Impressao_Cheque_Adiciona_Feltrom"));
    setWindowTitle(tr("Adicionar Cheques"));
    resize(700, 450);
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    notPrinted_ = Named<QRadioButton>("rbNaoImpressos", this);
    notPrinted_->setText(tr("Não Impressos"));
    // Checked before the toggled handler is connected, which is why the date fields are disabled
    // by hand below. The two radio buttons exclude each other because they share a parent.
    notPrinted_->setChecked(true);
    printed_ = Named<QRadioButton>("rbImpressos", this);
    printed_->setText(tr("Impressos"));
    from_ = Named<QLineEdit>("edtDataInicial", this);
    to_ = Named<QLineEdit>("edtDataFinal", this);
    for (QLineEdit* date : {from_, to_}) {
        date->setInputMask(QStringLiteral("99/99/9999;_"));
        date->setMaximumWidth(110);
        date->setEnabled(false);
    }
    auto* run = Named<QPushButton>("b_executar", this);
    run->setText(tr("&Executa"));
    choice->addWidget(notPrinted_);
    choice->addWidget(printed_);
    choice->addWidget(from_);
    choice->addWidget(to_);
    choice->addWidget(run);
    choice->addStretch(1);
    layout->addLayout(choice);
    rows_ = new QStandardItemModel(0, 3, this);
    rows_->setHorizontalHeaderLabels({tr("Nº"), tr("Nominal"), tr("Valor")});
    grid_ = Grid("DBGrid1", this, rows_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named<QPushButton>("b_ok", this);
    ok->setText(tr("&OK"));
    auto* cancel = Named<QPushButton>("b_cancela", this);
    cancel->setText(tr("&Cancela"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Only printed cheques are searched by date. Switching back empties the fields, so an old
    // period cannot slip into a later query.
    connect(printed_, &QRadioButton::toggled, this, [this](bool on) {
        for (QLineEdit* date : {from_, to_}) {
            date->setEnabled(on);
            if (!on) {
                date->clear();
            }
        }
    });
    connect(run, &QPushButton::clicked, this, [this] { Run(); });
    connect(ok, &QPushButton::clicked, this, [this] { AddCurrent(); });
    connect(grid_, &QTableView::doubleClicked, this, [this] { AddCurrent(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_Impressao_Cheque_Adiciona_Feltrom::Run() {
    screens::RunGuarded(
        [this] {
            // The day comes first: "05/03/2024" is 5 March. An untouched mask reads as "//" and an
            // impossible day such as 31/02 does not parse; both give an invalid QDate, which is
            // handed to Candidatos as it is.
            const QDate from = QDate::fromString(from_->text(), QStringLiteral("dd/MM/yyyy"));
            const QDate to = QDate::fromString(to_->text(), QStringLiteral("dd/MM/yyyy"));
            const std::vector<WorkCheque> rows =
                screen_.Candidatos(printed_->isChecked(), from, to);
            // keys_ and the grid must match row by row, because AddCurrent uses the grid row as an
            // index into keys_. Both change only after the query has succeeded, so if it throws,
            // the former list stays complete and usable.
            keys_.clear();
            for (const WorkCheque& row : rows) {
                keys_.push_back(row.movimento);
            }
            FillRows(*rows_, rows);
        },
        this);
}

void TF_Impressao_Cheque_Adiciona_Feltrom::AddCurrent() {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || static_cast<std::size_t>(current.row()) >= keys_.size()) {
        return;
    }
    // Taken out by value, since the Run that follows a successful add rebuilds keys_.
    const qint64 key = keys_[static_cast<std::size_t>(current.row())];
    // The candidates are queried again only after a successful add. After a failure the list stays
    // put, so the user can try again or pick another row.
    if (screens::RunGuarded([this, key] { screen_.Adiciona(key); }, this)) {
        Run();
    }
}

// ---------------------------------------------------------------------------------------------

TypedNumber AskCopyNumberDialog(qint64 current, QWidget* parent) {
    // Runs its own event loop through exec, so the form's hook calls it only when there is a user
    // interface. The number goes back as typed: OK on an empty field gives a confirmed empty text,
    // and the caller has to deal with it.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TF_Impressao_Cheque_Feltrom_Numero"));
    dialog.setWindowTitle(QObject::tr("Informe o número da cópia cheque..."));
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = DigitsEdit("edtNumero", &dialog, 160);
    // Zero or less is not offered as a suggestion; the field then starts empty.
    if (current > 0) {
        edit->setText(QString::number(current));
    }
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The edit belongs to the dialog, so its text has to be copied out before the dialog is
    // destroyed on return. After a cancel the text is still filled in, so callers must look at the
    // flag first.
    return TypedNumber{confirmed, edit->text()};
}

// ---------------------------------------------------------------------------------------------

TF_Relatorio_Recibo::TF_Relatorio_Recibo(std::vector<qint64> selected, qint64 account,
                                         QWidget* parent)
    : TF_Print_Form(parent), selected_(std::move(selected)), account_(account) {
    setObjectName(QStringLiteral("TF_Relatorio_Recibo"));
    setWindowTitle(tr("Impressão de Recibos"));
}

// Imprime and Visualiza run the same receipts for the same keys and account, and differ only in
// the last argument.
void TF_Relatorio_Recibo::Imprime() {
    RunReceipts(selected_, account_, true);
}

void TF_Relatorio_Recibo::Visualiza() {
    RunReceipts(selected_, account_, false);
}

void ShowChequeScreen(bool modal) {
    // The form is created without a parent, and its ownership passes to RunScreen.
    frame::RunScreen(std::make_unique<TF_Impressao_Cheque_Feltrom_Form>(), modal);
}

} // namespace vanto::printing

#include "cheque_form.moc"
