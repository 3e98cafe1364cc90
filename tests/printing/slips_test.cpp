/*
 * Checks invoice slip printing from row to stored result: rows built by Title go through a
 * RowsDataset into PrintInvoiceSlips, which draws on a PageRecorder, and the placed texts are
 * compared as flat strings. The same runs are read back from the test database, because a title's
 * bank number and situation must appear there after a print that went through and stay absent
 * after one that did not. Rows and table are tied together by the title key alone, so a run that
 * should succeed needs keys inserted by SetUp. The formats of numbers, money and dates are tested
 * last, without page or database.
 */
#include "printing/slips/invoice_slips.h"

#include "common/errors.h"
#include "printing/page_document.h"
#include "printing_fixture.h"
#include "test_database.h"

#include "print_qstring.h"
#include <QStringList>

#include <gtest/gtest.h>

namespace vanto::printing {
namespace {

using testing::RowsDataset;
using testing::TestDatabase;
using vantofin::comp12;
using vantofin::comp17;
using vantofin::comp20;
using vantofin::negrito;

// Builds one row of the slip query, with parameters only for what differs between titles. The
// first slip number is 1500 in every row, so the numbers of a series come from each title's place
// in it. MORA_DIARIA and MORA feed different forms: Banco do Brasil and Bradesco show the daily
// 2.14 as it stands, while Quendor's figure is the value times the rate, 1234.50 x 0.002 = 2.469,
// shown as R$ 2,47.
QVariantMap Title(qint64 key, const QString& number, double value) {
    return QVariantMap{
        {QStringLiteral("numero_primeiro_boleto"), 1500},
        {QStringLiteral("sequencial_titulo_receber"), key},
        {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2027-01-09")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("2026-12-10")},
        {QStringLiteral("NUMERO_TITULO"), number},
        {QStringLiteral("VALOR"), value},
        {QStringLiteral("MORA_DIARIA"), 2.14},
        {QStringLiteral("MORA"), 0.002},
        {QStringLiteral("CNPJ"), QStringLiteral("12.345.678/0001-90")},
        {QStringLiteral("NOME_CGC_CLIENTE"), QStringLiteral("Bom Preço Ltda - 61.284.907/0001-14")},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Bom Preço Ltda")},
        {QStringLiteral("CNPJ_CLIENTE"), QStringLiteral("61.284.907/0001-14")},
        {QStringLiteral("ENDERECO"), QStringLiteral("Rua Coronel Quirino, 1120")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Cambuí")},
        {QStringLiteral("CEP"), QStringLiteral("13025-002")},
        {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
        {QStringLiteral("UF"), QStringLiteral("SP")},
        {QStringLiteral("CODIGO_CLIENTE_REPRESENTANTE"), QStringLiteral("1001/11")},
        {QStringLiteral("CODIGO_CLIENTE"), 1001},
        {QStringLiteral("CODIGO_REPRESENTANTE"), 11},
        {QStringLiteral("VALOR_DESCONTO"), 64.2},
        {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2027-01-04")},
        {QStringLiteral("VALOR_MINIMO_BOLETO"), 100.0},
        {QStringLiteral("TAXA_ADICIONAL"), 3.9},
        {QStringLiteral("observacao_especie"), QStringLiteral("Juros de 1% ao mês.")},
    };
}

// One line per placed text: "row|column|text|fonts".
QStringList Placed(const std::vector<PlacedText>& page) {
    // The lines keep the order in which the texts were placed, so a golden list fails on a changed
    // order as well as on a changed position, text or font.
    QStringList lines;
    for (const PlacedText& text : page) {
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(text.row)
                     .arg(text.column)
                     .arg(text.text)
                     .arg(text.fonts);
    }
    return lines;
}

// Writes an expected line in the same pattern as Placed; the two must change together or every
// comparison fails. Fonts of 0 mean a text placed with no font flag.
QString L(int row, int column, const QString& text, unsigned fonts = 0) {
    return QStringLiteral("%1|%2|%3|%4").arg(row).arg(column).arg(text).arg(fonts);
}

// GoogleTest builds a new fixture for each test, so SetUp's three titles are inserted anew each
// time and the tests need no fixed order.
class SlipsTest : public ::testing::Test {
protected:
    // Bank number and situation are left out of the insert, which is why Stored gives "--" until a
    // print succeeds. Number 'X' and value 10 differ from what Title supplies, so a page showing
    // 18451/1 and 1.234,50 proves that its texts come from the dataset and not from this table.
    void SetUp() override {
        for (qint64 key : {80001, 80002, 80003}) {
            db_.Exec(
                QStringLiteral("INSERT INTO VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                               "CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, DATA_EMISSAO, "
                               "DATA_VENCIMENTO, VALOR) VALUES (:k, 1, 1001, 'X', '2026-12-10', "
                               "'2027-01-09', 10)"),
                {{QStringLiteral("k"), key}});
        }
    }
    // Takes a QVariant so that a null code can be stored as well as a number. The row's ID is
    // fixed at 1, so a test that tries several codes deletes the row before calling this again.
    void Cooperative(const QVariant& code) {
        db_.Exec(QStringLiteral("INSERT INTO VANTO.CONFIG_VANTO (ID, CODIGO_COOPERATIVA) "
                                "VALUES (1, :c)"),
                 {{QStringLiteral("c"), code}});
    }
    // Attaches invoice numbers to title 80001 only. Two notes on the title end up in one line of
    // the slip, joined by a slash: 18451 and 18452 become "Nota Fiscal: 18451/18452".
    void Note(int id, const QString& invoices) {
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_RECEBER_OBSERVACAO "
                                "(ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
                                "OBSERVACAO2) VALUES (:i, 80001, :o)"),
                 {{QStringLiteral("i"), id}, {QStringLiteral("o"), invoices}});
    }
    // Gives one string per title in key order, the bank number followed by the situation. COALESCE
    // puts a dash for a null, since joining a null with || would lose the other half too: "1500I"
    // is a printed title, "--" an untouched one.
    QStringList Stored() {
        QStringList stored;
        for (qint64 key : {80001, 80002, 80003}) {
            stored << db_.Scalar(QStringLiteral("SELECT COALESCE(NUMERO_TITULO_BANCO, '-') || "
                                                "COALESCE(SITUACAO, '-') FROM "
                                                "VANTO_FIN.TITULO_RECEBER WHERE "
                                                "SEQUENCIAL_TITULO_RECEBER = :k"),
                                 {{QStringLiteral("k"), key}})
                          .toString();
        }
        return stored;
    }

    TestDatabase db_;
};

// One form's expected page: its height in lines, whether it is set at eight lines per inch, and
// its texts in the order they are placed.
struct GoldenCase {
    SlipForm form;
    int lines;
    bool eightLpi;
    QStringList golden;
};

// The cooperative and both notes are present for all five forms, yet only Credinosp and Real have
// an invoice line in their lists; a form that began to print one would fail here. The Bradesco
// list has no extra fee line because 1234.50 is above the row's minimum of 100.
TEST_F(SlipsTest, EachFormPlacesEveryBoxAtItsRowColumnAndFont) {
    Cooperative(1);
    Note(1, QStringLiteral("18451"));
    Note(2, QStringLiteral("18452"));
    const QString due = QStringLiteral("09/01/2027");
    const QString issued = QStringLiteral("10/12/2026");
    const QString payer = QStringLiteral("Bom Preço Ltda - 61.284.907/0001-14");
    const QString street = QStringLiteral("Rua Coronel Quirino, 1120 - Cambuí");
    const QString protest = QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO");
    const std::vector<GoldenCase> cases{
        {SlipForm::BancoDoBrasil,
         24,
         false,
         {L(2, 67, due, negrito | comp12), L(5, 2, issued), L(5, 14, QStringLiteral("18451/1")),
          L(5, 38, QStringLiteral("DM")), L(5, 47, QStringLiteral("N")), L(5, 51, issued),
          L(6, 73, QStringLiteral("1.234,50")), L(8, 2, QStringLiteral("1.500")),
          L(9, 2, QStringLiteral("Permanencia por dia: R$ 2,14")),
          L(10, 2, QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil.")),
          L(11, 2, QStringLiteral("CNPJ cedente : 12.345.678/0001-90")), L(12, 2, protest),
          L(15, 6, payer), L(16, 6, street), L(17, 6, QStringLiteral("13025-002 - Campinas")),
          L(17, 74, QStringLiteral("1001/11"))}},
        {SlipForm::Bradesco,
         24,
         false,
         {L(1, 68, due, negrito | comp12), L(2, 1, QStringLiteral("Campinas")), L(5, 1, issued),
          L(5, 13, QStringLiteral("18451/1")), L(5, 43, issued),
          L(6, 70, QStringLiteral("1.234,50")), L(8, 1, QStringLiteral("R$ 64,20")),
          L(8, 23, QStringLiteral("04/01/2027")), L(8, 35, QStringLiteral("R$ 2,14")),
          L(10, 1, QStringLiteral("1.500")),
          L(11, 1, QStringLiteral("CNPJ cedente: 12.345.678/0001-90")), L(12, 1, protest),
          L(14, 1, QStringLiteral("Juros de 1% ao mês.")), L(15, 5, payer), L(16, 5, street),
          L(17, 5, QStringLiteral("13025-002 - Campinas - SP")),
          L(17, 71, QStringLiteral("1001/11"))}},
        {SlipForm::Credinosp,
         32,
         true,
         {L(3, 62, due, negrito | comp12), L(7, 1, issued), L(7, 13, QStringLiteral("18451/1")),
          L(7, 44, issued, comp17), L(9, 62, QStringLiteral("1.234,50")),
          L(12, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12),
          L(13, 1, QStringLiteral("DE 5% AO MES"), comp12),
          L(15, 1, QStringLiteral("Nota Fiscal: 18451/18452"), comp20), L(21, 3, payer, comp20),
          L(22, 3, street, comp20), L(23, 3, QStringLiteral("13025-002 - Campinas - SP"), comp20)}},
        {SlipForm::Real,
         24,
         false,
         {L(2, 1, QStringLiteral("Campinas")), L(2, 68, due, negrito | comp12), L(6, 1, issued),
          L(6, 13, QStringLiteral("18451/1")), L(6, 47, issued),
          L(7, 70, QStringLiteral("1.234,50")),
          L(9, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")),
          L(10, 1, QStringLiteral("AO MES")),
          L(12, 1, QStringLiteral("Nota Fiscal: 18451/18452"), comp20), L(15, 5, payer, comp20),
          L(16, 5, street, comp20), L(17, 5, QStringLiteral("13025-002 - Campinas - SP"), comp20)}},
        {SlipForm::Quendor,
         66,
         false,
         {L(2, 2, QStringLiteral("Campinas")), L(2, 62, due), L(6, 2, issued),
          L(6, 14, QStringLiteral("18451/1")), L(6, 30, QStringLiteral("DUPL.")),
          L(6, 39, QStringLiteral("N")), L(7, 64, QStringLiteral("1.234,50")),
          L(9, 36, QStringLiteral("R$ 2,47")),
          L(11, 2, QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO")),
          L(12, 2, QStringLiteral("NAO EFETUAR DEPOSITOS")), L(16, 9, payer), L(17, 9, street),
          L(18, 9, QStringLiteral("13025-002 - Campinas"))}},
    };
    // Each form gets a fresh dataset and recorder but the database is shared, so from the second
    // case on the title already carries the number and situation of the run before. Printing it
    // again must still work.
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        RowsDataset titles({Title(80001, QStringLiteral("18451/1"), 1234.5)});
        PageRecorder page;
        PrintInvoiceSlips(titles, page, c.form);
        // Stops here if there is no page, because the next line indexes the first one.
        ASSERT_EQ(page.Document().pages.size(), 1u);
        EXPECT_EQ(Placed(page.Document().pages[0]), c.golden);
        EXPECT_EQ(page.Document().geometry.lines, c.lines);
        EXPECT_EQ(page.Document().geometry.linesPerInch == vantofin::LinesPerInch::Oito,
                  c.eightLpi);
        // Quendor's column count and pitch are not held to the values that the four other forms
        // have in common.
        if (c.form != SlipForm::Quendor) {
            EXPECT_EQ(page.Document().geometry.columns, 82);
            EXPECT_EQ(page.Document().geometry.pitch, vantofin::FontSize::S12cpp);
        }
    }
}

TEST_F(SlipsTest, EveryTitleGetsThePageAndNumberOfItsPlaceInTheSeriesOncePrinted) {
    RowsDataset titles({Title(80001, QStringLiteral("1/1"), 10),
                        Title(80002, QStringLiteral("1/2"), 20),
                        Title(80003, QStringLiteral("1/3"), 30)});
    PageRecorder page;
    PrintInvoiceSlips(titles, page, SlipForm::BancoDoBrasil);
    // Three titles need only two calls of Novapagina, since Abrir already provides the first page.
    // Setup comes after the last page is drawn and before Fechar, so a refusal there still finds
    // nothing handed over.
    EXPECT_EQ(page.calls,
              (std::vector<QString>{QStringLiteral("Abrir"), QStringLiteral("Novapagina"),
                                    QStringLiteral("Novapagina"), QStringLiteral("Setup"),
                                    QStringLiteral("Fechar")}));
    ASSERT_EQ(page.Document().pages.size(), 3u);
    // Index 7 is the eighth text of the Banco do Brasil form, the slip number. The third title
    // gets 1500 + 2 = 1502, shown with a thousands point on the page and stored without it.
    EXPECT_EQ(Placed(page.Document().pages[2])[7], L(8, 2, QStringLiteral("1.502")));
    EXPECT_EQ(Stored(), (QStringList{QStringLiteral("1500I"), QStringLiteral("1501I"),
                                     QStringLiteral("1502I")}));
}

// A printer that refuses the document once it is handed over.
class RefusingPage : public PageRecorder {
public:
    // Calls the base first, so the recorder finishes its document before the refusal is thrown.
    // The failure therefore comes at the last step of a print, when all pages have been drawn.
    void Fechar() override {
        PageRecorder::Fechar();
        throw Error(QStringLiteral("lp: printer off line"));
    }
};

// Covers three ways for a run to end early: the user declines the setup, the printer refuses the
// finished document, and a title is missing from the database. After each one all three titles
// must still read "--".
TEST_F(SlipsTest, ACancelledOrFailedPrintLeavesEveryTitleAsItWas) {
    RowsDataset titles(
        {Title(80001, QStringLiteral("1/1"), 10), Title(80002, QStringLiteral("1/2"), 20)});
    PageRecorder cancelled;
    cancelled.setupAnswer = false;
    EXPECT_THROW(PrintInvoiceSlips(titles, cancelled, SlipForm::Bradesco), Abort);
    EXPECT_EQ(cancelled.calls.back(), QStringLiteral("Abortar"));
    EXPECT_EQ(std::count(cancelled.calls.begin(), cancelled.calls.end(), QStringLiteral("Fechar")),
              0);
    EXPECT_EQ(Stored(),
              (QStringList{QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")}));

    // The refusal must reach the caller with the printer's own message, so the test catches the
    // error and compares its text instead of only expecting a throw.
    RefusingPage refusing;
    try {
        PrintInvoiceSlips(titles, refusing, SlipForm::Real);
        FAIL() << "the refused print went through";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("lp: printer off line"));
    }
    // All pages had been drawn when the refusal came, so numbers must not survive in the database
    // unless Fechar has returned normally.
    EXPECT_EQ(Stored(),
              (QStringList{QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")}));

    // A title the database does not have stops the run before anything reaches the printer.
    RowsDataset unknown(
        {Title(80001, QStringLiteral("1/1"), 10), Title(99999, QStringLiteral("9/9"), 20)});
    // The missing title is the second one. The first exists and could have been numbered, so the
    // check below also proves that a run is stored as a whole or not at all.
    PageRecorder page;
    EXPECT_THROW(PrintInvoiceSlips(unknown, page, SlipForm::Quendor), Error);
    EXPECT_EQ(page.calls.back(), QStringLiteral("Abortar"));
    EXPECT_EQ(Stored(),
              (QStringList{QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")}));
}

// The two values sit on either side of the limit: 80.00 is below the row's minimum of 100.00 and
// brings the fee line, while exactly 100.00 does not, so the comparison is strict.
TEST_F(SlipsTest, BradescoChargesItsExtraFeeOnlyBelowTheMinimum) {
    for (const auto& [value, printed] : {std::pair{80.0, true}, std::pair{100.0, false}}) {
        RowsDataset titles({Title(80001, QStringLiteral("1/1"), value)});
        PageRecorder page;
        PrintInvoiceSlips(titles, page, SlipForm::Bradesco);
        EXPECT_EQ(Placed(page.Document().pages[0])
                      .contains(L(13, 1, QStringLiteral("Taxa Adicional: 3,90"))),
                  printed)
            << value;
    }
}

// The line is 13 + 47 = 60 characters long, so 55 go on row 12 and the last five, "34567", on row
// 13.
TEST_F(SlipsTest, TheInvoiceLineNeedsTheCooperativeAndSplitsAfter55Characters) {
    const QString invoices = QStringLiteral("1234567890").repeated(4) + QStringLiteral("1234567");
    Note(1, invoices); // "Nota Fiscal: " and 47 characters: 60 in all
    // A null code and a code of 0 must both leave the invoice line out. The old row is deleted on
    // each pass so that the code just inserted is the only one to be found.
    for (const QVariant& code : {QVariant(), QVariant(0), QVariant(1)}) {
        db_.Exec(QStringLiteral("DELETE FROM VANTO.CONFIG_VANTO"));
        Cooperative(code);
        RowsDataset titles({Title(80001, QStringLiteral("1/1"), 10)});
        PageRecorder page;
        PrintInvoiceSlips(titles, page, SlipForm::Real);
        const QStringList placed = Placed(page.Document().pages[0]);
        const QString line = QStringLiteral("Nota Fiscal: ") + invoices;
        // A null QVariant converts to 0, so the expected result is true for code 1 alone. Both
        // halves are checked, as a line printed without its remainder would lose invoice numbers.
        EXPECT_EQ(placed.contains(L(12, 1, line.left(55), comp20)), code.toInt() == 1)
            << code.toInt();
        EXPECT_EQ(placed.contains(L(13, 1, line.mid(55), comp20)), code.toInt() == 1)
            << code.toInt();
    }
}

TEST(SlipFormats, NumbersAndMoneyInThePortugueseStyle) {
    const std::vector<std::tuple<QVariant, int, QString>> cases{
        {1234.5, 2, QStringLiteral("1.234,50")},
        {12345, 0, QStringLiteral("12.345")},
        {1000000, 2, QStringLiteral("1.000.000,00")},
        {0.005, 2, QStringLiteral("0,01")},
        {-1234.5, 2, QStringLiteral("-1.234,50")},
        {999, 0, QStringLiteral("999")},
        {QStringLiteral("80.10"), 2, QStringLiteral("80,10")},
    };
    for (const auto& [amount, decimals, text] : cases) {
        EXPECT_EQ(NumberStyle(amount, decimals), text) << amount.toString().toStdString();
    }
    EXPECT_EQ(MoneyStyle(2.0), QStringLiteral("R$ 2,00"));
    EXPECT_EQ(DateText(QStringLiteral("2027-01-09")), QStringLiteral("09/01/2027"));
    // A null date gives an empty text, so a box without a date stays blank.
    EXPECT_EQ(DateText(QVariant()), QString());
}

} // namespace
} // namespace vanto::printing
