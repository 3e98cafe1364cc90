#include "screens/lookup_dialog.h"

#include "common/errors.h"
#include "screens/error_dialog.h"
#include "vantofin/ui.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vanto::screens {

namespace {

const QString kWordSearch = QStringLiteral("WordSearch");

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QString LookupHandler::SearchPattern(SearchMode mode, const QString& text) {
    const QString word = text.trimmed().toUpper();
    switch (mode) {
    case SearchMode::IniciadoPor:
        return word + QLatin1Char('%');
    case SearchMode::FinalizadoPor:
        return QLatin1Char('%') + word;
    case SearchMode::Conteudo:
        break;
    }
    return QLatin1Char('%') + word + QLatin1Char('%');
}

QString LookupHandler::SortedSql(const QString& sql, const QString& column) {
    const QString quoted = QLatin1Char('"') + column + QLatin1Char('"');
    const qsizetype where = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype order = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    const bool hasCondition = where >= 0 && (order < 0 || where < order);
    QString sorted;
    if (hasCondition) {
        const qsizetype start = where + 5;
        const QString condition = order < 0 ? sql.mid(start) : sql.mid(start, order - start);
        sorted = sql.left(where) + QStringLiteral(" where ") + condition.trimmed();
    } else {
        sorted = order < 0 ? sql : sql.left(order);
    }
    const QString currentOrder = order < 0 ? QString() : sql.mid(order + 8).trimmed();
    if (currentOrder == quoted + QStringLiteral(" ASC /* ORDER ASC */")) {
        sorted += QStringLiteral(" order by ") + quoted + QStringLiteral(" DESC /* ORDER DESC */");
    } else if (currentOrder != quoted) {
        sorted += QStringLiteral(" order by ") + quoted + QStringLiteral(" ASC /* ORDER ASC */");
    }
    return sorted;
}

void LookupHandler::BindSearch() {
    if (!query_.HasParameter(kWordSearch)) {
        throw Error(
            QStringLiteral("The lookup query has no parameter :WordSearch:\n%1").arg(query_.Sql()));
    }
    query_.Bind(kWordSearch, SearchPattern(Mode, SearchText));
}

void LookupHandler::Start() {
    if (WordSearch) {
        SearchText.clear();
        BindSearch();
    }
    query_.Open();
}

void LookupHandler::Search() {
    if (WordSearch) {
        BindSearch();
    }
    query_.Open();
}

QVariant LookupHandler::Choose(int row) {
    if (!query_.IsActive() || row < 0 || row >= query_.rowCount()) {
        return {};
    }
    const QVariantList values = query_.Row(row);
    if (ResultField < 1 || ResultField > values.size()) {
        throw Error(
            QStringLiteral("The lookup returns column %1, but its query has %2 columns:\n%3")
                .arg(ResultField)
                .arg(values.size())
                .arg(query_.Sql()));
    }
    Results = values;
    return Results[ResultField - 1];
}

QVariant LookupHandler::GetResults(int index) const {
    if (index < 1 || index > Results.size()) {
        throw Error(QStringLiteral("The chosen row of the lookup has no column %1 (it has %2).")
                        .arg(index)
                        .arg(Results.size()));
    }
    return Results[index - 1];
}

bool LookupHandler::SortByColumn(int column) {
    const QString previous = query_.Sql();
    query_.SetSql(SortedSql(previous, query_.FieldName(column)));
    try {
        query_.Open();
        return true;
    } catch (const std::exception&) {
        ui::Ui().ShowMessage(ui::MessageKind::Error, QStringLiteral("Erro no filtro!"));
    }
    query_.SetSql(previous);
    query_.Open();
    return false;
}

// ---------------------------------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : QDialog(parent), handler_(query_) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal"));
    resize(560, 400);
    auto* layout = new QVBoxLayout(this);

