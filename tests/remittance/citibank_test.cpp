/*
 * Runs CitibankLayout against a small database and checks the remittance file it writes, position
 * by position and against golden files. CitibankRun seeds companies, banks, accounts and a
 * supplier; a test then adds titles or transfers, calls Run() and reads back the records, the
 * operator messages, the payment's situation and the file counter. The payments to be made come
 * from modality maps such as Ted() and Cheque(), which tests adjust with Merged(). Rows have to be
 * added before Run(), since the layout works from what is stored at that moment. The later tests
 * cover rounding, name clashes, the file check and validation.
 */
#include "remittance/layouts/citibank.h"

#include "layout_fixture.h"
#include "remittance/record.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace vanto::remittance {
namespace {

using testing::Merged;
using testing::Outcome;
using testing::S;

// Company 1's account 10 at Citibank (745, branch 0001, number 3012845617) pays. Account 20 of
// company 2 at Itaú (341, branch 1543) receives the transfers.
class CitibankRun : public testing::LayoutTest {
public:
    // The defaults fill what a test leaves out. Ted() sets no TIPO_DOCUMENTO, for example, yet its
    // record is expected to carry document type "01", which comes from here. Changing a default
    // therefore changes expected fields and golden files further down.
    CitibankRun()
        : LayoutTest(
              {.time = QTime(16, 5, 41),
               .modalityDefaults = {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("01")}},
               .transferDefaults = {
                   {QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("083")}}}) {}

protected:
    // Hands the base fixture a new layout that the caller owns, so no state of a layout passes
    // from one test to the next through this method.
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<CitibankLayout>();
    }

    // Rows are inserted after the rows they refer to: bank, then branch, then account. Account 10
    // points to AGENCIA row 1, and that row to bank 745; account 20 leads through row 2 to bank
    // 341. Expected records repeat these values, so an edit here has to be carried into the
    // checks. Account 20 has a NULL CNPJ_EMPRESA, so the 44555666000181 expected for a transfer
    // comes from company 2's own row.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio Ltda', 'J', '11.222.333/0001-81', "
                 "'Avenida Kennedy', '1500', 'Jardim do Mar', 'São Bernardo do Campo', 'SP', "
                 "'09726-253'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES "
                 "(745, 'Banco Citibank S.A.', 'CNAB 600'), (341, 'Itaú', 'CNAB 240')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 745, '0001', NULL, 'Paulista'), "
                 "(2, 341, '1543', NULL, 'Campinas')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "IDENTIFICACAO_EMPRESA, CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 3012845617, '0', 'Fornecedores', NULL, '11222333000181'), "
                 "(20, 2, 2, 27814, '3', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Brigadeiro Faria Lima', '1811', 'Jardim Paulistano', "
                 "'São José dos Campos', 'sp', '01452-001')",
             }) {
            Exec(statement);
        }
        // Kept apart from the literal statements because the directory is known only at run time
        // and has to be bound; one :dir value serves both rows. The counters start at 12 for
        // account 10 and 5 for account 20, the figures that Counter() is compared with later.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 745, :dir, 12), (20, 341, :dir, 5)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// A TED to an Itaú account.
QVariantMap Ted() {
    // The CNPJ is given with punctuation and is expected in the record as bare digits,
    // 23095714000126. The account's check digit "3" does not show up in the bank and account
    // fields, which hold 341, 1543 and 27814.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("083")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("1543")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("27814")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("3")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Agropecuária Boa Safra Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("23.095.714/0001-26")}};
}

// A cashier's cheque to be picked up at branch 12.
QVariantMap Cheque() {
    // Leaves out bank, branch and account on purpose of the case: their positions must come out as
    // zeros. CODIGO_FILIAL is the one field that validation demands for this modality, and the CPF
    // has 11 digits, so it shows the zero-filling to 14.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("073")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("073")},
            {QStringLiteral("CODIGO_FILIAL"), QStringLiteral("12")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Paulo Henrique de Oliveira")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("284.615.937-82")}};
}

// A credit to another Citibank account.
QVariantMap CitibankCredit() {
    // Bank 745 is the paying bank itself, which moves the account number to positions 434-443 and
    // leaves the fields for another bank's account at zero.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("072")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("072")},
            {QStringLiteral("CODIGO_BANCO"), 745},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0001")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("3012784510")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("0")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Tecnologia Campinas Sistemas Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("28.769.041/0001-66")}};
}

// A slip of Citibank paid by its typed line.
QVariantMap CitibankSlip() {
    // The typed line has 47 digits. It starts with the bank code 745 and its last ten digits,
    // 0000311500, are the amount in cents, which matches the VALOR_DOCUMENTO of 3115.00. Change
    // both together.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("081")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("081")},
            {QStringLiteral("CODIGO_BANCO"), 745},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Telecom Interior S.A.")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("12.659.037/0001-05")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3115.00")},
            {QStringLiteral("LINHA_DIGITAVEL_BOLETO"),
             QStringLiteral("74593112428217501300000458712056116640000311500")}};
}

