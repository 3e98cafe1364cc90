/*
 * Checks the reader that turns a bank's 500-character return lines into the rows of the return
 * screen. Small builders write each form of line by position, File wraps them in a header and a
 * trailer, and the fixture loads the result against payments and items it has put in the database.
 * Expected rows are compared as short strings, so one assertion covers row order, IDs, situations
 * and processing marks. Later fixtures build on the first: one reads back answers simulated from
 * stored remittances, and the last takes such an answer through the screen until the items are
 * settled in the database.
 */
#include "returns/readers/unibanco.h"

#include "common/clock.h"
#include "common/errors.h"
#include "data/dialect.h"
#include "data/session.h"
#include "reader_fixture.h"
#include "returns/return_screen.h"

#include <QFile>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace vanto::returns {
namespace {

using testing::BadFileCase;
using testing::CaseName;
using testing::HeadlessScope;

const QString kOk = QStringLiteral("OK");
const QString kRejected = QStringLiteral("REJEITADO");

// Payment 1 is registered at bank 409, the one whose return is read. Payment 2 is registered at
// bank 341, so a line that names one of its items must give no row.
constexpr qint64 kSent = 1;
constexpr qint64 kSentToItau = 2;

// A 500-character line of spaces with values written over it at their 1-based positions.
class Line {
public:
    // Every position starts as a space, so a field that no builder sets reaches the reader blank.
    Line() : text_(500, u' ') {}
    // Overwrites as many characters as `value` has, so the length stays 500 as long as the value
    // ends by position 500. An empty value changes nothing, which is how an omitted occurrence
    // stays blank. Where two values overlap, the later call wins.
    Line& Set(int first, const QString& value) {
        text_.replace(first - 1, value.size(), value);
        return *this;
    }
    QString Text() const { return text_; }

private:
    QString text_;
};

// Pads on the left with zeros but never cuts: Digits(45000, 13) gives "0000000045000", while a
// number wider than `width` comes out whole and would run into the next field.
QString Digits(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// Takes the line by value, so the caller's copy stays as it was and one good line can serve
// several variants. Positions are 1-based, as in Line::Set.
QString With(QString line, int first, const QString& value) {
    return line.replace(first - 1, value.size(), value);
}

// A key as the return writes it: zero-filled, a transfer's marker in front.
QString KeyField(const QString& key, int width) {
    // The marker counts towards the width: "T9201" at width 15 becomes T and fourteen digits,
    // "T00000000009201". A key without the marker, such as "301", becomes "000000000000301".
    if (key.startsWith(u'T')) {
        return QLatin1Char('T') + key.mid(1).rightJustified(width - 1, u'0');
    }
    return key.rightJustified(width, u'0');
}

// `direction` has to keep its eight characters, as "2RETORNO" and "1REMESSA" do, or the text
// behind it shifts out of position.
QString Header(const QString& direction = QStringLiteral("2RETORNO")) {
    return Line()
        .Set(1, QStringLiteral("0") + direction + QStringLiteral("08CONTAS A PAGAR03211045283"))
        .Text();
}

QString Trailer() {
    return Line().Set(1, QStringLiteral("9")).Text();
}

// Unibanco's answers, written by hand at the return's positions. `code` goes to 376-377 (the
// bank's word that it paid), `occurrence` to the first occurrence field of the form.

// A credit (kind `kind`) of `cents` to branch 1234-5, account 0000876542-1 at Unibanco.
QString Credit(const QString& key, qint64 cents, const QString& code,
               const QString& occurrence = QString(), const QString& kind = QStringLiteral("0")) {
    // 44-61 hold bank 0409, branch 1234 and account 0000876542; the two check digits stand apart
    // at 324, 5 for the branch and 1 for the account. The amount takes 66-78 and the key 79-93,
    // right behind the kind at 65. Due date (253) and payment date (351) are day first, so 181226
    // is 18/12/2026.
    return Line()
        .Set(1, QStringLiteral("2"))
        .Set(44, QStringLiteral("040912340000876542"))
        .Set(65, kind + Digits(cents, 13) + KeyField(key, 15))
        .Set(106, QStringLiteral("JOSE ANTONIO PEREIRA"))
        .Set(253, QStringLiteral("181226"))
        .Set(324, QStringLiteral("51"))
        .Set(351, QStringLiteral("161226"))
        .Set(376, code)
        .Set(384, occurrence)
        .Text();
}

// A slip paid by its "nosso número": no occurrence codes.
QString Slip(const QString& key, qint64 document, qint64 paid, const QString& code) {
    // The order of the first calls matters: the 33-character name runs from 165 to 197, and the
    // branch and account written at 195 must overwrite its tail. 03214028173 is branch 0321,
    // account 402817, digit 3. The payment date follows the code at 378, the due date stands at
    // 399 with the document's amount behind it, and the paid amount ends exactly at position 500.
    return Line()
        .Set(1, QStringLiteral("1"))
        .Set(165, QStringLiteral("ACUCAR E ALCOOL SANTA HELENA S.A."))
        .Set(195, QStringLiteral("03214028173"))
        .Set(215, QStringLiteral("409"))
        .Set(273, KeyField(key, 10))
        .Set(376, code + QStringLiteral("161226"))
        .Set(399, QStringLiteral("171226") + Digits(document, 13))
        .Set(488, Digits(paid, 13))
        .Text();
}

// A slip paid by its bar code: its occurrences at 378-388.
QString Barcode(const QString& key, qint64 cents, const QString& code,
                const QString& occurrence = QString()) {
    // Shares record type 2 with the credits and is told apart by the 9 at position 65. Its key
    // stands at 231 instead of 79, and its payment date at 100, directly before the name. Only the
    // bank number is given, so the row has no branch or account.
    return Line()
        .Set(1, QStringLiteral("2"))
        .Set(44, QStringLiteral("0237"))
        .Set(65, QStringLiteral("9") + Digits(cents, 13))
        .Set(100, QStringLiteral("161226CEREALISTA SAO BENEDITO LTDA"))
        .Set(231, KeyField(key, 15))
        .Set(253, QStringLiteral("191226"))
        .Set(376, code + occurrence)
        .Text();
}

// A tax paid from the company's branch 0321, account 104528-3, on its due date (year first).
QString Tax(const QString& key, qint64 cents, const QString& guide, const QString& code,
            const QString& occurrence = QString()) {
    // The company's own data opens the line: branch 0321 at 2-5, account 104528 at 6-11, digit 3
    // at 12, then the name. The key has 11 positions and follows the date, from 357 to 367.
    // `guide` picks the display text: "1" gives DARF and "2" gives GPS.
    return Line()
        .Set(1, QStringLiteral("203211045283VANTO INDUSTRIA E COMERCIO"))
        .Set(65, QStringLiteral("6") + Digits(cents, 13))
        .Set(334, guide)
        .Set(351, QStringLiteral("261220") + KeyField(key, 11))
        .Set(376, code)
        .Set(384, occurrence)
        .Text();
}

QStringList File(const QStringList& lines) {
    return QStringList{Header()} + lines + QStringList{Trailer()};
}

// Base of all the fixtures here. It ties the reader to bank 409 and fixes the clock, so that what
// a date is read as does not depend on the day the tests run.
class UnibancoReaderTest : public testing::ReaderTest {
protected:
    UnibancoReaderTest() : ReaderTest(409, &ReadUnibancoReturn) {
        AddPayment(kSent, 409);
        AddPayment(kSentToItau, 341);
    }

    // Two-digit years are read around the current one.
    void SetUp() override { Clock::Fix(QDateTime(QDate(2026, 12, 17), QTime(8, 0))); }
    // The fixed time is not held by the fixture object, so it has to be released here or it would
    // outlast the test that set it.
    void TearDown() override { Clock::Fix(std::nullopt); }

    // This overload hides the base class's AddItem, so the call inside must be qualified, and so
    // must calls in derived fixtures that need to pass further fields such as the value.
    void AddItem(qint64 key, qint64 payment = kSent, const QVariant& retorno = QVariant()) {
        ReaderTest::AddItem({.key = key, .payment = payment, .retorno = retorno});
    }

    // Gives one string per row: ID, type and key, situation, processing mark. "1 D301 OK 1" is row
    // 1, item 301, paid and marked for processing; a "-" stands for an empty situation, so a
    // missing one is visible in a failed comparison.
    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1 %2%3 %4 %5")
                        .arg(row.ID)
                        .arg(row.TIPO, row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO)
                        .arg(row.PROCESSAR);
        }
        return read;
    }
};

