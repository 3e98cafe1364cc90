/*
 * Checks the CNAB 240 payment layout from its two small calculations up to whole files written
 * from database rows. A test stages titles and transfers on the fixture, may first narrow the
 * limits or change the bank's rows, then calls Run and reads back the file, the log and the
 * confirmation. Fixed rows for companies, bank, branch, accounts and supplier lie under the
 * scenarios, and small maps of column values describe the payments. The golden cases share one
 * test body, which compares the bytes and the common header and trailer fields before a case's own
 * check looks at its segments. The last tests cover payments that must be refused, with the
 * messages logged and, where the file itself is at stake, nothing written.
 */
#include "remittance/layouts/cnab240.h"

#include "layout_fixture.h"
#include "remittance/record.h"
#include "text/taxpayer.h"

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

// ---------------------------------------------------------------------------------------------
// Due-date factor and the simplified tax's rate
// ---------------------------------------------------------------------------------------------

TEST(Cnab240DueDateFactor, StartsAgainAt1000AfterFactor9999) {
    // The factor counts days, and each run after the first four-digit value spans 9000 days, 1000
    // to 9999. For 16/12/2026, 662 days after the turn on 22/02/2025, that gives 1000 + 662 =
    // 1662. A null date and a date before the base both give 0, so 0 means that there is no
    // factor.
    const struct {
        QDate due;
        int factor;
    } cases[] = {
        {QDate(1997, 10, 6), 0},    // before the base date
        {QDate(2000, 7, 3), 1000},  // the first four-digit factor
        {QDate(2025, 2, 21), 9999}, // the last day of the first run
        {QDate(2025, 2, 22), 1000}, // the turn
        {QDate(2025, 2, 23), 1001},  {QDate(2026, 12, 16), 1662},
        {QDate(2049, 10, 13), 9999}, // the last day of the second run
        {QDate(2049, 10, 14), 1000}, {QDate(), 0},
    };
    for (const auto& c : cases) {
        // The date goes into the failure message because the loop has one assertion for the whole
        // table, and the factor 1000 or 9999 alone would not tell which run failed.
        EXPECT_EQ(cnab240::DueDateFactor(c.due), c.factor) << c.due.toString().toStdString();
    }
}

// The rate is a whole number of hundredths of a percent: 1 of 8 is 12.5%, written 1250. Rounding
// half up would turn the first and third ties into 1 and 3, so those two lines are the ones that
// tell the two kinds of rounding apart.
TEST(Cnab240SimplesRate, RoundsTiesToTheEvenNumberAndRefusesNoRevenue) {
    // gross x 10000 / revenue: 0.5, 1.5, 2.5, 1250 exactly, 333.33...
    EXPECT_EQ(cnab240::SimplesRate(1, 20000), 0);
    EXPECT_EQ(cnab240::SimplesRate(3, 20000), 2);
    EXPECT_EQ(cnab240::SimplesRate(5, 20000), 2);
    EXPECT_EQ(cnab240::SimplesRate(1, 8), 1250);
    EXPECT_EQ(cnab240::SimplesRate(100, 3000), 333);
    // Revenue is the divisor, so zero has no rate to return. The validation case for a DARF
    // Simples without revenue expects a logged message for the same condition.
    EXPECT_THROW(cnab240::SimplesRate(100, 0), Error);
}

// ---------------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------------

// Company 1's account 10 at Sicoob (756, branch 3069-0) pays; account 20 of company 2 at the
// same branch receives the transfers.
class Cnab240Run : public testing::LayoutTest {
public:
    // The fixed time makes the file header repeatable: 14:05:30 is written as 140530. Service type
    // 20 is the default for titles and transfers alike, so Credit and Slip can leave
    // FINALIDADE_DOC out, and a test that wants it missing has to put a null over it.
    Cnab240Run()
        : LayoutTest(
              {.time = QTime(14, 5, 30),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}}) {}

    // Starts with the layout's real limits. A test that narrows them must do so before Run, since
    // NewLayout hands over whatever the field holds when it is called.
    Cnab240Limits limits = cnab240::kLimits;

