#include "returns/readers/bradesco.h"

#include "common/errors.h"
#include "reader_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <vector>

namespace vanto::returns {
namespace {

using vanto::testing::BadFileCase;
using vanto::testing::CaseName;

// ---------------------------------------------------------------------------------------------
// Return files, written at the layout's positions
// ---------------------------------------------------------------------------------------------

// A record of `length` spaces with values written over it at their 1-based positions.
class Record {
public:
    explicit Record(QChar type, int length = 500) : text_(length, u' ') { Set(1, type); }
    Record& Set(int first, const QString& value) {
        text_.replace(first - 1, value.size(), value);
        return *this;
    }
    Record& Set(int first, QChar value) { return Set(first, QString(value)); }
    QString Text() const { return text_; }

private:
    QString text_;
};

QString Header(QChar origin = u'2', QChar processingType = u'1') {
    return Record(u'0')
        .Set(2, QStringLiteral("00012345"))
        .Set(26, QStringLiteral("VANTO INDUSTRIA"))
        .Set(66, QStringLiteral("20"))
        .Set(68, origin)
        .Set(106, processingType)
        .Set(495, QStringLiteral("000001"))
        .Text();
}

QString Trailer() {
    return Record(u'9').Set(2, QStringLiteral("000003")).Text();
}

// One payment line; every value is already of its field's width.
struct Payment {
    QString document = QStringLiteral("012345678000195");
    QString name = QStringLiteral("PECAS E SERVICOS SAO JORGE    ");
    QString bank = QStringLiteral("237");
    QString branch = QStringLiteral("00321");
    QString branchDigit = QStringLiteral("7");
    QString account = QStringLiteral("0000000123456");
    QString accountDigit = QStringLiteral("8 ");
    QString key = QStringLiteral("D7001           ");
    QString dueDate = QStringLiteral("20261210");
    QString documentAmount = QStringLiteral("0001234567");
    QString paymentAmount = QStringLiteral("000000001234567");
    QString documentType = QStringLiteral("01");
    QString modality = QStringLiteral("01");
    QString paymentDate = QStringLiteral("20261216");
    QString occurrences = QStringLiteral("BW        ");
    QString titleNumber = QStringLiteral("NF 4567-8/9");
};

Payment WithKey(const QString& key, const QString& occurrences = QStringLiteral("BW")) {
    Payment payment;
    payment.key = key.leftJustified(16);
    payment.occurrences = occurrences.leftJustified(10);
    return payment;
}

QString Detail(const Payment& p) {
    return Record(u'1')
        .Set(2, u'2')
        .Set(3, p.document)
        .Set(18, p.name)
        .Set(96, p.bank)
        .Set(99, p.branch)
        .Set(104, p.branchDigit)
        .Set(105, p.account)
        .Set(118, p.accountDigit)
        .Set(120, p.key)
        .Set(166, p.dueDate)
        .Set(195, p.documentAmount)
        .Set(205, p.paymentAmount)
        .Set(250, p.documentType)
        .Set(264, p.modality)
        .Set(266, p.paymentDate)
        .Set(277, QStringLiteral("01"))
        .Set(279, p.occurrences)
        .Set(416, p.titleNumber)
        .Set(495, QStringLiteral("000002"))
        .Text();
}

// ---------------------------------------------------------------------------------------------
// Fixture: a database with the items the files name, the screen, the headless UI
// ---------------------------------------------------------------------------------------------

class BradescoReaderTest : public testing::ReaderTest {
protected:
    BradescoReaderTest() : ReaderTest(237, &ReadBradescoReturn) {}

