#include "returns/readers/santander.h"

#include "cnab240_records.h"
#include "common/errors.h"
#include "data/session.h"
#include "headless_scope.h"
#include "reader_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace vanto::returns {
namespace {

// Santander keeps the FEBRABAN frame and the positions of segments A, J, O and N that these
// records are written at; segment I is its own.
using namespace vanto::testing::cnab240;
using vanto::testing::BadFileCase;
using vanto::testing::CaseName;
using vanto::testing::HeadlessScope;

const QString kOk = QStringLiteral("OK");
const QString kRejected = QStringLiteral("REJEITADO");
const QString kPayments = QStringLiteral("Confirmação de Pagamentos");
const QString kBank = QStringLiteral("033");
const QString kRemittance = QStringLiteral(VANTO_GOLDEN_DIR "/santander_credit.TXT");

constexpr qint64 kSent = 1;
constexpr qint64 kSentToItau = 2;

// An identified transfer of `cents` on 16 December: the company's name at 33-72, the amount at
// 113-127, the date at 128-135 and the key at 136-155.
QString SegmentI(const QString& key, qint64 cents) {
    return Detail(kBank, QStringLiteral("I"))
        .Set(15, QStringLiteral("000"))
        .Set(33, QStringLiteral("AURORA ALIMENTOS E DISTRIBUICAO DE CEREAIS"))
        .Set(73, QStringLiteral("OCT identificada"))
        .Set(113, Digits(cents, 15) + QStringLiteral("16122026"))
        .Set(136, key)
        .Text();
}

// The slip of `cents` as Santander writes it: what it is worth at 100-114, what the bank pays at
// 153-167.
QString Slip(const QString& key, qint64 worth, qint64 cents) {
    return With(SegmentJ(kBank, key, cents), 100, Digits(worth, 15));
}

class SantanderReaderTest : public testing::ReaderTest {
protected:
    SantanderReaderTest() : ReaderTest(33, &ReadSantanderReturn) {
        AddPayment(kSent, 33);
        AddPayment(kSentToItau, 341);
    }

    void AddItem(qint64 key, qint64 payment = kSent, const QVariant& retorno = QVariant()) {
        ReaderTest::AddItem({.key = key, .payment = payment, .retorno = retorno});
    }

    QString WriteReturn(const QStringList& records) {
        return WriteFile(File(kBank, QStringLiteral("2"), records));
    }

    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1 %2 %3")
                        .arg(row.ID)
                        .arg(row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO);
        }
        return read;
    }
};

QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

QString Columns(const ReturnRow& row) {
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
    };
    return QStringList{row.NUMERO_PAGAMENTO,        row.FORNECEDOR,
                       Number(row.BANCO),           row.AGENCIA,
                       row.DIGITO_AGENCIA,          Number(row.CONTA_CORRENTE),
                       row.DIGITO_CONTA_CORRENTE,   row.CAMPO_TOTAL,
                       Number(row.VALOR_DOCUMENTO), Number(row.VALOR_PAGAMENTO),
                       date(row.DATA_VENCIMENTO),   date(row.DATA_PAGAMENTO),
                       Number(row.FORMA_PAGAMENTO), row.NUMERO_TITULO}
        .join(QStringLiteral(" | "));
}

