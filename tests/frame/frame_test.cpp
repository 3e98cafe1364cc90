// The library's frame: session adoption, language, and the server-clock rule for modal screens.

#include "common/clock.h"
#include "common/errors.h"
#include "data/session.h"
#include "frame/library.h"
#include "screens/language.h"
#include "screens/ui_service.h"
#include "test_database.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using vanto::frame::ClocksAgree;
using vanto::testing::TestDatabase;

// The limit is inclusive in both directions: 3 * 3600 = 10800 seconds ahead or behind still
// agrees, while 10801 does not.
TEST(RunScreenClock, ThreeHoursEitherWayIsTheLimit) {
    const QDateTime local(QDate(2026, 12, 15), QTime(12, 0));
    EXPECT_TRUE(ClocksAgree(local.addSecs(3 * 3600), local));
    EXPECT_TRUE(ClocksAgree(local.addSecs(-3 * 3600), local));
    EXPECT_FALSE(ClocksAgree(local.addSecs(3 * 3600 + 1), local));
    EXPECT_FALSE(ClocksAgree(local.addSecs(-3 * 3600 - 1), local));
}

// Surrounding blanks are ignored, so " 2 " gives 2. An empty value, text, or a number outside 1 to
// 3 (such as "4" or "0") falls back to language 1 instead of failing.
TEST(Language, ParameterSelectsOneTwoOrThree) {
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2},   {"3", 3}, {" 2 ", 2},
                                                 {"", 1},  {"abc", 1}, {"4", 1}, {"0", 1}};
    for (const auto& [value, language] : cases) {
        EXPECT_EQ(vanto::frame::LanguageFromParameter(QString::fromLatin1(value)), language)
            << value;
    }
}

// Runs a screen with both clocks fixed and returns what the operator saw.
class RunScreenTest : public ::testing::Test {
protected:
    // The installed service is a plain pointer to a member of this fixture, so TearDown has to
    // take it out before the fixture is destroyed.
    void SetUp() override { vanto::ui::InstallUi(&ui_); }
    void TearDown() override {
        vanto::ui::InstallUi(nullptr);
        // The fixed clock outlives the test object; unless released here, later tests would run at
        // this fixture's noon.
        vanto::Clock::Fix(std::nullopt);
    }
    // The server's time is fixed through the session's SQL dialect for this connection, the local
    // one through Clock, so a test sets the gap between them exactly.
    void SetClocks(const QDateTime& server, const QDateTime& local) {
        vanto::data::Session::DataBase().SqlDialect().FixServerClock(db_.Db(), server);
        vanto::Clock::Fix(local);
    }
    std::unique_ptr<QDialog> Screen() {
        auto screen = std::make_unique<QDialog>();
        screen->setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
        return screen;
    }

    TestDatabase db_;
    // Declaration order matters from here: stream_ writes into output_ and ui_ writes into
    // stream_, so each must be constructed after the one it uses and destroyed before it.
    QString output_;
    QTextStream stream_{&output_};
    vanto::ui::HeadlessUi ui_{stream_, {}, QString()};
    const QDateTime local_{QDate(2026, 12, 15), QTime(12, 0)};
};

TEST_F(RunScreenTest, ModalShowsTheScreenAtExactlyThreeHours) {
    SetClocks(local_.addSecs(3 * 3600), local_);
    vanto::frame::RunScreen(Screen(), true);
    // QTextStream buffers what it writes, so output_ may still lack the text until the flush.
    stream_.flush();
    EXPECT_TRUE(output_.contains(QStringLiteral("Processar Arquivo Retorno")))
        << output_.toStdString();
    EXPECT_FALSE(output_.contains(QStringLiteral("[warning]")));
}

TEST_F(RunScreenTest, ModalRefusesOneSecondMore) {
    SetClocks(local_.addSecs(3 * 3600 + 1), local_);
    vanto::frame::RunScreen(Screen(), true);
    stream_.flush();
    // Comparing the whole output, not just searching it, also proves that the screen's title was
    // never written.
    EXPECT_EQ(output_, QStringLiteral("[warning] Data/hora do servidor é muito diferente do "
                                      "computador local.\n"));
}

TEST_F(RunScreenTest, NonModalIgnoresTheClocks) {
    SetClocks(local_.addDays(5), local_);
    auto screen = Screen();
    // Taken before the move, which empties the unique_ptr. QPointer turns null if the dialog is
    // deleted, so the check below can tell a living screen from one destroyed on return.
    QPointer<QDialog> shown = screen.get();
    vanto::frame::RunScreen(std::move(screen), false);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown->isVisible());
    shown->close(); // deletes itself
}

