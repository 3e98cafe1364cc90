#include "printing/slips/duplicatas.h"

#include "common/errors.h"
#include "data/services.h"
#include "data/sql_dataset.h"
#include "headless_scope.h"
#include "print_command.h"
#include "printing/page_document.h"
#include "printing_fixture.h"
#include "test_database.h"
#include "text/amount_in_words.h"

#include "print_qstring.h"
#include <QDir>

#include <gtest/gtest.h>

namespace vanto::printing {
namespace {

using testing::RowsDataset;
using testing::StubPrinter;
using testing::TestDatabase;

QByteArray Spaces(int n) {
    return QByteArray(n, ' ');
}

// Each blank line is CR LF, so Empty(4) stands for eight bytes and moves the form down four lines.
QByteArray Empty(int n) {
    QByteArray lines;
    for (int i = 0; i < n; ++i) {
        lines += "\r\n";
    }
    return lines;
}

TEST(MirtavaldeFile, IsWrittenByteForByte) {
    // 1.234.567,89 is written out in more than 90 characters, so the words take two lines.
    const double value = 1234567.89;
    // Several values differ from their printed form on purpose of the check: 18451 comes out as
    // "018451", the ISO dates as day/month/year, and the padded "  Campinas " without its spaces.
    RowsDataset rows({QVariantMap{
        {QStringLiteral("nota_saida"), 18451},
        {QStringLiteral("data_emissao"), QStringLiteral("2026-12-10")},
        {QStringLiteral("valor"), value},
        {QStringLiteral("numero_titulo"), QStringLiteral("18451/1")},
        {QStringLiteral("data_vencimento"), QStringLiteral("2027-01-09")},
        {QStringLiteral("razao_social"), QStringLiteral("Bom Preço Ltda")},
        {QStringLiteral("endereco"), QStringLiteral("Rua Quirino, 1120")},
        {QStringLiteral("descricao"), QStringLiteral("  Campinas ")},
        {QStringLiteral("uf"), QStringLiteral("SP")},
        {QStringLiteral("cep"), QStringLiteral("13025-002")},
        {QStringLiteral("cgc"), QStringLiteral("61.284.907/0001-14")},
        {QStringLiteral("inscricao_estadual"), QStringLiteral("412.759.065.112")},
    }});
    rows.Open();
    const QString words = text::AmountInWords(value);
    // The expected bytes cut the words once, at 90. With 90 characters or fewer the second line
    // would be empty, and with more than 180 a third line would be needed where the form below has
    // a blank one.
    ASSERT_GT(words.size(), 90);
    ASSERT_LE(words.size(), 180);
    ASSERT_TRUE(words.contains(QStringLiteral("milhão"))) << words.toStdString();
    // Only a to z become capitals: "milhão" prints as "MILHãO".
    QString upper = words;
    // QString::toUpper would also turn "ã" into "Ã" and no longer match the printed bytes, so the
    // range is tested letter by letter.
    for (QChar& c : upper) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            c = c.toUpper();
        }
    }
    ASSERT_TRUE(upper.contains(QStringLiteral("MILH\u00e3O")));
    const QByteArray upperBytes = upper.toLatin1();

    // The stream opens with ESC SI (condensed on) and ends with ESC DC2 (condensed off). The runs
    // of spaces after a text depend on its length: "Campinas" plus 54 and "61.284.907/0001-14"
    // plus 43 put the next field 62 and 61 characters after the left edge of 47. Latin-1 gives one
    // byte per character, so left(90) and mid(90) cut the words where a count of characters would.
    const QByteArray expected =
        QByteArray("\x1b\x0f\r\n") + Empty(4) + Spaces(90) + "10/12/2026\r\n" + Empty(3) +
        Spaces(38) + "018451" + Spaces(17) + "1.234.567,89" + Spaces(17) + "18451/1" + Spaces(9) +
        "09/01/2027\r\n" + Empty(6) + Spaces(47) + "Bom Pre\xe7o Ltda\r\n" + Spaces(47) +
        "Rua Quirino, 1120\r\n" + Spaces(47) + "Campinas" + Spaces(54) + "SP\r\n" + Spaces(47) +
        "Campinas - SP" + Spaces(43) + "13025-002\r\n" + Spaces(47) + "Rua Quirino, 1120\r\n" +
        Spaces(47) + "61.284.907/0001-14" + Spaces(43) + "412.759.065.112\r\n" + Empty(2) +
        Spaces(47) + upperBytes.left(90) + "\r\n" + Spaces(47) + upperBytes.mid(90) + "\r\n" +
        Spaces(47) + "\r\n" + Empty(9) + "\x1b\x12\r\n";
    EXPECT_EQ(MirtavaldeBytes(rows), expected);
}

