/*
 * Runs a bank remittance end to end against a test database and a temporary folder, then compares
 * the written file, the changed rows and the operator's dialog lines with what is expected. The
 * main fixture pins the clock and seeds one approved payment; Send() builds the screens and a run
 * around a small made-up layout and turns the run's exceptions into an Outcome. Tests steer a run
 * through the layout's public fields, scripted dialog answers, faulty system calls and refusals
 * set in the database. Database, folder and layout outlive a single Send(), so a test that sends
 * more than once builds on what the previous run left or resets it first. Claims by competing
 * sessions, the file check and the code page encoding are tested by direct calls instead.
 */
#include "headless_scope.h"
#include "layout_fixture.h"
#include "test_database.h"

#include "common/clock.h"
#include "common/errors.h"
#include "data/sql_dataset.h"
#include "remittance/bank_file.h"
#include "remittance/check_file.h"
#include "remittance/fields.h"
#include "remittance/log_report.h"
#include "remittance/record.h"
#include "remittance/run.h"
#include "text/text.h"

#include "data/schema.h"
#include "data/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <tuple>
#include <vector>

namespace vanto::remittance {
namespace {

using testing::HeadlessScope;
using testing::HostScreens;
using testing::TestDatabase;

// Much of the SQL below spells these keys out as 500, 10 and 20, so changing a constant alone
// leaves the seeded rows and the queries pointing at different keys.
constexpr qint64 kPayment = 500;
constexpr qint64 kPayingAccount = 10;
// Seeded as an account of company 2 and used as the destination of each transfer. That is the 2
// the blank-modality test expects in the supplier column of a transfer's log row.
constexpr qint64 kOtherAccount = 20;
// Both check digits hold. The first twelve digits weighted 5,4,3,2,9,8,7,6,5,4,3,2 sum to 102,
// which leaves 3 modulo 11 and gives 11 - 3 = 8. With that 8 appended and weights starting at 6
// the sum is 120, which leaves 10 and gives 1.
const QString kValidCnpj = QStringLiteral("11.222.333/0001-81");

// The expected text passes through ui::OneLine, so a test can write a message with its line breaks
// in place and still compare it with one line of the headless screen.
QString Information(const QString& text) {
    return QStringLiteral("[information] ") + ui::OneLine(text);
}

// A 500-character layout for bank 237 "CNAB 500": header, one detail per item (supplier's name
// and amount), trailer with the line count, so that a sound run passes the file check.
class TestLayout : public Layout {
public:
    // Tests edit this between runs. Variant() returns a reference to it, so the next Send() works
    // by the changed rules without a new layout.
    RunVariant variant{.layout = QStringLiteral("teste"), .programTag = 7326};
    bool longDetail = false;    // the first detail one character too long
    int failAtDetail = -1;      // throws instead of writing this detail (0-based)
    QString ownFinding;         // logged by the layout's own check on every item
    bool sawFinalName = false;  // the final name existed while records were written
    bool statesAmounts = false; // states each title item's amount, to be stored with the item

    const RunVariant& Variant() const override { return variant; }

    // Log() gets the text alone; the run adds the title and supplier of the item it stands on. A
    // finding on title 1000 of supplier 100 therefore shows up as "1000|100|...".
    void Validate(RemittanceRun& run) override {
        if (!ownFinding.isEmpty()) {
            run.Log(ownFinding);
        }
    }

    // Writes the records with one running line number: two items give header 1, details 2 and 3,
    // trailer 4. The totals are raised in the same loop as the records, because the check after
    // writing compares them with the file and with the amount expected.
    void Write(RemittanceRun& run) override {
        // Once true it stays true, so a sighting in an earlier run of this layout object is not
        // lost.
        sawFinalName = sawFinalName || QFileInfo::exists(run.FilePath());
        qint64 line = 1;
        // The arguments are first position, length and value. The fields must fill the record
        // without a gap: 1 + 493 + 6 = 500.
        run.WriteRecord(RecordWriter(QStringLiteral("header"), 500)
                            .Number(1, 1, QStringLiteral("0"))
                            .Text(2, 493, QStringLiteral("REMESSA TESTE"))
                            .Number(495, 6, line)
                            .Record());
        // A reference, so the loop moves the run's own cursor. First() rewinds it wherever an
        // earlier step left it, and with no items the loop body is skipped, leaving header and
        // trailer.
        vantofin::Dataset& items = run.Items();
        int detail = 0;
        for (items.First(); !items.Eof(); items.Next(), ++detail) {
            // Tested before the record is built: with failAtDetail at 1 the header and the first
            // detail have already been handed to the run when this throws. The default -1 matches
            // no item, since counting starts at 0.
            if (detail == failAtDetail) {
                throw Error(QStringLiteral("database gone"));
            }
            // Rounded to whole cents once. The record, the stated amount and the total all use
            // this number, so they cannot drift apart by a cent.
            const qint64 cents = FieldCents(items, QStringLiteral("VALOR_BRUTO"));
            // Positions 1, 2-41, 42-56, 57-494 and 495-500: 1 + 40 + 15 + 438 + 6 = 500
            // characters. Tests that read a field back use 0-based offsets, so the amount at
            // position 42 is mid(41, 15).
            QString record =
                RecordWriter(QStringLiteral("detail"), 500)
                    .Number(1, 1, QStringLiteral("1"))
                    .Text(2, 40, FieldText(items, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")))
                    .Number(42, 15, cents)
                    .Text(57, 438, QString())
                    .Number(495, 6, ++line)
                    .Record();
            if (longDetail && detail == 0) {
                record += QLatin1Char(' ');
            }
            run.WriteRecord(record);
            // The amount is tied to the item's key rather than to its place in the file. The one
            // test that turns this on sends title items only.
            if (statesAmounts) {
                run.StateItemAmount(items.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")),
                                    cents);
            }
            // Kept in cents here, while the host's confirmation shows currency units: 50000 cents
            // appear there as 500.0.
            run.Totals().amountWrittenCents += cents;
            ++run.Totals().detailCount;
        }
        // The line number is raised before it is written, so the trailer states the number of
        // lines including itself. The file check refuses any other count.
        run.WriteRecord(RecordWriter(QStringLiteral("trailer"), 500)
                            .Number(1, 1, QStringLiteral("9"))
                            .Text(2, 493, QString())
                            .Number(495, 6, ++line)
                            .Record());
    }
};

// Finished means only that Execute() returned. A run with nothing to send and a run whose file
// failed the check both end that way, so tests look at the file and the rows as well. Aborted goes
// with a message already shown to the operator, Failed with an Error whose text the host would
// have to show.
enum class End { Finished, Aborted, Failed };

// Holds copies of everything a test looks at, because the headless screen, the host screens and
// the run are gone when Send() returns.
struct Outcome {
    End end = End::Finished;
    // Filled only when end is Failed; after an abort the explanation is in lines.
    QString error;
    // What the screen recorded, in order: messages, and for each file dialog a line with the
    // answer given.
    QStringList lines;
    QString reportLine; // the line a report of this run would be announced with
    // A failed file check does not throw, so this is how it is told apart from a sent payment when
    // end is Finished.
    bool checkFailed = false;
    // The host's confirmation screen as the run left it, with the amounts written and expected.
    vantofin::TF_Enviar_Pagamento_Banco_Senha confirmation;
};

// GoogleTest builds a new fixture object for each test, so the database object, the folder, the
// layout and the hook start afresh. Only the clock is shared by the process and has to be put
// back.
class RunTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this function, but GoogleTest then skips the test body, so no
    // test runs on a half-seeded database.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The trailing slash matters: tests form full paths by appending the file name directly to
        // this text.
        directory = folder.path() + QStringLiteral("/remessas/");
        ASSERT_TRUE(QDir().mkpath(directory));
        // File names start with the day and month of this moment: the 15th of the 12th with
        // sequence 00 gives PG151200. Without a pinned clock the names expected below would hold
        // on one day of the year.
        Clock::Fix(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));