TEST(DBSync, AdoptsTheHostsParametersAndLanguage) {
    TestDatabase db;
    // Names carry the *BDE* prefix in the table but are looked up without it, as the DEFAULT
    // COMPANY check shows.
    db.Exec(QStringLiteral("INSERT INTO vanto.vanto_session (name, c_value, n_value) VALUES "
                           "('*BDE*LANGUAGE', '2', 1), ('*BDE*DEFAULT COMPANY', '5', 2)"));
    auto& library = vanto::frame::Library::Instance();
    library.Sync(db.Db());
    EXPECT_EQ(vanto::screens::Language(), 2);
    EXPECT_EQ(vanto::data::Session::DataBase().Parameter(QStringLiteral("DEFAULT COMPANY")),
              QStringLiteral("5"));
    // Sync consumes the rows it adopts, which is why the second Sync below finds no language and
    // goes back from 2 to 1.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM vanto.vanto_session")).toInt(), 0);
    ASSERT_NE(library.ErrorDialog(), nullptr);

    // No hand-over this time: the parameter list is the host's (empty) one, language 1.
    library.Sync(db.Db());
    EXPECT_EQ(vanto::screens::Language(), 1);

    // Library is a single shared instance, so Exit also keeps this test's session from reaching
    // the next one.
    library.Exit();
    EXPECT_EQ(library.ErrorDialog(), nullptr);
    EXPECT_EQ(library.Lookup(), nullptr);
    EXPECT_FALSE(vanto::data::Session::DataBase().IsAttached());
}

// The host's clock reaches the library only through the hand-over; each DBSync takes it anew.
TEST(DBSync, TakesTheHostsClockOrReleasesItsOwn) {
    TestDatabase db;
    auto& library = vanto::frame::Library::Instance();
    auto handOver = [&](const QString& clock) {
        db.Exec(QStringLiteral("INSERT INTO vanto.vanto_session (name, c_value, n_value) "
                               "VALUES ('*BDE*CLOCK', :clock, 1)"),
                {{QStringLiteral("clock"), clock}});
    };
    // Another year and a time of its own, so that the machine's clock can never pass for it.
    const QDateTime handed(QDate::currentDate().addDays(-400), QTime(4, 5, 6));

    handOver(handed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    library.Sync(db.Db());
    EXPECT_EQ(vanto::Clock::Now(), handed);

    // A host with a running clock hands none over: the library runs on the machine's time.
    library.Sync(db.Db());
    EXPECT_FALSE(vanto::Clock::Fixed().has_value());
    EXPECT_NE(vanto::Clock::Now().date(), handed.date());

    // Day-first text does not match the yyyy-MM-dd HH:mm:ss form accepted above, so Sync must
    // throw, naming both the parameter and the value it refused.
    handOver(QStringLiteral("15/12/2026 09:30"));
    try {
        library.Sync(db.Db());
        // ADD_FAILURE does not leave the test, so the clean-up at the end still runs.
        ADD_FAILURE() << "an unreadable clock was taken";
    } catch (const vanto::Error& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("CLOCK")) &&
                    e.Message().contains(QStringLiteral("15/12/2026 09:30")))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(vanto::Clock::Fixed().has_value());
    library.Exit();
    vanto::Clock::Fix(std::nullopt);
}

// The translator lives in the library's memory: LibExit must leave none in the application, however
// many DBSyncs installed one.
TEST(LibExit, LeavesNoTranslatorInTheApplication) {
    const char* context = "vanto::screens::TF_Single_Form";
    TestDatabase db;
    auto& library = vanto::frame::Library::Instance();
    // Two rounds, because an Exit that removed just the latest translator would pass after a
    // single Sync.
    for (int sync = 0; sync < 2; ++sync) {
        db.Exec(QStringLiteral("INSERT INTO vanto.vanto_session (name, c_value, n_value) "
                               "VALUES ('*BDE*LANGUAGE', '3', 1)"));
        library.Sync(db.Db());
        // Proves a translator is active; without this, the check after Exit could pass with none
        // ever installed.
        ASSERT_EQ(QCoreApplication::translate(context, "&Sair"), QStringLiteral("E&xit"));
    }
    library.Exit();
    // translate returns the source text when no installed translator knows it, so getting "&Sair"
    // back means the library's is gone.
    EXPECT_EQ(QCoreApplication::translate(context, "&Sair"), QStringLiteral("&Sair"));
    EXPECT_EQ(vanto::screens::Language(), 1);
}

} // namespace