// Runs the byte layout against a database with two invoices on the same shipping list: 70001 has
// three titles, 70002 has none and so takes the path that prints from the invoice itself.
class MirtavaldeRun : public ::testing::Test {
protected:
    void SetUp() override {
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIS.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO) "
            "VALUES (1001, 'Bom Preço Ltda', '61.284.907/0001-14', 'Rua Quirino', '1120')"));
        // Each tuple is the invoice key, its printed number and the shipping list. Both invoices
        // total 500, which for 70001 differs from the 250 of each title, so the two sources of the
        // value can be told apart.
        for (const auto& [key, number, list] :
             {std::tuple{70001, 18451, 301}, std::tuple{70002, 18452, 301}}) {
            db_.Exec(QStringLiteral("INSERT INTO VANTO_FIS.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
                                    "CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, DATA_EMISSAO, "
                                    "SEQUENCIAL_ROMANEIO, VALOR_TOTAL) VALUES (:k, 1, :n, 1001, "
                                    "'2026-12-10', :r, 500)"),
                     {{QStringLiteral("k"), key},
                      {QStringLiteral("n"), number},
                      {QStringLiteral("r"), list}});
        }
        // Two duplicatas of 18451 wait for printing; a third was printed before.
        for (const auto& [key, state] :
             {std::pair{80001, "G"}, std::pair{80002, "G"}, std::pair{80003, "I"}}) {
            // The title number comes from the key: 80001 - 80000 gives "18451/1", 80003 gives
            // "18451/3". All three titles belong to invoice 70001.
            db_.Exec(
                QStringLiteral("INSERT INTO VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                               "CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_NOTA_SAIDA, "
                               "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, "
                               "SITUACAO_DUPLICATA) VALUES (:k, 1, 1001, 70001, :t, "
                               "'2026-12-10', '2027-01-09', 250, :s)"),
                {{QStringLiteral("k"), key},
                 {QStringLiteral("t"), QStringLiteral("18451/%1").arg(key - 80000)},
                 {QStringLiteral("s"), QString::fromLatin1(state)}});
        }
    }

    // The host's screen on the invoice, with key list 0 holding it.
    void PrintInvoice(qint64 invoiceKey, const PrinterCommand& printer) {
        // The datasets are locals and the screen holds their addresses, so they have to outlive
        // the print call at the end. Just the invoice is opened here; the duplicata and shipping
        // list datasets are handed over unopened, with the duplicata statements passed as text.
        data::SqlDataset duplicatas;
        data::SqlDataset current;
        current.SetSql(host::InvoiceSql());
        current.Bind(QStringLiteral("nota"), invoiceKey);
        current.Open();
        data::SqlDataset shippingList;
        shippingList.SetSql(host::ShippingListSql());
        vantofin::TF_Nota_Faturada screen;
        screen.Q_Impressao_Duplicata = &duplicatas;
        screen.DuplicataSql = host::DuplicataBaseSql();
        screen.DuplicataSqlSemTitulo = host::DuplicataWithoutTitlesSql();
        screen.Q_Nota_Faturada = &current;
        screen.Q_Romaneio = &shippingList;
        // The list is held outside this fixture, so it is cleared first. Without that, a second
        // call in the same test would add its invoice to the one left by the first.
        data::KeyListClear(0);
        data::KeyListAdd(0, invoiceKey);
        PrintMirtavaldeDuplicatas(screen, printer);
    }

    // Joins the states in key order into one string: "GGI" means 80001 and 80002 wait and 80003
    // was printed. Titles without a state are left out, so they would not shift the letters.
    QString States() {
        return db_
            .Column(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM VANTO_FIN.TITULO_RECEBER "
                                   "WHERE SITUACAO_DUPLICATA IS NOT NULL ORDER BY "
                                   "SEQUENCIAL_TITULO_RECEBER"))
            .join(QString());
    }

    TestDatabase db_;
};

