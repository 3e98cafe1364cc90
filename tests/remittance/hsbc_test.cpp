/*
 * Runs the HSBC 240-column payment layout from database rows to the written file and compares the
 * result with golden files, single field positions and log messages. HsbcRun seeds companies,
 * accounts, a supplier and file counters; a test then adds titles or transfers, calls Run and
 * reads back the records, the outcome or the log. Credit, HsbcSlip and Gps are base items that
 * cases vary through Merged, so a case spells out just what differs. Rows and limits have to be
 * set before Run. Positions given to Take count from 1: Take(record, 8, 1) is the eighth
 * character.
 */
#include "remittance/layouts/hsbc.h"

#include "layout_fixture.h"
#include "remittance/record.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace vanto::remittance {
namespace {

using testing::Merged;
using testing::Outcome;
using testing::S;
using testing::Segments;

// Company 1's account 10 at HSBC (399, branch 0765) pays; its check digit "8x" has two
// characters, of which the bank takes the last and the number the first. Account 20 of company 2
// at the same branch receives the transfers.
class HsbcRun : public testing::LayoutTest {
public:
    // The fixed time reaches the file header as 104207, so the golden bytes stay the same from run
    // to run. The defaults give a title's payment service type 20 and a transfer 50; a row that
    // states its own wins, as Gps does with 22.
    HsbcRun()
        : LayoutTest(
              {.time = QTime(10, 42, 7),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("50")}}}) {}

    // NewLayout passes on the value held when it is called, so a test that lowers a limit must do
    // so before Run. Low limits make a batch split or a refusal happen with two or three items
    // instead of many thousands.
    Cnab240Limits limits = hsbc::kLimits;

protected:
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<HsbcLayout>(limits);
    }

    // Rows that others refer to come first: the branch names bank 399, the accounts name branch 1
    // and their company. The mixed case, accents, punctuation and overlong names are deliberate
    // input, since the expected fields show them converted and cut to width.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Avenida Kennedy', '1500', 'Jardim do Mar', "
                 "'São Bernardo do Campo Novo', 'sp', '09726-253'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES "
                 "(399, 'HSBC Bank Brasil S.A. - Banco Múltiplo', 'CNAB 240'), "
                 "(237, 'Bradesco', 'CNAB 500')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 399, '0765', NULL, 'Campinas')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "IDENTIFICACAO_EMPRESA, CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 53127, '8x', 'Fornecedores', '54321', '11222333000181'), "
                 "(20, 1, 2, 618423, '5', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'sp', '01310-100')",
                 "INSERT INTO VANTO_RH.PARAMETRO_PAGAMENTO_INSS (CODIGO, DESCRICAO) VALUES "
                 "(2631, 'Contribuinte individual')",
             }) {
            Exec(statement);
        }
        // Kept out of the loop because the output directory differs per run and has to be bound.
        // The two accounts start from different counters, 12 and 5, so a test can tell which of
        // them a run has moved.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 399, :dir, 12), (20, 399, :dir, 5)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// A credit to an HSBC account whose check digit has two characters.
QVariantMap Credit() {
    // The digit "09" is split like the company's own: the first character ends the twelve-digit
    // number and the last stands alone, so account 54321 is written as 000000543210 followed by 9.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("CODIGO_BANCO"), 399},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0765")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("54321")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("09")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Agropecuária Boa Safra Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("23.095.714/0001-26")}};
}

// A slip of HSBC, for modality 30.
QVariantMap HsbcSlip() {
    // The bar code is put together from these parts: bank 399, currency 9, check digit 7, due
    // factor 1662, the amount in ten digits (7890.00 gives 0000789000) and the 25 digits of the
    // free field, 44 in total. A case that changes one part changes that stretch of segment J.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
            {QStringLiteral("CODIGO_BANCO"), 399},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0765")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("40217")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("56")},
            {QStringLiteral("CARTEIRA"), QStringLiteral("CNR")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Açúcar e Álcool Santa Helena S.A.")},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("7")},
            {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1662")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("7890.00")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("4512873000000009871235062")}};
}

// A social security guide. It names no branch or account, so those fields of segment A are
// expected as zeros. Code 2631 must match the row seeded in PARAMETRO_PAGAMENTO_INSS and comes out
// in segment D, next to the payee's CNPJ reduced to its digits.
QVariantMap Gps() {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("34")},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("CODIGO_BANCO"), 399},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Tecnologia Campinas Sistemas Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("45.806.193/0001-00")},
            {QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), 2631}};
}