// The payment record whose item identifier (positions 26-40) is `key`.
QString RecordOf(const QStringList& records, qint64 key) {
    // The key is padded to the full 15 digits, so 7001 becomes 000000000007001 and cannot match
    // part of a longer key. Title n of the fixture gets item key 7000 + n, while a transfer is
    // found by the key it was added with.
    const QString field = QStringLiteral("%1").arg(key, 15, 10, QLatin1Char('0'));
    for (const QString& record : records) {
        // Take() counts positions from 1, as the bank's field tables in these comments do. The
        // test for "PAY" keeps the trailer out of the search.
        if (Take(record, 1, 3) == u"PAY" && Take(record, 26, 15) == field) {
            return record;
        }
    }
    // ADD_FAILURE does not stop the test, and the function returns a value, so a blank record of
    // full length is returned. The caller's later comparisons then fail in an ordinary way.
    ADD_FAILURE() << "no payment record of " << key;
    return QString(citibank::kPaymentLength, u' ');
}

// Positions 63-166 of a payment record: currency, the document amount in cents and the document
// type, between the bank's constants.
QString AmountFields(const QString& cents, const char* documentType) {
    // The widths add up to 3 + 10 + 15 + 6 + 60 + 6 + 2 + 2 = 104, the length callers pass to
    // Take() from position 63. The amount thus lies in 76-90. The document type must be given with
    // two characters, or the whole string shifts in length.
    return QStringLiteral("BRL") + QString(10, u' ') + cents.rightJustified(15, u'0') +
           QStringLiteral("000000") + QString(60, u' ') + QStringLiteral("000000") +
           QLatin1String(documentType) + QStringLiteral("01");
}

// One golden file with the rows that produce it. The two function members are plain pointers, so
// the lambdas assigned to them cannot capture anything; what they need comes in as an argument.
struct GoldenCase {
    const char* golden;
    void (*setUp)(CitibankRun&);
    // Number of payment records, without the trailer. It has to agree with the titles and
    // transfers that setUp adds, because the loop bounds and the expected trailer count derive
    // from it.
    int payments;
    const char* trailerTotal; // positions 19-33
    void (*check)(const QStringList& records);
};

