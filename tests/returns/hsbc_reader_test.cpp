/*
 * Writes HSBC returns of 240-character records by hand, loads them through ReadHsbcReturn and
 * checks the rows, the screen's state and the refusals that come out. The free functions go from
 * record to batch to file and keep the trailers in agreement with the records, so that a test can
 * spoil one field and expect one message. The fixtures build on each other: payments of two banks
 * first, then the payment behind the stored remittances, then the settings a settlement looks up.
 * Items have to be registered before a load, because a line that matches no open item of this
 * bank's payment gives no row.
 */
#include "returns/readers/hsbc.h"

#include "cnab240_records.h"
#include "common/errors.h"
#include "data/dialect.h"
#include "data/session.h"
#include "reader_fixture.h"
#include "returns/return_screen.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace vanto::returns {
namespace {

using testing::BadFileCase;
using testing::CaseName;
using testing::HeadlessScope;
using testing::cnab240::Digits;
using testing::cnab240::Record;
using testing::cnab240::With;

// The two texts expected in SITUACAO. A line without its date leaves the column empty, which
// Read() shows as "-".
const QString kOk = QStringLiteral("OK");
const QString kRejected = QStringLiteral("REJEITADO");
// The kinds of return the file header states at 181.
const QString kConsistency = QStringLiteral("1");
const QString kPayments = QStringLiteral("2");

// Payments the fixture registers: kSent goes to bank 399, whose returns are read here, and
// kSentToItau to bank 341, so that an answer naming one of its items must find nothing.
constexpr qint64 kSent = 1;
constexpr qint64 kSentToItau = 2;

// HSBC records written by hand at the layout's positions, as the remittance writes them; the
// bank's code goes in with Answered().
QString FileHeader(const QString& kind, const QString& bank = QStringLiteral("399")) {
    // Position 8 is "0" for a file header, and 143 starts with "2", the mark of a return, where a
    // remittance has "1". A `kind` of one space leaves 181 blank, which is how BadFiles() imitates
    // a remittance.
    return Record()
        .Set(1, bank + QStringLiteral("00000"))
        .Set(18, QStringLiteral("211222333000181054321"))
        .Set(143, QStringLiteral("215122026104207000042020"))
        .Set(172, QStringLiteral("CPGY2K"))
        .Set(181, kind)
        .Text();
}

// Returns the Record rather than its text, so that each segment can go on with Set(). Position 8
// is "3", the sequence takes 9-13 and the segment letter 14. The segments below all pass "00001",
// so a batch repeats the number, and the files load all the same.
Record Detail(const QString& sequence, const QString& segment) {
    return Record().Set(1, QStringLiteral("39900013")).Set(9, sequence + segment);
}

// A credit of `cents` to an HSBC account, for 16 December.
QString SegmentA(const QString& key, qint64 cents) {
    // The account block starts at 15: bank 399 falls at 21-23, branch 00765 at 24-28, account
    // 000000543210 at 30-41 and its digit 9 at 42, which the grid gives as 399/00765-/543210-9.
    // The amount has 13 digits, at 122-134, so 642000 cents is written 0000000642000. A longer
    // number would run over the "N" at 135 and beyond.
    return Detail(QStringLiteral("00001"), QStringLiteral("A"))
        .Set(15, QStringLiteral("000   39900765 0000005432109 "))
        .Set(44, QStringLiteral("AGROPECUARIA BOA SAFRA LTDA"))
        .Set(74, key)
        .Set(94, QStringLiteral("16122026R$ "))
        .Set(122, Digits(cents, 13) + QStringLiteral("N"))
        .Set(230, QStringLiteral("0"))
        .Text();
}

// Has neither key nor amount: it follows a segment A and must add no row and use up no ID.
QString SegmentB() {
    return Detail(QStringLiteral("00001"), QStringLiteral("B"))
        .Set(18, QStringLiteral("245806193000100"))
        .Text();
}

// Fixed content again. It follows the A and B of item 302, to show that a third segment for the
// same payment changes nothing in the row.
QString SegmentD() {
    return Detail(QStringLiteral("00001"), QStringLiteral("D"))
        .Set(40, QStringLiteral("458061930001002631112026"))
        .Text();
}

// A slip of `bank` worth `cents`, its due date as the remittance writes it for that bank.
QString SegmentJ(const QString& bank, const QString& key, qint64 cents, const QString& due) {
    // The caller gives `due` already in the order its bank uses, since a wrong order gives no date
    // at all: 17122026 taken year first has month 20, and 20261219 taken day first has month 26.
    // The digits after the bank at 21-61 stay the same whatever `cents` is, so the amounts
    // expected in the grid can come only from the value fields at 102 and 155.
    return Detail(QStringLiteral("00001"), QStringLiteral("J"))
        .Set(15, QStringLiteral("000") + bank +
                     QStringLiteral("97166200007890004512873000000009871235062"))
        .Set(62, QStringLiteral("ACUCAR E ALCOOL SANTA HELENA S"))
        .Set(92, due)
        .Set(102, Digits(cents, 13) + QStringLiteral("  ") + Digits(0, 13) + QStringLiteral("  ") +
                      Digits(0, 13) + QStringLiteral("16122026  ") + Digits(cents, 13) +
                      QStringLiteral("  ") + Digits(0, 13))
        .Set(183, key)
        .Set(225, QStringLiteral("N"))
        .Text();
}

// The code fills 231-240, and padding to ten characters clears whatever stood there. Nothing is
// cut: a code of more than ten characters would make the record longer than 240.
QString Answered(const QString& detail, const QString& code) {
    return With(detail, 231, code.leftJustified(10));
}

// A batch of a service type and form of payment: its header, the details and its trailer, which
// counts them and carries `cents`, the sum the remittance asked for.
QStringList Batch(const QString& service, const QString& form, const QStringList& details,
                  qint64 cents) {
    // Position 8 is "1" for a batch header. The service type goes to 10-11 and the form to 12-13,
    // and the rows take both from here: "22" and "34" come back as 22 and 34, "01" as 1.
    QStringList batch{
        Record()
            .Set(1, QStringLiteral("39900011C") + service + form + QStringLiteral("020 2"))
            .Text()};
    batch << details;
    // The count at 18-23 includes the batch's own header and trailer, so three details give
    // 000005. The total at 27-41 has to equal the sum of the payment lines, or the load is
    // refused; segments B and D add to the count but not to the sum.
    batch << Record()
                 .Set(1, QStringLiteral("39900015"))
                 .Set(18, Digits(details.size() + 2, 6) + QStringLiteral("   ") + Digits(cents, 15))
                 .Text();
    return batch;
}

// Accepts bare details as well as whole batches, which lets a test leave batch headers and totals
// out.
QStringList File(const QString& kind, const QStringList& records) {
    qint64 batches = 0;
    for (const QString& record : records) {
        // Batches are counted by their headers, the records with "1" at position 8 (index 7), so
        // bare details give 0. Each record needs at least eight characters for this.
        batches += record.at(7) == u'1' ? 1 : 0;
    }
    // The last count includes the file's own header and trailer: a batch of two details has 4
    // records and gives 000006. The counts are taken from the records as given, so a test that
    // changes a line afterwards leaves the trailer as it was.
    return QStringList{FileHeader(kind)} + records +
           QStringList{Record()
                           .Set(1, QStringLiteral("39999999"))
                           .Set(18, Digits(batches, 6) + Digits(records.size() + 2, 6))
                           .Text()};
}

// Base of the fixtures in this suite: it ties the shared ReaderTest to bank 399 and to the HSBC
// reader, and gives the tests short ways to add items, write a return and read the grid.
class HsbcReaderTest : public testing::ReaderTest {
protected:
    HsbcReaderTest() : ReaderTest(399, &ReadHsbcReturn) {
        AddPayment(kSent, 399);
        AddPayment(kSentToItau, 341);
    }