// An absent number reads as "-", which keeps it distinct from a real zero.
QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

// The separators are added even when the parts are empty. A row with no branch therefore shows
// "-", and one with no account shows "--": the first dash is the missing number, the second the
// separator.
QString Columns(const ReturnRow& row) {
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
    };
    return QStringList{row.TIPO + row.NUMERO_PAGAMENTO,
                       row.FORNECEDOR,
                       Number(row.BANCO),
                       row.AGENCIA + QLatin1Char('-') + row.DIGITO_AGENCIA,
                       Number(row.CONTA_CORRENTE) + QLatin1Char('-') + row.DIGITO_CONTA_CORRENTE,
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

TEST_F(UnibancoReaderTest, EachFormGivesItsColumns) {
    // A line gives a row only if its key belongs to a registered item, so all six are needed
    // before the load.
    for (qint64 key : {301, 302, 303, 304, 305, 306}) {
        AddItem(key);
    }
    Load(WriteFile(File({
        Credit(QStringLiteral("301"), 150000, QStringLiteral("52")),
        Slip(QStringLiteral("302"), 45000, 46000, QStringLiteral("17")),
        // A record of another type takes no ID.
        Line().Set(1, QStringLiteral("3")).Text(),
        Barcode(QStringLiteral("303"), 360000, QStringLiteral("52")),
        Tax(QStringLiteral("304"), 123456, QStringLiteral("1"), QStringLiteral("52")),
        Tax(QStringLiteral("305"), 56000, QStringLiteral("2"), QStringLiteral("52")),
        // Kind 5 answers for no item, but takes its ID.
        Credit(QStringLiteral("306"), 100, QStringLiteral("52"), QString(), QStringLiteral("5")),
        Credit(QStringLiteral("306"), 100, QStringLiteral("52"), QString(), QStringLiteral("8")),
    })));

    // The names come back with 26 characters at most, which is why the longer ones end in "HELE"
    // and "LT" in the expected rows.
    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << Columns(row);
    }
    // key | name | bank | branch-digit | account-digit | display | document | paid | due |
    // payment date | document type | form | first occurrence
    EXPECT_EQ(read,
              QStringList({
                  "D301 | JOSE ANTONIO PEREIRA | 409 | 1234-5 | 876542-1 | 409/1234-5/876542-1 | "
                  "150000 | 150000 | 18/12/2026 | 16/12/2026 | 0 | - | ",
                  "D302 | ACUCAR E ALCOOL SANTA HELE | 409 | 0321- | 402817-3 | "
                  "409/0321/402817-3/ACUCAR E ALCOOL SANTA HELE | 45000 | 46000 | 17/12/2026 | "
                  "16/12/2026 | 0 | - | ",
                  "D303 | CEREALISTA SAO BENEDITO LT | 237 | - | -- | "
                  "237/CEREALISTA SAO BENEDITO LT | 360000 | 360000 | 19/12/2026 | 16/12/2026 | 0 "
                  "| - | ",
                  // Paid on their due date, written year first.
                  "D304 | VANTO INDUSTRIA E COMERCIO | 409 | 0321- | 104528-3 | "
                  "409/DARF/VANTO INDUSTRIA E COMERCIO | 123456 | 123456 | 20/12/2026 | "
                  "20/12/2026 | 0 | - | ",
                  "D305 | VANTO INDUSTRIA E COMERCIO | 409 | 0321- | 104528-3 | "
                  "409/GPS/VANTO INDUSTRIA E COMERCIO | 56000 | 56000 | 20/12/2026 | 20/12/2026 "
                  "| 0 | - | ",
                  "D306 | JOSE ANTONIO PEREIRA | 409 | 1234-5 | 876542-1 | 409/1234-5/876542-1 | "
                  "100 | 100 | 18/12/2026 | 16/12/2026 | 0 | - | ",
              }));
    // The ID counts lines of the known record types, not rows. The type 3 line takes none, so 303
    // has ID 3; the kind 5 credit takes ID 6 without giving a row, so 306 arrives with ID 7.
    EXPECT_EQ(Read(), QStringList({"1 D301 OK 1", "2 D302 OK 1", "3 D303 OK 1", "4 D304 OK 1",
                                   "5 D305 OK 1", "7 D306 OK 1"}));
    // CODIGO_BANCO is the bank that sent the return, 409 even for item 303, whose BANCO is the
    // payee's 237.
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.CODIGO_BANCO, 409);
    }
    // The title's number and its ID are not in the line; they come from the item the key led to,
    // 301 here.
    EXPECT_EQ(Rows()[0].NUMERO_TITULO, QStringLiteral("5301"));
    EXPECT_EQ(Rows()[0].ID_TITULO_PAGAR_MODALIDADE, 7301);
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_TRUE(screen_.b_processa);
}