        Exec("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
             "VALUES (1, 'Vanto Agro Ltda', '11.444.777/0001-61')");
        Exec("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
             "VALUES (2, 'Vanto Armazens Ltda', '11.444.777/0002-42')");
        // Bank and layout name choose the format the file check applies, so 'CNAB 500' has to
        // agree with the 500-character records TestLayout writes.
        Exec("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) "
             "VALUES (237, 'BANCO TESTE', 'CNAB 500')");
        Exec("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) "
             "VALUES (1, 237, '1234')");
        // The paying account belongs to company 1 and the other to company 2. The account key
        // doubles as the account number.
        for (const qint64 account : {kPayingAccount, kOtherAccount}) {
            db.Exec(
                QStringLiteral("INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                               "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA) "
                               "VALUES (:conta, 1, :empresa, :conta, '0')"),
                {{QStringLiteral("conta"), account},
                 {QStringLiteral("empresa"), account == kPayingAccount ? 1 : 2}});
            // Both accounts start with their counter at 7, so a test can tell a counter that moved
            // to 8 from one left alone. They also share one remittance folder.
            db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                   "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                   "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) "
                                   "VALUES (:conta, 237, :diretorio, 7)"),
                    {{QStringLiteral("conta"), account}, {QStringLiteral("diretorio"), directory}});
        }
        AddSupplier(100, QStringLiteral("Aço Fino Ltda"), QStringLiteral("J"), kValidCnpj);
        // The payment date is the day after the pinned clock. That keeps apart the two dates
        // behind a file name: today's gives the prefix, the payment's decides which earlier files
        // count for the sequence. 'A' is approved, the state from which a run can claim the
        // payment.
        Exec("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
             "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) "
             "VALUES (500, 42, 10, '2026-12-16', 'A')");
    }

    // Clock::Fix acts on the whole process, so a time left pinned would leak into tests that run
    // later. GoogleTest calls TearDown after a failed body too.
    void TearDown() override { Clock::Fix(std::nullopt); }

    // For statements without bound values. The text is read as UTF-8, so accented literals in the
    // source arrive intact.
    void Exec(const char* sql) { db.Exec(QString::fromUtf8(sql)); }

    // The type decides which document is meant: the document test expects "CNPJ" in the finding
    // for type J and "CPF" for type F.
    void AddSupplier(qint64 code, const QString& name, const QString& type,
                     const QString& document) {
        db.Exec(QStringLiteral("INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, "
                               "TIPO_PESSOA, CGC) VALUES (:codigo, :nome, :tipo, :cgc)"),
                {{QStringLiteral("codigo"), code},
                 {QStringLiteral("nome"), name},
                 {QStringLiteral("tipo"), type},
                 {QStringLiteral("cgc"), document}});
    }

    // A title of the supplier in the payment, paid by one modality record.
    void AddTitle(qint64 key, qint64 supplier, const QString& amount,
                  const QString& modality = QStringLiteral("01"), bool settled = false) {
        // One key serves the title, its modality record and the payment item. A test can therefore
        // use 1000 in a log row, in a refusal condition on the item and in the number NF-1000
        // alike. A settled title differs only in having a settlement date instead of null.
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                               "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, "
                               "DATA_VENCIMENTO, VALOR, DATA_BAIXA) VALUES (:t, 1, :f, :n, "
                               "'2026-11-01', '2026-12-16', :v, :baixa)"),
                {{QStringLiteral("t"), key},
                 {QStringLiteral("f"), supplier},
                 {QStringLiteral("n"), QStringLiteral("NF-%1").arg(key)},
                 {QStringLiteral("v"), amount},
                 {QStringLiteral("baixa"),
                  settled ? QVariant(QStringLiteral("2026-12-01")) : QVariant()}});
        // The modality record carries the title's full amount, so each title is paid by one item.
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                               "(ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                               "MODALIDADE_PAGAMENTO, VALOR) VALUES (:t, :t, :m, :v)"),
                {{QStringLiteral("t"), key},
                 {QStringLiteral("m"), modality},
                 {QStringLiteral("v"), amount}});
        // Ties the title to payment 500; without this row the run would not list it.
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                               "(SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                               "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                               "VALUES (:t, 500, :t, :t)"),
                {{QStringLiteral("t"), key}});
    }

    // A transfer to the account of company 2, with no title behind it. The run lists it together
    // with the title items, and a finding about it is logged with title key 0.
    void AddTransfer(qint64 key, const QString& amount, const QString& modality) {
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
                               "(ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
                               "SEQUENCIAL_CONTA_DESTINO, DOCUMENTO, VALOR, MODALIDADE_PAGAMENTO) "
                               "VALUES (:k, 500, 20, 'TR', :v, :m)"),
                {{QStringLiteral("k"), key},
                 {QStringLiteral("v"), amount},
                 {QStringLiteral("m"), modality}});
    }

    // Has no WHERE, so both accounts change. It takes a QVariant so that a test can store null as
    // well as text. It only updates: once the parameter rows are deleted it has no effect.
    void SetDirectory(const QVariant& text) {
        db.Exec(QStringLiteral("UPDATE VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                               "SET DIRETORIO_ARQUIVO_REMESSA = :d"),
                {{QStringLiteral("d"), text}});
    }

    // Plays the host for one run: list the payment, let another session interfere if the test asks
    // for it, execute, then collect the results. Answers are used up in order, one for each file
    // dialog. Each call makes a new run, so totals start afresh while database, folder and layout
    // carry over.
    Outcome Send(const QStringList& answers = {}, FileCalls* calls = nullptr) {
        // Stands for the whole run, so that a dialog is answered from the script and recorded.
        HeadlessScope ui(answers);
        HostScreens host;
        if (afterListing) {
            afterListing(); // what another session does once the host listed the payment
        }
        RemittanceRun run(host.list, host.confirmation, layout);
        // With no calls given, the run keeps its own system calls.
        if (calls != nullptr) {
            run.UseFileCalls(*calls);
        }
        Outcome outcome;
        // Handlers are tried in order. Abort stands first so that it is counted as an abort even
        // if it can also be caught as an Error. An exception of another kind leaves Send() and
        // fails the test.
        try {
            run.Execute();
        } catch (const Abort&) {
            outcome.end = End::Aborted;
        } catch (const Error& e) {
            outcome.end = End::Failed;
            outcome.error = e.Message();
        }
        // Read while the scope is alive, since it owns both the recorded lines and the folder the
        // report path is built from.
        outcome.lines = ui.Lines();
        outcome.reportLine = QStringLiteral("[report] ") + ui.Folder() +
                             QStringLiteral("/reports/Inconsistencias_Arquivo_Remessa_Pag-For.pdf");
        outcome.checkFailed = run.FileCheckFailed();
        outcome.confirmation = host.confirmation;
        return outcome;
    }

    QVariant Scalar(const char* sql) { return db.Scalar(QString::fromUtf8(sql)); }
    QString Situation() {
        return Scalar("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = 500")
            .toString();
    }
    // Returned as a variant because null and empty text mean different things here: only null says
    // that no file was ever recorded.
    QVariant StoredName() {
        return Scalar("SELECT NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = 500");
    }
    // The counter a recorded run raises by one; a failed run must leave it where it was.
    qint64 Counter(qint64 account) {
        return db
            .Scalar(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM "
                                   "VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                   "WHERE SEQUENCIAL_CONTA_CORRENTE = :c"),
                    {{QStringLiteral("c"), account}})
            .toLongLong();
    }
    // Log rows as "title|supplier|text".
    QStringList LogRows() {
        QStringList rows;
        data::SqlDataset log;
        log.SetSql(QStringLiteral("SELECT * FROM VANTO_FIN.LOG_REMESSA_PAGFOR"));
        log.Open();
        // Eof() is tested before the first row is read, so an empty log gives an empty list.
        for (; !log.Eof(); log.Next()) {
            rows << FieldText(log, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")) + QLatin1Char('|') +
                        FieldText(log, QStringLiteral("CODIGO_FORNECEDOR")) + QLatin1Char('|') +
                        FieldText(log, QStringLiteral("OBSERVACAO"));
        }
        return rows;
    }
    // Hidden files too: a temporary left behind shows here.
    QStringList Files() const {
        // The folder is read anew on each call and listed by name, so "PG151200.REM" comes before
        // "PG151200.REM.ERRO" in the expected lists. Subfolders are left out.
        return QDir(directory).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    // Creates an empty file, or empties an existing one. A failed ASSERT here returns to the test,
    // which goes on.
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A file that cannot be opened reads as empty, the same as one with no content. Tests that
    // care check Files() or the size too.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Recording changes three things together: the situation, the file name and the paying
    // account's counter. All three must still be as seeded. It fits only runs that leave the
    // payment approved and the parameter row in place.
    void ExpectNotRecorded() {
        EXPECT_EQ(Situation(), QStringLiteral("A"));
        EXPECT_TRUE(StoredName().isNull());
        EXPECT_EQ(Counter(kPayingAccount), 7);
    }

    TestDatabase db;
    // Deletes its directory with everything in it when the fixture goes.
    QTemporaryDir folder;
    QString directory;
    // Outlives the runs made in a test, so changed settings and sawFinalName persist from one
    // Send() to the next.
    TestLayout layout;
    // Empty unless a test sets it, in which case Send() calls it between the host's listing and
    // the run.
    std::function<void()> afterListing;
};

// The plain good case, with both kinds of item: 150.25 + 49.75 + 300.00 make the 500.00 expected
// at the end.
TEST_F(RunTest, ASoundPaymentIsWrittenOnceCheckedAndRecorded) {
    AddTitle(1000, 100, QStringLiteral("150.25"));
    AddTitle(1001, 100, QStringLiteral("49.75"));
    AddTransfer(7, QStringLiteral("300.00"), QStringLiteral("01"));

    const Outcome outcome = Send();

    const QString path = directory + QStringLiteral("PG151200.REM");
    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    EXPECT_EQ(outcome.lines, QStringList{Information(QStringLiteral("Arquivo ") + path +
                                                     QStringLiteral(" gerado !"))});
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM")});
    const QByteArrayList records = Read(path).split('\n');
    ASSERT_EQ(records.size(), 6); // header, three details, trailer, and the end after the last
    for (int i = 0; i < 5; ++i) {
        // Splitting at the line feed leaves the carriage return on each piece: 500 characters plus
        // one.
        EXPECT_EQ(records[i].size(), 501) << "record " << i;
        EXPECT_TRUE(records[i].endsWith('\r')) << "record " << i;
    }
    EXPECT_TRUE(records[5].isEmpty());
    // The supplier's name in the banks' code page: one byte for the "ç".
    EXPECT_EQ(records[1].mid(1, 13), QByteArray("A\xE7o Fino Ltda"));

    // From here on the recording is checked: state sent, name stored without its extension, and
    // the counter moved from 7 to 8.
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    EXPECT_EQ(StoredName().toString(), QStringLiteral("PG151200"));
    EXPECT_EQ(Counter(kPayingAccount), 8);
    EXPECT_EQ(Counter(kOtherAccount), 7); // another account's counter is left alone
    EXPECT_TRUE(LogRows().isEmpty());
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 500.0);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 500.0);
}

