#include "printing/slips/duplicatas.h"

#include "common/errors.h"
#include "data/services.h"
#include "data/sql_dataset.h"
#include "print_command.h"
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
    ASSERT_GT(words.size(), 90);
    ASSERT_LE(words.size(), 180);
    ASSERT_TRUE(words.contains(QStringLiteral("milhão"))) << words.toStdString();
    // Only a to z become capitals: "milhão" prints as "MILHãO".
    QString upper = words;
    for (QChar& c : upper) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            c = c.toUpper();
        }
    }
    ASSERT_TRUE(upper.contains(QStringLiteral("MILH\u00e3O")));
    const QByteArray upperBytes = upper.toLatin1();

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

class MirtavaldeRun : public ::testing::Test {
protected:
    void SetUp() override {
        db_.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIS.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO) "
            "VALUES (1001, 'Bom Preço Ltda', '61.284.907/0001-14', 'Rua Quirino', '1120')"));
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
            db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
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
        data::KeyListClear(0);
        data::KeyListAdd(0, invoiceKey);
        PrintMirtavaldeDuplicatas(screen, printer);
    }

    QString States() {
        return db_
            .Scalar(QStringLiteral("SELECT GROUP_CONCAT(SITUACAO_DUPLICATA, '') FROM (SELECT "
                                   "SITUACAO_DUPLICATA FROM VANTO_FIN.TITULO_RECEBER ORDER BY "
                                   "SEQUENCIAL_TITULO_RECEBER)"))
            .toString();
    }

    TestDatabase db_;
};

TEST_F(MirtavaldeRun, MarksTheDuplicatasOnlyOnceThePrinterTookThePrivateFile) {
    StubPrinter refusing(1);
    EXPECT_THROW(PrintInvoice(70001, refusing.Command()), Error);
    EXPECT_TRUE(refusing.WasCalled());
    EXPECT_EQ(States(), QStringLiteral("GGI"));

    StubPrinter printer;
    PrintInvoice(70001, printer.Command());
    EXPECT_EQ(States(), QStringLiteral("III"));
    const QStringList arguments = printer.Arguments();
    ASSERT_EQ(arguments.size(), 3);
    // Never "Dup.txt" in the current folder: a private file elsewhere, gone once printed.
    EXPECT_NE(QFileInfo(arguments[2]).absolutePath(), QDir::currentPath());
    EXPECT_FALSE(QFileInfo::exists(arguments[2]));
    const QByteArray received = printer.Received();
    EXPECT_EQ(received.count("\x1b\x0f\r\n"), 3);
    for (const char* title : {"18451/1", "18451/2", "18451/3"}) {
        EXPECT_TRUE(received.contains(title)) << title;
    }
    EXPECT_TRUE(received.endsWith("\x1b\x12\r\n"));
}

TEST_F(MirtavaldeRun, AnInvoiceWithoutTitlesOnAShippingListPrintsFromTheInvoice) {
    StubPrinter printer;
    PrintInvoice(70002, printer.Command());
    const QByteArray received = printer.Received();
    EXPECT_EQ(received.count("\x1b\x0f\r\n"), 1);
    EXPECT_TRUE(received.contains(Spaces(38) + "018452" + Spaces(17) + "500,00"));
    EXPECT_EQ(States(), QStringLiteral("GGI"));
}

} // namespace
} // namespace vanto::printing
