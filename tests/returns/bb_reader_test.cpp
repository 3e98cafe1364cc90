/*
 * Feeds 240-column return files to ReadBbReturn and checks the grid rows it leaves, then carries
 * one return through the screen into the database. BbReaderTest registers payment 1, and its tests
 * add items, build or simulate a file, load it and compare the rows as text. BbSettlementTest adds
 * the user, bank and parameter records for a full run, where Executar fills the grid before
 * Processar settles it. Records refer to database rows by a prefixed key, so D201 is item 201 and
 * T9201 is transfer 9201.
 */
#include "returns/readers/bb.h"

#include "cnab240_records.h"
#include "data/session.h"
#include "headless_scope.h"
#include "reader_fixture.h"
#include "returns/readers/cnab240.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vanto::returns {
namespace {

using namespace vanto::testing::cnab240;
using vanto::testing::HeadlessScope;

const QString kBank = QStringLiteral("001");
const QString kPaidCode = QStringLiteral("00");

// An absent number prints as "-" and a stored zero as "0", so a field the reader left unset cannot
// pass for one it set to 0.
QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

// Everything a reader puts into a grid row.
QString Row(const ReturnRow& row) {
    // An invalid QDate would print as empty text; the dash makes a missing date visible in a
    // failed comparison.
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
    };
    // The separator keeps neighbours apart: without it, agency 12 with digit 3 and agency 1 with
    // digit 23 would read the same. A field missing from this list is not compared by the grid
    // test.
    return QStringList{QString::number(row.ID),
                       row.NUMERO_PAGAMENTO,
                       row.NUMERO_TITULO,
                       row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO,
                       QString::number(row.AGENDAMENTO),
                       row.FORNECEDOR,
                       Number(row.BANCO),
                       row.AGENCIA,
                       row.DIGITO_AGENCIA,
                       Number(row.CONTA_CORRENTE),
                       row.DIGITO_CONTA_CORRENTE,
                       row.CAMPO_TOTAL,
                       Number(row.VALOR_DOCUMENTO),
                       Number(row.VALOR_PAGAMENTO),
                       date(row.DATA_VENCIMENTO),
                       date(row.DATA_PAGAMENTO),
                       Number(row.FORMA_PAGAMENTO),
                       row.IR1 + row.IR2 + row.IR3 + row.IR4 + row.IR5,
                       Number(row.CODIGO_BANCO)}
        .join(QStringLiteral(" | "));
}

// Row order is kept, so two grids holding the same rows in a different order do not compare equal.
QStringList Grid(const ReturnRows& rows) {
    QStringList grid;
    for (const ReturnRow& row : rows) {
        grid << Row(row);
    }
    return grid;
}

// Ties the shared fixture to bank 1 and ReadBbReturn. Payment 1 is created in the constructor, so
// it is there before a test adds its first item.
class BbReaderTest : public testing::ReaderTest {
protected:
    BbReaderTest() : ReaderTest(1, &ReadBbReturn) { AddPayment(1, 1); }

    // This overload hides the base AddItem, hence the qualified call inside. Tests that look just
    // at outcomes can leave the value at "0"; settlement tests pass real amounts because they
    // check the money.
    void AddItem(qint64 key, const QString& value = QStringLiteral("0")) {
        ReaderTest::AddItem({.key = key, .value = value});
    }

    // Item, outcome and whether it was scheduled, row by row.
    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            // The two-string arg call fills %1 and %2 in one pass, leaving %3 for the number. A
            // paid, unscheduled item 201 becomes "201 OK 0".
            read << QStringLiteral("%1 %2 %3")
                        .arg(row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO)
                        .arg(row.AGENDAMENTO);
        }
        return read;
    }
};

