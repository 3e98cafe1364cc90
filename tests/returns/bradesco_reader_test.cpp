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

// The trailer: the records of the file and the total of the amounts paid. Without them, the
// fixture's WriteFile counts and sums the file it writes.
QString Trailer(std::optional<qint64> records = std::nullopt, qint64 cents = 0) {
    Record trailer(u'9');
    if (records) {
        trailer.Set(2, QStringLiteral("%1").arg(*records, 6, 10, QLatin1Char('0')))
            .Set(8, QStringLiteral("%1").arg(cents, 17, 10, QLatin1Char('0')));
    }
    return trailer.Text();
}

// The lines with a trailer left to count filled in: all the records, and the amounts paid of
// the lines between header and trailer.
QStringList Closed(QStringList lines) {
    if (lines.size() < 2 || !lines.back().startsWith(u'9') || lines.back().size() != 500 ||
        !lines.back().mid(1, 23).trimmed().isEmpty()) {
        return lines;
    }
    qint64 cents = 0;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        cents += lines[i].mid(204, 15).toLongLong();
    }
    lines.back() = Trailer(lines.size(), cents);
    return lines;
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

constexpr qint64 kSent = 1;
constexpr qint64 kSentToItau = 2;
constexpr qint64 kNotSent = 3;

class BradescoReaderTest : public testing::ReaderTest {
protected:
    BradescoReaderTest() : ReaderTest(237, &ReadBradescoReturn) {
        AddPayment(kSent, 237);
        AddPayment(kSentToItau, 341);
        AddPayment(kNotSent, 237, false);
    }

    // A payment item of modality row `modalityRow` of the payment sent to Bradesco, remitting
    // what the lines pay by default.
    void AddItem(qint64 key, qint64 modalityRow, const QVariant& retorno = QVariant(),
                 const QString& trackingCode = QString()) {
        ReaderTest::AddItem({.key = key,
                             .modalityRow = modalityRow,
                             .retorno = retorno,
                             .trackingCode = trackingCode,
                             .value = QStringLiteral("12345.67")});
    }
    void AddTransfer(qint64 key, const QVariant& retorno = QVariant()) {
        ReaderTest::AddTransfer(key, kSent, QStringLiteral("12345.67"), retorno);
    }

