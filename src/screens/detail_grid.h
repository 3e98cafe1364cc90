#pragma once
// The base detail dialog: edits one record of a grid's dataset, as a new record (N), a change
// (A) or a consultation (C).

#include <QChar>
#include <QDialog>
#include <QList>
#include <QPointer>

class QPushButton;
class QSqlTableModel;
class QVBoxLayout;

namespace vanto::screens {

class EnterKeyNavigation;

// What the detail dialog needs of the dataset it edits.
class Dataset {
public:
    virtual ~Dataset() = default;
    // Puts the current record into edit mode.
    virtual void Edit() = 0;
    // Appends a new record and makes it the current one.
    virtual void Append() = 0;
    // Writes the pending edit; throws vanto::Error when the database refuses it.
    virtual void Post() = 0;
    // Drops the pending edit.
    virtual void Cancel() = 0;
    // Reads the rows again.
    virtual void Refresh() = 0;
};

// A table model held with manual submits, the current row being the edited record.
class TableModelDataset : public Dataset {
public:
    // The model must use QSqlTableModel::OnManualSubmit.
    TableModelDataset(QSqlTableModel& model, int currentRow);

    int CurrentRow() const { return row_; }
    void Edit() override {}
    void Append() override;
    void Post() override;
    void Cancel() override;
    void Refresh() override;

private:
    QSqlTableModel& model_;
    int row_;
};

class DetailGridHandler {
public:
    Dataset* MainTable = nullptr;
    QChar operation = QLatin1Char('C');
    bool press_ok = false;

    // Without a dataset the dialog cannot work: says so and ends the action. Otherwise A edits
    // the current record and N appends one; C changes nothing.
    void Activate();
    // true when the dialog closes; N stays open on a fresh record for the next one.
    bool Ok();
    void Cancel();
};

class TF_Detail_Grid : public QDialog {
    Q_OBJECT

public:
    explicit TF_Detail_Grid(QWidget* parent = nullptr);

    // Each shows the dialog modally on the dataset; the dialog's result.
    int NovoRegistro(Dataset* dataset);
    int AlteraRegistro(Dataset* dataset);
    int ConsultaRegistro(Dataset* dataset);

    Dataset* MainTable() const { return handler_.MainTable; }
    QChar operation() const { return handler_.operation; }
    bool press_ok() const { return handler_.press_ok; }
    void SetFirstTabField(QWidget* field) { firstTabField_ = field; }
    QWidget* FirstTabField() const { return firstTabField_; }
    QPushButton* B_OK() const { return ok_; }
    QPushButton* B_Cancela() const { return cancel_; }

    void reject() override;

protected:
    void AddContent(QWidget* content, int stretch = 1);
    void changeEvent(QEvent* event) override;

private:
    int Run(Dataset* dataset, QChar operation);
    void OkClicked();
    void Retranslate();

    DetailGridHandler handler_;
    QPointer<QWidget> firstTabField_;
    QList<QPointer<QWidget>> consulting_;
    QVBoxLayout* main_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace vanto::screens