    // A payment item of modality row `modalityRow` (created with it).
    void AddItem(qint64 key, qint64 modalityRow, const QVariant& retorno = QVariant(),
                 const QString& trackingCode = QString()) {
        AddModality(modalityRow, trackingCode);
        db_.Exec(QStringLiteral(
                     "INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                     "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, "
                     "RETORNO) VALUES (:key, 1, 1, :modality, :retorno)"),
                 {{QStringLiteral("key"), key},
                  {QStringLiteral("modality"), modalityRow},
                  {QStringLiteral("retorno"), retorno}});
    }
    void AddModality(qint64 modalityRow, const QString& trackingCode = QString()) {
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                                "(ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_RASTREAMENTO) VALUES (:id, 1, :code)"),
                 {{QStringLiteral("id"), modalityRow},
                  {QStringLiteral("code"), trackingCode.isEmpty() ? QVariant() : trackingCode}});
    }
    void AddTransfer(qint64 key, const QVariant& retorno = QVariant()) {
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
                                "(ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
                                "SEQUENCIAL_CONTA_DESTINO, VALOR, RETORNO) "
                                "VALUES (:key, 1, 1, 100, :retorno)"),
                 {{QStringLiteral("key"), key}, {QStringLiteral("retorno"), retorno}});
    }
};

// ---------------------------------------------------------------------------------------------
// Reading the columns
// ---------------------------------------------------------------------------------------------