    // The file, its trailer counted and summed unless the test spelled it.
    QString WriteFile(const QStringList& lines, const QString& end = QStringLiteral("\r\n"),
                      const QString& name = QStringLiteral("retorno.ret")) {
        return ReaderTest::WriteFile(Closed(lines), end, name);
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

TEST_F(BradescoReaderTest, OnlyOpenItemsSentToBradescoAreIdentifiedAndLeaveAGapInTheIds) {
    AddItem(7001, 501);
    AddItem(7002, 502, QStringLiteral("O"));
    AddItem(7003, 503, QStringLiteral("R"));
    AddItem(7004, 504);
    ReaderTest::AddItem({.key = 7005, .payment = kSentToItau, .value = QStringLiteral("1")});
    ReaderTest::AddItem({.key = 7006, .payment = kNotSent, .value = QStringLiteral("1")});
    AddTransfer(900);
    AddTransfer(901, QStringLiteral("O"));
    ReaderTest::AddTransfer(902, kNotSent);
    ReaderTest::AddTransfer(903, kSentToItau);
    const QStringList lines{
        Header(),
        Detail(WithKey(QStringLiteral("D7001"))), // ID 1
        Detail(WithKey(QStringLiteral("D7002"))), // settled
        Detail(WithKey(QStringLiteral("D9999"))), // unknown
        Detail(WithKey(QStringLiteral("D7005"))), // an item of a payment sent to Itaú
        Detail(WithKey(QStringLiteral("T900"))),  // ID 5
        Detail(WithKey(QStringLiteral("T901"))),  // settled transfer
        Detail(WithKey(QStringLiteral("D7003"))), // ID 7: rejected before, open again
        Detail(WithKey(QStringLiteral("7004"))),  // ID 8: no type marker
        Detail(WithKey(QStringLiteral("D7006"))), // an item of a payment never sent
        Detail(WithKey(QStringLiteral("T902"))),  // a transfer of a payment never sent
        Detail(WithKey(QStringLiteral("T903"))),  // a transfer of a payment sent to Itaú
        Trailer(),
    };
    // Blank lines after the trailer do not turn the trailer into a payment line.
    Load(WriteFile(Closed(lines) + QStringList{QString(), QString()}));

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

TEST_F(BradescoReaderTest, Modality30IsFoundByTrackingCodeOnlyForAnOpenItemSentToBradesco) {
    // The item behind the first slip was settled already.
    AddItem(7007, 607, QStringLiteral("O"), QStringLiteral("2370000612345"));
    // No item points to the second slip's modality row.
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                            "(ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                            "CODIGO_RASTREAMENTO) VALUES (608, 1, '3410000089901')"));
    AddItem(7010, 610, QVariant(), QStringLiteral("ABC123"));
    // The third slip's item was never sent.
    ReaderTest::AddItem({.key = 7011,
                         .payment = kNotSent,
                         .trackingCode = QStringLiteral("0010000077777"),
                         .value = QStringLiteral("12345.67")});
    const auto slip = [](const QString& code) {
        Payment payment = WithKey(code);
        payment.modality = QStringLiteral("30");
        return Detail(payment);
    };
    Load(WriteFile({Header(), slip(QStringLiteral("2370000612345")),
                    slip(QStringLiteral("3410000089901")), slip(QStringLiteral("9999999999")),
                    slip(QStringLiteral("DABC123")), slip(QStringLiteral("0010000077777")),
                    Trailer()}));

    ASSERT_EQ(Rows().size(), 1u);
    // A "D" before the code is the type marker, not part of the code.
    EXPECT_EQ(Rows()[0].ID, 4);
    EXPECT_EQ(Rows()[0].NUMERO_PAGAMENTO, QStringLiteral("7010"));
    EXPECT_EQ(Rows()[0].TIPO, QStringLiteral("D"));
    EXPECT_EQ(Rows()[0].ID_TITULO_PAGAR_MODALIDADE, 610);
    EXPECT_EQ(Rows()[0].FORMA_PAGAMENTO, 30);
}

// ---------------------------------------------------------------------------------------------
// Rows listed but not to be settled
// ---------------------------------------------------------------------------------------------

struct HoldCase {
    const char* name;
    QChar origin;
    QString occurrences;
    QString paid;      // positions 205-219
    QVariant remitted; // VALOR_REMESSA; null falls back on the title's value, 18,450.00
    bool settledTitle; // settled by hand meanwhile
    RowHold hold;
    QString reason;
};

void PrintTo(const HoldCase& c, std::ostream* out) {
    *out << c.name;
}

class BradescoHoldTest : public BradescoReaderTest,
                         public ::testing::WithParamInterface<HoldCase> {};

TEST_P(BradescoHoldTest, HoldsWhatMustNotBeSettled) {
    const HoldCase& c = GetParam();
    ReaderTest::AddItem({.key = 7001,
                         .modalityRow = 501,
                         .value = QStringLiteral("18450.00"),
                         .remitted = c.remitted});
    if (c.settledTitle) {
        db_.Exec(QStringLiteral("UPDATE VANTO_FIN.TITULO_PAGAR SET DATA_BAIXA = '2026-12-10' "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = 12001"));
    }
    Payment payment = WithKey(QStringLiteral("D7001"), c.occurrences);
    payment.paymentAmount = c.paid;
    Load(WriteFile({Header(c.origin), Detail(payment), Trailer()}));

    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].HOLD, c.hold);
    EXPECT_EQ(Rows()[0].MOTIVO, c.reason);
}

const QString kFull = QStringLiteral("000000001845000");
const QString kDiffers = QStringLiteral("O banco pagou %1, e a remessa pediu 18.450,00");

INSTANTIATE_TEST_SUITE_P(
    Holds, BradescoHoldTest,
    ::testing::Values(
        HoldCase{"paid_as_remitted", u'2', QStringLiteral("BW"), kFull, QVariant(), false,
                 RowHold::None, QString()},
        HoldCase{"one_real", u'2', QStringLiteral("BW"), QStringLiteral("000000000000100"),
                 QVariant(), false, RowHold::AmountDiffers, kDiffers.arg("1,00")},
        HoldCase{"nothing", u'2', QStringLiteral("BW"), QStringLiteral("000000000000000"),
                 QVariant(), false, RowHold::AmountDiffers, kDiffers.arg("0,00")},
        HoldCase{"too_much", u'2', QStringLiteral("BW"), QStringLiteral("000000009999999"),
                 QVariant(), false, RowHold::AmountDiffers, kDiffers.arg("99.999,99")},
        // What the file carried, not the title's value, is what the bank was asked to pay.
        HoldCase{"remitted_with_charges", u'2', QStringLiteral("BW"),
                 QStringLiteral("000000001861200"), QVariant(QStringLiteral("18612.00")), false,
                 RowHold::None, QString()},
        HoldCase{"title_value_against_remitted", u'2', QStringLiteral("BW"), kFull,
                 QVariant(QStringLiteral("18612.00")), false, RowHold::AmountDiffers,
                 QStringLiteral("O banco pagou 18.450,00, e a remessa pediu 18.612,00")},
        HoldCase{"title_settled_meanwhile", u'2', QStringLiteral("BW"), kFull, QVariant(), true,
                 RowHold::TitleAlreadySettled,
                 QStringLiteral("O Título Numero: NF-7001 e Chave: 12001 já está baixado; o "
                                "banco pagou 18.450,00, que deve ser recuperado")},
        // Nothing is booked for a refused payment or a scheduling: nothing to hold.
        HoldCase{"rejected", u'2', QStringLiteral("AE"), QStringLiteral("000000000000100"),
                 QVariant(), true, RowHold::None, QString()},
        HoldCase{"scheduled", u'1', QStringLiteral("BD"), QStringLiteral("000000000000100"),
                 QVariant(), true, RowHold::None, QString()}),
    CaseName<HoldCase>);

TEST_F(BradescoReaderTest, TitlePaidInAnotherPaymentAndTransferOfAnotherAmountAreHeld) {
    AddItem(7001, 501);
    // The same title sent in a second payment and settled by the first.
    ReaderTest::AddPayment(4, 237);
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
        "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) "
        "VALUES (7101, 4, 12001, 501, NULL)"));
    db_.Exec(QStringLiteral(
        "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
        "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (1, 12001, 12345.67, "
        "12345.67, '2026-12-16')"));
    ReaderTest::AddTransfer(900, kSent, QStringLiteral("500.00"));
    Load(WriteFile({Header(), Detail(WithKey(QStringLiteral("D7101"))),
                    Detail(WithKey(QStringLiteral("T900"))), Trailer()}));

    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0].HOLD, RowHold::TitleAlreadySettled);
    EXPECT_EQ(Rows()[0].MOTIVO,
              QStringLiteral("O Título Numero: NF-7001 e Chave: 12001 já está baixado; o banco "
                             "pagou 12.345,67, que deve ser recuperado"));
    EXPECT_EQ(Rows()[1].HOLD, RowHold::AmountDiffers);
    EXPECT_EQ(Rows()[1].MOTIVO,
              QStringLiteral("O banco pagou 12.345,67, e a remessa pediu 500,00"));
    EXPECT_TRUE(screen_.b_processa);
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
    const auto file = [&](const QString& bad) { return Closed({Header(), good, bad, Trailer()}); };
    const auto paidOn = [](const char* date) {
        Payment p = WithKey(QStringLiteral("D7002"));
        p.paymentDate = QLatin1String(date);
        return Detail(p);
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
        // A line lost on the way, or the file cut after a whole record: the trailer tells.
        {"record_lost",
         {Header(), good, Trailer(4, 2469134)},
         3,
         QStringLiteral("o campo quantidade de registros (posições 2-7) informa 4 registros, e o "
                        "arquivo tem 3: uma linha se perdeu ou sobrou")},
        {"total_differs",
         {Header(), good, Trailer(3, 999)},
         3,
         QStringLiteral("o campo total dos valores de pagamento (posições 8-24) informa o total "
                        "9,99, e as linhas de pagamento somam 12.345,67")},
        {"trailer_without_counts",
         {Header(), good, Trailer()},
         3,
         QStringLiteral("o campo quantidade de registros (posições 2-7) está em branco")},
        {"letters_in_key", file(Detail(WithKey(QStringLiteral("D7O02")))), 3,
         QStringLiteral("o campo número do pagamento (posições 121-135) não é numérico: "
                        "\"7O02\"")},
        {"letters_in_unmarked_key", file(Detail(WithKey(QStringLiteral("70A2")))), 3,
         QStringLiteral("o campo número do pagamento (posições 120-135) não é numérico: "
                        "\"70A2\"")},
        {"blank_key", file(Detail(WithKey(QString()))), 3,
         QStringLiteral("o campo número do pagamento (posições 120-135) está em branco")},
        {"paid_over_a_year_late", file(paidOn("20271217")), 3,
         QStringLiteral("o campo data efetiva do pagamento (posições 266-273) traz 17/12/2027, a "
                        "mais de um ano da data de pagamento 16/12/2026 do pagamento eletrônico "
                        "1")},
        {"paid_over_a_year_early", file(paidOn("20251215")), 3,
         QStringLiteral("o campo data efetiva do pagamento (posições 266-273) traz 15/12/2025, a "
                        "mais de um ano da data de pagamento 16/12/2026 do pagamento eletrônico "
                        "1")},
        {"item_answered_twice",
         Closed({Header(), good, Detail(WithKey(QStringLiteral("D7002"))),
                 Detail(WithKey(QStringLiteral("7001"))), Trailer()}),
         4,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 4)")},
        // Thousands of repeated lines make one message.
        {"lines_repeated",
         Closed(QStringList{Header()} + QStringList(9, good) + QStringList{Trailer()}), 3,
         QStringLiteral("8 linhas informam de novo um item que uma linha anterior já informou "
                        "(linhas 3, 4, 5, 6, 7 e outras)")},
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
                                       "that starts with \"0\", Itaú 240-character "
                                       "remittances, a file header with \"341\" at 1-3, \"0\" "
                                       "at 8 and \"080\" at 15-17, and CNAB 240 remittances, a "
                                       "file header of 240 characters with \"0\" at 8)."));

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
