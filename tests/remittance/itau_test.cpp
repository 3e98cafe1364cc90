/*
 * Tests the Itaú remittance layout at two levels: the arithmetic on one item's amounts, and whole
 * files produced from database rows. The amount tests feed a table of inputs to ComputeItemAmounts
 * and compare the results in cents. The file tests share ItauRun, which seeds companies, banks,
 * accounts and suppliers; a test adds titles or transfers, may lower the numbering limits, then
 * calls Run() and reads back the file, the payment's situation, the log or the counters. Rows and
 * limits must be in place before Run(), because the run takes its data and its layout from them.
 */
#include "remittance/layouts/itau.h"
#include "text/money.h"

#include "common/errors.h"
#include "layout_fixture.h"
#include "remittance/record.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace vanto::remittance {
namespace {

using itau::AmountInput;
using itau::ComputeItemAmounts;
using itau::ItemAmounts;
using testing::kPayment;
using testing::Merged;
using testing::Outcome;
using testing::S;
using testing::Segments;

// ---------------------------------------------------------------------------------------------
// Item amounts
// ---------------------------------------------------------------------------------------------

const QDate kPaymentDate(2026, 12, 16);
// One day before the payment date, so that a case can tell which of the two dates a rule uses: the
// daily discount is counted from today, while the fixed discount is held against the payment date.
const QDate kToday(2026, 12, 15);

// Amounts come from text so that they are exact. A double such as 33.30 would already be slightly
// off before the arithmetic under test begins.
Decimal Money(const char* text) {
    return Decimal::Parse(QString::fromLatin1(text));
}

// A title of 1000.00 due on the payment date, without charges.
AmountInput Title() {
    // Fields not set here keep the defaults of AmountInput. The "no charges" case relies on those
    // defaults adding nothing, and the cases that expect charges rely on titleItem being true
    // unless a case clears it.
    AmountInput input;
    input.gross = Money("1000.00");
    input.originalDueDate = kPaymentDate;
    return input;
}

// Six days late: fine 20.00, 0.50 a day.
AmountInput Late(AmountInput input) {
    // The days, the daily rate and the interest are separate inputs and have to agree: from the
    // 10th to the 16th is 6 days, and 6 x 0.50 is the 3.00 of lateInterest.
    input.daysLate = 6;
    input.fine = Money("20.00");
    input.dailyInterest = Money("0.50");
    input.lateInterest = Money("3.00");
    input.originalDueDate = QDate(2026, 12, 10);
    return input;
}

// 5.00 off until the 20th and 0.10 a day for each day before the original due date, the 20th.
AmountInput Early(AmountInput input) {
    // The fixed discount's date and the original due date are separate fields that both start on
    // the 20th. The cases below move one of them at a time, which shows which rule each date
    // drives.
    input.discount = Money("5.00");
    input.discountDate = QDate(2026, 12, 20);
    input.dailyDiscount = Money("0.10");
    input.originalDueDate = QDate(2026, 12, 20);
    return input;
}

// One row of the table: an input and the three results in whole cents. The nominal amount is gross
// - surcharges + discounts, for example 1000.00 + 5.50 = 1005.50, and is stated by itself because
// it is rounded from the exact sum rather than from the rounded parts.
struct AmountCase {
    const char* name;
    AmountInput input;
    qint64 surcharges; // cents, as written
    qint64 discounts;
    qint64 nominal;
};

// Builds the cases from a plain, a late or an early title and changes just the fields that matter
// to one rule. The rules interact: expenses decide which late charges count, and a rebate decides
// which discounts count, so a change to one rule can move several rows.
std::vector<AmountCase> AmountCases() {
    std::vector<AmountCase> cases;
    cases.push_back({"no charges", Title(), 0, 0, 100000});
    {
        AmountInput input = Title();
        // Expenses come out of the gross amount even when nothing is late: 1000.00 - 2.50 =
        // 997.50.
        input.expenses = Money("2.50");
        cases.push_back({"expenses of a title paid in time", input, 250, 0, 99750});
    }
    // Without expenses both late charges count: 20.00 + 3.00 = 23.00, which leaves 977.00.
    cases.push_back(
        {"late without expenses: fine and late interest", Late(Title()), 2300, 0, 97700});
    {
        AmountInput input = Late(Title());
        // Once there are expenses, the fine pushes out the late interest: 2.50 + 20.00 = 22.50,
        // not 25.50 with the interest of 3.00.
        input.expenses = Money("2.50");
        cases.push_back({"late with expenses: expenses and the fine", input, 2250, 0, 97750});
    }
    {
        AmountInput input = Late(Title());
        input.expenses = Money("2.50");
        // With the fine cleared, the interest takes its place beside the expenses: 2.50 + 3.00 =
        // 5.50.
        input.fine = Decimal{};
        cases.push_back(
            {"late with expenses and no fine: expenses and late interest", input, 550, 0, 99450});
    }
    {
        AmountInput input = Late(Title());
        input.expenses = Money("2.50");
        input.fine = Decimal{};
        // lateInterest still holds 3.00 here. Clearing the daily rate is enough to keep it out, so
        // the expenses of 2.50 are all that remain.
        input.dailyInterest = Decimal{};
        cases.push_back({"late with expenses only", input, 250, 0, 99750});
    }
    // Five days from today to the 20th: 0.50 of daily discount.
    cases.push_back({"fixed discount and the daily one on top", Early(Title()), 0, 550, 100550});
    {
        AmountInput input = Early(Title());
        // A rebate pushes out the daily discount while the fixed one still holds: 10.00 + 5.00 =
        // 15.00, without the 0.50.
        input.rebate = Money("10.00");
        cases.push_back({"rebate and the fixed discount", input, 0, 1500, 101500});
    }
    {
        AmountInput input = Early(Title());
        input.rebate = Money("10.00");
        // The fixed discount ends on the 15th and the payment goes out on the 16th, so the daily
        // discount replaces it: 10.00 + 0.50 = 10.50. Measured from today, the 15th, the fixed one
        // would still hold and the result would be 15.00.
        input.discountDate = QDate(2026, 12, 15);
        cases.push_back(
            {"rebate and the daily discount once the fixed one expired", input, 0, 1050, 101050});
    }
    {
        AmountInput input = Early(Title());
        input.rebate = Money("10.00");
        // Reaches the same 10.50 by the other road: the date is still good until the 20th, but
        // there is no fixed amount to apply.
        input.discount = Decimal{};
        cases.push_back(
            {"rebate and the daily discount when there is no fixed one", input, 0, 1050, 101050});
    }
    {
        AmountInput input = Early(Title());
        // An invalid QDate means that the fixed discount is not granted, rather than that it has
        // no deadline. The 5.00 is dropped and 5 x 0.10 = 0.50 remains.
        input.discountDate = QDate();
        cases.push_back({"a fixed discount without a date never holds", input, 0, 50, 100050});
    }
    {
        AmountInput input = Early(Title());
        // From today to today is zero days, so the daily discount adds nothing, while the fixed
        // 5.00 still holds until the 20th.
        input.originalDueDate = kToday;
        cases.push_back(
            {"no daily discount once the original due date is past", input, 0, 500, 100500});
    }
    {
        // Due tomorrow, the payment date: a day of daily discount.
        AmountInput input = Early(Title());
        // Counted from the payment date this would be zero days and 5.00. Counted from today it is
        // one day, so the total is 5.00 + 0.10 = 5.10.
        input.originalDueDate = kPaymentDate;
        cases.push_back({"the daily discount counts from today", input, 0, 510, 100510});
    }
    {
        // 33.30 x 15% is 4.995 exactly, which binary floating point holds as 4.99499...
        AmountInput input = Title();
        // The nominal amount is 33.30 + 4.995 = 38.295, which is written as 38.30. The discount
        // date equals the payment date, which also shows that the last day of a discount still
        // counts.
        input.gross = Money("33.30");
        input.discount = Money("15");
        input.percentDiscount = true;
        input.discountDate = kPaymentDate;
        cases.push_back(
            {"percentage of the gross amount, exact until written", input, 0, 500, 3830});
    }
    {
        // 21433.33 x 1.5% = 321.49995: rounded alone it is 321.50, and the nominal amount
        // 21754.82995 is 21754.83.
        AmountInput input = Title();
        input.gross = Money("21433.33");
        // The rate has four decimals here and none in the case above; trailing zeros must not
        // change the product.
        input.discount = Money("1.5000");
        input.percentDiscount = true;
        input.discountDate = kPaymentDate;
        cases.push_back(
            {"nominal amount rounded once, from the exact sum", input, 0, 32150, 2175483});
    }
    {
        // A fine, interest, both discounts and a rebate are all filled in, so the zeros expected
        // below can come from titleItem alone.
        AmountInput input = Late(Early(Title()));
        input.rebate = Money("10.00");
        input.titleItem = false;
        cases.push_back({"a transfer has no charges", input, 0, 0, 100000});
    }
    return cases;
}

// Runs the whole table with the same two dates. The gross amount must come back as it went in;
// charges show up in the surcharges, the discounts and the nominal amount.
TEST(ItauAmounts, FollowTheTitleCharges) {
    for (const AmountCase& c : AmountCases()) {
        // Adds the case's name to a failure message. The expectations are the same lines for the
        // whole table, so without it a failure would not tell which row broke.
        SCOPED_TRACE(c.name);
        const ItemAmounts amounts = ComputeItemAmounts(c.input, kPaymentDate, kToday);
        EXPECT_EQ(amounts.gross.Cents(), c.input.gross.Cents());
        EXPECT_EQ(amounts.surcharges.Cents(), c.surcharges);
        EXPECT_EQ(amounts.discounts.Cents(), c.discounts);
        EXPECT_EQ(amounts.Nominal().Cents(), c.nominal);
    }
}

TEST(ItauAmounts, TheDarfSimplesShareIsRoundedHalfAwayFromZero) {
    struct Case {
        const char* payment;
        const char* revenue;
        qint64 share; // ten-thousandths
    };
    for (const Case& c : std::vector<Case>{{"2424.00", "480000.00", 51},   // 50.5
                                           {"2423.99", "480000.00", 50},   // 50.49979...
                                           {"-2424.00", "480000.00", -51}, // half away from zero
                                           {"0.005", "0.01", 5000},
                                           {"2.00", "3.00", 6667}}) {
        SCOPED_TRACE(c.payment);
        EXPECT_EQ(RoundedQuotient(Money(c.payment) * Decimal{10000, 0}, Money(c.revenue)), c.share);
    }
    // A zero divisor raises Error instead of giving a result, so a guide without a gross revenue
    // has to be handled before the division.
    EXPECT_THROW(RoundedQuotient(Money("1.00"), Money("0.00")), Error);
    // 92233720368547758.07 is 2^63 - 1 hundredths, the largest number of cents a signed 64-bit
    // integer holds. Ten times that cannot be represented, and the product must throw rather than
    // wrap to a wrong amount.
    EXPECT_THROW(Money("92233720368547758.07") * Money("10"), Error);
}

// ---------------------------------------------------------------------------------------------
// The Itaú account, and the modality records its items pay by
// ---------------------------------------------------------------------------------------------

constexpr int kPayingAccount = 10;
// Has a counter of its own, which the recording test expects to stand still while account 10 pays.
constexpr int kOtherAccount = 30;

// The Itaú account 10 of company 1, company 2's Itaú account 20, and account 30 at Bradesco
// with remittance parameters of its own.
class ItauRun : public testing::LayoutTest {
public:
    // The clock is fixed at 09:30:05, which the file header carries as 093005; a moving clock
    // would make a byte comparison with the golden files fail. Titles and transfers get service
    // type 20 unless a test overrides FINALIDADE_DOC.
    ItauRun()
        : LayoutTest(
              {.time = QTime(9, 30, 5),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}}) {}