protected:
    // Builds the layout from the current limits, which is how a test can reach a limit with two or
    // three payments in place of thousands of records.
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<Cnab240Layout>(limits);
    }

    // Parents come before the rows that name them: bank 756, its branch 1, then accounts 10 and 20
    // on that branch. Accents, masks and lower case are there on purpose: 'São Paulo', 'sp' and
    // '01002-000' must come out as SAO PAULO, SP and 01002000, and the account digit 'x' as X.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'Sé', 'São Paulo', 'sp', "
                 "'01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                 "VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR) VALUES "
                 "(756, 'Banco Cooperativo Sicoob S.A.', 'CNAB 240', '89', '1600'), "
                 "(33, 'Santander', NULL, NULL, NULL), (41, 'Banrisul', 'CNAB 240', '42', '1600')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 756, '3069', '0', 'Campinas')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "CNPJ_EMPRESA, CODIGO_CONVENIO_PAGFOR) VALUES "
                 "(10, 1, 1, 45188, 'x', 'Fornecedores', '11222333000181', '4471'), "
                 "(20, 1, 2, 38412, '1', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'SP', '01310-100')",
             }) {
            Exec(statement);
        }
        // This row stands apart from the literal statements because the output directory is known
        // only at run time and has to be bound as a parameter. It ties paying account 10 to bank
        // 756, so a test that changes the paying bank must update it along with the branch.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 756, :dir, 12)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// A credit to an account at Sicoob.
QVariantMap Credit() {
    // The account digit has a leading blank to show that it is trimmed: segment A ends the account
    // with "3 " and not " 3". There is no amount here; the title supplies it, and a title staged
    // without VALOR is worth 100.00, as the trailer in the batch limit test shows.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("CODIGO_BANCO"), 756},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("4117")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("2")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("27814")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" 3")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Embalagens Flexíveis Itapira Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("23.095.714/0001-26")}};
}

