#include "other_workstation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace vanto::testing {

int WhileAnotherWorkstationHoldsLocks(TestDatabase& db, const QStringList& statements,
                                      const std::function<void()>& ours) {
    std::promise<void> holding;
    std::future<void> holdingSignal = holding.get_future();
    std::promise<void> release;
    std::future<void> releaseSignal = release.get_future();
    auto other = std::async(std::launch::async, [&] {
        const QString name = QStringLiteral("other-workstation");
        int rows = -1;
        {
            QSqlDatabase connection = db.OpenSecondConnection(name);
            QSqlQuery query(connection);
            query.exec(QStringLiteral("BEGIN"));
            for (const QString& sql : statements) {
                if (!query.exec(sql)) {
                    ADD_FAILURE() << query.lastError().text().toStdString();
                }
                rows = query.numRowsAffected();
            }
            holding.set_value();
            releaseSignal.wait();
            query.exec(QStringLiteral("COMMIT"));
            connection.close();
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    });
    holdingSignal.wait();
    // Tests of other processes share the server: only a wait on this test's database counts.
    auto watcher = std::async(std::launch::async, [&] {
        const QString name = QStringLiteral("watcher");
        {
            QSqlDatabase connection = db.OpenSecondConnection(name);
            QSqlQuery waiting(connection);
            bool seen = false;
            for (int i = 0; i < 3000 && !seen; ++i) {
                waiting.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity "
                                            "WHERE wait_event_type = 'Lock' "
                                            "AND datname = current_database()"));
                seen = waiting.next() && waiting.value(0).toInt() > 0;
                if (!seen) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            EXPECT_TRUE(seen) << "ours never waited for the other workstation";
            release.set_value();
            connection.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    ours();
    watcher.get();
    return other.get();
}

} // namespace vanto::testing
