#include "screens/single_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vanto::screens {

namespace {

QString currentScreen;

QAbstractItemView* ItemViewOf(QWidget* widget) {
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        return view;
    }
    // Keys typed on a view's cells reach its viewport; an open cell editor is neither, and
    // keeps Enter to commit.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget())) {
        return view->viewport() == widget ? view : nullptr;
    }
    return nullptr;
}

bool IsMemo(QWidget* widget) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        return !memo->isReadOnly();
    }
    if (auto* memo = qobject_cast<QTextEdit*>(widget)) {
        return !memo->isReadOnly();
    }
    return false;
}

} // namespace

QString CurrentScreenName() {
    return currentScreen;
}

EnterKeyNavigation::EnterKeyNavigation(QWidget& window, bool enterStaysInMemo)
    : QObject(&window), window_(window), enterStaysInMemo_(enterStaysInMemo) {
    // Like a form that previews its keys: the filter sees Enter before the focused control does.
    qApp->installEventFilter(this);
}

EnterKeyNavigation::~EnterKeyNavigation() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

int EnterKeyNavigation::NextColumn(const QAbstractItemView& view, int column) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return column;
    }
    const int count = model->columnCount(view.rootIndex());
    const auto* table = qobject_cast<const QTableView*>(&view);
    for (int step = 1; step < count; ++step) {
        const int candidate = (column + step) % count;
        if (table == nullptr || !table->isColumnHidden(candidate)) {
            return candidate;
        }
    }
    return column;
}

bool EnterKeyNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &window_) {
        return false;
    }
    if (auto* view = ItemViewOf(widget)) {
        const QModelIndex current = view->currentIndex();
        if (current.isValid()) {
            const int next = NextColumn(*view, current.column());
            view->setCurrentIndex(current.sibling(current.row(), next));
        }
        return true;
    }
    if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
        return false;
    }
    if (enterStaysInMemo_ && IsMemo(widget)) {
        return false;
    }
    // The window's tab chain, as Tab would follow it.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && next != nullptr &&
           (next->window() != &window_ || !next->isEnabled() || !next->isVisible() ||
            (next->focusPolicy() & Qt::TabFocus) == 0)) {
        next = next->nextInFocusChain();
    }
    if (next != nullptr && next != widget) {
        next->setFocus(Qt::TabFocusReason);
    }
    return true;
}

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Single_Form(parent, false) {}

TF_Single_Form::TF_Single_Form(QWidget* parent, bool enterStaysInMemo) : QDialog(parent) {
    // Lets whatever opened the screen finish painting before the new screen is built.
    QCoreApplication::processEvents();
    setObjectName(QStringLiteral("TF_Single_Form"));
    main_ = new QVBoxLayout(this);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    sair_ = new QPushButton(this);
    sair_->setObjectName(QStringLiteral("B_Sair"));
    sair_->setAutoDefault(false);
    buttons_->addWidget(sair_);
    main_->addLayout(buttons_);
    connect(sair_, &QPushButton::clicked, this, &QDialog::close);

    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    addAction(escape);
    connect(escape, &QAction::triggered, sair_, &QPushButton::click);

    navigation_ = new EnterKeyNavigation(*this, enterStaysInMemo);
    Retranslate();
}

TF_Single_Form::~TF_Single_Form() {
    currentScreen.clear();
}

void TF_Single_Form::AddContent(QWidget* content, int stretch) {
    main_->insertWidget(main_->count() - 1, content, stretch);
}

void TF_Single_Form::AddButton(QPushButton* button) {
    button->setAutoDefault(false);
    buttons_->insertWidget(buttons_->indexOf(sair_), button);
}

void TF_Single_Form::showEvent(QShowEvent* event) {
    currentScreen = objectName();
    QDialog::showEvent(event);
}

void TF_Single_Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_Single_Form::Retranslate() {
    sair_->setText(tr("&Sair"));
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Single_Form(parent, true) {
    setObjectName(QStringLiteral("TF_Single_Form5"));
}

} // namespace vanto::screens
