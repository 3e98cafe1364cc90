/*
 * Builds 240-character bank return files record by record, loads them through ReadItauReturn, and
 * checks the rows, labels and flags the load leaves behind. The record builders put values at
 * fixed positions, WriteReturn wraps them in a header and a trailer with matching counts, and Load
 * leaves its result in Rows() and screen_. Payments and items have to be registered before a load,
 * because a line whose key matches no open item of a payment sent to bank 341 gives no row. The
 * fixtures stack: the simulator tests turn a stored remittance into a return and read it back, and
 * the settlement test takes such a return through a whole screen down to the database.
 */
#include "returns/readers/itau.h"

#include "common/errors.h"
#include "data/session.h"
#include "headless_scope.h"
#include "reader_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace vanto::returns {
namespace {

using vanto::testing::BadFileCase;
using vanto::testing::CaseName;
using vanto::testing::HeadlessScope;

// The two outcomes SITUACAO can spell out. A third one is an empty string, which a line gets when
// it is paid or scheduled but carries no date.
const QString kOk = QStringLiteral("OK");
const QString kRejected = QStringLiteral("REJEITADO");
// What Label8 shows once rows are loaded: this text when codigo_origem is 0, the next one when it
// is 1. A load that gives no rows leaves the label as it was.
const QString kPayments = QStringLiteral("Confirmação de Pagamentos");
const QString kSchedulings = QStringLiteral("Confirmação de Agendamento");

// ---------------------------------------------------------------------------------------------
// Return records, written at the layout's positions
// ---------------------------------------------------------------------------------------------

// A 240-character record of spaces with values written over it at their 1-based positions.
class Record {
public:
    Record() : text_(240, u' ') {}
    // Overwrites in place and returns the record, so calls chain and a later Set wins where fields
    // overlap. The length stays 240 only while the value ends by position 240: codes set at 231
    // have room for ten characters, and an eleventh would make the record 241 long. An empty value
    // changes nothing and leaves the field blank.
    Record& Set(int first, const QString& value) {
        text_.replace(first - 1, value.size(), value);
        return *this;
    }
    QString Text() const { return text_; }

private:
    QString text_;
};

// The defaults make a return of bank 341. Position 143 tells the direction, "2" for a return and
// "1" for a remittance, and the bank code must have three digits so that the zeros after it put
// "0" at position 8, the mark of a file header.
QString FileHeader(const QString& direction = QStringLiteral("2"),
                   const QString& bank = QStringLiteral("341")) {
    return Record()
        .Set(1, bank + QStringLiteral("00000"))
        .Set(15, QStringLiteral("0802034127985000132"))
        .Set(73, QStringLiteral("AURORA ALIMENTOS LTDA"))
        .Set(143, direction)
        .Text();
}

// Fills with zeros up to the field's width, so Count(3, 6) is "000003". A number with more digits
// is not cut: it would push whatever is joined after it out of position.
QString Count(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

QString FileTrailer(qint64 batches, qint64 records) {
    // The "9" at position 8 marks the file trailer. Batches go to positions 18-23 and records to
    // 24-29, and the record count includes the file header and this trailer: one batch header, one
    // payment and one batch trailer make 5.
    return Record()
        .Set(1, QStringLiteral("34199999"))
        .Set(18, Count(batches, 6) + Count(records, 6))
        .Text();
}

QString BatchHeader(const QString& modality) {
    // The "1" at position 8 is what WriteReturn counts as a batch. The modality at 12-13 becomes
    // FORMA_PAGAMENTO of the payment lines below it, up to the next batch header.
    return Record()
        .Set(1, QStringLiteral("34100011C20"))
        .Set(12, modality)
        .Set(14, QStringLiteral("040"))
        .Text();
}

// The trailer of a batch of `records` records whose payments ask for `cents`.
QString BatchTrailer(qint64 records, qint64 cents) {
    // The record count, at 18-23, includes the batch header and this trailer. The total, at 24-41,
    // adds the amounts asked for and not those paid: a batch with one SegmentA needs 235075,
    // although that line was paid at 2349,90.
    return Record()
        .Set(1, QStringLiteral("34100015"))
        .Set(18, Count(records, 6) + Count(cents, 18))
        .Text();
}

// A detail record of `segment`, before its own fields.
Record Detail(const QString& segment) {
    // The "3" at position 8 marks a detail line and the letter at 14 its segment. It gives back a
    // Record and not text, so that each segment can go on setting its own fields.
    return Record().Set(1, QStringLiteral("3410001300001")).Set(14, segment);
}

// Segment A to another bank's account with a two-character check digit, paid on 16 December.
QString SegmentA(const QString& key, const QString& codes = QStringLiteral("00"),
                 const QString& paymentDate = QStringLiteral("16122026")) {
    // The account field at 24-43 reads as branch 03395, a blank, the account 000000123456 in
    // twelve digits, then the check digit 7X, which takes the last two places. The amount asked
    // for ends the string set at 94, at positions 120-134 (2350,75), and the paid one is at
    // 163-177 (2349,90); they differ so that a test can tell which of them a column took.
    return Detail(QStringLiteral("A"))
        .Set(15, QStringLiteral("000000237"))
        .Set(24, QStringLiteral("03395 0000001234567X"))
        .Set(44, QStringLiteral("EMBALAGENS FLEXIVEIS ITAPIRA L"))
        .Set(74, key)
        .Set(94, QStringLiteral("15122026009000000000000000000000000235075"))
        .Set(155, paymentDate)
        .Set(163, QStringLiteral("000000000234990"))
        .Set(198, QStringLiteral("00000023095714000126"))
        .Set(230, QStringLiteral("0"))
        .Set(231, codes)
        .Text();
}

// Segment A to an Itaú account: "0", the 4-digit branch, a blank, the account in 12 and a blank
// before its one-character digit.
QString SegmentAItau(const QString& key) {
    // The same twenty positions as in SegmentA, but the single digit 6 stands at position 43 with
    // a blank before it. A reader that took both places without trimming would give " 6". The date
    // and the amount paid are set as one string, 155-162 and 163-177.
    return Detail(QStringLiteral("A"))
        .Set(15, QStringLiteral("000000341"))
        .Set(24, QStringLiteral("00457 000000012345 6"))
        .Set(44, QStringLiteral("MOINHO PAULISTA"))
        .Set(74, key)
        .Set(94, QStringLiteral("16122026009000000000000000000000000150000"))
        .Set(155, QStringLiteral("16122026000000000150000"))
        .Set(231, QStringLiteral("00"))
        .Text();
}

// A slip of Banco do Brasil (the bar code's bank), of 980,40, paid with a discount.
QString SegmentJ(const QString& key, const QString& codes = QStringLiteral("00")) {
    // The bank is the first three digits of the bar code at 18, here 001, which the row shows as
    // 1. The due date and the amount asked for start at 92 (980,40), the payment date and the
    // amount paid at 145 (975,00). The key is at 183, not at 74 as in segment A.
    return Detail(QStringLiteral("J"))
        .Set(15, QStringLiteral("000"))
        .Set(18, QStringLiteral("00191139100000980400000002817364500123456717"))
        .Set(62, QStringLiteral("LATICINIOS SERRA AZUL S.A."))
        .Set(92, QStringLiteral("20122026000000000098040"))
        .Set(145, QStringLiteral("16122026000000000097500"))
        .Set(183, key)
        .Set(231, codes)
        .Text();
}

QString SegmentJ52() {
    // It has the letter J too, and is told apart by the 52 at positions 18-19, where a slip has
    // its bar code. Its key 123 is no registered item; if the line were taken for a payment it
    // would use up an ID, and the numbering checks would show it.
    return Detail(QStringLiteral("J"))
        .Set(15, QStringLiteral("00052"))
        .Set(20, QStringLiteral("2034127985000132AURORA ALIMENTOS LTDA"))
        .Set(76, QStringLiteral("2061720395000191LATICINIOS SERRA AZUL S.A."))
        .Set(183, QStringLiteral("123"))
        .Text();
}

QString SegmentB() {
    // It carries no key, so nothing in it can be matched to an item; it accompanies the payment
    // line before it and counts as a record in the trailers.
    return Detail(QStringLiteral("B")).Set(18, QStringLiteral("252714638000198")).Text();
}

// A bill by its 48-digit code; `code` starts with the collecting bank (or the utility's prefix).
QString SegmentO(const QString& key, const QString& code, const QString& name) {
    // The due date is at 96, the two equal amounts end at position 136 and the payment date starts
    // at 137. The key has yet another place, 175. The code fills 48 positions from 18, so a longer
    // one would run into the name at 66.
    return Detail(QStringLiteral("O"))
        .Set(15, QStringLiteral("000"))
        .Set(18, code)
        .Set(66, name)
        .Set(96, QStringLiteral("18122026REA000000000041237000000000041237"))
        .Set(137, QStringLiteral("16122026"))
        .Set(175, key)
        .Set(231, QStringLiteral("00"))
        .Text();
}

// Segment N of the tax `tax`, its amounts and dates where that tax's record puts them.
QString SegmentN(const QString& key, const QString& tax) {
    // Name, key and codes have the same positions for each tax; amounts and dates move with the
    // tax code at 18-19. The amounts in this segment are 14 digits wide, against 15 in segments A
    // and J.
    Record record = Detail(QStringLiteral("N"))
                        .Set(15, QStringLiteral("000"))
                        .Set(18, tax)
                        .Set(166, QStringLiteral("AURORA ALIMENTOS LTDA"))
                        .Set(196, key)
                        .Set(231, QStringLiteral("00"));
    // There is one date here, at 100-107, so the row shows 16/12/2026 both as due date and as
    // payment date. The amount at 44-57 and the one at 86-99 are both 3120,50.
    if (tax == u"01") { // GPS
        record.Set(44, QStringLiteral("0000000031205000000000000000"))
            .Set(86, QStringLiteral("0000000031205016122026"));
    } else if (tax == u"02" || tax == u"03") { // DARF, DARF Simples
        // From 92 come 12,34, then the amount paid, then the due date at 120 and the payment date
        // at 128. The figures agree: 8450,00 at position 64 plus 12,34 makes 8462,34, so the asked
        // and paid columns of the row differ.
        record.Set(64, QStringLiteral("00000000845000"))
            .Set(92, QStringLiteral("000000000012340000000084623420122026"
                                    "16122026"));
    } else if (tax == u"05") { // GARE ICMS
        // The amount paid is at 125-138, followed by the due date at 139 and the payment date at
        // 147.
        record.Set(83, QStringLiteral("00000000127890"))
            .Set(125, QStringLiteral("000000001278902012202616122026"));
    } else { // IPVA, DPVAT
        // This branch also takes tax codes the layout does not know, such as the "04" of the
        // unknown_tax case. The amounts written for that code do not matter there, because the
        // refusal is about the code itself.
        record.Set(67, QStringLiteral("0000000021503300000000000000"))
            .Set(95, QStringLiteral("000000002150333112202616122026"));
    }
    return record.Text();
}

// A record of a kind the reader does not pay by.
QString SegmentZ() {
    return Detail(QStringLiteral("Z")).Set(15, QStringLiteral("AUTENTICACAO 123456")).Text();
}

// ---------------------------------------------------------------------------------------------
// Fixture: payments sent to Itaú and to another bank, the screen, the headless UI
// ---------------------------------------------------------------------------------------------

constexpr qint64 kSentToItau = 1;
constexpr qint64 kSentToBradesco = 2;
// Its payment is for bank 341, like the first one, and differs from it only in the false given to
// AddPayment. That separates "not sent" from "sent to another bank" as reasons for ignoring an
// item.
constexpr qint64 kNotSent = 3;

class ItauReaderTest : public testing::ReaderTest {
protected:
    // The base fixture gets the bank the file must belong to and the reader under test. The
    // payments have to exist before a test body adds items, since each item names its payment.
    ItauReaderTest() : ReaderTest(341, &ReadItauReturn) {
        AddPayment(kSentToItau, 341);
        AddPayment(kSentToBradesco, 237);
        AddPayment(kNotSent, 341, false);
    }

    // Payment item `key` of `payment`, paying title key + 5000 (worth `value`) through modality
    // row key + 7000.
    void AddItem(qint64 key, qint64 payment = kSentToItau, const QVariant& retorno = QVariant(),
                 const QString& value = QStringLiteral("0")) {
        // For item 301 this means title 5301 and modality row 7301, which the tests work out again
        // from the key. An empty retorno marks an item still open; "O" is a settled one and "R" a
        // rejected one.
        ReaderTest::AddItem({.key = key, .payment = payment, .retorno = retorno, .value = value});
    }

    // A whole return: file header, the records given, file trailer.
    QString WriteReturn(const QStringList& records,
                        const QString& name = QStringLiteral("retorno.ret")) {
        // The batches are counted from the records, so callers cannot get the file trailer wrong.
        // A list without batch headers is accepted and gives a trailer with 0 batches; such lines
        // simply have no modality declared before them.
        qint64 batches = 0;
        for (const QString& record : records) {
            batches += record.at(7) == u'1' ? 1 : 0;
        }
        // The 2 stands for the file header and the file trailer. Three records in the list give a
        // trailer that says 5.
        return WriteFile(QStringList{FileHeader()} + records +
                             QStringList{FileTrailer(batches, records.size() + 2)},
                         QStringLiteral("\r\n"), name);
    }

    // IDs number the payment lines of the file, including those that end up without a row, so gaps
    // in this list show which lines were read and dropped. Tests compare it with Keys() for that
    // reason.
    std::vector<qint64> Ids() const {
        std::vector<qint64> ids;
        for (const ReturnRow& row : Rows()) {
            ids.push_back(row.ID);
        }
        return ids;
    }
    QStringList Keys() const {
        QStringList keys;
        for (const ReturnRow& row : Rows()) {
            keys << row.NUMERO_PAGAMENTO;
        }
        return keys;
    }
};

// ---------------------------------------------------------------------------------------------
// The columns of each segment
// ---------------------------------------------------------------------------------------------

QString Amount(const std::optional<qint64>& cents) {
    // 234990 gives "2349,90" and 5 gives "0,05", because the cents are padded to two digits. There
    // is no thousands separator, unlike in the reader's own messages. A column without a value
    // prints "-", which keeps it apart from a real zero, "0,00".
    return cents ? QStringLiteral("%1,%2")
                       .arg(*cents / 100)
                       .arg(*cents % 100, 2, 10, QLatin1Char('0'))
                 : QStringLiteral("-");
}

QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

// The columns a segment decides, in one line.
QString Columns(const ReturnRow& row) {
    // An invalid date prints as "-", so a date column that was not filled shows up in the compared
    // line instead of vanishing.
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
    };
    return QStringList{row.NUMERO_PAGAMENTO,        row.FORNECEDOR,
                       Number(row.BANCO),           row.AGENCIA,
                       row.DIGITO_AGENCIA,          Number(row.CONTA_CORRENTE),
                       row.DIGITO_CONTA_CORRENTE,   row.CAMPO_TOTAL,
                       Amount(row.VALOR_DOCUMENTO), Amount(row.VALOR_PAGAMENTO),
                       date(row.DATA_VENCIMENTO),   date(row.DATA_PAGAMENTO),
                       Number(row.FORMA_PAGAMENTO)}
        .join(QStringLiteral(" | "));
}

TEST_F(ItauReaderTest, EachSegmentGivesItsColumns) {
    // Item 312 gets no line in the file, so the eleven expected rows also show that an unanswered
    // item adds nothing.
    for (qint64 key = 301; key <= 312; ++key) {
        AddItem(key);
    }
    // Ten batch headers among 23 records, so the file trailer says 10 batches and 25 records. Only
    // the first batch has a trailer, with 4 records: header, A, B and itself. The others show that
    // a new batch header is enough to change the modality.
    Load(WriteReturn({
        BatchHeader(QStringLiteral("41")),
        SegmentA(QStringLiteral("301")),
        SegmentB(),
        BatchTrailer(4, 235075),
        BatchHeader(QStringLiteral("01")),
        SegmentAItau(QStringLiteral("302")),
        BatchHeader(QStringLiteral("31")),
        SegmentJ(QStringLiteral("303")),
        BatchHeader(QStringLiteral("13")),
        SegmentO(QStringLiteral("304"),
                 QStringLiteral("341910900000000000000912004518800000000000123456"),
                 QStringLiteral("ALUGUEL SALA 12")),
        SegmentO(QStringLiteral("305"),
                 QStringLiteral("836900000041237000820013281226000000000000123456"),
                 QStringLiteral("CPFL PAULISTA")),
        BatchHeader(QStringLiteral("17")),
        SegmentN(QStringLiteral("306"), QStringLiteral("01")),
        BatchHeader(QStringLiteral("16")),
        SegmentN(QStringLiteral("307"), QStringLiteral("02")),
        BatchHeader(QStringLiteral("18")),
        SegmentN(QStringLiteral("308"), QStringLiteral("03")),
        BatchHeader(QStringLiteral("22")),
        SegmentN(QStringLiteral("309"), QStringLiteral("05")),
        BatchHeader(QStringLiteral("25")),
        SegmentN(QStringLiteral("310"), QStringLiteral("07")),
        BatchHeader(QStringLiteral("27")),
        SegmentN(QStringLiteral("311"), QStringLiteral("08")),
    }));

    // Some columns need tracing. The name of 301 is cut to 26 characters. Bill 304 starts with
    // 341, so its branch 0912 is read from characters 21-24 of the code and its account 45188 ends
    // at character 31; bill 305 starts with 836 and has neither. Where a slip or bill has no
    // account, the display column is the bank and the name. Taxes show bank 341 with an empty
    // branch and account.
    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << Columns(row);
    }
    // key | name | bank | branch | digit | account | digit | display | document | paid | due |
    // payment date | modality
    EXPECT_EQ(read,
              QStringList({
                  "301 | EMBALAGENS FLEXIVEIS ITAPI | 237 | 03395 |  | 123456 | 7X | "
                  "237/03395-/123456-7X | 2350,75 | 2349,90 | 15/12/2026 | 16/12/2026 | 41",
                  "302 | MOINHO PAULISTA | 341 | 00457 |  | 12345 | 6 | 341/00457-/12345-6 | "
                  "1500,00 | 1500,00 | 16/12/2026 | 16/12/2026 | 1",
                  "303 | LATICINIOS SERRA AZUL S.A. | 1 |  |  | - |  | "
                  "1/LATICINIOS SERRA AZUL S.A. | 980,40 | 975,00 | 20/12/2026 | 16/12/2026 | 31",
                  "304 | ALUGUEL SALA 12 | 341 | 0912 |  | 45188 |  | 341/0912-/45188- | 412,37 | "
                  "412,37 | 18/12/2026 | 16/12/2026 | 13",
                  "305 | CPFL PAULISTA | 836 |  |  | - |  | 836/CPFL PAULISTA | 412,37 | 412,37 | "
                  "18/12/2026 | 16/12/2026 | 13",
                  "306 | AURORA ALIMENTOS LTDA | 341 |  |  | - |  | 341/-/- | 3120,50 | 3120,50 | "
                  "16/12/2026 | 16/12/2026 | 17",
                  "307 | AURORA ALIMENTOS LTDA | 341 |  |  | - |  | 341/-/- | 8450,00 | 8462,34 | "
                  "20/12/2026 | 16/12/2026 | 16",
                  "308 | AURORA ALIMENTOS LTDA | 341 |  |  | - |  | 341/-/- | 8450,00 | 8462,34 | "
                  "20/12/2026 | 16/12/2026 | 18",
                  "309 | AURORA ALIMENTOS LTDA | 341 |  |  | - |  | 341/-/- | 1278,90 | 1278,90 | "
                  "20/12/2026 | 16/12/2026 | 22",
                  "310 | AURORA ALIMENTOS LTDA | 341 |  |  | - |  | 341/-/- | 2150,33 | 2150,33 | "
                  "31/12/2026 | 16/12/2026 | 25",
                  "311 | AURORA ALIMENTOS LTDA | 341 |  |  | - |  | 341/-/- | 2150,33 | 2150,33 | "
                  "31/12/2026 | 16/12/2026 | 27",
              }));
    EXPECT_EQ(Ids(), (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // What every row shares.
    for (const ReturnRow& row : Rows()) {
        SCOPED_TRACE(row.NUMERO_PAGAMENTO.toStdString());
        // The key is turned back into a number so that the title and modality row given by AddItem
        // can be worked out for each row.
        const qint64 key = row.NUMERO_PAGAMENTO.toLongLong();
        EXPECT_EQ(row.SITUACAO, kOk);
        EXPECT_EQ(row.TIPO, QStringLiteral("D"));
        EXPECT_EQ(row.TIPO_DOCUMENTO, 0);
        EXPECT_EQ(row.CODIGO_BANCO, 341);
        EXPECT_EQ(row.NUMERO_TITULO, QString::number(key + 5000));
        EXPECT_EQ(row.ID_TITULO_PAGAR_MODALIDADE, key + 7000);
        // The ten characters at 231-240 are read as five codes of two. One code followed by blanks
        // gives "00" and four empty strings, not strings of spaces.
        EXPECT_EQ(row.Occurrences(),
                  QStringList({QStringLiteral("00"), QString(), QString(), QString(), QString()}));
        EXPECT_EQ(row.AGENDAMENTO, 0);
        EXPECT_TRUE(row.CGC.isEmpty());
    }
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_EQ(screen_.Label8, kPayments);
    EXPECT_TRUE(screen_.b_processa);
}

// With no payment line there is no "00" to make the file a payment confirmation, so the origin
// ends as 1. The label was filled beforehand to show that such a load leaves it alone, and the
// button stays disabled as there is nothing to record.
TEST_F(ItauReaderTest, HeaderAndTrailersOnlyGiveAnEmptyScheduling) {
    screen_.Label8 = QStringLiteral("(anterior)");
    Load(WriteReturn({BatchHeader(QStringLiteral("01")), BatchTrailer(2, 0)}));
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_EQ(screen_.codigo_origem, 1);
    EXPECT_FALSE(screen_.b_processa);
    EXPECT_EQ(screen_.Label8, QStringLiteral("(anterior)"));
}

TEST_F(ItauReaderTest, OtherRecordsTakeNoIdAndBatchHeadersGiveTheModality) {
    // Item 404 is registered but not answered, so it must not appear among the keys.
    for (qint64 key = 401; key <= 405; ++key) {
        AddItem(key);
    }
    // The batch totals show which lines count as payments. The second batch is worth 980,40, the
    // slip's asked amount and not the 975,00 paid. The modality 47 batch is worth only its segment
    // A, 2350,75: its J repeats key 403, and in this modality it neither adds to the total nor
    // counts as a second answer to the item.
    Load(WriteReturn({
        BatchHeader(QStringLiteral("41")),
        SegmentA(QStringLiteral("401")), // ID 1
        SegmentB(),
        SegmentZ(),
        BatchTrailer(5, 235075),
        BatchHeader(QStringLiteral("31")),
        SegmentJ(QStringLiteral("402")), // ID 2
        SegmentJ52(),
        SegmentB(),
        BatchTrailer(5, 98040),
        // A PIX by QR code: its segment A answers, its J carries the code.
        BatchHeader(QStringLiteral("47")),
        SegmentA(QStringLiteral("403")), // ID 3
        SegmentB(),
        SegmentJ(QStringLiteral("403")),
        SegmentJ52(),
        BatchTrailer(6, 235075),
        BatchHeader(QStringLiteral("13")),
        SegmentO(QStringLiteral("405"), QString(48, u'8'), QStringLiteral("SANASA")), // ID 4
        BatchTrailer(3, 41237),
    }));
    EXPECT_EQ(Keys(), QStringList({"401", "402", "403", "405"}));
    // No gaps here: segments B and Z, J-52 and the J of the modality 47 batch take no ID, whereas
    // a payment line for an unknown item would.
    EXPECT_EQ(Ids(), (std::vector<qint64>{1, 2, 3, 4}));
    std::vector<std::optional<qint64>> modalities;
    for (const ReturnRow& row : Rows()) {
        modalities.push_back(row.FORMA_PAGAMENTO);
    }
    EXPECT_EQ(modalities, (std::vector<std::optional<qint64>>{41, 31, 47, 13}));
}

// ---------------------------------------------------------------------------------------------
// Origins and situations
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    const char* name;
    QString codes;
    QString paymentDate;
    QString situation;
    bool dated; // DATA_PAGAMENTO set
    qint64 agendamento;
    int origin;
    bool process;
};

// GoogleTest finds this function through the type's namespace and prints the case by its name in
// failure messages, instead of dumping the bytes of the struct.
void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

class ItauSituationTest : public ItauReaderTest,
                          public ::testing::WithParamInterface<SituationCase> {};

// One payment line makes up the whole file, so the line's origin and the file's origin are the
// same and both can be checked from one case. There is no batch header, which the reader accepts.
TEST_P(ItauSituationTest, JudgesTheLineByItsOwnOrigin) {
    const SituationCase& c = GetParam();
    AddItem(501);
    Load(WriteReturn({SegmentA(QStringLiteral("501"), c.codes, c.paymentDate)}));

    ASSERT_EQ(Rows().size(), 1u);
    const ReturnRow& row = Rows()[0];
    EXPECT_EQ(row.SITUACAO, c.situation);
    EXPECT_EQ(row.DATA_PAGAMENTO, c.dated ? QDate(2026, 12, 16) : QDate());
    EXPECT_EQ(row.AGENDAMENTO, c.agendamento);
    EXPECT_EQ(screen_.codigo_origem, c.origin);
    EXPECT_EQ(screen_.Label8, c.origin == 0 ? kPayments : kSchedulings);
    EXPECT_EQ(screen_.b_processa, c.process);
}

const QString kDate = QStringLiteral("16122026");
const QString kNoDate = QStringLiteral("00000000");

// A "00" in any of the five pairs makes the line a payment: "BDAE    00" has it in the last pair
// and still wins over the BD in the first. Without it, BD gives a scheduling, also when it comes
// after another code as in "AEBD". Lines with neither are refusals, and they keep the button
// enabled since a refusal has to be recorded. A paid or scheduled line without a date gets an
// empty SITUACAO; when scheduled, its AGENDAMENTO stays 0 as well.
INSTANTIATE_TEST_SUITE_P(
    Situations, ItauSituationTest,
    ::testing::Values(
        SituationCase{"paid", QStringLiteral("00"), kDate, kOk, true, 0, 0, true},
        SituationCase{"paid_code_anywhere", QStringLiteral("BDAE    00"), kDate, kOk, true, 0, 0,
                      true},
        SituationCase{"scheduled", QStringLiteral("BD"), kDate, kOk, true, 1, 1, false},
        SituationCase{"scheduled_after_a_notice", QStringLiteral("AEBD"), kDate, kOk, true, 1, 1,
                      false},
        // Blank is not "00": the line only speaks of a scheduling, and refuses it.
        SituationCase{"blank_codes", QString(10, u' '), kDate, kRejected, false, 0, 1, true},
        SituationCase{"rejected", QStringLiteral("SS"), kDate, kRejected, false, 0, 1, true},
        SituationCase{"paid_without_date", QStringLiteral("00"), kNoDate, QString(), false, 0, 0,
                      true},
        SituationCase{"scheduled_without_date", QStringLiteral("BD"), kNoDate, QString(), false, 0,
                      1, false},
        // The date of a refused line is never read.
        SituationCase{"rejected_with_invalid_date", QStringLiteral("SS"),
                      QStringLiteral("31022026"), kRejected, false, 0, 1, true}),
    CaseName<SituationCase>);

// One "00" is enough to give the whole file origin 0, wherever it stands. The scheduled row then
// stays recognisable by AGENDAMENTO 1 alone, since its SITUACAO is OK and it has a date just like
// a paid row. Whoever settles the rows has to look at that flag.
TEST_F(ItauReaderTest, MixedFileIsAPaymentConfirmationWhoseScheduledRowsSettleNothing) {
    AddItem(601);
    AddItem(602);
    AddItem(603);
    AddItem(604);
    // The last line schedules: the file as a whole still confirms payments.
    Load(WriteReturn({SegmentA(QStringLiteral("601"), QStringLiteral("00")),
                      SegmentA(QStringLiteral("602"), QStringLiteral("SS")),
                      SegmentJ(QStringLiteral("603"), QStringLiteral("00")),
                      SegmentA(QStringLiteral("604"), QStringLiteral("BD"))}));

    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows()[0].SITUACAO, kOk);
    EXPECT_EQ(Rows()[0].AGENDAMENTO, 0);
    EXPECT_EQ(Rows()[1].SITUACAO, kRejected);
    EXPECT_EQ(Rows()[2].SITUACAO, kOk);
    EXPECT_EQ(Rows()[3].SITUACAO, kOk);
    EXPECT_EQ(Rows()[3].AGENDAMENTO, 1);
    EXPECT_EQ(Rows()[3].DATA_PAGAMENTO, QDate(2026, 12, 16));
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_EQ(screen_.Label8, kPayments);
    EXPECT_TRUE(screen_.b_processa);
}

