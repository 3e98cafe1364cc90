/*
 * Checks that ReadBradescoCnab240Return turns return files into one grid row per payment, and that
 * the screen then settles each paid item once. The delicate case is the instant payment, which
 * spans four records with the same amount in two of them. InstantPayment builds those records for
 * both directions, BradescoCnab240ReaderTest loads them and compares the rows, and
 * BradescoCnab240SettlementTest adds the database records for a full run. That run goes from
 * remittance to simulated answer, then Executar, then Processar.
 */
#include "returns/readers/bradesco_cnab240.h"

#include "cnab240_records.h"
#include "data/session.h"
#include "headless_scope.h"
#include "reader_fixture.h"

#include <gtest/gtest.h>

namespace vanto::returns {
namespace {

using namespace vanto::testing::cnab240;
using vanto::testing::BadFileCase;
using vanto::testing::HeadlessScope;

const QString kBank = QStringLiteral("237");
const QString kPaid = QStringLiteral("00");

// An instant payment: segment A (no bank data), B, a J of zeros for a bar code and its J-52
// ("01" before the "52"), all four carrying the item's key where their segment keeps it.
QStringList InstantPayment(const QString& key, qint64 cents, const QString& codes = {}) {
    // The 23 blanks run from position 21 through 43 and wipe the bank data SegmentA filled in. The
    // reader must then leave BANCO unset rather than store 0.
    const QString a = With(SegmentA(kBank, key, cents), 21, QString(23, u' '));
    // Zeros cover positions 18 through 61. This J repeats the key and cents of the A, so counting
    // it as a payment would double the amount.
    const QString j = With(SegmentJ(kBank, key, cents), 18, QString(44, u'0'));
    // Empty codes give the records as sent in a remittance. With codes, the A also gets a payment
    // date and amount, while the B and J-52 stay the same in both forms.
    if (codes.isEmpty()) {
        return {a, SegmentB(kBank), j,
                SegmentJ52(kBank, QStringLiteral(" "), QStringLiteral("01"))};
    }
    return {Answered(a, codes, QStringLiteral("16122026"), cents), SegmentB(kBank),
            Answered(j, codes), SegmentJ52(kBank, QStringLiteral(" "), QStringLiteral("01"))};
}

// Ties the shared fixture to bank 237 and this reader, with payment 1 created before a test adds
// items to it.
class BradescoCnab240ReaderTest : public testing::ReaderTest {
protected:
    BradescoCnab240ReaderTest() : ReaderTest(237, &ReadBradescoCnab240Return) {
        AddPayment(1, 237);
    }

    // Hides the base overload, so the call inside must be qualified. The value matters just to
    // tests that settle money.
    void AddItem(qint64 key, const QString& value = QStringLiteral("0")) {
        ReaderTest::AddItem({.key = key, .value = value});
    }

    // The "2" marks the file as a return; the settlement test passes "1" when it builds a
    // remittance.
    QString WriteReturn(const QStringList& records) {
        return WriteFile(File(kBank, QStringLiteral("2"), records));
    }

    // The row ID comes first so that a gap or an extra row shows up. The ID is filled by its own
    // arg call, then the two strings together take %2 and %3.
    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1 %2 %3").arg(row.ID).arg(row.NUMERO_PAGAMENTO, row.SITUACAO);
        }
        return read;
    }
};

