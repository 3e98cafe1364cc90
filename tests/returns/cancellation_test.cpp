/*
 * Drives the screen that takes titles out of electronic payments, from listing and ticking rows to
 * what a cancellation leaves in the database. A fixture seeds two companies and three payments;
 * tests open the screen, tick items by key, then start a headless scope that answers the
 * confirmation question and records the messages. Results are read back through the same
 * TestDatabase, as table contents before and after. The parameterised part makes one chosen
 * statement fail and checks that deleted items and history rows go back together. Range and ticks
 * must be set before Cancelar, which works on the rows loaded at that time.
 */
#include "returns/cancellation.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/services.h"
#include "data/session.h"
#include "headless_scope.h"
#include "other_workstation.h"
#include "test_database.h"

#include "print_qstring.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace vanto::returns {
namespace {

using vanto::testing::HeadlessScope;
using vanto::testing::TestDatabase;

// Company 1 (the operator's) and 2 (not the operator's). Payment 1 (account at bank 237) holds
// items 11 (title 101, due on the 10th), 12 (title 102, due on the 20th, its movement reconciled)
// and 13 (title 103, due after the range); payment 2 holds item 21, a second item of title 101.
// Title 201 belongs to company 2. Payment 1 also carries transfer 91.
class CancellationTest : public ::testing::Test {
protected:
    // Rows go in from parent to child, so each key a row refers to has been inserted before it.
    // The expected values in the tests are written against these literals: changing an amount,
    // date or key here means changing them there too.
    void SetUp() override {
        data::Session& session = data::Session::DataBase();
        // The user is given in lower case while USUARIO_EMPRESA below holds 'DEMO'. The first test
        // expects company 1 to be listed, so matching the two must not depend on case.
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'AURORA'), "
            "(2, 'BOREAL')"));
        // Company 2 gets no row here, which is why the first test expects SetEmpresa(2) to return
        // false.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)"));
        data::SetEmpresa(1);
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BRADESCO')"));
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
                               "CODIGO_AGENCIA) VALUES (1, 237, '0321')"));
        // Account 1 belongs to company 1 and pays from bank 237. Account 2 belongs to company 2;
        // it carries payment 3 and is also the destination of transfer 91.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
            "CODIGO_EMPRESA, NUMERO_CONTA) VALUES (1, 1, 1, 12345), (2, 1, 2, 67890)"));
        // State() joins SITUACAO and NOME_ARQUIVO, so payment 1 reads there as EPG301100.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA, USUARIO, DATA_PAGAMENTO, SITUACAO, NOME_ARQUIVO) "
            "VALUES (1, 1, '2026-11-30', 'DEMO', '2026-12-10', 'E', 'PG301100'), "
            "(2, 1, '2026-12-01', 'DEMO', '2026-12-11', 'E', 'PG011200'), "
            "(3, 2, '2026-12-01', 'DEMO', '2026-12-11', 'E', 'PG011201')"));
        // Title 201 is due on 10 December, inside the tested range, so its company is what must
        // keep it off the list. Title 103 belongs to the right company and is kept out by its due
        // date.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO_APROVACAO, DATA_BAIXA) "
            "VALUES (101, 1, 'NF 101', '2026-11-01', '2026-12-10', 1000.10, 'A', NULL), "
            "(102, 1, 'NF 102', '2026-11-02', '2026-12-20', 250.00, 'A', '2026-12-20'), "
            "(103, 1, 'NF 103', '2026-11-03', '2027-01-15', 75.00, 'A', NULL), "
            "(201, 2, 'NF 201', '2026-11-04', '2026-12-10', 10.00, 'A', NULL)"));
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
            "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (101, 101, 1000.10), (102, 102, 250.00), "
            "(103, 103, 75.00), (201, 201, 10.00)"));
        // Items 11 and 21 share title 101 but differ in RETORNO, NULL against 'R'. The history
        // test relies on this to see that each history row copies its own item's value.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
            "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) "
            "VALUES (11, 1, 101, 101, NULL), (12, 1, 102, 102, 'O'), (13, 1, 103, 103, NULL), "
            "(21, 2, 101, 101, 'R'), (31, 3, 201, 201, NULL)"));
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, "
            "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, VALOR) VALUES (91, 1, 2, 5.00)"));
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, SITUACAO) VALUES (500, 1, '2026-12-20', "
            "250.00, 'C')"));
        // Ties movement 500 to title 102, which makes item 12 the row that Cancelar has to refuse.
        db.Exec(QStringLiteral(
            "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, DATA, "
            "ID_TITULO_PAGAR_MODALIDADE) VALUES (500, 102, 250.00, 250.00, '2026-12-20', 102)"));
    }

    // The screen shown, then set to the fixture's range.
    void Open(TF_CancelamentoTituloPagfor& screen) {
        // Show comes first because the screen comes up with its own range, yesterday to today, as
        // the first test checks. The fixture's dates must replace that range, and Carrega then
        // fetches the rows for them.
        screen.Show();
        screen.dataInicial = QDate(2026, 12, 1);
        screen.dataFinal = QDate(2026, 12, 31);
        screen.Carrega();
    }

    // Gives the item keys in grid order, so comparing the result with a list checks the sort order
    // as well as the selection.
    static std::vector<qint64> Items(const TF_CancelamentoTituloPagfor& screen) {
        std::vector<qint64> items;
        for (const CancelRow& row : screen.Q_Itens.Rows()) {
            items.push_back(row.SEQUENCIAL_ITEM_PAGAMENTO);
        }
        return items;
    }

    // Sets each row one way or the other, so ticks left from earlier are cleared too. With rows
    // 11, 12, 21 and items {11, 21} the ticks become true, false, true. A key that is not in the
    // grid is passed over silently, so a test should know which rows are loaded.
    static void Tick(TF_CancelamentoTituloPagfor& screen, const std::vector<qint64>& items) {
        for (int row = 0; row < screen.Q_Itens.Count(); ++row) {
            const qint64 item =
                screen.Q_Itens.Rows()[static_cast<std::size_t>(row)].SEQUENCIAL_ITEM_PAGAMENTO;
            screen.Q_Itens.SetTick(row, std::find(items.begin(), items.end(), item) != items.end());
        }
    }

    QVariant Count(const QString& sql) { return db.Scalar(sql); }

    // What a cancellation may change, to compare before and after.
    QStringList State() {
        // For the untouched fixture this gives "11,12,13,21,31", "0" and
        // "EPG301100,EPG011200,EPG011201". The payments come last, and one test reads them with
        // last(), so keep that order.
        return {db.Column(QStringLiteral("SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM "
                                         "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO ORDER BY 1"))
                    .join(u','),
                db.Scalar(QStringLiteral(
                              "SELECT COUNT(*) FROM VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR"))
                    .toString(),
                db.Column(QStringLiteral("SELECT SITUACAO || NOME_ARQUIVO FROM "
                                         "VANTO_FIN.PAGAMENTO_ELETRONICO ORDER BY "
                                         "SEQUENCIAL_PAGAMENTO"))
                    .join(u',')};
    }

    // As a member it is built before SetUp runs its inserts, and it outlives the screens, which
    // are locals of the test bodies.
    TestDatabase db;
};