TEST_F(UnibancoReaderTest, ATaxGuideOfAnotherKindLeavesTheDisplayEmpty) {
    // Guide "3" is neither of the two kinds that have a display text. The row must still be there,
    // with only CAMPO_TOTAL empty.
    AddItem(401);
    Load(WriteFile(
        File({Tax(QStringLiteral("401"), 100, QStringLiteral("3"), QStringLiteral("52"))})));
    // An ASSERT, since the next line indexes the first row and must not run on an empty list.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows()[0].CAMPO_TOTAL.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Situations
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    // GoogleTest accepts only letters, digits and underscores in the name of a parameterized test,
    // and wants it unique within the suite.
    const char* name;
    QString line; // for item 501
    // The one row expected, in the format of Read().
    QString read;
};

// GoogleTest finds this overload through the type's namespace. Without it a failure would show the
// parameter as raw bytes.
void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

class UnibancoSituationTest : public UnibancoReaderTest,
                              public ::testing::WithParamInterface<SituationCase> {};

// Each case loads a file with a single line for item 501. The payment date is kept only with the
// situation OK: a rejected row loses it even when the line carries 161226.
TEST_P(UnibancoSituationTest, TheOccurrenceAndTheProcessingCodeDecide) {
    const SituationCase& c = GetParam();
    AddItem(501);
    Load(WriteFile(File({c.line})));
    EXPECT_EQ(Read(), QStringList{c.read});
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.DATA_PAGAMENTO.isValid(), row.SITUACAO == kOk);
    }
    EXPECT_TRUE(screen_.b_processa);
}