    // Hides ReaderTest's overload, which is why the derived fixtures must write
    // ReaderTest::AddItem to give an item a value. With no `retorno` the item is still waiting for
    // an answer; "O" makes it one already settled.
    void AddItem(qint64 key, qint64 payment = kSent, const QVariant& retorno = QVariant()) {
        ReaderTest::AddItem({.key = key, .payment = payment, .retorno = retorno});
    }

    QString WriteReturn(const QString& kind, const QStringList& records) {
        return WriteFile(File(kind, records));
    }

    // One line per row, such as "1 D301 OK 0": ID, type and key run together, situation,
    // AGENDAMENTO. The three texts go into one arg() call, so a percent sign inside one of them
    // could not be taken for a placeholder.
    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1 %2%3 %4 %5")
                        .arg(row.ID)
                        .arg(row.TIPO, row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO)
                        .arg(row.AGENDAMENTO);
        }
        return read;
    }
};

// Shows a missing number as "-", which keeps it apart from a real 0. A slip's account, for
// example, reads "-".
QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

// Joins a row's columns into one text, so that a failed comparison shows the whole row at once.
// The order here must match the legend and the expected rows in EachSegmentGivesItsColumns.
QString Columns(const ReturnRow& row) {
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
    };
    return QStringList{row.TIPO + row.NUMERO_PAGAMENTO,
                       row.FORNECEDOR,
                       Number(row.BANCO),
                       row.AGENCIA,
                       Number(row.CONTA_CORRENTE),
                       row.DIGITO_CONTA_CORRENTE,
                       row.CAMPO_TOTAL,
                       Number(row.VALOR_DOCUMENTO),
                       Number(row.VALOR_PAGAMENTO),
                       date(row.DATA_VENCIMENTO),
                       date(row.DATA_PAGAMENTO),
                       Number(row.TIPO_DOCUMENTO),
                       Number(row.FORMA_PAGAMENTO),
                       row.IR1}
        .join(QStringLiteral(" | "));
}

