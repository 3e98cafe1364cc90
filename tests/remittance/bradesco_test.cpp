/*
 * Checks how the items of a payment become the Bradesco remittance file: the charge arithmetic,
 * the validation before writing, and the fixed-width records. The charge tests are pure and feed a
 * table of inputs to ComputeCharges. The others work on a database that BradescoRun fills with
 * companies, accounts and suppliers: a test adds titles or transfers first, then runs the layout,
 * then reads back the log, the UI lines, the file and the payment's situation. In these runs an
 * accepted file moves the situation from "A" to "E", while a finding, a record of the wrong length
 * or an empty payment leaves it at "A".
 */
#include "remittance/layouts/bradesco.h"
#include "text/money.h"

#include "common/errors.h"
#include "layout_fixture.h"
#include "remittance/record.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vanto::remittance {
namespace {

using bradesco::ChargeInput;
using bradesco::Charges;
using bradesco::ComputeCharges;
using bradesco::Decimal;
using testing::Merged;

// ---------------------------------------------------------------------------------------------
// Charge arithmetic
// ---------------------------------------------------------------------------------------------

const QDate kPaymentDate(2026, 12, 16);
// One day before the payment date, which lets the cases tell which of the two dates a rule uses.
// The fixed discount is measured against the payment date, while the daily discount counts its
// days from today. A discount date of 15/12 is therefore already expired here, although it is
// today.
const QDate kToday(2026, 12, 15);

// A title of 1000.00 paid by Bradesco credit, due on the payment date, without charges.
ChargeInput Title() {
    // Amounts are whole cents, so a gross of 100000 is 1000.00. The helpers below take and return
    // this struct by value, so each case can change its own copy without touching another.
    ChargeInput input;
    input.modality = QStringLiteral("01");
    input.gross = 100000;
    input.originalDueDate = kPaymentDate;
    return input;
}

// 5.00 off until 20/12, and 0.10 a day for every day the payment comes before the 20th.
ChargeInput WithDiscounts(ChargeInput input) {
    // Mantissa 500 with scale 2 is 5.00. The same member holds an amount here and a percentage
    // once percentDiscount is set, as the percentage cases do.
    input.discount = Decimal{500, 2};
    input.discountDate = QDate(2026, 12, 20);
    input.dailyDiscount = 10;
    // This replaces whatever due date the input came with. In WithDiscounts(Late(Title())) the due
    // date therefore ends as 20/12 while daysLate stays 6, so the order of nesting matters.
    input.originalDueDate = QDate(2026, 12, 20);
    return input;
}

// Six days late: expenses 2.00, fine 3.00, 0.50 a day of interest.
ChargeInput Late(ChargeInput input) {
    // ComputeCharges is handed the days late and the interest already worked out: 6 days × 50 =
    // 300. The fine is also 300, so a case that has to tell fine and interest apart must change
    // one of them.
    input.daysLate = 6;
    input.expenses = 200;
    input.fine = 300;
    input.dailyInterest = 50;
    input.lateInterest = 300;
    input.originalDueDate = QDate(2026, 12, 10);
    return input;
}

// One row of the charge table. Members of `expected` that a case leaves out are still compared, at
// their default, so a row also states which parts must stay empty.
struct ChargeCase {
    const char* name;
    ChargeInput input;
    Charges expected;
};

// Except for modality 31 and for transfers, the document amount in these rows is gross +
// deductions − additions: the gross is what gets paid, and the charges are undone to get back to
// the face of the title. With 1500 of deductions, 100000 becomes 101500; with 500 of additions it
// becomes 99500.
std::vector<ChargeCase> ChargeCases() {
    std::vector<ChargeCase> cases;
    {
        ChargeInput input = WithDiscounts(Title());
        input.rebate = 1000;
        // The rebate fills the first deduction slot and the fixed discount the second: 1000 + 500
        // = 1500. The daily discount would have been 5 × 10 = 50, but there is no slot left for
        // it.
        cases.push_back({"rebate and a valid fixed discount leave the daily discount out",
                         input,
                         {.rebatePart = 1000,
                          .discountPart = 500,
                          .deductions = 1500,
                          .documentAmount = 101500,
                          .discountField = 1500}});
    }
    // Five days from today to the original due date: 0.50 of daily discount.
    cases.push_back({"without rebate the fixed discount is the rebate part, the daily on top",
                     WithDiscounts(Title()),
                     {.rebatePart = 500,
                      .discountPart = 50,
                      .deductions = 550,
                      .documentAmount = 100550,
                      .discountField = 550}});
    {
        ChargeInput input = WithDiscounts(Title());
        input.rebate = 1000;
        // The discount ends on 15/12 and the payment is on 16/12, so the fixed discount is lost
        // and its slot falls to the daily one: 5 days × 10 = 50, giving 1000 + 50 = 1050.
        input.discountDate = QDate(2026, 12, 15);
        cases.push_back({"rebate with an expired fixed discount takes the daily discount",
                         input,
                         {.rebatePart = 1000,
                          .discountPart = 50,
                          .deductions = 1050,
                          .documentAmount = 101050,
                          .discountField = 1050}});
    }
    {
        ChargeInput input = WithDiscounts(Title());
        input.rebate = 1000;
        // The discount date is still valid here; it is the zero value that makes the fixed
        // discount count as absent, with the same result as an expired one.
        input.discount = Decimal{};
        cases.push_back({"rebate with a zero fixed discount takes the daily discount",
                         input,
                         {.rebatePart = 1000,
                          .discountPart = 50,
                          .deductions = 1050,
                          .documentAmount = 101050,
                          .discountField = 1050}});
    }
    {
        ChargeInput input = WithDiscounts(Title());
        // The due date of 15/12 is today but before the payment on 16/12, so the daily discount
        // drops out. The fixed discount depends on its own date, 20/12, and still holds.
        input.originalDueDate = QDate(2026, 12, 15);
        cases.push_back({"no daily discount once the original due date is before the payment",
                         input,
                         {.rebatePart = 500,
                          .deductions = 500,
                          .documentAmount = 100500,
                          .discountField = 500}});
    }
    {
        ChargeInput input = WithDiscounts(Title());
        // The fixed discount has expired and there is no rebate, so the rebate part stays 0 and
        // the daily discount stands alone. One day runs from today to the due date of 16/12: 1 ×
        // 10 = 10. Together with the case before it, this pins the limit: a due date equal to the
        // payment date still counts.
        input.discountDate = QDate(2026, 12, 15);
        input.originalDueDate = kPaymentDate;
        cases.push_back({"the daily discount still applies on the original due date",
                         input,
                         {.discountPart = 10,
                          .deductions = 10,
                          .documentAmount = 100010,
                          .discountField = 10}});
    }
    {
        ChargeInput input = WithDiscounts(Title());
        // A default QDate is invalid. It must be read as "no discount" and not as "no limit", so
        // only the daily 5 × 10 = 50 remains.
        input.discountDate = QDate();
        cases.push_back({"a fixed discount without a date never holds",
                         input,
                         {.discountPart = 50,
                          .deductions = 50,
                          .documentAmount = 100050,
                          .discountField = 50}});
    }
    cases.push_back({"late with expenses: the fine is the interest part",
                     Late(Title()),
                     {.expensesPart = 200,
                      .interestPart = 300,
                      .additions = 500,
                      .documentAmount = 99500,
                      .additionField = 500}});
    {
        ChargeInput input = Late(Title());
        // With expenses at 0 the fine moves into the expenses slot, and this frees the interest
        // slot for the late interest. The interest is raised to 350 so the two differ: 300 + 350 =
        // 650, and 100000 − 650 = 99350.
        input.expenses = 0;
        input.lateInterest = 350;
        cases.push_back({"late without expenses: the fine stands for them, interest on top",
                         input,
                         {.expensesPart = 300,
                          .interestPart = 350,
                          .additions = 650,
                          .documentAmount = 99350,
                          .additionField = 650}});
    }
    {
        ChargeInput input = Late(Title());
        // Without a fine the interest slot takes the late interest, so the additions are again 200
        // + 300 = 500.
        input.fine = 0;
        cases.push_back({"late with expenses and no fine: the late interest",
                         input,
                         {.expensesPart = 200,
                          .interestPart = 300,
                          .additions = 500,
                          .documentAmount = 99500,
                          .additionField = 500}});
    }
    {
        ChargeInput input = Late(Title());
        // Fine and late interest are still set to 300 each, yet with no days late neither of them
        // counts. The expenses do not depend on lateness: 100000 − 200 = 99800.
        input.daysLate = 0;
        cases.push_back({"expenses of a title paid in time, no interest",
                         input,
                         {.expensesPart = 200,
                          .additions = 200,
                          .documentAmount = 99800,
                          .additionField = 200}});
    }
    {
        ChargeInput input = Late(Title());
        // The title has both kinds of charge, and both enter the document amount: 100000 + 100 −
        // 500 = 99600. Of the two output fields only the discount is filled; once there are
        // deductions the 500 of additions is not written to its own field.
        input.rebate = 100;
        cases.push_back({"deductions leave the addition field at 0",
                         input,
                         {.expensesPart = 200,
                          .interestPart = 300,
                          .rebatePart = 100,
                          .additions = 500,
                          .deductions = 100,
                          .documentAmount = 99600,
                          .discountField = 100}});
    }
    {
        ChargeInput input = WithDiscounts(Late(Title()));
        input.modality = QStringLiteral("31");
        // Modality 31 takes its document amount from the slip's face value. With a face value of 0
        // the totals, the document amount and both fields stay 0, although the single parts are
        // still worked out.
        input.documentValue = 0;
        input.rebate = 1000;
        cases.push_back(
            {"modality 31 without a face value: no additions, no deductions",
             input,
             {.expensesPart = 200, .interestPart = 300, .rebatePart = 1000, .discountPart = 500}});
    }
    {
        ChargeInput input = Late(Title());
        input.modality = QStringLiteral("31");
        // The calculation would give 100000 − 500 = 99500, so 99000 shows that the face value
        // wins. The additions of 500 are still totalled and written.
        input.documentValue = 99000;
        cases.push_back({"modality 31 writes its face value as the document amount",
                         input,
                         {.expensesPart = 200,
                          .interestPart = 300,
                          .additions = 500,
                          .documentAmount = 99000,
                          .additionField = 500}});
    }
    {
        // 33.30 × 15% is 4.995 exactly; in binary floating point it is 4.99499999...
        ChargeInput input = Title();
        // In cents this is 3330 × 15 / 100 = 499.5, which must become 500. A calculation in double
        // would fall just under the half and give 499. The document amount is then 3330 + 500 =
        // 3830.
        input.gross = 3330;
        input.percentDiscount = true;
        input.discount = Decimal{15, 0};
        input.discountDate = kPaymentDate;
        cases.push_back(
            {"percentage discount computed exactly, then rounded half up",
             input,
             {.rebatePart = 500, .deductions = 500, .documentAmount = 3830, .discountField = 500}});
    }
    {
        ChargeInput input = Title();
        input.percentDiscount = true;
        // Mantissa 23456 with scale 4 is 2.3456 percent. On 100000 cents that is 2345.6, rounded
        // to 2346; a percentage cut to two decimals would give 2340.
        input.discount = Decimal{23456, 4};
        input.discountDate = kPaymentDate;
        cases.push_back({"percentage with four decimals",
                         input,
                         {.rebatePart = 2346,
                          .deductions = 2346,
                          .documentAmount = 102346,
                          .discountField = 2346}});
    }
    {
        ChargeInput input = WithDiscounts(Late(Title()));
        // The input keeps its rebate, discounts, expenses and fine, so the empty expectation
        // proves that being a transfer overrides them all.
        input.titleItem = false;
        input.rebate = 1000;
        cases.push_back({"a transfer carries no charges and no document amount", input, {}});
    }
    return cases;
}

TEST(BradescoCharges, FollowTheTitleCharges) {
    for (const ChargeCase& c : ChargeCases()) {
        // All rows run in one test, so the trace is what names the failing row in the output.
        SCOPED_TRACE(c.name);
        const Charges actual = ComputeCharges(c.input, kPaymentDate, kToday);
        // EXPECT rather than ASSERT, so that one wrong part does not hide the others; a wrong part
        // usually shows again in the totals built from it.
        EXPECT_EQ(actual.expensesPart, c.expected.expensesPart);
        EXPECT_EQ(actual.interestPart, c.expected.interestPart);
        EXPECT_EQ(actual.rebatePart, c.expected.rebatePart);
        EXPECT_EQ(actual.discountPart, c.expected.discountPart);
        EXPECT_EQ(actual.additions, c.expected.additions);
        EXPECT_EQ(actual.deductions, c.expected.deductions);
        EXPECT_EQ(actual.documentAmount, c.expected.documentAmount);
        EXPECT_EQ(actual.discountField, c.expected.discountField);
        EXPECT_EQ(actual.additionField, c.expected.additionField);
    }
}

TEST(BradescoCharges, DiscountIsReadAsAnExactDecimal) {
    // A double cannot hold 33.3 exactly. The result must be the short decimal 333 / 10¹ and not
    // the binary expansion, otherwise percentages would lose the exactness the half-cent case
    // above relies on.
    const Decimal fromDouble = Decimal::FromVariant(QVariant(33.3));
    EXPECT_EQ(fromDouble.mantissa, 333);
    EXPECT_EQ(fromDouble.scale, 1);
    // The sign goes into the mantissa, and the trailing zero is kept: 0.0150 is 150 with scale 4,
    // not 15 with scale 3.
    const Decimal fromText = Decimal::FromVariant(QVariant(QStringLiteral("-0.0150")));
    EXPECT_EQ(fromText.mantissa, -150);
    EXPECT_EQ(fromText.scale, 4);
    // A null column counts as a discount of 0, whereas text that is not a number raises an Error.
    // A malformed discount thus cannot pass silently as none.
    const Decimal null = Decimal::FromVariant(QVariant());
    EXPECT_EQ(null.mantissa, 0);
    EXPECT_THROW(Decimal::FromVariant(QVariant(QStringLiteral("5%"))), Error);
}

// ---------------------------------------------------------------------------------------------
// The Bradesco account, and the modality records its items pay by
// ---------------------------------------------------------------------------------------------

// The Bradesco account 10 of company 1, with its agreement and complementary account, and
// company 2's account 20 at another branch.
class BradescoRun : public testing::LayoutTest {
protected:
    // The clock is fixed at 09:30:00 because the time is written into the header, and the golden
    // file needs the same bytes on every run. No modality defaults are given, so each test passes
    // its modality record in full. The transfer default "DEZ" is the second half of the reference
    // "TRF-1/DEZ" checked below.
    BradescoRun()
        : LayoutTest(
              {.time = QTime(9, 30, 0),
               .modalityDefaults = {},
               .transferDefaults = {{QStringLiteral("COMPLEMENTO"), QStringLiteral("DEZ")}}}) {}