// Two results are checked apart. The mark at the end follows the bank's code: 17 or 22 for a slip,
// 52 for the other forms. The situation also looks at the occurrence: code 52 with AC gives
// "REJEITADO 1", and code 00 with BD gives "REJEITADO 0". With the payment date zeroed, the
// situation stays empty although the mark is still 1.
std::vector<SituationCase> Situations() {
    const QString key = QStringLiteral("501");
    // Kept in a variable because two cases use it, once as it is and once with text at 384.
    const QString slip = Slip(key, 100, 100, QStringLiteral("17"));
    return {
        {"slip_17", slip, "1 D501 OK 1"},
        {"slip_22", Slip(key, 100, 100, QStringLiteral("22")), "1 D501 OK 1"},
        {"slip_52_is_not_a_slips_code", Slip(key, 100, 100, QStringLiteral("52")), "1 D501 - 0"},
        // A slip's line has no occurrence codes: whatever stands at 384 refuses nothing.
        {"slip_never_rejected", With(slip, 384, QStringLiteral("AC")), "1 D501 OK 1"},
        {"credit_paid", Credit(key, 100, QStringLiteral("52")), "1 D501 OK 1"},
        {"credit_without_the_word", Credit(key, 100, QStringLiteral("00")), "1 D501 - 0"},
        {"credit_rejected", Credit(key, 100, QStringLiteral("52"), QStringLiteral("AC")),
         "1 D501 REJEITADO 1"},
        {"credit_without_date",
         With(Credit(key, 100, QStringLiteral("52"), QStringLiteral("AC")), 351,
              QStringLiteral("000000")),
         "1 D501 - 1"},
        // A bar code's occurrences stand at 378, not at 384.
        {"barcode_rejected", Barcode(key, 100, QStringLiteral("00"), QStringLiteral("BD")),
         "1 D501 REJEITADO 0"},
        {"barcode_384_is_not_an_occurrence",
         With(Barcode(key, 100, QStringLiteral("52")), 384, QStringLiteral("AC")), "1 D501 OK 1"},
        {"tax_rejected",
         Tax(key, 100, QStringLiteral("1"), QStringLiteral("52"), QStringLiteral("AC")),
         "1 D501 REJEITADO 1"},
    };
}

