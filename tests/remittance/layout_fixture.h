#pragma once
// The harness of a bank layout's test. LayoutTest gives each test:
// - a fresh database with CONFIG_VANTO (CNPJ/CPF checked) and payment 500 (number 42) of
//   account 10 for 16/12/2026, approved, on top of the bank's own rows (AddRows);
// - the workstation clock fixed on 15/12/2026 at the bank's time of day, so files are named
//   PG151200.REM and their headers are reproducible;
// - the headless UI writing into UiLines(), and a temporary folder that is the remittance
//   directory (Directory());
// - AddTitle / AddTransfer to put items into payment 500, Run() to run the layout as its
//   generator export does, Findings() to run the layout's own checks alone;
// - readers of what the run left: the file's records, the log, the payment's situation, the
//   account counters, and the golden files.
// A layout's test derives from it, names its layout (NewLayout) and adds its rows (AddRows).

#include "common/clock.h"
#include "data/sql_dataset.h"
#include "remittance/run.h"
#include "screens/ui_service.h"
#include "test_database.h"
#include "vantofin/remittance.h"

#include "print_qstring.h"
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTime>
#include <QVariantMap>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

namespace vanto::testing {

// The payment every layout test sends.
constexpr int kPayment = 500;

// `base` with the values of `overrides` put over it.
QVariantMap Merged(QVariantMap base, const QVariantMap& overrides);

// A text written in UTF-8 in the test source.
QString S(const char* text);

// The detail records (type "3") of a 240-character file whose segment letter is `segment`, in
// file order.
QStringList Segments(const QStringList& records, QChar segment);

// The payment-list and confirmation screens as the host hands them over, built from the host's
// own statements and standing on payment 500.
struct HostScreens {
    data::SqlDataset payment;
    data::SqlDataset parameters;
    data::SqlDataset items;
    data::SqlDataset sequence; // the day's next file sequence
    data::SqlDataset batches;
    vantofin::TF_Enviar_Pagamento_Banco list;
    vantofin::TF_Enviar_Pagamento_Banco_Senha confirmation;

    HostScreens();
};

// How a run ended, and the confirmation screen as the run left it.
struct Outcome {
    QString error; // empty unless the run ended with an error
    vantofin::TF_Enviar_Pagamento_Banco_Senha confirmation;
};

// What differs from one bank's layout test to the next, apart from its rows.
struct LayoutTestSetup {
    QTime time;                   // the clock's time of day on 15/12/2026
    QVariantMap modalityDefaults; // columns every modality record of AddTitle starts with
    QVariantMap transferDefaults; // columns every transfer of AddTransfer starts with
};

// While it lives, the system's temporary folder is one that does not exist: a run cannot keep its
// items between its passes there, and reads them from the database again to write the file.
class NoTemporaryFolder {
public:
    NoTemporaryFolder();
    ~NoTemporaryFolder();
    NoTemporaryFolder(const NoTemporaryFolder&) = delete;
    NoTemporaryFolder& operator=(const NoTemporaryFolder&) = delete;

private:
    QTemporaryDir parent_;
    std::optional<QByteArray> saved_;
};

class LayoutTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    QString Directory() const { return folder_.path() + QLatin1Char('/'); }
    // The file the run writes: the first of 15 December.
    QString FilePath() const { return Directory() + QStringLiteral("PG151200.REM"); }

    // A payable title of the payment with its modality record; the item's key is 7000 + key.
    // The title is of company 1 and supplier 100, NF<key>, issued on 01/12, due on 16/12, 100.00.
    void AddTitle(int key, const QVariantMap& title, const QVariantMap& modality);
    // A transfer of the payment to account 20: document TRF-1, 5000.00, modality 01.
    void AddTransfer(int key, const QVariantMap& overrides);

    // The run as the generator export runs it. A silent abort is its normal way to stop; an error
    // is handed back in the outcome for the test to judge.
    Outcome Run();
    // The layout's own findings for the payment's items, without the rest of the run.
    QStringList Findings();

    // The log's texts, in the order they were written.
    QStringList LogMessages();
    // Log rows as "title|supplier|text", in the order they were written.
    QStringList LogRows();

    QStringList UiLines() const;
    QStringList FilesWritten() const;
    QByteArray Bytes(const QString& path) const;
    // The records of the one file the run wrote, whatever name the run left it under.
    QStringList Records() const;
    // The records of the file at `path`, without their CR LF.
    QStringList Records(const QString& path) const;
    // The golden file `name`. VANTO_UPDATE_GOLDEN=1 first rewrites it with `written`; check every
    // field of a rewritten file against the bank's layout before it is committed.
    QByteArray Golden(const QString& name, const QByteArray& written) const;
    // Runs with no temporary folder to keep the items in between the passes, so that the writing
    // pass reads them from the database again, and expects the golden file `name` all the same.
    void ExpectGoldenWithoutKeptItems(const QString& name);

    QString Situation();
    // Back to the approved payment with no items, log rows, output or files: the next case of a
    // table starts from nothing.
    void ResetPayment();
    // What a validation case must come to: with findings, each logged, no file and the payment
    // still approved; without, the file sent.
    void ExpectValidation(const QStringList& expected);
    // The remittance counter of the account's parameters.
    qint64 Counter(int account);

    void Exec(const char* sql) { db_.Exec(QString::fromUtf8(sql)); }
    void Insert(const QString& table, const QVariantMap& row);

protected:
    explicit LayoutTest(LayoutTestSetup setup) : setup_(std::move(setup)) {}

    // The layout under test, new for each run.
    virtual std::unique_ptr<remittance::Layout> NewLayout() const = 0;
    // The bank's rows: companies 1 and 2, banks, branches, account 10 (paying) and account 20
    // (the transfers' destination), suppliers 100 and 101, and the paying account's parameters
    // with Directory() as its remittance directory.
    virtual void AddRows() = 0;

    TestDatabase db_;
    QTemporaryDir folder_;
    QString output_;
    QTextStream stream_{&output_};
    std::unique_ptr<ui::HeadlessUi> ui_;

private:
    LayoutTestSetup setup_;
};

} // namespace vanto::testing