    // Supplies the layout under test to the shared fixture, which owns the object it gets.
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<BradescoLayout>();
    }

    // The statements go from parent to child: company and bank, then branch, then account. The
    // values come back in the position checks below, so a change here also changes the header, the
    // details and the golden file. Account 20 has no agreement or complementary account, which is
    // enough for it to receive a transfer.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'São Paulo', 'SP', '01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES "
                 "(237, 'Bradesco', 'CNAB 500'), (341, 'Itaú', NULL), "
                 "(1, 'Banco do Brasil', NULL), (33, 'Santander', NULL)",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 237, '1234', '5', 'Centro'), "
                 "(2, 237, '4321', '0', 'Porto Alegre')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR, CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 98765, '4', 'Pagamentos', '123456', '7654321', "
                 "'11.222.333/0001-81'), (20, 2, 2, 55555, '1', 'Filial', NULL, NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'São Paulo', 'SP', '01310-100'), "
                 "(101, 'José da Conceição Araújo', 'F', '111.444.777-35', "
                 "'Rua das Acácias', '12', 'Belo Horizonte', 'MG', '30130-010')",
             }) {
            Exec(statement);
        }
        // The output directory is known only at run time, so it is bound as a parameter and not
        // written into the statement. Only account 10 gets a row, since it is the account that
        // pays.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA) VALUES (10, 237, :dir)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// Bradesco credit to a current account, complete.