// Checks the opening defaults before touching the range, then the list, then the ticks. The order
// matters, since setting the dates replaces the defaults.
TEST_F(CancellationTest, ListsTheOperatorsCompanyItemsDueInTheRangeAndKeepsTicksUntilReload) {
    TF_CancelamentoTituloPagfor screen;
    screen.Show();
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(screen.Empresas().size(), 1u);
    EXPECT_EQ(screen.Empresas()[0].name, QStringLiteral("(01) AURORA"));
    EXPECT_EQ(screen.Empresa(), 1);
    // The default range is compared with the date from data::ServerNow, and it covers two days,
    // that day and the one before.
    EXPECT_EQ(screen.dataFinal, data::ServerNow().date());
    EXPECT_EQ(screen.dataInicial, screen.dataFinal.addDays(-1));
    EXPECT_FALSE(screen.SetEmpresa(2));

    screen.dataInicial = QDate(2026, 12, 1);
    screen.dataFinal = QDate(2026, 12, 31);
    screen.Carrega();
    // Both items of title 101 (in two payments); no transfer, no title of another company or due
    // outside the range; by payment, then due date.
    EXPECT_EQ(Items(screen), (std::vector<qint64>{11, 12, 21}));
    const CancelRow& first = screen.Q_Itens.Rows()[0];
    EXPECT_EQ(first.CHAVE_TITULO, 101);
    // Amounts are held as whole cents: 1000.10 in the table is 100010 here, and column 10 of the
    // grid shows it as 1.000,10.
    EXPECT_EQ(first.VALOR, 100010);
    EXPECT_EQ(first.CODIGO_BANCO, 237);
    EXPECT_EQ(first.NUMERO_CONTA, 12345);
    EXPECT_EQ(screen.Q_Itens.data(screen.Q_Itens.index(0, 10), Qt::DisplayRole).toString(),
              QStringLiteral("1.000,10"));

    // Three rows go to true, true, true, then true, false, true once row 1 is cleared, and the
    // inversion gives false, true, false. The mixed state in between tells an inversion from a
    // plain clearing or ticking of all rows.
    screen.SelecionarTodos();
    screen.Q_Itens.SetTick(1, false);
    screen.InverterSelecao();
    std::vector<bool> ticks;
    for (const CancelRow& row : screen.Q_Itens.Rows()) {
        ticks.push_back(row.REMOVER);
    }
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, false}));
    // Loading again with the same range brings the same items back, now unticked.
    screen.Carrega();
    for (const CancelRow& row : screen.Q_Itens.Rows()) {
        EXPECT_FALSE(row.REMOVER);
    }
}