// Two accepted lines and still a disabled button: rows that are merely scheduled give nothing to
// settle, and there is no refusal to record either.
TEST_F(ItauReaderTest, SchedulingConfirmationWithEverythingScheduledLeavesNothingToProcess) {
    AddItem(701);
    AddItem(702);
    Load(WriteReturn({SegmentA(QStringLiteral("701"), QStringLiteral("BD")),
                      SegmentJ(QStringLiteral("702"), QStringLiteral("BD"))}));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(screen_.codigo_origem, 1);
    EXPECT_EQ(screen_.Label8, kSchedulings);
    EXPECT_FALSE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(ItauReaderTest, OnlyOpenItemsOfPaymentsSentToThisBankAreIdentified) {
    // The three items differ in RETORNO alone: empty and "R" are open, "O" is settled and gets no
    // row.
    AddItem(801);
    AddItem(802, kSentToItau, QStringLiteral("O"));
    AddItem(803, kSentToItau, QStringLiteral("R"));
    // 9201 is a transfer of this payment and an item of it too: the marker decides.
    AddTransfer(9201);
    AddItem(9201);
    // 9202 is a transfer of this payment and an open item of a payment sent to another bank;
    // 9203 the same with a payment never sent.
    AddTransfer(9202);
    AddItem(9202, kSentToBradesco);
    AddTransfer(9203);
    AddItem(9203, kNotSent);
    Load(WriteReturn({
        SegmentA(QStringLiteral("801")),    // ID 1
        SegmentA(QStringLiteral("802")),    // settled
        SegmentA(QStringLiteral("803")),    // ID 3: rejected before, open again
        SegmentA(QStringLiteral("T9201")),  // a transfer: not this reader's
        SegmentA(QStringLiteral("9202")),   // another bank's item
        SegmentA(QStringLiteral("9203")),   // an item never sent
        SegmentA(QStringLiteral("9999")),   // unknown
        SegmentA(QStringLiteral("0009201")) // ID 8: the item, zero-filled
    }));
    // Eight payment lines give three rows, and the IDs 1, 3 and 8 are the places of those lines.
    // The key keeps its zeros as written, although the lookup compares it as the number 9201.
    EXPECT_EQ(Keys(), QStringList({"801", "803", "0009201"}));
    EXPECT_EQ(Ids(), (std::vector<qint64>{1, 3, 8}));
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

QString With(QString record, int first, const QString& value) {
    // Works on a copy, as the record is taken by value, so one good line can serve many cases. The
    // replaced stretch has the length of the value, which keeps the line at 240 characters and
    // leaves the content as its one fault.
    return record.replace(first - 1, value.size(), value);
}

std::vector<BadFileCase> BadFiles() {
    const QString good = SegmentA(QStringLiteral("901"));
    const auto file = [&](const QString& bad) {
        return QStringList{FileHeader(), BatchHeader(QStringLiteral("41")), good,
                           bad,          BatchTrailer(4, 235075 * 2),       FileTrailer(1, 6)};
    };
    const QString layout = QStringLiteral("retorno Itaú de 240 posições");
    // The number after the lines is where the fault lies: for a file that ends too soon it is the
    // line that should have followed, 2 for header_only and 1 for empty_file. The count and total
    // cases spoil one figure and keep the rest right, so that one check alone can speak. The tax
    // batch builds its trailer by hand because its total is 14 digits wide, 24-37, instead of 18:
    // 3.120,40 against 3.120,50. In item_answered_twice the total is 235075 + 98040 = 333115, and
    // "00901" is the same item as "901".
    return {
        {"short_payment_line", file(good.left(239)), 4,
         QStringLiteral("a linha tem 239 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"long_batch_trailer",
         {FileHeader(), good, BatchTrailer(3, 235075) + QStringLiteral("X"), FileTrailer(0, 4)},
         3,
         QStringLiteral("a linha tem 241 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"bradesco_file",
         {QString(500, u'0'), FileTrailer(0, 2)},
         1,
         QStringLiteral("a linha tem 500 caracteres, e o %1 tem 240 por linha").arg(layout)},
        {"letters_in_amount", file(With(good, 120, QStringLiteral("00000000023507O"))), 4,
         QStringLiteral("o campo valor do pagamento (posições 120-134) não é um valor numérico: "
                        "\"00000000023507O\"")},
        // Even the line of an item nobody knows is read: the file as a whole is suspect.
        {"letters_in_unknown_item",
         file(With(SegmentJ(QStringLiteral("999")), 153, QStringLiteral("0000000000975OO"))), 4,
         QStringLiteral("o campo valor do pagamento (posições 153-167) não é um valor numérico: "
                        "\"0000000000975OO\"")},
        {"invalid_date_on_paid_line", file(With(good, 155, QStringLiteral("31022026"))), 4,
         QStringLiteral("o campo data efetiva do pagamento (posições 155-162) não é uma data "
                        "válida: \"31022026\"")},
        {"letters_in_bank", file(With(good, 1, QStringLiteral("34X"))), 4,
         QStringLiteral("o campo código do banco (posições 1-3) não é numérico: \"34X\"")},
        {"unknown_tax", file(SegmentN(QStringLiteral("902"), QStringLiteral("04"))), 4,
         QStringLiteral("o campo identificação do tributo (posições 18-19) não é um tributo do "
                        "leiaute: \"04\"")},
        {"letters_in_modality",
         {FileHeader(), BatchHeader(QStringLiteral("4A")), good, FileTrailer(1, 4)},
         2,
         QStringLiteral("o campo forma de pagamento do lote (posições 12-13) não é numérico: "
                        "\"4A\"")},
        {"header_not_a_file_header",
         {BatchHeader(QStringLiteral("41")), good, FileTrailer(1, 3)},
         1,
         QStringLiteral("o header de arquivo de um %1 tem \"0\" na posição 8, e esta linha tem "
                        "\"1\"")
             .arg(layout)},
        // Cut short: without its file trailer, the last lines would be taken for it.
        {"no_file_trailer",
         {FileHeader(), BatchHeader(QStringLiteral("41")), good, SegmentB()},
         4,
         QStringLiteral("a última linha de um %1 é o trailer de arquivo, com \"9\" na posição 8: "
                        "o arquivo está incompleto")
             .arg(layout)},
        {"header_only",
         {FileHeader()},
         2,
         QStringLiteral("o arquivo termina sem o registro trailer")},
        {"empty_file", {}, 1, QStringLiteral("o arquivo termina antes do fim do header")},
        {"another_banks_header",
         {FileHeader(QStringLiteral("2"), QStringLiteral("237")), good, FileTrailer(0, 3)},
         1,
         QStringLiteral("o campo código do banco (posições 1-3) informa o banco 237, e o retorno "
                        "está sendo processado para o banco 341")},
        // A record lost on the way, or the file cut after a whole batch: the trailers tell.
        {"record_lost",
         {FileHeader(), BatchHeader(QStringLiteral("41")), good, BatchTrailer(3, 235075),
          FileTrailer(1, 6)},
         5,
         QStringLiteral("o campo quantidade de registros do arquivo (posições 24-29) informa 6 "
                        "registros, e o arquivo tem 5: uma linha se perdeu ou sobrou")},
        {"batch_lost",
         {FileHeader(), BatchHeader(QStringLiteral("41")), good, BatchTrailer(3, 235075),
          FileTrailer(2, 5)},
         5,
         QStringLiteral("o campo quantidade de lotes do arquivo (posições 18-23) informa 2 "
                        "lotes, e o arquivo tem 1")},
        {"batch_record_lost",
         {FileHeader(), BatchHeader(QStringLiteral("41")), good, BatchTrailer(4, 235075),
          FileTrailer(1, 5)},
         4,
         QStringLiteral("o campo quantidade de registros do lote (posições 18-23) informa 4 "
                        "registros, e o lote tem 3: uma linha se perdeu ou sobrou")},
        {"batch_total_differs",
         {FileHeader(), BatchHeader(QStringLiteral("41")), good, BatchTrailer(3, 100),
          FileTrailer(1, 5)},
         4,
         QStringLiteral("o campo somatória dos valores do lote (posições 24-41) informa o total "
                        "1,00, e as linhas de pagamento somam 2.350,75")},
        {"tax_batch_total_differs",
         {FileHeader(), BatchHeader(QStringLiteral("17")),
          SegmentN(QStringLiteral("901"), QStringLiteral("01")),
          Record()
              .Set(1, QStringLiteral("34100015"))
              .Set(18, QStringLiteral("00000300000000312040"))
              .Text(),
          FileTrailer(1, 5)},
         4,
         QStringLiteral("o campo somatória dos valores do lote (posições 24-37) informa o total "
                        "3.120,40, e as linhas de pagamento somam 3.120,50")},
        {"letters_in_key", file(SegmentA(QStringLiteral("9O2"))), 4,
         QStringLiteral("o campo seu número (posições 74-93) não é numérico: \"9O2\"")},
        {"letters_in_transfer_key", file(SegmentJ(QStringLiteral("T92O1"))), 4,
         QStringLiteral("o campo seu número (posições 183-202) não é numérico: \"T92O1\"")},
        {"blank_key", file(SegmentA(QString())), 4,
         QStringLiteral("o campo seu número (posições 74-93) está em branco")},
        {"paid_over_a_year_late",
         file(SegmentA(QStringLiteral("902"), QStringLiteral("00"), QStringLiteral("17122027"))), 4,
         QStringLiteral("o campo data efetiva do pagamento (posições 155-162) traz 17/12/2027, a "
                        "mais de um ano da data de pagamento 16/12/2026 do pagamento eletrônico "
                        "1")},
        {"item_answered_twice",
         {FileHeader(), BatchHeader(QStringLiteral("41")), good, SegmentJ(QStringLiteral("00901")),
          BatchTrailer(4, 235075 + 98040), FileTrailer(1, 6)},
         4,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 4)")},
    };
}

class ItauBadFileTest : public ItauReaderTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ItauBadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    // Both items have to be registered: the case of the late date compares the line of item 902
    // with the date of its payment, which is known only through the item.
    AddItem(901);
    AddItem(902);
    // A file loaded before leaves its rows and an enabled button behind.
    Load(WriteReturn({SegmentA(QStringLiteral("901"))}, QStringLiteral("good.ret")));
    // Without these two checks the test could pass on a grid that had been empty from the start,
    // and would show nothing about a failed load clearing it.
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ASSERT_TRUE(screen_.b_processa);

    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, ItauBadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

TEST_F(ItauReaderTest, RemittanceGivenAsReturnWarnsAndLoadsNothing) {
    AddItem(901);
    Load(WriteReturn({SegmentA(QStringLiteral("901"))}, QStringLiteral("good.ret")));
    ASSERT_EQ(Rows().size(), 1u);

    // The header says "1", a remittance, and the segment A has blank codes, as nobody has answered
    // it yet. The user gets a warning and the load ends with Abort, without naming a line. The
    // rows of the good file loaded before must be gone too.
    EXPECT_THROW(Load(WriteFile({FileHeader(QStringLiteral("1")),
                                 SegmentA(QStringLiteral("901"), QString()), FileTrailer(0, 3)})),
                 Abort);
    EXPECT_EQ(ui_.Lines(), QStringList{QStringLiteral(
                               "[warning] Atenção! Não pode ser processado no Retorno um arquivo "
                               "de Remessa!")});
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// The bank simulator, and its returns read back
// ---------------------------------------------------------------------------------------------

// Nine batches: credits in Itaú accounts (item 201 and the transfer T9201, A+B), a TED (202,
// A+B), a slip (203, J+J-52+B), a bill (205, O), GPS (206), DARF (207), GARE (208) and IPVA
// (209), each N with its B, and a PIX by QR code (211, A+B+J+J-52).
const QString kRemittance = QStringLiteral(VANTO_FIXTURE_DIR "/itau_payments.REM");

// Gives the records as bytes without their line ends, so positions can be compared one by one
// whatever the encoding. It uses EXPECT and not ASSERT because an ASSERT returns without a value
// and does not compile in a function that returns one.
QList<QByteArray> ReadRecords(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QByteArray> lines = file.readAll().split('\n');
    // The text after the last line feed must be empty. It is dropped below, or it would count as
    // one more record.
    EXPECT_TRUE(lines.back().isEmpty()) << "the last record has its line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

class ItauBankSimulatorTest : public ItauReaderTest {
protected:
    // Each title worth what the remittance asked for it.
    ItauBankSimulatorTest() {
        // Item 207 is worth 8462.34, the amount to be paid, and not the smaller principal. Keys
        // 204 and 210 are left out, and a later test uses 204 as a key the file does not have.
        const std::vector<std::pair<qint64, const char*>> items{
            {201, "1500.00"}, {202, "2350.75"}, {203, "980.40"},  {205, "412.37"}, {206, "3120.50"},
            {207, "8462.34"}, {208, "1278.90"}, {209, "2150.33"}, {211, "725.00"}};
        for (const auto& [key, value] : items) {
            AddItem(key, kSentToItau, QVariant(), QLatin1String(value));
        }
        AddTransfer(9201);
    }

    // Writes the simulator's return and gives back its path. With no options, each payment is
    // answered as paid.
    QString Answer(const host::BankReturnOptions& options = {}) {
        return SimulatedReturn(kRemittance, QStringLiteral("RT151200.RET"), options);
    }
};

TEST_F(ItauBankSimulatorTest, ReturnEchoesTheRemittanceWithTheOutcome) {
    const QList<QByteArray> remittance = ReadRecords(kRemittance);
    const QList<QByteArray> answer = ReadRecords(Answer());
    ASSERT_EQ(answer.size(), remittance.size());
    // The records whose codes the bank writes: the payment segments, the J of the PIX QR item
    // included; B, J-52, batch and file records come back unchanged.
    const std::vector<qsizetype> payments{2, 4, 8, 12, 17, 20, 24, 28, 32, 36, 38};
    // The expected record is the remittance's own, with the bank's changes applied to it, so a
    // difference in a place the bank does not write fails as well. Indexes count from 0 here and
    // in the list above, and the trace prints them from 1.
    for (qsizetype i = 0; i < answer.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        QByteArray expected = remittance[i];
        if (i == 0) {
            // Offset 142 is position 143, the direction: the one change in the file header, which
            // turns the remittance into a return.
            expected.replace(142, 1, "2");
        }
        if (std::find(payments.begin(), payments.end(), i) != payments.end()) {
            // The code fills two of the ten positions 231-240, and the other eight are written as
            // spaces.
            expected.replace(230, 10, "00        ");
            // A paid segment A gets its effective date and amount.
            if (expected.at(13) == 'A') {
                // The date asked for, at 94-101, is copied to 155-162, and below it the amount at
                // 120-134 goes to 163-177. The other segments keep the date and amount the
                // remittance already gave them.
                expected.replace(154, 8, expected.mid(93, 8));
                expected.replace(162, 15, expected.mid(119, 15));
            }
        }
        EXPECT_EQ(answer[i], expected);
    }
}

TEST_F(ItauBankSimulatorTest, ReturnReadsBackEveryPaymentItem) {
    host::BankReturnOptions options;
    // An empty reason leaves the choice of code to the simulator, which writes SS. Item 202 gets
    // AN instead, and the two read back differently: SS gives REJEITADO, AN an empty SITUACAO.
    options.rejections.insert(QStringLiteral("205"), QString());
    options.rejections.insert(QStringLiteral("202"), QStringLiteral("AN"));
    Load(Answer(options));

    QStringList read;
    for (const ReturnRow& row : Rows()) {
        // The second arg call fills four places in one pass, so a percent sign inside a value is
        // not taken for a place to fill. An empty SITUACAO is printed as "-" to keep it visible.
        read << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(row.ID)
                    .arg(row.NUMERO_PAGAMENTO,
                         row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO, row.IR1,
                         Amount(row.VALOR_PAGAMENTO));
    }
    // The transfer T9201 (line 2) is not this reader's; the PIX item's J is not a payment of
    // its own. A refused segment A has no effective date: the bank said nothing of a payment.
    EXPECT_EQ(read, QStringList({
                        "1 201 OK 00 1500,00",
                        "3 202 - AN 0,00",
                        "4 203 OK 00 980,40",
                        "5 205 REJEITADO SS 412,37",
                        "6 206 OK 00 3120,50",
                        "7 207 OK 00 8462,34",
                        "8 208 OK 00 1278,90",
                        "9 209 OK 00 2150,33",
                        "10 211 OK 00 725,00",
                    }));
    // Just the accepted rows may have a payment date. That holds for 205 too, although its segment
    // O still shows the amount 412,37.
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.DATA_PAGAMENTO.isValid(), row.SITUACAO == kOk) << row.ID;
    }
    EXPECT_EQ(Rows()[0].DATA_PAGAMENTO, QDate(2026, 12, 16));
    EXPECT_EQ(Rows()[0].CAMPO_TOTAL, QStringLiteral("341/00457-/12345-6"));
    EXPECT_EQ(Rows()[1].CAMPO_TOTAL, QStringLiteral("237/03395-/123456-7X"));
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_TRUE(screen_.b_processa);
}

// Loads two returns on the same screen. The second must give nine rows again, not eighteen, since
// a load replaces the rows of the one before.
TEST_F(ItauBankSimulatorTest, SchedulingForAllOrForSomeItems) {
    host::BankReturnOptions all;
    // Scheduling the whole file leaves room for refusals: 203 is refused and the other eight are
    // scheduled. No line says "00", so the file is a scheduling confirmation.
    all.schedule = true;
    all.rejections.insert(QStringLiteral("203"), QString());
    Load(Answer(all));
    ASSERT_EQ(Rows().size(), 9u);
    for (const ReturnRow& row : Rows()) {
        const bool refused = row.NUMERO_PAGAMENTO == u"203";
        EXPECT_EQ(row.IR1, refused ? QStringLiteral("SS") : QStringLiteral("BD")) << row.ID;
        EXPECT_EQ(row.SITUACAO, refused ? kRejected : kOk) << row.ID;
        // A scheduled segment A carries the date it is scheduled for.
        EXPECT_EQ(row.DATA_PAGAMENTO, refused ? QDate() : QDate(2026, 12, 16)) << row.ID;
    }
    EXPECT_EQ(screen_.codigo_origem, 1);
    EXPECT_EQ(screen_.Label8, kSchedulings);
    EXPECT_TRUE(screen_.b_processa); // the refusal is left to record

    host::BankReturnOptions some;
    // Naming items schedules just those, and the rest are answered as paid. The seven paid lines
    // make the file a payment confirmation, so the origin goes from 1 in the first load to 0 here.
    some.scheduled = {QStringLiteral("201"), QStringLiteral("206")};
    Load(Answer(some));
    ASSERT_EQ(Rows().size(), 9u);
    for (const ReturnRow& row : Rows()) {
        const bool scheduled = row.NUMERO_PAGAMENTO == u"201" || row.NUMERO_PAGAMENTO == u"206";
        EXPECT_EQ(row.IR1, scheduled ? QStringLiteral("BD") : QStringLiteral("00")) << row.ID;
        EXPECT_EQ(row.AGENDAMENTO, scheduled ? 1 : 0) << row.ID;
        EXPECT_EQ(row.SITUACAO, kOk) << row.ID;
    }
    // Nothing was paid on a scheduled segment A yet.
    EXPECT_EQ(Rows()[0].VALOR_PAGAMENTO, 0);
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_EQ(screen_.Label8, kPayments);
}

TEST_F(ItauBankSimulatorTest, RefusesWhatItCannotAnswer) {
    const QString output = Path(QStringLiteral("out.RET"));
    // Gives the text of the simulator's refusal, or "(no error)" when it does answer. All calls
    // share one output path.
    const auto message = [&](const QString& remittance, const host::BankReturnOptions& options) {
        return SimulatorRefusal(remittance, output, options);
    };
    // An empty string means no key for that option, so one helper covers rejecting, scheduling,
    // both and neither.
    const auto options = [](const QString& reject, const QString& schedule) {
        host::BankReturnOptions o;
        if (!reject.isEmpty()) {
            o.rejections.insert(reject, QString());
        }
        if (!schedule.isEmpty()) {
            o.scheduled.insert(schedule);
        }
        return o;
    };

    // Keys as the file writes them: the transfer's with its marker.
    EXPECT_EQ(message(kRemittance, options(QStringLiteral("9201"), QString())),
              kRemittance + QStringLiteral(": no item with the key \"9201\" to reject."));
    EXPECT_EQ(message(kRemittance, options(QString(), QStringLiteral("204"))),
              kRemittance + QStringLiteral(": no item with the key \"204\" to schedule."));
    EXPECT_EQ(message(kRemittance, options(QStringLiteral("201"), QStringLiteral("201"))),
              QStringLiteral("The item \"201\" cannot be both rejected and scheduled."));
    // The counterpart of the refusals above: with its marker the transfer is found, and rejecting
    // one item while scheduling another is allowed. The clash is about the same key in both lists.
    EXPECT_EQ(message(kRemittance, options(QStringLiteral("T9201"), QStringLiteral("211"))),
              QStringLiteral("(no error)"));

    // A return fed back to the simulator has "2" at position 143, so it is refused at its first
    // line, before a record is answered.
    const QString answered = Answer();
    EXPECT_EQ(message(answered, {}),
              answered + QStringLiteral(", line 1: the file header is a return's (position 143 "
                                        "is not \"1\"), not a remittance's"));

    QList<QByteArray> records = ReadRecords(kRemittance);
    QStringList lines;
    for (const QByteArray& record : records) {
        // Latin-1 maps each byte to one character, so a record of 240 bytes stays 240 characters
        // long and the positions hold.
        lines << QString::fromLatin1(record);
    }
    QStringList cut = lines;
    // Index 5 is the sixth line, and taking one character off leaves 239. The change is made on a
    // copy because the full lines are needed for the next case.
    cut[5].chop(1);
    const QString shortLine = WriteFile(cut, QStringLiteral("\r\n"), QStringLiteral("cut.REM"));
    EXPECT_EQ(message(shortLine, {}),
              shortLine +
                  QStringLiteral(", line 6: 239 characters where the Itaú 240 layout has 240"));
    // Keeps the first ten lines, each of full length, so the absent trailer is the one thing to
    // report, at the last line the file has.
    const QString noTrailer =
        WriteFile(lines.mid(0, 10), QStringLiteral("\r\n"), QStringLiteral("no-trailer.REM"));
    EXPECT_EQ(message(noTrailer, {}),
              noTrailer + QStringLiteral(", line 10: the file trailer (record type \"9\" at "
                                         "position 8) is missing"));

    // The Bradesco 500 layout answers for the whole file at once.
    const QString bradesco = QStringLiteral(VANTO_GOLDEN_DIR "/bradesco_all_modalities.REM");
    // That layout states its purpose once for the file, so scheduling a single key cannot be
    // expressed in it and the request is refused instead of being stretched to all items.
    EXPECT_EQ(message(bradesco, options(QString(), QStringLiteral("D7001"))),
              bradesco + QStringLiteral(": a Bradesco 500-character return confirms payments or "
                                        "schedulings for the whole file; use --schedule."));
}

// ---------------------------------------------------------------------------------------------
// A simulated return settled through the screen
// ---------------------------------------------------------------------------------------------

void ItauReaderEntry(TF_Processar_Retorno** screen) {
    // Adapts the reader to the form the screen's resolver expects, which hands over a pointer to
    // the screen's pointer. Both are followed unchecked, so neither may be null.
    ReadItauReturn(**screen);
}

class ItauSettlementTest : public ItauBankSimulatorTest {
protected:
    // Adds what reading alone does without: a connected user with PROCESSA_RETORNO set, the banks,
    // the parameters of the bank account, a company and a supplier. The derived constructor runs
    // last, so the items and the transfer are in the database by then.
    ItauSettlementTest() {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
            "VALUES ('DEMO', 1)"));
        // The name stored for bank 341 is the one the test's resolver turns into ItauReaderEntry.
        // The two must stay equal, or the screen would get no reader.
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO)
            VALUES (341, 'ITAU', 'ex_processar_retorno_itau'), (237, 'BRADESCO', NULL)
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, CODIGO_TIPO_BAIXA,
                    CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO)
            VALUES (1, 341, 1, 'PGE', 101)
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA')
        )"));
        db_.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA)
            VALUES (100, 'Moinho Paulista', 'J')
        )"));
    }

    // A NULL comes back as "-", so an item still open reads differently from one marked "O" for
    // settled or "R" for refused.
    QString Retorno(qint64 item) {
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM "
                                   "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                   "SEQUENCIAL_ITEM_PAGAMENTO = :i"),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
};