// Fourteen payment records must end as four rows: three instant payments of four records each, and
// a slip with its J-52. IDs running from 1 to 4 show that the skipped records use up no number.
TEST_F(BradescoCnab240ReaderTest, InstantPaymentIsOneRowAndJ52IsToldByItsCodeAlone) {
    for (qint64 key : {401, 402, 403, 404}) {
        AddItem(key);
    }
    Load(WriteReturn(Batch(kBank, QStringLiteral("45"),
                           InstantPayment(QStringLiteral("D401"), 72500, kPaid) +
                               InstantPayment(QStringLiteral("D402"), 10000, kPaid),
                           82500) +
                     Batch(kBank, QStringLiteral("47"),
                           InstantPayment(QStringLiteral("D403"), 5000, kPaid), 5000) +
                     // A J-52 whose position 15 is filled is still no payment of its own.
                     Batch(kBank, QStringLiteral("31"),
                           {Answered(SegmentJ(kBank, QStringLiteral("D404"), 98040), kPaid),
                            SegmentJ52(kBank, QStringLiteral("0"))},
                           98040)));
    EXPECT_EQ(Read(), QStringList({"1 401 OK", "2 402 OK", "3 403 OK", "4 404 OK"}));
    // The amount is in cents and stays 72500, not the 145000 that adding the A and the J would
    // give.
    EXPECT_EQ(Rows()[0].VALOR_PAGAMENTO, 72500);
    EXPECT_EQ(Rows()[0].BANCO, std::nullopt);
    // The third row is item 403, the one in the second batch, so its payment form must come from
    // that batch's 47 and not from the 45 before it.
    EXPECT_EQ(Rows()[2].FORMA_PAGAMENTO, 47);
    EXPECT_TRUE(screen_.b_processa);
}

// Two separate refusals. "PIX" holds no digit to form a key from, whereas "D401" is accepted
// elsewhere because digits follow its prefix.
TEST_F(BradescoCnab240ReaderTest, KeyWithoutDigitsOrShortLineStopsTheLoad) {
    AddItem(401);
    ExpectRefused(BadFileCase{
        "key_without_digits",
        File(kBank, QStringLiteral("2"),
             {Answered(SegmentJ(kBank, QStringLiteral("PIX"), 98040), kPaid)}),
        2, QStringLiteral("o campo seu número (posições 183-202) não é numérico: \"PIX\"")});
    // Cutting at 200 also truncates the key field, which spans 183 to 202. The expected message is
    // about the length, so that check has to come before the key is read.
    ExpectRefused(BadFileCase{"short_line",
                              File(kBank, QStringLiteral("2"),
                                   {SegmentJ(kBank, QStringLiteral("D401"), 98040).left(200)}),
                              2,
                              QStringLiteral("a linha tem 200 caracteres, e o retorno Bradesco "
                                             "CNAB 240 tem 240 por linha")});
}

// ---------------------------------------------------------------------------------------------
// A remittance answered by the bank simulator and settled through the screen
// ---------------------------------------------------------------------------------------------

void BradescoCnab240Entry(TF_Processar_Retorno** screen) {
    // Gives the reader the signature ReaderEntry expects; the screen pointer it receives must be
    // non-null at both levels.
    ReadBradescoCnab240Return(**screen);
}

// Adds what a full run needs on top of the reader fixture: a user allowed to process returns, the
// bank with its reader name, and the parameters for account 1.
class BradescoCnab240SettlementTest : public BradescoCnab240ReaderTest {
protected:
    BradescoCnab240SettlementTest() {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
            "VALUES ('DEMO', 1)"));
        // This reader name has to match the string in the test's resolver, which returns nullptr
        // for anything else.
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO)
            VALUES (237, 'BRADESCO', 'ex_processar_retorno_bradescocnab240')
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_TIPO_BAIXA,
                    CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO)
            VALUES (1, 237, 1, 'PGE', 101)
        )"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA')"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA)
            VALUES (100, 'Moinho Paulista', 'J')
        )"));
    }

    // NULL is turned into "-", so a test can assert that an item was deliberately left without an
    // outcome.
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