TEST_F(BradescoReaderTest, PaymentLineFillsEveryColumn) {
    AddItem(7001, 501);
    AddItem(7002, 502);
    Payment first;
    // 30 characters, one of them outside ASCII: the bank's code page keeps positions.
    first.name = QStringLiteral("JOSÉ DA CONCEICAO ARAUJO FILHO");
    Payment second = WithKey(QStringLiteral("D7002"));
    second.dueDate = QStringLiteral("20260231");
    // Line feeds alone end the lines here.
    Load(WriteFile({Header(), Detail(first), Detail(second), Trailer()}, QStringLiteral("\n")));

    EXPECT_EQ(screen_.codigo_origem, 2);
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(screen_.b_processa);
    ASSERT_EQ(Rows().size(), 2u);
    const ReturnRow& row = Rows()[0];
    EXPECT_EQ(row.ID, 1);
    EXPECT_EQ(row.SITUACAO, QStringLiteral("OK"));
    EXPECT_EQ(row.CGC, QStringLiteral("012345678000195"));
    EXPECT_EQ(row.FORNECEDOR, QStringLiteral("JOSÉ DA CONCEICAO ARAUJO F"));
    EXPECT_EQ(row.BANCO, 237);
    EXPECT_EQ(row.AGENCIA, QStringLiteral("00321"));
    EXPECT_EQ(row.DIGITO_AGENCIA, QStringLiteral("7"));
    EXPECT_EQ(row.CONTA_CORRENTE, 123456);
    EXPECT_EQ(row.DIGITO_CONTA_CORRENTE, QStringLiteral("8"));
    EXPECT_EQ(row.CAMPO_TOTAL, QStringLiteral("237/00321-7/123456-8"));
    EXPECT_EQ(row.NUMERO_PAGAMENTO, QStringLiteral("7001"));
    EXPECT_EQ(row.TIPO, QStringLiteral("D"));
    EXPECT_EQ(row.ID_TITULO_PAGAR_MODALIDADE, 501);
    EXPECT_EQ(row.VALOR_DOCUMENTO, 1234567);
    EXPECT_EQ(row.VALOR_PAGAMENTO, 1234567);
    EXPECT_EQ(row.TIPO_DOCUMENTO, 1);
    EXPECT_EQ(row.FORMA_PAGAMENTO, 1);
    EXPECT_EQ(row.DATA_VENCIMENTO, QDate(2026, 12, 10));
    EXPECT_EQ(row.DATA_PAGAMENTO, QDate(2026, 12, 16));
    EXPECT_EQ(row.Occurrences(),
              QStringList({QStringLiteral("BW"), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(row.NUMERO_TITULO, QStringLiteral("NF 4567-8/9"));
    EXPECT_EQ(row.CODIGO_BANCO, 237);
    EXPECT_EQ(row.AGENDAMENTO, 0);
    // An impossible due date is no due date.
    EXPECT_FALSE(Rows()[1].DATA_VENCIMENTO.isValid());
    EXPECT_EQ(Rows()[1].SITUACAO, QStringLiteral("OK"));
}

TEST_F(BradescoReaderTest, ZeroDueDateIsNoDate) {
    AddItem(7001, 501);
    Payment payment;
    payment.dueDate = QStringLiteral("00000000");
    Load(WriteFile({Header(), Detail(payment), Trailer()}));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(Rows()[0].DATA_VENCIMENTO.isValid());
}

TEST_F(BradescoReaderTest, RemittanceGivenAsReturnWarnsAndLoadsNothing) {
    AddItem(7001, 501);
    Load(WriteFile({Header(), Detail(Payment()), Trailer()}, QStringLiteral("\r\n"),
                   QStringLiteral("good.ret")));
    ASSERT_EQ(Rows().size(), 1u);

    EXPECT_THROW(Load(WriteFile({Header(u'1', u'0'), Detail(Payment()), Trailer()})), Abort);
    EXPECT_EQ(ui_.Lines(), QStringList{QStringLiteral(
                               "[warning] Atenção! Não pode ser processado no Retorno um arquivo "
                               "de Remessa!")});
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
}

TEST_F(BradescoReaderTest, TwoLineFileGivesEmptyGrid) {
    Load(WriteFile({Header(), Trailer()}));
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Pagamentos"));
}

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(BradescoReaderTest, UnknownAndSettledItemsAreSkippedAndLeaveAGapInTheIds) {
    AddItem(7001, 501);
    AddItem(7002, 502, QStringLiteral("O"));
    AddItem(7003, 503, QStringLiteral("R"));
    AddItem(7004, 504);
    AddTransfer(900);
    AddTransfer(901, QStringLiteral("O"));
    const QStringList lines{
        Header(),
        Detail(WithKey(QStringLiteral("D7001"))), // ID 1
        Detail(WithKey(QStringLiteral("D7002"))), // settled
        Detail(WithKey(QStringLiteral("D9999"))), // unknown
        Detail(WithKey(QStringLiteral("DABC"))),  // not a number
        Detail(WithKey(QStringLiteral("T900"))),  // ID 5
        Detail(WithKey(QStringLiteral("T901"))),  // settled transfer
        Detail(WithKey(QStringLiteral("D7003"))), // ID 7: rejected before, open again
        Detail(WithKey(QStringLiteral("7004"))),  // ID 8: no type marker
        Trailer(),
    };
    // Blank lines after the trailer do not turn the trailer into a payment line.
    Load(WriteFile(lines + QStringList{QString(), QString()}));

    std::vector<std::tuple<qint64, QString, QString, std::optional<qint64>>> read;
    for (const ReturnRow& row : Rows()) {
        read.emplace_back(row.ID, row.NUMERO_PAGAMENTO, row.TIPO, row.ID_TITULO_PAGAR_MODALIDADE);
    }
    using Expected = std::tuple<qint64, QString, QString, std::optional<qint64>>;
    EXPECT_EQ(read, (std::vector<Expected>{
                        {1, QStringLiteral("7001"), QStringLiteral("D"), 501},
                        {5, QStringLiteral("900"), QStringLiteral("T"), std::nullopt},
                        {7, QStringLiteral("7003"), QStringLiteral("D"), 503},
                        {8, QStringLiteral("7004"), QStringLiteral("X"), 504},
                    }));
}

TEST_F(BradescoReaderTest, Modality30IsFoundByTrackingCode) {
    // The item behind the first slip was settled already: the slip is still found.
    AddItem(7007, 607, QStringLiteral("O"), QStringLiteral("2370000612345"));
    // No item points to the second slip's modality row.
    AddModality(608, QStringLiteral("3410000089901"));
    AddItem(7010, 610, QVariant(), QStringLiteral("ABC123"));
    const auto slip = [](const QString& code) {
        Payment payment = WithKey(code);
        payment.modality = QStringLiteral("30");
        return Detail(payment);
    };
    Load(WriteFile({Header(), slip(QStringLiteral("2370000612345")),
                    slip(QStringLiteral("3410000089901")), slip(QStringLiteral("9999999999")),
                    slip(QStringLiteral("DABC123")), Trailer()}));

    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0].NUMERO_PAGAMENTO, QStringLiteral("7007"));
    EXPECT_EQ(Rows()[0].TIPO, QStringLiteral("X"));
    EXPECT_EQ(Rows()[0].ID_TITULO_PAGAR_MODALIDADE, 607);
    EXPECT_EQ(Rows()[0].FORMA_PAGAMENTO, 30);
    EXPECT_EQ(Rows()[1].NUMERO_PAGAMENTO, QStringLiteral("0"));
    EXPECT_EQ(Rows()[1].ID_TITULO_PAGAR_MODALIDADE, 608);
    // A "D" before the code is the type marker, not part of the code.
    EXPECT_EQ(Rows()[2].ID, 4);
    EXPECT_EQ(Rows()[2].NUMERO_PAGAMENTO, QStringLiteral("7010"));
    EXPECT_EQ(Rows()[2].TIPO, QStringLiteral("D"));
}

// ---------------------------------------------------------------------------------------------
// Situations and the process button
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    const char* name;
    QChar origin;
    QString occurrences;
    QString paymentDate;
    QString situation;
    bool paid; // DATA_PAGAMENTO set
    bool process;
};