    // An item the batches count but the item statement does not return (its title is gone), so
    // that its batch comes out empty.
    void AddBatchWithoutItems(int key, const char* serviceType, const char* modality) {
        // This row holds the service type and the modality, which decide the batch the item is
        // counted in. No TITULO_PAGAR row goes with it, so the key must not be one that the test
        // also gives to AddTitle.
        Insert(QStringLiteral("VANTO_FIN.TITULO_PAGAR_MODALIDADE"),
               {{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), key},
                {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
                {QStringLiteral("FINALIDADE_DOC"), QString::fromLatin1(serviceType)},
                {QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
                {QStringLiteral("VALOR"), QStringLiteral("1.00")}});
        // The item number 7000 + key follows the numbering seen for titles in the records, where
        // title 1 is item 7001.
        Insert(QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"),
               {{QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"), 7000 + key},
                {QStringLiteral("SEQUENCIAL_PAGAMENTO"), kPayment},
                {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
                {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), key}});
    }

    // How far the layout's numbering reaches: lowered by the tests of large payments.
    Cnab240Limits limits = itau::kLimits;

protected:
    // The layout is built with the value limits has at this moment, so a test has to change limits
    // before it calls Run().
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<ItauLayout>(limits);
    }

    // Seeds the master data in a form that differs from what the file carries: accents, a state
    // written 'sp', a check digit 'x', punctuated CNPJs and postal codes. The golden tests then
    // check the converted form, such as SP, X and bare digits, so tidying these values would
    // weaken those tests.
    void AddRows() override {
        // The statements run in this order, so the companies and banks exist before the branches
        // and accounts that refer to them.
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'Sé', 'São Paulo', 'sp', "
                 "'01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, CODIGO_ISPB) "
                 "VALUES (341, 'Itaú Unibanco S.A.', 'CNAB 240', '60701190'), "
                 "(237, 'Bradesco', 'CNAB 500', '60746948'), "
                 "(33, 'Santander', NULL, '90400888'), (1, 'Banco do Brasil', NULL, '00000000'), "
                 "(77, 'Banco Inter', NULL, '00416968')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 341, '0912', NULL, 'Cambuí'), "
                 "(2, 237, '1234', '5', 'Centro')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "CNPJ_EMPRESA) VALUES (10, 1, 1, 45188, 'x', 'Fornecedores', '11222333000181'), "
                 "(20, 1, 2, 38412, '1', 'Filial', NULL), "
                 "(30, 2, 1, 98765, '4', 'Bradesco', '11222333000181')",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, EMAIL, FONE) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'SP', '01310-100', "
                 "'contas@saojorge.com.br', '(11) 3288-4100'), "
                 "(101, 'José da Conceição Araújo', 'F', '111.444.777-35', "
                 "'Rua das Acácias', '12', 'Funcionários', 'Belo Horizonte', 'MG', '30130-010', "
                 "NULL, NULL)",
                 "INSERT INTO VANTO_RH.PARAMETRO_PAGAMENTO_INSS (CODIGO, DESCRICAO) VALUES "
                 "(2100, 'Empresas em geral')",
             }) {
            Exec(statement);
        }
        // The directories are bound as parameters because they are known only when the test runs.
        // The last column is the counter: 86 for account 10 and 150 for account 30, the starting
        // values the recording tests count from.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 341, :dir, 86), (30, 237, :other, 150)"),
                 {{QStringLiteral("dir"), Directory()},
                  {QStringLiteral("other"), folder_.path() + QStringLiteral("/bradesco/")}});
    }
};

// Credit to an Itaú account.
QVariantMap ItauCredit() {
    // The check digit is stored with a leading blank, and the record shows a blank and the 3 after
    // the twelve-digit account. The payee's name and CNPJ are given here and go into the file in
    // place of the supplier's, while the address in segment B is still that of the supplier.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("1543")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("27814")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" 3")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Embalagens Flexíveis Itapira Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("23.095.714/0001-26")}};
}

// A tax guide paid by company 1 for itself.
QVariantMap TaxGuide(const char* modality) {
    // Service type 22 replaces the fixture's default of 20, so guides get batches apart from the
    // credits. The cases merge more fields on top, and a merged field replaces one given here: the
    // DARF Simples case uses this to change the taxpayer to company 2.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Indústria e Comércio de Máquinas")}};
}

// ---------------------------------------------------------------------------------------------
// The file, one golden file per batch kind
// ---------------------------------------------------------------------------------------------

struct GoldenCase {
    // Names the reference file, and the name of the parameterized test is derived from it too, so
    // it has to be unique and end in a four-character extension.
    const char* golden;
    // Both callbacks are plain function pointers, so the lambdas in GoldenCases() cannot capture
    // anything. What they need comes through their argument.
    void (*setUp)(ItauRun&);
    // Counts the records of the whole file, with the file header and trailer and the headers and
    // trailers of the batches.
    int records;
    // Runs after the checks common to all cases, and may index the records because their number
    // has been asserted by then.
    void (*check)(const QStringList& records);
};