// Takes one file through credit, transfer and slip batches. Service type, form and due date order
// differ between the batches, so a value carried over from an earlier batch would show in the
// rows.
TEST_F(HsbcReaderTest, EachSegmentGivesItsColumns) {
    for (qint64 key : {301, 302, 303, 304}) {
        AddItem(key);
    }
    // A transfer's line has "T" before the number in its key field. The row keeps the two apart,
    // TIPO "T" and NUMERO_PAGAMENTO "9301", while an item's plain "301" gets TIPO "D".
    AddTransfer(9301);
    Load(WriteReturn(
        kPayments,
        Batch(QStringLiteral("20"), QStringLiteral("01"),
              {Answered(SegmentA(QStringLiteral("301"), 642000), QStringLiteral("00")), SegmentB()},
              642000) +
            Batch(QStringLiteral("50"), QStringLiteral("01"),
                  {Answered(SegmentA(QStringLiteral("T9301"), 500000), QStringLiteral("00")),
                   SegmentB()},
                  500000) +
            Batch(QStringLiteral("22"), QStringLiteral("34"),
                  {Answered(SegmentA(QStringLiteral("302"), 68830), QStringLiteral("00")),
                   SegmentB(), SegmentD()},
                  68830) +
            // An HSBC slip's due date is day first, another bank's year first.
            Batch(QStringLiteral("01"), QStringLiteral("30"),
                  {Answered(SegmentJ(QStringLiteral("399"), QStringLiteral("303"), 789000,
                                     QStringLiteral("17122026")),
                            QStringLiteral("00"))},
                  789000) +
            Batch(QStringLiteral("01"), QStringLiteral("31"),
                  {Answered(SegmentJ(QStringLiteral("237"), QStringLiteral("304"), 360000,
                                     QStringLiteral("20261219")),
                            QStringLiteral("00"))},
                  360000)));

    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << Columns(row);
    }
    // key | name (as the grid keeps it) | bank | branch | account | digit | display | document |
    // paid | due | payment date | service type | form | code
    EXPECT_EQ(read,
              QStringList({
                  "D301 | AGROPECUARIA BOA SAFRA LTD | 399 | 00765 | 543210 | 9 | "
                  "399/00765-/543210-9 | 642000 | 642000 | 16/12/2026 | 16/12/2026 | 20 | 1 | 00",
                  "T9301 | AGROPECUARIA BOA SAFRA LTD | 399 | 00765 | 543210 | 9 | "
                  "399/00765-/543210-9 | 500000 | 500000 | 16/12/2026 | 16/12/2026 | 50 | 1 | 00",
                  "D302 | AGROPECUARIA BOA SAFRA LTD | 399 | 00765 | 543210 | 9 | "
                  "399/00765-/543210-9 | 68830 | 68830 | 16/12/2026 | 16/12/2026 | 22 | 34 | 00",
                  "D303 | ACUCAR E ALCOOL SANTA HELE | 399 |  | - |  | "
                  "399/ACUCAR E ALCOOL SANTA HELE | 789000 | 789000 | 17/12/2026 | 16/12/2026 | "
                  "1 | 30 | 00",
                  "D304 | ACUCAR E ALCOOL SANTA HELE | 237 |  | - |  | "
                  "237/ACUCAR E ALCOOL SANTA HELE | 360000 | 360000 | 19/12/2026 | 16/12/2026 | "
                  "1 | 31 | 00",
              }));
    // Segments B and D and the batch records take no ID.
    EXPECT_EQ(Read(), QStringList({"1 D301 OK 0", "2 T9301 OK 0", "3 D302 OK 0", "4 D303 OK 0",
                                   "5 D304 OK 0"}));
    // Each line was answered with one code, which goes to IR1, so the other four columns must stay
    // empty.
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.CODIGO_BANCO, 399);
        EXPECT_TRUE(row.IR2.isEmpty() && row.IR3.isEmpty() && row.IR4.isEmpty() &&
                    row.IR5.isEmpty());
    }
    // Neither 5301 nor 7301 is written in the return, so they show that the row was completed from
    // the item registered under 301. A transfer has no such title data, hence the nullopt in the
    // second row.
    EXPECT_EQ(Rows()[0].NUMERO_TITULO, QStringLiteral("5301"));
    EXPECT_EQ(Rows()[0].ID_TITULO_PAGAR_MODALIDADE, 7301);
    EXPECT_EQ(Rows()[1].ID_TITULO_PAGAR_MODALIDADE, std::nullopt);
    // The origin is the digit at 181 of the file header, 2 for a payment confirmation, and the
    // label follows from it.
    EXPECT_EQ(screen_.codigo_origem, 2);
    EXPECT_EQ(screen_.Label8, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Situations: the file header says what the one code means
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    // Name given to the case in the test's output. GoogleTest wants these names unique within the
    // suite and made of letters, digits and underscores.
    const char* name;
    QString kind;
    QStringList codes; // one line per code, items 501, 502, ...
    QStringList read;
    // Expected b_processa: whether the load left something to process.
    bool process;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's bytes.
void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

class HsbcSituationTest : public HsbcReaderTest,
                          public ::testing::WithParamInterface<SituationCase> {};

// Each code becomes a credit of its own, for items 501, 502 and so on, all under the same header.
// The same code can therefore be tried under both kinds: BD is a refusal in a payment confirmation
// and an accepted scheduling in a consistency report, and 00 is the reverse.
TEST_P(HsbcSituationTest, TheKindOfReturnDecides) {
    const SituationCase& c = GetParam();
    QStringList lines;
    qint64 key = 501;
    for (const QString& code : c.codes) {
        AddItem(key);
        // Two characters go into the record; a third, "-", is a mark for this test alone. So "AL-"
        // writes the code AL and then puts zeros over the payment date at 94-101.
        QString line = Answered(SegmentA(QString::number(key), 100), code.left(2));
        // "--" stands for a line the bank left without its date.
        if (code.endsWith(u'-')) {
            line = With(line, 94, QStringLiteral("00000000"));
        }
        lines << line;
        ++key;
    }
    // The details go in without a batch around them, so there is no batch total to keep in step
    // and the file trailer counts 0 batches.
    Load(WriteReturn(c.kind, lines));
    EXPECT_EQ(Read(), c.read);
    // A refused line has its date in the file too, but the row must not show it: DATA_PAGAMENTO is
    // filled for an OK row and for no other.
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.DATA_PAGAMENTO.isValid(), row.SITUACAO == kOk) << row.ID;
    }
    EXPECT_EQ(screen_.codigo_origem, c.kind.toInt());
    EXPECT_EQ(screen_.Label8, c.kind == kConsistency ? QStringLiteral("Consistência de Arquivo")
                                                     : QStringLiteral("Confirmação de Pagamentos"));
    // A payment confirmation is to be processed even when its one line has no date. A consistency
    // report is to be processed only if a dated line was refused.
    EXPECT_EQ(screen_.b_processa, c.process);
}

