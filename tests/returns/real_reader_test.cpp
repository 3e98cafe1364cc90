/*
 * Checks how 240-position return files of bank 356 become grid rows, from the reader alone up to a
 * settlement through the screen. Tests insert the payment items, build or simulate a file, load it
 * and compare the rows with short text lists. Hand-built files cover single layouts and refusals.
 * The golden remittances are answered by the bank simulator and read back, so remittance,
 * simulator and reader have to agree on the layout. The last fixture adds the user, bank and
 * account rows a settlement needs and then looks at the database. Amounts in rows are whole cents,
 * amounts in the database are decimals.
 */
#include "returns/readers/real.h"

#include "cnab240_records.h"
#include "common/errors.h"
#include "data/session.h"
#include "headless_scope.h"
#include "reader_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vanto::returns {
namespace {

using namespace vanto::testing::cnab240;
using vanto::testing::HeadlessScope;

// The text form of the number 356 that the fixture's constructor passes on; the two have to change
// together, or the built files would belong to another bank.
const QString kBank = QStringLiteral("356");
const QString kPaidCode = QStringLiteral("00");

// Gives "-" for a missing number, so that a list comparison tells a field the reader left unset
// from one it set to zero.
QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

// An invalid QDate would format as an empty string; the "-" makes a missing date visible in a
// failure message.
QString Day(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

// Binds the shared reader fixture to bank 356 and to ReadRealReturn, the function that Load
// exercises in these tests.
class RealReaderTest : public testing::ReaderTest {
protected:
    // Payment 1 is added here, before a test body runs, so that the items a test adds find it in
    // place.
    RealReaderTest() : ReaderTest(356, &ReadRealReturn) { AddPayment(1, 356); }

    // This overload hides the base class's AddItem, hence the qualified call inside. A null
    // remitted amount is the default; a test that cares about the amount asked for passes one.
    void AddItem(qint64 key, const QString& value = QStringLiteral("0"),
                 const QVariant& remitted = QVariant()) {
        ReaderTest::AddItem({.key = key, .value = value, .remitted = remitted});
    }

    // Row number, item, outcome and whether it was scheduled, row by row.
    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            // The two texts go into one arg call, which fills %2 and %3 in a single pass: a
            // percent sign inside the first cannot be taken for a place marker by the second. An
            // empty outcome becomes "-", so the four parts stay apart.
            read << QStringLiteral("%1 %2 %3 %4")
                        .arg(row.ID)
                        .arg(row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO)
                        .arg(row.AGENDAMENTO);
        }
        return read;
    }
};