// Each case fills the payment, states how many records come out and spells out the fields peculiar
// to its kind of batch. Positions count from 1 and the third argument of Take is a length, so
// Take(a[0], 9, 5) reads positions 9 to 13.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"itau_credit.REM",
         [](ItauRun& run) {
             // Title 1 becomes item 7001, which is how the transfer below can carry the same
             // number.
             run.AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("7215.40")}}, ItauCredit());
             // The same number as the title item 7001.
             run.AddTransfer(7001, {});
             // A payment order at the paying branch, to a person: the supplier is the payee.
             run.AddTitle(2,
                          {{QStringLiteral("CODIGO_FORNECEDOR"), 101},
                           {QStringLiteral("VALOR"), QStringLiteral("1500.00")}},
                          {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("10")},
                           {QStringLiteral("CODIGO_BANCO"), 341},
                           {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0912")}});
             // A TED to an account with a two-character check digit, paid late: the credit
             // goes out at its gross amount all the same.
             run.AddTitle(
                 3,
                 {{QStringLiteral("VALOR"), QStringLiteral("11300.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("226.00")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("41")},
                  {QStringLiteral("CODIGO_BANCO"), 33},
                  {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0281")},
                  {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("13004567")},
                  {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("12")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Transportadora Rota Verde Ltda")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("45.806.193/0001-00")}});
         },
         // Header; batch 20/01: header, A B A B, trailer; 20/10 and 20/41: header, A B, trailer.
         16,
         [](const QStringList& records) {
             // In file order these are the title credit and the transfer of batch 20/01, then the
             // payment order, then the TED.
             const QStringList a = Segments(records, u'A');
             ASSERT_EQ(a.size(), 4);
             // The title item and the transfer of the same number, told apart by the marker.
             EXPECT_EQ(Take(a[0], 74, 20), QStringLiteral("7001").leftJustified(20));
             EXPECT_EQ(Take(a[1], 74, 20), QStringLiteral("T7001").leftJustified(20));
             // An A is followed by its own B, so the second A of the batch is number 3. The
             // numbering starts again at 1 in the next batch.
             EXPECT_EQ(Take(a[0], 9, 5), QStringLiteral("00001"));
             EXPECT_EQ(Take(a[1], 9, 5), QStringLiteral("00003"));
             // Itaú payee: "0", branch, blank, seven zeros, account, blank, digit.
             EXPECT_EQ(Take(a[0], 18, 26), QStringLiteral("00034101543 000000027814 3"));
             // The name is in capitals, without accents, and cut at 30 characters, which leaves
             // just the L of "Ltda".
             EXPECT_EQ(Take(a[0], 44, 30), QStringLiteral("EMBALAGENS FLEXIVEIS ITAPIRA L"));
             EXPECT_EQ(Take(a[0], 94, 8), QStringLiteral("16122026"));
             EXPECT_EQ(Take(a[0], 102, 18), QStringLiteral("009") + QString(15, u'0'));
             // Fifteen digits of cents, filled with zeros on the left: 7215.40 becomes 721540.
             EXPECT_EQ(Take(a[0], 120, 15), QStringLiteral("000000000721540"));
             EXPECT_EQ(Take(a[0], 204, 14), QStringLiteral("23095714000126"));
             EXPECT_EQ(Take(a[0], 230, 1), QStringLiteral("0"));
             // A payment order has no account.
             EXPECT_EQ(Take(a[2], 4, 4), QStringLiteral("0002"));
             EXPECT_EQ(Take(a[2], 18, 26), QStringLiteral("00034100912 000000000000 0"));
             EXPECT_EQ(Take(a[2], 44, 30),
                       QStringLiteral("JOSE DA CONCEICAO ARAUJO").leftJustified(30));
             // Another bank: branch, blank, twelve digits of account, both check digits.
             EXPECT_EQ(Take(a[3], 18, 26), QStringLiteral("00003300281 00001300456712"));
             EXPECT_EQ(Take(a[3], 120, 15), QStringLiteral("000000001130000"));

             const QStringList b = Segments(records, u'B');
             // One B for each A, in the same order, so b[1] belongs to the transfer and b[2] to
             // the payment order.
             ASSERT_EQ(b.size(), 4);
             EXPECT_EQ(Take(b[0], 9, 5), QStringLiteral("00002"));
             // Three blanks stand where a PIX key transfer writes its key type. Then come 2 for a
             // company and the CNPJ without punctuation.
             EXPECT_EQ(Take(b[0], 15, 18), QStringLiteral("   223095714000126"));
             // The item names its payee but gives no address, so the street and number are those
             // of supplier 100.
             EXPECT_EQ(Take(b[0], 33, 30),
                       QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30));
             // Fixed widths without separators: 15 for the district, 20 for the city, 8 digits of
             // postal code and 2 letters of state, 45 in all.
             EXPECT_EQ(Take(b[0], 83, 45), QStringLiteral("BELA VISTA     SAO PAULO           "
                                                          "01310100SP"));
             EXPECT_EQ(Take(b[0], 128, 100),
                       QStringLiteral("CONTAS@SAOJORGE.COM.BR").leftJustified(100));
             // The transfer's payee is the company that owns the destination account.
             EXPECT_EQ(Take(b[1], 18, 15), QStringLiteral("244555666000181"));
             // "Centro Histórico" has 16 characters and the district holds 15, so the cut name
             // runs straight into the city.
             EXPECT_EQ(Take(b[1], 83, 45), QStringLiteral("CENTRO HISTORIC"
                                                          "PORTO ALEGRE        90010000RS"));
             // The person's CPF.
             EXPECT_EQ(Take(b[2], 18, 15), QStringLiteral("100011144477735"));

             // Record 6 closes the first batch, after the file header, the batch header and A B A
             // B. Its count of 6 includes the batch header and the trailer itself, unlike the
             // sequence of the details, which ends at 4.
             const QString trailer = records[6];
             EXPECT_EQ(Take(trailer, 1, 23), QStringLiteral("34100015         000006"));
             // 7215.40 + 5000.00
             EXPECT_EQ(Take(trailer, 24, 36),
                       QStringLiteral("000000000001221540") + QString(18, u'0'));
         }},
        {"itau_slips.REM",
         [](ItauRun& run) {
             // An Itaú slip six days late: fine 65.60 and 1.10 a day are paid on top of the
             // 3280.00 it is written for.
             run.AddTitle(
                 4,
                 {{QStringLiteral("VALOR"), QStringLiteral("3352.20")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("65.60")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("1.10")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                  {QStringLiteral("CODIGO_BANCO"), 341},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Gráfica e Editora Alvorada Ltda")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("55.180.732/0001-00")},
                  {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("3")},
                  {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1656")},
                  {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3280.00")},
                  {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1090014587271543300212000")},
                  {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
                  {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")}});
             // A Banco do Brasil slip assigned to a factoring company, 1.5% off until the 20th.
             run.AddTitle(
                 5,
                 {{QStringLiteral("VALOR"), QStringLiteral("21754.83")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("P")},
                  {QStringLiteral("DESCONTO"), QStringLiteral("1.5")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
                  {QStringLiteral("VALOR"), QStringLiteral("21433.33")},
                  {QStringLiteral("CODIGO_BANCO"), 1},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Paulista Fomento Mercantil S.A.")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("64.618.342/0001-52")},
                  {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("1")},
                  {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1666")},
                  {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("21754.83")},
                  {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("0000002864719000000451217")},
                  {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
                  {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("RAZAO_SOCIAL_SACADOR"), S("Óleos Vegetais Cerrado Ltda")},
                  {QStringLiteral("TIPO_PESSOA_SACADOR"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_CPF_SACADOR"), QStringLiteral("13.578.624/0001-32")}});
         },
         // Header; two batches of header, J, J-52, B, trailer.
         12,
         [](const QStringList& records) {
             // The optional J-52 record has the same segment letter as the J before it, so the
             // list alternates: J, J-52, J, J-52.
             const QStringList j = Segments(records, u'J');
             ASSERT_EQ(j.size(), 4);
             EXPECT_EQ(Take(j[0], 9, 9), QStringLiteral("00001J000"));
             // The bar code is put together from its parts: bank 341, currency 9, check digit 3,
             // due date factor 1656, ten digits of value 0000328000 and the 25 digits of the free
             // field, 44 in all. The value is VALOR_DOCUMENTO, 3280.00, and not the title's
             // 3352.20.
             EXPECT_EQ(Take(j[0], 18, 44),
                       QStringLiteral("34193165600003280001090014587271543300212000"));
             EXPECT_EQ(Take(j[0], 62, 30), QStringLiteral("GRAFICA E EDITORA ALVORADA LTD"));
             EXPECT_EQ(Take(j[0], 92, 8), QStringLiteral("10122026"));
             // Paid at the nominal 3352.20 - 65.60 - 6.60; the fine and interest apart.
             EXPECT_EQ(Take(j[0], 100, 15), QStringLiteral("000000000328000"));
             // No discount applies, so this field is zero. The next one holds the surcharges:
             // 65.60 + 6 x 1.10 = 72.20.
             EXPECT_EQ(Take(j[0], 115, 15), QStringLiteral("000000000000000"));
             EXPECT_EQ(Take(j[0], 130, 15), QStringLiteral("000000000007220"));
             // The payment date is followed by the amount paid, in positions 153 to 167. The test
             // of the stored VALOR_REMESSA reads the same field.
             EXPECT_EQ(Take(j[0], 145, 23), QStringLiteral("16122026000000000328000"));
             EXPECT_EQ(Take(j[0], 183, 20), QStringLiteral("7004").leftJustified(20));
             // J-52: payer, payee and drawer.
             EXPECT_EQ(Take(j[1], 9, 11), QStringLiteral("00002J00052"));
             // The type takes one digit and the number fifteen, so a fourteen-digit CNPJ gets one
             // zero in front.
             EXPECT_EQ(Take(j[1], 20, 16), QStringLiteral("2011222333000181"));
             EXPECT_EQ(Take(j[1], 36, 40),
                       QStringLiteral("VANTO INDUSTRIA E COMERCIO").leftJustified(40));
             EXPECT_EQ(Take(j[1], 76, 16), QStringLiteral("2055180732000100"));
             // The Itaú slip has no drawer: the type is still 2 and the number is all zeros. The
             // second slip, just below, has its drawer filled in.
             EXPECT_EQ(Take(j[1], 132, 16), QStringLiteral("2000000000000000"));
             EXPECT_EQ(Take(j[3], 132, 56),
                       QStringLiteral("2013578624000132") +
                           QStringLiteral("OLEOS VEGETAIS CERRADO LTDA").leftJustified(40));
             // 1.5% of 21433.33 is 321.49995: written 321.50, paid 21754.83.
             EXPECT_EQ(Take(j[2], 100, 30), QStringLiteral("000000002175483000000000032150"));
             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 2);
             // The B comes after both the J and the J-52, so it is number 3 of its batch.
             EXPECT_EQ(Take(b[0], 9, 5), QStringLiteral("00003"));
             // Batch trailers: the nominal amounts.
             EXPECT_EQ(Take(records[5], 18, 42),
                       QStringLiteral("000005000000000000328000") + QString(18, u'0'));
             // The second batch has the same five records as the first, so its trailer is record
             // 10. Each batch sums just its own slip.
             EXPECT_EQ(Take(records[10], 18, 24), QStringLiteral("000005000000000002175483"));
         }},
        {"itau_bills.REM",
         [](ItauRun& run) {
             run.AddTitle(
                 6,
                 {{QStringLiteral("VALOR"), QStringLiteral("4612.37")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-18")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-18")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("13")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                  {QStringLiteral("LINHA_DIGITAVEL_BOLETO"),
                   QStringLiteral("836000000460123702170010245873020268121800000006")},
                  {QStringLiteral("NOME_CONTRIBUINTE"), S("Energia Campinas Distribuidora S.A.")}});
             run.AddTitle(
                 7,
                 {{QStringLiteral("VALOR"), QStringLiteral("1284.66")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-21")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-21")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("13")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                  {QStringLiteral("LINHA_DIGITAVEL_BOLETO"),
                   QStringLiteral("826200000121846603840006458721320265122100000001")},
                  {QStringLiteral("NOME_CONTRIBUINTE"), S("Saneamento Campinas S.A.")}});
         },
         6,
         [](const QStringList& records) {
             // A bill's O has no segment B after it. Two bills with a batch header and trailer,
             // and the file's own header and trailer, make the 6 records.
             const QStringList o = Segments(records, u'O');
             ASSERT_EQ(o.size(), 2);
             EXPECT_EQ(Take(o[0], 9, 9), QStringLiteral("00001O000"));
             // The 48 digits of the typed line are written just as they are stored.
             EXPECT_EQ(Take(o[0], 18, 48),
                       QStringLiteral("836000000460123702170010245873020268121800000006"));
             // The name as it stands: no capitals, no accents taken off.
             EXPECT_EQ(Take(o[0], 66, 30), S("Energia Campinas Distribuidora"));
             // The due date, "REA", the amount of 4612.37 twice in fifteen digits, and the payment
             // date. The due date is the title's own, two days after the payment.
             EXPECT_EQ(Take(o[0], 96, 49),
                       QStringLiteral("18122026REA000000000461237000000000461237"
                                      "16122026"));
             EXPECT_EQ(Take(o[0], 175, 20), QStringLiteral("7006").leftJustified(20));
             EXPECT_EQ(Take(o[1], 9, 5), QStringLiteral("00002"));
             // The bill trailer carries the total twice: 4612.37 + 1284.66.
             EXPECT_EQ(Take(records[4], 18, 39),
                       QStringLiteral("000004000000000000589703000000000589703"));
         }},
        {"itau_gps.REM",
         [](ItauRun& run) {
             // Six days late: fine 57.48 and 2.40 a day on top of 28668.67.
             run.AddTitle(
                 8,
                 {{QStringLiteral("VALOR"), QStringLiteral("28740.55")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("57.48")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("2.40")}},
                 Merged(TaxGuide("17"), {{QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), 2100},
                                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")}}));
         },
         // Header, batch header, N, tax B, trailers.
         6,
         [](const QStringList& records) {
             // value(0) gives an empty string when there is no N, so a missing segment shows up as
             // failed comparisons rather than as an access outside the list.
             const QString n = Segments(records, u'N').value(0);
             // "01", then the code 2100, the month 112026 and the fourteen digits of the taxpayer.
             EXPECT_EQ(Take(n, 18, 26), QStringLiteral("01210011202611222333000181"));
             // Four amounts of fourteen digits: the gross 28740.55, the surcharges 57.48 + 6 x
             // 2.40 = 71.88, zeros, and the nominal 28740.55 - 71.88 = 28668.67.
             EXPECT_EQ(Take(n, 44, 56), QStringLiteral("00000002874055"
                                                       "00000000007188"
                                                       "00000000000000"
                                                       "00000002866867"));
             // Just the payment date follows the amounts here, while the DARF writes its due date
             // first.
             EXPECT_EQ(Take(n, 100, 8), QStringLiteral("16122026"));
             EXPECT_EQ(Take(n, 166, 30), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE "));
             EXPECT_EQ(Take(n, 196, 20), QStringLiteral("7008").leftJustified(20));
             // GPS repeats the batch total in 38-51.
             EXPECT_EQ(Take(records[4], 18, 62), QStringLiteral("000004"
                                                                "00000002866867"
                                                                "00000002866867"
                                                                "00000000007188"
                                                                "00000002866867"));
         }},
        {"itau_darf.REM",
         [](ItauRun& run) {
             run.AddTitle(
                 9,
                 {{QStringLiteral("VALOR"), QStringLiteral("9146.80")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-18")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-18")}},
                 Merged(
                     TaxGuide("16"),
                     {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0561")},
                      {QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                      {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("1234567")}}));
         },
         // Header, batch header, N, tax B, trailers.
         6,
         [](const QStringList& records) {
             const QString n = Segments(records, u'N').value(0);
             // "02", the revenue code 0561, type 2 and the CNPJ, the period, and the reference
             // number filled with zeros to seventeen digits.
             EXPECT_EQ(Take(n, 18, 46), QStringLiteral("0205612"
                                                       "11222333000181"
                                                       "30112026"
                                                       "00000000001234567"));
             // Nothing is added or taken off, so 9146.80 stands in both the first and the last of
             // the four amounts. Then come the due date, the 18th, and the payment date, the 16th.
             EXPECT_EQ(Take(n, 64, 72), QStringLiteral("00000000914680"
                                                       "00000000000000"
                                                       "00000000000000"
                                                       "00000000914680"
                                                       "18122026"
                                                       "16122026"));
             // Other guides write zeros in 38-51.
             EXPECT_EQ(Take(records[4], 24, 56), QStringLiteral("00000000914680"
                                                                "00000000000000"
                                                                "00000000000000"
                                                                "00000000914680"));
         }},
        {"itau_darf_simples.REM",
         [](ItauRun& run) {
             // 2424.00 of a gross revenue of 480000.00: 50.5 ten-thousandths, 51 rounded.
             run.AddTitle(
                 10, {{QStringLiteral("VALOR"), QStringLiteral("2424.00")}},
                 Merged(TaxGuide("18"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106")},
                         {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("44.555.666/0001-81")},
                         {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Filial Sul Ltda")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                         {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"),
                          QStringLiteral("480000.00")}}));
         },
         // Header, batch header, N, tax B, trailers.
         6,
         [](const QStringList& records) {
             const QString n = Segments(records, u'N').value(0);
             // The merged taxpayer wins over the one from TaxGuide, so this is company 2's CNPJ.
             // After the period come the revenue of 480000.00 as nine digits of cents, the share
             // 0051 and four blanks that fill the space up to the amounts.
             EXPECT_EQ(Take(n, 18, 46), QStringLiteral("0361062"
                                                       "44555666000181"
                                                       "30112026"
                                                       "048000000"
                                                       "0051"
                                                       "    "));
             EXPECT_EQ(Take(n, 64, 56), QStringLiteral("00000000242400"
                                                       "00000000000000"
                                                       "00000000000000"
                                                       "00000000242400"));
         }},
        {"itau_gare.REM",
         [](ItauRun& run) {
             run.AddTitle(
                 11,
                 {{QStringLiteral("VALOR"), QStringLiteral("36905.12")},
                  {QStringLiteral("DESPESAS"), QStringLiteral("12.50")}},
                 Merged(TaxGuide("22"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0462")},
                         {QStringLiteral("INSCRICAO_ESTADUAL_TRIBUTO"),
                          QStringLiteral("241.085.378.114")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("N-77")},
                         {QStringLiteral("VALOR_HONORARIO"), QStringLiteral("3.10")}}));
         },
         // Header, batch header, N, tax B, trailers.
         6,
         [](const QStringList& records) {
             const QString n = Segments(records, u'N').value(0);
             // The state registration loses its dots, and "N-77" is reduced to its digits and
             // filled with zeros to thirteen places.
             EXPECT_EQ(Take(n, 18, 65), QStringLiteral("0504622"
                                                       "11222333000181"
                                                       "241085378114"
                                                       "0000000000000"
                                                       "112026"
                                                       "0000000000077"));
             // The expenses lower the nominal amount, 36905.12 - 12.50 = 36892.62, but the two
             // amounts between stay at zero: segment B reports the 12.50 instead.
             EXPECT_EQ(Take(n, 83, 72), QStringLiteral("00000003690512"
                                                       "00000000000000"
                                                       "00000000000000"
                                                       "00000003689262"
                                                       "16122026"
                                                       "16122026"));
             // GARE's segment B: the supplier's phone and the guide's charges.
             const QString b = Segments(records, u'B').value(0);
             // The phone "(11) 3288-4100" becomes ten digits and a blank in eleven positions. The
             // expenses of 12.50 and the fee of 3.10 follow; the fee leaves the nominal amount in
             // segment N as it is.
             EXPECT_EQ(Take(b, 128, 39), QStringLiteral("1132884100 "
                                                        "00000000001250"
                                                        "00000000000310"));
         }},
        {"itau_ipva.REM",
         [](ItauRun& run) {
             // 3% off for a single payment, as a rebate.
             run.AddTitle(
                 12,
                 {{QStringLiteral("VALOR"), QStringLiteral("3845.60")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("115.37")}},
                 Merged(TaxGuide("25"),
                        {{QStringLiteral("EXERCICIO"), QStringLiteral("2026")},
                         {QStringLiteral("RENAVAM"), QStringLiteral("784512302")},
                         {QStringLiteral("UNIDADE_FEDERATIVA"), QStringLiteral("SP")},
                         {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("06291")},
                         {QStringLiteral("PLACA"), QStringLiteral("FJH2E41")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("1")}}));
         },
         // Header, batch header, N, tax B, trailers.
         6,
         [](const QStringList& records) {
             const QString n = Segments(records, u'N').value(0);
             EXPECT_EQ(Take(n, 18, 49), QStringLiteral("07    2"
                                                       "11222333000181"
                                                       "2026"
                                                       "784512302"
                                                       "SP"
                                                       "06291"
                                                       "0000241"
                                                       "1"));
             // The rebate is added back to the amount: 3845.60 + 115.37 = 3960.97. That sum stands
             // in the first and the third field, with the rebate between them.
             EXPECT_EQ(Take(n, 67, 58), QStringLiteral("00000000396097"
                                                       "00000000011537"
                                                       "00000000396097"
                                                       "16122026"
                                                       "16122026"));
             // IPVA reports its discounts in 38-51.
             EXPECT_EQ(Take(records[4], 24, 56), QStringLiteral("00000000396097"
                                                                "00000000011537"
                                                                "00000000000000"
                                                                "00000000396097"));
         }},
        {"itau_dpvat.REM",
         [](ItauRun& run) {
             // The same vehicle fields as the IPVA case, but without a rebate, so positions 38 to
             // 51 of the batch trailer are zeros.
             run.AddTitle(
                 13, {{QStringLiteral("VALOR"), QStringLiteral("101.16")}},
                 Merged(TaxGuide("27"),
                        {{QStringLiteral("EXERCICIO"), QStringLiteral("2026")},
                         {QStringLiteral("RENAVAM"), QStringLiteral("784512302")},
                         {QStringLiteral("UNIDADE_FEDERATIVA"), QStringLiteral("SP")},
                         {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("06291")},
                         {QStringLiteral("PLACA"), QStringLiteral("FJH2E41")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("0")}}));
         },
         // Header, batch header, N, tax B, trailers.
         6,
         [](const QStringList& records) {
             const QString n = Segments(records, u'N').value(0);
             // The guide's own number, 08, and four blanks where the guides with a revenue code
             // write theirs.
             EXPECT_EQ(Take(n, 18, 6), QStringLiteral("08    "));
             EXPECT_EQ(Take(records[4], 24, 28), QStringLiteral("00000000010116"
                                                                "00000000000000"));
         }},
        {"itau_pix_key.REM",
         [](ItauRun& run) {
             run.AddTitle(
                 14, {{QStringLiteral("VALOR"), QStringLiteral("2990.00")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("45")},
                  {QStringLiteral("CODIGO_BANCO"), 77},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
                   S("Tecnologia Campinas Sistemas Ltda")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("28.769.041/0001-66")},
                  {QStringLiteral("TIPO_CHAVE"), QStringLiteral("02")},
                  {QStringLiteral("CHAVE_PIX"),
                   QStringLiteral("financeiro@tecnocampinas.com.br")}});
         },
         6,
         [](const QStringList& records) {
             const QString a = Segments(records, u'A').value(0);
             // The item has a PIX key and no branch or account, so the account part is left blank
             // instead of being filled with zeros.
             EXPECT_EQ(Take(a, 18, 26), QStringLiteral("009") + QString(23, u' '));
             // After "009" come the eight digits of CODIGO_ISPB seeded for bank 77, so this field
             // depends on the BANCO row and not on the item alone.
             EXPECT_EQ(Take(a, 102, 18), QStringLiteral("009"
                                                        "00416968"
                                                        "04"
                                                        "00000"));
             const QString b = Segments(records, u'B').value(0);
             // The key type 02 fills the positions that are blank for other credits.
             EXPECT_EQ(Take(b, 15, 18), QStringLiteral("02 228769041000166"));
             // The key takes the hundred positions that hold the supplier's e-mail in the other
             // credits, and goes out in capitals as that e-mail does.
             EXPECT_EQ(Take(b, 128, 100),
                       QStringLiteral("FINANCEIRO@TECNOCAMPINAS.COM.BR").leftJustified(100));
         }},
        {"itau_pix_qr.REM",
         [](ItauRun& run) {
             run.AddTitle(
                 15, {{QStringLiteral("VALOR"), QStringLiteral("5640.00")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("47")},
                  {QStringLiteral("CODIGO_BANCO"), 77},
                  {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0001")},
                  {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("2207456")},
                  {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("9")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
                   S("Manutenção Industrial Souza & Filhos Ltda")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("37.416.259/0001-28")},
                  {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
                  {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("TIPO_CHAVE"), QStringLiteral("03")},
                  {QStringLiteral("CHAVE_PIX"), QStringLiteral("37416259000128")},
                  {QStringLiteral("PIX_QRCODE"),
                   QStringLiteral(
                       "pix.inter.example/qr/v2/cobv/8c2d4f6a1b3e4d5f9a7c0e2b4d6f8a1c")}});
         },
         // Header, batch header, A, B, J, J-52, trailers.
         8,
         [](const QStringList& records) {
             // One item gives four detail records with a single running sequence: A and B as for a
             // credit, then J and J-52 as for a slip.
             EXPECT_EQ(Take(records[2], 9, 6), QStringLiteral("00001A"));
             EXPECT_EQ(Take(records[3], 9, 6), QStringLiteral("00002B"));
             EXPECT_EQ(Take(records[4], 9, 6), QStringLiteral("00003J"));
             EXPECT_EQ(Take(records[5], 9, 6), QStringLiteral("00004J"));
             // Unlike the PIX key transfer, this item has a branch and an account, so they are
             // written in the same form as for a TED.
             EXPECT_EQ(Take(records[2], 18, 26), QStringLiteral("00007700001 000002207456 9"));
             EXPECT_EQ(Take(records[2], 105, 15), QStringLiteral("00416968"
                                                                 "04"
                                                                 "00000"));
             // Not a PIX key transfer: no key type, the e-mail.
             EXPECT_EQ(Take(records[3], 15, 3), QStringLiteral("   "));
             // The J has no bar code and is paid at the gross amount.
             EXPECT_EQ(Take(records[4], 18, 44), QString(44, u'0'));
             EXPECT_EQ(Take(records[4], 100, 15), QStringLiteral("000000000564000"));
             // The address keeps its small letters, unlike the names and the e-mail, because the
             // path of a web address may depend on case. It fills 77 positions and the key the
             // next 32.
             EXPECT_EQ(
                 Take(records[5], 132, 109),
                 QStringLiteral("pix.inter.example/qr/v2/cobv/8c2d4f6a1b3e4d5f9a7c0e2b4d6f8a1c")
                         .leftJustified(77) +
                     QStringLiteral("37416259000128").leftJustified(32));
             // The batch total counts the item once.
             EXPECT_EQ(Take(records[6], 18, 24), QStringLiteral("000006000000000000564000"));
         }},
    };
}

// GoogleTest finds this function through the namespace of GoldenCase, so the two have to stay
// together. Without it the parameter would be printed as raw bytes, pointers included.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// Adds the parameter to the fixture, so that the golden cases run on the same seeded data as the
// TEST_F tests.
class ItauGolden : public ItauRun, public ::testing::WithParamInterface<GoldenCase> {};

// Runs one case from its rows to its file. The checks on the file header, the first batch header
// and the file trailer hold for all kinds of batch, and the case's own check comes last.
TEST_P(ItauGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // The whole list is compared, so any additional message or warning to the user fails the test
    // as well.
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // Compares the whole file, including positions that no check below reads. The checks on single
    // fields then show which part of a record is off.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // This has to be an ASSERT: the code below, and the case's own check, index into the records
    // and must not run on a file of another size.
    ASSERT_EQ(records.size(), c.records);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 240) << record.toStdString();
    }
    const QString& header = records.front();
    EXPECT_EQ(Take(header, 1, 17), QStringLiteral("34100000      080"));
    EXPECT_EQ(Take(header, 18, 15), QStringLiteral("211222333000181"));
    // Five digits of branch, a blank, twelve digits of account, a blank and the check digit, which
    // is stored as 'x' and written in capitals.
    EXPECT_EQ(Take(header, 53, 20), QStringLiteral("00912 000000045188 X"));
    EXPECT_EQ(Take(header, 73, 30), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE "));
    // The bank's name is a fixed text and not the NOME of the BANCO row, which is "Itaú Unibanco
    // S.A.".
    EXPECT_EQ(Take(header, 103, 30), QStringLiteral("BANCO ITAU SA").leftJustified(30));
    // "1", the current day of the run, the 15th and not the payment date, and the time that the
    // fixture fixes at 09:30:05.
    EXPECT_EQ(Take(header, 143, 29), QStringLiteral("1"
                                                    "15122026"
                                                    "093005") +
                                         QString(14, u'0'));
    const QString& batchHeader = records[1];
    // Positions 10 to 13, the service type and the modality, differ from case to case, so they are
    // copied from the record itself and not checked here.
    EXPECT_EQ(Take(batchHeader, 1, 17),
              QStringLiteral("34100011C") + Take(batchHeader, 10, 4) + QStringLiteral("040 "));
    EXPECT_EQ(Take(batchHeader, 143, 30), QStringLiteral("RUA DIREITA 100").leftJustified(30));
    // Every letter in capitals, accents taken off: "São Paulo" is "SAO PAULO".
    EXPECT_EQ(Take(batchHeader, 193, 30), QStringLiteral("SAO PAULO           01002000SP"));
    const QString& trailer = records.back();
    EXPECT_EQ(Take(trailer, 1, 17), QStringLiteral("34199999         "));
    // The file trailer counts the records of the whole file, itself included, in six digits with
    // zeros in front.
    EXPECT_EQ(Take(trailer, 24, 6),
              QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0')));
    c.check(records);
}

// Without room to keep the items between the passes, the writing pass reads them from the
// database again, and the file is the same.
TEST_P(ItauGolden, IsTheSameWhenTheItemsCannotBeKept) {
    GetParam().setUp(*this);
    ExpectGoldenWithoutKeptItems(QLatin1String(GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(BatchKinds, ItauGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             // GoogleTest wants unique names made of letters and digits and
                             // advises against underscores. Cutting the four characters of ".REM"
                             // and removing the underscores turns itau_pix_qr.REM into itaupixqr.
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailers
// ---------------------------------------------------------------------------------------------

TEST_F(ItauRun, CountersAndTrailersCarryTheLastFormIntoAnEmptyBatch) {
    // Batches: 20/01 without items, 22/13 with one bill, 22/41 without items.
    AddBatchWithoutItems(90, "20", "01");
    AddTitle(6, {{QStringLiteral("VALOR"), QStringLiteral("4612.37")}},
             {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("13")},
              {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
              {QStringLiteral("LINHA_DIGITAVEL_BOLETO"),
               QStringLiteral("836000000460123702170010245873020268121800000006")}});
    AddBatchWithoutItems(91, "22", "41");

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    const QStringList records = Records(FilePath());
    // The file's header and trailer are 2 records, the two empty batches 2 each and the bill's
    // batch 3, which makes 9.
    ASSERT_EQ(records.size(), 9);
    // An empty first batch: header and the first trailer form, without amounts.
    EXPECT_EQ(Take(records[1], 1, 16), QStringLiteral("34100011C2001040"));
    // The count of 2 is the batch header and the trailer. The 36 zeros are the amounts of the form
    // that closes a batch of credits.
    EXPECT_EQ(Take(records[2], 1, 59),
              QStringLiteral("34100015         000002") + QString(36, u'0'));
    EXPECT_EQ(Take(records[2], 60, 171), QString(171, u' '));
    // The bill's batch: header, O and trailer.
    EXPECT_EQ(Take(records[5], 1, 56),
              QStringLiteral("34100025         000003000000000000461237000000000461237"));
    // The empty batch after it closes with the bill form.
    EXPECT_EQ(Take(records[6], 1, 16), QStringLiteral("34100031C2241040"));
    // In a file of credits, modality 41 closes with 36 digits of amounts. Here there are 33, 18
    // and then 15, the form of the bill before it: a batch without details has nothing that would
    // select another form.
    EXPECT_EQ(Take(records[7], 1, 56),
              QStringLiteral("34100035         000002") + QString(33, u'0'));
    EXPECT_EQ(Take(records[7], 57, 174), QString(174, u' '));
    // Three batches, nine records.
    EXPECT_EQ(Take(records[8], 18, 12), QStringLiteral("000003000009"));

    // Every record counts; headers and trailers, and the file trailer once more, are control
    // records: nine records, eight of control, one detail.
    EXPECT_DOUBLE_EQ(outcome.confirmation.RecordCount, 9);
    // The file's header and trailer and three pairs of batch header and trailer are 8 control
    // records, which leaves the bill's O as the only detail.
    EXPECT_DOUBLE_EQ(outcome.confirmation.ControlRecordCount, 8);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 4612.37);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 4612.37);
}

// ---------------------------------------------------------------------------------------------
// Payments larger than a batch or a file can number
// ---------------------------------------------------------------------------------------------

// Batches 20/01, 22/13 and 22/17: credits of 100.00, 200.00 and 400.00 (two records each), one
// bill, and two GPS guides of 10.00 with 1.50 of expenses and one of 20.00 with 2.50.
void AddLargePayment(ItauRun& run) {
    // The credits take keys 1 to 3, the guides 4 to 6 and the bill 7. The bill is added last, yet
    // its batch 22/13 comes before the guides' 22/17 in the file, so the order of the batches does
    // not follow the order of insertion.
    int key = 1;
    for (const char* value : {"100.00", "200.00", "400.00"}) {
        run.AddTitle(key++, {{QStringLiteral("VALOR"), QString::fromLatin1(value)}}, ItauCredit());
    }
    for (const auto& [value, expenses] :
         {std::pair{"10.00", "1.50"}, std::pair{"10.00", "1.50"}, std::pair{"20.00", "2.50"}}) {
        // The expenses come off each guide, so the nominal amounts are 8.50, 8.50 and 17.50. The
        // trailers checked below add up these and not the values given here.
        run.AddTitle(
            key++,
            {{QStringLiteral("VALOR"), QString::fromLatin1(value)},
             {QStringLiteral("DESPESAS"), QString::fromLatin1(expenses)}},
            Merged(TaxGuide("17"), {{QStringLiteral("EXERCICIO"), QStringLiteral("112026")},
                                    {QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), 2100}}));
    }
    run.AddTitle(key, {{QStringLiteral("VALOR"), QStringLiteral("4612.37")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("13")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                  {QStringLiteral("LINHA_DIGITAVEL_BOLETO"),
                   QStringLiteral("836000000460123702170010245873020268121800000006")}});
}

TEST_F(ItauRun, ABatchTooLargeToNumberGoesOnInTheNextBatchOfItsKind) {
    // Four detail records to a batch, whether the sequence or the trailer's count is what stops:
    // two credits, or two guides, and no item split between batches.
    Cnab240Limits bySequence = itau::kLimits;
    // Limits the sequence number of the details. An item needs two of them here, so the third
    // credit would need 5 and 6 and has to open a new batch.
    bySequence.batchSequence = 4;
    Cnab240Limits byRecordCount = itau::kLimits;
    // This count includes the batch header and trailer, so 6 records leave room for the same four
    // details as the other limit.
    byRecordCount.batchRecords = 6;
    const std::vector<std::pair<const char*, Cnab240Limits>> cases{
        {"sequence", bySequence}, {"batch record count", byRecordCount}};
    // Keeps the file of the first case, so that the second can be compared with it byte by byte.
    QByteArray first;
    for (const auto& [name, lowered] : cases) {
        SCOPED_TRACE(name);
        // Removes what the case before left behind: its file, its rows and the payment's
        // situation. Without this the second pass would add the same titles to a payment that has
        // already been sent.
        for (const QString& file : FilesWritten()) {
            QFile::remove(Directory() + file);
        }
        // The items go first, then the modalities and the titles they refer to.
        Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR");
        Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        AddLargePayment(*this);
        // Has to come before Run(), since NewLayout() copies the limits into the layout.
        limits = lowered;

        const Outcome outcome = Run();

        ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        ASSERT_EQ(Situation(), QStringLiteral("E")) << UiLines().join(u'\n').toStdString();
        const QStringList records = Records(FilePath());
        // Two records for the file, ten for the headers and trailers of five batches, and 13
        // details: six for the credits, one for the bill and six for the guides.
        ASSERT_EQ(records.size(), 25);
        // Record type (8), batch number, and for details their sequence and segment.
        QStringList shape;
        // Reduces each record to its batch number and type, with sequence and segment for details.
        // One comparison then shows where batches end, that the sequence starts again at 1 and
        // that no A or N is separated from its B.
        for (const QString& record : records) {
            shape << Take(record, 4, 4) + Take(record, 8, 1) +
                         (Take(record, 8, 1) == u"3" ? Take(record, 9, 6) : QString());
        }
        // The bill's batch and the guides' move on by the batch split off before them.
        EXPECT_EQ(shape, QStringList({"00000", //
                                      "00011",       "0001300001A", "0001300002B", "0001300003A",
                                      "0001300004B", "00015",                               //
                                      "00021",       "0002300001A", "0002300002B", "00025", //
                                      "00031",       "0003300001O", "00035",                //
                                      "00041",       "0004300001N", "0004300002B", "0004300003N",
                                      "0004300004B", "00045",                               //
                                      "00051",       "0005300001N", "0005300002B", "00055", //
                                      "99999"}));
        // Each header repeats its batch's service type and modality.
        EXPECT_EQ(Take(records[1], 9, 5), QStringLiteral("C2001"));
        EXPECT_EQ(Take(records[7], 9, 5), QStringLiteral("C2001"));
        EXPECT_EQ(Take(records[14], 9, 5), QStringLiteral("C2217"));
        EXPECT_EQ(Take(records[20], 9, 5), QStringLiteral("C2217"));
        // Each trailer counts and sums its own batch: 300.00 then 400.00 of credits; the guides
        // 17.00 with 3.00 of surcharges, then 17.50 with 2.50.
        EXPECT_EQ(Take(records[6], 18, 24), QStringLiteral("000006000000000000030000"));
        EXPECT_EQ(Take(records[10], 18, 24), QStringLiteral("000004000000000000040000"));
        EXPECT_EQ(Take(records[19], 18, 62), QStringLiteral("000006"
                                                            "00000000001700"
                                                            "00000000001700"
                                                            "00000000000300"
                                                            "00000000001700"));
        EXPECT_EQ(Take(records[23], 18, 62), QStringLiteral("000004"
                                                            "00000000001750"
                                                            "00000000001750"
                                                            "00000000000250"
                                                            "00000000001750"));
        // Five batches, 25 records.
        EXPECT_EQ(Take(records[24], 18, 12), QStringLiteral("000005000025"));
        EXPECT_DOUBLE_EQ(outcome.confirmation.RecordCount, 25);
        // The file's header and trailer and five pairs of batch header and trailer; the other 13
        // records are details.
        EXPECT_DOUBLE_EQ(outcome.confirmation.ControlRecordCount, 12);
        // The first pass stores its file and the second must match it byte for byte, so the limit
        // that forces the split leaves no trace in the file.
        if (first.isEmpty()) {
            first = Bytes(FilePath());
        } else {
            EXPECT_EQ(Bytes(FilePath()), first);
        }
    }
}

TEST_F(ItauRun, ABatchThatExactlyFillsItsNumberingIsNotSplit) {
    AddLargePayment(*this);
    // Six detail records to a batch: three credits, or three guides, fill their batches.
    limits.batchSequence = 6;
    // The file's header and trailer, three pairs of batch header and trailer and 13 details make
    // 21. With the limit at that same number, a check that refused the limit itself would fail
    // here.
    limits.fileRecords = 21; // exactly the file's records

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    ASSERT_EQ(Situation(), QStringLiteral("E")) << UiLines().join(u'\n').toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 21);
    // The B of the third credit has number 6, the last one allowed, and is still in batch 1.
    EXPECT_EQ(Take(records[7], 1, 14), QStringLiteral("3410001300006B"));
    // The trailer counts 8 records: six details, the batch header and itself. The limit lowered
    // here applies to the sequence alone, so the 8 is no obstacle.
    EXPECT_EQ(Take(records[8], 1, 8) + Take(records[8], 18, 6), QStringLiteral("34100015000008"));
    EXPECT_EQ(Take(records[18], 1, 14), QStringLiteral("3410003300006B"));
    EXPECT_EQ(Take(records[19], 1, 8) + Take(records[19], 18, 6), QStringLiteral("34100035000008"));
    EXPECT_EQ(Take(records[20], 18, 12), QStringLiteral("000003000021"));
}

// A payment that is too large gets one log row, no file and an unchanged situation. The last case
// sets both limits to exactly what the file needs and must be accepted, which fixes the border
// between the two outcomes.
TEST_F(ItauRun, APaymentItsFileCannotNumberIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        // A case lowers one of the two limits and leaves the other well above what the file needs,
        // so the message can come from one cause only.
        qint64 fileRecords;
        qint64 batchNumber;
        // Starts with the title and the supplier, both 0 here because the finding is about the
        // whole payment. An empty list means that the payment is accepted.
        QStringList expected; // log rows
    };
    // Split at four detail records the file holds five batches and 25 records.
    for (const Case& c : std::vector<Case>{
             {"records",
              24,
              9999,
              {S("0|0|Pagamento excede o limite do arquivo: 25 registros, o leiaute aceita no "
                 "máximo 24!")}},
             {"batches",
              999999,
              4,
              {S("0|0|Pagamento excede o limite do arquivo: 5 lotes, o leiaute aceita no máximo "
                 "4!")}},
             {"both at the limit", 25, 5, {}}}) {
        SCOPED_TRACE(c.name);
        // The log is compared as a whole, so rows from the case before have to go first.
        Exec("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR");
        Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR");
        for (const QString& file : FilesWritten()) {
            QFile::remove(Directory() + file);
        }
        AddLargePayment(*this);
        // Forces the split into five batches; without it the same titles would fit into three
        // batches and 21 records, and neither limit would be passed.
        limits.batchSequence = 4;
        limits.fileRecords = c.fileRecords;
        limits.batchNumber = c.batchNumber;

        Run();

        EXPECT_EQ(LogRows(), c.expected);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(Situation(), QStringLiteral("E"));
            EXPECT_EQ(Records(FilePath()).size(), 25);
            // The accepted run leaves the payment at 'E' with a file name. Setting it back lets a
            // case placed after this one start from an open payment; a refused payment is still at
            // 'A' and needs nothing.
            Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        } else {
            // Nothing at all may be in the directory, so the refusal has to come before a file is
            // created.
            EXPECT_EQ(FilesWritten(), QStringList());
            EXPECT_EQ(Situation(), QStringLiteral("A"));
        }
    }
}

// Compares three places that must agree: the VALOR_REMESSA stored with the item, the amount paid
// in its J, and the totals of the batch trailers. For these slips that is 3280.00 + 21754.83 =
// 25034.83.
TEST_F(ItauRun, EachTitleItemKeepsThePaymentValueItsSegmentCarried) {
    // A slip paid late with a fine and one with an early-payment discount.
    for (const GoldenCase& c : GoldenCases()) {
        // Borrows the rows of the golden case, found by its name. If that name changes, nothing is
        // added and the assertions below fail.
        if (QLatin1String(c.golden) == QLatin1String("itau_slips.REM")) {
            c.setUp(*this);
        }
    }
    ASSERT_EQ(Run().error, QString());
    ASSERT_EQ(Situation(), QStringLiteral("E"));

    const QStringList records = Records();
    int items = 0;
    qint64 sum = 0;
    for (const QString& j : Segments(records, u'J')) {
        // Positions 18 and 19 hold "52" in a J-52, where a J has the start of its bar code, here
        // 34 and 00. A J-52 has no amount, so it is passed over. A slip from a bank whose code
        // begins with 52 would be mistaken for one.
        if (Take(j, 18, 2) == u"52") {
            continue;
        }
        // The item's own number stands here, filled with blanks, and leads back to its row in the
        // database.
        const QString key = Take(j, 183, 20).trimmed();
        SCOPED_TRACE(key.toStdString());
        const QVariant stored =
            db_.Scalar(QStringLiteral("SELECT VALOR_REMESSA FROM "
                                      "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO = :item"),
                       {{QStringLiteral("item"), key}});
        ASSERT_FALSE(stored.isNull());
        // Positions 153 to 167 hold the amount paid, after the payment date that starts at 145.
        // Both sides are compared in cents.
        EXPECT_EQ(text::AmountToCents(stored), Take(j, 153, 15).toLongLong());
        sum += text::AmountToCents(stored);
        ++items;
    }
    // Without this count the test would also pass on a file in which the loop found no J at all.
    EXPECT_EQ(items, 2);
    qint64 trailers = 0;
    for (const QString& record : records) {
        // Type 5 is a batch trailer, whose total takes 18 digits from position 24.
        if (Take(record, 8, 1) == u"5") {
            trailers += Take(record, 24, 18).toLongLong();
        }
    }
    EXPECT_EQ(sum, trailers);
}

TEST_F(ItauRun, AmountWrittenIsTheGrossAmountWhileTheBatchTotalIsWhatIsPaid) {
    // A slip paid late: 100.00 gross, of which 2.00 fine.
    AddTitle(4,
             {{QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-15")},
              {QStringLiteral("MULTA"), QStringLiteral("2.00")}},
             {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
              {QStringLiteral("CODIGO_BANCO"), 1},
              {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1662")},
              {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("98.00")}});

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    // The title's VALOR is not given, so the fixture's default of 100.00 is the gross amount.
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 100.00);
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 7);
    // The title was due on the 15th and is paid on the 16th, so the fine applies: 100.00 - 2.00 =
    // 98.00 nominal, no discount, and 2.00 of surcharges.
    EXPECT_EQ(Take(records[2], 100, 45), QStringLiteral("000000000009800"
                                                        "000000000000000"
                                                        "000000000000200"));
    // The trailer adds up nominal amounts and AmountWritten gross ones, so the two differ whenever
    // an item has charges: 98.00 against 100.00 here.
    EXPECT_EQ(Take(records[5], 24, 18), QStringLiteral("000000000000009800"));
}

// The null replaces the fixture's default service type of 20. With no batch to open, the trailer
// counts zero batches and one record, itself, and the file is kept under the .ERRO name while the
// payment stays at 'A'.
TEST_F(ItauRun, WithoutBatchesTheFileIsTheTrailerAlone) {
    // A transfer without a service type belongs to no batch.
    AddTransfer(9001, {{QStringLiteral("FINALIDADE_DOC"), QVariant()}});

    const Outcome outcome = Run();

    // A file without its header: the check keeps it back.
    EXPECT_EQ(Bytes(FilePath() + QStringLiteral(".ERRO")),
              QByteArray("34199999         000000000001") + QByteArray(211, ' ') + "\r\n");
    EXPECT_TRUE(UiLines().contains(QStringLiteral(
        "[information] Problemas com o Header do arquivo, tente gerá-lo novamente!")))
        << UiLines().join(u'\n').toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// RoundedQuotient throws on a zero divisor, so a missing revenue must not reach it. The run
// succeeds instead and writes zeros for both the revenue and the share.
TEST_F(ItauRun, DarfSimplesWithoutGrossRevenueStatesNoShare) {
    AddTitle(
        10, {{QStringLiteral("VALOR"), QStringLiteral("2424.00")}},
        Merged(TaxGuide("18"), {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106")},
                                {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), QVariant()}}));

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    // The N is the third record, after the file header and the batch header.
    const QString n = Records(FilePath()).value(2);
    EXPECT_EQ(Take(n, 47, 17), QStringLiteral("000000000"
                                              "0000"
                                              "    "));
}

// ---------------------------------------------------------------------------------------------
// Validation, recording and errors
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    const char* name;
    // Replaces the fixture's defaults. A field that should be missing therefore has to be given as
    // blank or null, because leaving it out would bring the default back.
    QVariantMap modality; // of title 1, unless it is a transfer case
    QVariantMap transfer; // overrides of transfer 9001; empty: no transfer
    QStringList expected; // "title|supplier|text"
};

// Each case lists all the log rows it expects, so an additional finding fails it too. A title
// without a modality gives two findings, one from each of two checks, while a transfer without a
// modality and a service type gives a single one.
std::vector<ValidationCase> ValidationCases() {
    const QString blankModality =
        QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    return {
        {"a complete credit passes", ItauCredit(), {}, {}},
        {"a title without modality",
         Merged(ItauCredit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral(" ")}}),
         {},
         {QStringLiteral("1|100|") + blankModality,
          QStringLiteral("1|100|Modalidade/Lançamento de pagamento inválida ou não preenchida!")}},
        {"a title without service type",
         Merged(ItauCredit(), {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("  ")}}),
         {},
         {QStringLiteral("1|100|\"Tipo de Serviço\" inválido ou não preenchido!")}},
        {"a bill without its typed line",
         {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("19")},
          {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")}},
         {},
         {QStringLiteral(
             "1|100|\"Pagamento\" obriga que seja informado a linha digitável do boleto!")}},
        {"a modality the layout does not know",
         Merged(ItauCredit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("99")}}),
         {},
         {QStringLiteral("1|100|Modalidade de pagamento 99 não é aceita pelo leiaute do Itaú!")}},
        {"a transfer of a modality the layout does not know",
         ItauCredit(),
         {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")}},
         {QStringLiteral("0|2|Modalidade de pagamento 11 não é aceita pelo leiaute do Itaú!")}},
        {"a transfer without modality: the common check only",
         ItauCredit(),
         {{QStringLiteral("MODALIDADE_PAGAMENTO"), QVariant()},
          {QStringLiteral("FINALIDADE_DOC"), QVariant()}},
         {QStringLiteral("0|2|") + blankModality}},
    };
}

TEST_F(ItauRun, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the payment is reset first; otherwise the findings of
        // one case would be counted in the next.
        ResetPayment();
        AddTitle(1, {}, c.modality);
        // An empty map means that the case has no transfer, not that it has one with the default
        // values.
        if (!c.transfer.isEmpty()) {
            AddTransfer(9001, c.transfer);
        }

        Run();

        ExpectValidation(c.expected);
    }
}

// Sending from account 10 moves its counter from the seeded 86 to 87. Account 30 has a parameter
// row in the same table and must stay at 150, so an update that forgot to name the account would
// be caught here.
TEST_F(ItauRun, RecordingAdvancesOnlyThePayingAccountsCounter) {
    AddTitle(1, {}, ItauCredit());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    EXPECT_EQ(Counter(kPayingAccount), 87);
    EXPECT_EQ(Counter(kOtherAccount), 150);
}

TEST_F(ItauRun, AnItemThatCannotBeWrittenStopsTheRunAndLeavesNoFile) {
    // The first title is complete, so the run has a good item to write besides the one that fails.
    AddTitle(1, {}, ItauCredit());
    // A discount that is not a number: the item cannot be written.
    AddTitle(2,
             {{QStringLiteral("DESCONTO"), QStringLiteral("5%")},
              {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-20")}},
             ItauCredit());

    const Outcome outcome = Run();

    // The message gives the path of the file first and then the cause, with the text that could
    // not be read as a number.
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("Erro ao gravar o arquivo ") + FilePath()))
        << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("\"5%\" is not a decimal number")))
        << outcome.error.toStdString();
    // Not even the temporary: an incomplete file is never left where someone could send it.
    EXPECT_EQ(QDir(Directory()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    // Neither the situation nor the counter has moved, so the payment can be sent again once the
    // discount is corrected, and no number is lost.
    EXPECT_EQ(Counter(kPayingAccount), 86);
}

} // namespace
} // namespace vanto::remittance
