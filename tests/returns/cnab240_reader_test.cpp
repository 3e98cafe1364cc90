/*
 * Feeds built 240-column bank return files to ReadCnab240Return and checks the grid rows, the
 * screen state and the messages that come out. The fixture first stores the payments and items a
 * file answers, then the tests write records to a file, load it and compare rows turned into text.
 * Separate groups cover the columns of each segment, the occurrence codes, the matching of keys to
 * items and the files that must be refused. The last test sends a remittance through the bank
 * simulator and reads its answer back, which ties the record builders, the simulator and the
 * reader together.
 */
#include "returns/readers/cnab240.h"

#include "cnab240_records.h"
#include "common/errors.h"
#include "reader_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace vanto::returns {
namespace {

using namespace vanto::testing::cnab240;
using vanto::testing::BadFileCase;
using vanto::testing::CaseName;

const QString kOk = QStringLiteral("OK");
const QString kRejected = QStringLiteral("REJEITADO");
const QString kPayments = QStringLiteral("Confirmação de Pagamentos");
const QString kPaidCode = QStringLiteral("00");
// Banco do Brasil answers in the standard layout.
const QString kBank = QStringLiteral("001");

// Keys of the two payments the constructor adds. The first is at bank 1, whose returns are read
// here; the second is at bank 237, so its items must not match.
constexpr qint64 kSent = 1;
constexpr qint64 kSentToBradesco = 2;

// Fixes the bank at 1 and the reader under test, and adds the payments that AddItem refers to.
// Items are left to each test, because an answer without a stored item gives no row.
class Cnab240ReaderTest : public testing::ReaderTest {
protected:
    Cnab240ReaderTest() : ReaderTest(1, &ReadCnab240Return) {
        AddPayment(kSent, 1);
        AddPayment(kSentToBradesco, 237);
    }

    // Hides the base class's AddItem, hence the qualified call. A null retorno stands for an item
    // that has no answer yet, the state in which a line can still settle it.
    void AddItem(qint64 key, qint64 payment = kSent, const QVariant& retorno = QVariant()) {
        ReaderTest::AddItem({.key = key, .payment = payment, .retorno = retorno});
    }

    // Direction "2" marks the file as a return. Tests that need a remittance call File themselves
    // with "1".
    QString WriteReturn(const QStringList& records) {
        return WriteFile(File(kBank, QStringLiteral("2"), records));
    }

    // Turns each row into ID, key, situation and scheduling flag, such as "1 801 OK 0". An empty
    // situation becomes "-", so it stays visible in a failed comparison.
    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1 %2 %3 %4")
                        .arg(row.ID)
                        .arg(row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO)
                        .arg(row.AGENDAMENTO);
        }
        return read;
    }
};

// Keeps a missing number apart from a zero: the first gives "-", the second "0".
QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

// Joins the columns in the order of the legend in the first test. Missing numbers and dates show
// as "-", while empty texts stay empty and leave two blanks between the bars.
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
                       Number(row.FORMA_PAGAMENTO)}
        .join(QStringLiteral(" | "));
}