TEST_F(SantanderReaderTest, EachSegmentGivesItsColumns) {
    for (qint64 key = 301; key <= 305; ++key) {
        AddItem(key);
    }
    Load(WriteReturn(
        Batch(kBank, QStringLiteral("01"),
              {Answered(SegmentA(kBank, QStringLiteral("301"), 235075), QStringLiteral("00"),
                        QStringLiteral("16122026"), 234990),
               SegmentB(kBank)},
              235075) +
        // The trailer of identified transfers sums their gross amounts, which the lines do not
        // carry: only its count is checked.
        Batch(kBank, QStringLiteral("35"),
              {Answered(SegmentI(QStringLiteral("302"), 500000), QStringLiteral("00"))}, 512345) +
        Batch(kBank, QStringLiteral("31"),
              {Answered(Slip(QStringLiteral("303"), 96000, 98040), QStringLiteral("00")),
               SegmentJ52(kBank)},
              98040) +
        Batch(kBank, QStringLiteral("11"),
              {Answered(SegmentO(kBank, QStringLiteral("304"), 41237, QString(44, u'8'),
                                 QStringLiteral("SANASA")),
                        QStringLiteral("00"))},
              41237) +
        Batch(kBank, QStringLiteral("17"),
              {Answered(SegmentN(kBank, QStringLiteral("305"), 312050), QStringLiteral("00")),
               SegmentB(kBank)},
              312050)));

    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << Columns(row);
    }
    // key | name | bank | branch | digit | account | digit | display | document | paid | due |
    // payment date | form | title
    EXPECT_EQ(read,
              QStringList({
                  "301 | EMBALAGENS FLEXIVEIS ITAPI | 237 | 03395 | 8 | 1234567 | X | "
                  "237/03395-8/1234567-X | 235075 | 234990 | 16/12/2026 | 16/12/2026 | 1 | 5301",
                  // Forty characters of name, of which the grid keeps 26.
                  "302 | AURORA ALIMENTOS E DISTRIB | 33 |  |  | - |  | "
                  "33/AURORA ALIMENTOS E DISTRIB | 500000 | 500000 | 16/12/2026 | 16/12/2026 | "
                  "35 | 5302",
                  // The file's own bank, not the slip's.
                  "303 | LATICINIOS SERRA AZUL S.A. | 33 |  |  | - |  | "
                  "33/LATICINIOS SERRA AZUL S.A. | 96000 | 98040 | 20/12/2026 | 16/12/2026 | 31 | "
                  "5303",
                  "304 | SANASA | 33 |  |  | - |  | 33/SANASA | 41237 | 41237 | 18/12/2026 | "
                  "16/12/2026 | 11 | 5304",
                  "305 | AURORA ALIMENTOS LTDA | 33 |  |  | - |  | 33/-/- | 312050 | 312050 | "
                  "16/12/2026 | 16/12/2026 | 17 | 5305",
              }));
    // Segments B and J-52 and the batch records take no ID.
    EXPECT_EQ(Read(), QStringList({"1 301 OK", "2 302 OK", "3 303 OK", "4 304 OK", "5 305 OK"}));
    for (const ReturnRow& row : Rows()) {
        SCOPED_TRACE(row.NUMERO_PAGAMENTO.toStdString());
        EXPECT_EQ(row.TIPO, QStringLiteral("D"));
        EXPECT_EQ(row.TIPO_DOCUMENTO, 0);
        EXPECT_EQ(row.CODIGO_BANCO, 33);
        EXPECT_EQ(row.AGENDAMENTO, 0);
        EXPECT_EQ(row.ID_TITULO_PAGAR_MODALIDADE, row.NUMERO_PAGAMENTO.toLongLong() + 7000);
    }
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_EQ(screen_.Label8, kPayments);
    EXPECT_TRUE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Situations: "00" in any of the five codes is a payment
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    const char* name;
    QString codes;
    QString paymentDate;
    QString situation;
    bool dated;
};

void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

class SantanderSituationTest : public SantanderReaderTest,
                               public ::testing::WithParamInterface<SituationCase> {};

TEST_P(SantanderSituationTest, AnyCodeMayConfirmThePayment) {
    const SituationCase& c = GetParam();
    AddItem(501);
    Load(WriteReturn(
        {With(Answered(Slip(QStringLiteral("501"), 98040, 98040), c.codes), 145, c.paymentDate)}));
    ASSERT_EQ(Rows().size(), 1u);
    const ReturnRow& row = Rows()[0];
    EXPECT_EQ(row.SITUACAO, c.situation);
    EXPECT_EQ(row.DATA_PAGAMENTO, c.dated ? QDate(2026, 12, 16) : QDate());
    EXPECT_EQ(row.AGENDAMENTO, 0);
}

const QString kDate = QStringLiteral("16122026");

INSTANTIATE_TEST_SUITE_P(
    Situations, SantanderSituationTest,
    ::testing::Values(SituationCase{"paid", QStringLiteral("00"), kDate, kOk, true},
                      SituationCase{"paid_in_the_last_code", QStringLiteral("BDAEHUZ700"), kDate,
                                    kOk, true},
                      // The bank confirms payments only: a scheduling is no payment.
                      SituationCase{"scheduled", QStringLiteral("BD"), kDate, kRejected, false},
                      SituationCase{"blank_codes", QString(), kDate, kRejected, false},
                      SituationCase{"without_date", QStringLiteral("00"),
                                    QStringLiteral("00000000"), QString(), false},
                      // The date of a refused line is never read.
                      SituationCase{"rejected_with_invalid_date", QStringLiteral("Z7"),
                                    QStringLiteral("31022026"), kRejected, false}),
    CaseName<SituationCase>);

