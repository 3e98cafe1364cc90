/*
 * Checks the return screen with its reader replaced: FakeReader posts the rows held in a global
 * script, so a test decides what the bank answered without writing a bank file. The fixture fills
 * a database with two payments, four banks and two users, and most screen tests then run Prepare,
 * Executar and a look at the grid, labels and key lists. Separate tests cover the grid, the packed
 * rows and the line reader alone, and the last ones drive the real window. The script and the
 * connected user are shared state, which SetUp sets afresh for each fixture test. The screen
 * language is shared too, and the test that changes it puts it back.
 */
#include "returns/return_screen.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/query.h"
#include "data/session.h"
#include "frame/library.h"
#include "headless_scope.h"
#include "returns/listing_report.h"
#include "returns/readers/reader.h"
#include "returns/return_form_widget.h"
#include "screens/language.h"
#include "screens/lookup_dialog.h"
#include "test_database.h"

#include "print_qstring.h"
#include <QBrush>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace vanto::returns {
namespace {

using vanto::testing::HeadlessScope;
using vanto::testing::TestDatabase;

// The bank row stores this name with blanks around it, so a load that finds the reader also shows
// that the name is trimmed.
const QString kFakeReader = QStringLiteral("ex_processar_retorno_fake");

// What the fake reader posts on its next call, as a bank's reader would.
struct FakeReaderScript {
    std::vector<ReturnRow> rows;
    // What the reader says about processing. The screen may still keep the button off, for want of
    // rows or of the right.
    bool enableProcess = true;
    bool abort = false;
    // Lets a test prove that a refused load did not get as far as the reader.
    int calls = 0;
};
// Global because a ReaderEntry is a plain function pointer and can carry no state of its own.
FakeReaderScript script;

// Follows the order of a load: clear the grid, post the rows, then set the origin, the title and
// the process flag. With abort set it leaves after clearing, before it touches b_processa, so
// whatever value the flag has then comes from the screen.
void FakeReader(TF_Processar_Retorno** screen) {
    TF_Processar_Retorno& self = **screen;
    ++script.calls;
    self.Q_Retorno.Clear();
    if (script.abort) {
        throw Abort();
    }
    for (const ReturnRow& line : script.rows) {
        ReturnRow row = self.Q_Retorno.NewRow();
        // NewRow stamps the typed bank on the row, and assigning the scripted line overwrites the
        // whole row. The stamp is therefore saved and put back; without that, the rows would lose
        // bank 237 and their codes could not be looked up.
        const qint64 stamped = row.CODIGO_BANCO;
        row = line;
        row.CODIGO_BANCO = stamped;
        self.Q_Retorno.Post(row);
    }
    self.codigo_origem = 0;
    self.Label8 = QStringLiteral("Confirmação de Pagamentos");
    self.b_processa = script.enableProcess;
}

// A null entry is how a resolver says it knows no reader by that name.
ReaderEntry FakeResolver(const QString& name) {
    return name == kFakeReader ? &FakeReader : nullptr;
}

// Builds a scripted row with amounts in cents. The bank is left unset on purpose: FakeReader
// stamps it, and a test that uses the row directly has to set it.
ReturnRow Row(qint64 id, const QString& key, const QString& tipo, const QString& situacao,
              qint64 documentCents, qint64 paymentCents, QStringList codes = {}) {
    ReturnRow row;
    row.ID = id;
    row.NUMERO_PAGAMENTO = key;
    row.TIPO = tipo;
    row.SITUACAO = situacao;
    row.VALOR_DOCUMENTO = documentCents;
    row.VALOR_PAGAMENTO = paymentCents;
    row.FORNECEDOR = QStringLiteral("FORNECEDOR %1").arg(id);
    // Pads a short list with empty codes, so that the five reads below stay in range; a list of
    // more than five would be cut. The list is a copy, so the caller's is untouched.
    codes.resize(5);
    row.IR1 = codes[0];
    row.IR2 = codes[1];
    row.IR3 = codes[2];
    row.IR4 = codes[3];
    row.IR5 = codes[4];
    return row;
}

// Two batches of bank 237: payment 1 (item 101 of 1.000,10 and transfer 9101 of 500,00, paid 16
// December) and payment 12 (item 1201 of 234,46, paid 2 December); the user DEMO may settle.
class ReturnScreenTest : public ::testing::Test {
protected:
    // Documents add up to 23446 + 50000 + 100010 = 173456 cents, payments to 23446 + 50000 + 0 =
    // 73446. Row 2 is a transfer and row 4 a rejection with three codes, one of them unknown to
    // bank 237. The ids skip 3, so an id cannot be mistaken for a position.
    static std::vector<ReturnRow> DefaultRows() {
        return {Row(1, QStringLiteral("1201"), QStringLiteral("D"), QStringLiteral("OK"), 23446,
                    23446, {QStringLiteral("BW")}),
                Row(2, QStringLiteral("9101"), QStringLiteral("T"), QStringLiteral("OK"), 50000,
                    50000, {QStringLiteral("BW")}),
                Row(4, QStringLiteral("101"), QStringLiteral("D"), QStringLiteral("REJEITADO"),
                    100010, 0, {QStringLiteral("AB"), QStringLiteral("ZZ"), QStringLiteral("BW")})};
    }