// One file with four batches covers the segments A, B, J, O, W and N together, because row numbers
// run on across batches and a fault in one batch would shift the rows after it.
TEST_F(RealReaderTest, ReadsEverySegmentAndJudgesByTheFirstCode) {
    for (qint64 key : {201, 202, 203, 204, 205, 206}) {
        AddItem(key);
    }
    // The transfer has its own table and number range. In the file its number starts with T, where
    // items start with D.
    AddTransfer(9201);
    // Each batch is given the sum of its lines, in cents: 150000 + 50000 = 200000, 98040 + 1000 =
    // 99040 and 84623 + 1000 = 85623. Change a line's amount and the batch total has to follow.
    const QString path = WriteFile(File(
        kBank, QStringLiteral("2"),
        Batch(
            kBank, QStringLiteral("01"),
            {Answered(SegmentA(kBank, QStringLiteral("D201"), 150000), kPaidCode), SegmentB(kBank),
             Answered(SegmentA(kBank, QStringLiteral("T9201"), 50000), kPaidCode), SegmentB(kBank)},
            200000) +
            // Every J answers for a payment: the remittance writes no J-52.
            Batch(kBank, QStringLiteral("31"),
                  {Answered(SegmentJ(kBank, QStringLiteral("D202"), 98040), kPaidCode),
                   Answered(SegmentJ(kBank, QStringLiteral("D206"), 1000), kPaidCode)},
                  99040) +
            Batch(kBank, QStringLiteral("11"),
                  {Answered(SegmentO(kBank, QStringLiteral("D203"), 41237, QString(48, u'8'),
                                     QStringLiteral("SANASA")),
                            QStringLiteral("AL")),
                   SegmentW(kBank)},
                  41237) +
            Batch(kBank, QStringLiteral("16"),
                  {Answered(SegmentN(kBank, QStringLiteral("D204"), 84623), QStringLiteral("BD")),
                   // Without a payment date the bank said nothing about the payment.
                   Answered(With(SegmentN(kBank, QStringLiteral("D205"), 1000), 88,
                                 QStringLiteral("00000000")),
                            QStringLiteral("  "))},
                  85623)));

    // Payment lines count from 1 to 7 in file order: D201, T9201, D202, D206, D203, D204, D205.
    // Code AL gives REJEITADO, BD gives OK with the scheduled flag at 1, and blank codes without a
    // payment date leave the outcome empty.
    Load(path);

    // The transfer's line keeps no row but takes its number; segments B and W are no payments.
    EXPECT_EQ(Read(), QStringList({"1 201 OK 0", "3 202 OK 0", "4 206 OK 0", "5 203 REJEITADO 0",
                                   "6 204 OK 1", "7 205 - 0"}));
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_TRUE(screen_.b_processa);

    // Segment A: one amount for the document and the payment, one date for the due date and
    // the payment, which the bank answers in place of an effective date.
    const ReturnRow credit = Rows()[0];
    // Eight fields are compared as one list, so a failure prints them all at once. 150000 stands
    // for 1.500,00, and the batch's "01" is expected back as the number 1.
    EXPECT_EQ(
        QStringList({credit.TIPO, credit.NUMERO_TITULO, Number(credit.VALOR_DOCUMENTO),
                     Number(credit.VALOR_PAGAMENTO), Day(credit.DATA_VENCIMENTO),
                     Day(credit.DATA_PAGAMENTO), Number(credit.FORMA_PAGAMENTO),
                     Number(credit.CODIGO_BANCO)}),
        QStringList({"D", "5201", "150000", "150000", "16/12/2026", "16/12/2026", "1", "356"}));
    // A slip: its amount and dates at the standard positions, its name in the display column.
    const ReturnRow slip = Rows()[1];
    EXPECT_EQ(QStringList({Number(slip.VALOR_PAGAMENTO), Day(slip.DATA_VENCIMENTO),
                           Day(slip.DATA_PAGAMENTO), slip.CAMPO_TOTAL}),
              QStringList({"98040", "20/12/2026", "16/12/2026", "1/LATICINIOS SERRA AZUL S.A."}));
}

// SegmentA carries a payment date, as the credit read in the test above shows. A rejection has to
// drop it, since nothing was paid on that day.
TEST_F(RealReaderTest, ARejectedLineHasNoPaymentDate) {
    AddItem(301);
    Load(WriteFile(
        File(kBank, QStringLiteral("2"),
             Batch(kBank, QStringLiteral("01"),
                   {Answered(SegmentA(kBank, QStringLiteral("D301"), 1500), QStringLiteral("AEAL")),
                    SegmentB(kBank)},
                   1500))));

    // Stops the test here when no row came back; indexing an empty list below would be undefined.
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_EQ(Rows()[0].SITUACAO, QStringLiteral("REJEITADO"));
    EXPECT_FALSE(Rows()[0].DATA_PAGAMENTO.isValid());
    // Both reasons have to survive in their order: IR1 and IR2 joined give back the four
    // characters the bank wrote.
    EXPECT_EQ(Rows()[0].IR1 + Rows()[0].IR2, QStringLiteral("AEAL"));
}

// The item exists and the lines are well formed; the "1" in the header, where a return has "2", is
// what gets the file refused. The operator sees a warning, and Abort then ends the load without a
// row and with processing off.
TEST_F(RealReaderTest, ARemittanceGivenAsAReturnIsRefused) {
    AddItem(301);
    const QString path = WriteFile(
        File(kBank, QStringLiteral("1"),
             Batch(kBank, QStringLiteral("01"),
                   {SegmentA(kBank, QStringLiteral("D301"), 1500), SegmentB(kBank)}, 1500)));

    EXPECT_THROW(Load(path), Abort);

    EXPECT_EQ(ui_.Lines(), QStringList{QStringLiteral(
                               "[warning] Atenção! Não pode ser processado no Retorno um arquivo "
                               "de Remessa!")});
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(screen_.b_processa);
}

