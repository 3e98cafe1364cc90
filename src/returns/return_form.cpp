/*
 * Builds the window where the operator picks a bank and a return file, loads it into a grid, reads
 * the occurrences of the selected row and settles the payments. Loading, settling and listing are
 * calls on state_, and the widgets only mirror it. Handle is the path for those calls: it copies
 * the two typed fields into state_, runs the action under guard, then copies state_ back to the
 * widgets. Code inside an action must therefore change state_ and not the widgets, since the copy
 * back overwrites them. Closing by either route asks through MayClose, with closeConfirmed_
 * keeping it to one question.
 */
#include "returns/return_form.h"

#include "frame/library.h"
#include "returns/cancellation_form.h"
#include "returns/return_form_widget.h"
#include "screens/error_dialog.h"
#include "screens/lookup_dialog.h"
#include "vantofin/ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace vanto::returns {

namespace {

// No text is set here: the constructor's NamedLabel widgets are filled from state_ by FromState,
// the plain caption labels by Retranslate.
QLabel* NamedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QToolButton* NamedToolButton(const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    return button;
}

QTableView* ReadOnlyGrid(const char* name, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row height follows the grid's font, so larger fonts are not cut: a font 15 pixels high gives
    // rows of 21.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

void SetTextIfChanged(QLineEdit* edit, const QString& text) {
    // Rewriting an unchanged text would move the operator's cursor.
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace

// The order matters in places: the grid needs its model before its selection model can be
// connected, and the widgets must all exist before Retranslate and FromState write to them.
TF_Processar_Retorno_Form::TF_Processar_Retorno_Form(QWidget* parent) : TF_Single_Form(parent) {
    setObjectName(QStringLiteral("TF_Processar_Retorno"));
    resize(1100, 640);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* entry = new QGridLayout;
    bankCaption_ = new QLabel(content);
    edtBanco_ = new QLineEdit(content);
    edtBanco_->setObjectName(QStringLiteral("edtBanco"));
    // At most nine digits can be typed, so the number fits a 32-bit integer; an empty field is
    // accepted too. The validator limits typing only: text set by FromState is not checked.
    edtBanco_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtBanco_));
    edtBanco_->setMaximumWidth(90);
    speedButton1_ = NamedToolButton("SpeedButton1", content);
    label10_ = NamedLabel("Label10", content);
    fileCaption_ = new QLabel(content);
    edit2_ = new QLineEdit(content);
    edit2_->setObjectName(QStringLiteral("Edit2"));
    bArquivo_ = NamedToolButton("b_arquivo", content);
    bExecutar_ = NamedButton("b_executar", content);
    bankCaption_->setBuddy(edtBanco_);
    fileCaption_->setBuddy(edit2_);
    entry->addWidget(bankCaption_, 0, 0);
    entry->addWidget(edtBanco_, 0, 1);
    entry->addWidget(speedButton1_, 0, 2);
    entry->addWidget(label10_, 0, 3, 1, 2);
    entry->addWidget(fileCaption_, 1, 0);
    entry->addWidget(edit2_, 1, 1, 1, 3);
    entry->addWidget(bArquivo_, 1, 4);
    entry->addWidget(bExecutar_, 1, 5);
    entry->setColumnStretch(3, 1);
    layout->addLayout(entry);

    auto* batches = new QGridLayout;
    batchCaption_ = new QLabel(content);
    label7_ = NamedLabel("Label7", content);
    dateCaption_ = new QLabel(content);
    label5_ = NamedLabel("Label5", content);
    totalCaption_ = new QLabel(content);
    label6_ = NamedLabel("Label6", content);
    label8_ = NamedLabel("Label8", content);
    QFont emphasis = label8_->font();
    emphasis.setBold(true);
    label8_->setFont(emphasis);
    batches->addWidget(batchCaption_, 0, 0);
    batches->addWidget(label7_, 0, 1);
    batches->addWidget(dateCaption_, 0, 2);
    batches->addWidget(label5_, 0, 3);
    batches->addWidget(totalCaption_, 0, 4);
    batches->addWidget(label6_, 0, 5);
    batches->addWidget(label8_, 1, 0, 1, 6);
    batches->setColumnStretch(1, 1);
    layout->addLayout(batches);

    dbGrid1_ = ReadOnlyGrid("DBGrid1", content);
    dbGrid1_->setModel(&state_.Q_Retorno);
    // The model has more columns than the operator should see. Those from ShownColumnCount onwards
    // are hidden, so the shown ones must stay first in the model.
    for (int column = ReturnGrid::ShownColumnCount(); column < state_.Q_Retorno.columnCount();
         ++column) {
        dbGrid1_->setColumnHidden(column, true);
    }
    // Spare height is shared 3 to 1 between this grid and the occurrences below: of 400 spare
    // pixels, 300 come here.
    layout->addWidget(dbGrid1_, 3);

    occurrences_ = new QStandardItemModel(0, 2, this);
    dbGrid2_ = ReadOnlyGrid("DBGrid2", content);
    dbGrid2_->setModel(occurrences_);
    dbGrid2_->horizontalHeader()->setStretchLastSection(true);
    dbGrid2_->verticalHeader()->hide();
    layout->addWidget(dbGrid2_, 1);
    AddContent(content);

    bProcessa_ = NamedButton("b_processa", this);
    bVisualiza_ = NamedButton("b_Visualiza", this);
    bImprime_ = NamedButton("b_Imprime", this);
    bCancelar_ = NamedButton("b_Cancelar", this);
    bProcessa_->setEnabled(false);
    for (QPushButton* button : {bProcessa_, bVisualiza_, bImprime_, bCancelar_}) {
        AddButton(button);
    }

    auto* bankSearch = new QAction(edtBanco_);
    bankSearch->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 is bound on both the bank and the file field. Limiting each shortcut to its own focused
    // widget lets the same key open the right search; with a window-wide context the two would be
    // ambiguous.
    bankSearch->setShortcutContext(Qt::WidgetShortcut);
    edtBanco_->addAction(bankSearch);
    connect(bankSearch, &QAction::triggered, this, &TF_Processar_Retorno_Form::PesquisaBanco);
    connect(speedButton1_, &QToolButton::clicked, this, &TF_Processar_Retorno_Form::PesquisaBanco);
    // Fires on Enter and when the field loses focus, but not when the program sets the text, which
    // is why PesquisaBanco calls BancoExit itself.
    connect(edtBanco_, &QLineEdit::editingFinished, this,
            [this] { Handle([this] { state_.BancoExit(); }, edtBanco_); });

    auto* fileSearch = new QAction(edit2_);
    fileSearch->setShortcut(QKeySequence(Qt::Key_F3));
    fileSearch->setShortcutContext(Qt::WidgetShortcut);
    edit2_->addAction(fileSearch);
    connect(fileSearch, &QAction::triggered, this, &TF_Processar_Retorno_Form::EscolheArquivo);
    connect(bArquivo_, &QToolButton::clicked, this, &TF_Processar_Retorno_Form::EscolheArquivo);

    connect(bExecutar_, &QPushButton::clicked, this, [this] {
        const bool loaded = Handle([this] { state_.Executar(); }, bExecutar_);
        // Whether the last load ran to its end: the host's scripts tell a failed load by it.
        setProperty("loadCompleted", loaded);
        // FromState selects the first row only when none is current. A load goes back to the top
        // even if a row was already selected.
        if (!state_.Q_Retorno.IsEmpty()) {
            dbGrid1_->setCurrentIndex(state_.Q_Retorno.index(0, 0));
        }
        if (loaded) {
            return;
        }
        // After a failed load the focus goes to the field that needs correcting: a blank bank
        // first, then a file name that IsReturnFile refuses. For other failures the focus is left
        // alone.
        if (state_.edtBanco.trimmed().isEmpty()) {
            edtBanco_->setFocus();
        } else if (!IsReturnFile(state_.Edit2)) {
            edit2_->setFocus();
            edit2_->selectAll();
        }
    });
    connect(bProcessa_, &QPushButton::clicked, this, [this] {
        Handle([this] { state_.Processar(); }, bProcessa_);
        // How the settlement ended, for the host's scripts: "kept", "declined", "undone", or
        // empty when it was refused or failed.
        static const char* const names[] = {"kept", "declined", "undone"};
        // The outcome's numeric value is the index into names, so the texts must keep the enum's
        // order and grow with it: value 1 gives "declined".
        setProperty("settlementOutcome",
                    state_.lastSettlement
                        ? QString::fromLatin1(names[static_cast<int>(*state_.lastSettlement)])
                        : QString());
    });
    // This uses RunGuarded directly and not Handle: the cancellation screen works apart from
    // state_, so nothing is copied in or out.
    connect(bCancelar_, &QPushButton::clicked, this,
            [this] { screens::RunGuarded([this] { ShowCancellationScreen(this); }, bCancelar_); });
    // The result of Handle is ignored, so the focus returns to the bank field whether or not the
    // listing succeeded.
    connect(bVisualiza_, &QPushButton::clicked, this, [this] {
        Handle([this] { state_.Listagem(false); }, bVisualiza_);
        edtBanco_->setFocus();
    });
    connect(bImprime_, &QPushButton::clicked, this, [this] {
        Handle([this] { state_.Listagem(true); }, bImprime_);
        edtBanco_->setFocus();
    });
    // setModel creates the selection model, so this connection holds only for the model set above;
    // setting another model later would need a new one.
    connect(dbGrid1_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowOccurrences(); });