// A scheduled item reads OK with AGENDAMENTO 1, a paid one OK with 0. That last figure is what
// tells "BD" in a consistency report from "00" in a payment confirmation.
INSTANTIATE_TEST_SUITE_P(
    Situations, HsbcSituationTest,
    ::testing::Values(SituationCase{"paid_and_refused",
                                    kPayments,
                                    {"00", "AL", "BD"},
                                    {"1 D501 OK 0", "2 D502 REJEITADO 0", "3 D503 REJEITADO 0"},
                                    true},
                      // Any digit but 1 is a payment confirmation.
                      SituationCase{"payment_confirmation_of_another_digit",
                                    QStringLiteral("0"),
                                    {"00"},
                                    {"1 D501 OK 0"},
                                    true},
                      SituationCase{"without_date", kPayments, {"00-"}, {"1 D501 - 0"}, true},
                      // Everything scheduled: nothing to process.
                      SituationCase{"consistency_all_scheduled",
                                    kConsistency,
                                    {"BD", "BD"},
                                    {"1 D501 OK 1", "2 D502 OK 1"},
                                    false},
                      SituationCase{"consistency_with_a_refusal",
                                    kConsistency,
                                    {"BD", "00"},
                                    {"1 D501 OK 1", "2 D502 REJEITADO 0"},
                                    true},
                      // A line without its date refuses nothing.
                      SituationCase{"consistency_refusal_without_date",
                                    kConsistency,
                                    {"BD", "AL-"},
                                    {"1 D501 OK 1", "2 D502 - 0"},
                                    false}),
    CaseName<SituationCase>);

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(HsbcReaderTest, OnlyTheItemTheLineWasWrittenForIsIdentified) {
    // The items cover the reasons for a match or a miss: 801 is open, 802 already has its answer,
    // 803 belongs to the other bank's payment, and 9999 is not registered at all.
    AddItem(801);
    AddItem(802, kSent, QStringLiteral("O"));
    AddItem(803, kSentToItau);
    // 9201 is a transfer of this payment and a title item of it too: the marker decides.
    AddTransfer(9201);
    AddItem(9201);
    AddTransfer(9202, kSent, QStringLiteral("0"), QStringLiteral("O"));
    // Every segment A takes an ID, whether identified or not, so the gaps in 1, 4, 7 show which
    // lines were passed over. The unidentified lines also count towards the batch totals: 3 x 100
    // makes 300 and 5 x 100 makes 500.
    Load(WriteReturn(
        kPayments,
        Batch(QStringLiteral("50"), QStringLiteral("01"),
              {Answered(SegmentA(QStringLiteral("T9201"), 100), QStringLiteral("00")), // ID 1
               Answered(SegmentA(QStringLiteral("T9202"), 100), QStringLiteral("00")), // settled
               Answered(SegmentA(QStringLiteral("T801"), 100), QStringLiteral("00"))}, // a title
              300) +
            Batch(QStringLiteral("20"), QStringLiteral("01"),
                  {Answered(SegmentA(QStringLiteral("801"), 100), QStringLiteral("00")),  // ID 4
                   Answered(SegmentA(QStringLiteral("802"), 100), QStringLiteral("00")),  // settled
                   Answered(SegmentA(QStringLiteral("803"), 100), QStringLiteral("00")),  // Itaú's
                   Answered(SegmentA(QStringLiteral("9201"), 100), QStringLiteral("00")), // ID 7
                   Answered(SegmentA(QStringLiteral("9999"), 100), QStringLiteral("00"))},
                  500)));
    EXPECT_EQ(Read(), QStringList({"1 T9201 OK 0", "4 D801 OK 0", "7 D9201 OK 0"}));
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

std::vector<BadFileCase> BadFiles() {
    const QString good = Answered(SegmentA(QStringLiteral("901"), 98040), QStringLiteral("00"));
    const auto file = [&](const QString& bad) {
        return File(kPayments,
                    Batch(QStringLiteral("20"), QStringLiteral("01"), {good, bad}, 2 * 98040));
    };
    const QString layout = QStringLiteral("retorno HSBC de 240 posições");
    // The files made from file(good) name item 901 twice, which is an error in itself. Their
    // expected messages speak of the header, the total or the trailer, so those checks must come
    // before the one for a repeated item.
    QStringList remittance = file(good);
    remittance[0] = FileHeader(QStringLiteral(" "));
    QStringList otherBank = file(good);
    otherBank[0] = FileHeader(kPayments, QStringLiteral("237"));
    QStringList total = file(good);
    total[4] = With(total[4], 27, Digits(98040, 15));
    QStringList cut = file(good);
    cut.removeLast();
    return {
        // A remittance states no kind of return.
        {"remittance", remittance, 1,
         QStringLiteral("o campo tipo de retorno (posição 181) está em branco")},
        {"letter_as_kind", QStringList{FileHeader(QStringLiteral("X"))} + file(good).mid(1), 1,
         QStringLiteral("o campo tipo de retorno (posição 181) não é numérico: \"X\"")},
        {"short_line", file(good.left(239)), 4,
         QStringLiteral("a linha tem 239 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"another_banks_file", otherBank, 1,
         QStringLiteral("o campo código do banco (posições 1-3) informa o banco 237, e o retorno "
                        "está sendo processado para o banco 399")},
        {"no_file_trailer", cut, 5,
         QStringLiteral("a última linha de um %1 é o trailer de arquivo, com \"9\" na posição 8: "
                        "o arquivo está incompleto")
             .arg(layout)},
        {"batch_total_differs", total, 5,
         QStringLiteral("o campo somatória dos valores do lote (posições 27-41) informa o total "
                        "980,40, e as linhas de pagamento somam 1.960,80")},
        {"letters_in_amount", file(With(good, 122, QStringLiteral("00000000980O0"))), 4,
         QStringLiteral("o campo valor do pagamento (posições 122-134) não é um valor numérico: "
                        "\"00000000980O0\"")},
        {"letters_in_key", file(With(good, 74, QStringLiteral("9-02"))), 4,
         QStringLiteral("o campo seu número (posições 74-89) não é numérico: \"9-02\"")},
        {"item_answered_twice", file(good), 4,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 4)")},
    };
}

// Runs once per entry of BadFiles(), with the payments of the base fixture.
class HsbcBadFileTest : public HsbcReaderTest, public ::testing::WithParamInterface<BadFileCase> {};

// Loads a good return first, because an empty grid after the refusal would prove nothing if it had
// been empty before. The ASSERT makes sure that rows were there to be cleared.
TEST_P(HsbcBadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    AddItem(901);
    Load(WriteReturn(kPayments,
                     {Answered(SegmentA(QStringLiteral("901"), 98040), QStringLiteral("00"))}));
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, HsbcBadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

// ---------------------------------------------------------------------------------------------
// The bank simulator's answer to a remittance, read back and settled
// ---------------------------------------------------------------------------------------------

// The remittances the layout's tests keep: payment 500 of company 1's HSBC account. Credits 7001
// (6420.00), 7003 (a TED, 11051.38 after its charges), 7007 (850.00) and 7008 (1200.00), and the
// transfer T9001 (5000.00); slips 7004 (7890.00) and 7006 (3600.00).
const QString kCredits = QStringLiteral(VANTO_GOLDEN_DIR "/hsbc_credit.REM");
const QString kSlips = QStringLiteral(VANTO_GOLDEN_DIR "/hsbc_slips.REM");
// The payment number the stored remittances were written for. The items must be registered under
// it to be identified.
constexpr qint64 kRemitted = 500;

class HsbcBankSimulatorTest : public HsbcReaderTest {
protected:
    // Runs after the base constructor, so payments 1 and 2 exist as well. The values are the
    // amounts the remittances carry, in decimal text, while the rows hold cents: 11051.38 comes
    // back as 1105138.
    HsbcBankSimulatorTest() {
        AddPayment(kRemitted, 399);
        const std::vector<std::pair<qint64, const char*>> items{
            {7001, "6420.00"}, {7003, "11051.38"}, {7007, "850.00"},
            {7008, "1200.00"}, {7004, "7890.00"},  {7006, "3600.00"}};
        for (const auto& [key, value] : items) {
            ReaderTest::AddItem({.key = key, .payment = kRemitted, .value = QLatin1String(value)});
        }
        ReaderTest::AddTransfer(9001, kRemitted, QStringLiteral("5000.00"));
    }

    // Without options the answer confirms payment of every item, as the slips test below relies
    // on; `options` adds refusals or turns the whole return into a consistency report.
    QString Answer(const QString& remittance, const host::BankReturnOptions& options = {}) {
        return SimulatedReturn(remittance, QStringLiteral("RT151200.RET"), options);
    }
};

// Returns the records without their line ends. Splitting a text that ends in a line feed leaves
// one empty element at the back, which is checked and removed. EXPECT is used since a fatal ASSERT
// cannot stand in a function that returns a value.
QList<QByteArray> ReadRecords(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines.back().isEmpty()) << "the last record has its line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        // Drops the character ahead of the line feed, the carriage return of a CR LF end. A file
        // with bare line feeds would lose the last character of each record here.
        line.chop(1);
    }
    return lines;
}

// Builds the expected return from the remittance byte by byte, so that a change outside the few
// answered fields fails too. It then loads a return made with the same options and checks the
// rows.
TEST_F(HsbcBankSimulatorTest, ReturnEchoesTheRemittanceWithTheOutcome) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("7003"), QStringLiteral("AN"));
    const QList<QByteArray> remittance = ReadRecords(kCredits);
    const QList<QByteArray> answer = ReadRecords(Answer(kCredits, options));
    ASSERT_EQ(answer.size(), remittance.size());
    for (qsizetype i = 0; i < answer.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        QByteArray expected = remittance[i];
        // Indexes count from 0: 142 and 180 are positions 143 and 181, where the file becomes a
        // return that confirms payments.
        if (i == 0) {
            expected.replace(142, 1, "2").replace(180, 1, "2");
        }
        // Segment A gets the code; B and the batch records come back unchanged.
        if (expected.at(7) == '3' && expected.at(13) == 'A') {
            // Index 73 and length 16 are the key field, positions 74-89, trimmed of its padding.
            // The code then fills the ten characters from position 231.
            const bool refused = expected.mid(73, 16).trimmed() == "7003";
            expected.replace(230, 10, refused ? "AN        " : "00        ");
        }
        EXPECT_EQ(answer[i], expected);
    }

    Load(Answer(kCredits, options));
    // An amount that was not read shows as -1. The refused 7003 still has its amount, 1105138.
    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << QStringLiteral("%1%2 %3 %4")
                    .arg(row.TIPO, row.NUMERO_PAGAMENTO, row.SITUACAO)
                    .arg(row.VALOR_PAGAMENTO.value_or(-1));
    }
    // Sorted because this test is about the contents and not the order of the rows; "D" comes
    // before "T", so the transfer ends up last.
    read.sort();
    EXPECT_EQ(read, QStringList({"D7001 OK 642000", "D7003 REJEITADO 1105138", "D7007 OK 85000",
                                 "D7008 OK 120000", "T9001 OK 500000"}));
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.HOLD, RowHold::None) << row.NUMERO_PAGAMENTO.toStdString();
    }
}