// 10.005 becomes 1001 cents and 10.004 becomes 1000, together 20.01. The binary number nearest to
// 10.005 lies slightly below it, so multiplying a plain double by 100 and rounding would give 1000
// for the first title and break this test.
TEST_F(RunTest, AmountsAreRoundedHalfAwayFromZeroBeforeTheyAreSummedAndCompared) {
    AddTitle(1000, 100, QStringLiteral("10.005"));
    AddTitle(1001, 100, QStringLiteral("10.004"));

    const Outcome outcome = Send();

    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.checkFailed);
    const QByteArrayList records = Read(directory + QStringLiteral("PG151200.REM")).split('\n');
    ASSERT_GE(records.size(), 3);
    // The 15-digit amount starts at position 42 of the record, which is offset 41 here.
    EXPECT_EQ(records[1].mid(41, 15), QByteArray("000000000001001"));
    EXPECT_EQ(records[2].mid(41, 15), QByteArray("000000000001000"));
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 20.01);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 20.01);
    EXPECT_EQ(Situation(), QStringLiteral("E"));
}

// No item is added, so both runs see an empty payment and only the variant's flag differs. The
// first run leaves the payment approved, which is what lets the second one send it.
TEST_F(RunTest, APaymentWithoutItemsWritesNothingWhereTheLayoutSaysSo) {
    layout.variant.nothingWhenNoItems = true;
    const Outcome quiet = Send();
    EXPECT_EQ(quiet.end, End::Finished);
    EXPECT_TRUE(quiet.lines.isEmpty());
    EXPECT_TRUE(Files().isEmpty());
    ExpectNotRecorded();

    // The other layouts send a file of header and trailer.
    layout.variant.nothingWhenNoItems = false;
    // Header and trailer alone, numbered 1 and 2, also pass the file check with all totals at
    // zero.
    EXPECT_EQ(Send().end, End::Finished);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM")});
    EXPECT_EQ(Situation(), QStringLiteral("E"));
}

// One bad title stops the whole file: the two sound ones are not sent without it. The operator
// sees the report first and then the cancellation.
TEST_F(RunTest, ASettledTitleAmongManyIsLoggedReportedAndStopsTheFile) {
    AddSupplier(200, QStringLiteral("Fretes Sul"), QStringLiteral("J"), kValidCnpj);
    AddTitle(1000, 100, QStringLiteral("10.00"));
    // Placed between two sound titles, so a check that looked only at the first or the last item
    // would miss it.
    AddTitle(1001, 200, QStringLiteral("20.00"), QStringLiteral("01"), /*settled=*/true);
    AddTitle(1002, 100, QStringLiteral("30.00"));

    const Outcome outcome = Send();

    EXPECT_EQ(outcome.end, End::Aborted);
    EXPECT_EQ(outcome.lines,
              (QStringList{outcome.reportLine,
                           Information(QStringLiteral("Envio do arquivo cancelado !"))}));
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("1001|200|Título já está liquidado!")});
    EXPECT_TRUE(Files().isEmpty());
    ExpectNotRecorded();
}

// The log is judged as a whole: a line about title 999, which is not part of this payment, blocks
// the run although the payment itself has no finding.
TEST_F(RunTest, LinesLeftInTheLogStopEveryRunUnlessTheLayoutEmptiesItFirst) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    // No columns are named, so the values follow the table's own order: title, supplier, text.
    Exec("INSERT INTO VANTO_FIN.LOG_REMESSA_PAGFOR VALUES (999, 1, 'de outro envio')");

    const Outcome blocked = Send();
    EXPECT_EQ(blocked.end, End::Aborted);
    EXPECT_TRUE(Files().isEmpty());

    // The same leftover line is still there, but the run now clears the log before it validates,
    // and the payment goes out.
    layout.variant.emptiesLogFirst = true;
    const Outcome sent = Send();
    EXPECT_EQ(sent.end, End::Finished) << sent.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    EXPECT_TRUE(LogRows().isEmpty());
}

// A finding of the layout stops the file just as one of the run's own checks does.
TEST_F(RunTest, TheLayoutsOwnFindingsGoToTheSameLog) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    layout.ownFinding = QStringLiteral("Agência do favorecido não preenchida!");

    EXPECT_EQ(Send().end, End::Aborted);
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("1000|100|Agência do favorecido não "
                                                    "preenchida!")});
}

// Each case stores one form of the setting and one supplier document, then compares the log and
// the ending. Only the value 1 together with a layout that allows the check leads to a finding; 0,
// null and an absent row all mean no check.
TEST_F(RunTest, SupplierDocumentsAreCheckedOnlyWhenTheSettingIsOne) {
    struct Case {
        const char* name;
        QVariant setting; // invalid: no settings row at all
        const char* type;
        const char* document;
        DocumentCheck check;
        // Also decides the expected ending: an empty list means the payment is sent, anything else
        // that the run aborts.
        QStringList logged;
    };
    const std::vector<Case> cases{
        {"setting 1, company",
         1,
         "J",
         "11.222.333/0001-00",
         DocumentCheck::WhenParameterIsOne,
         {QStringLiteral("1000|300|CNPJ 11.222.333/0001-00 está inválido!")}},
        {"setting 1, person",
         1,
         "F",
         "123.456.789-00",
         DocumentCheck::WhenParameterIsOne,
         {QStringLiteral("1000|300|CPF 123.456.789-00 está inválido!")}},
        {"setting 0", 0, "J", "11.222.333/0001-00", DocumentCheck::WhenParameterIsOne, {}},
        {"setting null",
         QVariant(QMetaType(QMetaType::Int)),
         "J",
         "11.222.333/0001-00",
         DocumentCheck::WhenParameterIsOne,
         {}},
        {"no settings row",
         QVariant(),
         "J",
         "11.222.333/0001-00",
         DocumentCheck::WhenParameterIsOne,
         {}},
        {"layout never checks", 1, "J", "11.222.333/0001-00", DocumentCheck::Never, {}},
        {"setting 1, valid", 1, "J", "11.222.333/0001-81", DocumentCheck::WhenParameterIsOne, {}},
    };
    // One fixture serves all cases, so each starts by removing what the last one left. Rows that
    // refer to others go first: items, modalities, titles, then the supplier.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("DELETE FROM VANTO.CONFIG_VANTO");
        Exec("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR");
        Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR");
        Exec("DELETE FROM VANTO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 300");
        // Some cases send the payment. It has to be approved again, and without a stored name, so
        // that the next run can claim it and begins at sequence 00.
        Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        // With the stored name cleared the next run proposes PG151200 again. A file still lying
        // there would bring up the question about an existing file.
        for (const QString& file : Files()) {
            QFile::remove(directory + file);
        }
        // A default-constructed QVariant is invalid and adds no row. The typed null in "setting
        // null" is valid and adds a row holding null, which is what separates the two cases.
        if (c.setting.isValid()) {
            db.Exec(QStringLiteral("INSERT INTO VANTO.CONFIG_VANTO (ID, VALIDAR_CNPJ_CPF) "
                                   "VALUES (1, :v)"),
                    {{QStringLiteral("v"), c.setting}});
        }
        AddSupplier(300, QStringLiteral("Fornecedor"), QString::fromLatin1(c.type),
                    QString::fromLatin1(c.document));
        AddTitle(1000, 300, QStringLiteral("10.00"));
        layout.variant.documentCheck = c.check;

        const Outcome outcome = Send();

        EXPECT_EQ(LogRows(), c.logged);
        EXPECT_EQ(outcome.end, c.logged.isEmpty() ? End::Finished : End::Aborted);
    }
}

// Both items lack a modality, the title with two blanks and the transfer with an empty string. The
// variant then decides which of them the run reports. The transfer appears with title 0 and
// supplier code 2.
TEST_F(RunTest, ABlankModalityIsLoggedAndATransferWithTitleKeyZero) {
    struct Case {
        const char* name;
        BlankModalityCheck check;
        QStringList logged;
    };
    // The last case logs nothing, so nothing in the log stops that run. A payment that went out
    // would no longer be approved for a case after it.
    const std::vector<Case> cases{
        {"all items",
         BlankModalityCheck::AllItems,
         {QStringLiteral("1000|100|Modalidade de pagamento inválida ou não preenchida!"),
          QStringLiteral("0|2|Modalidade de pagamento inválida ou não preenchida!")}},
        {"title items only",
         BlankModalityCheck::TitleItemsOnly,
         {QStringLiteral("1000|100|Modalidade de pagamento inválida ou não preenchida!")}},
        {"the layout's own wording", BlankModalityCheck::LayoutOwn, {}},
    };
    AddTitle(1000, 100, QStringLiteral("10.00"), QStringLiteral("  "));
    AddTransfer(7, QStringLiteral("5.00"), QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the rows of the previous case would be counted again.
        Exec("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR");
        layout.variant.blankModality = c.check;
        Send();
        EXPECT_EQ(LogRows(), c.logged);
    }
}