// The record whose key field (74-89 of segment A, 183-202 of segment J) holds `key`.
QString RecordOf(const QStringList& records, const QString& key) {
    // Only segments A and J are searched, as the key sits at a different place in each. To look at
    // a B or D record, a caller uses Segments or an index instead.
    for (const QString& record : records) {
        const QString segment = Take(record, 14, 1);
        if (Take(record, 8, 1) == u"3" &&
            ((segment == u"A" && Take(record, 74, 16).trimmed() == key) ||
             (segment == u"J" && Take(record, 183, 20).trimmed() == key))) {
            return record;
        }
    }
    // ADD_FAILURE marks the test failed but lets it go on. The blank record has the full 240
    // columns, so the field checks that follow still have something to cut from and report plain
    // mismatches.
    ADD_FAILURE() << "no record of " << key.toStdString();
    return QString(240, u' ');
}

// Each record's type, and the segment letter of a detail: "013A3B5..." for a reading at a glance.
QString Kinds(const QStringList& records) {
    QString kinds;
    for (const QString& record : records) {
        // The letter is added for type 3 alone; headers and trailers have other data at column 14.
        // One batch with a single credit therefore reads "013A3B59".
        kinds +=
            Take(record, 8, 1) + (Take(record, 8, 1) == u"3" ? Take(record, 14, 1) : QString());
    }
    return kinds;
}

// One golden file with the rows that lead to it. The two functions are plain pointers, so the
// lambdas in GoldenCases cannot capture anything: they get the fixture or the records as their
// argument.
struct GoldenCase {
    const char* golden;
    void (*setUp)(HsbcRun&);
    // The expected result of Kinds. The digit 1 occurs in it just once per batch, for the batch
    // header, and the test body counts those to know what the file trailer must say.
    const char* kinds;
    // Runs last, after the checks common to the cases, and may index records directly because the
    // expected kinds fix where each one stands.
    void (*check)(const QStringList& records);
};

