/*
 * Works the cheque screen by itself: it opens the screen through the library's entry point, finds
 * it among the top-level widgets and drives its controls by object name. The account is typed, the
 * query run and the list written to `out`; receipts come next if wanted, and the cheques last.
 * After each printing step the exit code comes from the screen's "lastOutcome" property, and a
 * step that isn't done stops those after it. Errors raised while driving are shown through
 * ui::Ui() and give 1.
 */
#include "cheque_command.h"

#include "common/errors.h"
#include "host_session.h"
#include "vantofin/entry_points.h"
#include "vantofin/ui.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace vanto::host {

namespace {

QWidget* FindScreen() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("TF_Impressao_Cheque_Feltrom")) {
            return widget;
        }
    }
    return nullptr;
}

// Matches both the type and the object name, at any depth. It throws instead of returning null, so
// callers use the result unchecked; RunChequeCommand catches the error.
template <typename Widget>
Widget* Child(QWidget& screen, const char* name) {
    auto* widget = screen.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) {
        throw Error(QStringLiteral("The cheque screen has no %1.").arg(QLatin1String(name)));
    }
    return widget;
}

void Type(QWidget& screen, const char* name, const QString& text) {
    auto* edit = Child<QLineEdit>(screen, name);
    edit->setText(text);
    // setText() does not emit editingFinished, so it is emitted here for the handlers that run
    // when an operator leaves the field.
    Q_EMIT edit->editingFinished();
}

void PrintList(QWidget& screen, QTextStream& out) {
    const QAbstractItemModel* grid = Child<QTableView>(screen, "DBGrid1")->model();
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            cells << grid->data(grid->index(row, column)).toString();
        }
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
    out << "Total: " << Child<QLabel>(screen, "lblTotal")->text() << '\n';
    out.flush();
}

// Presses a button of a modal screen once the screen shows, from the screen's own event loop.
class PressWhenShown : public QObject {
public:
    PressWhenShown(QString screen, QString button)
        : screen_(std::move(screen)), button_(std::move(button)) {
        // Installed on the application, the filter sees the events of a screen that does not exist
        // yet.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PressWhenShown() override { QCoreApplication::instance()->removeEventFilter(this); }
    PressWhenShown(const PressWhenShown&) = delete;
    PressWhenShown& operator=(const PressWhenShown&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == screen_) {
            if (auto* button = watched->findChild<QPushButton*>(button_)) {
                // Queued, because Show arrives before the modal loop runs; the click waits until
                // that loop handles events.
                QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString screen_;
    QString button_;
};

// Any other text, an unset property included, counts as an error.
int OutcomeCode(const QWidget& screen) {
    const QString outcome = screen.property("lastOutcome").toString();
    if (outcome == u"done") {
        return 0;
    }
    return outcome == u"cancelled" ? 3 : 1;
}

} // namespace

int RunChequeCommand(HostSession& session, const QStringList& arguments, bool receipts,
                     QTextStream& out) {
    if (arguments.size() != 1 && arguments.size() != 2 && arguments.size() != 3 &&
        arguments.size() != 4) {
        throw Error(QStringLiteral("cheques wants BANK [AGENCY ACCOUNT] [FIRST]."));
    }
    // One argument is BANK, two BANK FIRST, three BANK AGENCY ACCOUNT and four all of them; so an
    // even count means the last one is FIRST.
    const bool account = arguments.size() >= 3;
    const QString first = arguments.size() % 2 == 0 ? arguments.back() : QString();

    // Headless the modal run would not wait for anything: the screen is opened non-modally and
    // operated here, control by control.
    const int opened = HostSession::CallSite([&session] {
        auto entry = reinterpret_cast<ScreenEntry>(
            session.Entry(QStringLiteral("ex_impressao_cheque_feltrom")));
        entry(nullptr, false);
    });
    if (opened != 0) {
        return opened;
    }
    QCoreApplication::processEvents();
    // A QPointer turns null if the screen is deleted during a click, which the closing code below
    // checks.
    QPointer<QWidget> screen = FindScreen();
    if (screen.isNull()) {
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("The cheque screen did not open."));
        return 1;
    }

    int result = 0;
    try {
        Type(*screen, "edtBanco", arguments[0]);
        if (account) {
            Type(*screen, "edtAgencia", arguments[1]);
            Type(*screen, "edtConta", arguments[2]);
        }
        Child<QPushButton>(*screen, "b_executar")->click();
        PrintList(*screen, out);
        auto* print = Child<QPushButton>(*screen, "b_cheque");
        // click() does nothing on a disabled button, so the state is tested rather than an outcome
        // read that no press had set.
        if (!print->isEnabled()) {
            out << "b_cheque: disabled" << Qt::endl;
            result = 1;
        }
        if (result == 0 && receipts) {
            Child<QPushButton>(*screen, "b_selecionar")->click();
            // The receipt screen runs modally: its preview button is pressed once it shows.
            PressWhenShown preview(QStringLiteral("TF_Relatorio_Recibo"),
                                   QStringLiteral("B_Visualiza"));
            // This click returns only after the modal receipt screen ends, so `preview` must be
            // alive until then.
            Child<QPushButton>(*screen, "b_recibo")->click();
            result = OutcomeCode(*screen);
        }
        if (result == 0) {
            if (!first.isEmpty()) {
                Child<QLineEdit>(*screen, "Inicial")->setText(first);
            }
            print->click();
            result = OutcomeCode(*screen);
            PrintList(*screen, out);
        }
    } catch (const std::exception& e) {
        ui::Ui().ShowMessage(ui::MessageKind::Error, MessageOf(e));
        result = 1;
    }
    if (!screen.isNull()) {
        screen->close();
    }
    delete screen.data();
    out.flush();
    return result;
}

} // namespace vanto::host
