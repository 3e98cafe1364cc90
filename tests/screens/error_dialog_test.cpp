#include "headless_scope.h"
#include "test_database.h"

#include "common/errors.h"
#include "data/services.h"
#include "data/session.h"
#include "screens/error_dialog.h"
#include "screens/inconsistency_screen.h"
#include "screens/report.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

using testing::HeadlessScope;
using testing::TestDatabase;

const QString kCtbError =
    QStringLiteral("ORA-20001: CTB_ONLINE - lançamento sem conta contábil\nORA-06512: at line 4");

class ErrorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.Exec(QStringLiteral("INSERT INTO VANTO.MENSAGEM_ERRO (ID, PADRAO, MENSAGEM) "
                               "VALUES (1, 'ORA-00001', 'Registro já cadastrado.')"));
    }
    void TearDown() override { InstallErrorDialog(nullptr); }

    void AddInconsistency(const char* date, const char* kind, const QString& description) {
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIS.INCONSISTENCIA_CONTABILIZACAO "
                               "(CODIGO_EMPRESA, DATA, CHAVE, TIPO, DOCUMENTO, DESCRICAO_ERRO) "
                               "VALUES (1, :data, 'NF 12', :tipo, '000123', :descricao)"),
                {{QStringLiteral("data"), QString::fromLatin1(date)},
                 {QStringLiteral("tipo"), QString::fromLatin1(kind)},
                 {QStringLiteral("descricao"), description}});
    }
    int Inconsistencies() {
        return db
            .Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIS.INCONSISTENCIA_CONTABILIZACAO"))
            .toInt();
    }

    TestDatabase db;
    HeadlessScope headless;
};

TEST_F(ErrorDialogTest, ShowsTheDatabasesMessageAndCopiesTheTechnicalText) {
    const QString raw =
        QStringLiteral("ORA-00001: unique constraint (VANTO_FIN.PK_BANCO) violated");
    TF_Erro dialog;
    dialog.Translate(nullptr, Error(raw));
    EXPECT_EQ(dialog.Memo1()->toPlainText(), QStringLiteral("Registro já cadastrado."));
    EXPECT_EQ(dialog.sMensagemTecnica(), raw);
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[error] Registro já cadastrado.")});

    QAction* copy = dialog.findChild<QAction*>(QStringLiteral("CopiarInformacoesTecnicas"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_TRUE(dialog.Memo1()->actions().contains(copy));
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n"
                             "Registro já cadastrado.\n"
                             "\n"
                             "****** Mensagem Técnica ******\n") +
                  raw + QLatin1Char('\n'));
}

TEST_F(ErrorDialogTest, AnAccountingInconsistencyShowsItsScreenAndNeverTheMessage) {
    AddInconsistency("2024-12-10", "LANCAMENTO", QStringLiteral("Conta contábil não informada"));
    TF_Erro dialog;
    dialog.Translate(nullptr, Error(kCtbError));
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[screen] Inconsistências Contábeis")});
    EXPECT_EQ(dialog.Memo1()->toPlainText(), QString());
    EXPECT_EQ(Inconsistencies(), 0);

    // Nothing recorded: no screen at all, and the table is cleared all the same.
    dialog.Translate(nullptr, Error(kCtbError));
    EXPECT_EQ(headless.Lines().size(), 1);
}

TEST_F(ErrorDialogTest, TheInconsistenciesAreClearedEvenWhenTheirScreenFails) {
    AddInconsistency("2024-12-10", "LANCAMENTO", QStringLiteral("x"));
    TF_Erro dialog;
    dialog.SetInconsistencyScreen([] { throw Error(QStringLiteral("Falha na tela.")); });
    EXPECT_THROW(dialog.Translate(nullptr, Error(kCtbError)), Error);
    EXPECT_EQ(Inconsistencies(), 0);
    EXPECT_TRUE(headless.Lines().isEmpty());

    // As the application's handler, the screen's failure is still told, the inconsistency not.
    AddInconsistency("2024-12-10", "LANCAMENTO", QStringLiteral("x"));
    InstallErrorDialog(&dialog);
    EXPECT_FALSE(RunGuarded([] { throw Error(kCtbError); }));
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[error] Falha na tela.")});
    EXPECT_EQ(Inconsistencies(), 0);
}