// ValuesIn takes these while the tests are being registered, before any fixture exists. That is
// why a case carries a setUp function to call later and not rows already added.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"hsbc_credit.REM",
         [](HsbcRun& run) {
             // Title 1 appears in the file under key 7001, and likewise 7003 for title 3; a
             // transfer keeps its number behind a "T". The five items here differ in kind, so each
             // gets a batch to itself.
             run.AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("6420.00")}}, Credit());
             run.AddTransfer(9001, {});
             // A TED to another bank, six days late: fine and interest come off the credit.
             run.AddTitle(
                 3,
                 {{QStringLiteral("VALOR"), QStringLiteral("11300.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("226.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("3.77")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")},
                  {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")},
                  {QStringLiteral("CODIGO_BANCO"), 237},
                  {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0312")},
                  {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("7")},
                  {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("0012345")},
                  {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("6")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Moinho Paulista de Trigo S.A.")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("123.456.789-09")}});
             // A payment order and a cheque carry no account of the payee.
             run.AddTitle(7, {{QStringLiteral("VALOR"), QStringLiteral("850.00")}},
                          Merged(Credit(),
                                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("07")}}));
             // Both of these start from Credit, which does supply account 54321, so the filler
             // expected below shows that the layout ignores the account for modalities 07 and 02
             // and does not merely find it absent.
             run.AddTitle(8, {{QStringLiteral("VALOR"), QStringLiteral("1200.00")}},
                          Merged(Credit(),
                                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("02")}}));
         },
         // Header; five batches of header, A, B and trailer; trailer.
         "013A3B513A3B513A3B513A3B513A3B59",
         [](const QStringList& records) {
             // The HSBC credit: the account with the first character of its digit, the item key
             // plain, the due date and the gross amount.
             const QString credit = RecordOf(records, QStringLiteral("7001"));
             // Sequence 1, segment A, no clearing code, bank 399, branch 00765, then the account
             // with digit "09" split as 0 and 9.
             EXPECT_EQ(Take(credit, 9, 35), QStringLiteral("00001A000   39900765 0000005432109 "));
             EXPECT_EQ(Take(credit, 44, 30), QStringLiteral("AGROPECUARIA BOA SAFRA LTDA   "));
             // After the key come the date, the currency mark, a blank run and the amount in cents
             // over thirteen digits: 6420.00 is 0000000642000.
             EXPECT_EQ(Take(credit, 74, 61), QStringLiteral("7001                16122026R$ ") +
                                                 QString(17, u' ') +
                                                 QStringLiteral("0000000642000"));
             EXPECT_EQ(Take(credit, 229, 12), QStringLiteral(" 0          "));
             // The transfer: marked "T", the destination account as stored.
             const QString transfer = RecordOf(records, QStringLiteral("T9001"));
             // A digit of one character has nothing to lend to the number: 618423 with digit 5 is
             // 000000618423 followed by 5. Compare 54321 with "09" above.
             EXPECT_EQ(Take(transfer, 18, 26), QStringLiteral("   39900765 0000006184235 "));
             EXPECT_EQ(Take(transfer, 94, 8), QStringLiteral("16122026"));
             EXPECT_EQ(Take(transfer, 122, 13), QStringLiteral("0000000500000"));
             // The TED: clearing code, another bank's account; 11300.00 less the fine 226.00
             // and six days of 3.77.
             const QString ted = RecordOf(records, QStringLiteral("7003"));
             // Clearing code 018, bank 237, branch 00312. The branch digit 7 given in the row is
             // not written; its column stays blank.
             EXPECT_EQ(Take(ted, 18, 26), QStringLiteral("01823700312 0000000123456 "));
             EXPECT_EQ(Take(ted, 94, 8), QStringLiteral("10122026"));
             // Days late run from the due date, the 10th, to the payment date, the 16th, and not
             // to the 15th on which the file is dated. So 11300.00 - 226.00 - 6 x 3.77 = 11051.38.
             EXPECT_EQ(Take(ted, 122, 13), QStringLiteral("0000001105138"));
             // The two kinds use different filler: a payment order has a zero branch and an
             // account of ones, a cheque keeps branch 0765 and has an account of zeros.
             EXPECT_EQ(Take(RecordOf(records, QStringLiteral("7007")), 24, 19),
                       QStringLiteral("00000 1111111111111"));
             EXPECT_EQ(Take(RecordOf(records, QStringLiteral("7008")), 24, 19),
                       QStringLiteral("00765 0000000000000"));
             // Segment B of the TED: a person, the address from the supplier, the postal code
             // in its two parts.
             const QStringList b = Segments(records, u'B');
             // Without this stop a missing segment B would go unnoticed, because the loop checks
             // just the record it happens to find.
             ASSERT_EQ(b.size(), 5);
             for (const QString& record : b) {
                 // Column 18 holds the kind of payee, 1 for a person. The TED's payee is the one
                 // item here set to "F", so this picks out its record without relying on batch
                 // order. Its CPF of eleven digits is padded to fourteen.
                 if (Take(record, 18, 1) == u"1") {
                     EXPECT_EQ(Take(record, 14, 19), QStringLiteral("B   100012345678909"));
                     EXPECT_EQ(Take(record, 33, 95),
                               QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(50) +
                                   QStringLiteral("BELA VISTA     SAO PAULO           "
                                                  "01310100SP"));
                 }
             }
         }},
        {"hsbc_gps.REM",
         [](HsbcRun& run) {
             // Paid late: expenses and the late interest are the guide's additions.
             run.AddTitle(
                 5,
                 {{QStringLiteral("VALOR"), QStringLiteral("715.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-11-20")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-15")},
                  {QStringLiteral("DESPESAS"), QStringLiteral("12.40")},
                  {QStringLiteral("MULTA"), QStringLiteral("14.30")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("0.35")}},
                 Gps());
         },
         // Header, batch header, A, B, D, trailers.
         "013A3B3D59",
         [](const QStringList& records) {
             // Service type 22 from the item itself, not the default 20, then modality 34.
             EXPECT_EQ(Take(records[1], 10, 7), QStringLiteral("2234020"));
             // The batch holds one item, so its segments follow the batch header in the fixed
             // order A, B, D at indexes 2 to 4.
             const QString a = records[2];
             // No account for a guide.
             EXPECT_EQ(Take(a, 9, 35), QStringLiteral("00001A000   39900000 0000000000000 "));
             // 715.00 less the expenses and, one day late with expenses, the fine.
             EXPECT_EQ(Take(a, 122, 13), QStringLiteral("0000000068830"));
             const QString d = records[4];
             EXPECT_EQ(Take(d, 9, 6), QStringLiteral("00001D"));
             // The period 112026 is the month and year of DATA_VENCIMENTO, while lateness is
             // counted from DATA_VENCIMENTO_ORIGINAL. The last amount is 12.40 + 14.30 = 26.70;
             // the daily interest of 0.35 is not in it. Net and additions together give back the
             // 715.00 of the title: 688.30 + 26.70.
             EXPECT_EQ(Take(d, 15, 94), QString(25, u' ') +
                                            QStringLiteral("45806193000100"
                                                           "2631"
                                                           "112026"
                                                           "000000000068830") +
                                            QString(15, u'0') + QStringLiteral("000000000002670"));
             // Header, A, B, D and trailer; what segment A pays.
             EXPECT_EQ(Take(records[5], 1, 41),
                       QStringLiteral("39900015         000005   000000000068830"));
         }},
        {"hsbc_slips.REM",
         [](HsbcRun& run) {
             // Due on the 17th, a day after the payment date of the 16th, so segment J has to show
             // two different dates and a swap of the two fields would be caught.
             run.AddTitle(4,
                          {{QStringLiteral("VALOR"), QStringLiteral("7890.00")},
                           {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-17")}},
                          HsbcSlip());
             // Another bank's slip with a rebate: the document amount is the slip's worth.
             run.AddTitle(
                 6,
                 {{QStringLiteral("VALOR"), QStringLiteral("3560.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-19")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("40.00")}},
                 Merged(HsbcSlip(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
                                     {QStringLiteral("CODIGO_BANCO"), 237},
                                     {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("4")},
                                     {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1665")},
                                     {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3600.00")},
                                     {QStringLiteral("CAMPO_LIVRE"),
                                      QStringLiteral("0312090001234567800123450")},
                                     {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
                                      S("Cerealista São Benedito Ltda")}}));
         },
         // Header; two batches of header, J and trailer; trailer.
         "013J513J59",
         [](const QStringList& records) {
             // Batches of slips go as service type "01".
             EXPECT_EQ(Take(records[1], 10, 4), QStringLiteral("0130"));
             // Modalities 30 and 31 go to separate batches, and in both the fixture's default
             // service type 20 gives way.
             EXPECT_EQ(Take(records[4], 10, 4), QStringLiteral("0131"));
             const QString hsbc = RecordOf(records, QStringLiteral("7004"));
             // The 44 digits of the bar code start at column 18, right after the sequence, the
             // letter J and three zeros.
             EXPECT_EQ(Take(hsbc, 9, 53), QStringLiteral("00001J000399971662000078900045128730000"
                                                         "00009871235062"));
             EXPECT_EQ(Take(hsbc, 62, 30), QStringLiteral("ACUCAR E ALCOOL SANTA HELENA S"));
             // Its due date day first.
             EXPECT_EQ(Take(hsbc, 92, 8), QStringLiteral("17122026"));
             // Document amount, deductions and additions first, then the payment date, the amount
             // paid and a zero quantity. With no charges the document amount and the amount paid
             // are equal.
             EXPECT_EQ(Take(hsbc, 100, 83),
                       QStringLiteral("  0000000789000  0000000000000  0000000000000"
                                      "16122026  0000000789000  0000000000000"));
             EXPECT_EQ(Take(hsbc, 183, 58), QStringLiteral("7004").leftJustified(42) +
                                                QStringLiteral("N") + QString(15, u' '));
             const QString other = RecordOf(records, QStringLiteral("7006"));
             // Another bank's due date is year first, as the item query gives it.
             EXPECT_EQ(Take(other, 92, 8), QStringLiteral("20261219"));
             // Worth 3560.00 + 40.00; the rebate deducted, nothing added.
             EXPECT_EQ(Take(other, 100, 45),
                       QStringLiteral("  0000000360000  0000000004000  0000000000000"));
             // The amount paid is what remains after the rebate, 3600.00 - 40.00 = 3560.00. The
             // batch trailer below adds up the 3600.00 instead, so the two must not be confused.
             EXPECT_EQ(Take(other, 155, 13), QStringLiteral("0000000360000"));
             // The slips' trailer: the document amounts, then a blank and fifteen zeros.
             EXPECT_EQ(Take(records[6], 18, 40),
                       QStringLiteral("000003   000000000360000 ") + QString(15, u'0'));
         }},
    };
}

// gtest finds this by argument type and uses it to show a parameter; otherwise it would print the
// raw bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

class HsbcGolden : public HsbcRun, public ::testing::WithParamInterface<GoldenCase> {};

// Compares the whole file byte for byte, then repeats the important fields one at a time, so that
// a failure says which field moved. The header and trailer checks hold for each case because the
// same account pays in them.
TEST_P(HsbcGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    // Rows must be in the database before Run, which reads them to build the file.
    c.setUp(*this);
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    EXPECT_EQ(Kinds(records), QLatin1String(c.kinds));
    // The lines below take the front, the back and index 1, so a file shorter than that has to end
    // the test here.
    ASSERT_GE(records.size(), 2);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 240) << record.toStdString();
        EXPECT_EQ(Take(record, 1, 3), QStringLiteral("399"));
    }
    const QString& header = records.front();
    // The account 53127 with digit "8x" ends as 000000531278 and X: the 8 joins the number and the
    // letter is put in capitals. The company identification 54321 gains a leading zero to fill six
    // digits.
    EXPECT_EQ(Take(header, 1, 72), QStringLiteral("39900000         211222333000181054321") +
                                       QString(14, u' ') + QStringLiteral("00765 000000531278X "));
    // Each name is cut to 30 columns, here just after a word, so the last column of both is a
    // blank that belongs to the field.
    EXPECT_EQ(Take(header, 73, 70), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE "
                                                   "HSBC BANK BRASIL S.A. - BANCO ") +
                                        QString(10, u' '));
    // The file's own date, the 15th, and the fixed time 10:42:07 follow the leading 1.
    EXPECT_EQ(Take(header, 143, 98), QStringLiteral("115122026104207000042020"
                                                    "01600CPGY2K") +
                                         QString(63, u' '));
    const QString& batchHeader = records[1];
    EXPECT_EQ(Take(batchHeader, 14, 59), QStringLiteral("020 211222333000181054321") +
                                             QString(14, u' ') +
                                             QStringLiteral("00765 000000531278X "));
    // The company's city cut to 20.
    EXPECT_EQ(Take(batchHeader, 103, 138),
              QString(40, u' ') + QStringLiteral("AVENIDA KENNEDY 1500").leftJustified(50) +
                  QStringLiteral("SAO BERNARDO DO CAMP09726253SPN") + QString(17, u' '));
    const QString& trailer = records.back();
    // Taking the count from the expected kinds and not from the records keeps the trailer check
    // independent of what the layout wrote.
    const qsizetype batches = QString::fromLatin1(c.kinds).count(QLatin1Char('1'));
    // Two counts of six digits, padded with zeros. The credit case has five batches of four
    // records plus the file's header and trailer, hence 000005000022.
    EXPECT_EQ(Take(trailer, 1, 29), QStringLiteral("39999999         %1%2")
                                        .arg(batches, 6, 10, QLatin1Char('0'))
                                        .arg(records.size(), 6, 10, QLatin1Char('0')));
    EXPECT_EQ(Take(trailer, 30, 211), QString(211, u' '));
    c.check(records);
}

// gtest wants unique names of letters, digits and underscores, so ".REM" and the underscore are
// removed: hsbc_credit.REM runs as hsbccredit.
INSTANTIATE_TEST_SUITE_P(BatchKinds, HsbcGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailers
// ---------------------------------------------------------------------------------------------

TEST_F(HsbcRun, CountersCountEveryRecordAndTheRunRecordsOnlyThePayingAccount) {
    // Amounts with a third decimal, on either side of the half cent: 10.005 must become 10.01 and
    // 10.004 must become 10.00, giving 20.01 for the batch.
    AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("10.005")}}, Credit());
    AddTitle(2, {{QStringLiteral("VALOR"), QStringLiteral("10.004")}}, Credit());
    AddTitle(5, {{QStringLiteral("VALOR"), QStringLiteral("715.00")}}, Gps());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(Kinds(records), QStringLiteral("013A3B3A3B513A3B3D59"));
    // Two credits: header, four details, trailer; their amounts rounded one by one.
    EXPECT_EQ(Take(records[6], 18, 24), QStringLiteral("000006   000000000002001"));
    // The guide's A, B and D share the item's sequence and count three.
    for (int i = 8; i <= 10; ++i) {
        EXPECT_EQ(Take(records[i], 9, 5), QStringLiteral("00001"));
    }
    // Records are counted, not items: batch header, A, B, D and batch trailer make five although
    // the batch pays one guide.
    EXPECT_EQ(Take(records[11], 18, 6), QStringLiteral("000005"));
    // Two batches, and 13 records including the file's header and trailer.
    EXPECT_EQ(Take(records[12], 18, 12), QStringLiteral("000002000013"));
    EXPECT_EQ(outcome.confirmation.RecordCount, 13);
    // Control records are the headers and trailers: two for the file and two for each of the two
    // batches. The other seven of the 13 are details.
    EXPECT_EQ(outcome.confirmation.ControlRecordCount, 6);
    // 20.01 for the credits plus 715.00 for the guide. The expected amount must use the same
    // rounding, or the two totals would drift apart.
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 735.01);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 735.01);
    // Account 10 pays, so its counter goes from 12 to 13. Account 20 has the same bank and
    // directory but keeps its 5.
    EXPECT_EQ(Counter(10), 13);
    EXPECT_EQ(Counter(20), 5);
}