QVariantMap CreditToAccount(const char* modality = "01") {
    // Document type 02 keeps the title number free: under modality 01, types 01 and 03 demand a
    // number made of digits. Tests of that rule replace the type through Merged.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("02")},
            {QStringLiteral("CODIGO_BANCO"), 237},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0321")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("7")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("123456")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("8")},
            {QStringLiteral("TIPO_CONTA"), QStringLiteral("CC")}};
}

// A bank slip of another bank, complete.
QVariantMap OtherBankSlip() {
    // The free field must keep its 25 characters, because a short one is reported as a barcode
    // that was misread. Barcode digit, index and due factor are each required as well, so blanking
    // one of them yields exactly one finding.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("100.00")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1570000123450000000001230")},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("6")},
            {QStringLiteral("CODIGO_INDICE"), QStringLiteral("9")},
            {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1662")}};
}

// A Bradesco slip, paid by its carteira and nosso número, complete.
QVariantMap BradescoSlip() {
    // Entries of the second map replace those of the first. The free field is emptied on purpose:
    // a Bradesco slip is checked by its nosso número instead, so it passes without one.
    return Merged(OtherBankSlip(), {{QStringLiteral("CODIGO_BANCO"), 237},
                                    {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("1234")},
                                    {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("5")},
                                    {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("98765")},
                                    {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("4")},
                                    {QStringLiteral("CARTEIRA"), QStringLiteral("09")},
                                    {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("12345678901")},
                                    {QStringLiteral("CAMPO_LIVRE"), QString()}});
}

// A DOC or TED to another bank, complete.
QVariantMap OtherBankCredit(const char* modality) {
    // There is no branch digit, because payments to another bank do not need one. CAMPO_LIVRE
    // holds a single letter here, not the barcode digits that a slip keeps in the same column.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("1500")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("789")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("3")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C")},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("01")},
            {QStringLiteral("TIPO_CONTA"), QStringLiteral("01")}};
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

const QString kBranchAndAccount = QStringLiteral(
    "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
// The messages are compared to the logged text character by character, so the uneven accents and
// capitals must stay as they are.
const QString kBarcode = QStringLiteral(
    "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");

// `title` and `modality` are the columns given to AddTitle, and `expected` lists the findings in
// the order they are logged. An empty list means that the title passes.
struct ValidationCase {
    const char* name;
    QVariantMap title;
    QVariantMap modality;
    QStringList expected;
};

std::vector<ValidationCase> ValidationCases() {
    // A missing bank is given as null and the missing texts as a single space, so the table also
    // shows that a blank column counts as not filled in.
    const QVariantMap noBank{{QStringLiteral("CODIGO_BANCO"), QVariant()}};
    const auto blank = [](const char* column) {
        return QVariantMap{{QString::fromLatin1(column), QStringLiteral(" ")}};
    };
    // Most rows take a complete record and spoil one column, so any extra finding points to a rule
    // that reacts to the wrong column. Two findings from one column are right for a missing nosso
    // número: the field is required, and it also stands in for the barcode. The last row leaves
    // everything out and fixes the full order: branch and account, carteira, nosso número,
    // barcode, due factor.
    return {
        {"complete credit passes", {}, CreditToAccount(), {}},
        {"complete DOC passes", {}, OtherBankCredit("03"), {}},
        {"complete Bradesco slip passes", {}, BradescoSlip(), {}},
        {"complete slip of another bank passes", {}, OtherBankSlip(), {}},
        {"DOC without favoured bank",
         {},
         Merged(OtherBankCredit("03"), noBank),
         {QStringLiteral("Código banco fornecedor incorreto!")}},
        {"slip without favoured bank",
         {},
         Merged(OtherBankSlip(), noBank),
         {QStringLiteral("Código banco fornecedor incorreto!")}},
        {"Bradesco slip without branch digit",
         {},
         Merged(BradescoSlip(), blank("DIGITO_AGENCIA")),
         {kBranchAndAccount}},
        {"payment order without branch digit",
         {},
         Merged(CreditToAccount("02"), blank("DIGITO_AGENCIA")),
         {QStringLiteral("Verifique a Agencia e dígito da Agência!")}},
        {"payment order without account needs none",
         {},
         Merged(CreditToAccount("02"), blank("CONTA_CORRENTE")),
         {}},
        {"credit without account digit",
         {},
         Merged(CreditToAccount("01"), blank("DIGITO_CONTA_CORRENTE")),
         {kBranchAndAccount}},
        {"savings credit without branch",
         {},
         Merged(CreditToAccount("05"), blank("CODIGO_AGENCIA")),
         {kBranchAndAccount}},
        {"TED without account",
         {},
         Merged(OtherBankCredit("07"), blank("CONTA_CORRENTE")),
         {QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!")}},
        {"TED without account digit",
         {},
         Merged(OtherBankCredit("08"), blank("DIGITO_CONTA_CORRENTE")),
         {QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!")}},
        {"DOC needs no branch digit",
         {},
         Merged(OtherBankCredit("03"), blank("DIGITO_AGENCIA")),
         {}},
        {"Bradesco slip without carteira",
         {},
         Merged(BradescoSlip(), blank("CARTEIRA")),
         {QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade "
                         "pagamento 31!")}},
        {"Bradesco slip without nosso numero",
         {},
         Merged(BradescoSlip(), blank("NOSSO_NUMERO")),
         {QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!"),
          kBarcode}},
        {"invoice credit with a title number that is not a number",
         {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF-123/A")}},
         Merged(CreditToAccount(), {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("01")}}),
         {QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este "
                         "número de título não é válido!")}},
        {"duplicata credit with one dash and one slash in its number",
         {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("4567-8/9")}},
         Merged(CreditToAccount(), {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("03")}}),
         {}},
        {"other documents keep any title number",
         {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF-123/A")}},
         CreditToAccount(),
         {}},
        {"slip of another bank with a 4-character free field",
         {},
         Merged(OtherBankSlip(), {{QStringLiteral("CAMPO_LIVRE"), QStringLiteral(" 1234 ")}}),
         {kBarcode}},
        {"slip of another bank without barcode digit",
         {},
         Merged(OtherBankSlip(), blank("DIGITO_CODIGO_BARRA")),
         {kBarcode}},
        {"slip of another bank without index",
         {},
         Merged(OtherBankSlip(), blank("CODIGO_INDICE")),
         {kBarcode}},
        {"Bradesco slip with a 4-character nosso numero",
         {},
         Merged(BradescoSlip(), {{QStringLiteral("NOSSO_NUMERO"), QStringLiteral("1234")}}),
         {kBarcode}},
        {"slip without due factor",
         {},
         Merged(OtherBankSlip(), blank("FATOR_VENCIMENTO")),
         {QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!")}},
        {"Bradesco slip with nothing filled in",
         {},
         {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
          {QStringLiteral("CODIGO_BANCO"), 237}},
         {kBranchAndAccount,
          QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade "
                         "pagamento 31!"),
          QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!"),
          kBarcode,
          QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!")}},
    };
}

TEST_F(BradescoRun, ValidationLogsEachFindingInOrder) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // Every case adds title 1 again to the same database, so the rows of the case before must
        // go first, with the title itself last. Emptying the log keeps old findings out of the
        // comparison.
        db_.Exec(QStringLiteral("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR"));
        db_.Exec(QStringLiteral("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"));
        db_.Exec(QStringLiteral("DELETE FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE"));
        db_.Exec(QStringLiteral("DELETE FROM VANTO_FIN.TITULO_PAGAR"));
        AddTitle(1, c.title, c.modality);
        EXPECT_EQ(Findings(), c.expected);
    }
}

TEST_F(BradescoRun, TransfersKeepAnyDocumentNumber) {
    // A transfer's number is its document and complement; it is never a title reference.
    AddTransfer(900, {{QStringLiteral("DOCUMENTO"), QStringLiteral("TRF-A")}});
    EXPECT_EQ(Findings(), QStringList());
}

TEST_F(BradescoRun, AnInconsistentSlipStopsTheRunAtTheLog) {
    AddTitle(1, {},
             Merged(OtherBankSlip(), {{QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1234")}}));
    // A finding is not an error of the run: it ends normally, and the outcome has to be read from
    // the log, the UI and the situation.
    ASSERT_EQ(Run().error, QString());
    EXPECT_EQ(LogMessages(), QStringList{kBarcode});
    // back() on an empty list is undefined, so the test stops here if nothing was shown.
    ASSERT_FALSE(UiLines().isEmpty());
    EXPECT_EQ(UiLines().back(), QStringLiteral("[information] Envio do arquivo cancelado !"));
    EXPECT_EQ(FilesWritten(), QStringList());
    // The payment stays open, so it can be sent again once the slip is put right.
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// ---------------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------------

class BradescoFile : public BradescoRun {
protected:
    // Every modality of the layout, the favoured party taken from the supplier (a person) or
    // from the modality record, a transfer, a late title and a title with rebate and discounts.
    void AddEveryModality() {
        // No favoured party is given in the modality record, so name, CPF and address come from
        // supplier 101, a person. Document type 01 requires a numeric title number; "4567-8/9"
        // passes and is written without its dash and slash. The balance query time turns up in the
        // detail as 1045.
        AddTitle(
            1,
            {{QStringLiteral("CODIGO_FORNECEDOR"), 101},
             {QStringLiteral("NUMERO_TITULO"), QStringLiteral("4567-8/9")},
             {QStringLiteral("VALOR"), QStringLiteral("1500.00")},
             {QStringLiteral("ORIGEM"), QStringLiteral("L")}},
            Merged(CreditToAccount("01"), {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("01")},
                                           {QStringLiteral("HORA_CONSULTA_SALDO"),
                                            QStringLiteral("2026-12-16 10:45:00")}}));
        // Here the favoured party is in the modality record and takes the place of the supplier.
        // The title number may contain letters because the modality is not 01, and the three-digit
        // branch has to be padded.
        AddTitle(2,
                 {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("OP 2026/0002")},
                  {QStringLiteral("VALOR"), QStringLiteral("250.75")}},
                 Merged(CreditToAccount("02"),
                        {{QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("456")},
                         {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("1")},
                         {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
                          QStringLiteral("Transportes Ávila & Filhos Ltda")},
                         {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                         {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("98.765.432/0001-98")},
                         {QStringLiteral("INSTRUCAO"),
                          QStringLiteral("Pagar no caixa após conferência do romaneio")}}));
        AddTitle(3, {{QStringLiteral("VALOR"), QStringLiteral("320.10")}}, OtherBankCredit("03"));
        AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("75.00")}},
                 Merged(CreditToAccount("05"),
                        {{QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("789")},
                         {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("2")},
                         {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("445566")},
                         {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("0")},
                         {QStringLiteral("TIPO_CONTA"), QStringLiteral("PP")}}));
        // The digit with spaces around it, the "ç" and the one-digit FINALIDADE_DOC are covered by
        // the golden file alone; none of the position checks below reads this detail.
        AddTitle(5, {{QStringLiteral("VALOR"), QStringLiteral("4200.00")}},
                 Merged(OtherBankCredit("07"),
                        {{QStringLiteral("CODIGO_BANCO"), 1},
                         {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("3344")},
                         {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("99887")},
                         {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" x ")},
                         {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("ç")},
                         {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("5")},
                         {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
                          QStringLiteral("Maria Antônia de Souza Guimarães Albuquerque")},
                         {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F")},
                         {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("529.982.247-25")}}));
        AddTitle(6, {{QStringLiteral("VALOR"), QStringLiteral("10000.00")}},
                 Merged(OtherBankCredit("08"),
                        {{QStringLiteral("CODIGO_BANCO"), 33},
                         {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("2020")},
                         {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("1010101")},
                         {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("5")}}));
        // Modality 30 needs neither branch nor account. The tracking code, trimmed of its spaces,
        // replaces the usual "D7007" as the identifier of the detail, so this record must be
        // looked up by that code.
        AddTitle(7, {{QStringLiteral("VALOR"), QStringLiteral("612.40")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                  {QStringLiteral("CODIGO_BANCO"), 237},
                  {QStringLiteral("CODIGO_RASTREAMENTO"), QStringLiteral(" 2370000612345 ")}});
        // Unlike the title before it, this one belongs to another bank and brings barcode data
        // along, with non-ASCII letters at the end of the free field.
        AddTitle(8, {{QStringLiteral("VALOR"), QStringLiteral("89.90")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                  {QStringLiteral("CODIGO_BANCO"), 341},
                  {QStringLiteral("CODIGO_RASTREAMENTO"), QStringLiteral("3410000089901")},
                  {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1090000123456789012345ção")},
                  {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("4")},
                  {QStringLiteral("MOEDA"), QStringLiteral("9")},
                  {QStringLiteral("RECONHECIMENTO_DIVIDA"), QStringLiteral("S")},
                  {QStringLiteral("CODIGO_MOTIVO_ALEGACAO"), QStringLiteral("12")}});
        // The free field agrees with the rest of the record: branch 1234, carteira 09, nosso
        // número 12345678901, account 0098765 and a closing 0, 25 digits together.
        AddTitle(
            9, {{QStringLiteral("VALOR"), QStringLiteral("800.00")}},
            Merged(BradescoSlip(),
                   {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("800.00")},
                    {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1234091234567890100987650")},
                    {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("3")}}));
        // The letters at the start do not stop the slip: it is the length of 25 that gets it past
        // validation.
        AddTitle(
            10, {{QStringLiteral("VALOR"), QStringLiteral("350.00")}},
            Merged(OtherBankSlip(),
                   {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("350.00")},
                    {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("abc0000123450000000001230")},
                    {QStringLiteral("CODIGO_INDICE"), QStringLiteral("1")}}));
        // With the ten titles above, these two and the transfer make 13 details, so the file has
        // 15 records. Adding an item means changing that count, the trailer sum and the golden
        // file.
        AddLateAndDiscountedTitles();
        AddTransfer(900, {});
    }

    // Kept apart so that the test of stored amounts can add just these two titles, whose document
    // amounts differ from what is paid.
    void AddLateAndDiscountedTitles() {
        // Six days late: expenses 2.00, fine 3.00, 0.50 a day.
        AddTitle(11,
                 {{QStringLiteral("VALOR"), QStringLiteral("1000.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DESPESAS"), QStringLiteral("2.00")},
                  {QStringLiteral("MULTA"), QStringLiteral("3.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("0.50")}},
                 CreditToAccount("01"));
        // Rebate 10.00 and 5.00 off until the 20th; the daily discount is left out.
        AddTitle(12,
                 {{QStringLiteral("VALOR"), QStringLiteral("2000.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("10.00")},
                  {QStringLiteral("DESCONTO"), QStringLiteral("5.00")},
                  {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("V")},
                  {QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("0.10")}},
                 CreditToAccount("05"));
    }

    // The detail whose item identifier (positions 120-135) is `identifier`.
    static QString DetailOf(const QStringList& records, const QString& identifier) {
        for (const QString& record : records) {
            // Records starting with 1 are details; the header starts with 0 and the trailer with
            // 9. Positions passed to Take start at 1. The field is padded to 16 characters, hence
            // the trim before comparing.
            if (record.startsWith(u'1') && Take(record, 120, 16).trimmed() == identifier) {
                return record;
            }
        }
        // ASSERT macros need a function returning void, so the failure is added by hand. The test
        // then continues with an empty string, and the checks on that record fail as well.
        ADD_FAILURE() << "no detail for " << identifier.toStdString();
        return {};
    }
};

// Compares the whole file with the stored one, then checks chosen positions again, so that a
// failure also tells which field moved and where its value comes from.
TEST_F(BradescoFile, EveryModalityMatchesTheGoldenFile) {
    AddEveryModality();
    ASSERT_EQ(Run().error, QString());

    const QString path = Directory() + QStringLiteral("PG151200.REM");
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + path +
                                     QStringLiteral(" gerado !")});
    // The situation changes only after the file has been written and accepted; the tests with a
    // record of the wrong length see it stay at "A".
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(path);
    EXPECT_EQ(bytes, Golden(QStringLiteral("bradesco_all_modalities.REM"), bytes));

    const QStringList records = Records();
    // Stops here on a wrong count, since front() and back() below need a file that is not empty.
    ASSERT_EQ(records.size(), 15);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 500) << record.toStdString();
    }

    const QString& header = records.front();
    EXPECT_EQ(Take(header, 1, 1), QStringLiteral("0"));
    // The agreement 123456 of account 10, padded to eight digits. The company's CNPJ follows
    // without punctuation and padded to fifteen.
    EXPECT_EQ(Take(header, 2, 8), QStringLiteral("00123456"));
    EXPECT_EQ(Take(header, 11, 15), QStringLiteral("011222333000181"));
    // Names are written in capitals, without accents, and are cut at 40 characters: "AGRICOLAS"
    // keeps only its first letter. This is unlike the title number, which is never cut.
    EXPECT_EQ(Take(header, 26, 40), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE MAQUINAS A"));
    EXPECT_EQ(Take(header, 69, 5), QStringLiteral("00042"));
    // Date and time of the run, 15/12/2026 at 09:30:00, which is why the fixture fixes the clock.
    EXPECT_EQ(Take(header, 79, 14), QStringLiteral("20261215093000"));
    EXPECT_EQ(Take(header, 495, 6), QStringLiteral("000001"));

    const QString transfer = DetailOf(records, QStringLiteral("T900"));
    // The favoured party of the transfer is company 2. The leading 2 marks a company, followed by
    // the CNPJ padded to fifteen digits.
    EXPECT_EQ(Take(transfer, 2, 16), QStringLiteral("2044555666000181"));
    EXPECT_EQ(Take(transfer, 18, 30), QStringLiteral("VANTO FILIAL SUL LTDA         "));
    // The address stays blank and the CEP zero for a transfer, although company 2 has both in its
    // row.
    EXPECT_EQ(Take(transfer, 48, 48), QString(40, u' ') + QStringLiteral("00000000"));
    // Destination account 20, put together as bank 237, branch 04321, branch digit 0, account
    // 0000000055555, and account digit 1 padded to two places.
    EXPECT_EQ(Take(transfer, 96, 24), QStringLiteral("23704321000000000555551 "));
    EXPECT_EQ(Take(transfer, 120, 16), QStringLiteral("T900            "));
    // A transfer has no document amount, as in the charge table above, while the payment amount of
    // 5000.00 right after it is filled.
    EXPECT_EQ(Take(transfer, 195, 10), QStringLiteral("0000000000"));
    EXPECT_EQ(Take(transfer, 205, 15), QStringLiteral("000000000500000"));
    EXPECT_EQ(Take(transfer, 250, 12), QStringLiteral("010000000000"));
    EXPECT_EQ(Take(transfer, 416, 35), QStringLiteral("TRF-1/DEZ").leftJustified(35));

    // The supplier is a person: its CPF, name and address.
    const QString invoice = DetailOf(records, QStringLiteral("D7001"));
    // A person's CPF is spread over the same 16 positions as a CNPJ: type 1, the nine digits
    // 111444777, four zeros where a company has its branch number, then the check digits 35.
    EXPECT_EQ(Take(invoice, 2, 16), QStringLiteral("1111444777000035"));
    EXPECT_EQ(Take(invoice, 18, 30), QStringLiteral("JOSE DA CONCEICAO ARAUJO      "));
    EXPECT_EQ(Take(invoice, 48, 48),
              QStringLiteral("RUA DAS ACACIAS 12").leftJustified(40) + QStringLiteral("30130010"));
    // "4567-8/9" loses its dash and slash and becomes 0000456789 in the last ten positions.
    EXPECT_EQ(Take(invoice, 250, 12), QStringLiteral("010000456789"));
    EXPECT_EQ(Take(invoice, 292, 4), QStringLiteral("1045"));
    // The last seven digits are the complementary account 7654321 of account 10.
    EXPECT_EQ(Take(invoice, 473, 14), QStringLiteral("00298 17654321"));

    const QString late = DetailOf(records, QStringLiteral("D7011"));
    EXPECT_EQ(Take(late, 182, 8), QStringLiteral("00000000"));
    // Four amounts side by side: document (10 digits), payment, discount and addition (15 each).
    // Expenses 2.00 and fine 3.00 make an addition of 5.00, so a payment of 1000.00 stands for a
    // document of 995.00.
    EXPECT_EQ(Take(late, 195, 55), QStringLiteral("0000099500"
                                                  "000000000100000"
                                                  "000000000000000"
                                                  "000000000000500"));

    const QString discounted = DetailOf(records, QStringLiteral("D7012"));
    // The discount date is written because this title has one; the late title above has none and
    // gets zeros.
    EXPECT_EQ(Take(discounted, 182, 8), QStringLiteral("20261220"));
    // Rebate 10.00 plus discount 5.00 give 15.00, so a payment of 2000.00 stands for a document of
    // 2015.00. The addition field stays at zero.
    EXPECT_EQ(Take(discounted, 195, 55), QStringLiteral("0000201500"
                                                        "000000000200000"
                                                        "000000000001500"
                                                        "000000000000000"));

    const QString tracked = DetailOf(records, QStringLiteral("2370000612345"));
    // Bank 237 is still written, while branch and account are zeros and both digits are blank,
    // since modality 30 carries no account.
    EXPECT_EQ(Take(tracked, 96, 24), QStringLiteral("23700000 0000000000000  "));
    EXPECT_EQ(Take(tracked, 289, 1), QStringLiteral("5"));
    EXPECT_EQ(Take(tracked, 374, 40), QString(40, u' '));

    const QString trailer = records.back();
    EXPECT_EQ(Take(trailer, 1, 1), QStringLiteral("9"));
    // The record count and the trailer's own sequence number agree because the trailer is the last
    // record and both counts include the header.
    EXPECT_EQ(Take(trailer, 2, 6), QStringLiteral("000015"));
    EXPECT_EQ(Take(trailer, 495, 6), QStringLiteral("000015"));
    // 1500.00 + 250.75 + 320.10 + 75.00 + 4200.00 + 10000.00 + 612.40 + 89.90 + 800.00
    // + 350.00 + 1000.00 + 2000.00 + 5000.00
    EXPECT_EQ(Take(trailer, 8, 17), QStringLiteral("00000000002619815"));
}

TEST_F(BradescoFile, EachTitleItemKeepsThePaymentAmountItsDetailCarried) {
    AddLateAndDiscountedTitles();
    // The column is empty before the run, which proves that the values read below were written by
    // the run and not by the fixture.
    EXPECT_TRUE(db_.Scalar(QStringLiteral("SELECT VALOR_REMESSA FROM "
                                          "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                                          "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 7011"))
                    .isNull());
    ASSERT_EQ(Run().error, QString());
    ASSERT_EQ(Situation(), QStringLiteral("E"));

    const QStringList records = Records();
    qint64 sum = 0;
    for (const int item : {7011, 7012}) {
        SCOPED_TRACE(item);
        const QVariant stored =
            db_.Scalar(QStringLiteral("SELECT VALOR_REMESSA FROM "
                                      "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO = :item"),
                       {{QStringLiteral("item"), item}});
        // Stops before the amount is converted, so a run that stored nothing shows up as such and
        // not as a difference in cents.
        ASSERT_FALSE(stored.isNull());
        const QString detail = DetailOf(records, QStringLiteral("D%1").arg(item));
        // Positions 205-219 hold the payment amount. toLongLong reads the zero-padded digits as
        // decimal, so both sides are plain cents.
        EXPECT_EQ(text::AmountToCents(stored), Take(detail, 205, 15).toLongLong());
        sum += text::AmountToCents(stored);
    }
    // The stored amounts can equal the trailer total because both items are titles and no transfer
    // was added: 100000 + 200000 = 300000.
    EXPECT_EQ(sum, Take(records.back(), 8, 17).toLongLong());
}

TEST_F(BradescoFile, UnknownModalityLeavesTheBankAndComplementOutAndTheFileIsRejected) {
    // Modality 41 is none of those the layout knows, yet validation lets it through. The fault is
    // found only after writing, by the length check on the finished file.
    AddTitle(1, {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF1")}},
             Merged(CreditToAccount("01"),
                    {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("41")}}));
    ASSERT_EQ(Run().error, QString());

    const QStringList records = Records();
    ASSERT_EQ(records.size(), 3);
    const QString& detail = records[1];
    // The bank takes 3 positions and the complement 40, so leaving both out gives 500 − 43 = 457.
    EXPECT_EQ(detail.size(), 457);
    // Positions 99-373 move up by the 3 of the bank, 414-500 by the 43 of both.
    EXPECT_EQ(Take(detail, 96, 5), QStringLiteral("00000"));
    // The identifier normally starts at 120 and is found at 117, since the three characters of the
    // bank are missing before it.
    EXPECT_EQ(Take(detail, 117, 16), QStringLiteral("D7001           "));
    // Position 371 corresponds to 414 in a full record, so the title number, normally at 416,
    // starts at 373.
    EXPECT_EQ(Take(detail, 371, 5), QStringLiteral("00NF1"));
    EXPECT_TRUE(UiLines().contains(
        QStringLiteral("[information] Arquivo com erro na linha 2 (Tamanho inválido).\\r"
                       "Tente gerá-lo novamente!")))
        << UiLines().join(u'\n').toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

TEST_F(BradescoFile, TitleNumberIsNeverCut) {
    // These are 37 characters for a field of 35. Spaces and letters pass validation because
    // CreditToAccount uses document type 02.
    const QString number = QStringLiteral("CONTRATO 2026/000123 PARCELA 07 DE 12");
    AddTitle(1, {{QStringLiteral("NUMERO_TITULO"), number}}, CreditToAccount("01"));
    ASSERT_EQ(Run().error, QString());

    const QStringList records = Records();
    ASSERT_EQ(records.size(), 3);
    // The record grows by the excess: 500 + 37 − 35 = 502. An overlong number therefore gets the
    // whole file rejected, and is not sent to the bank shortened.
    EXPECT_EQ(records[1].size(), 500 + number.size() - 35);
    EXPECT_EQ(Take(records[1], 416, number.size()), number);
    EXPECT_TRUE(UiLines().contains(
        QStringLiteral("[information] Arquivo com erro na linha 2 (Tamanho inválido).\\r"
                       "Tente gerá-lo novamente!")));
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

TEST_F(BradescoFile, ItemsComeInKeyOrderWhateverOrderTheyWereStoredIn) {
    // A server hands rows back in the order it stored them unless told otherwise.
    AddTransfer(900, {});
    for (const int key : {3, 1, 2}) {
        AddTitle(key, {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF%1").arg(key)}},
                 CreditToAccount("01"));
    }
    ASSERT_EQ(Run().error, QString());
    QStringList keys;
    for (const QString& record : Records()) {
        if (record.startsWith(u'1')) {
            keys << Take(record, 120, 16).trimmed();
        }
    }
    // QStringList needs its parentheses here, because the commas between the braces would
    // otherwise split the macro's arguments.
    EXPECT_EQ(keys, (QStringList{"D7001", "D7002", "D7003", "T900"}));
}

TEST_F(BradescoFile, EmptyPaymentWritesNothing) {
    // A payment without items is not an error: the run ends quietly, with no message, no file and
    // the situation unchanged.
    ASSERT_EQ(Run().error, QString());
    EXPECT_EQ(FilesWritten(), QStringList());
    EXPECT_EQ(UiLines(), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

} // namespace
} // namespace vanto::remittance
