#include "test_database.h"

#include "screens/detail_grid.h"
#include "screens/error_dialog.h"
#include "screens/inconsistency_screen.h"
#include "screens/lookup_dialog.h"
#include "screens/print_form.h"
#include "screens/single_form.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vanto::screens {
namespace {

// Every base screen opens offscreen with the component names its users look for.
TEST(Screens, TheBaseScreensOpenWithTheirComponentNames) {
    testing::TestDatabase db;
    const struct {
        std::function<QWidget*()> create;
        QStringList components;
        QString title;
    } screens[] = {
        {[] { return new TF_Single_Form; }, {"B_Sair"}, {}},
        {[] { return new TF_Single_Form5; }, {"B_Sair"}, {}},
        {[] { return new TF_Detail_Grid; }, {"B_OK", "B_Cancela"}, {}},
        {[] { return new TF_Print_Form; },
         {"B_Sair", "B_Imprime", "B_Visualiza", "B_Configura"},
         {}},
        {[] { return new TF_PesquisaGlobal2; }, {"DBGrid1", "Edit_Pesquisa", "B_OK"}, "Pesquisa "},
        {[] { return new TF_PesquisaGlobal5; }, {"DBGrid1", "B_Cancela"}, "Pesquisa "},
        {[] { return new TF_Erro; }, {"Memo1", "B_OK"}, "Mensagem"},
        {[] { return new TF_ProcessarContabilizacaoInconsistencia; },
         {"DBGrid1", "B_Imprime", "B_Sair"},
         QStringLiteral("Inconsistências Contábeis")},
    };
    for (const auto& entry : screens) {
        std::unique_ptr<QWidget> screen(entry.create());
        if (auto* lookup = qobject_cast<TF_PesquisaGlobal*>(screen.get())) {
            lookup->Query().SetSql(QStringLiteral("SELECT NOME FROM VANTO_FIN.BANCO"));
        }
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()))
            << screen->objectName().toStdString();
        for (const QString& name : entry.components) {
            EXPECT_NE(screen->findChild<QWidget*>(name), nullptr)
                << screen->objectName().toStdString() << " " << name.toStdString();
        }
        if (!entry.title.isEmpty()) {
            EXPECT_EQ(screen->windowTitle(), entry.title);
        }
        EXPECT_EQ(screen->grab().isNull(), false);
    }
}

} // namespace
} // namespace vanto::screens