TEST_F(MirtavaldeRun, MarksTheDuplicatasOnlyOnceThePrinterTookThePrivateFile) {
    // The stub exits with 1 after it has taken its copy. The error has to reach the caller before
    // any title is marked, otherwise the waiting duplicatas would count as printed and drop out of
    // sight.
    StubPrinter refusing(1);
    EXPECT_THROW(PrintInvoice(70001, refusing.Command()), Error);
    EXPECT_TRUE(refusing.WasCalled());
    EXPECT_EQ(States(), QStringLiteral("GGI"));

    // The second run starts from the unchanged "GGI", which shows that a failed print can simply
    // be repeated.
    StubPrinter printer;
    PrintInvoice(70001, printer.Command());
    EXPECT_EQ(States(), QStringLiteral("III"));
    const QStringList arguments = printer.Arguments();
    // The arguments are "-o", "raw" and the file path. The size is asserted because index 2 is
    // read below.
    ASSERT_EQ(arguments.size(), 3);
    // Never "Dup.txt" in the current folder: a private file elsewhere, gone once printed.
    EXPECT_NE(QFileInfo(arguments[2]).absolutePath(), QDir::currentPath());
    // The file no longer exists when the call returns, so its content is checked through the copy
    // the stub made while it ran.
    EXPECT_FALSE(QFileInfo::exists(arguments[2]));
    const QByteArray received = printer.Received();
    EXPECT_EQ(received.count("\x1b\x0f\r\n"), 3);
    for (const char* title : {"18451/1", "18451/2", "18451/3"}) {
        EXPECT_TRUE(received.contains(title)) << title;
    }
    EXPECT_TRUE(received.endsWith("\x1b\x12\r\n"));
}

// With no title to read, one slip is made from the invoice: number 18452 as "018452" and
// VALOR_TOTAL as "500,00". The value follows the same 17 spaces as "1.234.567,89" does in the byte
// test, so it is not aligned to the right. The states stay "GGI" because they belong to the other
// invoice.
TEST_F(MirtavaldeRun, AnInvoiceWithoutTitlesOnAShippingListPrintsFromTheInvoice) {
    StubPrinter printer;
    PrintInvoice(70002, printer.Command());
    const QByteArray received = printer.Received();
    EXPECT_EQ(received.count("\x1b\x0f\r\n"), 1);
    EXPECT_TRUE(received.contains(Spaces(38) + "018452" + Spaces(17) + "500,00"));
    EXPECT_EQ(States(), QStringLiteral("GGI"));
}

// The page object with the operator's answers to the printer dialog, one per document.
class AnsweringPage : public PageRecorder {
public:
    // The answers are used up in order, one for each call of Setup.
    explicit AnsweringPage(std::vector<bool> answers) : answers_(std::move(answers)) {}
    bool Setup() override {
        PageRecorder::Setup();
        // at() throws when more documents are opened than answers were given, so an unexpected
        // extra document fails the test instead of reading past the end.
        const bool answer = answers_.at(next_++);
        return answer;
    }
    // Keeps a copy of each document that was closed. A cancelled one ends in Abortar and therefore
    // does not appear in printed, whose indexes count confirmed documents, not titles.
    void Fechar() override {
        PageRecorder::Fechar();
        printed.push_back(document_);
    }
    std::vector<PageDocument> printed;

private:
    std::vector<bool> answers_;
    std::size_t next_ = 0;
};