    Retranslate();
    FromState();
}

// state_ is a member and is destroyed before the base class deletes its child widgets, so the view
// has to let go of the model here.
TF_Processar_Retorno_Form::~TF_Processar_Retorno_Form() {
    // The grid's rows go with the state, before the view does.
    dbGrid1_->setModel(nullptr);
}

// Runs at construction and again at each language change, so it sets only fixed captions. Texts
// that come from state_ are left to FromState.
void TF_Processar_Retorno_Form::Retranslate() {
    setWindowTitle(tr("Processar Arquivo Retorno"));
    bankCaption_->setText(tr("Banco:"));
    fileCaption_->setText(tr("Arquivo:"));
    bExecutar_->setText(tr("&Executar"));
    batchCaption_->setText(tr("Chave Pagamento Eletrônico:"));
    dateCaption_->setText(tr("Data Pagamento:"));
    totalCaption_->setText(tr("Valor Total:"));
    bProcessa_->setText(tr("&Processa Retorno"));
    bVisualiza_->setText(tr("&Visualiza"));
    bImprime_->setText(tr("&Imprime"));
    bCancelar_->setText(tr("&Cancelar Títulos"));
    occurrences_->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
    // The grid's column headings belong to the model, and the view does not know that the language
    // changed. The signal makes it ask for them again.
    Q_EMIT state_.Q_Retorno.headerDataChanged(Qt::Horizontal, 0,
                                              state_.Q_Retorno.columnCount() - 1);
}