void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

class BradescoSituationTest : public BradescoReaderTest,
                              public ::testing::WithParamInterface<SituationCase> {};

TEST_P(BradescoSituationTest, JudgesTheLine) {
    const SituationCase& c = GetParam();
    AddItem(7001, 501);
    Payment payment = WithKey(QStringLiteral("D7001"), c.occurrences);
    payment.paymentDate = c.paymentDate;
    Load(WriteFile({Header(c.origin), Detail(payment), Trailer()}));

    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].SITUACAO, c.situation);
    EXPECT_EQ(Rows()[0].DATA_PAGAMENTO, c.paid ? QDate(2026, 12, 16) : QDate());
    EXPECT_EQ(screen_.b_processa, c.process);
}

const QString kDate = QStringLiteral("20261216");
const QString kOk = QStringLiteral("OK");
const QString kRejected = QStringLiteral("REJEITADO");

INSTANTIATE_TEST_SUITE_P(
    Situations, BradescoSituationTest,
    ::testing::Values(
        SituationCase{"paid", u'2', QStringLiteral("BW"), kDate, kOk, true, true},
        SituationCase{"paid_code_anywhere", u'2', QStringLiteral("AEBDBW"), kDate, kOk, true, true},
        SituationCase{"rejected", u'2', QStringLiteral("AE"), kDate, kRejected, false, true},
        SituationCase{"scheduled_is_not_paid", u'2', QStringLiteral("BD"), kDate, kRejected, false,
                      true},
        SituationCase{"no_effective_date", u'2', QStringLiteral("BW"), QStringLiteral("00000000"),
                      QString(), false, true},
        // An invalid date on a rejected line is never read.
        SituationCase{"rejected_with_invalid_date", u'2', QStringLiteral("AE"),
                      QStringLiteral("20261399"), kRejected, false, true},
        SituationCase{"scheduled", u'1', QStringLiteral("BD"), kDate, kOk, true, false},
        SituationCase{"scheduling_accepted", u'1', QStringLiteral("HA"), kDate, kOk, true, false},
        SituationCase{"scheduling_with_hf", u'1', QStringLiteral("AEHF"), kDate, kOk, true, false},
        SituationCase{"paid_in_a_scheduling", u'1', QStringLiteral("BW"), kDate, kRejected, false,
                      true},
        SituationCase{"scheduling_rejected", u'1', QStringLiteral("AE"), kDate, kRejected, false,
                      true}),
    CaseName<SituationCase>);