TEST_F(RealReaderTest, AJ52IsReadAsAPaymentLineAndItsBlankAmountStopsTheLoad) {
    AddItem(202);
    ExpectRefused(testing::BadFileCase{
        "j52",
        File(kBank, QStringLiteral("2"),
             Batch(kBank, QStringLiteral("31"),
                   {Answered(SegmentJ(kBank, QStringLiteral("D202"), 98040), kPaidCode),
                    SegmentJ52(kBank)},
                   98040)),
        4,
        QStringLiteral("o campo valor do pagamento (posições 153-167) não é um valor numérico: "
                       "\"               \"")});
}

TEST_F(RealReaderTest, ALineShorterThanTheLayoutNamesTheBank) {
    AddItem(901);
    ExpectRefused(testing::BadFileCase{
        "short_line",
        File(kBank, QStringLiteral("2"),
             {Answered(SegmentJ(kBank, QStringLiteral("D901"), 98040), kPaidCode).left(239)}),
        2,
        QStringLiteral("a linha tem 239 caracteres, e o retorno Real de 240 posições tem 240 por "
                       "linha")});
}

// ---------------------------------------------------------------------------------------------
// The remittance this library writes, answered by the bank simulator and read back
// ---------------------------------------------------------------------------------------------

QString Golden(const char* name) {
    // The macro has to expand to a string literal, because it is joined with "/" at compile time.
    return QStringLiteral(VANTO_GOLDEN_DIR "/") + QLatin1String(name);
}

const char* const kGoldenFiles[] = {"real_credit.REM", "real_slips.REM", "real_bills.REM",
                                    "real_taxes.REM"};

// Four credits, two slips, two bills and seven guides make the fifteen keys; 7012 is not among
// them. The transfer 9001 is in the credit file too and must not turn up in the result.
TEST_F(RealReaderTest, EveryBatchKindOfTheRemittanceComesBackAsItsItem) {
    // Credits (with a transfer), slips (one without its face value), bills (one with its FGTS W)
    // and seven tax guides.
    const std::vector<qint64> keys{7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008,
                                   7009, 7010, 7011, 7013, 7014, 7015, 7016};
    for (const qint64 key : keys) {
        AddItem(key);
    }
    AddTransfer(9001);
    // The same files are answered twice, once as paid and once as scheduled. The outcome is OK
    // both times; the last figure tells them apart, 0 for paid and 1 for scheduled.
    for (const bool schedule : {false, true}) {
        SCOPED_TRACE(schedule ? "scheduled" : "paid");
        QStringList read;
        for (const char* name : kGoldenFiles) {
            SCOPED_TRACE(name);
            host::BankReturnOptions options;
            options.schedule = schedule;
            // A load has to replace the rows of the one before. If rows of the previous file
            // stayed, their keys would enter the list twice and the comparison would fail.
            Load(SimulatedReturn(Golden(name), QStringLiteral("RT.RET"), options));
            for (const ReturnRow& row : Rows()) {
                read << QStringLiteral("%1 %2 %3")
                            .arg(row.NUMERO_PAGAMENTO, row.SITUACAO)
                            .arg(row.AGENDAMENTO);
            }
        }
        QStringList expected;
        for (const qint64 key : keys) {
            expected << QStringLiteral("%1 OK %2").arg(key).arg(schedule ? 1 : 0);
        }
        // The rows arrive file by file, in the order of their lines. Text order equals number
        // order here because every key has four digits, so the expected list needs no sorting.
        read.sort();
        EXPECT_EQ(read, expected);
    }
}

TEST_F(RealReaderTest, SimulatorPaysASlipWithoutFaceValueForTheAmountAsked) {
    AddItem(7005);
    // The title is worth 1020.00 but the remittance asked for 998.00. The bank's 99800 cents match
    // the amount asked, so the row is not held although it differs from the title.
    AddItem(7006, QStringLiteral("1020.00"), QStringLiteral("998.00"));
    Load(SimulatedReturn(Golden("real_slips.REM"), QStringLiteral("RT.RET"), {}));

    ASSERT_EQ(Rows().size(), 2U);
    // Row 0 is item 7006 although 7005 was inserted first: rows follow the file, not the table.
    EXPECT_EQ(Rows()[0].NUMERO_PAGAMENTO, QStringLiteral("7006"));
    EXPECT_EQ(Rows()[0].VALOR_PAGAMENTO, 99800);
    EXPECT_EQ(Rows()[0].HOLD, RowHold::None);
}