// Fills the log directly instead of through a run, so that the report's joins are tested on their
// own.
TEST_F(RunTest, TheReportListsEveryLogLineWithItsTitleAndSupplier) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    // Supplier comes before title in this call, the reverse of the order in LogRows(): 100, 1000
    // here is "1000|100|" there.
    LogRemittanceInconsistency(QStringLiteral("Título já está liquidado!"), 100, 1000, 7326);
    LogRemittanceInconsistency(QStringLiteral("Modalidade de pagamento inválida ou não "
                                              "preenchida!"),
                               2, 0, 7326);

    TF_Relatorio_Log_Remessa_Pagfor report;
    report.QRLabel2 = QStringLiteral("Empresa: Vanto Agro Ltda");
    // The rows are read here, after the log lines exist and after the label is set that becomes
    // the first header line.
    report.Reopen();

    EXPECT_EQ(report.Title, QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
    EXPECT_EQ(report.HeaderLines.value(0), QStringLiteral("Empresa: Vanto Agro Ltda"));
    ASSERT_EQ(report.Rows.size(), 2);
    // The columns are title key, title number, supplier code, supplier name and finding.
    EXPECT_EQ(report.Rows[0], (QStringList{QStringLiteral("1000"), QStringLiteral("NF-1000"),
                                           QStringLiteral("100"), QStringLiteral("Aço Fino Ltda"),
                                           QStringLiteral("Título já está liquidado!")}));
    // A transfer has no title: neither its number nor a supplier's name.
    EXPECT_EQ(report.Rows[1],
              (QStringList{QStringLiteral("0"), QString(), QStringLiteral("2"), QString(),
                           QStringLiteral("Modalidade de pagamento inválida ou não "
                                          "preenchida!")}));
}

// A name is PG, today's day and month, then a sequence one above the highest used for the same
// payment date. After 03 and 04 comes 05, which counting the two files would not give. The earlier
// names carry other days in their prefix, so only their suffix can matter.
TEST_F(RunTest, TheFileIsNamedByTheDayAndTheSequenceOfThePaymentDate) {
    struct Case {
        const char* name;
        QStringList earlierNames; // files of other payments of the same payment date
        QString expected;
    };
    const std::vector<Case> cases{
        {"first of the day", {}, QStringLiteral("PG151200")},
        {"after 04",
         {QStringLiteral("PG101203"), QStringLiteral("PG101204")},
         QStringLiteral("PG151205")},
        {"after 99 the suffix takes three digits",
         {QStringLiteral("PG141299")},
         QStringLiteral("PG1512100")},
    };
    AddTitle(1000, 100, QStringLiteral("10.00"));
    // Belongs to the 17th, so its suffix 88 must be ignored; if it counted, the first case would
    // give 89.
    Exec("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, "
         "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, NOME_ARQUIVO) "
         "VALUES (600, 10, '2026-12-17', 'E', 'PG151288')"); // another payment date
    // Keys from 700 up are the rows a case adds, which lets the cleanup at the end of the loop
    // spare payments 500 and 600.
    qint64 key = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the name the previous case stored, since payment 500 has the payment date
        // under test and would count for the sequence. The earlier cases' files may stay, because
        // the expected names all differ.
        Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
             "WHERE SEQUENCIAL_PAGAMENTO = 500");
        for (const QString& earlier : c.earlierNames) {
            db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO "
                                   "(SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, "
                                   "DATA_PAGAMENTO, SITUACAO, NOME_ARQUIVO) "
                                   "VALUES (:k, 10, '2026-12-16', 'E', :n)"),
                    {{QStringLiteral("k"), key++}, {QStringLiteral("n"), earlier}});
        }

        const Outcome outcome = Send();

        EXPECT_EQ(outcome.lines,
                  QStringList{Information(QStringLiteral("Arquivo ") + directory + c.expected +
                                          QStringLiteral(".REM gerado !"))});
        // Stored without the extension, also when the sequence has grown to three digits.
        EXPECT_EQ(StoredName().toString(), c.expected);
        EXPECT_TRUE(QFile::exists(directory + c.expected + QStringLiteral(".REM")));
        Exec("DELETE FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO >= 700");
    }
}

// Empty text, null, blanks and an absent row all end in the same error message, under the rule
// given for each case.
TEST_F(RunTest, WithoutADirectoryTheOperatorIsToldAndNothingIsWritten) {
    struct Case {
        const char* name;
        DirectoryRule rule;
        QVariant directory;
    };
    const std::vector<Case> cases{
        {"empty text", DirectoryRule::EmptyText, QStringLiteral("")},
        {"null", DirectoryRule::EmptyText, QVariant(QMetaType(QMetaType::QString))},
        {"blank, where blank counts as missing", DirectoryRule::MissingRowOrBlank,
         QStringLiteral("   ")},
        {"no parameter row (last: it deletes the row)", DirectoryRule::MissingRowOrBlank,
         QVariant()},
    };
    AddTitle(1000, 100, QStringLiteral("10.00"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An invalid variant stands for no row at all. That case has to be the last one, because
        // SetDirectory() only updates and cannot bring the rows back.
        if (c.directory.isValid()) {
            SetDirectory(c.directory);
        } else {
            Exec("DELETE FROM VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
        }
        layout.variant.directoryRule = c.rule;

        const Outcome outcome = Send();

        EXPECT_EQ(outcome.end, End::Aborted);
        EXPECT_EQ(outcome.lines,
                  QStringList{QStringLiteral("[error] É necessário parametrizar o diretório do "
                                             "arquivo de remessa!")});
        // Checked one by one rather than with ExpectNotRecorded(): the last case has deleted the
        // row that holds the counter.
        EXPECT_EQ(Situation(), QStringLiteral("A"));
        EXPECT_TRUE(StoredName().isNull());
    }
}

// The stored folder ends without a slash. Joined to the name as it stands it would give
// ".../remessasPG151200.REM", a file beside the folder instead of in it.
TEST_F(RunTest, ADirectoryWithoutItsTrailingSeparatorStillHoldsTheFile) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    QString stored = directory;
    stored.chop(1);
    SetDirectory(stored);

    const Outcome outcome = Send();

    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM")});
    // The path that joining without a separator would produce.
    EXPECT_FALSE(QFile::exists(stored + QStringLiteral("PG151200.REM")));
}

// Whichever rule handles an existing file, cancelling the dialog ends the run with the old file's
// bytes unchanged and nothing recorded.
TEST_F(RunTest, CancelOnAnExistingFileLeavesItAloneForEveryVariant) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    const QString path = directory + QStringLiteral("PG151200.REM");
    for (const ExistingFileRule rule :
         {ExistingFileRule::AskOnce, ExistingFileRule::AskUntilFree}) {
        SCOPED_TRACE(static_cast<int>(rule));
        QFile old(path);
        // Written anew for each rule, so that a file damaged in the first round cannot hide in the
        // second.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("sent yesterday\r\n");
        old.close();
        layout.variant.existingFile = rule;

        const Outcome outcome = Send({QStringLiteral("cancel")});

        EXPECT_EQ(outcome.end, End::Aborted);
        // Two lines only, the warning and the cancelled dialog: a cancelled run must not ask
        // again, not even under AskUntilFree.
        EXPECT_EQ(outcome.lines,
                  (QStringList{QStringLiteral("[warning] O arquivo ") + path +
                                   QStringLiteral(" já existe no diretório! Por favor, digite "
                                                  "outro nome!"),
                               QStringLiteral("[file] Arquivo de remessa => (cancelled)")}));
        EXPECT_EQ(Read(path), QByteArray("sent yesterday\r\n"));
        EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM")});
        ExpectNotRecorded();
    }
}

// The chosen name is put in upper case before the test for existence. "outro.rem" therefore meets
// the existing OUTRO.REM and the operator is asked again, while "novo.rem" is free.
TEST_F(RunTest, AnotherNameChosenForAnExistingFileIsUsedWithItsFileNameInUpperCase) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    // A directory in lower case stays so: only the file name is put in upper case.
    const QString lower = folder.path() + QStringLiteral("/remessas/banco/");
    ASSERT_TRUE(QDir().mkpath(lower));
    SetDirectory(lower);
    // Two files are in the way: the proposed name causes the first question, OUTRO.REM the second.
    Touch(lower + QStringLiteral("PG151200.REM"));
    Touch(lower + QStringLiteral("OUTRO.REM"));
    layout.variant.existingFile = ExistingFileRule::AskUntilFree;

    const Outcome outcome =
        Send({lower + QStringLiteral("outro.rem"), lower + QStringLiteral("novo.rem")});

    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    // Warning, dialog, warning, dialog and the final message, hence index 2 for the second warning
    // and 4 for the result.
    EXPECT_EQ(outcome.lines.size(), 5); // asked twice: the first choice existed too
    EXPECT_EQ(outcome.lines.value(2), QStringLiteral("[warning] O arquivo ") + lower +
                                          QStringLiteral("OUTRO.REM já existe no diretório! "
                                                         "Por favor, digite outro nome!"));
    EXPECT_EQ(outcome.lines.value(4), Information(QStringLiteral("Arquivo ") + lower +
                                                  QStringLiteral("NOVO.REM gerado !")));
    // Still empty, as Touch() made it: the refused choice was not written to.
    EXPECT_EQ(Read(lower + QStringLiteral("OUTRO.REM")), QByteArray());
    EXPECT_GT(Read(lower + QStringLiteral("NOVO.REM")).size(), 0);
    EXPECT_EQ(StoredName().toString(), QStringLiteral("NOVO"));
}