// Covers segments A, J, O and N with paid, rejected, scheduled and unanswered outcomes, then
// compares both readers field by field on the same path.
TEST_F(BbReaderTest, GivesTheSameGridAsTheStandardReaderForTheSameFile) {
    for (qint64 key : {201, 202, 203, 204, 205}) {
        AddItem(key);
    }
    AddTransfer(9201);
    const QString paidOn = QStringLiteral("16122026");
    // Each batch total is the sum of its payments in cents: 150000 + 50000 = 200000 for the
    // credits, 84623 + 1000 = 85623 for the guides. The codes lead to different outcomes: "00"
    // gives OK, "AL" gives REJEITADO, and "BD" gives OK with the scheduled flag at 1.
    const QString path = WriteFile(File(
        kBank, QStringLiteral("2"),
        Batch(kBank, QStringLiteral("01"),
              {Answered(SegmentA(kBank, QStringLiteral("D201"), 150000), kPaidCode, paidOn, 150000),
               SegmentB(kBank),
               Answered(SegmentA(kBank, QStringLiteral("T9201"), 50000), kPaidCode, paidOn, 50000),
               SegmentB(kBank)},
              200000) +
            Batch(kBank, QStringLiteral("31"),
                  {Answered(SegmentJ(kBank, QStringLiteral("D202"), 98040), kPaidCode),
                   SegmentJ52(kBank)},
                  98040) +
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

    Load(path);
    // The transfer's line keeps no row; the J-52 and the W are no payments of their own.
    EXPECT_EQ(Read(),
              QStringList({"201 OK 0", "202 OK 0", "203 REJEITADO 0", "204 OK 1", "205 - 0"}));
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(screen_.b_processa);

    // A second screen is filled by hand, as the fixture's Load works with screen_. It needs the
    // same bank and path, or the two grids would differ for reasons unrelated to the readers.
    TF_Processar_Retorno standard;
    standard.edtBanco = QStringLiteral("1");
    standard.Q_Retorno.SetTypedBank(1);
    standard.Edit2 = path;
    ReadCnab240Return(standard);
    EXPECT_EQ(Grid(Rows()), Grid(standard.Q_Retorno.Rows()));
}

// Dropping one character from a 240-character record is the smallest shortfall. The expected
// position is 2 because the file header comes first.
TEST_F(BbReaderTest, ALineShorterThanTheLayoutNamesTheBank) {
    AddItem(901);
    ExpectRefused(testing::BadFileCase{
        "short_line",
        File(kBank, QStringLiteral("2"),
             {Answered(SegmentJ(kBank, QStringLiteral("D901"), 98040), kPaidCode).left(239)}),
        2,
        QStringLiteral("a linha tem 239 caracteres, e o retorno Banco do Brasil tem 240 por "
                       "linha")});
}

// ---------------------------------------------------------------------------------------------
// The remittance this library writes, answered by the bank simulator and read back
// ---------------------------------------------------------------------------------------------

QString Golden(const char* name) {
    // VANTO_GOLDEN_DIR must be a string literal, since it is joined to "/" at compile time; the
    // name arrives at run time and is appended separately.
    return QStringLiteral(VANTO_GOLDEN_DIR "/") + QLatin1String(name);
}

// Sends four remittances through the simulator and expects items 7001 to 7013 once each. A lost
// item, a duplicate or a row for the transfer would make the lists differ.
TEST_F(BbReaderTest, EveryBatchKindOfTheRemittanceComesBackAsItsItem) {
    // Credits (with a transfer), slips, bills (one with its FGTS W) and five tax guides.
    for (qint64 key = 7001; key <= 7013; ++key) {
        AddItem(key);
    }
    AddTransfer(9001);
    QStringList read;
    for (const char* name : {"bb_credit.REM", "bb_slips.REM", "bb_bills.REM", "bb_taxes.REM"}) {
        SCOPED_TRACE(name);
        // Default options carry no rejections and no scheduled keys, which is why the expected
        // outcome is "OK 0" throughout.
        host::BankReturnOptions options;
        const QString answer = SimulatedReturn(Golden(name), QStringLiteral("RT.RET"), options);
        Load(answer);
        // Rows are collected after each load, and each load must leave just its own file's rows,
        // or earlier items would appear twice in the list.
        read << Read();
    }
    QStringList expected;
    for (qint64 key = 7001; key <= 7013; ++key) {
        expected << QStringLiteral("%1 OK 0").arg(key);
    }
    // The files need not yield keys in ascending order. Sorting as text matches numeric order here
    // because the keys all have four digits.
    read.sort();
    EXPECT_EQ(read, expected);
}

TEST_F(BbReaderTest, SimulatorKnowsTheBanksFilesByTheirHeader) {
    QFile golden(Golden("bb_slips.REM"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Latin-1 maps one byte to one character, so string lengths equal record widths. The final
    // line break leaves an empty last element, which is removed so it is not written back as a
    // record.
    QStringList lines = QString::fromLatin1(golden.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    lines[2] = lines[2].left(239);
    const QString broken = WriteFile(lines, QStringLiteral("\r\n"), QStringLiteral("SHORT.REM"));
    EXPECT_EQ(SimulatorRefusal(broken, Path(QStringLiteral("x.RET")), {}),
              broken + QStringLiteral(", line 3: 239 characters where the Banco do Brasil 240 "
                                      "layout has 240"));
}

// ---------------------------------------------------------------------------------------------
// A return settled through the screen
// ---------------------------------------------------------------------------------------------

void BbEntry(TF_Processar_Retorno** screen) {
    // Adapts the reader, which takes a reference, to the pointer-to-pointer signature of
    // ReaderEntry. Both pointers must be non-null.
    ReadBbReturn(**screen);
}

// Extends the reader fixture with the records used in settlement. The base constructor runs first,
// so payment 1 already exists when these inserts run.
class BbSettlementTest : public BbReaderTest {
protected:
    BbSettlementTest() {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
            "VALUES ('DEMO', 1)"));
        // The reader name stored here must equal the one the test's resolver compares with, or the
        // resolver returns nullptr.
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO)
            VALUES (1, 'BANCO DO BRASIL', 'ex_processar_retorno_brasil')
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_TIPO_BAIXA,
                    CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO)
            VALUES (1, 1, 1, 'PGE', 101)
        )"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA')"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA)
            VALUES (100, 'Moinho Paulista', 'J')
        )"));
    }

    // A NULL RETORNO comes back as "-", which separates an item left unmarked from one marked "O"
    // or "R".
    QString Retorno(qint64 item) {
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM "
                                   "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                   "SEQUENCIAL_ITEM_PAGAMENTO = :i"),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
    qint64 Count(const QString& sql) { return db_.Scalar(sql).toLongLong(); }
};