// Returns whether the action ran to its end. FromState runs after a failure as well, so the window
// shows whatever the action changed before it stopped.
bool TF_Processar_Retorno_Form::Handle(const std::function<void()>& action, QObject* sender) {
    const bool ok = screens::RunGuarded(
        [&] {
            ToState();
            action();
        },
        sender);
    FromState();
    return ok;
}

// Only the two editable fields travel this way; the labels and button states go from state_ to the
// widgets alone.
void TF_Processar_Retorno_Form::ToState() {
    state_.edtBanco = edtBanco_->text();
    state_.Edit2 = edit2_->text();
}

void TF_Processar_Retorno_Form::FromState() {
    SetTextIfChanged(edtBanco_, state_.edtBanco);
    SetTextIfChanged(edit2_, state_.Edit2);
    label10_->setText(state_.Label10);
    label5_->setText(state_.Label5);
    label6_->setText(state_.Label6);
    label7_->setText(state_.Label7);
    label8_->setText(state_.Label8);
    bProcessa_->setEnabled(state_.b_processa);
    bVisualiza_->setEnabled(state_.MayPrint());
    bImprime_->setEnabled(state_.MayPrint());
    if (!state_.Q_Retorno.IsEmpty() && !dbGrid1_->currentIndex().isValid()) {
        dbGrid1_->setCurrentIndex(state_.Q_Retorno.index(0, 0));
    }
    // Called even if the current row did not move, because an action may have changed the rows
    // under it without any selection signal.
    ShowOccurrences();
}

// Clears the list before filling it, so repeated calls do not double the entries; with no current
// row it stays empty.
void TF_Processar_Retorno_Form::ShowOccurrences() {
    occurrences_->removeRows(0, occurrences_->rowCount());
    const QModelIndex current = dbGrid1_->currentIndex();
    // The view's index can be checked against fewer rows than it was made for, so the row number
    // is tested before Row is called.
    if (!current.isValid() || current.row() >= state_.Q_Retorno.Count()) {
        return;
    }
    for (const Occurrence& occurrence : Ocorrencias(state_.Q_Retorno.Row(current.row()))) {
        occurrences_->appendRow(
            {new QStandardItem(occurrence.first), new QStandardItem(occurrence.second)});
    }
}