// Compares State() around each call, so a partial write would show even if the outcome were right.
TEST_F(CancellationTest, RefusalsAndADeclineCancelNothing) {
    // The key in the message is the title's, 102, and not that of item 12.
    const QString reconciled = QStringLiteral(
        "[error] O Titulo selecionado possui movimento bancário conciliado. Por favor verificar! "
        "Chave: 102");
    // The answer is what the headless scope replies if the screen asks for confirmation. The two
    // refused cases carry "yes", so a missing check would go on to cancel and show up. An empty
    // message means that the last line is not compared.
    const struct {
        const char* name;
        std::vector<qint64> ticked;
        QString answer;
        CancelOutcome outcome;
        QString message;
    } cases[] = {
        {"a reconciled movement among three",
         {11, 12, 21},
         "yes",
         CancelOutcome::Refused,
         reconciled},
        {"nothing ticked",
         {},
         "yes",
         CancelOutcome::Refused,
         QStringLiteral("[error] É necessário selecionar o(s) Títulos(s) que deseja cancelar a "
                        "remessa.")},
        {"declined", {11}, "no", CancelOutcome::Declined, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = State();
        // A new screen for each case, so ticks and rows of one case cannot reach the next.
        TF_CancelamentoTituloPagfor screen;
        Open(screen);
        Tick(screen, c.ticked);
        HeadlessScope ui({c.answer});
        EXPECT_EQ(screen.Cancelar(), c.outcome);
        EXPECT_EQ(State(), before);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui.Lines().last(), c.message);
        }
    }
}

