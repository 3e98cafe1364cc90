#pragma once
// The base screen of the library: a close button "&Sair" that Escape also clicks, and the
// keyboard convention of the host's screens, where Enter moves on instead of confirming.

#include <QDialog>
#include <QObject>
#include <QString>

class QAbstractItemView;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace vanto::screens {

// The name of the library screen shown last; empty when none is.
QString CurrentScreenName();

// Enter in a grid moves to the next column of the row, wrapping from the last to the first;
// anywhere else in the window Enter is swallowed and the focus moves to the next control. A
// focused button keeps Enter (it presses it), and so may a multi-line memo.
class EnterKeyNavigation : public QObject {
    Q_OBJECT

public:
    EnterKeyNavigation(QWidget& window, bool enterStaysInMemo);
    ~EnterKeyNavigation() override;

    // The next visible column after `column`, wrapping to the first; `column` when there is no
    // other.
    static int NextColumn(const QAbstractItemView& view, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool enterStaysInMemo_;
};

class TF_Single_Form : public QDialog {
    Q_OBJECT

public:
    explicit TF_Single_Form(QWidget* parent = nullptr);
    ~TF_Single_Form() override;

    QPushButton* B_Sair() const { return sair_; }

protected:
    // The screen's own content goes above the button row; its buttons go before "&Sair".
    void AddContent(QWidget* content, int stretch = 1);
    void AddButton(QPushButton* button);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Screens derived from the memo-friendly variant leave Enter to a multi-line memo.
    TF_Single_Form(QWidget* parent, bool enterStaysInMemo);

private:
    void Retranslate();

    QVBoxLayout* main_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QPushButton* sair_ = nullptr;
    EnterKeyNavigation* navigation_ = nullptr;
};

// The same screen for the screens derived from it, where Enter inside a memo stays in the memo.
class TF_Single_Form5 : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
};

} // namespace vanto::screens