// Flattens the first page to "row|column|text|fonts" strings, so that a failed comparison shows
// readable entries. The order of the texts is kept and is part of what is compared.
QStringList Placed(const PageDocument& document) {
    QStringList lines;
    for (const PlacedText& text : document.pages.at(0)) {
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(text.row)
                     .arg(text.column)
                     .arg(text.text)
                     .arg(text.fonts);
    }
    return lines;
}

// Builds an expected entry in the format of Placed; the two must change together. L(9, 22, "2026")
// gives "9|22|2026|0", where 0 means no font attribute.
QString L(int row, int column, const QString& text, unsigned fonts = 0) {
    return QStringLiteral("%1|%2|%3|%4").arg(row).arg(column).arg(text).arg(fonts);
}

// Runs the placed layout for two titles of one invoice that take different branches: 80010 has a
// rebate, a note and a farm, 80011 has a discount and falls due on its issue date.
class PorvelinaRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sql : {
                 "INSERT INTO VANTO_FIS.CIDADE VALUES (5218805, 'Rio Verde', 'GO')",
                 "INSERT INTO VANTO_FIS.REPRESENTANTE VALUES (13, 'Rio Pardo Ltda')",
                 "INSERT INTO VANTO_FIN.ESPECIE_COBRANCA (CODIGO_ESPECIE_COBRANCA, DESCRICAO) "
                 "VALUES (3, 'Carteira')",
                 "INSERT INTO VANTO_FIS.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CEP, CODIGO_CIDADE, ENDERECO_COBRANCA, "
                 "NUMERO_COBRANCA, BAIRRO_COBRANCA, CEP_COBRANCA, CODIGO_CIDADE_COBRANCA) VALUES "
                 "(1004, 'Antônio Ferreira', 'F', '5820473-53', 'Rodovia GO-174', 'km 12', "
                 "'Zona Rural', '75901-970', 5218805, 'Rua Costa Gomes', '415', 'Centro', "
                 "'75901-030', 5218805)",
                 "INSERT INTO VANTO_FIS.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                 "NOTA_SAIDA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_SAIDA) VALUES (70006, 1, 18456, "
                 "1004, '2026-12-15', '2026-12-16')",
                 // 80010: a rebate by commercial agreement, a note, a farm's address.
                 "INSERT INTO VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                 "CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_NOTA_SAIDA, "
                 "CODIGO_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, "
                 "ABATIMENTO, SITUACAO_DUPLICATA) VALUES (80010, 1, 1004, 13, 70006, 3, "
                 "'18456/1', '2026-12-15', '2027-03-15', 9450, 257, 'G')",
                 // 80011: due on presentation, with a discount.
                 "INSERT INTO VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                 "CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_NOTA_SAIDA, NUMERO_TITULO, "
                 "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DESCONTO, DATA_DESCONTO, "
                 "SITUACAO_DUPLICATA) VALUES (80011, 1, 1004, 70006, '18456/2', '2026-12-15', "
                 "'2026-12-15', 100, 5, '2026-12-20', 'G')",
                 "INSERT INTO VANTO_FIN.TITULO_RECEBER_OBSERVACAO VALUES (1, 80010, 'Safra', "
                 "'18456', 'Fazenda', 12.5)",
                 "INSERT INTO VANTO_FIN.TIPO_INSTRUCAO_COBRANCA VALUES (2, 'Abatimento', 'A')",
                 "INSERT INTO VANTO_FIS.PEDIDO VALUES (9004, 1, 1004, '2026-12-12')",
                 "INSERT INTO VANTO_FIS.ITEM_PEDIDO VALUES (5, 9004, 257)",
                 "INSERT INTO VANTO_FIN.INSTRUCAO_COBRANCA VALUES (2, 80010, 2, 9004)",
                 "INSERT INTO VANTO_COOP.PROPRIEDADE_RURAL VALUES (1, 1004, 'Fazenda', "
                 "'10.481.273-7', 'Rodovia GO-174, km 12', 'Rio Verde', '75901-970', 'GO')",
                 "INSERT INTO VANTO_FIN.VENDA_PDV (SEQUENCIAL_VENDA_PDV, ID_PROPRIEDADE_RURAL) "
                 "VALUES (1, 1)",
                 "INSERT INTO VANTO_FIN.RELACIONAMENTO_TITULO_RECEBER VALUES (80010, 1)",
             }) {
            // The statements hold accented text such as "Antônio", so they are decoded as UTF-8.
            db_.Exec(QString::fromUtf8(sql));
        }
        // The order of adding is the order of printing that the tests rely on: the first dialog
        // answer goes to 80010, the second to 80011.
        data::KeyListClear(2);
        data::KeyListAdd(2, qint64{80010});
        data::KeyListAdd(2, qint64{80011});
    }

    // screen_ is a member, so what it remembers, such as the conditions already asked for, carries
    // over to the next call in a test. The datasets and the page are new each time and are set
    // again before printing.
    void Print(vantofin::TRDprint& page) {
        data::SqlDataset duplicatas;
        data::SqlDataset notes;
        screen_.Q_Impressao_Duplicata = &duplicatas;
        screen_.Q_Observacao = &notes;
        screen_.RDprint = &page;
        PrintPorvelinaDuplicatas(screen_);
    }

    // Two letters in key order, 80010 then 80011: "IG" means that just the first was marked.
    QString States() {
        return db_
            .Column(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM VANTO_FIN.TITULO_RECEBER "
                                   "WHERE SITUACAO_DUPLICATA IS NOT NULL ORDER BY "
                                   "SEQUENCIAL_TITULO_RECEBER"))
            .join(QString());
    }

    TestDatabase db_;
    vantofin::TF_Nota_Faturada screen_;
};