// The two cases split by where the money goes: accounts at another bank and a cheque in the first,
// Citibank's own account and slip in the second. Each total is the plain sum of the amounts in
// cents, e.g. 8400.00 + 3115.00 gives 1151500, zero-filled to 15.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"citibank_other_banks.REM",
         [](CitibankRun& run) {
             // Six days late: the fine and the interest come off what the bank pays.
             run.AddTitle(
                 1,
                 {{QStringLiteral("VALOR"), QStringLiteral("11300.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("226.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("3.77")}},
                 Ted());
             // A DOC paid while its discount holds: the discount goes on top.
             run.AddTitle(
                 2,
                 {{QStringLiteral("VALOR"), QStringLiteral("4200.00")},
                  {QStringLiteral("DESCONTO"), QStringLiteral("84.00")},
                  {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-20")}},
                 Merged(Ted(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("071")},
                                {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700")},
                                {QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("3")}}));
             // Adds no discount or charges, so this title contributes the same 1980.00 to its
             // record and to the trailer.
             run.AddTitle(3, {{QStringLiteral("VALOR"), QStringLiteral("1980.00")}}, Cheque());
             // With no overrides the transfer takes the fixture's amount, 5000.00, which the
             // trailer total and the record check below both rely on.
             run.AddTransfer(9001, {});
         },
         4,
         // 11300.00 + 4200.00 + 1980.00 + 5000.00, before charges.
         "000000002248000",
         [](const QStringList& records) {
             // Item keys in the order the rows came; the sequence from 2.
             const QString ted = RecordOf(records, 7001);
             EXPECT_EQ(Take(ted, 23, 3), QStringLiteral("018"));
             EXPECT_EQ(Take(ted, 49, 14), QStringLiteral("23095714000126"));
             // 11300.00 less the fine 226.00 and six days of 3.77.
             EXPECT_EQ(Take(ted, 63, 104), AmountFields(QStringLiteral("1105138"), "01"));
             // Accents are dropped and letters raised to capitals before the name is filled with
             // blanks to 80.
             EXPECT_EQ(Take(ted, 167, 80),
                       QStringLiteral("AGROPECUARIA BOA SAFRA LTDA").leftJustified(80));
             // The supplier's address, city cut to 15, postal code as digits.
             EXPECT_EQ(Take(ted, 247, 55),
                       QStringLiteral("AVENIDA BRIGADEIRO FARIA LIMA SAO JOSE DOS CASP01452001"));
             // Reads as 11 zeros (302-312), bank and branch with four blanks (313-323), the
             // account filled to 15 digits (324-338), " 01" and four more blanks, 44 characters in
             // total.
             EXPECT_EQ(Take(ted, 302, 44), QString(11, u'0') +
                                               QStringLiteral("3411543    "
                                                              "000000000027814 01") +
                                               QString(4, u' '));
             // Covers 389-448, which includes the place of a Citibank account at 434-443; for a
             // payee at another bank that place has to remain zero.
             EXPECT_EQ(Take(ted, 389, 60), QString(60, u'0'));

             const QString doc = RecordOf(records, 7002);
             EXPECT_EQ(Take(doc, 23, 3), QStringLiteral("700"));
             // 4200.00 and the discount of 84.00; document type "3" zero-filled.
             EXPECT_EQ(Take(doc, 63, 104), AmountFields(QStringLiteral("428400"), "03"));

             const QString cheque = RecordOf(records, 7003);
             // A CPF zero-filled to 14; no bank account; the destination branch.
             EXPECT_EQ(Take(cheque, 23, 3), QStringLiteral("073"));
             EXPECT_EQ(Take(cheque, 49, 14), QStringLiteral("00028461593782"));
             EXPECT_EQ(Take(cheque, 313, 26), QStringLiteral("0000000    000000000000000"));
             // The first 15 characters are positions 434-448, where branch 12 ends up
             // right-aligned. The 50 zeros after them, 449-498, are where a slip would have its
             // typed line.
             EXPECT_EQ(Take(cheque, 434, 65),
                       QStringLiteral("000000000000012") + QString(50, u'0'));

             // The transfer: its own key, no clearing code, the destination company and account.
             const QString transfer = RecordOf(records, 9001);
             EXPECT_EQ(Take(transfer, 23, 3), QStringLiteral("000"));
             EXPECT_EQ(Take(transfer, 49, 14), QStringLiteral("44555666000181"));
             EXPECT_EQ(Take(transfer, 63, 104), AmountFields(QStringLiteral("500000"), "01"));
             EXPECT_EQ(Take(transfer, 167, 80),
                       QStringLiteral("VANTO FILIAL SUL LTDA").leftJustified(80));
             // Bank, branch and number are those of account 20, reached through its AGENCIA row,
             // since a transfer has no payee fields of its own here.
             EXPECT_EQ(Take(transfer, 313, 26), QStringLiteral("3411543    000000000027814"));
         }},
        {"citibank_own_bank.REM",
         [](CitibankRun& run) {
             run.AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("8400.00")}},
                          CitibankCredit());
             run.AddTitle(5, {{QStringLiteral("VALOR"), QStringLiteral("3115.00")}},
                          CitibankSlip());
         },
         2, "000000001151500",
         [](const QStringList& records) {
             // The account at Citibank goes into 434-443, "01" after it; the fields of another
             // bank's account stay zero.
             const QString credit = RecordOf(records, 7004);
             EXPECT_EQ(Take(credit, 23, 3), QStringLiteral("072"));
             EXPECT_EQ(Take(credit, 302, 44), QString(11, u'0') +
                                                  QStringLiteral("0000000    "
                                                                 "000000000000000 01") +
                                                  QString(4, u' '));
             // Splits into the account 3012784510, the "01" after it and three zeros, the place
             // where a cheque has its branch.
             EXPECT_EQ(Take(credit, 434, 15), QStringLiteral("301278451001000"));
             EXPECT_EQ(Take(credit, 63, 104), AmountFields(QStringLiteral("840000"), "01"));

             // The slip: its typed line zero-filled to 50, no account.
             const QString slip = RecordOf(records, 7005);
             EXPECT_EQ(Take(slip, 313, 26), QStringLiteral("0000000    000000000000000"));
             // Begins with ten zeros for the absent account, then "01" and "000". The 47-digit
             // line follows with three zeros in front to reach 50.
             EXPECT_EQ(Take(slip, 434, 65),
                       QStringLiteral("000000000001000000745931124282175013000004587120561166"
                                      "40000311500"));
         }},
    };
}