TEST_F(ItauSettlementTest, PaidItemsAreSettledScheduledOnesStayOpenRefusedOnesAreMarked) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("205"), QString());
    options.scheduled.insert(QStringLiteral("202"));
    const QString path = Answer(options);

    // Holds the one answer the test gives, the "yes" to the question Processar asks. It belongs to
    // the screen created here, not to the fixture's screen_.
    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    // Must be set before Executar, which needs a reader for bank 341. Other names give null, so a
    // wrong name in the BANCO row could not pass unnoticed.
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_itau" ? &ItauReaderEntry : nullptr;
    });
    screen.Show();
    screen.edtBanco = QStringLiteral("341");
    screen.Edit2 = path;
    screen.Executar();
    // Nine rows although ten items were answered, as the transfer is not among them. The button
    // has to be enabled before Processar is called.
    ASSERT_EQ(screen.Q_Retorno.Count(), 9);
    EXPECT_EQ(screen.Label7, QStringLiteral("1"));
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    // The eight accepted are the seven paid items plus the scheduled 202, whose SITUACAO is OK as
    // well; the rejected one is 205. The question therefore counts more than gets settled. The log
    // shows a carriage return as a backslash and an r, hence the doubled backslashes.
    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 1 teve:"
                             "\\r8 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    for (const qint64 paid : {201, 203, 206, 207, 208, 209, 211}) {
        EXPECT_EQ(Retorno(paid), QStringLiteral("O")) << paid;
    }
    EXPECT_EQ(Retorno(202), QStringLiteral("-")); // scheduled: its title stays open
    EXPECT_EQ(Retorno(205), QStringLiteral("R"));
    // One row for each paid item. The scheduled 202 adds none, which the next query confirms
    // through its title, 202 + 5000 = 5202.
    EXPECT_EQ(
        db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO")).toLongLong(),
        7);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                                        "SEQUENCIAL_TITULO_PAGAR = 5202"))
                  .toLongLong(),
              0);
    // The bank movement is a single sum of what was paid: 1500.00 + 980.40 + 3120.50 + 8462.34 +
    // 1278.90 + 2150.33 + 725.00 = 18217.47. The scheduled 2350.75 and the refused 412.37 are not
    // in it.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 1"))
                  .toDouble(),
              18217.47);
    // The payment as a whole ends as "R", even with seven of its items settled, one still
    // scheduled and one refused.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                        "WHERE SEQUENCIAL_PAGAMENTO = 1"))
                  .toString(),
              QStringLiteral("R"));
}

} // namespace
} // namespace vanto::returns
