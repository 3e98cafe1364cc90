#pragma once
// The base print screen: "&Imprime" and "&Visualiza" run the derived screen's actions under a
// guard against a second click while one is still running, and a button opens the printer
// set-up.

#include "screens/single_form.h"

#include <functional>

namespace vanto::screens {

class PrintGuard {
public:
    // A button action is running.
    bool BotaoClicado() const { return running_; }
    // Runs the action unless one is already running; a second click meanwhile ends silently
    // (vanto::Abort). The guard is released when the action ends, also on error.
    void Run(const std::function<void()>& action);

private:
    bool running_ = false;
};

class TF_Print_Form : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    QPushButton* B_Imprime() const { return print_; }
    QPushButton* B_Visualiza() const { return preview_; }
    QPushButton* B_Configura() const { return setup_; }
    bool BotaoClicado() const { return guard_.BotaoClicado(); }

protected:
    // The derived screen's actions of the two buttons.
    virtual void Imprime() {}
    virtual void Visualiza() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    PrintGuard guard_;
    QPushButton* print_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* setup_ = nullptr;
};

} // namespace vanto::screens