// A file that was written in full but fails the check is renamed with .ERRO added, so the name a
// bank file would have stays free. The run itself ends normally; only the flag and the message
// tell.
TEST_F(RunTest, AFileThatFailsTheCheckIsSetAsideAndNotRecorded) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    AddTitle(1001, 100, QStringLiteral("20.00"));
    layout.longDetail = true;

    const Outcome outcome = Send();

    const QString path = directory + QStringLiteral("PG151200.REM");
    EXPECT_EQ(outcome.end, End::Finished);
    EXPECT_TRUE(outcome.checkFailed);
    EXPECT_EQ(outcome.lines, QStringList{Information(
                                 QStringLiteral("Arquivo com erro na linha 2 (Tamanho inválido).\r"
                                                "Tente gerá-lo novamente!"))});
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM.ERRO")});
    ExpectNotRecorded();

    // The next run proposes the same name again: nothing was recorded under it.
    layout.longDetail = false;
    // The .ERRO file from the first run is still in the folder and does not stand in the way of
    // the same name.
    EXPECT_EQ(Send().end, End::Finished);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(StoredName().toString(), QStringLiteral("PG151200"));
}

// The system calls behind the file, failing as told, and watching the final name meanwhile.
class FaultyCalls : public FileCalls {
public:
    // Has to be set before the run starts, because Watch() looks for exactly this path.
    QString finalPath;
    qint64 writableBytes = -1; // a write beyond them fails with writeError; -1: no limit
    int writeError = ENOSPC;
    int syncError = 0; // the flush fails with it
    bool sawFinalName = false;

    // Lets writableBytes through and then fails, however the run divides its writes. With 700, the
    // header with its line end takes 502 bytes and 198 bytes of the first detail follow; the next
    // call fails. The run must therefore go on after a short write to learn of the error.
    ssize_t Write(int fd, const char* data, std::size_t size) override {
        Watch();
        if (writableBytes >= 0) {
            // Reached at the first call when the limit is 0, so not one byte is written in that
            // case.
            if (written_ >= writableBytes) {
                // The caller learns the reason from errno, as with the system's own write, so it
                // must be set before -1 is returned.
                errno = writeError;
                return -1;
            }
            // A short write, as a device that fills up gives it.
            size = std::min<std::size_t>(size, static_cast<std::size_t>(writableBytes - written_));
        }
        const ssize_t done = FileCalls::Write(fd, data, size);
        // An error returns -1, which must not be taken off the count.
        written_ += done > 0 ? done : 0;
        return done;
    }
    // A failing flush does not reach the real one. All bytes have been written by then, so this
    // covers errors the device reports only at the end.
    int Sync(int fd) override {
        Watch();
        if (syncError != 0) {
            errno = syncError;
            return -1;
        }
        return FileCalls::Sync(fd);
    }

private:
    // Keeps a sighting once made. It is called at the start of each write and flush, before the
    // call does its own work.
    void Watch() { sawFinalName = sawFinalName || QFileInfo::exists(finalPath); }
    // Counts over the life of the object, so each run that needs the full limit needs a new
    // FaultyCalls.
    qint64 written_ = 0;
};

// Two observers look for the final name: the layout while it produces records and the system calls
// while bytes are written and flushed. Neither may see it, so the records must go to a temporary
// that takes the name afterwards.
TEST_F(RunTest, TheFinalNameAppearsOnlyForACheckedFile) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    AddTitle(1001, 100, QStringLiteral("20.00"));
    const QString path = directory + QStringLiteral("PG151200.REM");
    FaultyCalls calls;
    calls.finalPath = path;

    const Outcome outcome = Send({}, &calls);

    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    EXPECT_FALSE(layout.sawFinalName);
    EXPECT_FALSE(calls.sawFinalName); // neither while writing nor at the flush
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM")}); // no temporary left
    EXPECT_EQ(Situation(), QStringLiteral("E"));
}

// Whatever step fails, the outcome is the same: an Error that says nothing was sent, an empty
// folder and a payment still approved. Only the reason in the text differs.
TEST_F(RunTest, AWriteOrFlushErrorLeavesNoFileAndThePaymentApproved) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    AddTitle(1001, 100, QStringLiteral("20.00"));
    const QString path = directory + QStringLiteral("PG151200.REM");
    const QString notSent =
        QStringLiteral("\nNenhum arquivo foi gerado e o pagamento não foi marcado como enviado.");
    // A full disk has a sentence of its own, the same whether a write or the flush reports it.
    const QString diskFull =
        QStringLiteral("Disco cheio: não há espaço para gravar o arquivo ") + path + u'.';
    struct Case {
        const char* name;
        int failAtDetail;
        qint64 writableBytes;
        int syncError;
        QString error;
    };
    // Values are failAtDetail, writableBytes and syncError, with -1, -1 and 0 as their "no fault"
    // settings. The text for a lost device comes from the system, so the test asks strerror for it
    // instead of spelling it out.
    const std::vector<Case> cases{
        {"error in the layout", 1, -1, 0,
         QStringLiteral("Erro ao gravar o arquivo ") + path + QStringLiteral(":\ndatabase gone") +
             notSent},
        {"disk full in the middle of a record", -1, 700, 0, diskFull + notSent},
        {"disk full before the first byte", -1, 0, 0, diskFull + notSent},
        {"disk full at the flush", -1, -1, ENOSPC, diskFull + notSent},
        {"device lost at the flush (power cut)", -1, -1, EIO,
         QStringLiteral("Erro ao gravar o arquivo ") + path + QStringLiteral(": ") +
             QString::fromLocal8Bit(std::strerror(EIO)) + notSent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout is shared by all cases, so the first case's fault must be switched off again;
        // the later cases do it with -1.
        layout.failAtDetail = c.failAtDetail;
        // A new object for each case, because the count of written bytes would otherwise carry
        // over.
        FaultyCalls calls;
        calls.finalPath = path;
        calls.writableBytes = c.writableBytes;
        calls.syncError = c.syncError;

        const Outcome outcome = Send({}, &calls);

        EXPECT_EQ(outcome.end, End::Failed);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_FALSE(calls.sawFinalName);
        EXPECT_EQ(Files(), QStringList()); // neither the final name nor the temporary
        // An approved payment is also what allows the next case to run.
        ExpectNotRecorded();
    }
}

// A real full disk: a tiny tmpfs mounted on the remittance folder. Mounting needs the right to
// (root in most containers and CI machines); without it the injected full disk above stands in.
TEST_F(RunTest, ARealFullDiskIsReportedAsSuch) {
    const QString small = folder.path() + QStringLiteral("/cheio/");
    ASSERT_TRUE(QDir().mkpath(small));
    // Mount takes the path as bytes in the file system's encoding. A failure here skips the test
    // before the guard below exists, so nothing unmounted is ever released.
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=8k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    // Releases the mount on each way out of the test, early returns included, and before the
    // fixture deletes its folder. MNT_DETACH detaches it even if something still holds it open.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(small)};
    SetDirectory(small);
    // With the line ends that is 40 x 502 = 20080 bytes before header and trailer, against 8192
    // bytes of space.
    for (qint64 key = 1000; key < 1040; ++key) { // 40 records of 500: more than 8k
        AddTitle(key, 100, QStringLiteral("10.00"));
    }

    const Outcome outcome = Send();

    EXPECT_EQ(outcome.end, End::Failed);
    EXPECT_EQ(outcome.error,
              QStringLiteral("Disco cheio: não há espaço para gravar o arquivo ") + small +
                  QStringLiteral("PG151200.REM.\nNenhum arquivo foi gerado e o pagamento não "
                                 "foi marcado como enviado."));
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList());
    ExpectNotRecorded();
}

// Under AskOnce the name is not asked for twice. If the operator keeps a name that exists, the run
// gives up rather than write over the file.
TEST_F(RunTest, AnExistingFileIsNeverReplaced) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    const QString path = directory + QStringLiteral("PG151200.REM");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("sent yesterday\r\n");
    old.close();
    layout.variant.existingFile = ExistingFileRule::AskOnce;

    // The operator keeps the proposed name in the one dialog this variant shows.
    const Outcome outcome = Send({QStringLiteral("ok")});

    // An abort with a message on the screen. The same clash found only after writing, as in the
    // next test, ends as a failure instead.
    EXPECT_EQ(outcome.end, End::Aborted);
    // Index 2, after the first warning and the dialog the operator confirmed.
    EXPECT_EQ(outcome.lines.value(2), QStringLiteral("[warning] O arquivo ") + path +
                                          QStringLiteral(" já existe e não será substituído. "
                                                         "Envio do arquivo cancelado !"));
    EXPECT_EQ(Read(path), QByteArray("sent yesterday\r\n"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM")});
    ExpectNotRecorded();
}

// The name is free when the run chooses it and taken when the finished file should receive it. The
// run must notice at that moment, so a check made beforehand is not enough.
TEST_F(RunTest, ANameTakenWhileTheFileWasWrittenIsNotReplaced) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    const QString path = directory + QStringLiteral("PG151200.REM");
    // Another program puts a file under the name between the choice and the rename.
    class Intruder : public FileCalls {
    public:
        QString path;
        // The flush comes after the records and before the final name is taken, which puts the
        // intruder's file in exactly that gap.
        int Sync(int fd) override {
            QFile other(path);
            if (other.open(QIODevice::WriteOnly)) {
                other.write("outro\r\n");
            }
            return FileCalls::Sync(fd);
        }
    } intruder;
    intruder.path = path;

    const Outcome outcome = Send({}, &intruder);

    EXPECT_EQ(outcome.end, End::Failed);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("O arquivo ") + path +
                                       QStringLiteral(" já existe e não foi substituído.")))
        << outcome.error.toStdString();
    EXPECT_EQ(Read(path), QByteArray("outro\r\n"));
    // The intruder keeps the name and its content; the run's own file is set aside under .ERRO.
    EXPECT_EQ(Files(),
              (QStringList{QStringLiteral("PG151200.REM"), QStringLiteral("PG151200.REM.ERRO")}));
    ExpectNotRecorded();
}