// GoogleTest finds this overload through the namespace of GoldenCase and uses it in failure
// messages. Without it the struct would be printed as raw bytes, pointers included.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

class CitibankGolden : public CitibankRun, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(CitibankGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    // Has to come before Run(), as the layout reads the rows that this call adds.
    c.setUp(*this);
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    // The situation goes from "A" to "E" once a file has been produced; the runs below that end
    // without one expect it to stay "A".
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // Compares raw bytes, so line endings count too. The field checks that follow tell which
    // position is wrong when this fails.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // The file has no header record: the payments come first and the trailer is last. This must be
    // an ASSERT, because the loop indexes records up to c.payments.
    ASSERT_EQ(records.size(), c.payments + 1);
    for (int i = 0; i < c.payments; ++i) {
        const QString& record = records[i];
        EXPECT_EQ(record.size(), citibank::kPaymentLength);
        // The paying account, the payment date, the sequence from 2.
        EXPECT_EQ(Take(record, 1, 22), QStringLiteral("PAY0763012845617261216"));
        // Numbering starts at 2 although the payment is the first record, so index 0 expects
        // 00000002.
        EXPECT_EQ(Take(record, 41, 8), QStringLiteral("%1").arg(i + 2, 8, 10, QLatin1Char('0')));
        // These 95 characters, 339-433, are the same for every kind of payment: " 01", 47 blanks
        // and 45 zeros. The parts that vary start at 434 and are left to the case's check().
        EXPECT_EQ(Take(record, 339, 95),
                  QStringLiteral(" 01") + QString(47, u' ') + QString(45, u'0'));
        EXPECT_EQ(Take(record, 499, 102), QString(102, u' '));
    }
    const QString count = QStringLiteral("%1").arg(c.payments, 15, 10, QLatin1Char('0'));
    // The trailer is 100 characters long, not 600: 3 + 15 + 15 + 15 + 15 + 37. The payment count
    // appears twice, before the total and after the block of zeros.
    EXPECT_EQ(records.back(), QStringLiteral("TRL") + count + QLatin1String(c.trailerTotal) +
                                  QString(15, u'0') + count + QString(37, u' '));
    c.check(records);
}

