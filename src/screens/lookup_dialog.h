#pragma once
// The lookup dialog: lets the user pick one row of any query the caller gives it, optionally
// narrowed by a search text that reaches the database only as the bound parameter WordSearch.

#include "screens/grid_query.h"

#include <QDialog>
#include <QVariant>
#include <QVariantList>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace vanto::screens {

enum class SearchMode { Conteudo, IniciadoPor, FinalizadoPor };

class LookupHandler {
public:
    explicit LookupHandler(GridQuery& query) : query_(query) {}

    // 1-based column that Open returns.
    int ResultField = 1;
    // Shows the search bar; the query must then have the parameter :WordSearch.
    bool WordSearch = false;
    // Every column of the row chosen last.
    QVariantList Results;
    SearchMode Mode = SearchMode::Conteudo;
    QString SearchText;

    GridQuery& Query() { return query_; }

    // The search text trimmed, in capitals, with the mode's wildcards.
    static QString SearchPattern(SearchMode mode, const QString& text);
    // The text re-sorted by a column: split at its first "where" and first "order by", ordered
    // ascending by the quoted column, or descending when it already sorts ascending by it.
    static QString SortedSql(const QString& sql, const QString& column);

    // When the dialog is shown: an empty search text, then the query (re)opened.
    void Start();
    // Binds the search text and reopens.
    void Search();
    // Keeps every column of the row and returns its ResultField column.
    QVariant Choose(int row);
    // Column `index` (1-based) of the chosen row.
    QVariant GetResults(int index) const;
    // Re-sorts by the column; false when the sorted query failed ("Erro no filtro!") and the
    // previous text was restored.
    bool SortByColumn(int column);
    void Finish() { query_.Close(); }

private:
    void BindSearch();

    GridQuery& query_;
};

class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // The caller sets its text (and its own parameters) before Open.
    GridQuery& Query() { return query_; }
    void SetResultField(int column) { handler_.ResultField = column; }
    void SetWordSearch(bool on) { handler_.WordSearch = on; }
    // Shows the dialog modally: the chosen row's ResultField column, or Null when cancelled.
    // The query is closed afterwards.
    QVariant Open();
    QVariant GetResults(int index) const { return handler_.GetResults(index); }
    const QVariantList& Results() const { return handler_.Results; }
    LookupHandler& Handler() { return handler_; }

    QTableView* DBGrid1() const { return grid_; }
    QLineEdit* Edit_Pesquisa() const { return search_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseCurrent();
    void RunSearch();
    void Retranslate();

    GridQuery query_;
    LookupHandler handler_;
    QVariant chosen_;
    QWidget* searchBar_ = nullptr;
    QLineEdit* search_ = nullptr;
    QRadioButton* contains_ = nullptr;
    QRadioButton* startsWith_ = nullptr;
    QRadioButton* endsWith_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QTableView* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The further lookup dialogs the library creates at start-up.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5 : public TF_PesquisaGlobal {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

} // namespace vanto::screens
