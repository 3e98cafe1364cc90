// Every input the fuzz targets ever crashed on, replayed through the same harness in the normal
// build: each must end normally (read, or refused with a message) and leave the demo database
// as it was. An input is kept as regressions/<target>/<name>, the target as fuzz/ names it.

#include "fuzz/harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

TEST(FuzzRegressions, EverySavedInputEndsNormallyAndChangesNothing) {
    vanto::fuzz::Harness harness;
    const QDir root(QStringLiteral(VANTO_FUZZ_REGRESSIONS));
    ASSERT_TRUE(root.exists()) << root.path().toStdString();
    int replayed = 0;
    for (const QString& target : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDirIterator inputs(root.filePath(target), QDir::Files);
        while (inputs.hasNext()) {
            const QString path = inputs.next();
            if (path.endsWith(QLatin1String(".md"))) {
                continue;
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            EXPECT_EQ(harness.Run(target, bytes).toStdString(), "") << path.toStdString();
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

// The harness itself: a sound return is loaded, a broken one refused, and neither is a fault;
// every reader is reachable by its name.
TEST(FuzzRegressions, HarnessReachesEveryReader) {
    vanto::fuzz::Harness harness;
    for (const vanto::fuzz::ReaderTarget& reader : vanto::fuzz::ReaderTargets()) {
        SCOPED_TRACE(reader.name);
        EXPECT_EQ(harness.Run(QString::fromLatin1(reader.name), "").toStdString(), "");
        EXPECT_EQ(harness.Run(QString::fromLatin1(reader.name), "0\r\n\r\n9").toStdString(), "");
    }
    EXPECT_EQ(harness.Run(QStringLiteral("check_file"), "\x01").toStdString(), "");
    EXPECT_THROW(harness.Run(QStringLiteral("no_such_reader"), ""), std::invalid_argument);
}

// The check that the database is as it was sees a write that was kept (here one made behind the
// screen's back, between two inputs), and once only.
TEST(FuzzRegressions, AKeptWriteIsAFault) {
    vanto::fuzz::Harness harness;
    QSqlQuery write(QSqlDatabase::database(QStringLiteral("vanto-fuzz"), false));
    ASSERT_TRUE(write.exec(QStringLiteral("UPDATE \"VANTO_FIN.PAGAMENTO_ELETRONICO\" SET "
                                          "NOME_ARQUIVO = NOME_ARQUIVO")));
    EXPECT_EQ(harness.Run(QStringLiteral("itau"), "").toStdString(), "the database changed");
    EXPECT_EQ(harness.Run(QStringLiteral("itau"), "").toStdString(), "");
}

} // namespace