TEST_F(BradescoReaderTest, SchedulingConfirmationWithEverythingScheduled) {
    AddItem(7001, 501);
    AddItem(7002, 502);
    AddItem(7003, 503);
    Load(WriteFile({Header(u'1'), Detail(WithKey(QStringLiteral("D7001"), QStringLiteral("BD"))),
                    Detail(WithKey(QStringLiteral("D7002"), QStringLiteral("HA"))),
                    Detail(WithKey(QStringLiteral("D7003"), QStringLiteral("HF"))), Trailer()}));
    EXPECT_EQ(screen_.codigo_origem, 1);
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Agendamento"));
    ASSERT_EQ(Rows().size(), 3u);
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.SITUACAO, kOk);
        EXPECT_EQ(row.DATA_PAGAMENTO, QDate(2026, 12, 16));
    }
    EXPECT_FALSE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

Payment With(void (*change)(Payment&)) {
    Payment payment = WithKey(QStringLiteral("D7002"));
    change(payment);
    return payment;
}

std::vector<BadFileCase> BadFiles() {
    const QString good = Detail(WithKey(QStringLiteral("D7001")));
    const auto file = [&](const QString& bad) {
        return QStringList{Header(), good, bad, Trailer()};
    };
    return {
        {"short_line", file(Detail(Payment()).left(480)), 3,
         QStringLiteral("a linha tem 480 caracteres, e o retorno Bradesco de 500 posições tem 500 "
                        "por linha")},
        {"letters_in_document_amount",
         file(Detail(With([](Payment& p) { p.documentAmount = QStringLiteral("00001A3400"); }))), 3,
         QStringLiteral("o campo valor do documento (posições 195-204) não é um valor numérico: "
                        "\"00001A3400\"")},
        {"blank_payment_amount",
         file(Detail(With([](Payment& p) { p.paymentAmount = QString(15, u' '); }))), 3,
         QStringLiteral("o campo valor do pagamento (posições 205-219) não é um valor numérico: "
                        "\"               \"")},
        // Even the line of an item nobody knows is read: the file as a whole is suspect.
        {"letters_in_unknown_item", file(Detail([] {
             Payment p = WithKey(QStringLiteral("D9999"));
             p.paymentAmount = QStringLiteral("0000000012345O7");
             return p;
         }())),
         3,
         QStringLiteral("o campo valor do pagamento (posições 205-219) não é um valor numérico: "
                        "\"0000000012345O7\"")},
        {"invalid_date_on_paid_line",
         file(Detail(With([](Payment& p) { p.paymentDate = QStringLiteral("20261345"); }))), 3,
         QStringLiteral("o campo data efetiva do pagamento (posições 266-273) não é uma data "
                        "válida: \"20261345\"")},
        {"letters_in_bank", file(Detail(With([](Payment& p) { p.bank = QStringLiteral("23X"); }))),
         3, QStringLiteral("o campo banco do favorecido (posições 96-98) não é numérico: \"23X\"")},
        {"cnab240_file",
         {Record(u'0', 240).Set(1, QStringLiteral("00100000")).Text(), good, Trailer()},
         1,
         QStringLiteral("a linha tem 240 caracteres, e o retorno Bradesco de 500 posições tem 500 "
                        "por linha")},
        {"header_not_zero",
         {Record(u'1').Text(), good, Trailer()},
         1,
         QStringLiteral("o header de um retorno Bradesco de 500 posições começa com \"0\", e esta "
                        "linha começa com \"1\"")},
        {"origin_not_a_digit",
         {Header(u'X'), good, Trailer()},
         1,
         QStringLiteral("o campo código de origem (posição 68) não é numérico: \"X\"")},
        {"empty_file", {}, 1, QStringLiteral("o arquivo termina antes do fim do header")},
        // Cut short after a payment line: without its trailer, that line would be lost.
        {"no_trailer",
         {Header(), good, Detail(WithKey(QStringLiteral("D7002")))},
         3,
         QStringLiteral("a última linha de um retorno Bradesco de 500 posições é o trailer, que "
                        "começa com \"9\": o arquivo está incompleto")},
        {"header_only", {Header()}, 2, QStringLiteral("o arquivo termina sem o registro trailer")},
    };
}