// Mixes paid, rejected, scheduled and instant payments with a transfer in one file, so that a
// mistake in one kind shows in the counts or the total.
TEST_F(BradescoCnab240SettlementTest, MixedReturnSettlesPaidItemsOncePerItem) {
    AddItem(201, QStringLiteral("1500.00"));
    AddItem(202, QStringLiteral("725.00"));
    AddItem(203, QStringLiteral("980.40"));
    AddItem(205, QStringLiteral("412.37"));
    AddItem(206, QStringLiteral("846.23"));
    AddTransfer(9201, 1, QStringLiteral("500.00"));
    // Built without answer codes, since the simulator supplies those. The instant batch totals
    // 72500, counting its A and J as one payment.
    const QStringList remittance =
        File(kBank, QStringLiteral("1"),
             Batch(kBank, QStringLiteral("01"),
                   {SegmentA(kBank, QStringLiteral("D201"), 150000), SegmentB(kBank),
                    SegmentA(kBank, QStringLiteral("T9201"), 50000), SegmentB(kBank)},
                   200000) +
                 Batch(kBank, QStringLiteral("45"), InstantPayment(QStringLiteral("D202"), 72500),
                       72500) +
                 Batch(kBank, QStringLiteral("31"),
                       {SegmentJ(kBank, QStringLiteral("D203"), 98040),
                        SegmentJ52(kBank, QStringLiteral(" "))},
                       98040) +
                 Batch(kBank, QStringLiteral("11"),
                       {SegmentO(kBank, QStringLiteral("D205"), 41237, QString(48, u'8'),
                                 QStringLiteral("SANASA")),
                        SegmentW(kBank)},
                       41237) +
                 Batch(kBank, QStringLiteral("16"),
                       {SegmentN(kBank, QStringLiteral("D206"), 84623)}, 84623));
    // The remittance and its answer get different names, PG.REM and RT.RET, so both can exist side
    // by side.
    const QString sent = WriteFile(remittance, QStringLiteral("\r\n"), QStringLiteral("PG.REM"));
    host::BankReturnOptions options;
    // Both options use the key as written in the file: D205 comes back rejected and D206
    // scheduled, while the remaining records are answered as paid.
    options.rejections.insert(QStringLiteral("D205"), QStringLiteral("AE"));
    options.scheduled.insert(QStringLiteral("D206"));
    const QString path = SimulatedReturn(sent, QStringLiteral("RT.RET"), options);

    // Queues the answer to the confirmation that Processar raises, and records the dialog text
    // checked below.
    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_bradescocnab240" ? &BradescoCnab240Entry : nullptr;
    });
    screen.Show();
    screen.edtBanco = kBank;
    screen.Edit2 = path;
    screen.Executar();
    // Six payments were sent and five rows are expected, because the transfer keeps none and the
    // instant payment's J adds none.
    ASSERT_EQ(screen.Q_Retorno.Count(), 5);
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    // The scheduled item counts as accepted here, giving 201, 202, 203 and 206 against the
    // rejected 205, although it is not settled below.
    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 1 teve:"
                             "\\r4 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    for (const qint64 paid : {201, 202, 203}) {
        EXPECT_EQ(Retorno(paid), QStringLiteral("O")) << paid;
    }
    EXPECT_EQ(Retorno(205), QStringLiteral("R"));
    EXPECT_EQ(Retorno(206), QStringLiteral("-")); // scheduled: its title stays open
    // One title payment per paid item: the instant payment's J paid nothing of its own.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO")), 3);
    // Title 5202 belongs to item 202, the instant payment. The total of three could hide one title
    // paid twice and another missed, so this one is counted alone.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                                   "SEQUENCIAL_TITULO_PAGAR = 5202")),
              1);
    // The transfer's line was not this reader's to settle, and no title was paid by its key.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
                                   "WHERE RETORNO IS NOT NULL")),
              0);
    // The movement sums the three paid items: 1500.00 + 725.00 + 980.40 = 3205.40. Settling the
    // instant payment's J as well would raise it to 3930.40.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 1"))
                  .toDouble(),
              3205.40);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                        "WHERE SEQUENCIAL_PAGAMENTO = 1"))
                  .toString(),
              QStringLiteral("R"));
}

} // namespace
} // namespace vanto::returns