TEST_F(HsbcRun, ASlipWithoutFaceValueKeepsItsCharges) {
    // Unlike Bradesco's layout, HSBC's does not drop the charges of a slip that states no face
    // value: the rebate is deducted all the same.
    AddTitle(6,
             {{QStringLiteral("VALOR"), QStringLiteral("3560.00")},
              {QStringLiteral("ABATIMENTO"), QStringLiteral("40.00")}},
             Merged(HsbcSlip(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
                                 {QStringLiteral("CODIGO_BANCO"), 237},
                                 {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("0")}}));

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList j = Segments(Records(FilePath()), u'J');
    ASSERT_EQ(j.size(), 1);
    // The ten amount digits of the bar code stay zero; the document amount below comes from the
    // title, 3560.00 + 40.00, and not from the slip.
    EXPECT_EQ(Take(j[0], 27, 10), QStringLiteral("0000000000"));
    EXPECT_EQ(Take(j[0], 100, 45), QStringLiteral("  0000000360000  0000000004000  0000000000000"));
}

TEST_F(HsbcRun, ABatchTooLargeToNumberGoesOnInTheNextBatchOfItsKind) {
    // Three details to a batch: an item's A and B never part, so each batch takes one credit.
    limits = {
        .batchSequence = 3, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};
    // Two credits need four details, one more than the limit. The second therefore opens batch 2
    // whole, and the slip, being of another kind, opens batch 3.
    AddTitle(1, {}, Credit());
    AddTitle(2, {}, Credit());
    AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("7890.00")}}, HsbcSlip());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(Kinds(records), QStringLiteral("013A3B513A3B513J59"));
    QString batches;
    // The file's header and trailer are left out, as they belong to no batch. What remains must
    // show one number from batch header to batch trailer, rising by one at each new batch.
    for (const QString& record : records) {
        if (Take(record, 8, 1) != u"0" && Take(record, 8, 1) != u"9") {
            batches += Take(record, 4, 4) + QLatin1Char(' ');
        }
    }
    EXPECT_EQ(batches, QStringLiteral("0001 0001 0001 0001 0002 0002 0002 0002 0003 0003 0003 "));
    // The totals start afresh with the second batch: four records and the default title amount of
    // 100.00, not the sum of both credits.
    EXPECT_EQ(Take(records[4], 18, 24), QStringLiteral("000004   000000000010000"));
    EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000003000013"));
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    // Shown by SCOPED_TRACE when a check fails, since the cases share one test.
    const char* name;
    QVariantMap modality;
    // In the order logged; an empty list means the payment must pass validation.
    QStringList expected; // "title|supplier|text"
};