TEST_F(ErrorDialogTest, GuardedHandlersPassAbortsAndReportEverythingElse) {
    EXPECT_TRUE(RunGuarded([] {}));
    EXPECT_FALSE(RunGuarded([] { throw Abort(); }));
    EXPECT_TRUE(headless.Lines().isEmpty());

    // Before the error dialog is installed: the plain message.
    EXPECT_FALSE(RunGuarded([] { throw Error(QStringLiteral("ORA-00001: violated")); }));
    EXPECT_FALSE(RunGuarded([] { throw 42; }));
    TF_Erro dialog;
    InstallErrorDialog(&dialog);
    EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("ORA-00001: violated"); }));
    EXPECT_EQ(headless.Lines(), QStringList({QStringLiteral("[error] ORA-00001: violated"),
                                             QStringLiteral("[error] Unexpected error."),
                                             QStringLiteral("[error] Registro já cadastrado.")}));
}

TEST(ErrorDialog, WhenTheDatabaseCannotTranslateTheRawTextIsShown) {
    TestDatabase db(false); // no message table, not even DUAL
    HeadlessScope headless;
    TF_Erro dialog;
    dialog.Translate(nullptr, Error(QStringLiteral("ORA-03113: end-of-file on channel")));
    EXPECT_EQ(dialog.Memo1()->toPlainText(), QStringLiteral("ORA-03113: end-of-file on channel"));
    EXPECT_EQ(headless.Lines(),
              QStringList{QStringLiteral("[error] ORA-03113: end-of-file on channel")});
}

TEST_F(ErrorDialogTest, TheInconsistencyScreenListsAndPrintsThePeriodOfTheServersDate) {
    db.Exec(QStringLiteral("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                           "VALUES (1, 'Vanto Agro Ltda')"));
    data::SetEmpresa(1);
    data::Session::DataBase().SqlDialect().FixServerClock(
        db.Db(), QDateTime(QDate(2024, 12, 15), QTime(8, 30)));
    AddInconsistency("2024-12-11", "TITULO", QString(300, QLatin1Char('d')));
    AddInconsistency("2024-12-10", "LANCAMENTO", QStringLiteral("Sem conta"));
    AddInconsistency("2024-12-10", "BAIXA", QStringLiteral("Sem histórico"));

    TF_ProcessarContabilizacaoInconsistencia screen;
    screen.Open();
    ASSERT_TRUE(screen.HasRows());
    int shown = 0;
    for (int c = 0; c < screen.Handler().Q_Inconsistencia().FieldCount(); ++c) {
        shown += screen.DBGrid1()->isColumnHidden(c) ? 0 : 1;
    }
    EXPECT_EQ(shown, 6);

    const auto report = screen.Handler().BuildReport();
    EXPECT_EQ(report->Title, QStringLiteral("Relação Inconsistências Contabilização"));
    EXPECT_EQ(report->HeaderLines, QStringList({QStringLiteral("VANTO AGRO LTDA"),
                                                QStringLiteral("15/12/2024 a 15/12/2024")}));
    ASSERT_EQ(report->Rows.size(), 3);
    EXPECT_EQ(report->Rows[0],
              QStringList({"1", "10/12/2024", "NF 12", "BAIXA", "000123", "Sem histórico"}));
    EXPECT_EQ(report->Rows[1][3], QStringLiteral("LANCAMENTO"));
    EXPECT_EQ(report->Rows[2][5].size(), 250);

    screen.B_Imprime()->click();
    ASSERT_EQ(headless.Lines().size(), 1);
    EXPECT_TRUE(headless.Lines()[0].endsWith(
        QStringLiteral("/reports/Relacao_Inconsistencias_Contabilizacao.pdf")));
}

} // namespace
} // namespace vanto::screens