TEST_F(HsbcBankSimulatorTest, SlipsReadBackWithTheirDueDatesInTheOrderTheyWereWritten) {
    Load(Answer(kSlips));
    // Must be fatal: with no rows the loop below would check nothing and the test would pass.
    ASSERT_EQ(Rows().size(), 2u);
    for (const ReturnRow& row : Rows()) {
        SCOPED_TRACE(row.NUMERO_PAGAMENTO.toStdString());
        EXPECT_EQ(row.SITUACAO, kOk);
        EXPECT_EQ(row.DATA_PAGAMENTO, QDate(2026, 12, 16));
        EXPECT_EQ(row.DATA_VENCIMENTO,
                  row.NUMERO_PAGAMENTO == u"7004" ? QDate(2026, 12, 17) : QDate(2026, 12, 19));
        EXPECT_EQ(row.HOLD, RowHold::None);
    }
}

// Scheduling is stated once, at 181 of the file header, which is why the simulator takes it for
// the whole file and refuses it for a single item.
TEST_F(HsbcBankSimulatorTest, ConsistencyReportAndWhatTheSimulatorRefuses) {
    host::BankReturnOptions schedule;
    schedule.schedule = true;
    const QString report = Answer(kSlips, schedule);
    EXPECT_EQ(ReadRecords(report).front().mid(180, 1), "1");
    Load(report);
    EXPECT_EQ(Read(), QStringList({"1 D7004 OK 1", "2 D7006 OK 1"}));
    EXPECT_FALSE(screen_.b_processa);

    // The header answers for the whole file: one item cannot be scheduled alone.
    host::BankReturnOptions one;
    one.scheduled.insert(QStringLiteral("7004"));
    const QString output = Path(QStringLiteral("x.RET"));
    EXPECT_EQ(SimulatorRefusal(kSlips, output, one),
              kSlips + QStringLiteral(": an HSBC return confirms payments or schedulings for the "
                                      "whole file; use --schedule."));
    // A return given to the simulator in place of a remittance is told by position 143, which the
    // report has as "2".
    EXPECT_EQ(SimulatorRefusal(report, output, {}),
              report + QStringLiteral(", line 1: the file header is a return's (position 143 is "
                                      "not \"1\"), not a remittance's"));
}