// The run does not create the configured folder. The error names the full path, so the operator
// can see which setting is wrong.
TEST_F(RunTest, AFileThatCannotBeCreatedIsNamedInTheError) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    const QString missing = folder.path() + QStringLiteral("/nao-existe/");
    SetDirectory(missing);

    const Outcome outcome = Send();

    EXPECT_EQ(outcome.end, End::Failed);
    // Only the beginning is compared; the text after the path is left open.
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("Não foi possível criar o arquivo de "
                                                        "remessa ") +
                                         missing + QStringLiteral("PG151200.REM")))
        << outcome.error.toStdString();
    ExpectNotRecorded();
}

// The update that marks the payment as sent is refused, after the file was written. Neither a
// raised counter nor a stored name may remain, and the payment goes back to approved.
TEST_F(RunTest, RecordingIsAllOrNothing) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    // The condition singles out the change to 'E'. The earlier update that claims the payment sets
    // 'G' and has to pass, or the run would stop before writing a file.
    db.Refuse(QStringLiteral("TG_RECUSA_ENVIO"), QStringLiteral("UPDATE"),
              QStringLiteral("VANTO_FIN.PAGAMENTO_ELETRONICO"),
              QStringLiteral("NEW.SITUACAO = 'E'"), QStringLiteral("recusado"));

    const Outcome outcome = Send();

    EXPECT_EQ(outcome.end, End::Failed);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("recusado"))) << outcome.error.toStdString();
    ExpectNotRecorded(); // the counter and the name went back with the refused state
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM.ERRO")});
}

// Each statement of the recording refused in turn, the database refusing it alone (ABORT) or
// undoing the whole transaction itself (ROLLBACK, as a full disk or an I/O error does).
struct RecordingRefusal {
    // Becomes part of the test's name, for which GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    // The statement refused: its event ("COMMIT": the commit of a unit that wrote to the table)
    // and table, and the condition that picks it out.
    const char* event;
    const char* table;
    // Written against NEW, the row as it would be after the update. Left empty for a refused
    // commit, where it is not used.
    const char* when;
};

// GoogleTest finds this overload through the namespace of the type and prints the name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const RecordingRefusal& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to the ordinary fixture, so these tests share its seeding and helpers.
class RecordingRefusalTest
    : public RunTest,
      public ::testing::WithParamInterface<std::tuple<RecordingRefusal, const char*>> {};

// For each refused statement the run must report the reason, set the file aside, leave the tables
// as they were before and leave no transaction open. A second run, with the refusal gone, then
// proves that nothing was used up.
TEST_P(RecordingRefusalTest, KeepsNothingNamesNoFileAsTheRemittanceAndSaysWhy) {
    const auto& [refusal, raise] = GetParam();
    // Compared as QLatin1String because == on two char pointers would compare addresses, not text.
    const bool endsTransaction = QLatin1String(raise) == QLatin1String("ROLLBACK");
    if (endsTransaction) {
        VANTO_SKIP_ON_POSTGRES("no statement can end a server transaction");
    }
    AddTitle(1000, 100, QStringLiteral("10.00"));
    AddTitle(1001, 100, QStringLiteral("20.00"));
    // Without stated amounts the run would not update the items, and the two item refusals would
    // never fire.
    layout.statesAmounts = true;
    // The tables the recording writes to, plus the log. Their dump is taken before the refusal is
    // set up and compared after the run.
    const QStringList tables{QStringLiteral("VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"),
                             QStringLiteral("VANTO_FIN.PAGAMENTO_ELETRONICO"),
                             QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"),
                             QStringLiteral("VANTO_FIN.LOG_REMESSA_PAGFOR")};
    const QString before = db.Dump(tables);
    const QString table = QString::fromLatin1(refusal.table);
    const bool atCommit = QLatin1String(refusal.event) == QLatin1String("COMMIT");
    if (atCommit && endsTransaction) {
        GTEST_SKIP() << "a refused commit always undoes the whole transaction";
    }
    QString words = QStringLiteral("recusado pelo banco de dados");
    if (atCommit) {
        // RefuseCommit() returns the words to look for in the error, which replace the ones passed
        // in.
        words = db.RefuseCommit(QStringLiteral("TG_RECUSA"), table, words);
    } else {
        db.Refuse(QStringLiteral("TG_RECUSA"), QString::fromLatin1(refusal.event), table,
                  QString::fromLatin1(refusal.when), words, endsTransaction);
    }

    const Outcome outcome = Send();

    const QString path = directory + QStringLiteral("PG151200.REM");
    EXPECT_EQ(outcome.end, End::Failed);
    // The message is checked in three parts: what failed at the start, the database's own words
    // somewhere inside, and the file's new name at the end.
    EXPECT_TRUE(outcome.error.startsWith(
        QStringLiteral("O pagamento não pôde ser marcado como enviado:\n")))
        << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(words)) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.endsWith(QStringLiteral("O arquivo foi renomeado para ") + path +
                                       QStringLiteral(".ERRO.")))
        << outcome.error.toStdString();
    // The success message contains this word, so it must not appear in any line shown.
    EXPECT_FALSE(outcome.lines.join(u'\n').contains(QStringLiteral("gerado")));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("PG151200.REM.ERRO")});
    // Holds for both kinds of refusal: after ABORT the run has to undo the transaction itself,
    // after ROLLBACK the database has already ended it.
    EXPECT_FALSE(data::Session::DataBase().SqlDialect().InTransaction(
        data::Session::DataBase().Connection()));
    // The refusal must be gone before the second run, which performs the same statements.
    if (atCommit) {
        db.DropCommitRefusal(QStringLiteral("TG_RECUSA"), table);
    } else {
        db.DropRefusal(QStringLiteral("TG_RECUSA"), table);
    }
    EXPECT_EQ(db.Dump(tables), before);

    // Nothing was taken for the failed run: the next one sends under the same name.
    const Outcome again = Send();
    ASSERT_EQ(again.end, End::Finished) << again.error.toStdString();
    EXPECT_EQ(StoredName().toString(), QStringLiteral("PG151200"));
    // One step for two runs: only the successful one took a number.
    EXPECT_EQ(Counter(kPayingAccount), 8);
    EXPECT_EQ(Counter(kOtherAccount), 7);
    // Read as whole cents, so that 10.00 and 20.00 compare as "1000" and "2000" however the
    // database would print a decimal.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT CAST(ROUND(VALOR_REMESSA * 100) AS INTEGER) FROM "
                                       "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                                       "ORDER BY SEQUENCIAL_ITEM_PAGAMENTO")),
              (QStringList{QStringLiteral("1000"), QStringLiteral("2000")}));
}

// Six refusals times two ways of raising give twelve tests, of which the commit with ROLLBACK
// skips itself. The later item is listed besides the first because by then one amount has been
// stored and has to be undone too.
INSTANTIATE_TEST_SUITE_P(
    Recording, RecordingRefusalTest,
    ::testing::Combine(
        ::testing::Values(
            // Only the paying account's counter moves, whatever the layout.
            RecordingRefusal{"counter", "UPDATE", "VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO",
                             "NEW.SEQUENCIAL_CONTA_CORRENTE = 10"},
            RecordingRefusal{"file_name", "UPDATE", "VANTO_FIN.PAGAMENTO_ELETRONICO",
                             "NEW.NOME_ARQUIVO IS NOT NULL"},
            RecordingRefusal{"first_item_amount", "UPDATE", "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                             "NEW.SEQUENCIAL_ITEM_PAGAMENTO = 1000"},
            RecordingRefusal{"later_item_amount", "UPDATE", "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                             "NEW.SEQUENCIAL_ITEM_PAGAMENTO = 1001"},
            RecordingRefusal{"sent", "UPDATE", "VANTO_FIN.PAGAMENTO_ELETRONICO",
                             "NEW.SITUACAO = 'E'"},
            // After the file took its name: it is set aside again.
            RecordingRefusal{"commit", "COMMIT", "VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO", ""}),
        ::testing::Values("ABORT", "ROLLBACK")),
    [](const auto& test) {
        // Gives names such as counter_ABORT, unique because each pair occurs once.
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param);
    });

// Another session takes the payment after the host has listed it but before this run starts. The
// claim must come before validation: the title is settled, so a run that validated first would
// leave a line in the log.
TEST_F(RunTest, APaymentAnotherSessionIsSendingIsNeitherLoggedNorWritten) {
    AddTitle(1000, 100, QStringLiteral("10.00"), QStringLiteral("01"), /*settled=*/true);
    // Called from within Send(), while the fixture is alive, so capturing this is enough.
    afterListing = [this] {
        Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'G' "
             "WHERE SEQUENCIAL_PAGAMENTO = 500");
    };

    const Outcome outcome = Send();

    EXPECT_EQ(outcome.end, End::Aborted);
    EXPECT_EQ(outcome.lines, QStringList{QStringLiteral("[warning] O pagamento 500 está sendo "
                                                        "enviado ao banco por outro usuário. "
                                                        "Nenhum arquivo foi gerado.")});
    EXPECT_TRUE(LogRows().isEmpty()); // the settled title was not even looked at
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(Situation(), QStringLiteral("G")); // still the other session's
    // ExpectNotRecorded() does not fit, as the payment is now 'G' rather than approved. The
    // counter is checked alone.
    EXPECT_EQ(Counter(kPayingAccount), 7);
}

