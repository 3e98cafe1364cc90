#pragma once
// How the library talks to the operator. Every message box, question, file and printer dialog
// and report preview of the library goes through one UiService. The host decides which one is
// in force: the windowed one shows real dialogs, the headless one prints each message as one
// line and takes its answers from a script, so a run can be driven and checked from a shell.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>

class QTextDocument;
class QWidget;

namespace vanto::ui {

enum class MessageKind { Information, Warning, Error };

// Long work, item by item, as the operator sees it going (a progress dialog in the window, a
// progress line on a terminal). The work calls Advance after each item; once the operator asked
// to stop it answers false, and the work then ends before it has committed anything. Destroying
// the reporter closes what it showed.
class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // `done` items of the total given when the work began; false: stop.
    virtual bool Advance(qint64 done) = 0;
};

// For services that show no progress: the work always goes on.
class SilentProgress : public ProgressReporter {
public:
    bool Advance(qint64 done) override {
        (void)done;
        return true;
    }
};

struct FileDialogRequest {
    QString title;
    QString directory;
    QString fileName;    // proposed name, may be empty
    QStringList filters; // "Arquivos Retorno (*.ret *.txt *.dat)"
    QString defaultSuffix;
    // An existing file only (reading); off, the operator may also type a new name (writing).
    bool mustExist = true;
};

class UiService {
public:
    virtual ~UiService() = default;

    virtual void ShowMessage(MessageKind kind, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // The chosen file, or nothing when the operator cancelled.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    // An input box: the text the operator typed, or `defaultText` when cancelled.
    virtual QString InputText(const QString& title, const QString& defaultText) {
        (void)title;
        return defaultText;
    }
    // The printer set-up dialog; false when cancelled.
    virtual bool PrinterSetup() = 0;
    // A finished report: previewed (and printable) in the windowed service, written as a PDF
    // under the output folder and announced headless. `name` becomes the PDF's file name.
    virtual void ShowReport(const QString& name, QTextDocument& report) = 0;
    // Long work begins: `title` says what it is, `total` how many items it has (0 when not
    // known beforehand).
    virtual std::unique_ptr<ProgressReporter> BeginProgress(const QString& title, qint64 total) {
        (void)title;
        (void)total;
        return std::make_unique<SilentProgress>();
    }
    // Runs a screen modally; the headless service does not block.
    virtual int ExecModal(QWidget& screen) = 0;
    virtual bool IsHeadless() const = 0;
};

// The service in force: the one the host installed, or the library's own windowed one.
UiService& Ui();
// Installs the host's service for the whole process (library included); nullptr restores the
// windowed one. The caller keeps ownership.
void InstallUi(UiService* service);

} // namespace vanto::ui