// Cancels both items of title 101, which sit in different payments, so the two history rows must
// differ in payment, payment date and RETORNO while the title's columns agree.
TEST_F(CancellationTest, CancelsTheTickedItemsWithTheDatabasesOwnValuesInTheHistory) {
    TF_CancelamentoTituloPagfor screen;
    Open(screen);
    Tick(screen, {11, 21});
    HeadlessScope ui({QStringLiteral("yes")});
    EXPECT_EQ(screen.Cancelar(), CancelOutcome::Done);
    // The doubled backslash stands for two characters, a backslash and an r: the recorded lines
    // spell the message's line break that way.
    EXPECT_EQ(ui.Lines().last(),
              QStringLiteral("[information] Processamento concluído !\\r2 títulos cancelados."));
    // The test does not call Carrega after the cancellation, so the screen itself must have
    // brought its list up to date.
    EXPECT_EQ(Items(screen), (std::vector<qint64>{12}));

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                                   "WHERE SEQUENCIAL_ITEM_PAGAMENTO IN (11, 21)"))
                  .toInt(),
              0);
    // The payments themselves are left as they were.
    EXPECT_EQ(State().last(), QStringLiteral("EPG301100,EPG011200,EPG011201"));
    // Amounts in cents and dates as days, so that both backends spell them alike.
    EXPECT_EQ(db.Column(QStringLiteral(
                  "SELECT ID_HISTORICO_CANC_PAGFOR || '|' || SEQUENCIAL_TITULO_PAGAR || '|' || "
                  "SEQUENCIAL_PAGAMENTO || '|' || CAST(DATA_PAGAMENTO AS VARCHAR(10)) || '|' || "
                  "CAST(DATA_EMISSAO_TITULO AS VARCHAR(10)) || '|' || "
                  "CAST(ROUND(VALOR_TITULO * 100) AS INTEGER) || '|' || SITUACAO_APROVACAO || "
                  "'|' || COALESCE(CAST(DATA_BAIXA AS VARCHAR(10)), 'null') || '|' || "
                  "ID_TITULO_PAGAR_MODALIDADE || '|' || COALESCE(RETORNO, 'null') FROM "
                  "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR ORDER BY ID_HISTORICO_CANC_PAGFOR")),
              (QStringList{QStringLiteral("1|101|1|2026-12-10|2026-11-01|100010|A|null|101|null"),
                           QStringLiteral("2|101|2|2026-12-11|2026-11-01|100010|A|null|101|R")}));
}

// Each statement of the cancellation refused in turn, for the first ticked item and for a later
// one, inside the host's own pending work.
struct CancelRefusal {
    // First half of the generated test name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    // The statement refused: its event ("COMMIT": the commit of a cancellation that wrote to the
    // table) and table, and the condition that picks it out.
    const char* event;
    // VANTO.SEQUENCES has a second role: on PostgreSQL it selects the exhausted sequence in place
    // of a refused statement.
    const char* table;
    // Written against the row being changed: OLD for deletions, which have no new row, and NEW for
    // the others. It is empty for the commit case, which does not use it.
    const char* condition;
    // The item being cancelled then, and its payment.
    qint64 item;
    // Zero in the commit case, as is the item, because the message for a failed commit names
    // neither.
    qint64 payment;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const CancelRefusal& c, std::ostream* out) {
    *out << c.name;
}

// Whether the database refuses the statement alone (ABORT) or undoes the whole transaction itself
// (ROLLBACK, as a full disk or an I/O error does).
class CancellationRefusalTest
    : public CancellationTest,
      public ::testing::WithParamInterface<std::tuple<CancelRefusal, const char*>> {};

