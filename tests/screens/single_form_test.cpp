#include "screens/single_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

// A screen with what the Enter key meets: two fields, a memo and a grid of 2 rows by 4 columns.
template <typename Base>
class Screen : public Base {
public:
    Screen() {
        this->setObjectName(QStringLiteral("TF_Teste"));
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        grid = new QTableView(this);
        model.setRowCount(2);
        model.setColumnCount(4);
        grid->setModel(&model);
        for (QWidget* widget : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                                static_cast<QWidget*>(memo), static_cast<QWidget*>(grid)}) {
            this->AddContent(widget);
        }
    }
    QLineEdit* first;
    QLineEdit* second;
    QPlainTextEdit* memo;
    QTableView* grid;
    QStandardItemModel model;
};

template <typename Base>
void ShowActive(Screen<Base>& screen) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
}

TEST(SingleForm, EnterInAGridMovesToTheNextColumnOfTheRow) {
    Screen<TF_Single_Form> screen;
    ShowActive(screen);
    screen.grid->setColumnHidden(2, true);
    const struct {
        int row, column, nextColumn;
    } moves[] = {
        {0, 0, 1}, // the next column
        {1, 1, 3}, // a hidden column is passed over
        {1, 3, 0}, // from the last back to the first of the same row
    };
    for (const auto& move : moves) {
        screen.grid->setCurrentIndex(screen.model.index(move.row, move.column));
        QTest::keyClick(screen.grid, Qt::Key_Return);
        EXPECT_EQ(screen.grid->currentIndex(), screen.model.index(move.row, move.nextColumn))
            << move.row << "," << move.column;
    }
}

TEST(SingleForm, EnterElsewhereMovesTheFocusOn) {
    Screen<TF_Single_Form> screen;
    ShowActive(screen);
    screen.first->setFocus();
    QTest::keyClick(screen.first, Qt::Key_Return);
    EXPECT_TRUE(screen.second->hasFocus());
    EXPECT_TRUE(screen.isVisible()); // Enter never confirms the screen

    // The plain base screen moves on from a memo too; the memo variant leaves Enter to it.
    screen.memo->setFocus();
    QTest::keyClick(screen.memo, Qt::Key_Return);
    EXPECT_FALSE(screen.memo->hasFocus());
    EXPECT_EQ(screen.memo->toPlainText(), QString());

    Screen<TF_Single_Form5> memoScreen;
    ShowActive(memoScreen);
    memoScreen.memo->setFocus();
    QTest::keyClicks(memoScreen.memo, QStringLiteral("a"));
    QTest::keyClick(memoScreen.memo, Qt::Key_Return);
    QTest::keyClicks(memoScreen.memo, QStringLiteral("b"));
    EXPECT_EQ(memoScreen.memo->toPlainText(), QStringLiteral("a\nb"));
}

TEST(SingleForm, EscapeClicksSairAndTheScreenNameIsRecordedWhileItLives) {
    {
        Screen<TF_Single_Form> screen;
        EXPECT_EQ(screen.B_Sair()->text(), QStringLiteral("&Sair"));
        ShowActive(screen);
        EXPECT_EQ(CurrentScreenName(), QStringLiteral("TF_Teste"));
        int clicks = 0;
        QObject::connect(screen.B_Sair(), &QPushButton::clicked, [&clicks] { ++clicks; });
        QTest::keyClick(screen.first, Qt::Key_Escape);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(screen.isVisible());
    }
    EXPECT_EQ(CurrentScreenName(), QString());
}

} // namespace
} // namespace vanto::screens