std::vector<ValidationCase> ValidationCases() {
    // One message covers four fields, so it is expected whichever of them is missing. Which fields
    // are looked at depends on the modality and on whether the payee's bank is HSBC, and the cases
    // below pair up to show both sides. A null QVariant stands for a field without a value.
    const QString allFour = QStringLiteral("1|100|Verifique a Agencia, dígito da Agência, Conta "
                                           "corrente e dígito da Conta_Corrente!");
    return {
        {"a complete credit passes", Credit(), {}},
        {"a credit without the payee's bank",
         Merged(Credit(), {{QStringLiteral("CODIGO_BANCO"), QVariant()}}),
         {QStringLiteral("1|100|Código banco fornecedor incorreto!")}},
        // Empty means no character at all: a blank digit goes through.
        {"an HSBC credit without the account digit",
         Merged(Credit(), {{QStringLiteral("DIGITO_CONTA_CORRENTE"), QVariant()}}),
         {allFour}},
        {"an HSBC credit whose account digit is a blank",
         Merged(Credit(), {{QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" ")}}),
         {}},
        {"another bank's credit is not checked for its account",
         Merged(Credit(), {{QStringLiteral("CODIGO_BANCO"), 237},
                           {QStringLiteral("CONTA_CORRENTE"), QVariant()}}),
         {}},
        {"a cheque without the branch",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("02")},
                           {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral(" ")}}),
         {QStringLiteral("1|100|Verifique a Agencia e dígito da Agência!")}},
        {"a TED without the account",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")},
                           {QStringLiteral("CODIGO_BANCO"), 237},
                           {QStringLiteral("CONTA_CORRENTE"), QStringLiteral(" ")}}),
         {allFour}},
        {"a TED to HSBC without nosso numero",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")}}),
         {QStringLiteral("1|100|O campo \"Nosso Número\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!")}},
        {"an HSBC slip without carteira",
         Merged(HsbcSlip(), {{QStringLiteral("CARTEIRA"), QStringLiteral("  ")}}),
         {QStringLiteral("1|100|O campo \"carteira\" não pode ser zero, para títulos com "
                         "modalidade pagamento 30 ou 31!")}},
        // Such an item belongs to no batch: it would count in the total and never be written.
        {"an item without service type",
         Merged(Credit(), {{QStringLiteral("FINALIDADE_DOC"), QVariant()}}),
         {QStringLiteral("1|100|\"Tipo de Serviço\" inválido ou não preenchido!")}},
    };
}

TEST_F(HsbcRun, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // The cases run in one fixture, so the payment of the previous case must go first, or its
        // findings would be counted with the next.
        ResetPayment();
        AddTitle(1, {}, c.modality);

        Run();

        ExpectValidation(c.expected);
    }
}

TEST_F(HsbcRun, APaymentItsFileCannotNumberIsRefusedBeforeAnythingIsWritten) {
    // One batch is allowed, but a credit and a slip can never share one, so two items are enough
    // to exceed the limit.
    limits = {
        .batchSequence = 99999, .batchRecords = 999999, .batchNumber = 1, .fileRecords = 999999};
    AddTitle(1, {}, Credit());
    AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("7890.00")}}, HsbcSlip());

    Run();

    EXPECT_EQ(LogMessages(),
              QStringList{QStringLiteral("Pagamento excede o limite do arquivo: 2 lotes, o "
                                         "leiaute aceita no máximo 1!")});
    // The refusal has to come before the file is opened: not even a partial file may be left
    // behind.
    EXPECT_EQ(FilesWritten(), QStringList());
}

} // namespace
} // namespace vanto::remittance
