#include "headless_scope.h"

#include "common/errors.h"
#include "screens/ui_service.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vanto::ui {
namespace {

using testing::HeadlessScope;

TEST(HeadlessUi, PrintsOneLinePerEventAndTakesAnswersInOrder) {
    HeadlessScope headless(
        {QStringLiteral("yes"), QStringLiteral("/dados/retorno.ret"), QStringLiteral("NO")});
    UiService& ui = Ui();
    ui.ShowMessage(MessageKind::Information, QStringLiteral("Arquivo gerado."));
    ui.ShowMessage(MessageKind::Warning, QStringLiteral("Linha 1\r\nLinha 2\nfim"));
    EXPECT_TRUE(ui.AskYesNo(QStringLiteral("Deseja processar ?")));
    ui.ShowMessage(MessageKind::Error, QStringLiteral("Banco Inexistente !"));
    EXPECT_EQ(ui.OpenFile({QStringLiteral("Arquivo Retorno"), {}, {}, {}, {}}),
              QStringLiteral("/dados/retorno.ret"));
    EXPECT_FALSE(ui.AskYesNo(QStringLiteral("Confirma ?")));
    // Nothing left to answer with.
    EXPECT_FALSE(ui.AskYesNo(QStringLiteral("Mais uma ?")));
    EXPECT_EQ(ui.OpenFile({QStringLiteral("Outro"), {}, {}, {}, {}}), std::nullopt);
    EXPECT_FALSE(ui.PrinterSetup());

    EXPECT_EQ(headless.Lines(), QStringList({
                                    QStringLiteral("[information] Arquivo gerado."),
                                    QStringLiteral("[warning] Linha 1\\r\\nLinha 2\\nfim"),
                                    QStringLiteral("[question] Deseja processar ? => Yes"),
                                    QStringLiteral("[error] Banco Inexistente !"),
                                    QStringLiteral("[file] Arquivo Retorno => /dados/retorno.ret"),
                                    QStringLiteral("[question] Confirma ? => No"),
                                    QStringLiteral("[question] Mais uma ? => No"),
                                    QStringLiteral("[file] Outro => (cancelled)"),
                                    QStringLiteral("[printer] => (cancelled)"),
                                }));
}

TEST(HeadlessUi, DialogAnswersOkCancelAndTheProposedFile) {
    HeadlessScope headless({QStringLiteral("cancel"), QStringLiteral("ok"), QStringLiteral("ok"),
                            QStringLiteral("cancel")});
    UiService& ui = Ui();
    EXPECT_FALSE(ui.AskYesNo(QStringLiteral("Exclui ?")));
    EXPECT_EQ(ui.OpenFile({QStringLiteral("Arquivo"),
                           QStringLiteral("/ret"),
                           QStringLiteral("PG0101.RET"),
                           {},
                           {}}),
              QStringLiteral("/ret/PG0101.RET"));
    EXPECT_TRUE(ui.PrinterSetup());
    EXPECT_FALSE(ui.PrinterSetup());
    EXPECT_TRUE(headless.Service().RemainingAnswers().isEmpty());
    EXPECT_EQ(headless.Lines().at(2), QStringLiteral("[printer] => OK"));
}

TEST(HeadlessUi, AnAnswerThatDoesNotFitTheDialogIsAnErrorNamingIt) {
    HeadlessScope headless({QStringLiteral("/tmp/arquivo.txt")});
    try {
        Ui().AskYesNo(QStringLiteral("Deseja imprimir ?"));
        FAIL() << "expected an error";
    } catch (const Error& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("1")));
        EXPECT_TRUE(error.Message().contains(QStringLiteral("/tmp/arquivo.txt")));
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Deseja imprimir ?")));
    }
}

TEST(HeadlessUi, WritesEachReportAsItsOwnPdfAndAnnouncesIt) {
    HeadlessScope headless;
    QTextDocument report;
    report.setPlainText(QStringLiteral("Relação"));
    Ui().ShowReport(QStringLiteral("Relação Inconsistências Contabilização"), report);
    Ui().ShowReport(QStringLiteral("Relação Inconsistências Contabilização"), report);

    const QString first =
        headless.Folder() + QStringLiteral("/reports/Relacao_Inconsistencias_Contabilizacao.pdf");
    const QString second =
        headless.Folder() + QStringLiteral("/reports/Relacao_Inconsistencias_Contabilizacao-2.pdf");
    ASSERT_EQ(headless.Lines(), QStringList({QStringLiteral("[report] ") + first,
                                             QStringLiteral("[report] ") + second}));
    for (const QString& path : {first, second}) {
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    }
}

TEST(HeadlessUi, ReportFileNamesAreReadable) {
    EXPECT_EQ(HeadlessUi::ReportFileName(QStringLiteral("Inconsistências Arquivo Remessa Pag-For")),
              QStringLiteral("Inconsistencias_Arquivo_Remessa_Pag-For"));
    EXPECT_EQ(HeadlessUi::ReportFileName(QStringLiteral("../../etc/passwd")),
              QStringLiteral("etc_passwd"));
    EXPECT_EQ(HeadlessUi::ReportFileName(QStringLiteral("  ")), QStringLiteral("report"));
}

TEST(HeadlessUi, ExecModalDoesNotBlock) {
    HeadlessScope headless;
    QDialog screen;
    screen.setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
    EXPECT_EQ(Ui().ExecModal(screen), QDialog::Rejected);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[screen] Processar Arquivo Retorno")});
}

TEST(UiService, TheInstalledServiceIsFoundThroughTheApplicationObject) {
    // The host installs its service with its own copy of this code: all that the plug-in's copy
    // can see of it is the application's property.
    QString output;
    QTextStream stream(&output);
    HeadlessUi host(stream, {}, {});
    qApp->setProperty("vantofin.ui", QVariant::fromValue<void*>(&host));
    EXPECT_EQ(&Ui(), &host);
    InstallUi(nullptr);
    EXPECT_FALSE(Ui().IsHeadless());
    InstallUi(&host);
    EXPECT_EQ(qApp->property("vantofin.ui").value<void*>(), static_cast<void*>(&host));
    InstallUi(nullptr);
}

} // namespace
} // namespace vanto::ui

// The window's progress: its Cancel button stops the work at the next item, and the dialog goes
// when the work ends.
TEST(QtUi, TheProgressDialogsCancelStopsTheWork) {
    vanto::ui::QtUi ui;
    const auto dialog = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget)) {
                return progress;
            }
        }
        return static_cast<QProgressDialog*>(nullptr);
    };
    {
        auto progress = ui.BeginProgress(QStringLiteral("Gravando"), 10);
        EXPECT_TRUE(progress->Advance(1));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(progress->Advance(10));
        dialog()->findChild<QPushButton*>()->click();
        EXPECT_FALSE(progress->Advance(10));
    }
    EXPECT_EQ(dialog(), nullptr);
}
