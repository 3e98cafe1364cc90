#include "screens/error_dialog.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/session.h"
#include "screens/inconsistency_screen.h"
#include "vantofin/ui.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vanto::screens {

namespace {

TF_Erro* errorDialog = nullptr;

void ShowPlainError(const QString& text) noexcept {
    try {
        ui::Ui().ShowMessage(ui::MessageKind::Error, text);
    } catch (...) {
        // Nowhere left to tell it.
    }
}

} // namespace

void InstallErrorDialog(TF_Erro* dialog) {
    errorDialog = dialog;
}

TF_Erro* InstalledErrorDialog() {
    return errorDialog;
}

void ReportException(QObject* sender, const std::exception& error) noexcept {
    if (dynamic_cast<const Abort*>(&error) != nullptr) {
        return;
    }
    try {
        if (errorDialog != nullptr) {
            errorDialog->Translate(sender, error);
        } else {
            ShowPlainError(MessageOf(error));
        }
    } catch (const Abort&) {
    } catch (const std::exception& failure) {
        // The error dialog itself failed (the accounting screen, the database...): the plain
        // message box still tells the user.
        ShowPlainError(MessageOf(failure));
    } catch (...) {
        ShowPlainError(QStringLiteral("Unexpected error."));
    }
}

bool RunGuarded(const std::function<void()>& action, QObject* sender) noexcept {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ReportException(sender, error);
    } catch (...) {
        ReportException(sender, Error(QStringLiteral("Unexpected error.")));
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

bool ErrorHandler::IsAccountingInconsistency(const QString& raw) {
    return raw.contains(QLatin1String("CTB_ONLINE"));
}

void ErrorHandler::Prepare(const QString& raw) {
    sMensagemTecnica = raw;
    QString shown;
    try {
        data::Query query;
        query.Add(QStringLiteral("select vanto.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        query.Bind(QStringLiteral("1"), raw);
        if (query.OpenFirst()) {
            shown = query.Value(QStringLiteral("mensagem")).toString();
        }
    } catch (const std::exception&) {
        shown.clear();
    }
    Message = shown.isEmpty() ? raw : shown;
}

QString ErrorHandler::TechnicalInformation() const {
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Message, QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ErrorHandler::ProcessAccountingInconsistencies(const std::function<void()>& showScreen) {
    data::Session& session = data::Session::DataBase();
    std::exception_ptr failure;
    try {
        session.SqlDialect().CallProcedure(
            session.Connection(),
            QStringLiteral("VANTO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia"), {});
        showScreen();
    } catch (...) {
        failure = std::current_exception();
    }
    // The inconsistencies belong to the action that failed; the next one starts clean.
    session.SqlDialect().CallProcedure(
        session.Connection(),
        QStringLiteral("VANTO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia"), {});
    data::Query clear;
    clear.Add(QStringLiteral("DELETE FROM VANTO_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    clear.Exec();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ErrorHandler::ShowInconsistencyScreen() {
    TF_ProcessarContabilizacaoInconsistencia screen;
    screen.Open();
    if (screen.HasRows()) {
        ui::Ui().ExecModal(screen);
    }
}

// ---------------------------------------------------------------------------------------------

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      inconsistencyScreen_(&ErrorHandler::ShowInconsistencyScreen) {
    setObjectName(QStringLiteral("TF_Erro"));
    setMinimumSize(460, 220);
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    layout->addWidget(memo_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("B_OK"));
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    copy_ = new QAction(this);
    copy_->setObjectName(QStringLiteral("CopiarInformacoesTecnicas"));
    connect(copy_, &QAction::triggered, this, &TF_Erro::CopyTechnicalInformation);
    close_ = new QAction(this);
    close_->setObjectName(QStringLiteral("Fechar"));
    close_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    close_->setShortcutContext(Qt::WindowShortcut);
    connect(close_, &QAction::triggered, this, &QDialog::accept);
    for (QWidget* target : {static_cast<QWidget*>(this), static_cast<QWidget*>(memo_)}) {
        target->setContextMenuPolicy(Qt::ActionsContextMenu);
        target->addAction(copy_);
        target->addAction(close_);
    }
    Retranslate();
}

void TF_Erro::Translate(QObject*, const std::exception& error) {
    const QString raw = MessageOf(error);
    if (ErrorHandler::IsAccountingInconsistency(raw)) {
        ErrorHandler::ProcessAccountingInconsistencies(inconsistencyScreen_);
        return;
    }
    handler_.Prepare(raw);
    memo_->setPlainText(handler_.Message);
    if (ui::Ui().IsHeadless()) {
        // Nobody would see the dialog: the message goes where headless messages go.
        ui::Ui().ShowMessage(ui::MessageKind::Error, handler_.Message);
    } else {
        ui::Ui().ExecModal(*this);
    }
}

void TF_Erro::CopyTechnicalInformation() {
    QGuiApplication::clipboard()->setText(handler_.TechnicalInformation());
}

void TF_Erro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    ok_->setFocus();
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_Erro::Retranslate() {
    setWindowTitle(tr("Mensagem"));
    ok_->setText(tr("&OK"));
    copy_->setText(tr("Copiar informações técnicas"));
    close_->setText(tr("Fechar"));
}

} // namespace vanto::screens
