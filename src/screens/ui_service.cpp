#include "screens/ui_service.h"

#include "common/errors.h"
#include "text/text.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextDocument>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace vanto::ui {

namespace {

// The host and the plug-in each carry their own copy of this code; the one QApplication they
// share is where the installed service is found by both.
constexpr const char* kServiceProperty = "vantofin.ui";

QWidget* DialogParent() {
    return QApplication::activeWindow();
}

// Ends a local event loop when the watched screen is hidden (closed).
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            loop_.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

// The operator sees a progress at most this often: updating it for every row of a large return
// would cost more than the rows.
constexpr qint64 kProgressEveryMs = 100;

QString CountText(qint64 done, qint64 total) {
    if (total <= 0) {
        return QString::number(done);
    }
    return QCoreApplication::translate("vanto::ui::Progress", "%1 de %2")
        .arg(QString::number(done), QString::number(total));
}

// A modal progress dialog with a Cancel button; it appears only for work that lasts.
class DialogProgress : public ProgressReporter {
public:
    DialogProgress(const QString& title, qint64 total)
        : title_(title), total_(total),
          dialog_(title, QCoreApplication::translate("vanto::ui::Progress", "Cancelar"), 0,
                  total > 0 ? kSteps : 0, DialogParent()) {
        dialog_.setObjectName(QStringLiteral("ProgressDialog"));
        dialog_.setWindowTitle(QGuiApplication::applicationDisplayName());
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(400);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
        shown_.start();
    }

    bool Advance(qint64 done) override {
        if (shown_.elapsed() >= kProgressEveryMs || done == total_) {
            shown_.restart();
            dialog_.setLabelText(title_ + QLatin1Char('\n') + CountText(done, total_));
            // A modal dialog takes the operator's click while it is given its value.
            dialog_.setValue(total_ > 0 ? static_cast<int>(std::min(done, total_) * kSteps / total_)
                                        : 0);
            QCoreApplication::processEvents();
        }
        return !dialog_.wasCanceled();
    }

private:
    static constexpr int kSteps = 1000;
    QString title_;
    qint64 total_;
    QProgressDialog dialog_;
    QElapsedTimer shown_;
};

// Set by Ctrl-C while a terminal progress runs: the work stops between two items.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

// One line on the terminal's error stream, rewritten in place; nothing when the stream is not a
// terminal, so that the output scripts read is never touched. Ctrl-C stops the work cleanly (a
// second one ends the process as usual).
class TerminalProgress : public ProgressReporter {
public:
    TerminalProgress(const QString& title, qint64 total)
        : title_(title.toLocal8Bit()), total_(total), terminal_(isatty(STDERR_FILENO) == 1) {
        interrupted = 0;
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        installed_ = sigaction(SIGINT, &action, &previous_) == 0;
        // A run started with Ctrl-C ignored (in the background, under nohup) keeps it ignored.
        if (installed_ && previous_.sa_handler == SIG_IGN) {
            sigaction(SIGINT, &previous_, nullptr);
            installed_ = false;
        }
        shown_.start();
    }
    ~TerminalProgress() override {
        if (installed_) {
            sigaction(SIGINT, &previous_, nullptr);
        }
        if (written_) {
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
        }
    }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool Advance(qint64 done) override {
        if (terminal_ && (shown_.elapsed() >= kProgressEveryMs || done == total_)) {
            shown_.restart();
            std::fprintf(stderr, "\r%s: %s\033[K", title_.constData(),
                         CountText(done, total_).toLocal8Bit().constData());
            std::fflush(stderr);
            written_ = true;
        }
        return interrupted == 0;
    }

private:
    QByteArray title_;
    qint64 total_;
    bool terminal_;
    bool written_ = false;
    bool installed_ = false;
    struct sigaction previous_ {};
    QElapsedTimer shown_;
};

} // namespace

UiService& Ui() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        const QVariant installed = app->property(kServiceProperty);
        if (installed.isValid()) {
            if (auto* service = static_cast<UiService*>(installed.value<void*>())) {
                return *service;
            }
        }
    }
    static QtUi windowed;
    return windowed;
}

void InstallUi(UiService* service) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        throw Error(QStringLiteral("The UI service needs the application object."));
    }
    app->setProperty(kServiceProperty,
                     service != nullptr ? QVariant::fromValue<void*>(service) : QVariant());
}