TEST_F(RealReaderTest, SimulatorKnowsTheBanksFilesByTheirHeader) {
    QFile golden(Golden("real_slips.REM"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Latin-1 keeps one character per byte, so widths stay as in the file. Splitting a text that
    // ends in CRLF leaves an empty last string, which removeLast drops.
    QStringList lines = QString::fromLatin1(golden.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    lines[2] = lines[2].left(239);
    const QString broken = WriteFile(lines, QStringLiteral("\r\n"), QStringLiteral("SHORT.REM"));
    EXPECT_EQ(SimulatorRefusal(broken, Path(QStringLiteral("x.RET")), {}),
              broken + QStringLiteral(", line 3: 239 characters where the Real 240 layout has "
                                      "240"));
}

// ---------------------------------------------------------------------------------------------
// A return settled through the screen
// ---------------------------------------------------------------------------------------------

void RealEntry(TF_Processar_Retorno** screen) {
    // Adapts the reader, which takes the screen itself, to the pointer-to-pointer signature of a
    // ReaderEntry.
    ReadRealReturn(**screen);
}

// Adds to the reader fixture what the real screen looks up on its way from file to settlement: the
// user's right, the bank's reader name and the parameters of account 1.
class RealSettlementTest : public RealReaderTest {
protected:
    RealSettlementTest() {
        data::Session& session = data::Session::DataBase();
        // Connected in lower case while the rights row says DEMO; the right has to be found all
        // the same.
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
            "VALUES ('DEMO', 1)"));
        // The reader name stored here is the one the test's resolver compares with; if they
        // differ, no reader is found and the load is refused.
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO)
            VALUES (356, 'BANCO REAL', 'ex_processar_retorno_real')
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_TIPO_BAIXA,
                    CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO)
            VALUES (1, 356, 1, 'PGE', 101)
        )"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA')"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA)
            VALUES (100, 'Moinho Paulista', 'J')
        )"));
    }

    QString Retorno(qint64 item) {
        // A NULL mark comes back as "-", which lets a test state that an item has not been
        // answered.
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM "
                                   "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                   "SEQUENCIAL_ITEM_PAGAMENTO = :i"),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
    qint64 Count(const QString& sql) { return db_.Scalar(sql).toLongLong(); }
};

TEST_F(RealSettlementTest, PaidCreditsAreSettledTheRejectedOneMarkedAndTheScheduledOneKept) {
    // The items of the credit file, at the amounts it asked for.
    AddItem(7001, QStringLiteral("7185.40"), QStringLiteral("7185.40"));
    AddItem(7002, QStringLiteral("5137.49"), QStringLiteral("5137.49"));
    AddItem(7003, QStringLiteral("322.50"), QStringLiteral("322.50"));
    AddItem(7004, QStringLiteral("410.00"), QStringLiteral("410.00"));
    AddTransfer(9001, 1, QStringLiteral("5000.00"));
    host::BankReturnOptions options;
    // Both maps use the number as the file carries it, with the D in front. What they do not name
    // is paid: 7001, 7002 and the transfer.
    options.rejections.insert(QStringLiteral("D7003"), QStringLiteral("AE"));
    options.scheduled.insert(QStringLiteral("D7004"));
    const QString path =
        SimulatedReturn(Golden("real_credit.REM"), QStringLiteral("RT.RET"), options);

    // Headless, a question asked on the way takes its answer from this list.
    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_real" ? &RealEntry : nullptr;
    });
    // Show comes before Executar because it settles the user's rights, and b_processa depends on
    // them.
    screen.Show();
    screen.edtBanco = QStringLiteral("356");
    screen.Edit2 = path;
    screen.Executar();
    // Five payments are in the file but the transfer keeps no row. Settling without these two
    // guards could pass for the wrong reason or fail far from the cause.
    ASSERT_EQ(screen.Q_Retorno.Count(), 4);
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    EXPECT_EQ(Retorno(7001), QStringLiteral("O"));
    EXPECT_EQ(Retorno(7002), QStringLiteral("O"));
    EXPECT_EQ(Retorno(7003), QStringLiteral("R"));
    // A scheduling confirms the date the bank will pay on: the title stays open.
    EXPECT_EQ(Retorno(7004), QStringLiteral("-"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO")), 2);
    // The bank paid the transfer as well, yet its record stays unmarked.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
                                   "WHERE RETORNO IS NOT NULL")),
              0);
    // Both paid credits go into one bank movement: 7185.40 + 5137.49 = 12322.89. A movement for
    // each credit would give one of the two amounts instead.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 1"))
                  .toDouble(),
              12322.89);
}

} // namespace
} // namespace vanto::returns