TEST_F(PorvelinaRun, PlacesEveryBoxAndMarksOnlyWhatThePrinterDialogConfirmed) {
    testing::HeadlessScope scope; // no answer: the conditions keep their default
    // Confirms 80010 and cancels 80011. Both come from the same run, so the marking has to be
    // decided title by title.
    AnsweringPage page({true, false});
    Print(page);
    EXPECT_EQ(scope.Lines(),
              QStringList{QStringLiteral("[input] Condições Especiais => (cancelled)")});
    EXPECT_EQ(States(), QStringLiteral("IG"));
    ASSERT_EQ(page.printed.size(), 1u);
    // The amount in words fills three lines of 43 characters. "NOVE MIL, QUATROCENTOS E CINQUENTA
    // REAIS" has 40, so a space and two asterisks complete it, and the two unused lines are all
    // asterisks.
    const QString stars(43, QLatin1Char('*'));
    // The entries stand in the order in which they were placed, not by row: the note of row 13
    // comes after row 33. Numbers are padded to ten characters, 9450 to "  9.450,00" and 12.5 to "
    // 12,50". The stored "5820473-53" has nine digits and gets two leading zeros to become a CPF.
    EXPECT_EQ(Placed(page.printed[0]),
              (QStringList{
                  L(7, 56, QStringLiteral("15 DE DEZEMBRO DE 2026")),
                  L(9, 7, QStringLiteral("DEZEMBRO")),
                  L(9, 22, QStringLiteral("2026")),
                  L(11, 29, QStringLiteral("18456/1"), vantofin::comp17),
                  L(11, 38, QStringLiteral("R$")),
                  L(11, 41, QStringLiteral("  9.450,00")),
                  L(11, 53, QStringLiteral("18456/1"), vantofin::comp17),
                  L(11, 62, QStringLiteral("15/03/2027"), vantofin::comp12),
                  L(13, 36, QStringLiteral("R$ 257,00 REF. ACORDO COMERCIAL"), vantofin::comp17),
                  L(14, 38, QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"),
                    vantofin::comp17),
                  L(15, 39, QStringLiteral("Antônio Ferreira")),
                  L(16, 39, QStringLiteral("Rodovia GO-174, km 12")),
                  L(17, 39, QStringLiteral("Rio Verde")),
                  L(17, 66, QStringLiteral("75901-970"), vantofin::comp17),
                  L(17, 77, QStringLiteral("GO "), vantofin::comp17),
                  L(18, 39, QStringLiteral("Rua Costa Gomes, 415 - CEP.75901-030 - Rio Verde-GO"),
                    vantofin::comp17),
                  L(19, 39, QStringLiteral("Centro"), vantofin::comp17),
                  L(20, 39, QStringLiteral("005.820.473-53"), vantofin::comp17),
                  L(20, 66, QStringLiteral("10.481.273-7"), vantofin::comp17),
                  L(22, 38, QStringLiteral("NOVE MIL, QUATROCENTOS E CINQUENTA REAIS **")),
                  L(23, 38, stars),
                  L(24, 38, stars),
                  L(31, 29, QStringLiteral("16")),
                  L(32, 29, QStringLiteral("Carteira")),
                  L(33, 29, QStringLiteral("REPRESENTANTE.: 13 - Rio Pardo Ltda")),
                  L(13, 2, QStringLiteral("Safra")),
                  L(13, 5, QStringLiteral("18456")),
                  L(13, 13, QStringLiteral("Fazenda")),
                  L(13, 17, QStringLiteral("     12,50"))}));
    // The cancelled one was laid out and dropped, never handed over.
    EXPECT_EQ(page.calls,
              (std::vector<QString>{QStringLiteral("Abrir"), QStringLiteral("Setup"),
                                    QStringLiteral("Fechar"), QStringLiteral("Abrir"),
                                    QStringLiteral("Setup"), QStringLiteral("Abortar")}));
}

