#pragma once
// The window of the return-processing screen: a thin form over TF_Processar_Retorno. Every
// handler runs guarded, and the widgets are brought in line with the screen's state after each.
// The host and the tests find the widgets by their object names (edtBanco, Edit2, b_executar,
// b_processa, DBGrid1...).

#include "returns/return_screen.h"
#include "screens/single_form.h"

#include <QFileInfo>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace vanto::returns {

// One line of the occurrence panel: the bank's code and its description.
using Occurrence = std::pair<QString, QString>;

// The occurrences of a grid row that the row's bank knows, one per code, in the order of the
// row's codes (IR1 first). A failing query gives none: the panel is only a help.
std::vector<Occurrence> Ocorrencias(const ReturnRow& row);

// Whether a path names a file a reader can open: not blank, and an existing regular file.
inline bool IsReturnFile(const QString& path) {
    return !path.trimmed().isEmpty() && QFileInfo(path).isFile();
}

class TF_Processar_Retorno_Form : public screens::TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Processar_Retorno_Form(QWidget* parent = nullptr);
    ~TF_Processar_Retorno_Form() override;

    TF_Processar_Retorno& State() { return state_; }

    // The bank search (F3 or SpeedButton1): a chosen code goes into edtBanco, then BancoExit.
    void PesquisaBanco();
    // The file dialog (F3 on Edit2 or b_arquivo).
    void EscolheArquivo();

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs a handler on the state guarded, with the typed texts handed over first and the
    // widgets updated afterwards; true when it ended normally.
    bool Handle(const std::function<void()>& action, QObject* sender);
    void ToState();
    void FromState();
    void ShowOccurrences();
    // Asks whether the screen may close; an error while asking lets it close.
    bool MayClose();
    void Retranslate();

    TF_Processar_Retorno state_;
    bool shown_ = false;
    bool closeConfirmed_ = false;

    QLabel* bankCaption_ = nullptr;
    QLineEdit* edtBanco_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* fileCaption_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QToolButton* bArquivo_ = nullptr;
    QPushButton* bExecutar_ = nullptr;
    QLabel* batchCaption_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* dateCaption_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* totalCaption_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label8_ = nullptr;
    QTableView* dbGrid1_ = nullptr;
    QStandardItemModel* occurrences_ = nullptr;
    QTableView* dbGrid2_ = nullptr;
    QPushButton* bProcessa_ = nullptr;
    QPushButton* bVisualiza_ = nullptr;
    QPushButton* bImprime_ = nullptr;
    QPushButton* bCancelar_ = nullptr;
};

} // namespace vanto::returns