// One file holds the five kinds of answered line, A, J, two O and N, in four batches, so the
// numbering of rows across batches is checked along with the columns.
TEST_F(Cnab240ReaderTest, EachSegmentGivesItsColumns) {
    for (qint64 key = 301; key <= 305; ++key) {
        AddItem(key);
    }
    // Bank 356, branch 0912 and account 45188, expected for item 303, are read from these digits.
    // Item 304 has 48 eights in the same place and must give bank 888 with no branch or account.
    const QString realBill = QStringLiteral("356910900000000000000912004518800000000000123456");
    // Item 301 was sent with 235075 cents and is answered with 234990. Both amount columns expect
    // the answered figure, so a reader that kept the sent one would fail here.
    Load(WriteReturn(
        Batch(kBank, QStringLiteral("41"),
              {Answered(SegmentA(kBank, QStringLiteral("D301"), 235075), QStringLiteral("00"),
                        QStringLiteral("16122026"), 234990),
               SegmentB(kBank)},
              235075) +
        Batch(kBank, QStringLiteral("31"),
              {Answered(SegmentJ(kBank, QStringLiteral("D302"), 98040), QStringLiteral("00")),
               SegmentJ52(kBank)},
              98040) +
        Batch(kBank, QStringLiteral("11"),
              {Answered(SegmentO(kBank, QStringLiteral("D303"), 41237, realBill,
                                 QStringLiteral("ALUGUEL SALA 12")),
                        QStringLiteral("00")),
               SegmentW(kBank),
               Answered(SegmentO(kBank, QStringLiteral("D304"), 41237, QString(48, u'8'),
                                 QStringLiteral("SANASA")),
                        QStringLiteral("00"))},
              2 * 41237) +
        Batch(kBank, QStringLiteral("17"),
              {Answered(SegmentN(kBank, QStringLiteral("D305"), 312050), QStringLiteral("00"))},
              312050)));

    // Rows are compared as whole lines of text, so a failure shows each column of the row at once.
    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << Columns(row);
    }
    // key | name | bank | branch | digit | account | digit | display | document | paid | due |
    // payment date | form
    EXPECT_EQ(read,
              QStringList({
                  "301 | EMBALAGENS FLEXIVEIS ITAPI | 237 | 03395 | 8 | 1234567 | X | "
                  "237/03395-8/1234567-X | 234990 | 234990 | 16/12/2026 | 16/12/2026 | 41",
                  "302 | LATICINIOS SERRA AZUL S.A. | 1 |  |  | - |  | "
                  "1/LATICINIOS SERRA AZUL S.A. | 98040 | 98040 | 20/12/2026 | 16/12/2026 | "
                  "31",
                  "303 | ALUGUEL SALA 12 | 356 | 0912 |  | 45188 |  | 356/0912-/45188- | "
                  "41237 | 41237 | 18/12/2026 | 16/12/2026 | 11",
                  "304 | SANASA | 888 |  |  | - |  | 888/SANASA | 41237 | 41237 | 18/12/2026 | "
                  "16/12/2026 | 11",
                  "305 | AURORA ALIMENTOS LTDA | 1 |  |  | - |  | 1/-/- | 312050 | 312050 | "
                  "16/12/2026 | 16/12/2026 | 17",
              }));
    // Segments B, W and J-52 and the batch records take no ID.
    EXPECT_EQ(Read(),
              QStringList({"1 301 OK 0", "2 302 OK 0", "3 303 OK 0", "4 304 OK 0", "5 305 OK 0"}));
    // The title number and the modality are the item key plus 5000 and plus 7000: item 301 must
    // show 5301 and 7301. The file carries neither, just the key, so they have to come from the
    // stored item.
    for (const ReturnRow& row : Rows()) {
        SCOPED_TRACE(row.NUMERO_PAGAMENTO.toStdString());
        EXPECT_EQ(row.TIPO, QStringLiteral("D"));
        EXPECT_EQ(row.TIPO_DOCUMENTO, 0);
        EXPECT_EQ(row.CODIGO_BANCO, 1);
        EXPECT_EQ(row.NUMERO_TITULO, QString::number(row.NUMERO_PAGAMENTO.toLongLong() + 5000));
        EXPECT_EQ(row.ID_TITULO_PAGAR_MODALIDADE, row.NUMERO_PAGAMENTO.toLongLong() + 7000);
    }
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_EQ(screen_.Label8, kPayments);
    EXPECT_TRUE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Situations: the first occurrence code answers
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    const char* name;
    // Two characters for each code, the first code leftmost: "BD00" holds BD and then 00.
    QString codes;
    // Eight characters, day, month and year, written over the payment date of the line.
    QString paymentDate;
    // Empty when the line carries a paid code but no date, which counts neither as paid nor as
    // rejected.
    QString situation;
    // Whether the row must carry 16 December 2026 as its payment date; otherwise the date has to
    // be null.
    bool dated;
    // 1 when the first code is BD, and 0 in the other cases.
    qint64 agendamento;
};

// Makes GoogleTest print the case name in failure output and not the bytes of the struct.
void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

class Cnab240SituationTest : public Cnab240ReaderTest,
                             public ::testing::WithParamInterface<SituationCase> {};