INSTANTIATE_TEST_SUITE_P(PaymentKinds, CitibankGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             // GoogleTest allows no dot in a test name, so the ".REM" ending is
                             // cut and the underscores go: citibank_other_banks.REM becomes
                             // citibankotherbanks. Two golden names that differ only in
                             // underscores would clash.
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailer
// ---------------------------------------------------------------------------------------------

TEST_F(CitibankRun, CountersTrailerAndTheRunRecordsOnlyThePayingAccount) {
    // Half a cent goes up and less goes down: 10.005 is written as 1001 cents and 10.004, the next
    // title, as 1000.
    AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("10.005")}}, Ted());
    AddTitle(2, {{QStringLiteral("VALOR"), QStringLiteral("10.004")}}, Ted());
    // Early, with a discount that holds: the record pays 715.00 + 14.30, the trailer sums 715.00.
    AddTitle(3,
             {{QStringLiteral("VALOR"), QStringLiteral("715.00")},
              {QStringLiteral("DESCONTO"), QStringLiteral("2")},
              {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("P")},
              {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-16")}},
             Ted());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(Take(RecordOf(records, 7001), 76, 15), QStringLiteral("000000000001001"));
    EXPECT_EQ(Take(RecordOf(records, 7002), 76, 15), QStringLiteral("000000000001000"));
    // 2 percent of 715.00 is 14.30, and the discount date equals the payment date, which still
    // counts as in time. Hence 729.30.
    EXPECT_EQ(Take(RecordOf(records, 7003), 76, 15), QStringLiteral("000000000072930"));
    QStringList sequences;
    for (int i = 0; i < 3; ++i) {
        sequences << Take(records[i], 41, 8);
    }
    EXPECT_EQ(sequences, (QStringList{QStringLiteral("00000002"), QStringLiteral("00000003"),
                                      QStringLiteral("00000004")}));
    // The amounts to pay rounded one by one and summed, not the amounts of the records.
    EXPECT_EQ(Take(records[3], 1, 63), QStringLiteral("TRL000000000000003000000000073501") +
                                           QString(15, u'0') + QStringLiteral("000000000000003"));
    // The three payments and the trailer are counted separately. Both amounts follow the trailer,
    // 10.01 + 10.00 + 715.00 = 735.01; adding up the records would give 749.31 because of the
    // discount.
    EXPECT_EQ(outcome.confirmation.RecordCount, 3);
    EXPECT_EQ(outcome.confirmation.ControlRecordCount, 1);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 735.01);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 735.01);
    // The paying account's counter moves from 12 to 13, while that of account 20 keeps its seeded
    // 5.
    EXPECT_EQ(Counter(10), 13);
    EXPECT_EQ(Counter(20), 5);
}

TEST_F(CitibankRun, ThePaymentRecordsAmountIsStoredWithTheItem) {
    // Six days at 3.77 make 22.62; with the fine of 226.00 taken off as well, 11300.00 becomes
    // 11051.38. The item must store this figure, not the title's amount.
    AddTitle(1,
             {{QStringLiteral("VALOR"), QStringLiteral("11300.00")},
              {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
              {QStringLiteral("MULTA"), QStringLiteral("226.00")},
              {QStringLiteral("MORA_DIARIA"), QStringLiteral("3.77")}},
             Ted());
    AddTransfer(9001, {});

    ASSERT_TRUE(Run().error.isEmpty());

    data::SqlDataset items;
    items.SetSql(QStringLiteral("SELECT SEQUENCIAL_ITEM_PAGAMENTO, VALOR_REMESSA FROM "
                                "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"));
    items.Open();
    // Stops here if no row came back, so that the field reads below have a current row.
    ASSERT_FALSE(items.Eof());
    EXPECT_EQ(items.Field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).toInt(), 7001);
    EXPECT_EQ(items.Field(QStringLiteral("VALOR_REMESSA")).toString(), QStringLiteral("11051.38"));
}

TEST_F(CitibankRun, APaymentWithoutItemsWritesNothingAndSaysNothing) {
    // Nothing to pay is not an error: the run returns normally, shows no message and uses up no
    // file number.
    const Outcome outcome = Run();

    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(FilesWritten(), QStringList());
    EXPECT_EQ(UiLines(), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    EXPECT_EQ(Counter(10), 12);
}

TEST_F(CitibankRun, AnOverlongFieldFailsTheFileCheckAndThePaymentStaysApproved) {
    // The document type is written whole: three characters make the record 601 long.
    AddTitle(1, {}, Merged(Ted(), {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("103")}}));

    const Outcome outcome = Run();

    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // The problem is reported to the operator while outcome.error stays empty. The doubled
    // backslash means that the expected line contains a backslash and an "r" as two characters,
    // not a carriage return.
    EXPECT_EQ(UiLines(), QStringList{S("[information] Arquivo com erro na linha 1 (Tamanho "
                                       "inválido).\\rTente gerá-lo novamente!")});
    // The rejected file is left under its name with .ERRO added, and nothing remains under the
    // plain .REM name. The counter keeps its 12, so the number is not used up.
    EXPECT_EQ(FilesWritten(), QStringList{QStringLiteral("PG151200.REM.ERRO")});
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    EXPECT_EQ(Counter(10), 12);
}