// Sets up one refusal, lets Cancelar run into it, checks the message, the ticks and the tables,
// then lifts the refusal and tries again on the same screen. The two halves belong together: the
// retry shows that neither the database nor the screen kept a trace of the failure.
TEST_P(CancellationRefusalTest, AFailingStatementCancelsNothingAndNamesTheItem) {
    const auto& [refusal, raise] = GetParam();
    // Compared as QLatin1String because == on two const char pointers compares addresses and not
    // text.
    const bool endsTransaction = QLatin1String(raise) == QLatin1String("ROLLBACK");
    if (endsTransaction) {
        VANTO_SKIP_ON_POSTGRES("no statement can end a server transaction");
    }
    const QString table = QString::fromLatin1(refusal.table);
    // Only a cancellation that is the whole transaction commits: inside the host's pending work
    // it releases a savepoint, and the host commits.
    const bool atCommit = QLatin1String(refusal.event) == QLatin1String("COMMIT");
    // With a refused commit the ROLLBACK variant would repeat the ABORT one. Of the 14
    // combinations SQLite therefore runs 13, and PostgreSQL runs the 7 with ABORT.
    if (atCommit && endsTransaction) {
        GTEST_SKIP() << "a refused commit always undoes the whole transaction";
    }
    // The server takes keys from a real sequence, which no trigger watches: there an exhausted
    // sequence refuses the key.
    const bool exhaustSequence =
        TestDatabase::OnPostgres() && table == QLatin1String("VANTO.SEQUENCES");
    // EMPRESA is included because the host's pending change is made there; without it the dumps
    // could not tell whether that change survived.
    QStringList tables{QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"),
                       QStringLiteral("VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR"),
                       QStringLiteral("VANTO_FIN.PAGAMENTO_ELETRONICO"),
                       QStringLiteral("VANTO_FIS.EMPRESA")};
    if (!TestDatabase::OnPostgres()) {
        tables << QStringLiteral("VANTO.SEQUENCES");
    }
    // Taken before the refusal and before the host's change, so it is the state to which
    // everything must return at the end.
    const QString before = db.Dump(tables);
    QString words = QStringLiteral("disco cheio");
    if (exhaustSequence) {
        // The first key taken is 1: the sequence stops before it, or right after it.
        db.Exec(QStringLiteral("SELECT setval('VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR', 1, %1)")
                    .arg(refusal.item == 11 ? QStringLiteral("true") : QStringLiteral("false")));
        // The sequence is set to 1 first, since PostgreSQL rejects a MAXVALUE below the sequence's
        // current value. With setval's third argument true, the next key would be 2 and item 11
        // fails; with false, item 11 gets key 1 and item 21 fails.
        db.Exec(QStringLiteral("ALTER SEQUENCE VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR MAXVALUE 1"));
        words = QStringLiteral("reached maximum value");
    } else if (atCommit) {
        // The text to look for is replaced by what RefuseCommit returns.
        words = db.RefuseCommit(QStringLiteral("FAIL"), table, words);
    } else {
        db.Refuse(QStringLiteral("FAIL"), QString::fromLatin1(refusal.event), table,
                  QString::fromLatin1(refusal.condition), words, endsTransaction);
    }
    // Opens the host's transaction and leaves a change pending in it. The commit case skips this,
    // because there Cancelar must own the transaction in order to reach a commit. The refusal was
    // put in place before BEGIN, so undoing the transaction does not remove it and it has to be
    // dropped by name further down.
    if (!atCommit) {
        db.Exec(QStringLiteral("BEGIN"));
        db.Exec(QStringLiteral("UPDATE VANTO_FIS.EMPRESA SET RAZAO_SOCIAL = 'HOST' WHERE "
                               "CODIGO_EMPRESA = 2"));
    }
    // Differs from the first dump by the name HOST, which is how the checks below tell pending
    // work that was kept from work that was undone.
    const QString pending = db.Dump(tables);
    TF_CancelamentoTituloPagfor screen;
    Open(screen);
    // In the cases that refuse item 21, item 11 has already been recorded and deleted, and that
    // work must be undone as well.
    Tick(screen, {11, 21});
    HeadlessScope ui({QStringLiteral("yes")});

    EXPECT_EQ(screen.Cancelar(), CancelOutcome::Failed);

    // For first_history_key the line begins with item 11 of payment 1, for later_history_key with
    // item 21 of payment 2. The title is fixed text because both items belong to title 101.
    const QString message = ui.Lines().last();
    // The item, then the database's own words (the server puts its prefix before them).
    EXPECT_TRUE(message.startsWith(
        atCommit
            ? QStringLiteral("[error] Erro ao confirmar o cancelamento (COMMIT).\\r")
            : QStringLiteral("[error] Erro ao cancelar o item %1 do pagamento %2 (título 101).\\r")
                  .arg(refusal.item)
                  .arg(refusal.payment)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(words)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("Nenhum título foi cancelado.")));
    // The ticks stay for another try.
    EXPECT_EQ(Items(screen), (std::vector<qint64>{11, 12, 21}));
    EXPECT_TRUE(screen.Q_Itens.Rows()[0].REMOVER);
    // Asks the database connection itself, so the answer does not depend on what the screen
    // believes about its transaction.
    const bool open = data::Session::DataBase().SqlDialect().InTransaction(
        data::Session::DataBase().Connection());
    if (endsTransaction || atCommit) {
        // The database undid the whole transaction, the host's work with it; nothing ran on.
        EXPECT_FALSE(open);
        EXPECT_EQ(db.Dump(tables), before);
    } else {
        // The host's work is still pending, neither committed nor undone.
        EXPECT_TRUE(open);
        EXPECT_EQ(db.Dump(tables), pending);
        // Ends the host's work by hand, as the host would, so that the comparison with the first
        // dump holds for this branch too.
        db.Exec(QStringLiteral("ROLLBACK"));
    }
    // Each kind of refusal is lifted in its own way before the retry, which would otherwise fail
    // at the same place. Here the limit goes and the next key is 1 again, so the retry can take
    // the two keys it needs.
    if (exhaustSequence) {
        db.Exec(QStringLiteral("ALTER SEQUENCE VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR NO MAXVALUE"));
        db.Exec(QStringLiteral("SELECT setval('VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR', 1, false)"));
    } else if (atCommit) {
        db.DropCommitRefusal(QStringLiteral("FAIL"), table);
    } else {
        db.DropRefusal(QStringLiteral("FAIL"), table);
    }
    EXPECT_EQ(db.Dump(tables), before);

    // Nothing was kept of the failed try: the same ticks cancel both items now, once each.
    HeadlessScope again({QStringLiteral("yes")});
    // No reload and no new ticks come before this call: it depends on the ticks that the failed
    // try left in place.
    EXPECT_EQ(screen.Cancelar(), CancelOutcome::Done);
    EXPECT_EQ(db.Column(QStringLiteral("SELECT SEQUENCIAL_PAGAMENTO FROM "
                                       "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR "
                                       "ORDER BY ID_HISTORICO_CANC_PAGFOR")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// Crosses seven refusals with two ways of failing. The key conditions use LAST_VALUE 1 and 2
// because the history starts empty and the two items take the first two keys.
INSTANTIATE_TEST_SUITE_P(
    Cancellation, CancellationRefusalTest,
    ::testing::Combine(
        ::testing::Values(
            CancelRefusal{"first_history_key", "UPDATE", "VANTO.SEQUENCES",
                          "NEW.NAME = 'VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR' AND NEW.LAST_VALUE = 1",
                          11, 1},
            CancelRefusal{"later_history_key", "UPDATE", "VANTO.SEQUENCES",
                          "NEW.NAME = 'VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR' AND NEW.LAST_VALUE = 2",
                          21, 2},
            CancelRefusal{"first_history_row", "INSERT", "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR",
                          "NEW.SEQUENCIAL_PAGAMENTO = 1", 11, 1},
            CancelRefusal{"later_history_row", "INSERT", "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR",
                          "NEW.SEQUENCIAL_PAGAMENTO = 2", 21, 2},
            CancelRefusal{"first_item_deleted", "DELETE", "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                          "OLD.SEQUENCIAL_ITEM_PAGAMENTO = 11", 11, 1},
            CancelRefusal{"later_item_deleted", "DELETE", "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                          "OLD.SEQUENCIAL_ITEM_PAGAMENTO = 21", 21, 2},
            CancelRefusal{"commit", "COMMIT", "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR", "", 0, 0}),
        ::testing::Values("ABORT", "ROLLBACK")),
    [](const auto& test) {
        // Gives names such as later_item_deleted_ABORT. The std::string is needed because two
        // const char pointers cannot be added.
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param);
    });

// Another operator cancelled an item after this list was loaded: it is not recorded twice.
TEST_F(CancellationTest, AnItemAnotherSessionCancelledGetsNoSecondHistoryRow) {
    TF_CancelamentoTituloPagfor screen;
    Open(screen);
    Tick(screen, {11, 21});
    // Deletes behind the screen's back: the grid still shows item 11, ticked, when Cancelar
    // starts.
    db.Exec(QStringLiteral(
        "DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO = 11"));
    HeadlessScope ui({QStringLiteral("yes")});
    // An item that is already gone does not count as a failure; the other one is still cancelled,
    // and the message lists the missing item by its key.
    EXPECT_EQ(screen.Cancelar(), CancelOutcome::Done);
    EXPECT_EQ(ui.Lines().last(),
              QStringLiteral("[information] Processamento concluído !\\r1 título cancelado.\\r"
                             "Já cancelados por outra sessão: 11."));
    // A single row, for payment 2, shows that the history is written for items really removed here
    // and not for each ticked row.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT SEQUENCIAL_PAGAMENTO FROM "
                                       "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR")),
              QStringList{QStringLiteral("2")});
}

// Two workstations cancel the same item at once: the second waits for the first one's lock on
// the item, then finds it gone and writes no second history row for it.
TEST_F(CancellationTest, TwoWorkstationsCancellingTheSameItemAtOnceRecordItOnce) {
    if (!TestDatabase::OnPostgres()) {
        GTEST_SKIP() << "SQLite lets one writer at a time into the whole file.";
    }
    // The list is loaded and ticked before the other workstation starts, so item 11 is still there
    // to be chosen.
    TF_CancelamentoTituloPagfor screen;
    Open(screen);
    Tick(screen, {11, 21});
    // Declared outside the lambda because the headless scope ends with it; the recorded lines have
    // to be copied out before that.
    CancelOutcome outcome{};
    QStringList lines;
    // The other workstation does what a cancellation of item 11 does, a history row and then the
    // deletion, and holds its locks while the lambda runs Cancelar here.
    vanto::testing::WhileAnotherWorkstationHoldsLocks(
        db,
        {QStringLiteral("INSERT INTO vanto_fin.historico_cancelamento_pagfor "
                        "(id_historico_canc_pagfor, sequencial_titulo_pagar, sequencial_pagamento) "
                        "VALUES (nextval('vanto_fin.sq_historico_canc_pagfor'), 101, 1)"),
         QStringLiteral("DELETE FROM vanto_fin.item_pagamento_eletronico "
                        "WHERE sequencial_item_pagamento = 11")},
        [&] {
            HeadlessScope ui({QStringLiteral("yes")});
            outcome = screen.Cancelar();
            lines = ui.Lines();
        });
    EXPECT_EQ(outcome, CancelOutcome::Done);
    // An ASSERT, because last() on an empty list is not allowed.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(),
              QStringLiteral("[information] Processamento concluído !\\r1 título cancelado.\\r"
                             "Já cancelados por outra sessão: 11."));
    // Payment 1's row comes from the other workstation and payment 2's from this screen. Sorting
    // by payment keeps the check independent of which of them took the lower history key.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT SEQUENCIAL_PAGAMENTO FROM "
                                       "VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR "
                                       "ORDER BY SEQUENCIAL_PAGAMENTO")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

} // namespace
} // namespace vanto::returns