void TF_Processar_Retorno_Form::PesquisaBanco() {
    Handle(
        [this] {
            // Holds a lookup made for this call when the library offers none, and deletes it when
            // the action ends. A lookup from the library is used without being owned.
            std::unique_ptr<screens::TF_PesquisaGlobal> own;
            screens::TF_PesquisaGlobal* lookup = frame::Library::Instance().Lookup();
            if (lookup == nullptr) {
                own = std::make_unique<screens::TF_PesquisaGlobal>(this);
                lookup = own.get();
            }
            lookup->Query().SetLines({QStringLiteral("SELECT /*PRG# 3756*/ Nome \"Nome\", "
                                                     "Codigo_Banco \"Código\""),
                                      QStringLiteral("  FROM Vanto_Fin.Banco"),
                                      QStringLiteral(" WHERE Nome like :wordsearch ")});
            // Refers to the query's second column, Codigo_Banco, whose value goes into the bank
            // field. Reordering the SELECT means changing this number.
            lookup->SetResultField(2);
            lookup->SetWordSearch(true);
            const QVariant chosen = lookup->Open();
            if (chosen.isValid() && !chosen.isNull()) {
                // Written to state_ because ToState has already run; FromState then carries it to
                // the field. An invalid or null choice keeps the bank as it was.
                state_.edtBanco = chosen.toString();
                state_.BancoExit();
            }
        },
        speedButton1_);
}

void TF_Processar_Retorno_Form::EscolheArquivo() {
    Handle(
        [this] {
            ui::FileDialogRequest request;
            request.title = tr("Abrir");
            // The dialog opens on the file already named: "/dados/a.ret" gives directory "/dados"
            // and file name "a.ret". A blank field leaves both unset.
            if (!state_.Edit2.trimmed().isEmpty()) {
                const QFileInfo current(state_.Edit2);
                request.directory = current.absolutePath();
                request.fileName = current.fileName();
            }
            request.filters = {QStringLiteral("ret (*.ret)"), QStringLiteral("txt (*.txt)"),
                               QStringLiteral("dat (*.dat)")};
            request.mustExist = true;
            if (const std::optional<QString> chosen = ui::Ui().OpenFile(request)) {
                state_.Edit2 = *chosen;
            }
        },
        bArquivo_);
}

// The answer comes back through may, as Handle reports only success or failure. If ConfirmClose
// throws, may keeps its initial true and the window can still close.
bool TF_Processar_Retorno_Form::MayClose() {
    bool may = true;
    Handle([this, &may] { may = state_.ConfirmClose(); }, this);
    return may;
}

void TF_Processar_Retorno_Form::reject() {
    // Escape and the window's own rejection ask as closing does.
    if (!closeConfirmed_ && !MayClose()) {
        return;
    }
    // Set around the base call so that a close event raised while the dialog is being rejected
    // does not ask again, and cleared afterwards so that a window shown again asks anew.
    closeConfirmed_ = true;
    TF_Single_Form::reject();
    closeConfirmed_ = false;
}

void TF_Processar_Retorno_Form::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_ && !MayClose()) {
        event->ignore();
        return;
    }
    // QDialog's own close handling rejects the dialog: that must not ask a second time.
    closeConfirmed_ = true;
    TF_Single_Form::closeEvent(event);
    closeConfirmed_ = false;
}

void TF_Processar_Retorno_Form::showEvent(QShowEvent* event) {
    TF_Single_Form::showEvent(event);
    if (!shown_) {
        // Show events come each time the window is shown, but state_.Show must run once. The flag
        // is set before the call, so a second event during it, or a failure, does not run it
        // again.
        shown_ = true;
        Handle([this] { state_.Show(); }, this);
    }
}

void TF_Processar_Retorno_Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    TF_Single_Form::changeEvent(event);
}

// Ownership of the new window passes to RunScreen, so no pointer to it is kept here.
void ShowReturnScreen(bool modal) {
    frame::RunScreen(std::make_unique<TF_Processar_Retorno_Form>(), modal);
}

} // namespace vanto::returns

#include "moc_return_form_widget.cpp"
