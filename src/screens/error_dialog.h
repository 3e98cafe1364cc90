#pragma once
// The error dialog, which stands in for the default exception message box of the library, and
// the guard every event handler of a library screen runs under: Qt must never see an exception
// leave a slot.

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace vanto::screens {

class TF_Erro;

// Makes the dialog the library's application exception handler (nullptr: the plain message box
// again). The caller keeps ownership.
void InstallErrorDialog(TF_Erro* dialog);
TF_Erro* InstalledErrorDialog();

// Shows an exception the way the library shows them: a silent abort shows nothing, everything
// else goes to the installed error dialog, or to a plain error message before there is one.
// Never throws.
void ReportException(QObject* sender, const std::exception& error) noexcept;

// Runs an event handler; true when it ended normally. What it throws is reported, never
// propagated.
bool RunGuarded(const std::function<void()>& action, QObject* sender = nullptr) noexcept;

// The state and the logic of the error dialog.
class ErrorHandler {
public:
    // The raw text of the exception, and the text shown for it.
    QString sMensagemTecnica;
    QString Message;

    // An online accounting inconsistency, which gets its own screen instead of the message.
    static bool IsAccountingInconsistency(const QString& raw);
    // Keeps the raw text and asks the database for the user's message. When the database has
    // none (or cannot be asked) the raw text is shown: an error must never vanish.
    void Prepare(const QString& raw);
    // What "Copiar informações técnicas" copies.
    QString TechnicalInformation() const;
    // Records the inconsistencies, shows them through `showScreen`, and always clears them,
    // also when the screen fails; a failure is rethrown after the clean-up.
    static void ProcessAccountingInconsistencies(const std::function<void()>& showScreen);
    // The accounting inconsistency screen, shown when it has rows.
    static void ShowInconsistencyScreen();
};

class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The library's application exception handler.
    void Translate(QObject* sender, const std::exception& error);

    QPlainTextEdit* Memo1() const { return memo_; }
    const QString& sMensagemTecnica() const { return handler_.sMensagemTecnica; }
    const ErrorHandler& Handler() const { return handler_; }
    // "Copiar informações técnicas".
    void CopyTechnicalInformation();
    // Where the accounting inconsistencies are shown; the inconsistency screen unless replaced.
    void SetInconsistencyScreen(std::function<void()> show) { inconsistencyScreen_ = show; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    ErrorHandler handler_;
    std::function<void()> inconsistencyScreen_;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* ok_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* close_ = nullptr;
};

} // namespace vanto::screens
