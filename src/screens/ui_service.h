#pragma once
// The two services behind vanto::ui::Ui(): the windowed one that shows real dialogs, and the
// headless one that prints each message as one line and answers from a script.

#include "vantofin/ui.h"

#include <QStringList>
#include <QTextStream>
#include <memory>

class QPrinter;

namespace vanto::ui {

class QtUi : public UiService {
public:
    QtUi();
    ~QtUi() override;

    void ShowMessage(MessageKind kind, const QString& text) override;
    bool AskYesNo(const QString& text) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    QString InputText(const QString& title, const QString& defaultText) override;
    bool PrinterSetup() override;
    void ShowReport(const QString& name, QTextDocument& report) override;
    // A modal progress dialog with a Cancel button, shown once the work has lasted a moment.
    std::unique_ptr<ProgressReporter> BeginProgress(const QString& title, qint64 total) override;
    int ExecModal(QWidget& screen) override;
    bool IsHeadless() const override { return false; }

private:
    // The printer chosen in the set-up dialog; previews and prints use it.
    std::unique_ptr<QPrinter> printer_;
};

// Lines written, one per event:
//   [information] TEXT   [warning] TEXT   [error] TEXT   [question] TEXT => Yes|No
//   [file] TITLE => PATH|(cancelled)   [printer] => OK|(cancelled)   [report] PATH
//   [input] TITLE => TEXT|(cancelled)
//   [screen] CAPTION
// Carriage returns and line feeds inside a text are written as the two characters \r and \n.
// Answers ("yes", "no", "ok", "cancel" or a file path) are taken in order by questions, file
// dialogs and the printer dialog; with none left a question is answered No and a dialog is
// cancelled. An answer that does not fit the dialog it reaches is an error.
class HeadlessUi : public UiService {
public:
    HeadlessUi(QTextStream& out, QStringList answers, QString outputFolder);

    void ShowMessage(MessageKind kind, const QString& text) override;
    bool AskYesNo(const QString& text) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    // The next answer is the text ("cancel", or none left, keeps the default).
    QString InputText(const QString& title, const QString& defaultText) override;
    bool PrinterSetup() override;
    // Writes the report as a PDF under outputFolder/reports/, named after the report.
    void ShowReport(const QString& name, QTextDocument& report) override;
    // A progress line on the terminal's error stream (never on the output), and Ctrl-C stops
    // the work between two items.
    std::unique_ptr<ProgressReporter> BeginProgress(const QString& title, qint64 total) override;
    // Shows the screen, lets it settle and closes it again: nothing blocks headless.
    int ExecModal(QWidget& screen) override;
    bool IsHeadless() const override { return true; }

    QStringList RemainingAnswers() const { return answers_.mid(next_); }

    // The file name a report is written under (accents dropped, blanks and signs as '_').
    static QString ReportFileName(const QString& reportName);

private:
    void WriteLine(const QString& line);
    std::optional<QString> NextAnswer();

    QTextStream& out_;
    QStringList answers_;
    qsizetype next_ = 0;
    QString outputFolder_;
};

// The text as one output line: CR and LF become the two characters \r and \n.
QString OneLine(const QString& text);

} // namespace vanto::ui