QString OneLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return line;
}

// ---------------------------------------------------------------------------------------------
// Windowed

QtUi::QtUi() = default;
QtUi::~QtUi() = default;

// Messages break lines with a lone carriage return, as the system always wrote them; a message
// box breaks only on line feeds.
static QString ScreenText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void QtUi::ShowMessage(MessageKind kind, const QString& text) {
    QMessageBox::Icon icon = QMessageBox::Information;
    if (kind == MessageKind::Warning) {
        icon = QMessageBox::Warning;
    } else if (kind == MessageKind::Error) {
        icon = QMessageBox::Critical;
    }
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), ScreenText(text),
                    QMessageBox::Ok, DialogParent());
    box.exec();
}

bool QtUi::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    ScreenText(text), QMessageBox::Yes | QMessageBox::No, DialogParent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtUi::OpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(DialogParent(), request.title, request.directory);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.filters.isEmpty()) {
        dialog.setNameFilters(request.filters);
    }
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

QString QtUi::InputText(const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(DialogParent(), title, QString(), QLineEdit::Normal,
                                               defaultText, &ok);
    return ok ? text : defaultText;
}

bool QtUi::PrinterSetup() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrintDialog dialog(printer_.get(), DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

// A report asks for landscape paper through its "landscape" property; the page has to be set on
// the printer, or Qt squeezes the document onto portrait.
static QPageLayout::Orientation PageOrientationOf(const QTextDocument& report) {
    return report.property("landscape").toBool() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void QtUi::ShowReport(const QString& name, QTextDocument& report) {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    printer_->setDocName(name);
    printer_->setPageOrientation(PageOrientationOf(report));
    QPrintPreviewDialog preview(printer_.get(), DialogParent());
    preview.setWindowTitle(name);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* printer) { report.print(printer); });
    preview.exec();
}

std::unique_ptr<ProgressReporter> QtUi::BeginProgress(const QString& title, qint64 total) {
    return std::make_unique<DialogProgress>(title, total);
}

