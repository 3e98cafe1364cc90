#include "screens/print_form.h"

#include "common/errors.h"
#include "data/services.h"
#include "screens/error_dialog.h"
#include "vantofin/ui.h"

#include <QEvent>
#include <QPushButton>

namespace vanto::screens {

void PrintGuard::Run(const std::function<void()>& action) {
    if (running_) {
        throw Abort();
    }
    running_ = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{running_};
    action();
}

TF_Print_Form::TF_Print_Form(QWidget* parent) : TF_Single_Form(parent) {
    setObjectName(QStringLiteral("TF_Print_Form"));
    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("B_Imprime"));
    preview_ = new QPushButton(this);
    preview_->setObjectName(QStringLiteral("B_Visualiza"));
    setup_ = new QPushButton(this);
    setup_->setObjectName(QStringLiteral("B_Configura"));
    for (QPushButton* button : {print_, preview_, setup_}) {
        AddButton(button);
    }
    connect(print_, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { guard_.Run([this] { Imprime(); }); }, print_); });
    connect(preview_, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { guard_.Run([this] { Visualiza(); }); }, preview_); });
    connect(setup_, &QPushButton::clicked, this,
            [this] { RunGuarded([] { ui::Ui().PrinterSetup(); }, setup_); });
    Retranslate();
}

void TF_Print_Form::showEvent(QShowEvent* event) {
    TF_Single_Form::showEvent(event);
    RunGuarded(
        [this] {
            const bool allowed = data::PrintAllowed(objectName());
            print_->setEnabled(allowed);
            preview_->setEnabled(allowed);
        },
        this);
}

void TF_Print_Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    TF_Single_Form::changeEvent(event);
}

void TF_Print_Form::Retranslate() {
    print_->setText(tr("&Imprime"));
    preview_->setText(tr("&Visualiza"));
    setup_->setText(tr("&Configurar"));
}

} // namespace vanto::screens