class BradescoBadFileTest : public BradescoReaderTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BradescoBadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    AddItem(7001, 501);
    AddItem(7002, 502);
    // A file loaded before leaves its rows and an enabled button behind.
    Load(WriteFile({Header(), Detail(WithKey(QStringLiteral("D7001"))), Trailer()},
                   QStringLiteral("\r\n"), QStringLiteral("good.ret")));
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ASSERT_TRUE(screen_.b_processa);

    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BradescoBadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

TEST_F(BradescoReaderTest, MissingFileIsAnError) {
    EXPECT_THROW(Load(Path(QStringLiteral("nao-existe.ret"))), Error);
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// The bank simulator, and its returns read back
// ---------------------------------------------------------------------------------------------

const QString kGolden = QStringLiteral(VANTO_GOLDEN_DIR "/bradesco_all_modalities.REM");

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class BankSimulatorTest : public BradescoReaderTest {
protected:
    // The items of the golden remittance: titles D7001..D7012 (7007 and 7008 are modality 30
    // slips known by their tracking codes) and the transfer T900.
    BankSimulatorTest() {
        for (qint64 key = 7001; key <= 7012; ++key) {
            const QString code = key == 7007   ? QStringLiteral("2370000612345")
                                 : key == 7008 ? QStringLiteral("3410000089901")
                                               : QString();
            AddItem(key, key - 6400, QVariant(), code);
        }
        AddTransfer(900);
    }

    QString Answer(const host::BankReturnOptions& options) {
        return SimulatedReturn(kGolden, QStringLiteral("PG1612.RET"), options);
    }
};

TEST_F(BankSimulatorTest, ReturnEchoesTheRemittanceWithTheOutcome) {
    const QList<QByteArray> remittance = ReadBytes(kGolden).split('\n');
    QList<QByteArray> lines = ReadBytes(Answer({})).split('\n');
    ASSERT_TRUE(lines.back().isEmpty()) << "the last record has its line end";
    lines.removeLast();
    ASSERT_EQ(lines.size(), remittance.size() - 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
        QByteArray expected = remittance[i].chopped(1);
        if (i == 0) {
            expected.replace(67, 1, "2").replace(105, 1, "1");
        } else if (i + 1 < lines.size()) {
            expected.replace(278, 10, "BW        ");
        }
        EXPECT_EQ(lines[i].chopped(1), expected) << "line " << i + 1;
    }
}

TEST_F(BankSimulatorTest, PaymentConfirmationReadsBackEveryItem) {
    Load(Answer({}));

    const QList<QByteArray> remittance = ReadBytes(kGolden).split('\n');
    const QStringList keys{"7001", "7002", "7003", "7004", "7005", "7006", "7007",
                           "7008", "7009", "7010", "7011", "7012", "900"};
    ASSERT_EQ(Rows().size(), static_cast<std::size_t>(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const ReturnRow& row = Rows()[static_cast<std::size_t>(i)];
        const QByteArray detail = remittance[i + 1];
        SCOPED_TRACE(keys[i].toStdString());
        EXPECT_EQ(row.ID, i + 1);
        EXPECT_EQ(row.SITUACAO, kOk);
        EXPECT_EQ(row.NUMERO_PAGAMENTO, keys[i]);
        EXPECT_EQ(row.VALOR_DOCUMENTO, detail.mid(194, 10).toLongLong());
        EXPECT_EQ(row.VALOR_PAGAMENTO, detail.mid(204, 15).toLongLong());
        EXPECT_EQ(row.DATA_PAGAMENTO, QDate(2026, 12, 16));
        EXPECT_EQ(row.IR1, QStringLiteral("BW"));
    }
    EXPECT_EQ(Rows()[6].TIPO, QStringLiteral("X"));
    EXPECT_EQ(Rows()[12].TIPO, QStringLiteral("T"));
    EXPECT_EQ(Rows()[0].VALOR_PAGAMENTO, 150000); // 1500.00
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(screen_.b_processa);
}

TEST_F(BankSimulatorTest, RejectedItemsCarryTheirCode) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("D7001"), QStringLiteral("AE"));
    options.rejections.insert(QStringLiteral("T900"), QString());
    options.rejections.insert(QStringLiteral("3410000089901"), QStringLiteral("CD"));
    Load(Answer(options));

    ASSERT_EQ(Rows().size(), 13u);
    for (const ReturnRow& row : Rows()) {
        const bool rejected = row.ID == 1 || row.ID == 8 || row.ID == 13;
        EXPECT_EQ(row.SITUACAO, rejected ? kRejected : kOk) << row.ID;
        EXPECT_EQ(row.DATA_PAGAMENTO.isValid(), !rejected) << row.ID;
    }
    EXPECT_EQ(Rows()[0].IR1, QStringLiteral("AE"));
    EXPECT_EQ(Rows()[7].IR1, QStringLiteral("CD"));
    EXPECT_EQ(Rows()[12].IR1, QStringLiteral("AL"));
}