// Adapts the reader, which takes the screen by reference, to the ReaderEntry form the resolver
// hands out, which takes a pointer to the screen's pointer. Both pointers must be set.
void HsbcReaderEntry(TF_Processar_Retorno** screen) {
    ReadHsbcReturn(**screen);
}

// Adds what a settlement looks up besides the items: the user allowed to process returns, the bank
// with its reader's name, the account's parameters, the company and the supplier.
class HsbcSettlementTest : public HsbcBankSimulatorTest {
protected:
    HsbcSettlementTest() {
        // The connected user and the row inserted for DEMO belong together, as that row grants the
        // processing of returns.
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        for (const char* statement : {
                 "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
                 "VALUES ('DEMO', 1)",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                 "VALUES (399, 'HSBC', 'ex_processar_retorno_hsbc')",
                 "INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                 "CODIGO_BANCO, CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, "
                 "CODIGO_HISTORICO_BANCARIO) VALUES (500, 399, 1, 'PGE', 101)",
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, "
                 "'AURORA')",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA) "
                 "VALUES (100, 'Moinho Paulista', 'J')",
             }) {
            db_.Exec(QString::fromUtf8(statement));
        }
    }

    // Reads the answer stored for an item or a transfer, with "-" when there is none yet. Table
    // and key column are put into the statement as text and must be names written in the test; the
    // number is bound.
    QString Retorno(const char* table, const char* key, qint64 item) {
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM VANTO_FIN.%1 WHERE %2 = :i")
                        .arg(QLatin1String(table), QLatin1String(key)),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
};