TEST_F(PorvelinaRun, ConditionsAreAskedOncePerScreenAndPresentationDueIsNamed) {
    testing::HeadlessScope scope({QStringLiteral("")});
    // 80010 is cancelled here and 80011 confirmed, so printed[0] is the second title.
    AnsweringPage first({false, true});
    Print(first);
    ASSERT_EQ(first.printed.size(), 1u);
    const QStringList placed = Placed(first.printed[0]);
    // Its due date equals its issue date, 2026-12-15, so the box shows "C/Apresen." instead of a
    // date. The discount of 5 and its limit date are placed in row 13.
    EXPECT_TRUE(placed.contains(L(11, 62, QStringLiteral("C/Apresen."), vantofin::comp12)));
    EXPECT_TRUE(placed.contains(L(13, 38, QStringLiteral("5,00"))));
    EXPECT_TRUE(placed.contains(L(13, 60, QStringLiteral("20/12/2026"))));
    EXPECT_TRUE(placed.contains(L(14, 38, QString(), vantofin::comp17)));
    EXPECT_EQ(States(), QStringLiteral("GI"));

    // 80010 is still at G and is now confirmed, which makes it printed[0] of this page. One answer
    // was scripted for both runs, so a second question would show up as a further line in
    // scope.Lines().
    AnsweringPage second({true, true});
    Print(second);
    EXPECT_EQ(scope.Lines(), QStringList{QStringLiteral("[input] Condições Especiais => ")});
    EXPECT_TRUE(Placed(second.printed[0]).contains(L(14, 38, QString(), vantofin::comp17)));
    EXPECT_EQ(States(), QStringLiteral("II"));
}

// Digits are kept and the punctuation is put in anew. Lost leading zeros are restored up to the
// full length, 11 digits for a CPF and 14 for a CNPJ: "1284907000114" has 13, so it becomes
// "01.284.907/0001-14".
TEST(TaxpayerNumbers, PersonsAsCpfAndCompaniesAsCnpj) {
    EXPECT_EQ(TaxpayerNumber(QStringLiteral("165.820.473-53"), QStringLiteral("F")),
              QStringLiteral("165.820.473-53"));
    EXPECT_EQ(TaxpayerNumber(QStringLiteral("5820473-53"), QStringLiteral("")),
              QStringLiteral("005.820.473-53"));
    EXPECT_EQ(TaxpayerNumber(QStringLiteral("61284907000114"), QStringLiteral("J")),
              QStringLiteral("61.284.907/0001-14"));
    EXPECT_EQ(TaxpayerNumber(QStringLiteral("1284907000114"), QStringLiteral("J")),
              QStringLiteral("01.284.907/0001-14"));
}

} // namespace
} // namespace vanto::printing