TEST_F(CitibankRun, AnExistingFileIsAskedAboutUntilTheOperatorPicksAFreeName) {
    AddTitle(1, {}, Ted());
    QFile existing(FilePath());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Known content makes it possible to prove at the end that the earlier file was not
    // overwritten.
    existing.write("kept\r\n");
    existing.close();
    const QString chosen = Directory() + QStringLiteral("pg151299.rem");
    // The proposed name again, then a free one.
    auto answering = std::make_unique<ui::HeadlessUi>(
        stream_, QStringList{QStringLiteral("ok"), chosen}, folder_.path());
    // Installed before the fixture's own goes.
    ui::InstallUi(answering.get());
    // Moving the unique_ptr changes the owner, not the object's address, so the pointer given to
    // InstallUi stays valid. The assignment destroys the previous UI, which by then is no longer
    // installed.
    ui_ = std::move(answering);

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QString warning = QStringLiteral("[warning] O arquivo ") + FilePath() +
                            S(" já existe no diretório! Por favor, digite outro nome!");
    // The operator types pg151299.rem in small letters, and the file name is expected in capitals
    // both in the message and on disk.
    const QString upper = Directory() + QStringLiteral("PG151299.REM");
    // The order shows the loop: warning, answer, the same warning because the proposed name was
    // accepted unchanged, second answer, then the success message.
    EXPECT_EQ(UiLines(),
              (QStringList{warning, QStringLiteral("[file] Arquivo de remessa => ") + FilePath(),
                           warning, QStringLiteral("[file] Arquivo de remessa => ") + chosen,
                           QStringLiteral("[information] Arquivo ") + upper +
                               QStringLiteral(" gerado !")}));
    EXPECT_EQ(Bytes(FilePath()), QByteArray("kept\r\n"));
    // One payment and the trailer.
    EXPECT_EQ(Records(upper).size(), 2);
    EXPECT_EQ(Situation(), QStringLiteral("E"));
}

TEST_F(CitibankRun, CancellingTheFileDialogEndsTheRunSilently) {
    AddTitle(1, {}, Ted());
    QFile existing(FilePath());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Left empty on purpose of the check: the name being taken is enough to open the dialog,
    // whatever the size of the file.
    existing.close();
    auto answering = std::make_unique<ui::HeadlessUi>(
        stream_, QStringList{QStringLiteral("cancel")}, folder_.path());
    // Installed before the fixture's own goes.
    ui::InstallUi(answering.get());
    ui_ = std::move(answering);

    const Outcome outcome = Run();

    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // The one file listed is the one created above, so the cancelled run has added none, and the
    // payment can be sent again from situation "A".
    EXPECT_EQ(FilesWritten(), QStringList{QStringLiteral("PG151200.REM")});
    EXPECT_EQ(UiLines().back(), QStringLiteral("[file] Arquivo de remessa => (cancelled)"));
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    // Shown by SCOPED_TRACE, which is what identifies the failing case, as they all run inside one
    // test.
    const char* name;
    QVariantMap modality;
    QStringList expected; // "title|supplier|text"
};

std::vector<ValidationCase> ValidationCases() {
    // The findings name title 1 and supplier 100, the values the fixture gives to AddTitle(1,
    // ...).
    const QString noBranch = S("1|100|Na Modalidade (Cheque Administrativo) deve ser informado a "
                               "\"Filial de Destino\"!");
    // A null branch and one of blanks count alike as missing, and so does a blank modality. An
    // empty list means that no finding is expected.
    return {
        {"a cheque with its branch passes", Cheque(), {}},
        {"a cheque without branch",
         Merged(Cheque(), {{QStringLiteral("CODIGO_FILIAL"), QVariant()}}),
         {noBranch}},
        {"a cheque whose branch is blank",
         Merged(Cheque(), {{QStringLiteral("CODIGO_FILIAL"), QStringLiteral("   ")}}),
         {noBranch}},
        {"another modality needs no branch", Ted(), {}},
        {"an item without modality",
         Merged(Ted(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral(" ")}}),
         {S("1|100|Modalidade de pagamento inválida ou não preenchida!")}},
    };
}

TEST_F(CitibankRun, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the title of the previous case has to go before title 1
        // is added again.
        ResetPayment();
        AddTitle(1, {}, c.modality);

        Run();

        ExpectValidation(c.expected);
    }
}

TEST_F(CitibankRun, ATransferIsNotACashiersCheque) {
    // Transfers have no destination branch; the check is of title items only.
    AddTransfer(9001, {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("073")}});

    EXPECT_EQ(Findings(), QStringList());
}

} // namespace
} // namespace vanto::remittance