// CaseName supplies the name of each generated test, so a failure points to the case and not to
// its index.
INSTANTIATE_TEST_SUITE_P(Situations, UnibancoSituationTest, ::testing::ValuesIn(Situations()),
                         CaseName<SituationCase>);

// With the clock in 2026, the two dates sit on both edges of the hundred-year window: 75 is read
// as 2075, 49 years ahead, and 76 as 1976, 50 years back. A change in the rule by a single year
// breaks one of them.
TEST_F(UnibancoReaderTest, TwoDigitYearsAreReadAroundTheCurrentYear) {
    AddItem(601);
    AddItem(602);
    Load(WriteFile(File({With(Credit(QStringLiteral("601"), 100, QStringLiteral("52")), 253,
                              QStringLiteral("010175")),
                         With(Credit(QStringLiteral("602"), 100, QStringLiteral("52")), 253,
                              QStringLiteral("311276"))})));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0].DATA_VENCIMENTO, QDate(2075, 1, 1));
    EXPECT_EQ(Rows()[1].DATA_VENCIMENTO, QDate(1976, 12, 31));
}

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(UnibancoReaderTest, OnlyTheTitleItemTheLineWasWrittenForIsIdentified) {
    // Of the items added here, only 801 and 9201 can be matched by a plain key: 802 already has an
    // answer, and 803 belongs to the payment at the other bank.
    AddItem(801);
    AddItem(802, kSent, QStringLiteral("O"));
    AddItem(803, kSentToItau);
    // 9201 is a transfer of this payment and a title item of it too: the marker decides, and a
    // transfer's line settles nothing here.
    AddTransfer(9201);
    AddItem(9201);
    Load(WriteFile(File({
        Credit(QStringLiteral("T9201"), 100, QStringLiteral("52")),
        Credit(QStringLiteral("801"), 100, QStringLiteral("52")),
        Credit(QStringLiteral("802"), 100, QStringLiteral("52")),
        Credit(QStringLiteral("803"), 100, QStringLiteral("52")),
        Credit(QStringLiteral("9201"), 100, QStringLiteral("52")),
        Credit(QStringLiteral("9999"), 100, QStringLiteral("52")),
    })));
    // IDs follow the lines, so 2 and 5 show that the unmatched ones were counted: the transfer
    // took 1, 802 and 803 took 3 and 4. Key 9999 belongs to no item and gives no row either.
    EXPECT_EQ(Read(), QStringList({"2 D801 OK 1", "5 D9201 OK 1"}));
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

std::vector<BadFileCase> BadFiles() {
    // The line that the cases damage one field at a time, so that each refusal has a single cause.
    const QString good = Credit(QStringLiteral("901"), 98040, QStringLiteral("52"));
    const QString layout = QStringLiteral("retorno Unibanco");
    QStringList cut = File({good, good});
    cut.removeLast();
    QStringList noHeader = File({good});
    noHeader[0] = good;
    // Each case gives a name, the file's lines, the number of the line at fault and the message.
    // Replacement values have the exact width of their field, 13 characters for the amount and 15
    // for the key; otherwise the damage would spill into the next field and could cause a
    // different error.
    return {
        {"not_a_header", noHeader, 1,
         QStringLiteral("o header de um %1 começa com \"0\", e esta linha começa com \"2\"")
             .arg(layout)},
        {"no_trailer", cut, 3,
         QStringLiteral("a última linha de um %1 é o trailer, que começa com \"9\": o arquivo "
                        "está incompleto")
             .arg(layout)},
        {"short_line", File({good.left(403)}), 2,
         QStringLiteral("a linha tem 403 caracteres, e o %1 tem 500 por linha").arg(layout)},
        {"letters_in_amount", File({With(good, 66, QStringLiteral("00000000980O0"))}), 2,
         QStringLiteral("o campo valor do pagamento (posições 66-78) não é um valor numérico: "
                        "\"00000000980O0\"")},
        {"letters_in_key", File({With(good, 79, QStringLiteral("0000000000009-1"))}), 2,
         QStringLiteral("o campo seu número (posições 79-93) não é numérico: \"0000000000009-1\"")},
        {"invalid_payment_date", File({With(good, 351, QStringLiteral("321226"))}), 2,
         QStringLiteral("o campo data do pagamento (posições 351-356) não é uma data válida: "
                        "\"321226\"")},
        {"item_answered_twice", File({good, good}), 3,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 3)")},
    };
}

class UnibancoBadFileTest : public UnibancoReaderTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

// A good file is loaded first so that the grid holds a row. Without it, an empty grid after the
// refused load would prove nothing.
TEST_P(UnibancoBadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    AddItem(901);
    Load(WriteFile(File({Credit(QStringLiteral("901"), 98040, QStringLiteral("52"))})));
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, UnibancoBadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

// The lines are those of a valid return and only the direction in the header differs, so the
// refusal can come from nothing else. It is a warning to the user followed by Abort, and no row is
// left behind.
TEST_F(UnibancoReaderTest, ARemittanceIsNotReadAsAReturn) {
    AddItem(901);
    QStringList file = File({Credit(QStringLiteral("901"), 98040, QStringLiteral("52"))});
    file[0] = Header(QStringLiteral("1REMESSA"));
    const QString path = WriteFile(file);
    EXPECT_THROW(Load(path), Abort);
    EXPECT_EQ(ui_.Lines(), QStringList{QStringLiteral(
                               "[warning] Atenção! Não pode ser processado no Retorno um arquivo "
                               "de Remessa!")});
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// The bank simulator's answer to a remittance, read back and settled
// ---------------------------------------------------------------------------------------------

// The remittances the layout's tests keep: payment 500 of company 1's Unibanco account. Credits
// 7001 (1500.00), 7002 (2500.50), 7003 (800.00), 7004 (320.00) and the transfer T9001 (5000.00);
// taxes 7011 (1234.56), 7012 (560.00), 7013 (880.20); slips 7021 (460.00) and 7022 (3600.00).
const QString kCredits = QStringLiteral(VANTO_GOLDEN_DIR "/unibanco_credit.REM");
// VANTO_GOLDEN_DIR has to be defined by the build as a string literal, because it is joined to the
// file name at compile time.
const QString kTaxes = QStringLiteral(VANTO_GOLDEN_DIR "/unibanco_taxes.REM");
const QString kSlips = QStringLiteral(VANTO_GOLDEN_DIR "/unibanco_slips.REM");
// The keys in the stored remittances belong to this payment, so the items must be registered under
// it to be matched.
constexpr qint64 kRemitted = 500;

class UnibancoBankSimulatorTest : public UnibancoReaderTest {
protected:
    // Keys and values repeat those of the stored remittances. If a remittance changes, this list
    // has to change with it, or its lines will find no item.
    UnibancoBankSimulatorTest() {
        AddPayment(kRemitted, 409);
        const std::vector<std::pair<qint64, const char*>> items{
            {7001, "1500.00"}, {7002, "2500.50"}, {7003, "800.00"},
            {7004, "320.00"},  {7011, "1234.56"}, {7012, "560.00"},
            {7013, "880.20"},  {7021, "460.00"},  {7022, "3600.00"}};
        for (const auto& [key, value] : items) {
            // Qualified because the two-argument helper of the parent fixture hides this version,
            // and that helper cannot set a value.
            ReaderTest::AddItem({.key = key, .payment = kRemitted, .value = QLatin1String(value)});
        }
        ReaderTest::AddTransfer(9001, kRemitted, QStringLiteral("5000.00"));
    }

    // Gives the path of the simulated return, ready for Load or for the screen's file field.
    // Without options the simulator confirms the payments.
    QString Answer(const QString& remittance, const host::BankReturnOptions& options = {}) {
        return SimulatedReturn(remittance, QStringLiteral("RT151200.RET"), options);
    }

    // Like Read(), but with amount and date in place of ID and mark. A missing amount shows as -1.
    // An invalid date becomes empty text, so the string then ends in a blank, as in "D7002
    // REJEITADO 250050 ".
    QStringList ReadBack() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1%2 %3 %4 %5")
                        .arg(row.TIPO, row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO)
                        .arg(row.VALOR_PAGAMENTO.value_or(-1))
                        .arg(row.DATA_PAGAMENTO.toString(QStringLiteral("dd/MM/yyyy")));
        }
        return read;
    }
};

TEST_F(UnibancoBankSimulatorTest, EveryFormReadsBackWithItsOutcome) {
    host::BankReturnOptions options;
    // Rejections go by item key; the value is the occurrence code, expected back in the row's IR1.
    options.rejections.insert(QStringLiteral("7002"), QStringLiteral("AN"));
    Load(Answer(kCredits, options));
    // The transfer's line settles nothing.
    EXPECT_EQ(ReadBack(), QStringList({"D7001 OK 150000 16/12/2026", "D7002 REJEITADO 250050 ",
                                       "D7003 OK 80000 16/12/2026", "D7004 OK 32000 16/12/2026"}));
    EXPECT_EQ(Rows()[1].IR1, QStringLiteral("AN"));

    // Each load replaces the rows of the one before, so the lists below hold only the items of the
    // latest file.
    Load(Answer(kTaxes));
    EXPECT_EQ(ReadBack(), QStringList({"D7011 OK 123456 16/12/2026", "D7012 OK 56000 16/12/2026",
                                       "D7013 OK 88020 16/12/2026"}));

    // A slip's line cannot carry a rejection: it comes back without the bank's word.
    host::BankReturnOptions slip;
    slip.rejections.insert(QStringLiteral("7021"), QString());
    Load(Answer(kSlips, slip));
    EXPECT_EQ(ReadBack(), QStringList({"D7021 - 46000 ", "D7022 OK 360000 16/12/2026"}));
    // Neither the confirmed slip nor the one without a situation may be put on hold.
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.HOLD, RowHold::None) << row.NUMERO_PAGAMENTO.toStdString();
    }
}