TEST_F(BbSettlementTest, PaidCreditsAreSettledAndTheRejectedOneIsMarked) {
    // The items of the credit file, at the amounts it carried.
    AddItem(7001, QStringLiteral("7215.40"));
    AddItem(7002, QStringLiteral("4999.99"));
    AddItem(7003, QStringLiteral("5000.00"));
    AddItem(7004, QStringLiteral("320.00"));
    AddTransfer(9001, 1, QStringLiteral("5000.00"));
    host::BankReturnOptions options;
    // Rejections are keyed by the text in the file, prefix included, so "7003" alone would not be
    // the same key.
    options.rejections.insert(QStringLiteral("D7003"), QStringLiteral("AE"));
    const QString path =
        SimulatedReturn(Golden("bb_credit.REM"), QStringLiteral("RT.RET"), options);

    // The scripted "yes" answers the confirmation raised by Processar, so the scope has to exist
    // before that call.
    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    // The resolver stands in for the lookup of a reader by name and must be set before Executar
    // runs.
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_brasil" ? &BbEntry : nullptr;
    });
    screen.Show();
    screen.edtBanco = QStringLiteral("1");
    screen.Edit2 = path;
    screen.Executar();
    // Four rows from five credits, as the transfer keeps none. The assertions stop the test here,
    // before Processar could write from a wrong grid.
    ASSERT_EQ(screen.Q_Retorno.Count(), 4);
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 1 teve:"
                             "\\r3 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    for (const qint64 paid : {7001, 7002, 7004}) {
        EXPECT_EQ(Retorno(paid), QStringLiteral("O")) << paid;
    }
    EXPECT_EQ(Retorno(7003), QStringLiteral("R"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO")), 3);
    // The transfer's line was not this reader's to settle.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
                                   "WHERE RETORNO IS NOT NULL")),
              0);
    // The three paid items share one bank movement: 7215.40 + 4999.99 + 320.00 = 12535.39.
    // Including the rejected item or the transfer would add 5000.00.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 1"))
                  .toDouble(),
              12535.39);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                        "WHERE SEQUENCIAL_PAGAMENTO = 1"))
                  .toString(),
              QStringLiteral("R"));
}

} // namespace
} // namespace vanto::returns