// A slip of another bank, for modality 31.
QVariantMap Slip() {
    // These columns are the parts of a barcode. Joined in the order bank 341, index 9, check digit
    // 3, factor 1656, amount 0000328000 and the 25 digits of CAMPO_LIVRE, they give the 44 digits
    // expected in segment J. Since VALOR_DOCUMENTO is not zero, the parts are used as they stand;
    // a case that sets it to 0 gets the rebuilt barcode.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Gráfica e Editora Alvorada Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("55.180.732/0001-00")},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("3")},
            {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1656")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3280.00")},
            {QStringLiteral("CODIGO_INDICE"), QStringLiteral("9")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1090014587271543300212000")},
            {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
            {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")}};
}

// Holds what the three guides have in common; the caller merges in the period, revenue code or
// amounts its modality needs. Service type 22 replaces the fixture's default 20. Used alone with
// modality 18 it lacks the accumulated revenue, which a validation case relies on.
QVariantMap TaxGuide(const char* modality) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0561")},
            {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Indústria e Comércio de Máquinas")}};
}

// One scenario of the golden test. The two steps are plain function pointers, so the lambdas given
// for them cannot capture; what they need comes in through the arguments.
struct GoldenCase {
    // Name of the expected file, and also the source of the test's name, so it must be unique and
    // end in a four-character extension.
    const char* golden;
    // Stages payments on the fixture before Run; it writes no file itself.
    void (*setUp)(Cnab240Run&);
    // Lines in the whole file, control records included. It is asserted before the case's check
    // runs, so the check may index records up to this count.
    int records;
    // Must return void, because the ASSERT macros used inside leave the function with a plain
    // return. Such a return ends the check, not the calling test.
    void (*check)(const QStringList& records);
};

// Each case covers a different family of segments: A and B for credits, J for slips, O and W for
// bills, N for taxes. The checks name the fields that matter, so that a difference in the bytes
// can be traced to a rule.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"cnab240_credit.REM",
         [](Cnab240Run& run) {
             run.AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("7215.40")}}, Credit());
             run.AddTransfer(9001, {});
             // A TED to a savings account at another bank, paid late: the fine is in segment B
             // only as the title's amount; the credit goes out at its gross amount.
             run.AddTitle(
                 3,
                 {{QStringLiteral("VALOR"), QStringLiteral("11300.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("12.50")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("41")},
                  {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")},
                  {QStringLiteral("CODIGO_BANCO"), 33},
                  {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0281")},
                  {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("7")},
                  {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("13004567")},
                  {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("12")},
                  {QStringLiteral("TIPO_CONTA"), QStringLiteral("02")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Transportadora Rota Verde Ltda")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("45.806.193/0001-00")}});
         },
         // Header; 20/01: header, A B A B, trailer; 20/41: header, A B, trailer; trailer.
         12,
         [](const QStringList& records) {
             // Take counts columns from 1 and takes a length, as the layout's tables do. This one
             // reads bank 756, batch 0001, record type 1, operation C, service 20, modality 01 and
             // version 045. The bank register's version 89 does not appear here; it belongs to the
             // file header.
             EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("75600011C2001045 "));
             EXPECT_EQ(Take(records[1], 223, 2), QStringLiteral("01"));
             const QStringList a = Segments(records, u'A');
             // Asserted, not expected, because the lines below index the list. The order is by
             // batch: title 1 and the transfer share 20/01, and the TED follows in 20/41.
             ASSERT_EQ(a.size(), 3);
             // Bank, batch, record type 3, detail number 00001, segment A, then zeros. The last
             // three are the clearing code, 000 for a credit within the paying bank, where the TED
             // below has 018.
             EXPECT_EQ(Take(a[0], 1, 20), QStringLiteral("7560001300001A000000"));
             // Bank 756, branch 04117 with digit 2, account 000000027814 with digit 3. The account
             // digit has two places, so a single digit is followed by a blank.
             EXPECT_EQ(Take(a[0], 21, 23), QStringLiteral("7560411720000000278143 "));
             // The name is folded to capitals without accents and cut at 30 characters, which is
             // why "Itapira Ltda" ends at "L".
             EXPECT_EQ(Take(a[0], 44, 30), QStringLiteral("EMBALAGENS FLEXIVEIS ITAPIRA L"));
             // The item's kind and key.
             EXPECT_EQ(Take(a[0], 74, 20), QStringLiteral("D7001").leftJustified(20));
             // Titles and transfers are numbered apart, so the letter keeps their keys from
             // clashing. Title n staged here has the key 7000 + n under D, while the transfer
             // keeps its own 9001 under T.
             EXPECT_EQ(Take(a[1], 74, 20), QStringLiteral("T9001").leftJustified(20));
             // Payment date, currency, fifteen zeros for the quantity, then the amount in cents:
             // 7215.40 becomes 721540, padded to fifteen digits.
             EXPECT_EQ(Take(a[0], 94, 41), QStringLiteral("16122026BRL") + QString(15, u'0') +
                                               QStringLiteral("000000000721540"));
             EXPECT_EQ(Take(a[0], 218, 13), QStringLiteral("0000020     0"));
             // Details are numbered within the batch across segments, so the first item's A and B
             // take 1 and 2 and the transfer's A is 3. Numbering by item would give 2 here.
             EXPECT_EQ(Take(a[1], 9, 5), QStringLiteral("00003"));
             // The TED: clearing code, another bank's account with both digits, savings.
             EXPECT_EQ(Take(a[2], 18, 26), QStringLiteral("01803300281700001300456712"));
             EXPECT_EQ(Take(a[2], 225, 2), QStringLiteral("PP"));
             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 3);
             // Detail 2 is the B of the same item. The 2 before the CNPJ marks a company, and the
             // tax number has lost its mask.
             EXPECT_EQ(Take(b[0], 9, 24), QStringLiteral("00002B   223095714000126"));
             // The address is that of supplier 100, while the name in segment A came from the
             // payee columns of the modality. The two can differ, as they do here.
             EXPECT_EQ(Take(b[0], 33, 30),
                       QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30));
             // District in 15 places, city in 20, postcode, state, then the due date. The blanks
             // are part of the expected text, so a field of the wrong width shifts whatever
             // follows it.
             EXPECT_EQ(Take(b[0], 83, 53), QStringLiteral("BELA VISTA     SAO PAULO           "
                                                          "01310100SP16122026"));
             // Gross, rebate, deductions (the rebate), late interest.
             EXPECT_EQ(Take(b[2], 136, 60), QStringLiteral("000000001130000"
                                                           "000000000001250"
                                                           "000000000001250"
                                                           "000000000000000"));
             EXPECT_EQ(Take(b[2], 226, 7), QStringLiteral("0000000"));
             // Batch trailers: header, details and trailer; the gross amounts.
             EXPECT_EQ(Take(records[6], 1, 65),
                       QStringLiteral("75600015         000006000000000001221540") +
                           QString(24, u'0'));
             // One item gives header, A, B and trailer, four records. The sum is the gross
             // 11300.00; subtracting the rebate of 12.50 here would make the trailer disagree with
             // the amount in segment A.
             EXPECT_EQ(Take(records[10], 18, 24), QStringLiteral("000004000000000001130000"));
             // Two batches and twelve records, both file control records included; the last six
             // zeros are a count that stays at zero.
             EXPECT_EQ(Take(records[11], 18, 18), QStringLiteral("000002000012000000"));
         }},
        {"cnab240_slips.REM",
         [](Cnab240Run& run) {
             // A slip whose face value is known: its barcode as read.
             run.AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());
             // A slip whose face value is not: the barcode is rebuilt from the due date (after
             // the factor's turn) and the amount, with its check digit. Five days late: fine and
             // interest come off what the slip is worth.
             run.AddTitle(
                 5,
                 {{QStringLiteral("VALOR"), QStringLiteral("1020.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("MULTA"), QStringLiteral("20.00")}},
                 Merged(
                     Slip(),
                     {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                      {QStringLiteral("CODIGO_BANCO"), 756},
                      {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("0")},
                      {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1306901001234500000041001")},
                      {QStringLiteral("RAZAO_SOCIAL_SACADOR"), S("Óleos Vegetais Cerrado Ltda")},
                      {QStringLiteral("TIPO_PESSOA_SACADOR"), QStringLiteral("J")},
                      {QStringLiteral("CNPJ_CPF_SACADOR"), QStringLiteral("13.578.624/0001-32")}}));
         },
         // Header; two batches of header, J, J-52, trailer; trailer.
         10,
         [](const QStringList& records) {
             // Modality 30 with version 040: slips have a version of their own, unlike the 045 of
             // credits. Title 5 was staged last, yet its batch is first, so batches follow the
             // modality and not the order of staging.
             EXPECT_EQ(Take(records[1], 12, 5), QStringLiteral("30040"));
             // The field that holds 01 in a credit batch stays blank for slips.
             EXPECT_EQ(Take(records[1], 223, 2), QStringLiteral("  "));
             const QStringList j = Segments(records, u'J');
             // J-52 records carry the letter J too, so two slips give four entries: even indexes
             // are the slips, odd ones their J-52.
             ASSERT_EQ(j.size(), 4);
             // Batch 20/30 comes first: the computed barcode, factor 1657 for 11/12/2026.
             EXPECT_EQ(Take(j[0], 9, 9), QStringLiteral("00001J000"));
             // The 44 digits of the barcode fill columns 18 to 61. The fifth digit is the check
             // digit; it is left out of the comparison below and tested by itself.
             const QString computed = Take(j[0], 18, 44);
             // The slip's own factor 1656 is replaced by one from the due date: 11/12/2026 is five
             // days before 16/12/2026, so 1662 - 5 = 1657. The amount inside is the full 1020.00,
             // fine included, not the 1000.00 the slip is worth.
             EXPECT_EQ(computed.left(4) + computed.mid(5),
                       QStringLiteral("7569165700001020001306901001234500000041001"));
             // Comparing with the shared function keeps the expected digit tied to the digits
             // around it, so no second constant has to be kept in step when the test data changes.
             EXPECT_EQ(computed.mid(4, 1), QString::number(text::BarcodeCheckDigit(computed)));
             EXPECT_EQ(Take(j[0], 92, 8), QStringLiteral("11122026"));
             // What the slip is worth: 1020.00 - 20.00; no deduction; the fine added.
             EXPECT_EQ(Take(j[0], 100, 45), QStringLiteral("000000000100000"
                                                           "000000000000000"
                                                           "000000000002000"));
             // Payment date and the amount paid. The three fields before it add up to this one:
             // 1000.00 - 0.00 + 20.00 = 1020.00.
             EXPECT_EQ(Take(j[0], 145, 23), QStringLiteral("16122026000000000102000"));
             EXPECT_EQ(Take(j[0], 183, 20), QStringLiteral("D7005").leftJustified(20));
             EXPECT_EQ(Take(j[0], 223, 2), QStringLiteral("09"));
             // J-52: payer, payee and drawer.
             EXPECT_EQ(Take(j[1], 9, 11), QStringLiteral("00002J 0052"));
             // Type 2 for a company, then the tax number padded to fifteen places: the 14 digits
             // of a CNPJ get one leading zero.
             EXPECT_EQ(Take(j[1], 20, 16), QStringLiteral("2011222333000181"));
             // The drawer is filled from the SACADOR columns, which only title 5 has. Its name
             // gets 40 places here, against 30 in segment A.
             EXPECT_EQ(Take(j[1], 132, 56),
                       QStringLiteral("2013578624000132") +
                           QStringLiteral("OLEOS VEGETAIS CERRADO LTDA").leftJustified(40));
             // The slip read as it is.
             EXPECT_EQ(Take(j[2], 18, 44),
                       QStringLiteral("34193165600003280001090014587271543300212000"));
             // The J-52 counts as a detail, so one slip makes four records, but its amount is
             // added once: 1020.00.
             EXPECT_EQ(Take(records[4], 18, 24), QStringLiteral("000004000000000000102000"));
         }},
        {"cnab240_bills.REM",
         [](Cnab240Run& run) {
             run.AddTitle(
                 6, {{QStringLiteral("VALOR"), QStringLiteral("4612.37")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                  {QStringLiteral("CODIGO_BARRA_BOLETO"),
                   QStringLiteral("83600000046237021700102458730202681218000000")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Energia Campinas S.A.")},
                  {QStringLiteral("DATA_VENCIMENTO_BOLETO"), QStringLiteral("2026-12-18")},
                  {QStringLiteral("DATA_PAGAMENTO_BOLETO"), QStringLiteral("2026-12-16")}});
             // An FGTS guide: its O segment and the W after it.
             run.AddTitle(
                 7, {{QStringLiteral("VALOR"), QStringLiteral("18540.22")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                  {QStringLiteral("CODIGO_BARRA_BOLETO"),
                   QStringLiteral("85800000185402201790000012026121600004712345")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Caixa Econômica Federal")},
                  {QStringLiteral("PAGAMENTO_FGTS"), 1},
                  {QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"), QStringLiteral("4512")},
                  {QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"), QStringLiteral("7")}});
         },
         // Header, batch header, O, O, W, trailers.
         7,
         [](const QStringList& records) {
             // Modality 11 with version 012, a third version beside those of credits and slips.
             EXPECT_EQ(Take(records[1], 12, 5), QStringLiteral("11012"));
             const QStringList o = Segments(records, u'O');
             // Both bills have service type 22 and modality 11, so they share one batch although
             // one of them is a guide with an extra record.
             ASSERT_EQ(o.size(), 2);
             EXPECT_EQ(Take(o[0], 9, 9), QStringLiteral("00001O000"));
             EXPECT_EQ(Take(o[0], 62, 30),
                       QStringLiteral("ENERGIA CAMPINAS S.A.").leftJustified(30));
             // Due date, then payment date, then the amount and the key. The two dates differ in
             // the test data, 18/12 and 16/12, so that swapping them is noticed.
             EXPECT_EQ(Take(o[0], 92, 51), QStringLiteral("1812202616122026000000000461237") +
                                               QStringLiteral("D7006").leftJustified(20));
             const QStringList w = Segments(records, u'W');
             // Only the title with PAGAMENTO_FGTS set gets a W; the energy bill has none.
             ASSERT_EQ(w.size(), 1);
             // The W takes the next detail number, 3, after the second O. It must follow its own O
             // directly, since no key in the fields checked here links the two.
             EXPECT_EQ(Take(w[0], 9, 8), QStringLiteral("00003W11"));
             // After 01 come the seal number 4512 padded to nine places and its digit 7 padded to
             // two.
             EXPECT_EQ(Take(w[0], 177, 13), QStringLiteral("0100000451207"));
             // Header, O, O, W and trailer.
             EXPECT_EQ(Take(records[5], 18, 24), QStringLiteral("000005000000000002315259"));
         }},
        {"cnab240_taxes.REM",
         [](Cnab240Run& run) {
             run.AddTitle(
                 8,
                 {{QStringLiteral("VALOR"), QStringLiteral("1540.00")},
                  {QStringLiteral("MULTA"), QStringLiteral("30.80")}},
                 Merged(TaxGuide("16"),
                        {{QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                         {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("17204")}}));
             run.AddTitle(
                 9, {{QStringLiteral("VALOR"), QStringLiteral("28668.67")}},
                 Merged(TaxGuide("17"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("2100")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")},
                         {QStringLiteral("VALOR_OUTRAS_ENTIDADES"), QStringLiteral("1200.00")}}));
             run.AddTitle(
                 10, {{QStringLiteral("VALOR"), QStringLiteral("3125.00")}},
                 Merged(TaxGuide("18"), {{QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                                         {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"),
                                          QStringLiteral("500000.00")}}));
         },
         // Header; three batches of header, N, trailer; trailer.
         11,
         [](const QStringList& records) {
             const QStringList n = Segments(records, u'N');
             // The three guides have the same service type but modalities 16, 17 and 18, so each
             // opens its own batch of header, N and trailer.
             ASSERT_EQ(n.size(), 3);
             // Detail number, segment and zeros, then the key; numbering starts again at 1 in a
             // new batch.
             EXPECT_EQ(Take(n[0], 9, 29), QStringLiteral("00001N000D7008").leftJustified(29));
             // The amount here is the title's 1540.00. The fine of 30.80 is not taken off it and
             // shows up only in the DARF part, after the principal.
             EXPECT_EQ(Take(n[0], 58, 53),
                       QStringLiteral("VANTO INDUSTRIA E COMERCIO DE 16122026000000000154000"));
             // DARF: code, taxpayer, modality, period, reference, amounts, due date.
             EXPECT_EQ(Take(n[0], 111, 120), QStringLiteral("0561  011122233300018116"
                                                            "30112026"
                                                            "17204            "
                                                            "000000000154000"
                                                            "000000000003080"
                                                            "000000000000000"
                                                            "16122026") +
                                                 QString(18, u' '));
             // GPS: the other entities' share.
             EXPECT_EQ(Take(n[1], 111, 75), QStringLiteral("2100  011122233300018117"
                                                           "112026"
                                                           "000000002866867"
                                                           "000000000120000") +
                                                QString(15, u'0'));
             // DARF Simples: revenue, the rate 3125 / 500000 = 0.625% (62.5 hundredths, the tie
             // to the even number), amounts.
             EXPECT_EQ(Take(n[2], 135, 75), QStringLiteral("30112026"
                                                           "000000050000000"
                                                           "0000062"
                                                           "000000000312500") +
                                                QString(30, u'0'));
         }},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoldenCase. Without it, a parameter is printed as raw bytes, pointers included, which differ
// from one run to the next.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// The leading :: is needed: inside this namespace plain testing means the fixture's own namespace,
// where LayoutTest lives, and not GoogleTest's.
class Cnab240Golden : public Cnab240Run, public ::testing::WithParamInterface<GoldenCase> {};

// Runs one case from staging to the finished file. The fields checked here depend on the company,
// bank and clock, which the cases share; whatever depends on the payments is left to the case's
// check.
TEST_P(Cnab240Golden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    // Stops the test when the run failed, so that missing records are not reported as a long list
    // of wrong fields.
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // Exactly one line is expected in the user interface, so an extra warning fails the test as
    // much as a missing message.
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // An expectation, not an assertion: after a difference in the bytes the field checks still run
    // and show which field moved.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // Guards front, back and the fixed indexes used below and in the case's check.
    ASSERT_EQ(records.size(), c.records);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 240) << record.toStdString();
    }
    const QString& header = records.front();
    // Bank, batch 0000, record type 0, nine blanks, then type 2 and the paying company's CNPJ.
    EXPECT_EQ(Take(header, 1, 32), QStringLiteral("75600000         211222333000181"));
    // The agreement 4471 stands unpadded in the file header, while the batch header has it as
    // 000004471. Both fill 20 places, so the two forms are easily mixed up.
    EXPECT_EQ(Take(header, 33, 40),
              QStringLiteral("4471").leftJustified(20) + QStringLiteral("030690000000045188X "));
    EXPECT_EQ(Take(header, 73, 60), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE "
                                                   "BANCO COOPERATIVO SICOOB S.A. "));
    // After the 1 come the date 15/12/2026 and the time 140530. The last two numbers are from the
    // bank's row: version 89 as 089 and density 1600 as 01600.
    EXPECT_EQ(Take(header, 143, 49), QStringLiteral("115122026140530000042089"
                                                    "01600") +
                                         QString(20, u' '));
    const QString& batchHeader = records[1];
    EXPECT_EQ(Take(batchHeader, 33, 40), QStringLiteral("000004471").leftJustified(20) +
                                             QStringLiteral("030690000000045188X "));
    EXPECT_EQ(Take(batchHeader, 143, 30), QStringLiteral("RUA DIREITA 100").leftJustified(30));
    EXPECT_EQ(Take(batchHeader, 193, 30), QStringLiteral("SAO PAULO           01002000SP"));
    const QString& trailer = records.back();
    // Batch number 9999 and record type 9 mark the file trailer, whatever the number of real
    // batches.
    EXPECT_EQ(Take(trailer, 1, 17), QStringLiteral("75699999         "));
    // The count is built from the lines read back, so it must include the trailer itself.
    EXPECT_EQ(Take(trailer, 24, 12),
              QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0')) +
                  QStringLiteral("000000"));
    // Comes last, once the count and the line lengths have been tested.
    c.check(records);
}

INSTANTIATE_TEST_SUITE_P(BatchKinds, Cnab240Golden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             // GoogleTest wants parameter names that are unique and made of
                             // letters and digits, so the extension and the underscore are
                             // removed: cnab240_credit.REM becomes cnab240credit.
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailers
// ---------------------------------------------------------------------------------------------

TEST_F(Cnab240Run, TwoCreditsAndASlipCountTheirBatchesAndRecords) {
    AddTitle(1, {}, Credit());
    AddTitle(2, {}, Credit());
    // The title's amount equals the slip's face value, so there is no difference to explain as a
    // deduction or an addition.
    AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 12);
    // Spells the file as one string: the record type from column 8, and for details the segment
    // letter from column 14. A record out of place then shows at a glance.
    QString kinds;
    for (const QString& record : records) {
        kinds +=
            Take(record, 8, 1) + (Take(record, 8, 1) == u"3" ? Take(record, 14, 1) : QString());
    }
    // Reads as file header, batch of A B A B between 1 and 5, batch of J J between 1 and 5, file
    // trailer.
    EXPECT_EQ(kinds, QStringLiteral("013A3B3A3B513J3J59"));
    EXPECT_EQ(Take(records[6], 18, 6), QStringLiteral("000006"));
    EXPECT_EQ(Take(records[10], 18, 6), QStringLiteral("000004"));
    EXPECT_EQ(Take(records[11], 18, 12), QStringLiteral("000002000012"));
    EXPECT_EQ(outcome.confirmation.RecordCount, 12);
    // Control records are those without payment data: the file's header and trailer and a header
    // and trailer for two batches, 2 + 4 = 6. The other six are details.
    EXPECT_EQ(outcome.confirmation.ControlRecordCount, 6);
}

TEST_F(Cnab240Run, ABatchTooLargeToNumberGoesOnInTheNextBatchOfItsKind) {
    // Three details to a batch: an item's A and B never part, so each batch takes one credit.
    limits = {
        .batchSequence = 3, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};
    AddTitle(1, {}, Credit());
    AddTitle(2, {}, Credit());
    AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());

    // With a limit of 3, the first credit uses numbers 1 and 2. The second would need 3 and 4, so
    // it moves whole to a new batch and number 3 stays unused.
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    // Three batches of four records plus the file's header and trailer: 3 x 4 + 2 = 14, two more
    // than the same payments take under the normal limits.
    ASSERT_EQ(records.size(), 14);
    QString batches;
    for (const QString& record : records) {
        if (Take(record, 8, 1) == u"1") {
            batches += Take(record, 4, 4) + Take(record, 10, 4) + QLatin1Char(' ');
        }
    }
    // Batch number followed by service type and modality. The first two entries share 2001, and
    // the slip's batch is numbered on from the added one.
    EXPECT_EQ(batches, QStringLiteral("00012001 00022001 00032031 "));
    // The sum covers only this batch's credit, the default 100.00; had the totals not been split
    // with the batch, it would read 200.00.
    EXPECT_EQ(Take(records[4], 1, 41), QStringLiteral("75600015         000004000000000000010000"));
    EXPECT_EQ(Take(records[5], 1, 13), QStringLiteral("75600021C2001"));
    // Detail numbers begin again at 1 in the continued batch.
    EXPECT_EQ(Take(records[6], 4, 10), QStringLiteral("0002300001"));
    EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000003000014"));
}

TEST_F(Cnab240Run, APayingBank41WritesItsRegistersVersionForCredits) {
    // The paying bank is named in two tables, so both are changed; the payee's bank stays 756.
    Exec("UPDATE VANTO_FIN.AGENCIA SET CODIGO_BANCO = 41");
    Exec("UPDATE VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_BANCO = 41");
    AddTitle(1, {}, Credit());
    AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 10);
    EXPECT_EQ(Take(records[0], 1, 3), QStringLiteral("041"));
    // For bank 41 the credit batch has the version from the bank's row, 42 padded to 042, in place
    // of the 045 seen with bank 756.
    EXPECT_EQ(Take(records[1], 12, 5), QStringLiteral("01042"));
    // The slip batch keeps 040, so the register's version affects credits and not slips.
    EXPECT_EQ(Take(records[5], 12, 5), QStringLiteral("31040"));
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    // Shown through SCOPED_TRACE when the case fails.
    const char* name;
    // Columns to replace in the title; empty leaves the fixture's defaults.
    QVariantMap title;
    // The complete modality data, mostly a valid payment with one value changed so that a finding
    // has a single cause.
    QVariantMap modality;
    QStringList expected; // "title|supplier|text"
};

// An empty expected list means that the payment must pass. Valid neighbours stand beside the
// refused ones: "12-34/5" is accepted as a number where "NF-12/A" is not. A null QVariant clears a
// column, including one the fixture would otherwise fill, and a lone blank counts as missing too.
std::vector<ValidationCase> ValidationCases() {
    // One message names the four account fields together, so a credit that lacks just the account
    // digit gets the same text.
    const QString allFour = QStringLiteral("1|100|Verifique a Agencia, dígito da Agência, Conta "
                                           "corrente e dígito da Conta_Corrente!");
    // Expected for a free field of four digits where the barcode needs 25. The missing factor in
    // the same slip is reported as well, so checking goes on after the first finding.
    const QString slipUnreadable = QStringLiteral("1|100|A leitura do código de barras ou o "
                                                  "preenchimento da linha digitável não ficou "
                                                  "correto!");
    return {
        {"a complete credit passes", {}, Credit(), {}},
        {"a credit without the payee's bank",
         {},
         Merged(Credit(), {{QStringLiteral("CODIGO_BANCO"), QVariant()}}),
         {QStringLiteral("1|100|Código banco fornecedor incorreto!")}},
        {"a credit without the account digit",
         {},
         Merged(Credit(), {{QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" ")}}),
         {allFour}},
        {"an invoice whose number is not numeric",
         {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF-12/A")}},
         Merged(Credit(), {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("01")}}),
         {QStringLiteral("1|100|Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, "
                         "este número de título não é válido!")}},
        {"an invoice whose number reads as a number",
         {{QStringLiteral("NUMERO_TITULO"), QStringLiteral("12-34/5")}},
         Merged(Credit(), {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("01")}}),
         {}},
        {"a Bradesco slip without carteira",
         {},
         Merged(Slip(), {{QStringLiteral("CODIGO_BANCO"), 237},
                         {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("00012345678")}}),
         {QStringLiteral("1|100|O campo \"carteira\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!")}},
        {"a slip with a short free field and no due factor",
         {},
         Merged(Slip(), {{QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1234")},
                         {QStringLiteral("FATOR_VENCIMENTO"), QVariant()}}),
         {slipUnreadable,
          QStringLiteral("1|100|O campo \"Fator Vencimento\" não pode ser zero, para títulos "
                         "com modalidade pagamento 31!")}},
        // Items the layout has no record for would be counted in the batch and paid without a
        // line in the file.
        {"a cheque order, which has no segment",
         {},
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("02")}}),
         {QStringLiteral("1|100|Modalidade de pagamento 02 não é aceita pelo leiaute CNAB 240!")}},
        {"a PIX transfer, which has no segment",
         {},
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("45")}}),
         {QStringLiteral("1|100|Modalidade de pagamento 45 não é aceita pelo leiaute CNAB 240!")}},
        {"an item without service type belongs to no batch",
         {},
         Merged(Credit(), {{QStringLiteral("FINALIDADE_DOC"), QVariant()}}),
         {QStringLiteral("1|100|\"Tipo de Serviço\" inválido ou não preenchido!")}},
        {"a DARF Simples without accumulated revenue has no rate",
         {},
         TaxGuide("18"),
         {QStringLiteral("1|100|DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não "
                         "pode ser calculada!")}},
    };
}

TEST_F(Cnab240Run, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and stage the same title 1, so the previous payment has to
        // be cleared first or its findings would mix with the next.
        ResetPayment();
        AddTitle(1, c.title, c.modality);

        // The outcome is ignored on purpose; the result that matters is read back by
        // ExpectValidation.
        Run();

        ExpectValidation(c.expected);
    }
}

TEST_F(Cnab240Run, ABankWithoutVersionOrDensityIsLoggedOncePerItem) {
    // Only the density is cleared and the version 89 stays, which shows that one missing value is
    // enough for the message that names both.
    Exec("UPDATE VANTO_FIN.BANCO SET DENSIDADE_GRAVACAO_PAGFOR = NULL WHERE CODIGO_BANCO = 756");
    AddTitle(1, {}, Credit());
    AddTransfer(9001, {});

    Run();

    const QString message =
        QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não "
                       "estão preenchidos corretamente no Cadastro do Banco 756");
    // The fault lies in the bank's row, yet it is logged for both items. The transfer has no
    // title, so its entry starts with 0.
    EXPECT_EQ(LogRows(),
              (QStringList{QStringLiteral("1|100|") + message, QStringLiteral("0|2|") + message}));
    EXPECT_EQ(FilesWritten(), QStringList());
}

TEST_F(Cnab240Run, APaymentItsFileCannotNumberIsRefusedBeforeAnythingIsWritten) {
    // Only the number of batches is narrowed; the other limits are wide enough to play no part.
    limits = {
        .batchSequence = 99999, .batchRecords = 999999, .batchNumber = 1, .fileRecords = 999999};
    AddTitle(1, {}, Credit());
    // Credit and slip have different modalities, so they need two batches where the limit allows
    // one. Either payment alone would fit.
    AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());

    Run();

    // One message for the payment as a whole, with the number needed and the number allowed.
    EXPECT_EQ(LogMessages(),
              QStringList{QStringLiteral("Pagamento excede o limite do arquivo: 2 lotes, o "
                                         "leiaute aceita no máximo 1!")});
    // The count must be known before writing starts, otherwise a partial file could be left in the
    // directory.
    EXPECT_EQ(FilesWritten(), QStringList());
}

} // namespace
} // namespace vanto::remittance
