#include "main_window.h"

#include "host_session.h"
#include "payment_list.h"
#include "print_command.h"
#include "vantofin/entry_points.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace vanto::host {

MainWindow::MainWindow(HostSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Vanto - Contas a Pagar"));
    resize(900, 600);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    QAction* quit = file->addAction(QStringLiteral("&Sair"));
    quit->setObjectName(QStringLiteral("actSair"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // The financial screens come with the features behind them; until then they stay visible
    // but disabled, so the operator sees where they will be.
    QMenu* finance = menuBar()->addMenu(QStringLiteral("&Financeiro"));
    const struct {
        const char* name;
        const char* caption;
    } entries[] = {{"actEnviarPagamento", "&Enviar Pagamento ao Banco"},
                   {"actProcessarRetorno", "&Processar Arquivo Retorno"},
                   {"actImpressaoCheque", "Impressão de &Cheques"},
                   {"actBoletos", "Impressão de &Boletos"},
                   {"actDuplicatas", "Impressão de &Duplicatas"}};
    for (const auto& entry : entries) {
        QAction* action = finance->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setEnabled(false);
    }
    QAction* returns = findChild<QAction*>(QStringLiteral("actProcessarRetorno"));
    returns->setEnabled(true);
    connect(returns, &QAction::triggered, this, [this] {
        auto screen =
            reinterpret_cast<ScreenEntry>(session_.Entry(QStringLiteral("ex_processar_retorno")));
        HostSession::CallSite([screen] { screen(nullptr, true); });
    });
    QAction* cheques = findChild<QAction*>(QStringLiteral("actImpressaoCheque"));
    cheques->setEnabled(true);
    connect(cheques, &QAction::triggered, this, [this] {
        auto screen = reinterpret_cast<ScreenEntry>(
            session_.Entry(QStringLiteral("ex_impressao_cheque_feltrom")));
        HostSession::CallSite([screen] { screen(nullptr, true); });
    });
    QAction* send = findChild<QAction*>(QStringLiteral("actEnviarPagamento"));
    send->setEnabled(true);
    connect(send, &QAction::triggered, this, [this] {
        PaymentList list(session_, this);
        list.exec();
    });

    // Slips and duplicatas of an invoice: the form and the invoice are asked here, the preview
    // and the printer come with the page object.
    const auto printAction = [this](const char* name, const QStringList& choices,
                                    const QString& caption, bool slips) {
        QAction* action = findChild<QAction*>(QLatin1String(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, choices, caption, slips] {
            bool ok = false;
            const QString form = QInputDialog::getItem(this, caption, QStringLiteral("Formulário:"),
                                                       choices, 0, false, &ok);
            if (!ok) {
                return;
            }
            const QString invoice = QInputDialog::getText(
                this, caption, QStringLiteral("Nota fiscal:"), QLineEdit::Normal, {}, &ok);
            if (!ok || invoice.trimmed().isEmpty()) {
                return;
            }
            HostSession::CallSite([&] {
                if (slips) {
                    PrintSlips(session_, form, invoice.trimmed(), {});
                } else {
                    PrintDuplicatas(session_, form, invoice.trimmed(), {});
                }
            });
        });
    };
    printAction("actBoletos", SlipForms(), QStringLiteral("Impressão de Boletos"), true);
    printAction("actDuplicatas", DuplicataFirms(), QStringLiteral("Impressão de Duplicatas"),
                false);

    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblSessao"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("Banco de dados: %1\nUsuário: %2 - Empresa: %3")
                       .arg(session_.Options().databasePath, session_.Options().user)
                       .arg(session_.Options().company));
    setCentralWidget(label);
    statusBar()->showMessage(
        session_.Plugin().IsLoaded()
            ? QStringLiteral("Biblioteca carregada: %1").arg(session_.Plugin().Path())
            : QStringLiteral("Biblioteca não carregada"));
}

} // namespace vanto::host