TEST_F(SantanderReaderTest, AFileWithoutPaymentsLeavesNothingToProcess) {
    AddItem(601);
    AddItem(602);
    screen_.Label8 = QStringLiteral("Confirmação de Agendamento");
    Load(WriteReturn({Answered(Slip(QStringLiteral("601"), 100, 100), QStringLiteral("Z7")),
                      Answered(Slip(QStringLiteral("602"), 100, 100), QStringLiteral("BD"))}));
    EXPECT_EQ(Read(), QStringList({"1 601 REJEITADO", "2 602 REJEITADO"}));
    EXPECT_EQ(screen_.codigo_origem, 1);
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Agendamento"));
    EXPECT_FALSE(screen_.b_processa);

    // One paid line makes the whole file a payment confirmation.
    Load(WriteReturn({Answered(Slip(QStringLiteral("601"), 100, 100), QStringLiteral("Z7")),
                      Answered(Slip(QStringLiteral("602"), 100, 100), QStringLiteral("BD00"))}));
    EXPECT_EQ(Read(), QStringList({"1 601 REJEITADO", "2 602 OK"}));
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_EQ(screen_.Label8, kPayments);
    EXPECT_TRUE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(SantanderReaderTest, OnlyOpenTitleItemsOfPaymentsSentToThisBankAreIdentified) {
    AddItem(801);
    AddItem(802, kSent, QStringLiteral("O"));
    AddItem(803, kSentToItau);
    // 9201 is a transfer of this payment and a title item of it too: the marker decides.
    AddTransfer(9201);
    AddItem(9201);
    AddItem(804);
    Load(WriteReturn({
        Answered(Slip(QStringLiteral("801"), 100, 100), QStringLiteral("00")),     // ID 1
        Answered(Slip(QStringLiteral("802"), 100, 100), QStringLiteral("00")),     // settled
        Answered(Slip(QStringLiteral("803"), 100, 100), QStringLiteral("00")),     // other bank
        Answered(Slip(QStringLiteral("T9201"), 100, 100), QStringLiteral("00")),   // transfer
        Answered(Slip(QStringLiteral("9999"), 100, 100), QStringLiteral("00")),    // unknown
        Answered(Slip(QStringLiteral("0000804"), 100, 100), QStringLiteral("00")), // ID 6
    }));
    EXPECT_EQ(Read(), QStringList({"1 801 OK", "6 804 OK"}));
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

std::vector<BadFileCase> BadFiles() {
    const QString good = Answered(Slip(QStringLiteral("901"), 98040, 98040), QStringLiteral("00"));
    const auto file = [&](const QString& bad) {
        return File(kBank, QStringLiteral("2"),
                    Batch(kBank, QStringLiteral("31"), {good, bad}, 2 * 98040));
    };
    const QString layout = QStringLiteral("retorno Santander de 240 posições");
    QStringList lost = file(good);
    lost.removeAt(3);
    QStringList cut = file(good);
    cut.removeLast();
    return {
        {"short_line", file(good.left(239)), 4,
         QStringLiteral("a linha tem 239 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"no_file_trailer", cut, 5,
         QStringLiteral("a última linha de um %1 é o trailer de arquivo, com \"9\" na posição 8: "
                        "o arquivo está incompleto")
             .arg(layout)},
        {"another_banks_file", File(QStringLiteral("341"), QStringLiteral("2"), {}), 1,
         QStringLiteral("o campo código do banco (posições 1-3) informa o banco 341, e o retorno "
                        "está sendo processado para o banco 33")},
        {"record_lost", lost, 4,
         QStringLiteral("o campo quantidade de registros do lote (posições 18-23) informa 4 "
                        "registros, e o lote tem 3: uma linha se perdeu ou sobrou")},
        {"total_differs",
         File(kBank, QStringLiteral("2"), Batch(kBank, QStringLiteral("31"), {good}, 98041)), 4,
         QStringLiteral("o campo somatória dos valores do lote (posições 24-41) informa o total "
                        "980,41, e as linhas de pagamento somam 980,40")},
        {"letters_in_amount", file(With(good, 153, QStringLiteral("0000000000980O0"))), 4,
         QStringLiteral("o campo valor do pagamento (posições 153-167) não é um valor numérico: "
                        "\"0000000000980O0\"")},
        {"invalid_date_on_paid_line", file(With(good, 145, QStringLiteral("31022026"))), 4,
         QStringLiteral("o campo data do pagamento (posições 145-152) não é uma data válida: "
                        "\"31022026\"")},
        // Reduced to its digits, a garbled key could name another item.
        {"letters_in_key", file(With(good, 183, QStringLiteral("9-02"))), 4,
         QStringLiteral("o campo seu número (posições 183-202) não é numérico: \"9-02\"")},
        {"item_answered_twice", file(good), 4,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 4)")},
    };
}

class SantanderBadFileTest : public SantanderReaderTest,
                             public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SantanderBadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    AddItem(901);
    Load(WriteReturn({Answered(Slip(QStringLiteral("901"), 98040, 98040), QStringLiteral("00"))}));
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SantanderBadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

TEST_F(SantanderReaderTest, RemittanceGivenAsReturnWarnsAndLoadsNothing) {
    AddItem(901);
    EXPECT_THROW(Load(WriteFile(File(kBank, QStringLiteral("1"),
                                     {Slip(QStringLiteral("901"), 98040, 98040)}))),
                 Abort);
    EXPECT_EQ(ui_.Lines(), QStringList{QStringLiteral(
                               "[warning] Atenção! Não pode ser processado no Retorno um arquivo "
                               "de Remessa!")});
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// The bank simulator's answer to a remittance the layout wrote, read back and settled
// ---------------------------------------------------------------------------------------------

QList<QByteArray> ReadRecords(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines.back().isEmpty()) << "the last record has its line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        line.chop(1);
    }
    return lines;
}

void SantanderReaderEntry(TF_Processar_Retorno** screen) {
    ReadSantanderReturn(**screen);
}

// The remittance: the credit 7001 (7480.00) and the transfer T9001 (5000.00) in batch 20/01, the
// TED 7002 (5920.00) in batch 20/03.
class SantanderBankSimulatorTest : public SantanderReaderTest {
protected:
    SantanderBankSimulatorTest() {
        ReaderTest::AddItem({.key = 7001,
                             .payment = kSent,
                             .value = QStringLiteral("7480.00"),
                             .remitted = QStringLiteral("7480.00")});
        ReaderTest::AddItem({.key = 7002,
                             .payment = kSent,
                             .value = QStringLiteral("5920.00"),
                             .remitted = QStringLiteral("5920.00")});
        AddTransfer(9001, kSent, QStringLiteral("5000.00"));
    }

    QString Answer(const host::BankReturnOptions& options = {}) {
        return SimulatedReturn(kRemittance, QStringLiteral("RT151200.RET"), options);
    }
};

TEST_F(SantanderBankSimulatorTest, ReturnEchoesTheRemittanceWithTheOutcome) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("7002"), QString());
    const QList<QByteArray> remittance = ReadRecords(kRemittance);
    const QList<QByteArray> answer = ReadRecords(Answer(options));
    ASSERT_EQ(answer.size(), remittance.size());
    // The segments A of 7001, T9001 and 7002; B, batch and file records come back unchanged.
    for (qsizetype i = 0; i < answer.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        QByteArray expected = remittance[i];
        if (i == 0) {
            expected.replace(142, 1, "2");
        }
        if (i == 2 || i == 4) {
            // Paid: the effective date is the payment's; the amount stays what was asked.
            expected.replace(230, 10, "00        ");
            expected.replace(154, 8, expected.mid(93, 8));
        }
        if (i == 8) {
            expected.replace(230, 10, "Z7        ");
        }
        EXPECT_EQ(answer[i], expected);
    }

    Load(Answer(options));
    // The transfer's line keeps no row of this reader; a refused segment A has no date.
    EXPECT_EQ(Read(), QStringList({"1 7001 OK", "3 7002 -"}));
    EXPECT_EQ(Rows()[0].VALOR_PAGAMENTO, 748000);
    EXPECT_EQ(Rows()[0].CAMPO_TOTAL, QStringLiteral("33/04512-/13008512-6"));
    EXPECT_EQ(Rows()[1].IR1, QStringLiteral("Z7"));
}