TEST_F(BankSimulatorTest, ScheduleGivesASchedulingConfirmation) {
    host::BankReturnOptions options;
    options.schedule = true;
    Load(Answer(options));

    EXPECT_EQ(screen_.codigo_origem, 1);
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Agendamento"));
    ASSERT_EQ(Rows().size(), 13u);
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.SITUACAO, kOk);
        EXPECT_EQ(row.IR1, QStringLiteral("BD"));
    }
    EXPECT_FALSE(screen_.b_processa);
}

TEST_F(BankSimulatorTest, RefusesWhatItCannotAnswer) {
    const QString output = Path(QStringLiteral("out.RET"));
    const auto message = [&](const QString& remittance, const host::BankReturnOptions& options) {
        return SimulatorRefusal(remittance, output, options);
    };

    host::BankReturnOptions unknownKey;
    unknownKey.rejections.insert(QStringLiteral("D101"), QStringLiteral("AE"));
    EXPECT_EQ(message(kGolden, unknownKey),
              kGolden + QStringLiteral(": no item with the key \"D101\" to reject."));

    const QString cnab240 = WriteFile({Record(u'0', 240).Text(), Record(u'9', 240).Text()},
                                      QStringLiteral("\r\n"), QStringLiteral("PG1612_240.REM"));
    EXPECT_EQ(message(cnab240, {}),
              cnab240 + QStringLiteral(": layout not supported (the bank simulator reads Bradesco "
                                       "500-character remittances, a header of 500 characters "
                                       "that starts with \"0\", and Itaú 240-character "
                                       "remittances, a file header with \"341\" at 1-3, \"0\" "
                                       "at 8 and \"080\" at 15-17)."));

    const QString answered = Answer({});
    EXPECT_EQ(message(answered, {}),
              answered + QStringLiteral(", line 1: the header is a return's (position 106 is not "
                                        "\"0\"), not a remittance's"));

    QStringList cut;
    for (const QByteArray& line : ReadBytes(kGolden).trimmed().split('\n')) {
        cut << QString::fromLatin1(line.trimmed());
    }
    cut[2].chop(1);
    const QString shortLine = WriteFile(cut, QStringLiteral("\n"), QStringLiteral("cut.REM"));
    EXPECT_EQ(message(shortLine, {}),
              shortLine + QStringLiteral(", line 3: 499 characters where the Bradesco 500 layout "
                                         "has 500"));

    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
} // namespace vanto::returns