    searchBar_ = new QWidget(this);
    searchBar_->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto* bar = new QVBoxLayout(searchBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* modes = new QHBoxLayout;
    contains_ = new QRadioButton(searchBar_);
    contains_->setObjectName(QStringLiteral("RB_Conteudo"));
    contains_->setChecked(true);
    startsWith_ = new QRadioButton(searchBar_);
    startsWith_->setObjectName(QStringLiteral("RB_IniciadoPor"));
    endsWith_ = new QRadioButton(searchBar_);
    endsWith_->setObjectName(QStringLiteral("RB_FinalizadoPor"));
    for (QRadioButton* mode : {contains_, startsWith_, endsWith_}) {
        modes->addWidget(mode);
    }
    modes->addStretch();
    bar->addLayout(modes);
    auto* line = new QHBoxLayout;
    search_ = new QLineEdit(searchBar_);
    search_->setObjectName(QStringLiteral("Edit_Pesquisa"));
    search_->installEventFilter(this);
    searchButton_ = new QPushButton(searchBar_);
    searchButton_->setObjectName(QStringLiteral("B_Pesquisar"));
    searchButton_->setAutoDefault(false);
    line->addWidget(search_, 1);
    line->addWidget(searchButton_);
    bar->addLayout(line);
    layout->addWidget(searchBar_);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(&query_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->installEventFilter(this);
    layout->addWidget(grid_, 1);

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
    layout->addLayout(buttons);

    connect(searchButton_, &QPushButton::clicked, this, &TF_PesquisaGlobal::RunSearch);
    connect(ok_, &QPushButton::clicked, this, &TF_PesquisaGlobal::ChooseCurrent);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableView::doubleClicked, this, &TF_PesquisaGlobal::ChooseCurrent);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        RunGuarded([this, column] { handler_.SortByColumn(column); }, this);
    });
    Retranslate();
}

QVariant TF_PesquisaGlobal::Open() {
    chosen_ = QVariant();
    struct CloseQuery {
        LookupHandler& handler;
        ~CloseQuery() { handler.Finish(); }
    } closeQuery{handler_};
    ui::Ui().ExecModal(*this);
    return chosen_;
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    searchBar_->setVisible(handler_.WordSearch);
    search_->clear();
    const bool started = RunGuarded(
        [this] {
            handler_.Mode = startsWith_->isChecked() ? SearchMode::IniciadoPor
                            : endsWith_->isChecked() ? SearchMode::FinalizadoPor
                                                     : SearchMode::Conteudo;
            handler_.Start();
        },
        this);
    if (!started) {
        // A query that cannot open leaves nothing to choose from.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    if (query_.rowCount() > 0) {
        grid_->setCurrentIndex(query_.index(0, 0));
    }
    if (handler_.WordSearch) {
        search_->setFocus();
    } else {
        grid_->setFocus();
    }
}

void TF_PesquisaGlobal::RunSearch() {
    RunGuarded(
        [this] {
            handler_.SearchText = search_->text();
            handler_.Mode = startsWith_->isChecked() ? SearchMode::IniciadoPor
                            : endsWith_->isChecked() ? SearchMode::FinalizadoPor
                                                     : SearchMode::Conteudo;
            handler_.Search();
            if (query_.rowCount() > 0) {
                grid_->setCurrentIndex(query_.index(0, 0));
            }
        },
        this);
}

void TF_PesquisaGlobal::ChooseCurrent() {
    const bool chosen = RunGuarded(
        [this] {
            const QModelIndex current = grid_->currentIndex();
            chosen_ = current.isValid() ? handler_.Choose(current.row()) : QVariant();
        },
        this);
    if (chosen) {
        accept();
    }
}

bool TF_PesquisaGlobal::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnter(event)) {
        if (watched == search_) {
            RunSearch();
            return true;
        }
        if (watched == grid_) {
            ChooseCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_PesquisaGlobal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_PesquisaGlobal::Retranslate() {
    setWindowTitle(tr("Pesquisa "));
    contains_->setText(tr("Conteúdo"));
    startsWith_->setText(tr("Iniciado por"));
    endsWith_->setText(tr("Finalizado por"));
    searchButton_->setText(tr("&Pesquisar"));
    ok_->setText(tr("&OK"));
    cancel_->setText(tr("&Cancela"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal(parent) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal2"));
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaGlobal(parent) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal5"));
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal(parent) {
    setObjectName(QStringLiteral("TF_PesquisaGlobal5Report"));
}

} // namespace vanto::screens