    // The rows go in from the general to the particular: bank, agency, account, payment, title,
    // item. A new row should follow the rows whose numbers it uses.
    void SetUp() override {
        script = {};
        script.rows = DefaultRows();
        ConnectAs(QStringLiteral("demo"));
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA')
        )"));
        // Each bank stands for one way to find a reader: a name with blanks around it, no name at
        // all, a name nothing exports, and the name of an export that is not a reader.
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO)
            VALUES (237, 'BRADESCO', '  ex_processar_retorno_fake  '),
                   (341, 'ITAU', NULL),
                   (1, 'BANCO DO BRASIL', 'ex_processar_retorno_inexistente'),
                   (33, 'SANTANDER', 'LibExit')
        )"));
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA)
            VALUES (1, 237, '0321')
        )"));
        // Account 1 pays; account 2 is the destination of transfer 9101 and later carries the
        // parameters of a second layout.
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.CONTA_CORRENTE
                   (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA)
            VALUES (1, 1, 1, 12345), (2, 1, 1, 67890)
        )"));
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO)
            VALUES (1, 1, '2026-12-16', 'E'), (12, 1, '2026-12-02', 'E')
        )"));
        // The title amounts equal the document amounts scripted in DefaultRows, 1000.10 and
        // 234.46, so rows and database tell the same story.
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.TITULO_PAGAR
                   (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, DATA_EMISSAO,
                    DATA_VENCIMENTO, VALOR)
            VALUES (101, 1, 'NF 101', '2026-11-01', '2026-12-16', 1000.10),
                   (1201, 1, 'NF 1201', '2026-11-01', '2026-12-02', 234.46)
        )"));
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE
                   (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR)
            VALUES (101, 101, 1000.10), (1201, 1201, 234.46)
        )"));
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,
                    ID_TITULO_PAGAR_MODALIDADE)
            VALUES (101, 1, 101, 101), (1201, 12, 1201, 1201)
        )"));
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA
                   (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, VALOR)
            VALUES (9101, 1, 2, 500.00)
        )"));
        // ZZ exists for bank 341 but not for 237, where a default row uses it: a lookup that
        // forgot the bank would find it. BW has level 3 and AB level 1, which decides what the
        // listing calls a problem.
        db.Exec(QStringLiteral(R"(
            INSERT INTO VANTO_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO, NIVEL)
            VALUES (237, 'BW', 'Pagamento efetuado', 3),
                   (237, 'AB', 'Agência inválida', 1),
                   (341, 'ZZ', 'Código de outro banco', 1)
        )"));
        // DEMO may settle. CONSULTA has a row but not the right, so it may print and nothing more.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
            "VALUES ('DEMO', 1), ('CONSULTA', 0)"));

        // The file has to exist, because the screen checks that before it calls a reader. Its
        // lines are far from 240 or 500 characters, so the bank's own reader is chosen.
        QFile file(folder.filePath(QStringLiteral("PG161200.RET")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("header\r\ntrailer\r\n");
        returnFile = file.fileName();
    }

    // Changes the user of the shared session. Call it before Show, which is when a screen takes up
    // the user's rights.
    void ConnectAs(const QString& user) {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), user);
    }

    // A shown screen that will call the fake reader for the typed bank and file.
    void Prepare(TF_Processar_Retorno& screen, const QString& bank = QStringLiteral("237")) {
        // Installs the fake resolver, so a test with a resolver of its own has to set it after
        // this call.
        screen.SetReaderResolver(FakeResolver);
        screen.Show();
        screen.edtBanco = bank;
        screen.Edit2 = returnFile;
    }

    // Reads back one of the number lists a load leaves in the database: list 1 has the payments, 2
    // the items, 3 the transfers. Ordering by number keeps 12 after 1 whatever the order of
    // insertion.
    QStringList KeyList(int key) {
        QStringList keys;
        data::Query query;
        query.Add(QStringLiteral(
            "SELECT NUMERO FROM VANTO.CLAUSULA_IN WHERE CHAVE = :chave ORDER BY NUMERO"));
        query.Bind(QStringLiteral("chave"), key);
        query.Open();
        while (query.Next()) {
            keys << QString::number(query.Value(0).toLongLong());
        }
        return keys;
    }

    // Declared first, so it is destroyed last of these three members.
    TestDatabase db;
    QTemporaryDir folder;
    QString returnFile;
};

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------