int QtUi::ExecModal(QWidget& screen) {
    if (auto* dialog = qobject_cast<QDialog*>(&screen)) {
        return dialog->exec();
    }
    // A plain screen runs in a local loop of its own until it is closed.
    QPointer<QWidget> alive(&screen);
    screen.setWindowModality(screen.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(loop);
    screen.installEventFilter(&watcher);
    QObject::connect(&screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    screen.show();
    loop.exec(QEventLoop::DialogExec);
    if (alive) {
        alive->removeEventFilter(&watcher);
    }
    return QDialog::Rejected;
}

// ---------------------------------------------------------------------------------------------
// Headless

HeadlessUi::HeadlessUi(QTextStream& out, QStringList answers, QString outputFolder)
    : out_(out), answers_(std::move(answers)), outputFolder_(std::move(outputFolder)) {}

void HeadlessUi::WriteLine(const QString& line) {
    out_ << line << '\n';
    out_.flush();
}

std::optional<QString> HeadlessUi::NextAnswer() {
    if (next_ >= answers_.size()) {
        return std::nullopt;
    }
    return answers_[next_++];
}

namespace {

bool IsAnswer(const QString& answer, const char* word) {
    return answer.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

Error UnfitAnswer(qsizetype number, const QString& answer, const QString& what) {
    return Error(QStringLiteral("Scripted answer %1 (\"%2\") does not answer %3.")
                     .arg(number)
                     .arg(answer, what));
}

} // namespace

void HeadlessUi::ShowMessage(MessageKind kind, const QString& text) {
    const char* tag = "[information] ";
    if (kind == MessageKind::Warning) {
        tag = "[warning] ";
    } else if (kind == MessageKind::Error) {
        tag = "[error] ";
    }
    WriteLine(QLatin1String(tag) + OneLine(text));
}

bool HeadlessUi::AskYesNo(const QString& text) {
    bool yes = false;
    if (const auto answer = NextAnswer()) {
        if (IsAnswer(*answer, "yes") || IsAnswer(*answer, "ok")) {
            yes = true;
        } else if (!IsAnswer(*answer, "no") && !IsAnswer(*answer, "cancel")) {
            throw UnfitAnswer(next_, *answer, QStringLiteral("the question \"%1\"").arg(text));
        }
    }
    WriteLine(QStringLiteral("[question] ") + OneLine(text) +
              (yes ? QStringLiteral(" => Yes") : QStringLiteral(" => No")));
    return yes;
}

std::optional<QString> HeadlessUi::OpenFile(const FileDialogRequest& request) {
    std::optional<QString> chosen;
    if (const auto answer = NextAnswer()) {
        if (IsAnswer(*answer, "ok") || IsAnswer(*answer, "yes")) {
            // Accepts the name the dialog proposes.
            if (request.fileName.isEmpty()) {
                throw UnfitAnswer(next_, *answer,
                                  QStringLiteral("the file dialog \"%1\", which proposes no file")
                                      .arg(request.title));
            }
            chosen = QDir(request.directory).filePath(request.fileName);
        } else if (!IsAnswer(*answer, "cancel") && !IsAnswer(*answer, "no")) {
            chosen = *answer;
        }
    }
    WriteLine(QStringLiteral("[file] ") + OneLine(request.title) + QStringLiteral(" => ") +
              (chosen ? OneLine(*chosen) : QStringLiteral("(cancelled)")));
    return chosen;
}

QString HeadlessUi::InputText(const QString& title, const QString& defaultText) {
    const auto answer = NextAnswer();
    const bool cancelled =
        !answer || answer->compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0;
    WriteLine(QStringLiteral("[input] ") + OneLine(title) + QStringLiteral(" => ") +
              (cancelled ? QStringLiteral("(cancelled)") : OneLine(*answer)));
    return cancelled ? defaultText : *answer;
}

bool HeadlessUi::PrinterSetup() {
    bool accepted = false;
    if (const auto answer = NextAnswer()) {
        if (IsAnswer(*answer, "ok") || IsAnswer(*answer, "yes")) {
            accepted = true;
        } else if (!IsAnswer(*answer, "cancel") && !IsAnswer(*answer, "no")) {
            throw UnfitAnswer(next_, *answer, QStringLiteral("the printer dialog"));
        }
    }
    WriteLine(accepted ? QStringLiteral("[printer] => OK")
                       : QStringLiteral("[printer] => (cancelled)"));
    return accepted;
}

QString HeadlessUi::ReportFileName(const QString& reportName) {
    const QString plain = text::StripAccents(reportName.trimmed());
    QString name;
    name.reserve(plain.size());
    for (const QChar c : plain) {
        const bool keep = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
        if (keep) {
            name += c;
        } else if (!name.endsWith(QLatin1Char('_'))) {
            name += QLatin1Char('_');
        }
    }
    while (name.endsWith(QLatin1Char('_'))) {
        name.chop(1);
    }
    while (name.startsWith(QLatin1Char('_'))) {
        name.remove(0, 1);
    }
    return name.isEmpty() ? QStringLiteral("report") : name;
}

void HeadlessUi::ShowReport(const QString& name, QTextDocument& report) {
    const QDir base(outputFolder_.isEmpty() ? QDir::currentPath() : outputFolder_);
    const QString folder = base.filePath(QStringLiteral("reports"));
    if (!QDir().mkpath(folder)) {
        throw Error(QStringLiteral("Cannot create the report folder %1").arg(folder));
    }
    // Every report of a run is kept: a second one of the same name gets a number.
    const QString stem = ReportFileName(name);
    QString path = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(stem).arg(n));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(PageOrientationOf(report));
    printer.setDocName(name);
    printer.setCreator(QStringLiteral("vantofin"));
    printer.setOutputFileName(path);
    report.print(&printer);
    if (QFileInfo(path).size() <= 0) {
        throw Error(QStringLiteral("The report \"%1\" could not be written to %2").arg(name, path));
    }
    WriteLine(QStringLiteral("[report] ") + OneLine(path));
}

std::unique_ptr<ProgressReporter> HeadlessUi::BeginProgress(const QString& title, qint64 total) {
    return std::make_unique<TerminalProgress>(title, total);
}

int HeadlessUi::ExecModal(QWidget& screen) {
    WriteLine(QStringLiteral("[screen] ") + OneLine(screen.windowTitle()));
    QPointer<QWidget> alive(&screen);
    screen.show();
    QCoreApplication::processEvents();
    if (alive) {
        if (auto* dialog = qobject_cast<QDialog*>(alive.data())) {
            dialog->reject();
        } else {
            alive->hide();
        }
    }
    return QDialog::Rejected;
}

} // namespace vanto::ui
