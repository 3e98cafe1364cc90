// The stand-in host: how it hands its session over, calls entry points and shows their errors.

#include "common/errors.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/session.h"
#include "host_session.h"
#include "main_window.h"
#include "print_qstring.h"
#include "screens/ui_service.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vanto::host::HostOptions;
using vanto::host::HostSession;

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        options_.databasePath = dir_.filePath(QStringLiteral("host.sqlite"));
        options_.pluginPath = QStringLiteral(VANTO_PLUGIN_PATH);
        options_.language = 3;
        session_ = std::make_unique<HostSession>(options_);
        session_->Open(true);
        vanto::data::CreateSchema(session_->Db());
        // The global UI hook gets a pointer to a member of this fixture, so it has to be cleared
        // again in TearDown before the fixture is destroyed.
        vanto::ui::InstallUi(&ui_);
    }
    void TearDown() override {
        // The session goes first, while the UI is still installed for anything it shows on closing
        // and while the temporary folder with its database still exists.
        session_.reset();
        vanto::ui::InstallUi(nullptr);
    }
    int HandOverRows() {
        QSqlQuery query(session_->Db());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM \"VANTO.VANTO_SESSION\""));
        query.next();
        return query.value(0).toInt();
    }

    // The order of these members matters: the folder outlives the session whose database lies in
    // it, and output_ and stream_ must be built before ui_, which writes through them. Destruction
    // runs in reverse.
    QTemporaryDir dir_;
    HostOptions options_;
    std::unique_ptr<HostSession> session_;
    QString output_;
    QTextStream stream_{&output_};
    vanto::ui::HeadlessUi ui_{stream_, {}, QString()};
};

TEST_F(Host, HandsItsParametersOverAndTheLibraryConsumesThem) {
    session_->AttachLibrary();
    EXPECT_TRUE(session_->Plugin().IsLoaded());
    // No hand-over row may be left once the attach returns: the parameters are there for one
    // reading.
    EXPECT_EQ(HandOverRows(), 0);
    session_->DetachLibrary();
    EXPECT_FALSE(session_->Plugin().IsLoaded());
}

// After LibExit and dlclose a translator of the library would read unmapped memory.
TEST_F(Host, UnloadingLeavesNoTranslatorOfTheLibrary) {
    const char* context = "vanto::screens::TF_Single_Form";
    session_->AttachLibrary();
    session_->AttachLibrary(); // the library synchronised again, in English both times
    EXPECT_EQ(QCoreApplication::translate(context, "&Sair"), QStringLiteral("E&xit"));
    session_->DetachLibrary();
    // Qt gives the source text back when no installed translator knows it, so "&Sair" shows that
    // one detach undid both attaches.
    EXPECT_EQ(QCoreApplication::translate(context, "&Sair"), QStringLiteral("&Sair"));
}

// The library registers its own server programs on the host's connection; once it is unloaded
// a host statement calling them would run code that is no longer mapped.
TEST_F(Host, TheHostsServerProgramsOutliveTheLibrary) {
    session_->AttachLibrary();
    session_->DetachLibrary();
    vanto::data::Query open;
    open.Add(QStringLiteral("SELECT VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(101) V, "
                            "NEXTVAL('VANTO_FIN.SQ_MOVIMENTO_BANCARIO') N"));
    ASSERT_TRUE(open.OpenFirst());
    // The sequence value tells whether NEXTVAL still ran on the host's connection; its number does
    // not matter here.
    EXPECT_FALSE(open.Value(QStringLiteral("N")).isNull());
}

TEST_F(Host, MissingEntryPointsAreNamed) {
    session_->AttachLibrary();
    try {
        session_->Entry(QStringLiteral("ex_nao_existe"));
        FAIL() << "found a missing entry point";
    } catch (const vanto::Error& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ex_nao_existe")));
    }
}

TEST_F(Host, CallSiteIsQuietOnAbortAndShowsOtherErrors) {
    // Three outcomes give three codes: 3 for an abort, 1 for an error and 0 for a normal return.
    // Just the error writes a line, with its line break shown as a backslash and an n.
    EXPECT_EQ(HostSession::CallSite([] { throw vanto::Abort(); }), 3);
    EXPECT_EQ(HostSession::CallSite([] { throw vanto::Error(QStringLiteral("Falhou\nfeio")); }), 1);
    EXPECT_EQ(HostSession::CallSite([] {}), 0);
    // QTextStream buffers what it is given, so output_ may still be empty until the flush.
    stream_.flush();
    EXPECT_EQ(output_, QStringLiteral("[error] Falhou\\nfeio\n"));
}

TEST_F(Host, MainWindowOpensWithItsMenus) {
    session_->AttachLibrary();
    vanto::host::MainWindow window(*session_);
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(window.findChild<QAction*>(QStringLiteral("actProcessarRetorno")), nullptr);
    EXPECT_EQ(window.menuBar()->actions().size(), 3);
}

} // namespace