TEST_F(ReturnScreenTest, LoadingStopsWithItsMessageAndLeavesTheGridAsItWas) {
    const QString dllError = QStringLiteral("[error] Não foi possível executar a importação dos "
                                            "movimentos do arquivo informado!");
    const struct {
        const char* name;
        QString bank;
        QString file;            // "*" is the fixture's return file
        ReaderResolver resolver; // the fake reader's unless given
        QString message;
    } cases[] = {
        {"no bank",
         QString(),
         "*",
         {},
         QStringLiteral("[warning] É necessário informar o Banco! ")},
        {"blank bank",
         QStringLiteral("  "),
         "*",
         {},
         QStringLiteral("[warning] É necessário informar o Banco! ")},
        {"missing file",
         QStringLiteral("237"),
         QStringLiteral("/nao/existe.ret"),
         {},
         QStringLiteral("[error] Arquivo inválido ou não encontrado!")},
        {"blank path",
         QStringLiteral("237"),
         QStringLiteral("   "),
         {},
         QStringLiteral("[error] Arquivo inválido ou não encontrado!")},
        {"a folder",
         QStringLiteral("237"),
         QStringLiteral("/tmp"),
         {},
         QStringLiteral("[error] Arquivo inválido ou não encontrado!")},
        {"empty reader name", QStringLiteral("341"), "*", {}, dllError},
        {"unknown bank", QStringLiteral("999"), "*", {}, dllError},
        {"no such export", QStringLiteral("1"), "*", {}, dllError},
        // Another entry point takes other arguments: it is never called with the screen.
        {"an export that is no reader", QStringLiteral("33"), "*",
         [](const QString&) -> ReaderEntry { return &FakeReader; }, dllError},
        {"a module that exports no reader", QStringLiteral("237"), "*", ResolveOwnExport, dllError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TF_Processar_Retorno screen;
        // A good load comes first, so that there are three rows to lose. An empty grid would hide
        // a refusal that clears it.
        Prepare(screen);
        ASSERT_NO_THROW(screen.Executar());
        ASSERT_EQ(screen.Q_Retorno.Count(), 3);

        // Opened after the good load, so that its lines hold the refusal's message and nothing
        // from before.
        HeadlessScope ui;
        // An empty resolver tests as false, and the case keeps the fake one that Prepare
        // installed.
        if (c.resolver) {
            screen.SetReaderResolver(c.resolver);
        }
        // The good load has already counted one call.
        script.calls = 0;
        screen.edtBanco = c.bank;
        screen.Edit2 = c.file == QLatin1String("*") ? returnFile : c.file;
        EXPECT_THROW(screen.Executar(), Abort);
        EXPECT_EQ(ui.Lines(), QStringList{c.message});
        // Zero calls matters most for the export that is no reader: its resolver hands out
        // FakeReader for any name, so the refusal has to come from the name itself and not from a
        // failed lookup.
        EXPECT_EQ(script.calls, 0);
        EXPECT_EQ(screen.Q_Retorno.Count(), 3);
    }
}

TEST_F(ReturnScreenTest, LoadingListsTheBatchesTheirDateAndTotal) {
    TF_Processar_Retorno screen;
    Prepare(screen);
    screen.Executar();

    EXPECT_EQ(screen.Q_Retorno.Count(), 3);
    // The scripted rows have no bank of their own; 237 comes from what was typed on the screen.
    EXPECT_EQ(screen.Q_Retorno.Row(0).CODIGO_BANCO, 237);
    EXPECT_EQ(screen.Q_Retorno.Row(0).AGENDAMENTO, 0);
    // Payment 12 comes first in the rows but second in the label. The list runs by payment number
    // and names each payment once, though two rows belong to payment 1.
    EXPECT_EQ(screen.Label7, QStringLiteral("1, 12"));
    EXPECT_EQ(screen.Label5, QStringLiteral("16/12/2026"));
    // The total of the document amounts, 173456 cents, which includes the rejected row.
    EXPECT_EQ(screen.Label6, QStringLiteral("1.734,56"));
    EXPECT_EQ(screen.Label8, QStringLiteral("Confirmação de Pagamentos"));
    // Items and transfers go to different lists: 101 and 1201 are of type D, 9101 is of type T.
    EXPECT_EQ(KeyList(1), (QStringList{"1", "12"}));
    EXPECT_EQ(KeyList(2), (QStringList{"101", "1201"}));
    EXPECT_EQ(KeyList(3), (QStringList{"9101"}));
    EXPECT_TRUE(screen.b_processa);

    // The next load replaces everything; a file that gives no row leaves the labels empty.
    script.rows.clear();
    // The script still enables processing here, so the flag is false at the end because the grid
    // is empty.
    screen.Executar();
    EXPECT_TRUE(screen.Q_Retorno.IsEmpty());
    EXPECT_EQ(screen.Label5, QString());
    EXPECT_EQ(screen.Label6, QString());
    EXPECT_EQ(screen.Label7, QString());
    EXPECT_TRUE(KeyList(1).isEmpty());
    EXPECT_TRUE(KeyList(2).isEmpty());
    EXPECT_FALSE(screen.b_processa);
}

// A bank with two layouts: its row names the 500-character reader, one account's parameters the
// 240-character one. The file's records decide; a file of neither length goes to the bank's own.
TEST_F(ReturnScreenTest, ABankWithTwoLayoutsReadsEachFileWithTheReaderOfItsRecordLength) {
    // Static, because fake240 has to convert to a function pointer and may therefore capture
    // nothing; a static local can be used without a capture.
    static QString called;
    const ReaderEntry fake240 = [](TF_Processar_Retorno** screen) {
        called = QStringLiteral("240");
        FakeReader(screen);
    };
    // Asking for any reader writes "500", and the 240 reader overwrites that when it runs. "240"
    // thus proves that the second reader was called, not merely looked up.
    const ReaderResolver resolver = [&](const QString& name) -> ReaderEntry {
        called = QStringLiteral("500");
        return name == kFakeReader                                     ? &FakeReader
               : name == QLatin1String("ex_processar_retorno_fake240") ? fake240
                                                                       : nullptr;
    };
    db.Exec(QStringLiteral(
        "UPDATE VANTO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237"));
    // Account 1 has parameters without a layout, which must not disturb the choice. Account 2
    // names the 240 reader with blanks around it, so this name needs trimming as well.
    db.Exec(QStringLiteral(R"(
        INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
               (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, LEIAUTE_PAGFOR, RETORNO_PAGAMENTO_ELETRONICO)
        VALUES (1, 237, NULL, NULL),
               (2, 237, 'CNAB 240', ' ex_processar_retorno_fake240 ')
    )"));
    // 500 and 240 match a layout each. 400 matches neither and 0 gives two blank lines; both fall
    // back to the reader in the bank's row.
    const struct {
        int length;
        const char* reader;
    } cases[] = {{500, "500"}, {240, "240"}, {400, "500"}, {0, "500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        QFile file(returnFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(c.length, '0') + "\r\n" + QByteArray(c.length, '9') + "\r\n");
        // Closed before the load, so that the buffered bytes are on disk when the screen measures
        // the records.
        file.close();

        TF_Processar_Retorno screen;
        Prepare(screen);
        // Has to follow Prepare, which would put the fake resolver back.
        screen.SetReaderResolver(resolver);
        // Cleared for each length, so a value from the previous case cannot pass for this one.
        called.clear();
        screen.Executar();
        EXPECT_EQ(called, QLatin1String(c.reader));
        EXPECT_EQ(screen.Q_Retorno.Count(), 3);
    }
}

// The first case meets every condition. Each of the others takes one away and expects the button
// off, which shows that none of them is enough alone.
TEST_F(ReturnScreenTest, TheProcessButtonNeedsTheReaderARowAndTheRight) {
    const struct {
        const char* name;
        bool readerEnables;
        bool rows;
        QString user;
        bool expected;
    } cases[] = {
        {"everything", true, true, QStringLiteral("demo"), true},
        {"reader says nothing to process", false, true, QStringLiteral("demo"), false},
        {"empty grid", true, false, QStringLiteral("demo"), false},
        {"may only print", true, true, QStringLiteral("consulta"), false},
        {"unknown user", true, true, QStringLiteral("outro"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The script outlives a pass of the loop, so each case starts from a fresh one; otherwise
        // the rows cleared for "empty grid" would be missing in the cases after it.
        script = {};
        script.rows = DefaultRows();
        // Before Prepare, because Prepare shows the screen and with it fixes the rights.
        ConnectAs(c.user);
        script.enableProcess = c.readerEnables;
        if (!c.rows) {
            script.rows.clear();
        }
        TF_Processar_Retorno screen;
        Prepare(screen);
        screen.Executar();
        EXPECT_EQ(screen.b_processa, c.expected);
    }
}

TEST_F(ReturnScreenTest, AFailedLoadLeavesNothingToSettle) {
    TF_Processar_Retorno screen;
    Prepare(screen);
    screen.Executar();
    ASSERT_TRUE(screen.b_processa);

    HeadlessScope ui;
    // The reader gives up without a word. The screen passes the Abort on, adds no message of its
    // own and has already withdrawn the flag that the good load set.
    script.abort = true;
    EXPECT_THROW(screen.Executar(), Abort);
    EXPECT_FALSE(screen.b_processa);
    EXPECT_TRUE(ui.Lines().isEmpty());

    // The second way to fail is before any reader runs: bank 341 names none. The grid keeps its
    // old rows in that case, so the flag and the payment list have to be emptied, or the old file
    // could be settled under the new bank.
    script.abort = false;
    screen.Executar();
    screen.edtBanco = QStringLiteral("341");
    EXPECT_THROW(screen.Executar(), Abort);
    EXPECT_FALSE(screen.b_processa);
    EXPECT_TRUE(KeyList(1).isEmpty());
}

TEST_F(ReturnScreenTest, RightsComeFromTheConnectedUsersRow) {
    // "Demo" finds the row DEMO, so case does not matter. A row with the right at 0 still allows
    // printing, and no row allows neither.
    const struct {
        QString user;
        bool process;
        bool print;
    } cases[] = {
        {QStringLiteral("Demo"), true, true},
        {QStringLiteral("consulta"), false, true},
        {QStringLiteral("ninguem"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        ConnectAs(c.user);
        TF_Processar_Retorno screen;
        // Old text put in by hand, to show that Show empties the label.
        screen.Label8 = QStringLiteral("antigo");
        screen.Show();
        EXPECT_EQ(screen.MayProcess(), c.process);
        EXPECT_EQ(screen.MayPrint(), c.print);
        EXPECT_EQ(screen.Label8, QString());
        EXPECT_FALSE(screen.b_processa);
    }
}

TEST_F(ReturnScreenTest, BankNameAndPaymentItemLookups) {
    TF_Processar_Retorno screen;
    screen.edtBanco = QStringLiteral("237");
    screen.BancoExit();
    EXPECT_EQ(screen.Label10, QStringLiteral("BRADESCO"));
    // Bank 0 has no name to offer. The label keeps the last one instead of going blank.
    screen.edtBanco = QStringLiteral("0");
    screen.BancoExit();
    EXPECT_EQ(screen.Label10, QStringLiteral("BRADESCO"));

    EXPECT_EQ(screen.LocalizaPagamento(1201), 1201);
    // No item has the number 555, which is answered by an empty optional and not by an error or a
    // zero.
    EXPECT_EQ(screen.LocalizaPagamento(555), std::nullopt);
}

// Before a load there is nothing to lose and the screen closes without asking. After it the same
// question comes each time, since answering does not change that the file is waiting.
TEST_F(ReturnScreenTest, ClosingAsksOnlyWhileALoadedFileWaits) {
    TF_Processar_Retorno screen;
    Prepare(screen);
    {
        HeadlessScope ui;
        EXPECT_TRUE(screen.ConfirmClose());
        EXPECT_TRUE(ui.Lines().isEmpty());
    }
    screen.Executar();
    for (const char* answer : {"no", "yes"}) {
        // A new scope for each answer, so that its lines hold one question and one reply.
        HeadlessScope ui({QLatin1String(answer)});
        EXPECT_EQ(screen.ConfirmClose(), QLatin1String(answer) == QLatin1String("yes"));
        EXPECT_EQ(ui.Lines(),
                  QStringList{QStringLiteral("[question] O arquivo não foi processado! Deseja sair "
                                             "do programa? => ") +
                              (QLatin1String(answer) == QLatin1String("yes") ? "Yes" : "No")});
    }
}

// ---------------------------------------------------------------------------------------------
// The grid
// ---------------------------------------------------------------------------------------------

TEST(ReturnGridTest, PostCutsTextsToTheirWidthsAndTheGridShowsMasks) {
    ReturnGrid grid;
    // Has to come before NewRow, which copies the typed bank into the row it returns.
    grid.SetTypedBank(237);
    ReturnRow row = grid.NewRow();
    EXPECT_EQ(row.CODIGO_BANCO, 237);
    // Of these 29 characters 26 are expected back. The column below keeps 51 of 60 and the type
    // one of two, while the title number fits and comes back unchanged.
    row.FORNECEDOR = QStringLiteral("PECAS E SERVICOS SAO JORGE LT");
    row.CAMPO_TOTAL = QString(60, QLatin1Char('9'));
    row.TIPO = QStringLiteral("DX");
    row.NUMERO_TITULO = QStringLiteral("NF 123");
    // Amounts are cents: 123456789 shows as 1.234.567,89, and 5 needs the leading zeros of 0,05.
    row.VALOR_DOCUMENTO = 123456789;
    row.VALOR_PAGAMENTO = 5;
    row.DATA_VENCIMENTO = QDate(2026, 12, 5);
    row.CONTA_CORRENTE = 123456;
    grid.Post(row);

    const ReturnRow& posted = grid.Row(0);
    EXPECT_EQ(posted.FORNECEDOR, QStringLiteral("PECAS E SERVICOS SAO JORGE"));
    EXPECT_EQ(posted.CAMPO_TOTAL.size(), 51);
    EXPECT_EQ(posted.TIPO, QStringLiteral("D"));
    EXPECT_EQ(posted.NUMERO_TITULO, QStringLiteral("NF 123"));

    EXPECT_EQ(grid.DisplayText(0, QStringLiteral("VALOR_DOCUMENTO")),
              QStringLiteral("1.234.567,89"));
    EXPECT_EQ(grid.DisplayText(0, QStringLiteral("VALOR_PAGAMENTO")), QStringLiteral("0,05"));
    EXPECT_EQ(grid.DisplayText(0, QStringLiteral("DATA_VENCIMENTO")), QStringLiteral("05/12/2026"));
    // A date that was not set shows as empty text, not as a placeholder.
    EXPECT_EQ(grid.DisplayText(0, QStringLiteral("DATA_PAGAMENTO")), QString());
    EXPECT_EQ(grid.DisplayText(0, QStringLiteral("CONTA_CORRENTE")), QStringLiteral("123456"));
    // BANCO was left unset, so its value is an invalid QVariant, which is not the same as 0.
    // Amounts leave Value in whole units with decimals, although the row keeps cents.
    EXPECT_FALSE(grid.Value(0, QStringLiteral("BANCO")).isValid());
    EXPECT_DOUBLE_EQ(grid.Value(0, QStringLiteral("VALOR_DOCUMENTO")).toDouble(), 1234567.89);
}

// Rows are kept packed: every column comes back as it went in, whatever it holds (accents,
// negative and 64-bit numbers, a missing number beside a zero, a missing date), a replaced row
// reads back as the new one and the rows of two loads keep their order.
TEST(ReturnGridTest, PackedRowsGiveBackEveryColumnAsPosted) {
    // Every value is picked to break a careless packing: a bank of 0 beside the missing one in the
    // empty row, the largest and smallest 64-bit numbers, a negative amount, an early date,
    // accents and a euro sign.
    ReturnRow full;
    full.ID = 100001;
    full.SITUACAO = QStringLiteral("REJEITADO");
    full.CGC = QStringLiteral("34.127.985/0001-32");
    full.FORNECEDOR = QStringLiteral("AÇÚCAR E ÁLCOOL SÃO JOÃO");
    full.BANCO = 0;
    full.AGENCIA = QStringLiteral("03395");
    full.DIGITO_AGENCIA = QStringLiteral("X");
    full.CONTA_CORRENTE = std::numeric_limits<qint64>::max();
    full.DIGITO_CONTA_CORRENTE = QStringLiteral("0");
    full.CAMPO_TOTAL = QStringLiteral("237/03395-X/9223372036854775807-0");
    full.NUMERO_PAGAMENTO = QStringLiteral("9201");
    full.VALOR_DOCUMENTO = -1;
    full.VALOR_PAGAMENTO = std::numeric_limits<qint64>::min();
    full.TIPO_DOCUMENTO = 50;
    full.FORMA_PAGAMENTO = 41;
    full.DATA_VENCIMENTO = QDate(1900, 1, 1);
    full.IR1 = QStringLiteral("BD");
    full.IR5 = QStringLiteral("€9");
    full.NUMERO_TITULO = QStringLiteral("NF 88401");
    full.TIPO = QStringLiteral("T");
    full.CODIGO_BANCO = 237;
    full.ID_TITULO_PAGAR_MODALIDADE = 7001;
    full.PROCESSAR = 1;
    full.AGENDAMENTO = 1;
    full.HOLD = RowHold::TitleAlreadySettled;
    full.MOTIVO = QStringLiteral("O banco pagou 1,00, e a remessa pediu 2,00");
    const ReturnRow empty;

    ReturnRows first;
    first.push_back(full);
    first.push_back(empty);
    ReturnRows second;
    second.push_back(empty);
    // The full row takes far more room than the empty one it replaces, and another row is appended
    // after it. A replacement that kept the old length or position would spoil one of the two.
    second.Replace(0, full);
    second.push_back(empty);

    ReturnGrid grid;
    // The first batch is moved in and must not be used again. The second has to be added behind
    // it, so row 2 of the grid is row 0 of the second batch.
    grid.PostAll(std::move(first));
    grid.PostAll(std::move(second));
    ASSERT_EQ(grid.Count(), 4);
    const std::vector<ReturnRow> expected{full, empty, full, empty};
    std::size_t at = 0;
    for (const ReturnRow& row : grid.Rows()) {
        SCOPED_TRACE(at);
        EXPECT_EQ(row, expected[at]);
        ++at;
    }
    // The loop above compares as many rows as it is given; this shows that it was given all four
    // and did not stop early.
    EXPECT_EQ(at, 4u);
    // One text field, read alone past the fields packed before it, is the whole row's.
    for (QString ReturnRow::*field :
         {&ReturnRow::SITUACAO, &ReturnRow::CGC, &ReturnRow::FORNECEDOR, &ReturnRow::AGENCIA,
          &ReturnRow::DIGITO_AGENCIA, &ReturnRow::DIGITO_CONTA_CORRENTE, &ReturnRow::CAMPO_TOTAL,
          &ReturnRow::NUMERO_PAGAMENTO, &ReturnRow::IR1, &ReturnRow::IR2, &ReturnRow::IR3,
          &ReturnRow::IR4, &ReturnRow::IR5, &ReturnRow::NUMERO_TITULO, &ReturnRow::TIPO,
          &ReturnRow::MOTIVO}) {
        // Each text is fetched alone for full and empty rows, so skipping the fields before it has
        // to work for long, empty and non-ASCII texts.
        for (std::size_t row = 0; row < expected.size(); ++row) {
            EXPECT_EQ(grid.Rows().Text(row, field), expected[row].*field);
        }
    }
    EXPECT_FALSE(grid.Row(1).BANCO.has_value());
    // A stored zero stays a zero, while the empty row just above has no value at all.
    EXPECT_EQ(grid.Row(0).BANCO, 0);
    // Valid rows are 0 to 3. One past the end is refused, and so is -1, which would otherwise turn
    // into a huge index once converted to an unsigned one.
    EXPECT_THROW(grid.Row(4), std::out_of_range);
    EXPECT_THROW(grid.Row(-1), std::out_of_range);
}

// Lines with and without the bytes where the code page parts from Latin-1 read as the code page
// says, one character per byte.
TEST(ReturnFileLinesTest, EveryByteReadsAsTheCodePageSays) {
    // Gathers 254 of the 256 byte values. Line feed and carriage return are left out because they
    // would end the line inside the test data.
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n' && byte != '\r') {
            every += static_cast<char>(byte);
        }
    }
    // The second literal is split after \xa0 because a hex escape takes every hex digit that
    // follows: the C and A of "CAR" would otherwise become part of it.
    const std::vector<QByteArray> lines{
        QByteArray("0123 PAGO OK"),
        QByteArray("A\xc7\xda\xa0"
                   "CAR \xe9\xff"),   // accents and a no-break space, no 0x80-0x9f
        QByteArray("\x80 \x85\x9f"),  // euro sign, ellipsis, Y with diaeresis
        QByteArray("ABCDEFGHIJ\x8a"), // past the first eight ASCII bytes
        every,
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("retorno.ret"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QByteArray& line : lines) {
        file.write(line + "\r\n");
    }
    // Closing writes the buffer out; the reader opens the same path next.
    file.close();

    ReturnFileLines read(path);
    ASSERT_EQ(read.Count(), static_cast<int>(lines.size()));
    for (const QByteArray& line : lines) {
        // A decoder keeps state between calls, so each line gets a fresh one.
        QStringDecoder codePage("windows-1252");
        const QString expected = codePage.decode(line);
        const std::optional<QString> got = read.Next();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, expected);
        // Equal lengths matter because fields are cut by position: one byte that became two
        // characters, or none, would shift the fields after it.
        EXPECT_EQ(got->size(), line.size());
    }
    // Last still gives the final line once Next has gone through all of them, and Next then
    // returns an empty optional.
    EXPECT_EQ(read.Last(), QStringDecoder("windows-1252").decode(lines.back()));
    EXPECT_FALSE(read.Next().has_value());

    // Blank lines after the last record are no lines of the file; an ellipsis is no blank.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The third line holds a space, a no-break space, a tab, a vertical tab and a form feed, all
    // blank, so two lines count. Byte 0x85 is an ellipsis in this code page but a control
    // character that counts as white space in Latin-1; judged before decoding, it would be
    // dropped.
    file.write("9 TRAILER\r\n\x85\r\n \xa0\t\x0b\x0c\r\n\r\n");
    file.close();
    ReturnFileLines trailed(path);
    EXPECT_EQ(trailed.Count(), 2);
    EXPECT_EQ(trailed.Last(), QString(QChar(0x2026)));

    // Lines across the blocks the file is read in, one longer than a block, and a last line with
    // no line end.
    QStringList many;
    // Each line is "1" and 39 digits, 40 characters and a line feed, so 3000 of them take 123000
    // bytes. The number inside makes a lost or repeated line visible.
    for (int i = 0; i < 3000; ++i) {
        many << QStringLiteral("1%1").arg(i, 39, 10, QLatin1Char('0'));
    }
    many << QString(70000, QLatin1Char('L')) << QStringLiteral("9 TRAILER");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Joined with a bare line feed, which has to end a line as CRLF does. No line end follows the
    // trailer.
    file.write(many.join(QLatin1Char('\n')).toLatin1());
    file.close();
    ReturnFileLines blocks(path);
    ASSERT_EQ(blocks.Count(), many.size());
    // Asked before the first Next: the last line is known from the start, and asking for it must
    // not move the reading position, as the loop then shows.
    EXPECT_EQ(blocks.Last(), many.back());
    for (const QString& expected : many) {
        const std::optional<QString> got = blocks.Next();
        ASSERT_TRUE(got.has_value());
        // A fatal check, because one lost line would make all the lines after it fail too.
        ASSERT_EQ(*got, expected);
    }
    EXPECT_FALSE(blocks.Next().has_value());
}

TEST(ReturnGridTest, HeaderGivesCaptionsAndFieldNamesInTheScreensOrder) {
    ReturnGrid grid;
    QStringList names;
    for (int c = 0; c < grid.columnCount(); ++c) {
        // The user role carries the field name and the display role the caption, so code can look
        // a column up whatever the captions say.
        names << grid.headerData(c, Qt::Horizontal, Qt::UserRole).toString();
    }
    EXPECT_EQ(names, ReturnColumns());
    EXPECT_EQ(names.mid(0, 5),
              (QStringList{"ID", "SITUACAO", "NUMERO_TITULO", "CGC", "FORNECEDOR"}));
    // A new column changes this count and may move the fixed indexes 11 and 18 checked below.
    EXPECT_EQ(names.size(), 29);
    // Why a row is held stands right after the codes, the last column the screen shows.
    EXPECT_EQ(names.indexOf(QStringLiteral("MOTIVO")), ReturnGrid::ShownColumnCount() - 1);
    EXPECT_EQ(grid.headerData(ReturnGrid::ShownColumnCount() - 1, Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              QStringLiteral("Motivo"));
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Situação"));
    EXPECT_EQ(grid.headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Nr. Pagamento"));
    EXPECT_EQ(grid.headerData(18, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("IR1"));
}

TEST(ReturnGridTest, RowsTheBankDidNotAcceptOrThatAreHeldAreRed) {
    ReturnGrid grid;
    // Fills rows 0 to 2. An empty outcome means that the bank said nothing, and it counts as not
    // accepted.
    for (const char* situation : {"OK", "REJEITADO", ""}) {
        ReturnRow row = grid.NewRow();
        row.SITUACAO = QLatin1String(situation);
        grid.Post(row);
    }
    // Rows 3 and 4 were accepted by the bank, so their red can come only from the hold.
    for (const RowHold hold : {RowHold::AmountDiffers, RowHold::TitleAlreadySettled}) {
        ReturnRow row = grid.NewRow();
        row.SITUACAO = QStringLiteral("OK");
        row.HOLD = hold;
        row.MOTIVO = QStringLiteral("O banco pagou 1,00, e a remessa pediu 18.450,00");
        grid.Post(row);
    }
    auto colour = [&](int row) {
        // Reads one cell of column 3, which stands for its row. A cell without a brush would also
        // read as black, since that is the colour of a default brush.
        return grid.data(grid.index(row, 3), Qt::ForegroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(colour(0), QColor(Qt::black));
    EXPECT_EQ(colour(1), QColor(Qt::red));
    EXPECT_EQ(colour(2), QColor(Qt::red));
    EXPECT_EQ(colour(3), QColor(Qt::red));
    EXPECT_EQ(colour(4), QColor(Qt::red));
    // The reason is shown whole: it names both amounts or the title.
    EXPECT_EQ(grid.DisplayText(3, QStringLiteral("MOTIVO")),
              QStringLiteral("O banco pagou 1,00, e a remessa pediu 18.450,00"));
}

// ---------------------------------------------------------------------------------------------
// Occurrences and the listing
// ---------------------------------------------------------------------------------------------

TEST_F(ReturnScreenTest, TheOccurrencePanelShowsTheRowBanksCodesInTheRowsOrder) {
    // BW appears twice and is listed once, at its first place. ZZ is unknown to bank 237 and the
    // fifth code is empty; neither leaves a line.
    ReturnRow row =
        Row(1, QStringLiteral("101"), QStringLiteral("D"), QStringLiteral("REJEITADO"), 0, 0,
            {QStringLiteral("BW"), QStringLiteral("ZZ"), QStringLiteral("AB"), QStringLiteral("BW"),
             QString()});
    // Set by hand, as this row does not pass through the fake reader. The bank decides which
    // descriptions apply.
    row.CODIGO_BANCO = 237;
    const std::vector<Occurrence> expected{
        {QStringLiteral("BW"), QStringLiteral("Pagamento efetuado")},
        {QStringLiteral("AB"), QStringLiteral("Agência inválida")}};
    EXPECT_EQ(Ocorrencias(row), expected);

    // The same codes under bank 341 leave only ZZ, because BW and AB are described for 237 alone.
    row.CODIGO_BANCO = 341;
    EXPECT_EQ(
        Ocorrencias(row),
        (std::vector<Occurrence>{{QStringLiteral("ZZ"), QStringLiteral("Código de outro banco")}}));

    // A broken panel is no reason to stop the operator.
    db.Exec(QStringLiteral("DROP TABLE VANTO_FIN.OCORRENCIA_RETORNO"));
    EXPECT_TRUE(Ocorrencias(row).empty());
}

TEST_F(ReturnScreenTest, TheListingShowsProblemsBelowTheirRowsAndTheTotals) {
    // Stored in mixed case and expected in capitals in the listing's header.
    db.Exec(QStringLiteral("INSERT INTO VANTO.PARAMETERS (NAME) VALUES ('Aurora Alimentos')"));
    // A fourth row with a blank number and zero amounts: it enters the grid but must leave neither
    // a line nor a trace in the totals of the listing.
    script.rows.push_back(Row(5, QStringLiteral("  "), QStringLiteral("D"), QString(), 0, 0));
    // Holds the first row before the load, so that the hold travels through the reader into the
    // grid like any other field.
    script.rows[0].HOLD = RowHold::AmountDiffers;
    script.rows[0].MOTIVO = QStringLiteral("O banco pagou 234,46, e a remessa pediu 234,64");
    TF_Processar_Retorno screen;
    Prepare(screen);
    screen.Executar();

    TF_Relatorio_Arquivo_Retorno report;
    report.Prepare(screen);
    EXPECT_EQ(report.Title, QStringLiteral("Arquivo de Retorno - Confirmação de Pagamentos"));
    EXPECT_EQ(
        report.HeaderLines,
        (QStringList{"AURORA ALIMENTOS", QStringLiteral("Arquivo de Retorno...: ") + returnFile}));
    // The row without amounts or payment number is not listed.
    ASSERT_EQ(report.Rows.size(), 3);
    EXPECT_EQ(report.Rows[2][0], QStringLiteral("REJEITADO"));
    EXPECT_EQ(report.Rows[2][9], QStringLiteral("1.000,10"));
    EXPECT_EQ(report.TotalDocumento(), 173456);
    // The rejected row adds its 1.000,10 to the document total but nothing to the payments: 23446
    // + 50000 = 73446.
    EXPECT_EQ(report.TotalPagamento(), 73446);
    // BW is level 3 (paid): not a problem; ZZ is not a code of bank 237.
    EXPECT_EQ(TF_Relatorio_Arquivo_Retorno::Problems(screen.Q_Retorno.Row(2)),
              QStringList{QStringLiteral("1 - Agência inválida")});
    // A held row says why it will not be settled, before its codes.
    EXPECT_EQ(TF_Relatorio_Arquivo_Retorno::Problems(screen.Q_Retorno.Row(0)),
              QStringList{QStringLiteral("Não será baixado: O banco pagou 234,46, e a remessa "
                                         "pediu 234,64")});
    EXPECT_TRUE(TF_Relatorio_Arquivo_Retorno::Problems(screen.Q_Retorno.Row(1)).isEmpty());

    const QString text = report.BuildListing()->toPlainText();
    // The heading stands under each of the three listed rows, even the second, which has no
    // problem to show.
    EXPECT_EQ(text.count(QStringLiteral("Problemas Encontrados:")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("1 - Agência inválida")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("Não será baixado: O banco pagou 234,46, e a remessa pediu 234,64")));
    // BW is on all three rows; its description must be left out because it reports a payment, not
    // a problem.
    EXPECT_FALSE(text.contains(QStringLiteral("Pagamento efetuado")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total...:")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.734,56")));
    EXPECT_TRUE(text.contains(QStringLiteral("734,46")));
    EXPECT_TRUE(text.contains(QStringLiteral("Modalidades:")));
    EXPECT_TRUE(text.contains(QStringLiteral("50 Transferência")));
}

TEST_F(ReturnScreenTest, TheListingIsWrittenHeadlessAndPrintedOnlyWhenConfirmed) {
    TF_Processar_Retorno screen;
    Prepare(screen);
    {
        // Preview is allowed on an empty grid; printing an empty grid prints nothing.
        HeadlessScope ui({QStringLiteral("ok")});
        // False previews and writes the report at once. True asks for the printer first, and with
        // an empty grid it stops after that answer.
        screen.Listagem(false);
        screen.Listagem(true);
        ASSERT_EQ(ui.Lines().size(), 2);
        EXPECT_TRUE(ui.Lines()[0].startsWith(QStringLiteral("[report] ")));
        EXPECT_EQ(ui.Lines()[1], QStringLiteral("[printer] => OK"));
    }
    screen.Executar();
    {
        // The answers are used in order. A cancelled printer leaves no report line, so two calls
        // give three lines: cancelled, OK and the report.
        HeadlessScope ui({QStringLiteral("cancel"), QStringLiteral("ok")});
        screen.Listagem(true);
        screen.Listagem(true);
        ASSERT_EQ(ui.Lines().size(), 3);
        EXPECT_EQ(ui.Lines()[0], QStringLiteral("[printer] => (cancelled)"));
        EXPECT_EQ(ui.Lines()[1], QStringLiteral("[printer] => OK"));
        // Skips the nine characters of "[report] " to reach the path. The file name comes from the
        // listing's title, with blanks turned into underscores and accents removed.
        const QString path = ui.Lines()[2].mid(9);
        EXPECT_TRUE(
            path.endsWith(QStringLiteral("Arquivo_de_Retorno_-_Confirmacao_de_Pagamentos.pdf")));
        EXPECT_GT(QFileInfo(path).size(), 0);
    }
    {
        // Without any right the listing is not available either.
        ConnectAs(QStringLiteral("ninguem"));
        // The screen is shown again so that it takes up the rights of the new user. The loaded
        // rows are not enough: without a right, neither call even asks for the printer.
        screen.Show();
        HeadlessScope ui({QStringLiteral("ok")});
        screen.Listagem(false);
        screen.Listagem(true);
        EXPECT_TRUE(ui.Lines().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------

TEST_F(ReturnScreenTest, TheWindowOpensWithItsControlsAndDrivesTheScreen) {
    // One answer for each of the two closes at the end. A load or lookup that began to ask
    // something would use up an answer and fail the test.
    HeadlessScope ui({QStringLiteral("no"), QStringLiteral("yes")});
    // Created with new because the window deletes itself when closed; on the stack it would be
    // destroyed twice.
    auto* form = new TF_Processar_Retorno_Form;
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Becomes null when the window is destroyed, which is how the end of the test can tell without
    // touching freed memory.
    QPointer<QWidget> alive(form);
    form->State().SetReaderResolver(FakeResolver);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->objectName(), QStringLiteral("TF_Processar_Retorno"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Processar Arquivo Retorno"));
    // Finds the controls by object name. Renaming one breaks this test and anything else that
    // drives the window by name.
    for (const char* name :
         {"edtBanco", "SpeedButton1", "Label10", "Edit2", "b_arquivo", "b_executar", "Label5",
          "Label6", "Label7", "Label8", "DBGrid1", "DBGrid2", "b_processa", "b_Visualiza",
          "b_Imprime", "b_Cancelar", "B_Sair"}) {
        EXPECT_NE(form->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    }
    auto* cancel = form->findChild<QPushButton*>(QStringLiteral("b_Cancelar"));
    auto* process = form->findChild<QPushButton*>(QStringLiteral("b_processa"));
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(cancel->text(), QStringLiteral("&Cancelar Títulos"));
    // Off until a file is loaded, whatever the user's rights.
    EXPECT_FALSE(process->isEnabled());
    EXPECT_EQ(process->text(), QStringLiteral("&Processa Retorno"));
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("b_Visualiza"))->isEnabled());

    auto* bank = form->findChild<QLineEdit*>(QStringLiteral("edtBanco"));
    bank->setText(QStringLiteral("237"));
    // Setting the text from code does not emit editingFinished, so the signal that starts the name
    // lookup is sent by hand.
    Q_EMIT bank->editingFinished();
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label10"))->text(),
              QStringLiteral("BRADESCO"));
    form->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(returnFile);
    form->findChild<QPushButton*>(QStringLiteral("b_executar"))->click();

    auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // The type is in the model but not on view; IR5 shows that the code columns are.
    EXPECT_TRUE(grid->isColumnHidden(ReturnColumns().indexOf(QStringLiteral("TIPO"))));
    EXPECT_FALSE(grid->isColumnHidden(ReturnColumns().indexOf(QStringLiteral("IR5"))));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("1, 12"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label6"))->text(),
              QStringLiteral("1.734,56"));
    EXPECT_TRUE(process->isEnabled());
    EXPECT_TRUE(form->property("loadCompleted").toBool());

    auto* occurrences = form->findChild<QTableView*>(QStringLiteral("DBGrid2"));
    // The load selects the first row by itself, and its one code is BW. Moving to row 2 gives AB
    // and BW, in the order of the row, with ZZ left out.
    EXPECT_EQ(occurrences->model()->rowCount(), 1);
    grid->setCurrentIndex(grid->model()->index(2, 0));
    ASSERT_EQ(occurrences->model()->rowCount(), 2);
    EXPECT_EQ(occurrences->model()->index(0, 0).data().toString(), QStringLiteral("AB"));
    EXPECT_EQ(occurrences->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Descrição"));

    // A failed load says so to whoever drives the window, and the file field is selected.
    auto* file = form->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    file->setText(QStringLiteral("/nao/existe.ret"));
    form->findChild<QPushButton*>(QStringLiteral("b_executar"))->click();
    EXPECT_FALSE(form->property("loadCompleted").toBool());
    EXPECT_EQ(file->selectedText(), QStringLiteral("/nao/existe.ret"));
    // A good load again, so that the window has an unprocessed file to ask about when it closes.
    file->setText(returnFile);
    form->findChild<QPushButton*>(QStringLiteral("b_executar"))->click();

    // The file was not processed: "No" keeps the window, "Yes" closes it.
    form->close();
    EXPECT_TRUE(form->isVisible());
    form->close();
    // Closing only schedules the deletion. No event loop runs here to carry it out, so the pending
    // event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    const QString question =
        QStringLiteral("[question] O arquivo não foi processado! Deseja sair do programa? => ");
    // Filtered, because the failed load above left its own error message among the lines.
    EXPECT_EQ(ui.Lines().filter(QStringLiteral("[question]")),
              (QStringList{question + QStringLiteral("No"), question + QStringLiteral("Yes")}));
}

TEST_F(ReturnScreenTest, TheBankSearchRunsItsQueryAndKeepsTheCodeWhenNothingIsChosen) {
    // The lookup dialog belongs to the library, so the library is started before the search button
    // is clicked.
    frame::Library::Instance().Start();
    HeadlessScope ui;
    TF_Processar_Retorno_Form form;
    auto* bank = form.findChild<QLineEdit*>(QStringLiteral("edtBanco"));
    // A code typed beforehand, to show that a search without a choice does not wipe it.
    bank->setText(QStringLiteral("341"));
    form.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    screens::TF_PesquisaGlobal* lookup = frame::Library::Instance().Lookup();
    // Headless nothing is chosen; the dialog opened its query without an error.
    EXPECT_EQ(ui.Lines(), QStringList{QStringLiteral("[screen] Pesquisa ")});
    EXPECT_TRUE(lookup->Query().HasParameter(QStringLiteral("WordSearch")));
    EXPECT_TRUE(lookup->Query().Sql().contains(QStringLiteral("FROM Vanto_Fin.Banco")));
    EXPECT_EQ(lookup->Handler().ResultField, 2);
    EXPECT_EQ(bank->text(), QStringLiteral("341"));
    // Comes after the last use of the lookup pointer, which was obtained from the library.
    frame::Library::Instance().Exit();
}

TEST_F(ReturnScreenTest, TheWindowAndItsGridFollowTheScreenLanguage) {
    TF_Processar_Retorno_Form form;
    // Taken before the language changes: the same model has to give the new captions without the
    // window being built again.
    const QAbstractItemModel* grid =
        form.findChild<QTableView*>(QStringLiteral("DBGrid1"))->model();
    auto* process = form.findChild<QPushButton*>(QStringLiteral("b_processa"));
    screens::SetLanguage(2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Procesar Archivo de Retorno"));
    EXPECT_EQ(process->text(), QStringLiteral("&Procesar Retorno"));
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Situación"));
    screens::SetLanguage(3);
    EXPECT_EQ(grid->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Payment No."));
    // The field names the host reads do not change with the language.
    EXPECT_EQ(grid->headerData(11, Qt::Horizontal, Qt::UserRole).toString(),
              QStringLiteral("NUMERO_PAGAMENTO"));
    // The language holds for the whole process. Left at 3, it would break tests that expect
    // Portuguese captions; the checks above are not fatal, so this line is reached even when one
    // fails.
    screens::SetLanguage(1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Processar Arquivo Retorno"));
}

} // namespace
} // namespace vanto::returns
