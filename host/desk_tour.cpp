#include "desk_tour.h"

#include "common/errors.h"
#include "host_session.h"
#include "inspector_window.h"
#include "main_window.h"
#include "payment_list.h"
#include "print_command.h"
#include "vantofin/entry_points.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <memory>
#include <set>

namespace vanto::host {

namespace {

// Lets the windows paint (and a window manager place them) before they are grabbed.
void Settle(int milliseconds = 300) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

class Camera {
public:
    Camera(const QString& folder, QTextStream& out) : folder_(folder), out_(out) {}

    bool Take(QWidget& widget, const QString& name) {
        const QString path = QDir(folder_).absoluteFilePath(name + QStringLiteral(".png"));
        if (!widget.grab().save(path)) {
            out_ << "[error] " << path << " could not be written" << Qt::endl;
            failed_ = true;
            return false;
        }
        out_ << "[screenshot] " << path << Qt::endl;
        return true;
    }
    bool Failed() const { return failed_; }

private:
    QString folder_;
    QTextStream& out_;
    bool failed_ = false;
};

std::set<QWidget*> VisibleTopLevels() {
    std::set<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown.insert(widget);
        }
    }
    return shown;
}

// Grabs the modal dialog a call opens, once it is up, and dismisses it without its action:
// `call` returns when the dialog is closed. A message box is what a feature not yet there
// shows; it is closed and not kept. A call that returns at once opened no modal dialog: the
// dialog of a later call is not taken under this name.
void GrabModal(Camera& camera, const QString& name, const std::function<void()>& call) {
    auto returned = std::make_shared<bool>(false);
    QTimer::singleShot(800, [&camera, name, returned] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (*returned || dialog.isNull()) {
            return;
        }
        Settle();
        if (qobject_cast<QMessageBox*>(dialog.data()) == nullptr) {
            camera.Take(*dialog, name);
        }
        if (auto* modal = qobject_cast<QDialog*>(dialog.data())) {
            modal->reject();
        } else {
            dialog->close();
        }
    });
    call();
    *returned = true;
}

void LoadedReturnScreen(HostSession& session, const TourOptions& options, Camera& camera) {
    auto entry =
        reinterpret_cast<ScreenEntry>(session.Entry(QStringLiteral("ex_processar_retorno")));
    entry(nullptr, false);
    Settle(100);
    QPointer<QWidget> screen;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("TF_Processar_Retorno") && widget->isVisible()) {
            screen = widget;
        }
    }
    if (screen.isNull()) {
        throw Error(QStringLiteral("The return screen did not open."));
    }
    auto* bank = screen->findChild<QLineEdit*>(QStringLiteral("edtBanco"));
    bank->setText(options.returnBank);
    Q_EMIT bank->editingFinished();
    screen->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(options.returnFile);
    screen->findChild<QPushButton*>(QStringLiteral("b_executar"))->click();
    // The second row shows its occurrences, as an operator looking at it would.
    auto* grid = screen->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    if (grid->model()->rowCount() > 1) {
        grid->selectRow(1);
    }
    Settle();
    camera.Take(*screen, QStringLiteral("return-screen"));
    // Not processed: closing would ask whether to leave it so.
    delete screen.data();
}

} // namespace

int TakeScreenshots(HostSession& session, const TourOptions& options, QTextStream& out) {
    QDir().mkpath(options.folder);
    Camera camera(options.folder, out);
    session.Open();
    session.AttachLibrary();
    {
        MainWindow window(session);
        window.resize(1120, 520);
        window.show();
        // The first payment sent: its file can be inspected and its return processed.
        std::optional<PaymentRow> sent;
        for (const PaymentRow& payment : ListPayments({})) {
            if (!payment.file.isEmpty()) {
                sent = payment;
                window.SelectPayment(payment.key);
                break;
            }
        }
        Settle();
        camera.Take(window, QStringLiteral("desk"));

        if (!options.returnFile.isEmpty()) {
            const int code =
                HostSession::CallSite([&] { LoadedReturnScreen(session, options, camera); });
            if (code != 0) {
                return code;
            }
        }
        if (sent) {
            const QString path = SentFilePath(*sent);
            const std::set<QWidget*> before = VisibleTopLevels();
            GrabModal(camera, QStringLiteral("inspector"),
                      [&] { OpenInspector(&window, path, sent->bank); });
            // An inspector that is a window of its own rather than a dialog.
            Settle();
            for (QWidget* widget : VisibleTopLevels()) {
                if (before.count(widget) == 0) {
                    camera.Take(*widget, QStringLiteral("inspector"));
                    widget->close();
                }
            }
        }
        if (!options.invoice.isEmpty()) {
            GrabModal(camera, QStringLiteral("slip-preview"), [&] {
                HostSession::CallSite(
                    [&] { PrintSlips(session, options.slipForm, options.invoice, {}); });
            });
        }
    }
    session.DetachLibrary();
    return camera.Failed() ? 1 : 0;
}

} // namespace vanto::host
