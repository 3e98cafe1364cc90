/*
 * Checks how the detail form drives the dataset behind it when a record is changed, added or
 * consulted. A dataset that only records its calls shows which operations the handler and the
 * dialog trigger, and in what order. The last test puts a real table model behind the same
 * interface and looks at the database to see what was written.
 */
#include "headless_scope.h"
#include "test_database.h"

#include "common/errors.h"
#include "screens/detail_grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

using testing::HeadlessScope;

// Changes no data; each operation only adds its name to `calls`, so a test can compare the exact
// sequence.
class RecordingDataset : public Dataset {
public:
    void Edit() override { calls << QStringLiteral("Edit"); }
    void Append() override { calls << QStringLiteral("Append"); }
    void Post() override { calls << QStringLiteral("Post"); }
    void Cancel() override { calls << QStringLiteral("Cancel"); }
    void Refresh() override { calls << QStringLiteral("Refresh"); }
    QStringList calls;
};

TEST(DetailGrid, WithoutADatasetItSaysSoAndEndsTheActionNotTheApplication) {
    HeadlessScope headless;
    TF_Detail_Grid dialog;
    // A null dataset is reported to the user and ends in Abort, before the form is ever shown.
    EXPECT_THROW(dialog.NovoRegistro(nullptr), Abort);
    EXPECT_EQ(headless.Lines(), QStringList{QStringLiteral(
                                    "[error] Procedimento inválido de ativação do formulário.")});
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DetailGrid, EachOperationWorksTheDatasetItsWay) {
    // A edits and closes on OK. N appends, and OK saves and appends again with the form still
    // open. C leaves the dataset alone both times.
    const struct {
        char operation;
        QStringList activated;
        bool okCloses;
        QStringList afterOk;
    } cases[] = {
        {'A', {"Edit"}, true, {"Post", "Refresh"}},
        {'N', {"Append"}, false, {"Post", "Refresh", "Append"}}, // ready for the next record
        {'C', {}, true, {}},
    };
    for (const auto& c : cases) {
        RecordingDataset dataset;
        DetailGridHandler handler;
        handler.MainTable = &dataset;
        handler.operation = QLatin1Char(c.operation);
        handler.Activate();
        EXPECT_EQ(dataset.calls, c.activated) << c.operation;
        // Cleared so that the next comparison sees only what Ok() calls.
        dataset.calls.clear();
        EXPECT_EQ(handler.Ok(), c.okCloses) << c.operation;
        // Holds for N as well, where Ok() returns false because the form stays open.
        EXPECT_TRUE(handler.press_ok);
        EXPECT_EQ(dataset.calls, c.afterOk) << c.operation;
    }
}

class ConsultDialog : public TF_Detail_Grid {
public:
    ConsultDialog() {
        // The dialog is the parent and deletes the field, so the pointer must not be used after
        // the dialog is gone.
        field = new QLineEdit(this);
        AddContent(field);
        SetFirstTabField(field);
    }
    QLineEdit* field;
};

TEST(DetailGrid, AConsultationDisablesEverythingButOkAndClosingCancelsTheEdit) {
    HeadlessScope headless;
    ConsultDialog dialog;
    RecordingDataset dataset;
    dialog.ConsultaRegistro(&dataset);
    EXPECT_FALSE(dialog.field->isEnabled());
    EXPECT_TRUE(dialog.B_OK()->isEnabled());
    EXPECT_EQ(dialog.operation(), QLatin1Char('C'));
    // Headless the dialog is closed without OK.
    EXPECT_EQ(dataset.calls, QStringList{QStringLiteral("Cancel")});

    // The same dialog is used again, which shows that the field disabled by the consultation is
    // enabled for an edit. Closing without OK gives Cancel and no Post.
    dataset.calls.clear();
    dialog.AlteraRegistro(&dataset);
    EXPECT_TRUE(dialog.field->isEnabled());
    EXPECT_EQ(dataset.calls, QStringList({QStringLiteral("Edit"), QStringLiteral("Cancel")}));
}

TEST(DetailGrid, ATableModelIsADataset) {
    testing::TestDatabase db(false);
    db.Exec(
        QStringLiteral("CREATE TABLE WORK_CHEQUE (DOCUMENTO VARCHAR(10), NOMINAL VARCHAR(60))"));
    db.Exec(QStringLiteral("INSERT INTO WORK_CHEQUE VALUES ('-', 'FORNECEDOR A')"));
    QSqlTableModel model(nullptr, db.Db());
    // The model quotes the name it is given: lower case is the table's own name on every backend.
    model.setTable(QStringLiteral("work_cheque"));
    // Changes stay in the model until they are submitted, which is what lets Cancel drop them.
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    ASSERT_TRUE(model.select());

    TableModelDataset dataset(model, 0);
    dataset.Edit();
    // Must not reach the table: the query further down still expects FORNECEDOR A.
    model.setData(model.index(0, 1), QStringLiteral("ALTERADO"));
    dataset.Cancel();
    dataset.Append();
    // The table has one record at row 0, so the appended one is row 1.
    EXPECT_EQ(dataset.CurrentRow(), 1);
    model.setData(model.index(1, 0), QStringLiteral("-"));
    model.setData(model.index(1, 1), QStringLiteral("FORNECEDOR B"));
    dataset.Post();
    dataset.Refresh();
    // Reads the table itself, since the model could show a value that was never saved.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT NOMINAL FROM WORK_CHEQUE ORDER BY NOMINAL")),
              (QStringList{QStringLiteral("FORNECEDOR A"), QStringLiteral("FORNECEDOR B")}));

    // A refused write is an error, never a silent loss.
    model.setData(model.index(0, 1), QStringLiteral("FORNECEDOR C"));
    // With a change pending and its table gone, the next Post has to fail.
    db.Exec(QStringLiteral("DROP TABLE WORK_CHEQUE"));
    EXPECT_THROW(dataset.Post(), Error);
}

} // namespace
} // namespace vanto::screens