TEST_F(SantanderBankSimulatorTest, EverySegmentTheLayoutWritesIsAnsweredAndReadBack) {
    for (qint64 key = 7004; key <= 7012; ++key) {
        AddItem(key);
    }
    const struct {
        const char* golden;
        QStringList rows;
    } remittances[] = {
        // Segments J; the J-52 after each is no payment of its own.
        {"santander_slips.TXT", {"1 7005 OK", "2 7004 OK"}},
        {"santander_bills.TXT", {"1 7006 OK", "2 7007 OK"}},
        {"santander_taxes.TXT", {"1 7008 OK", "2 7009 OK", "3 7010 OK", "4 7011 OK", "5 7012 OK"}},
    };
    for (const auto& remittance : remittances) {
        SCOPED_TRACE(remittance.golden);
        Load(
            SimulatedReturn(QStringLiteral(VANTO_GOLDEN_DIR "/") + QLatin1String(remittance.golden),
                            QStringLiteral("RT.RET"), {}));
        EXPECT_EQ(Read(), remittance.rows);
        EXPECT_TRUE(screen_.b_processa);
    }
    // The late slip: what it is worth, and what the bank paid for it.
    Load(SimulatedReturn(QStringLiteral(VANTO_GOLDEN_DIR "/santander_slips.TXT"),
                         QStringLiteral("RT.RET"), {}));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1].VALOR_DOCUMENTO, 100000);
    EXPECT_EQ(Rows()[1].VALOR_PAGAMENTO, 102000);
}