// Calls the claim and its message directly. A claim succeeds only on an approved payment; when it
// fails, the message is made from the state found then, with the file name if the payment was
// sent.
TEST_F(RunTest, TheLosingSessionIsToldWhereThePaymentStands) {
    struct Case {
        const char* situation; // nullptr: the payment is gone
        const char* file;
        QString message;
    };
    // The case of the vanished payment comes last, since it deletes the row the other cases
    // update.
    const std::vector<Case> cases{
        {"G", nullptr,
         QStringLiteral("O pagamento 500 está sendo enviado ao banco por outro usuário. Nenhum "
                        "arquivo foi gerado.")},
        {"E", "PG151203",
         QStringLiteral("O pagamento 500 já foi enviado ao banco no arquivo PG151203. Nenhum "
                        "arquivo foi gerado.")},
        {"F", "PG101200",
         QStringLiteral("O pagamento 500 não está mais aprovado para envio (situação F). Nenhum "
                        "arquivo foi gerado.")},
        {nullptr, nullptr,
         QStringLiteral("O pagamento 500 não existe mais. Nenhum arquivo foi gerado.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        if (c.situation == nullptr) {
            Exec("DELETE FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 500");
        } else {
            db.Exec(
                QStringLiteral("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = :s, "
                               "NOME_ARQUIVO = :f WHERE SEQUENCIAL_PAGAMENTO = 500"),
                {{QStringLiteral("s"), QString::fromLatin1(c.situation)},
                 {QStringLiteral("f"), c.file == nullptr ? QVariant(QMetaType(QMetaType::QString))
                                                         : QVariant(QString::fromLatin1(c.file))}});
        }
        // Must fail without changing the row, because the message on the next line describes the
        // state the other session left.
        EXPECT_FALSE(ClaimPayment(data::Session::DataBase(), kPayment, 7326));
        EXPECT_EQ(ClaimLostMessage(data::Session::DataBase(), kPayment), c.message);
    }
}

// Sessions of their own, each on its own connection to one database file, as two operators'
// workstations are.
class RacingSessions : public ::testing::Test {
protected:
    // Creates the database file and three approved payments through a connection that is closed
    // again before a test starts.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // A file on disk, because separate connections have to see the same data.
        path = folder.filePath(QStringLiteral("vanto.sqlite"));
        {
            // The inner block ends the life of the connection handle and the query before
            // removeDatabase() is called; Qt requires that no handle to a connection is left when
            // it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSetup);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            data::CreateSchema(db);
            QSqlQuery insert(db);
            ASSERT_TRUE(insert.exec(QStringLiteral(
                "INSERT INTO \"VANTO_FIN.PAGAMENTO_ELETRONICO\" (SEQUENCIAL_PAGAMENTO, "
                "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES (500, 10, "
                "'2026-12-16', 'A'), (501, 10, '2026-12-16', 'A'), (502, 10, '2026-12-16', 'A')")))
                << insert.lastError().text().toStdString();
            // Ends the statement, so that closing the connection finds nothing in use.
            insert.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(kSetup);
    }
    // The test opens a connection under this name again to look at the result. Its handles are
    // gone by the time this runs.
    void TearDown() override { QSqlDatabase::removeDatabase(kSetup); }

    static inline const QString kSetup = QStringLiteral("race-setup");
    QTemporaryDir folder;
    QString path;
};

// Six threads try to claim the same three payments at the same moment. Each payment must have
// exactly one winner, and losing must be a plain false, not an error.
TEST_F(RacingSessions, OnlyOneSessionClaimsAPayment) {
    constexpr int kSessions = 6;
    std::mutex setUp; // preparing a connection registers process-wide resources
    // Holds every session back until all have connected, so that the claims really overlap.
    std::latch ready(kSessions);
    // Sized in advance with one slot for each thread. A thread writes only to its own slot, so no
    // lock is needed, and the slots are read after the joins.
    std::vector<std::vector<int>> won(kSessions);
    std::vector<QString> errors(kSessions);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSessions; ++i) {
        // The index is captured by value; by reference, threads would see it change as the loop
        // goes on.
        threads.emplace_back([&, i] {
            const QString name = QStringLiteral("race-%1").arg(i);
            {
                // Opened inside the thread, because Qt allows a connection to be used only in the
                // thread that created it. The block ends the handle before the connection is
                // removed.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                // Tells the handler below whether this thread has already been counted by the
                // latch.
                bool arrived = false;
                try {
                    // Declared outside the lock's block so that it lives on through the race,
                    // while only its preparation is done one thread at a time.
                    std::unique_ptr<data::Session> session;
                    {
                        const std::lock_guard<std::mutex> lock(setUp);
                        if (!db.open()) {
                            throw Error(db.lastError().text());
                        }
                        session = std::make_unique<data::Session>();
                        session->Attach(db);
                    }
                    // Set before arriving, so that an error during the claims cannot count this
                    // thread twice.
                    arrived = true;
                    ready.arrive_and_wait();
                    // The same order in each thread, which makes them compete for one row after
                    // the other.
                    for (const int payment : {500, 501, 502}) {
                        if (ClaimPayment(*session, payment, 7326)) {
                            won[i].push_back(payment);
                        }
                    }
                    session->Detach();
                } catch (const std::exception& e) {
                    // An exception that left the thread would end the whole process. The text is
                    // kept for the main thread to report.
                    errors[i] = MessageOf(e);
                    if (!arrived) {
                        // A thread that failed before the start still counts itself, or the others
                        // would wait at the latch for ever.
                        ready.count_down();
                    }
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    }
    for (std::thread& thread : threads) {
        // After the joins the result vectors can be read without a lock.
        thread.join();
    }
    std::map<int, int> winners;
    for (int i = 0; i < kSessions; ++i) {
        EXPECT_EQ(errors[i], QString()) << "session " << i;
        for (const int payment : won[i]) {
            ++winners[payment];
        }
    }
    // Comparing the whole map catches both errors: a payment won twice has the count 2, one won by
    // nobody has no entry.
    EXPECT_EQ(winners, (std::map<int, int>{{500, 1}, {501, 1}, {502, 1}}));

    // The claims are visible to a connection that took no part.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSetup);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery taken(db);
    ASSERT_TRUE(taken.exec(QStringLiteral(
        "SELECT COUNT(*) FROM \"VANTO_FIN.PAGAMENTO_ELETRONICO\" WHERE SITUACAO = 'G'")));
    ASSERT_TRUE(taken.next());
    // All three rows are 'G', so the winners' claims were committed and are not just visible in
    // their own connections.
    EXPECT_EQ(taken.value(0).toInt(), 3);
}

// If the host already has a transaction open, the run works inside it: its changes are visible
// afterwards but not final, and the host's own changes stay pending.
TEST_F(RunTest, TheHostsOpenTransactionIsNeitherCommittedNorUndone) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    Exec("BEGIN");
    // The host's own pending work.
    Exec("UPDATE VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGA_ELETRONICO = 70 "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 20");

    const Outcome outcome = Send();

    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    // Still open after the run. A commit by the run would have made the host's 70 permanent, a
    // rollback would have lost it.
    EXPECT_TRUE(data::Session::DataBase().SqlDialect().InTransaction(
        data::Session::DataBase().Connection()));
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    EXPECT_EQ(Counter(kOtherAccount), 70);
    // The host decides: undoing its transaction undoes its work, and the run's with it.
    Exec("ROLLBACK");
    EXPECT_EQ(Counter(kOtherAccount), 7);
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// Payment 500 is dated 14:20, and the rows below hold the same day with another time, the same day
// without a time, and the next day's midnight. Comparing the full values would find no earlier
// file and give 00.
TEST_F(RunTest, ThePaymentDateIsComparedAsADayWhateverItsTimeOfDay) {
    AddTitle(1000, 100, QStringLiteral("10.00"));
    Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = '2026-12-16 14:20:00' "
         "WHERE SEQUENCIAL_PAGAMENTO = 500");
    Exec("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, "
         "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, NOME_ARQUIVO) VALUES "
         "(700, 10, '2026-12-16 08:05:00', 'E', 'PG101203'), "
         "(701, 10, '2026-12-16', 'E', 'PG111201'), "
         "(702, 10, '2026-12-17 00:00:00', 'E', 'PG121209')"); // the next day

    const Outcome outcome = Send();

    ASSERT_EQ(outcome.end, End::Finished) << outcome.error.toStdString();
    // The highest suffix of the 16th is 03, so 04 follows. Counting the next day's midnight as the
    // same day would give 10.
    EXPECT_EQ(StoredName().toString(), QStringLiteral("PG151204"));
}

// A record of `length` blanks with texts at their first positions.
QByteArray Line(int length, std::initializer_list<std::pair<int, QByteArray>> fields) {
    QByteArray line(length, ' ');
    for (const auto& [first, text] : fields) {
        // Positions count from 1 as in the banks' layouts, hence first - 1. As many bytes are
        // replaced as the text has, so the line keeps its length: six digits at 495 fill offsets
        // 494 to 499.
        line.replace(first - 1, text.size(), text);
    }
    return line;
}

// Six digits with leading zeros, as the line number of a record: 4 becomes "000004".
QByteArray Seq(qint64 n) {
    return QByteArray::number(n).rightJustified(6, '0');
}

// Writes small files by hand and passes them to the check with made-up totals. Each case lists the
// messages expected in order; an empty list means the file passes. The totals are independent of
// the lines, so a case can make either of them wrong.
TEST(CheckRemittanceFile, ReportsEveryFindingOfAWrittenFile) {
    const QString header =
        QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    const QString noTrailer =
        QStringLiteral("Problemas com o final do arquivo, faltando o registro "
                       "Trailler! Tente gerá-lo novamente!");
    const QString linesMissing =
        QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
    const QString count = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao "
                                         "banco,\rnão confere com a quantidade gerada!");
    const QString amount = QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos "
                                          "valores de pagamento de cada título!");
    const auto length = [](int line) {
        return QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).\rTente gerá-lo "
                              "novamente!")
            .arg(line);
    };
    const auto trailerAt = [](int line) {
        return QStringLiteral("Problemas com o registro Trailler(linha %1)! Tente gerá-lo "
                              "novamente!")
            .arg(line);
    };

    // Positions 1 (record kind) and 495-500 (line number) are what the 500-character cases fill;
    // the rest stays blank.
    const QByteArray h500 = Line(500, {{1, "0"}, {495, Seq(1)}});
    const auto d500 = [](qint64 n) { return Line(500, {{1, "1"}, {495, Seq(n)}}); };
    const auto t500 = [](qint64 n) { return Line(500, {{1, "9"}, {495, Seq(n)}}); };
    // Batch layouts: file header, batch header, detail, batch trailer, file trailer.
    const auto cnab240 = [](const QByteArray& bank) {
        return QByteArrayList{Line(240, {{1, bank}, {8, "0"}}), Line(240, {{1, bank}, {8, "1"}}),
                              Line(240, {{1, bank}, {8, "3"}}), Line(240, {{1, bank}, {8, "5"}}),
                              Line(240, {{1, bank}, {8, "9"}})};
    };
    const QByteArrayList bb = cnab240("001");
    // The 320-character records keep their line number at 315-320, again the last six positions.
    const QByteArray h320 = Line(320, {{1, "0"}, {315, Seq(1)}});
    const auto pay = Line(600, {{1, "PAY"}});
    // The trailer's count takes positions 4-18, padded with zeros. It leaves the trailer itself
    // out, so a file of four records carries 3.
    const auto trl = [](qint64 n) {
        return Line(100, {{1, "TRL"}, {4, QByteArray::number(n).rightJustified(15, '0')}});
    };
    const RunTotals one{.amountWrittenCents = 100, .amountExpectedCents = 100, .detailCount = 1};
    const RunTotals two{.amountWrittenCents = 100, .amountExpectedCents = 100, .detailCount = 2};
    // The five records less the four control records leave the one detail, so the counts agree.
    const RunTotals batch{.amountWrittenCents = 0,
                          .amountExpectedCents = 0,
                          .detailCount = 1,
                          .recordCount = 5,
                          .controlRecordCount = 4};
    // With three control records instead of four the same sum gives two details against one, which
    // must be reported.
    RunTotals batchOff = batch;
    batchOff.controlRecordCount = 3;
    RunTotals amountOff = two;
    // One cent short of the expected amount is enough for the message.
    amountOff.amountWrittenCents = 99;
    // For this bank the counts are added: 3 + 2 = 5 is accepted, and the case further down with 4
    // is reported.
    const RunTotals bank409{.detailCount = 5, .recordCount = 3, .controlRecordCount = 2};

    struct Case {
        const char* name;
        int bank;
        const char* layout;
        QByteArrayList lines;
        RunTotals totals;
        // The bare message texts; the loop adds the headless screen's prefix.
        QStringList messages;
    };
    // Several cases carry two faults to show which checks go on after a finding. A bad file header
    // ends the check with a single message, while a wrong line length or an absent trailer lets
    // the later checks report as well.
    const std::vector<Case> cases{
        {"237 CNAB 500 sound", 237, "CNAB 500", {h500, d500(2), d500(3), t500(4)}, two, {}},
        {"237 CNAB 500 detail too long",
         237,
         "CNAB 500",
         {h500, d500(2) + ' ', d500(3), t500(4)},
         two,
         {length(2)}},
        {"237 CNAB 500 header of the wrong kind ends the check",
         237,
         "CNAB 500",
         {d500(1), d500(2), t500(3)},
         one,
         {header}},
        {"237 CNAB 500 header numbered wrong",
         237,
         "CNAB 500",
         {Line(500, {{1, "0"}, {495, "00000X"}}), d500(2), t500(3)},
         one,
         {header}},
        {"237 CNAB 500 without trailer",
         237,
         "CNAB 500",
         {h500, d500(2), d500(3)},
         two,
         {noTrailer, count}},
        {"237 CNAB 500 trailer counts wrong",
         237,
         "CNAB 500",
         {h500, d500(2), d500(3), t500(5)},
         two,
         {linesMissing}},
        {"237 CNAB 500 amount differs",
         237,
         "CNAB 500",
         {h500, d500(2), d500(3), t500(4)},
         amountOff,
         {amount}},
        {"237 CNAB 240 sound", 237, "CNAB 240", cnab240("237"), batch, {}},
        {"237 CNAB 240 without batch header",
         237,
         "CNAB 240",
         {cnab240("237")[0], cnab240("237")[2], cnab240("237")[4]},
         batch,
         {QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!")}},
        {"341 file header of another bank", 341, "", cnab240("237"), batch, {header}},
        {"341 without trailer, counts off",
         341,
         "",
         cnab240("341").mid(0, 4),
         batchOff,
         {trailerAt(4), count}},
        {"1 without trailer, counts off",
         1,
         "",
         bb.mid(0, 4),
         batchOff,
         {noTrailer, QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser "
                                    "enviados ao banco,\rnão confere com a quantidade gerada!")}},
        {"409 header",
         409,
         "",
         {Line(320, {{1, "1"}, {315, Seq(1)}}), Line(320, {{1, "9"}})},
         bank409,
         {QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo "
                         "novamente!")}},
        {"409 sound",
         409,
         "",
         {h320, Line(320, {{1, "1"}}), Line(320, {{1, "9"}, {315, Seq(3)}})},
         bank409,
         {}},
        {"409 trailer counts wrong, counts added",
         409,
         "",
         {h320, Line(320, {{1, "9"}, {315, Seq(3)}})},
         {.detailCount = 4, .recordCount = 3, .controlRecordCount = 2},
         {linesMissing, count}},
        {"745 sound: the trailer counts every record but itself",
         745,
         "",
         {pay, Line(300, {{1, "X"}}), pay, trl(3)},
         one,
         {}},
        {"745 trailer counting the header a file does not have",
         745,
         "",
         {pay, pay, trl(1)},
         one,
         {linesMissing}},
        {"745 without trailer, payment too short",
         745,
         "",
         {pay, pay.left(599)},
         one,
         {length(2), trailerAt(2)}},
        {"any bank, CNAB 240", 104, "CNAB 240", {Line(240, {}), Line(241, {})}, one, {length(2)}},
        {"any bank, CNAB 400", 104, "CNAB 400", {Line(400, {}), Line(400, {})}, one, {}},
        {"unknown layout: every line is wrong", 104, "XYZ", {Line(10, {})}, one, {length(1)}},
    };

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path for each case; Truncate removes the lines of the case before.
        const QString path = folder.filePath(QStringLiteral("check.REM"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& line : c.lines) {
            file.write(line + "\r\n");
        }
        // Closing writes out what QFile still holds in its buffer, without which the check could
        // read a shortened file.
        file.close();
        // A new scope for each case, so that Lines() holds only this case's messages.
        HeadlessScope ui;

        const bool passed =
            CheckRemittanceFile(path, {c.bank, QString::fromLatin1(c.layout)}, c.totals);

        QStringList expected;
        for (const QString& message : c.messages) {
            expected << Information(message);
        }
        EXPECT_EQ(ui.Lines(), expected);
        // The return value and the messages must agree: true exactly when nothing was shown.
        EXPECT_EQ(passed, c.messages.isEmpty());
    }
}

