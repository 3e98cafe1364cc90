#include "headless_scope.h"

#include "common/errors.h"
#include "screens/print_form.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

using testing::HeadlessScope;

class ReceiptScreen : public TF_Print_Form {
public:
    int prints = 0;
    bool failPreview = true;

protected:
    void Imprime() override {
        ++prints;
        // The operator clicks again while the first run is still busy.
        B_Imprime()->click();
        B_Visualiza()->click();
        EXPECT_TRUE(BotaoClicado());
    }
    void Visualiza() override {
        if (failPreview) {
            throw Error(QStringLiteral("Impressora indisponível."));
        }
    }
};

TEST(PrintForm, ASecondClickWhileAnActionRunsIsIgnoredSilently) {
    HeadlessScope headless;
    ReceiptScreen screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    EXPECT_TRUE(screen.B_Imprime()->isEnabled());
    EXPECT_TRUE(screen.B_Visualiza()->isEnabled());

    screen.B_Imprime()->click();
    EXPECT_EQ(screen.prints, 1);
    EXPECT_FALSE(screen.BotaoClicado());
    EXPECT_TRUE(headless.Lines().isEmpty());

    screen.B_Imprime()->click();
    EXPECT_EQ(screen.prints, 2);
}

TEST(PrintForm, TheGuardIsReleasedWhenTheActionFails) {
    HeadlessScope headless;
    ReceiptScreen screen;
    screen.B_Visualiza()->click();
    EXPECT_FALSE(screen.BotaoClicado());
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[error] Impressora indisponível.")});

    screen.B_Imprime()->click();
    EXPECT_EQ(screen.prints, 1);
}

TEST(PrintForm, TheSetUpButtonOpensThePrinterDialog) {
    HeadlessScope headless({QStringLiteral("ok")});
    ReceiptScreen screen;
    screen.B_Configura()->click();
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral("[printer] => OK")});
}

} // namespace
} // namespace vanto::screens