// Loads a single J line for each case, so what differs in the row comes from the codes and the
// date alone.
TEST_P(Cnab240SituationTest, FirstCodeDecides) {
    const SituationCase& c = GetParam();
    AddItem(501);
    // Answered puts in a date of its own, and With then overwrites it from position 145, where the
    // payment date of a J segment starts. Swapping the two would lose the date of the case.
    Load(WriteReturn({With(Answered(SegmentJ(kBank, QStringLiteral("D501"), 98040), c.codes), 145,
                           c.paymentDate)}));
    // An ASSERT, because the next line takes the first row. It also shows that a rejected or
    // undated line still gets a row.
    ASSERT_EQ(Rows().size(), 1u);
    const ReturnRow& row = Rows()[0];
    EXPECT_EQ(row.SITUACAO, c.situation);
    EXPECT_EQ(row.DATA_PAGAMENTO, c.dated ? QDate(2026, 12, 16) : QDate());
    EXPECT_EQ(row.AGENDAMENTO, c.agendamento);
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_TRUE(screen_.b_processa);
}

// The same day as the QDate in the test body; the two must be changed together.
const QString kDate = QStringLiteral("16122026");

// The pairs BD00 and AL00 show that position decides: the first is scheduled and the second
// rejected, although both contain the paid code. A date of eight zeros counts as absent, not as
// invalid, so the load goes on.
INSTANTIATE_TEST_SUITE_P(
    Situations, Cnab240SituationTest,
    ::testing::Values(
        SituationCase{"paid", QStringLiteral("00"), kDate, kOk, true, 0},
        SituationCase{"scheduled", QStringLiteral("BD"), kDate, kOk, true, 1},
        // The later codes are not looked at.
        SituationCase{"scheduled_then_paid", QStringLiteral("BD00"), kDate, kOk, true, 1},
        SituationCase{"paid_code_not_first", QStringLiteral("AL00"), kDate, kRejected, false, 0},
        SituationCase{"blank_codes", QString(), kDate, kRejected, false, 0},
        SituationCase{"without_date", QStringLiteral("00"), QStringLiteral("00000000"), QString(),
                      false, 0},
        // The date of a refused line is never read.
        SituationCase{"rejected_with_invalid_date", QStringLiteral("AL"),
                      QStringLiteral("31022026"), kRejected, false, 0}),
    CaseName<SituationCase>);

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(Cnab240ReaderTest, MarkerDecidesWhatTheKeyNames) {
    // Each stored item stands for one reason to keep or drop a line: 801 is open, 802 is already
    // settled, 803 belongs to a payment at another bank and 804 is named without a marker.
    AddItem(801);
    AddItem(802, kSent, QStringLiteral("O"));
    AddItem(803, kSentToBradesco);
    // 9201 is a transfer of this payment and a title item of it too: the marker decides.
    AddTransfer(9201);
    AddItem(9201);
    AddItem(804);
    Load(WriteReturn({
        Answered(SegmentJ(kBank, QStringLiteral("D801"), 100), QStringLiteral("00")),  // ID 1
        Answered(SegmentJ(kBank, QStringLiteral("D802"), 100), QStringLiteral("00")),  // settled
        Answered(SegmentJ(kBank, QStringLiteral("D803"), 100), QStringLiteral("00")),  // other bank
        Answered(SegmentJ(kBank, QStringLiteral("T9201"), 100), QStringLiteral("00")), // transfer
        Answered(SegmentJ(kBank, QStringLiteral("D9999"), 100), QStringLiteral("00")), // unknown
        Answered(SegmentJ(kBank, QStringLiteral("0000804"), 100), QStringLiteral("00")), // ID 6
    }));
    // The ID counts answered lines, including the four that give no row, so item 804 keeps ID 6.
    // Its key was written as 0000804, which shows that leading zeros and a missing marker still
    // lead to the item.
    EXPECT_EQ(Read(), QStringList({"1 801 OK 0", "6 804 OK 0"}));
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

std::vector<BadFileCase> BadFiles() {
    // A line that loads without complaint. Most cases damage one field of it, so the message can
    // be traced to that field.
    const QString good =
        Answered(SegmentJ(kBank, QStringLiteral("D901"), 98040), QStringLiteral("00"));
    const auto file = [&](const QString& bad) {
        return File(kBank, QStringLiteral("2"),
                    Batch(kBank, QStringLiteral("31"), {good, bad}, 2 * 98040));
    };
    const QString layout = QStringLiteral("retorno CNAB 240");
    QStringList lost = file(good);
    lost.removeAt(3);
    QStringList cut = file(good);
    // Drops the file trailer, which leaves the batch trailer as the last line, number 5.
    cut.removeLast();
    return {
        {"short_line", file(good.left(239)), 4,
         QStringLiteral("a linha tem 239 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"bradesco_500_file",
         {QString(500, u'0'), QString(500, u'9')},
         1,
         QStringLiteral("a linha tem 500 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"no_file_trailer", cut, 5,
         QStringLiteral("a última linha de um %1 é o trailer de arquivo, com \"9\" na posição 8: "
                        "o arquivo está incompleto")
             .arg(layout)},
        {"header_only",
         {FileHeader(kBank, QStringLiteral("2"))},
         2,
         QStringLiteral("o arquivo termina sem o registro trailer")},
        {"not_a_file_header", file(good).mid(1), 1,
         QStringLiteral("o header de arquivo de um %1 tem \"0\" na posição 8, e esta linha tem "
                        "\"1\"")
             .arg(layout)},
        {"another_banks_file", File(QStringLiteral("237"), QStringLiteral("2"), {}), 1,
         QStringLiteral("o campo código do banco (posições 1-3) informa o banco 237, e o retorno "
                        "está sendo processado para o banco 1")},
        {"record_lost", lost, 4,
         QStringLiteral("o campo quantidade de registros do lote (posições 18-23) informa 4 "
                        "registros, e o lote tem 3: uma linha se perdeu ou sobrou")},
        {"letters_in_amount", file(With(good, 153, QStringLiteral("0000000000980O0"))), 4,
         QStringLiteral("o campo valor do pagamento (posições 153-167) não é um valor numérico: "
                        "\"0000000000980O0\"")},
        {"invalid_date_on_paid_line", file(With(good, 145, QStringLiteral("31022026"))), 4,
         QStringLiteral("o campo data do pagamento (posições 145-152) não é uma data válida: "
                        "\"31022026\"")},
        // Reduced to its digits, a garbled key could name another item.
        {"letters_in_key", file(With(good, 183, QStringLiteral("D9-02"))), 4,
         QStringLiteral("o campo seu número (posições 183-202) não é numérico: \"D9-02\"")},
        {"blank_key", file(With(good, 183, QString(20, u' '))), 4,
         QStringLiteral("o campo seu número (posições 183-202) está em branco")},
        {"item_answered_twice", file(good), 4,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 4)")},
    };
}

class Cnab240BadFileTest : public Cnab240ReaderTest,
                           public ::testing::WithParamInterface<BadFileCase> {};

// Loads a good file first so that the grid has a row. The refused file must then clear it, which
// an empty grid at the start could not show.
TEST_P(Cnab240BadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    AddItem(901);
    Load(WriteReturn(
        {Answered(SegmentJ(kBank, QStringLiteral("D901"), 98040), QStringLiteral("00"))}));
    // An ASSERT, because an empty grid here would make the check that follows pass for the wrong
    // reason.
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ExpectRefused(GetParam());
}

// Cases are named after their first field, so a failing file can be run alone by that name.
INSTANTIATE_TEST_SUITE_P(BadFiles, Cnab240BadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

// The file is well formed and names a known item, so its direction is what stops the load. The
// user gets a warning and no error, and the exception is Abort.
TEST_F(Cnab240ReaderTest, RemittanceGivenAsReturnWarnsAndLoadsNothing) {
    AddItem(901);
    EXPECT_THROW(Load(WriteFile(File(kBank, QStringLiteral("1"),
                                     {SegmentJ(kBank, QStringLiteral("D901"), 98040)}))),
                 Abort);
    EXPECT_EQ(ui_.Lines(), QStringList{QStringLiteral(
                               "[warning] Atenção! Não pode ser processado no Retorno um arquivo "
                               "de Remessa!")});
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// The bank simulator's answer to a remittance, read back
// ---------------------------------------------------------------------------------------------

// A remittance (direction "1"), or the return the bank answers it with ("2"): the credit D201
// and the transfer T9201 paid, the slip D202 paid, the bill D203 refused, the tax D204 scheduled.
QStringList Payments(const QString& direction) {
    // One function builds both directions, so the remittance and the expected answer can differ
    // just in what the bank fills in. A change to a record here reaches both sides of the
    // comparison.
    const bool answered = direction == u"2";
    // For a remittance the detail goes back unchanged and the other arguments are ignored.
    const auto answer = [answered](const QString& detail, const QString& codes,
                                   const QString& date = QString(), qint64 cents = -1) {
        return answered ? Answered(detail, codes, date, cents) : detail;
    };
    const QString paidOn = QStringLiteral("16122026");
    // The batch totals are the sums of their details, 150000 + 50000 = 200000 for the first.
    // Segments B and J-52 are left out of the answer lambda because they are the same in both
    // directions.
    return File(
        kBank, direction,
        Batch(kBank, QStringLiteral("01"),
              {answer(SegmentA(kBank, QStringLiteral("D201"), 150000), kPaidCode, paidOn, 150000),
               SegmentB(kBank),
               answer(SegmentA(kBank, QStringLiteral("T9201"), 50000), kPaidCode, paidOn, 50000),
               SegmentB(kBank)},
              200000) +
            Batch(kBank, QStringLiteral("31"),
                  {answer(SegmentJ(kBank, QStringLiteral("D202"), 98040), kPaidCode),
                   SegmentJ52(kBank)},
                  98040) +
            Batch(kBank, QStringLiteral("11"),
                  {answer(SegmentO(kBank, QStringLiteral("D203"), 41237, QString(48, u'8'),
                                   QStringLiteral("SANASA")),
                          QStringLiteral("AL"))},
                  41237) +
            Batch(kBank, QStringLiteral("16"),
                  {answer(SegmentN(kBank, QStringLiteral("D204"), 84623), QStringLiteral("BD"))},
                  84623));
}

// Goes round once: write the remittance, let the simulator answer it, compare the answer with the
// expected return line by line, then load it. The comparison comes before the load, so a fault in
// the simulator shows apart from one in the reader.
TEST_F(Cnab240ReaderTest, BankSimulatorAnswersTheRemittanceAndItsReturnReadsBack) {
    for (qint64 key : {201, 202, 203, 204}) {
        AddItem(key);
    }
    AddTransfer(9201);
    const QString sent =
        WriteFile(Payments(QStringLiteral("1")), QStringLiteral("\r\n"), QStringLiteral("PG.REM"));
    // Options are given by the key as it stands in the file, marker included. D203 is to be
    // refused and D204 scheduled; the lines not named here are expected to come back paid.
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("D203"), QString());
    options.scheduled.insert(QStringLiteral("D204"));
    const QString answer = SimulatedReturn(sent, QStringLiteral("RT.RET"), options);

    // Echoed record for record; segments B and J-52 and the batch records as they went.
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file ends with a line break, so the split leaves an empty piece at the end. The next
    // line removes it and, in doing so, checks that the final break is there.
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString());
    EXPECT_EQ(lines, Payments(QStringLiteral("2")));

    Load(answer);
    // The transfer's line keeps no row of this reader.
    EXPECT_EQ(Read(), QStringList({"1 201 OK 0", "3 202 OK 0", "4 203 REJEITADO 0", "5 204 OK 1"}));
    // The credit's amount comes back in cents, equal to the one sent, since the simulator was
    // asked for no change to it.
    EXPECT_EQ(Rows()[0].VALOR_PAGAMENTO, 150000);

    // A return is no remittance.
    EXPECT_EQ(SimulatorRefusal(answer, Path(QStringLiteral("x.RET")), {}),
              answer + QStringLiteral(", line 1: the file header is a return's (position 143 is "
                                      "not \"1\"), not a remittance's"));
}

} // namespace
} // namespace vanto::returns