// Goes through a screen of its own, by its fields and commands, rather than the fixture's Load().
// The reader is thus found by the name stored for bank 399, and the result is checked in the
// database.
TEST_F(HsbcSettlementTest, PaidItemsAndTheTransferAreSettledTheRefusedOneIsMarked) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("7008"), QString());
    const QString path = Answer(kCredits, options);

    // The answer to the confirmation has to be ready before Processar() asks. One "yes" is enough
    // for the single question expected.
    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    // Must be set before Executar(), which needs the reader. The name is the one inserted in BANCO
    // for 399; any other name gives nullptr.
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_hsbc" ? &HsbcReaderEntry : nullptr;
    });
    screen.Show();
    screen.edtBanco = QStringLiteral("399");
    screen.Edit2 = path;
    screen.Executar();
    // The five movements of the credit file. Slips 7004 and 7006 belong to the same payment but
    // are not in this return, so they do not count in the question either: four accepted (7001,
    // 7003, 7007 and T9001) and one rejected (7008).
    ASSERT_EQ(screen.Q_Retorno.Count(), 5);
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 500 teve:"
                             "\\r4 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    for (const qint64 paid : {7001, 7003, 7007}) {
        EXPECT_EQ(Retorno("ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_ITEM_PAGAMENTO", paid),
                  QStringLiteral("O"))
            << paid;
    }
    EXPECT_EQ(Retorno("ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_ITEM_PAGAMENTO", 7008),
              QStringLiteral("R"));
    EXPECT_EQ(Retorno("ITEM_PAGAMENTO_TRANSFERENCIA", "ID_ITEM_PAGAMENTO_TRANSF", 9001),
              QStringLiteral("O"));
    // One record for each title paid, 7001, 7003 and 7007. The transfer settles no title and the
    // refused 7008 adds none.
    EXPECT_EQ(
        db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO")).toLongLong(),
        3);
    // 6420.00 + 11051.38 + 850.00: a transfer between own accounts books no movement.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 500"))
                  .toDouble(),
              18321.38);
    // The payment itself ends at "R" although four of its five movements were accepted, so the
    // letter does not mean here what it means in an item's RETORNO.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                        "WHERE SEQUENCIAL_PAGAMENTO = 500"))
                  .toString(),
              QStringLiteral("R"));
}

} // namespace
} // namespace vanto::returns