TEST_F(SantanderBankSimulatorTest, RefusesWhatItCannotAnswer) {
    const QString output = Path(QStringLiteral("out.RET"));
    host::BankReturnOptions schedule;
    schedule.schedule = true;
    EXPECT_EQ(SimulatorRefusal(kRemittance, output, schedule),
              kRemittance + QStringLiteral(": a Santander return confirms payments only; it has no "
                                           "scheduling."));
    host::BankReturnOptions some;
    some.scheduled.insert(QStringLiteral("7001"));
    EXPECT_EQ(SimulatorRefusal(kRemittance, output, some),
              kRemittance + QStringLiteral(": a Santander return confirms payments only; it has no "
                                           "scheduling."));
    // Keys as the file writes them: the transfer's with its marker.
    host::BankReturnOptions unmarked;
    unmarked.rejections.insert(QStringLiteral("9001"), QString());
    EXPECT_EQ(SimulatorRefusal(kRemittance, output, unmarked),
              kRemittance + QStringLiteral(": no item with the key \"9001\" to reject."));
    const QString answered = Answer();
    EXPECT_EQ(SimulatorRefusal(answered, output, {}),
              answered + QStringLiteral(", line 1: the file header is a return's (position 143 "
                                        "is not \"1\"), not a remittance's"));
}

class SantanderSettlementTest : public SantanderBankSimulatorTest {
protected:
    SantanderSettlementTest() {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
            "VALUES ('DEMO', 1)"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO)
            VALUES (33, 'SANTANDER', 'ex_processar_retorno_santander'), (341, 'ITAU', NULL)
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_TIPO_BAIXA,
                    CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO)
            VALUES (1, 33, 1, 'PGE', 101)
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA')
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA)
            VALUES (100, 'Moinho Paulista', 'J')
        )"));
    }

    QString Retorno(qint64 item) {
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM "
                                   "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                   "SEQUENCIAL_ITEM_PAGAMENTO = :i"),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
};

TEST_F(SantanderSettlementTest, PaidItemsAreSettledRefusedOnesAreMarked) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("7002"), QString());
    const QString path = Answer(options);

    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_santander" ? &SantanderReaderEntry : nullptr;
    });
    screen.Show();
    screen.edtBanco = QStringLiteral("33");
    screen.Edit2 = path;
    screen.Executar();
    ASSERT_EQ(screen.Q_Retorno.Count(), 2);
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 1 teve:"
                             "\\r1 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    EXPECT_EQ(Retorno(7001), QStringLiteral("O"));
    EXPECT_EQ(Retorno(7002), QStringLiteral("R"));
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                                        "SEQUENCIAL_TITULO_PAGAR = 12001"))
                  .toLongLong(),
              1);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 1"))
                  .toDouble(),
              7480.00);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                        "WHERE SEQUENCIAL_PAGAMENTO = 1"))
                  .toString(),
              QStringLiteral("R"));
}

} // namespace
} // namespace vanto::returns