// Asks for two things the simulator cannot do: scheduling, which this return has no place for, and
// rejecting key 7999, which the slips do not contain. Both messages start with the remittance's
// path.
TEST_F(UnibancoBankSimulatorTest, WhatTheSimulatorRefuses) {
    const QString output = Path(QStringLiteral("x.RET"));
    host::BankReturnOptions schedule;
    schedule.schedule = true;
    EXPECT_EQ(SimulatorRefusal(kSlips, output, schedule),
              kSlips + QStringLiteral(": an Unibanco return confirms payments only; it has no "
                                      "scheduling."));
    host::BankReturnOptions unknown;
    unknown.rejections.insert(QStringLiteral("7999"), QString());
    EXPECT_EQ(SimulatorRefusal(kSlips, output, unknown),
              kSlips + QStringLiteral(": no item with the key \"7999\" to reject."));
}

// Adapts the reader, which takes the screen by reference, to the entry signature the resolver must
// return. Both pointer levels are followed without a check, so neither may be null.
void UnibancoReaderEntry(TF_Processar_Retorno** screen) {
    ReadUnibancoReturn(**screen);
}

// Adds what the screen needs beyond reading: a user allowed to process returns, the bank with the
// name of its reader, the settlement parameters, the company and a supplier.
class UnibancoSettlementTest : public UnibancoBankSimulatorTest {
protected:
    UnibancoSettlementTest() {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        // The reader name stored for bank 409 must match the one the test's resolver compares
        // with. The 500 in the parameters is the current account's number, not the payment that
        // happens to have the same one.
        for (const char* statement : {
                 "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
                 "VALUES ('DEMO', 1)",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                 "VALUES (409, 'Unibanco', 'ex_processar_retorno_unibanco')",
                 "INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                 "CODIGO_BANCO, CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, "
                 "CODIGO_HISTORICO_BANCARIO) VALUES (500, 409, 1, 'PGE', 101)",
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, "
                 "'AURORA')",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA) "
                 "VALUES (100, 'Moinho Paulista', 'J')",
             }) {
            db_.Exec(QString::fromUtf8(statement));
        }
    }

    // Gives "-" while the item's RETORNO is null, so an item that was not touched differs from one
    // marked "O" or "R".
    QString Retorno(qint64 item) {
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM "
                                   "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                   "SEQUENCIAL_ITEM_PAGAMENTO = :i"),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
};