// Goes through the code page by range: ASCII, the upper half that equals the Unicode values, the
// block from 0x80 to 0x9F, and then text that has no place in it.
TEST(RemittanceText, BankFilesAreWrittenInWindows1252) {
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("AZ az 09 ~")), QByteArray("AZ az 09 ~"));
    // From U+00A0 to U+00FF the byte equals the code point, so both ends of the range are
    // included.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("\u00A0ÇÃçãÿ")),
              QByteArray("\xA0\xC7\xC3\xE7\xE3\xFF"));
    // The 27 characters of this block have code points far from their bytes; the euro sign U+20AC,
    // for example, is 0x80. Five values are left out because Windows-1252 assigns them no
    // character: 81, 8D, 8F, 90 and 9D.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")),
              QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94"
                         "\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"));
    // C1 controls are not Windows-1252 characters; nor is anything beyond it, one '?' each.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("\u0081\u0090Ā\U0001F600x")), QByteArray("????x"));
    // A surrogate without its other half is one '?' as well, wherever it stands.
    const QChar high(char16_t{0xD83D});
    const QChar low(char16_t{0xDE00});
    // A high half before a letter, a low half alone and a high half at the very end. The last one
    // makes sure the encoder does not look for a partner beyond the text. The letters in between
    // must survive.
    EXPECT_EQ(EncodeWindows1252(QString(high) + u'a' + low + u'b' + high), QByteArray("?a?b?"));
}

} // namespace
} // namespace vanto::remittance
