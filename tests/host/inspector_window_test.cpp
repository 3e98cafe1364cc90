// The inspector window on a broken copy of a golden file: every record listed, the broken field
// and its record highlighted, each problem listed and leading to its record.

#include "inspector_window.h"
#include "screens/language.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vanto::host {
namespace {

TEST(InspectorWindow, HighlightsWhatBreaksTheLayout) {
    QFile golden(QStringLiteral(VANTO_GOLDEN_DIR "/bradesco_all_modalities.REM"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QByteArrayList lines = golden.readAll().split('\n');
    // A letter in the second record's payment amount (positions 205-219).
    lines[1][210] = 'X';
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.REM"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(lines.join('\n'));
    broken.close();

    InspectorWindow* window = OpenInspector(nullptr, path, 237);
    ASSERT_NE(window, nullptr);
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("treeRegistros"));
    auto* problems = window->findChild<QListWidget*>(QStringLiteral("lstProblemas"));
    auto* line = window->findChild<QTextBrowser*>(QStringLiteral("txtLinha"));
    ASSERT_TRUE(tree && problems && line);
    EXPECT_EQ(tree->topLevelItemCount(), window->Shown().records.size());

    QTreeWidgetItem* record = tree->topLevelItem(1);
    // It opens on the broken record, with its fields shown.
    EXPECT_EQ(tree->currentItem(), record);
    EXPECT_TRUE(record->isExpanded());
    const QColor red = record->background(0).color();
    EXPECT_NE(red, tree->topLevelItem(0)->background(0).color());
    QTreeWidgetItem* amount = nullptr;
    for (int i = 0; i < record->childCount(); ++i) {
        if (record->child(i)->text(1) == QStringLiteral("205-219")) {
            amount = record->child(i);
        }
    }
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->background(2).color(), red);
    EXPECT_FALSE(amount->text(3).isEmpty());
    // Neighbouring sound fields are told apart by colour, and none is red.
    const QColor before = record->child(record->indexOfChild(amount) - 1)->background(2).color();
    const QColor after = record->child(record->indexOfChild(amount) + 1)->background(2).color();
    EXPECT_NE(before, after);
    EXPECT_NE(before, red);

    // The letter, and the trailer's total that no longer adds up.
    ASSERT_EQ(problems->count(), 2);
    EXPECT_TRUE(
        problems->item(0)->text().startsWith(QStringLiteral("linha 2, valor do pagamento")));
    problems->setCurrentRow(1);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(tree->topLevelItemCount() - 1));
    EXPECT_TRUE(line->toPlainText().startsWith(QLatin1Char('9')));
    window->close();
}

// The window and the findings speak the session's language; the layout's field names and the
// file's content stay as the bank has them.
TEST(InspectorWindow, SpeaksTheSessionsLanguage) {
    QFile golden(QStringLiteral(VANTO_GOLDEN_DIR "/bb_credit.REM"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QByteArrayList lines = golden.readAll().split('\n');
    // A letter in the first segment A's amount (positions 120-134).
    lines[2][125] = 'X';
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.REM"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(lines.join('\n'));
    broken.close();

    screens::SetLanguage(3);
    InspectorWindow* window = OpenInspector(nullptr, path, 0);
    screens::ReleaseLanguage();
    ASSERT_NE(window, nullptr);
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("treeRegistros"));
    auto* problems = window->findChild<QListWidget*>(QStringLiteral("lstProblemas"));
    ASSERT_TRUE(tree && problems);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Record / field"));
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("line 3: segmento A"));
    ASSERT_GE(problems->count(), 1);
    EXPECT_EQ(problems->item(0)->text(),
              QStringLiteral("line 3, valor do pagamento (120-134): numeric field with "
                             "non-numeric characters (\"000000X00721540\")"))
        << problems->item(0)->text().toStdString();
    window->close();
}

TEST(InspectorWindow, AFileThatCannotBeReadOpensNothing) {
    QTemporaryDir folder;
    // The message box of a failed opening is modal; offscreen it is closed at once.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QMessageBox")) {
                widget->close();
            }
        }
    });
    EXPECT_EQ(OpenInspector(nullptr, folder.filePath(QStringLiteral("missing.REM")), 0), nullptr);
}

} // namespace
} // namespace vanto::host