// Runs the whole path: simulated answer, load through the screen, confirmation, settlement. Item
// 7004 is rejected, the other three credits are paid, and the transfer in the same file gives no
// row, hence four rows and not five.
TEST_F(UnibancoSettlementTest, PaidItemsAreSettledTheRefusedOneIsMarked) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("7004"), QString());
    const QString path = Answer(kCredits, options);

    // Holds the "yes" that answers the question Processar asks, so it has to be in place before
    // that call.
    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    // Set before Executar, which needs it to reach the reader. Any other name gives null.
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_unibanco" ? &UnibancoReaderEntry : nullptr;
    });
    screen.Show();
    screen.edtBanco = QStringLiteral("409");
    screen.Edit2 = path;
    screen.Executar();
    ASSERT_EQ(screen.Q_Retorno.Count(), 4);
    ASSERT_TRUE(screen.b_processa);

    // Works on the rows Executar loaded, which is why their count and b_processa are asserted
    // first.
    screen.Processar();

    // value(0) gives an empty string if nothing was asked, so the test fails on the comparison
    // instead of on an index out of range.
    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 500 teve:"
                             "\\r3 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    for (const qint64 paid : {7001, 7002, 7003}) {
        EXPECT_EQ(Retorno(paid), QStringLiteral("O")) << paid;
    }
    // The rejected item is marked too, but its 320.00 must stay out of the bank movement checked
    // below. One movement carries the sum of the three paid items, and 4800.50 can be compared
    // exactly because a half has an exact binary form.
    EXPECT_EQ(Retorno(7004), QStringLiteral("R"));
    // 1500.00 + 2500.50 + 800.00.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 500"))
                  .toDouble(),
              4800.50);
}

} // namespace
} // namespace vanto::returns
