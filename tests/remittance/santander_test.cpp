/*
 * Runs the Santander remittance layout against a seeded database and checks the file on disk, the
 * message log, the counters and the state of the payment. The fixture puts companies, accounts and
 * settings in place; a test then adds its titles and transfers, calls Run() once they are there,
 * and reads the file back as records. Golden cases compare the whole file byte for byte and then
 * single positions, so that a failure points at a field. The other tests cover batch numbering,
 * batches that outgrow their limit, the check of the finished file and the findings that keep a
 * file from being written. Positions count from 1, and amounts are in cents with leading zeros.
 */
#include "remittance/layouts/santander.h"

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
using testing::Segments;

// Filler for numeric fields, which hold zeros when they have no value: Zeros(30) covers two empty
// amounts of 15 digits.
QString Zeros(int n) {
    return QString(n, u'0');
}

// Filler for text and reserved positions. Many comparisons end in it so that they reach position
// 240: the last one of segment A starts at 178 and takes 63 characters, 178 + 63 - 1 = 240. A
// field of the wrong width then shows up as a shift.
QString Blanks(int n) {
    return QString(n, u' ');
}

// Company 1's account 10 at Santander (branch 4512, company code 000012873645 at the bank) pays;
// account 20 of company 2 at the same branch receives the transfers.
class SantanderRun : public testing::LayoutTest {
public:
    // The clock stands at 09:41:07, which the file header shows as 094107 and segment B as 0941.
    // Titles and transfers get service type 20 unless a test overrides FINALIDADE_DOC, so Credit()
    // and Slip(), which name none, land in batches 20/01, 20/31 and so on.
    SantanderRun()
        : LayoutTest(
              {.time = QTime(9, 41, 7),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}}) {}

    // The file the run writes: the first of 15 December.
    QString TxtPath() const { return Directory() + QStringLiteral("PG151200.TXT"); }

    // An item the batches count but the item statement does not return (its title is gone), so
    // that its batch comes out empty.
    void AddBatchWithoutItems(int key, const char* serviceType, const char* modality) {
        // The key serves as the title's number although no title row is inserted for it. It must
        // therefore differ from the keys a test passes to AddTitle, or the item would find a title
        // and its batch would not be empty.
        Insert(QStringLiteral("VANTO_FIN.TITULO_PAGAR_MODALIDADE"),
               {{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), key},
                {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
                {QStringLiteral("FINALIDADE_DOC"), QString::fromLatin1(serviceType)},
                {QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
                {QStringLiteral("VALOR"), QStringLiteral("1.00")}});
        // Item numbers are 7000 plus the key, the numbering the expected files show for ordinary
        // titles too (title 1 is item 7001).
        Insert(QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"),
               {{QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"), 7000 + key},
                {QStringLiteral("SEQUENCIAL_PAGAMENTO"), testing::kPayment},
                {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
                {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), key}});
    }

    // NewLayout() reads this when it builds the layout, so a test that wants smaller limits must
    // assign them before Run().
    Cnab240Limits limits = santander::kLimits;

protected:
    // Hands the layout the limits as they stand at the time of the call; a layout that already
    // exists is not affected by a later change to the member.
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<SantanderLayout>(limits);
    }

    // The values are chosen to exercise the conversions: accents, punctuation in documents and
    // postal codes, a state in lower case and a company name longer than its field. The header has
    // to turn 'São Paulo', '01002-000' and 'sp' into SAO PAULO, 01002000 and SP. The branch has no
    // check digit (NULL), and only account 10 has a company code.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'Sé', 'São Paulo', 'sp', "
                 "'01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES "
                 "(33, 'Banco Santander (Brasil) S.A.', 'CNAB 240'), (341, 'Itaú', 'CNAB 240')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 33, '4512', NULL, 'Guanabara')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "IDENTIFICACAO_EMPRESA, CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 13004871, '2', 'Fornecedores', '000012873645', '11222333000181'), "
                 "(20, 1, 2, 38412, '1', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'SP', '01310-100')",
             }) {
            Exec(statement);
        }
        // Bound values are used here because the directories are known only at run time. The two
        // accounts start from different counters, 40 and 7, and have different folders, so a run
        // that touched the wrong account's parameters would be noticed.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 33, :dir, 40), (20, 33, :other, 7)"),
                 {{QStringLiteral("dir"), Directory()},
                  {QStringLiteral("other"), folder_.path() + QStringLiteral("/filial/")}});
    }
};

// A credit to an account at Santander.
QVariantMap Credit() {
    // The payee's name and document belong to the modality and differ from those of supplier 100.
    // The expected records can thus tell which source a field comes from. Tests change single
    // fields by laying a second map over this one with Merged().
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("000")},
            {QStringLiteral("CODIGO_BANCO"), 33},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("4512")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("13008512")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("6")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Armazéns Gerais Sumaré Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("25.864.179/0001-56")}};
}

// A slip of another bank, read by its bar code.
QVariantMap Slip() {
    // Payer and beneficiary are given because the J-52 record carries both. The drawer is left out
    // on purpose: the test of the J-52 without a drawer relies on it, and the Santander slip adds
    // one. The bar code starts with the bank's number, so a test that changes CODIGO_BANCO
    // replaces the bar code as well.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Gráfica e Editora Alvorada Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("55.180.732/0001-00")},
            {QStringLiteral("CODIGO_BARRA_BOLETO"),
             QStringLiteral("34193165600003280001090014587271543300212000")},
            {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
            {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")}};
}

// The fields the tax guides share, with service type 22 in place of the default 20. Revenue code
// 0561 is a default that the GPS and GARE cases replace; what a single tax needs besides, such as
// a period or a vehicle, is merged in by the caller.
QVariantMap TaxGuide(const char* modality) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0561")},
            {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), QStringLiteral("Vanto Industria e Comercio")}};
}

// Positions 18-72 of both headers: company, agreement (bank, branch and the company's code at
// the bank), branch and account.
const QString kCompanyAccount = QStringLiteral("2") + QStringLiteral("11222333000181") +
                                QStringLiteral("00334512000012873645") + QStringLiteral("04512") +
                                QStringLiteral("0") + QStringLiteral("000013004871") +
                                QStringLiteral("2") + QStringLiteral(" ");
// The registered name in capitals, without accents and cut at 30 characters. The cut falls right
// after "DE ", hence the blank at the end, which has to stay for the following fields to line up.
const QString kCompanyName = QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ");
// The bank's 12-digit code for the company, 000012873645, filled with zeros on the left to the 20
// positions it takes in segments J, O, N and I.
const QString kCompanyCode = QStringLiteral("00000000000012873645");

// One payment file: the rows that lead to it, its size and the positions worth checking by name.
// The functions are plain pointers, so the lambdas given for them cannot capture anything and get
// what they need through their parameter.
struct GoldenCase {
    // Both the name of the stored file and, without its extension and underscores, the name of the
    // test.
    const char* golden;
    void (*setUp)(SantanderRun&);
    // Records in the whole file, with file header and trailer. It is asserted before check() runs,
    // which lets check() index up to records - 1 without testing the size again.
    int records;
    // Runs last, after the fields common to the cases have been compared. An ASSERT in it only
    // leaves this function.
    void (*check)(const QStringList& records);
};

// Batches are formed by service type and modality and come in the order of these codes, not in the
// order in which titles are added: in the slips case title 5 (modality 30) is written before title
// 4 (modality 31). The record indexes in the checks depend on this order, so a new title can move
// them.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"santander_credit.TXT",
         [](SantanderRun& run) {
             // The remark is free text: segment A repeats it as typed, in mixed case, whereas
             // names in the same record are put in capitals.
             run.AddTitle(1,
                          {{QStringLiteral("VALOR"), QStringLiteral("7480.00")},
                           {QStringLiteral("OBSERVACAO_PAGFOR"), S("Ref. contrato 118/2026")}},
                          Credit());
             // A transfer between the company group's own accounts has the same service type and
             // modality as the credit above, so it shares batch 20/01 with it and adds a second
             // pair of A and B.
             run.AddTransfer(9001, {});
             // A TED to an Itaú account, six days late: fine and interest come off the nominal
             // amount of segment B; the credit goes out at its gross amount.
             run.AddTitle(
                 2,
                 {{QStringLiteral("VALOR"), QStringLiteral("5920.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("20.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("0.50")}},
                 Merged(Credit(),
                        {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")},
                         {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")},
                         {QStringLiteral("CODIGO_BANCO"), 341},
                         {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("1543")},
                         {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("27814")},
                         {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("37")}}));
         },
         // Header; 20/01: header, A B A B, trailer; 20/03: header, A B, trailer; trailer.
         12,
         [](const QStringList& records) {
             // Bank 033, batch 0001, record type 1, operation C, service type 20, modality 01,
             // version 031. The slips, bills and taxes below have other versions in the last three
             // digits.
             EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("03300011C2001031 "));
             EXPECT_EQ(Take(records[7], 1, 17), QStringLiteral("03300021C2003031 "));
             // Three payments give three A records across both batches: a[0] is the credit, a[1]
             // the transfer and a[2] the TED.
             const QStringList a = Segments(records, u'A');
             // ASSERT rather than EXPECT, since reading a[2] from a shorter list would abort the
             // test program instead of failing the test.
             ASSERT_EQ(a.size(), 3);
             EXPECT_EQ(Take(a[0], 1, 43), QStringLiteral("0330001300001A000") +
                                              QStringLiteral("00003304512 0000130085126 "));
             EXPECT_EQ(Take(a[0], 44, 30), QStringLiteral("ARMAZENS GERAIS SUMARE LTDA   "));
             // The payment's own key, by which the item can be recognised: 7000 plus title 1, set
             // to the left in 20 positions.
             EXPECT_EQ(Take(a[0], 74, 20), QStringLiteral("7001").leftJustified(20));
             // The gross amount of 7480.00 stands twice, at 120 and again at 163: 94 plus 11 for
             // date and currency plus 15 zeros is 120, and the amount's 15 digits and 28 more
             // zeros lead to 163.
             EXPECT_EQ(Take(a[0], 94, 84), QStringLiteral("16122026BRL") + Zeros(15) +
                                               QStringLiteral("000000000748000") + Zeros(20) +
                                               Zeros(8) + QStringLiteral("000000000748000"));
             EXPECT_EQ(Take(a[0], 178, 63), S("Ref. contrato 118/2026").leftJustified(40) +
                                                Blanks(12) + QStringLiteral("0") + Blanks(10));
             // The transfer: marked, to the destination account, at its amount.
             EXPECT_EQ(Take(a[1], 9, 35),
                       QStringLiteral("00003A000") + QStringLiteral("00003304512 0000000384121 "));
             // The payee is the company that owns account 20. The key is the transfer's number
             // behind a "T", which keeps it apart from item numbers.
             EXPECT_EQ(Take(a[1], 44, 50),
                       QStringLiteral("VANTO FILIAL SUL LTDA").leftJustified(30) +
                           QStringLiteral("T9001").leftJustified(20));
             EXPECT_EQ(Take(a[1], 120, 15), QStringLiteral("000000000500000"));
             // The TED: clearing code, another bank's account with its two digits.
             EXPECT_EQ(Take(a[2], 18, 26), QStringLiteral("01834101543 00000002781437"));
             // Gross, 5920.00, although the payment is late; the split into nominal amount,
             // interest and fine appears only in segment B.
             EXPECT_EQ(Take(a[2], 120, 15), QStringLiteral("000000000592000"));

             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 3);
             // The B follows its A with the next sequence number, 2. The document is the payee's
             // from the modality, not that of supplier 100, and "2" marks a legal entity.
             EXPECT_EQ(Take(b[0], 9, 24), QStringLiteral("00002B   225864179000156"));
             // The address, in contrast, is that of supplier 100 in FORNECEDOR: street with
             // number, district in 15 positions, city in 20, then postal code and state without
             // punctuation.
             EXPECT_EQ(Take(b[0], 33, 95),
                       QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30) + Blanks(20) +
                           QStringLiteral("BELA VISTA     SAO PAULO           01310100SP"));
             // Due date; the nominal amount, rebate, discount, interest, fine; the time.
             EXPECT_EQ(Take(b[0], 128, 87), QStringLiteral("16122026000000000748000") + Zeros(60) +
                                                QStringLiteral("0941"));
             EXPECT_EQ(Take(b[0], 215, 26), Blanks(11) + QStringLiteral("01830") + Blanks(10));
             // 5920.00 less the fine 20.00 and six days of interest at 0.50.
             EXPECT_EQ(Take(b[2], 136, 75), QStringLiteral("000000000589700") + Zeros(30) +
                                                QStringLiteral("000000000000300"
                                                               "000000000002000"));
             // Batch trailers: header, details and trailer; the gross amounts.
             EXPECT_EQ(Take(records[6], 1, 65), QStringLiteral("03300015         000006") +
                                                    QStringLiteral("000000000001248000") +
                                                    Zeros(24));
             // Header, A, B and trailer make 4 records. The total is the gross 5920.00, not the
             // nominal 5897.00 of segment B, so it agrees with the A records of the batch.
             EXPECT_EQ(Take(records[10], 18, 24), QStringLiteral("000004000000000000592000"));
             // Two batches, and 12 records counting the file header and this trailer itself.
             EXPECT_EQ(Take(records[11], 18, 12), QStringLiteral("000002000012"));
         }},
        {"santander_slips.TXT",
         [](SantanderRun& run) {
             // Five days late with a fine: the slip is worth 1000.00, the bank pays 1020.00.
             run.AddTitle(
                 4,
                 {{QStringLiteral("VALOR"), QStringLiteral("1020.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("MULTA"), QStringLiteral("20.00")}},
                 Slip());
             // A Santander slip with a drawer.
             run.AddTitle(
                 5, {{QStringLiteral("VALOR"), QStringLiteral("4889.00")}},
                 Merged(
                     Slip(),
                     {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                      {QStringLiteral("CODIGO_BANCO"), 33},
                      {QStringLiteral("CODIGO_BARRA_BOLETO"),
                       QStringLiteral("03395166300004889009482153700000087130220101")},
                      {QStringLiteral("RAZAO_SOCIAL_SACADOR"), S("Óleos Vegetais Cerrado Ltda")},
                      {QStringLiteral("TIPO_PESSOA_SACADOR"), QStringLiteral("J")},
                      {QStringLiteral("CNPJ_CPF_SACADOR"), QStringLiteral("13.578.624/0001-32")}}));
         },
         // Header; two batches of header, J, J-52, trailer; trailer.
         10,
         [](const QStringList& records) {
             EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("03300011C2030030 "));
             EXPECT_EQ(Take(records[5], 1, 17), QStringLiteral("03300021C2031030 "));
             // The J-52 has a J at the same position as the main segment, so both kinds are in
             // this list: even indexes are the slips, odd ones their J-52.
             const QStringList j = Segments(records, u'J');
             ASSERT_EQ(j.size(), 4);
             // Batch 20/30: the Santander slip and its J-52 with the drawer.
             EXPECT_EQ(Take(j[0], 9, 53), QStringLiteral("00001J000") +
                                              QStringLiteral("03395166300004889009482153700000"
                                                             "087130220101"));
             // The J-52 takes a sequence number of its own, 2. Instead of the main record's "000"
             // it has a blank, "00" and the "52" that identifies it, followed by the payer's type.
             EXPECT_EQ(Take(j[1], 1, 20), QStringLiteral("0330001300002J 00522"));
             // Documents have 15 digits here, so a 14-digit CNPJ gets one leading zero. Names have
             // 40 positions and are in capitals without accents, unlike the name in the J record
             // itself.
             EXPECT_EQ(Take(j[1], 21, 55),
                       QStringLiteral("011222333000181") +
                           QStringLiteral("VANTO INDUSTRIA E COMERCIO").leftJustified(40));
             EXPECT_EQ(Take(j[1], 76, 56),
                       QStringLiteral("2055180732000100") +
                           QStringLiteral("GRAFICA E EDITORA ALVORADA LTDA").leftJustified(40));
             EXPECT_EQ(Take(j[1], 132, 109),
                       QStringLiteral("2013578624000132") +
                           QStringLiteral("OLEOS VEGETAIS CERRADO LTDA").leftJustified(40) +
                           Blanks(53));
             // The late slip: the name as registered, the due date, what the slip is worth,
             // the payment date, what the bank pays, the key and the company's code.
             EXPECT_EQ(Take(j[2], 62, 30), S("Gráfica e Editora Alvorada Ltd"));
             // The fine comes off the title's amount to give the slip's worth, 1020.00 - 20.00 =
             // 1000.00. That figure stands before and after the 1020.00 the bank pays, so
             // exchanging the two amounts would fail here.
             EXPECT_EQ(Take(j[2], 92, 91),
                       QStringLiteral("11122026") + QStringLiteral("000000000100000") + Zeros(30) +
                           QStringLiteral("16122026") + QStringLiteral("000000000102000") +
                           QStringLiteral("000000000100000"));
             EXPECT_EQ(Take(j[2], 183, 58),
                       QStringLiteral("7004").leftJustified(20) + kCompanyCode + Blanks(18));
             // The J-52 of a slip without drawer.
             EXPECT_EQ(Take(j[3], 132, 56), QStringLiteral("2") + Zeros(15) + Blanks(40));
             // The trailer adds up what the bank pays, 1020.00, and not the slip's worth of
             // 1000.00.
             EXPECT_EQ(Take(records[8], 18, 24), QStringLiteral("000004000000000000102000"));
         }},
        {"santander_bills.TXT",
         [](SantanderRun& run) {
             // Both bills have the same bar code and differ only in key and amount. Since neither
             // 10.00 nor 20.00 can come from the bar code alone, the check proves that each record
             // takes the amount of its own title.
             for (const auto& [key, value] : {std::pair{6, "10.00"}, std::pair{7, "20.00"}}) {
                 run.AddTitle(key, {{QStringLiteral("VALOR"), QString::fromLatin1(value)}},
                              {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                               {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                               {QStringLiteral("CODIGO_BARRA_BOLETO"),
                                QStringLiteral("84620000023184001620019847735202612180000000")},
                               {QStringLiteral("NOME_CONTRIBUINTE"),
                                QStringLiteral("Telecom Interior S.A.")}});
             }
         },
         // Header, batch header, O, O, trailers.
         6,
         [](const QStringList& records) {
             EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("03300011C2211010 "));
             // A bill needs a single record, without a B, so two items give sequence numbers 1 and
             // 2 in one batch.
             const QStringList o = Segments(records, u'O');
             ASSERT_EQ(o.size(), 2);
             EXPECT_EQ(Take(o[0], 9, 53), QStringLiteral("00001O000") +
                                              QStringLiteral("84620000023184001620019847735202"
                                                             "612180000000"));
             // Name, due date, payment date, each its own amount, key and company code.
             EXPECT_EQ(Take(o[0], 62, 179),
                       QStringLiteral("Telecom Interior S.A.").leftJustified(30) +
                           QStringLiteral("1612202616122026") + QStringLiteral("000000000001000") +
                           QStringLiteral("7006").leftJustified(20) + kCompanyCode + Blanks(78));
             EXPECT_EQ(Take(o[1], 9, 5), QStringLiteral("00002"));
             // Position 108 follows from the fields before it: the name starts at 62 and has 30
             // positions, then come two dates of 8, and 62 + 30 + 16 = 108.
             EXPECT_EQ(Take(o[1], 108, 35), QStringLiteral("000000000002000") +
                                                QStringLiteral("7007").leftJustified(20));
             // 4 records in the batch and 10.00 + 20.00 = 30.00.
             EXPECT_EQ(Take(records[4], 18, 24), QStringLiteral("000004000000000000003000"));
         }},
        {"santander_taxes.TXT",
         [](SantanderRun& run) {
             // Two days late: fine and interest are the guide's surcharges.
             run.AddTitle(
                 8,
                 {{QStringLiteral("VALOR"), QStringLiteral("1540.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-14")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-14")},
                  {QStringLiteral("MULTA"), QStringLiteral("30.80")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("1.00")}},
                 Merged(TaxGuide("16"),
                        {{QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("17204")}}));
             // The GPS is identified by its period, month and year in EXERCICIO. It is on time, so
             // its surcharge fields have to come out as zeros.
             run.AddTitle(
                 9, {{QStringLiteral("VALOR"), QStringLiteral("28668.67")}},
                 Merged(TaxGuide("17"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("2100")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")}}));
             // The accumulated revenue is what the rate is worked out from. Without it the
             // validation refuses the guide, as a validation case further down shows.
             run.AddTitle(10, {{QStringLiteral("VALOR"), QStringLiteral("3125.00")}},
                          Merged(TaxGuide("18"), {{QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"),
                                                   QStringLiteral("500000.00")}}));
             // The state registration is given with its dots to show that only its 12 digits reach
             // the record. No debt number is given, so that field is 13 zeros.
             run.AddTitle(
                 11, {{QStringLiteral("VALOR"), QStringLiteral("3412.70")}},
                 Merged(TaxGuide("22"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0462")},
                         {QStringLiteral("INSCRICAO_ESTADUAL_TRIBUTO"),
                          QStringLiteral("796.304.182.114")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("3")}}));
             // The plate has a letter among its digits: from FJK3A70 the digits 3, 7 and 0 remain,
             // which gives 0000370 in seven positions. The new RENAVAM of 11 digits gets one zero
             // in front to fill 12.
             run.AddTitle(12, {{QStringLiteral("VALOR"), QStringLiteral("160.22")}},
                          Merged(TaxGuide("26"),
                                 {{QStringLiteral("EXERCICIO"), QStringLiteral("2026")},
                                  {QStringLiteral("RENAVAM"), QStringLiteral("639158722")},
                                  {QStringLiteral("NOVO_RENAVAM"), QStringLiteral("00639158722")},
                                  {QStringLiteral("UNIDADE_FEDERATIVA"), QStringLiteral("SP")},
                                  {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("06291")},
                                  {QStringLiteral("PLACA"), QStringLiteral("FJK3A70")}}));
         },
         // Header; five batches of header, N, B, trailer; trailer.
         22,
         [](const QStringList& records) {
             EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("03300011C2216010 "));
             // Each guide has a modality of its own and therefore a batch of its own, so n[0] to
             // n[4] follow the order of the codes 16, 17, 18, 22 and 26.
             const QStringList n = Segments(records, u'N');
             ASSERT_EQ(n.size(), 5);
             // Key, company code, taxpayer's name as registered, payment date, gross amount.
             EXPECT_EQ(Take(n[0], 9, 102),
                       QStringLiteral("00001N000") + QStringLiteral("7008").leftJustified(20) +
                           kCompanyCode +
                           QStringLiteral("Vanto Industria e Comercio").leftJustified(30) +
                           QStringLiteral("16122026000000000154000"));
             // Revenue code in 6 positions, type of taxpayer as "02" and the 14 digits of the
             // document. The guides that keep code 0561 use it; GPS and GARE have their own code
             // and spell the field out.
             const QString taxpayer = QStringLiteral("0561  0211222333000181");
             // DARF: paid on, reference, gross, zeros, fine and interest, due date.
             EXPECT_EQ(Take(n[0], 111, 130),
                       taxpayer + QStringLiteral("16") + QStringLiteral("16122026") +
                           QStringLiteral("00000000000017204") + QStringLiteral("000000000154000") +
                           Zeros(15) + QStringLiteral("000000000003280") +
                           QStringLiteral("14122026") + Blanks(28));
             // GPS: period, gross, surcharges, zeros.
             EXPECT_EQ(Take(n[1], 111, 120), QStringLiteral("2100  0211222333000181") +
                                                 QStringLiteral("17") + QStringLiteral("112026") +
                                                 QStringLiteral("000000002866867") + Zeros(30) +
                                                 Blanks(45));
             // DARF Simples: revenue, the rate 3125 / 500000 = 0.625% rounded to 63 hundredths,
             // gross, fine, interest.
             EXPECT_EQ(Take(n[2], 111, 120),
                       taxpayer + QStringLiteral("18") + QStringLiteral("16122026") +
                           QStringLiteral("000000050000000") + QStringLiteral("0000063") +
                           QStringLiteral("000000000312500") + Zeros(30) + Blanks(21));
             // GARE: due date, state registration, debt, period, instalment, amounts.
             EXPECT_EQ(Take(n[3], 111, 120),
                       QStringLiteral("0462  0211222333000181") + QStringLiteral("22") +
                           QStringLiteral("16122026") + QStringLiteral("796304182114") + Zeros(13) +
                           QStringLiteral("112026") + QStringLiteral("0000000000003") +
                           QStringLiteral("000000000341270") + Zeros(28) + Blanks(1));
             // Licensing: year, RENAVAM, state, city, the plate's digits, "5", "1", new RENAVAM.
             EXPECT_EQ(Take(n[4], 111, 120),
                       taxpayer + QStringLiteral("26") + QStringLiteral("2026") +
                           QStringLiteral("639158722") + QStringLiteral("SP") +
                           QStringLiteral("06291") + QStringLiteral("0000370") +
                           QStringLiteral("51") + QStringLiteral("000639158722") + Blanks(55));
             // The B after the DARF carries the nominal amount: 1540.00 less 32.80.
             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 5);
             EXPECT_EQ(Take(b[0], 9, 6), QStringLiteral("00002B"));
             // The N record has fine and interest in one sum, 32.80, while the B splits them: two
             // days at 1.00 make 2.00 of interest, and the fine is 30.80.
             EXPECT_EQ(Take(b[0], 128, 83), QStringLiteral("14122026000000000150720") + Zeros(30) +
                                                QStringLiteral("000000000000200"
                                                               "000000000003080"));
             EXPECT_EQ(Take(records[4], 18, 24), QStringLiteral("000004000000000000154000"));
             // Five batches of four records, plus file header and trailer: 5 * 4 + 2 = 22.
             EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000005000022"));
         }},
    };
}

// GoogleTest looks this up by the type of its argument, so it has to stay in the namespace of
// GoldenCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// WithParamInterface adds the parameter to a fixture that already is a test class; TestWithParam
// would bring in a second test base. The leading :: is needed because the project has a testing
// namespace of its own, which the plain name finds first.
class SantanderGolden : public SantanderRun, public ::testing::WithParamInterface<GoldenCase> {};

// The checks go from the run's result to the file's bytes and then to single fields. Conditions
// that later lines build on are ASSERTs; the byte comparison is an EXPECT, so that the field
// checks still run and tell where a difference lies.
TEST_P(SantanderGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + TxtPath() +
                                     QStringLiteral(" gerado!")});
    // "E" is the state after a file that was accepted; a file refused by the final check leaves
    // "A", as a later test shows.
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    // The paying account's remittances only.
    EXPECT_EQ(Counter(10), 41);
    // Account 20 only receives, so its counter stays at the seeded 7, while that of account 10
    // went up by one from 40.
    EXPECT_EQ(Counter(20), 7);

    const QByteArray bytes = Bytes(TxtPath());
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(TxtPath());
    // Everything below indexes into this list, as do the case's own checks, so a wrong count has
    // to stop the test here.
    ASSERT_EQ(records.size(), c.records);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 240) << record.toStdString();
    }
    const QString& header = records.front();
    // Batch 0000 and record type 0 mark the file header; the company and account block starts at
    // 18, in the same place as in the batch headers.
    EXPECT_EQ(Take(header, 1, 72), QStringLiteral("03300000") + Blanks(9) + kCompanyAccount);
    EXPECT_EQ(Take(header, 73, 168),
              kCompanyName + QStringLiteral("Banco Santander").leftJustified(30) + Blanks(10) +
                  QStringLiteral("115122026094107000042060") + Zeros(5) + Blanks(69));
    // The file header is followed directly by the first batch header. Only this one is compared in
    // full; headers of further batches are checked by the cases for the part that varies.
    const QString& batchHeader = records[1];
    EXPECT_EQ(Take(batchHeader, 18, 55), kCompanyAccount);
    EXPECT_EQ(Take(batchHeader, 73, 168),
              kCompanyName + Blanks(40) + QStringLiteral("RUA DIREITA 100").leftJustified(30) +
                  Zeros(5) + Blanks(15) + QStringLiteral("SAO PAULO           01002000SP") +
                  Blanks(18));
    const QString& trailer = records.back();
    // Batch 9999 and record type 9 mark the file trailer.
    EXPECT_EQ(Take(trailer, 1, 17), QStringLiteral("03399999         "));
    // The count at 24-29 includes the trailer itself. The number of batches at 18-23 depends on
    // the case and is left out of this comparison.
    EXPECT_EQ(Take(trailer, 24, 217),
              QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0')) + Blanks(211));
    c.check(records);
}

// Test names may hold only letters and digits to be sure to work with GoogleTest, so
// "santander_credit.TXT" loses its last four characters and the underscore and becomes
// "santandercredit". Two files whose names differ only in underscores would clash.
INSTANTIATE_TEST_SUITE_P(BatchKinds, SantanderGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailers
// ---------------------------------------------------------------------------------------------

TEST_F(SantanderRun, ABatchThatWritesNothingLeavesNoRecordAndNoNumber) {
    // Batches 20/01 and 22/41 count items the item statement does not return.
    AddBatchWithoutItems(90, "20", "01");
    // Batch 20/01 belongs ahead of this one. If an empty batch used up a number, the first batch
    // in the file would be 0002 instead of 0001.
    AddTitle(6, {{QStringLiteral("VALOR"), QStringLiteral("4612.37")}},
             Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")}}));
    AddBatchWithoutItems(91, "22", "41");
    AddTitle(7, {{QStringLiteral("VALOR"), QStringLiteral("100.00")}},
             {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
              {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")}});

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    const QStringList records = Records(TxtPath());
    QString kinds;
    for (const QString& record : records) {
        // Positions 4 to 8, the batch number and the record type, are enough to show the
        // structure: 00013 is a detail of batch 1, 00025 the trailer of batch 2.
        kinds += Take(record, 4, 5) + QLatin1Char(' ');
    }
    // Two batches numbered 1 and 2, each with its header and trailer.
    EXPECT_EQ(kinds, QStringLiteral("00000 00011 00013 00013 00015 00021 00023 00025 99999 "));
    // Header, A, B and trailer for the credit; the bill's batch below has just one detail and so
    // counts 3.
    EXPECT_EQ(Take(records[4], 18, 6), QStringLiteral("000004"));
    EXPECT_EQ(Take(records[7], 18, 6), QStringLiteral("000003"));
    EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000002000009"));
    // Headers and trailers are control records, the file trailer once more.
    EXPECT_DOUBLE_EQ(outcome.confirmation.RecordCount, 9);
    EXPECT_DOUBLE_EQ(outcome.confirmation.ControlRecordCount, 6);
    // 4612.37 + 100.00. The 1.00 of each item without a title is in neither of the two totals, so
    // the amount expected still agrees with the amount written.
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 4712.37);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 4712.37);
}

// With room for three details, the first credit takes numbers 1 and 2. The second would need 3 and
// 4, so its A is not squeezed in as number 3: the batch is closed and a new one of the same kind
// is opened for the pair.
TEST_F(SantanderRun, ABatchTooLargeToNumberGoesOnInTheNextBatchOfItsKind) {
    // Three details to a batch: an item's A and B never part, so each batch takes one credit.
    limits = {
        .batchSequence = 3, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};
    AddTitle(1, {}, Credit());
    AddTitle(2, {}, Credit());
    // A batch of another kind after the split shows that numbering simply continues: it becomes
    // batch 3.
    AddTitle(6, {}, {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")}});

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(TxtPath());
    QString batches;
    for (const QString& record : records) {
        // Record type 1 selects the batch headers. For each, the batch number is joined with
        // service type and modality, so 00022001 reads as batch 0002 of kind 20/01.
        if (Take(record, 8, 1) == u"1") {
            batches += Take(record, 4, 4) + Take(record, 10, 4) + QLatin1Char(' ');
        }
    }
    EXPECT_EQ(batches, QStringLiteral("00012001 00022001 00032011 "));
    // Every batch closes with its own totals: 4 records and the 100.00 of one credit, not the
    // 200.00 of both.
    EXPECT_EQ(Take(records[4], 1, 41), QStringLiteral("03300015         000004000000000000010000"));
    // The first detail of the second batch: the sequence number starts again at 00001.
    EXPECT_EQ(Take(records[6], 4, 10), QStringLiteral("0002300001"));
    // Three batches and 13 records: two batches of 4, the bill's batch of 3, file header and
    // trailer.
    EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000003000013"));
}

// The validation normally stops such payments before a file exists. A database trigger drops its
// findings on the way into the log, so the run goes on and writes the records, and the second
// barrier, the check of the finished file, can be tested by itself.
TEST_F(SantanderRun, ARecordTheValidationRefusesForItsLengthIsCaughtByTheFileCheckToo) {
    // Findings on single items that the log loses: the records get written as the bank's table
    // has them, and the file check refuses the file.
    if (testing::TestDatabase::OnPostgres()) {
        // In PostgreSQL a BEFORE trigger that returns NULL makes the server skip the row without
        // an error, so the program does not notice that its insert had no effect.
        Exec("CREATE FUNCTION PUBLIC.LOSE_ITEM_FINDINGS() RETURNS trigger LANGUAGE plpgsql AS "
             "$$BEGIN RETURN NULL; END$$");
        // Only texts that begin with "Item " are dropped, which is how the findings about record
        // lengths start. Other findings would still be logged and would still stop the file.
        Exec("CREATE TRIGGER LOSE_ITEM_FINDINGS BEFORE INSERT ON VANTO_FIN.LOG_REMESSA_PAGFOR "
             "FOR EACH ROW WHEN (NEW.OBSERVACAO LIKE 'Item %') "
             "EXECUTE FUNCTION PUBLIC.LOSE_ITEM_FINDINGS()");
    } else {
        // The SQLite counterpart: RAISE(IGNORE) abandons the insert quietly, where the other forms
        // of RAISE would report an error to the program.
        Exec("CREATE TRIGGER LOSE_ITEM_FINDINGS BEFORE INSERT ON VANTO_FIN.LOG_REMESSA_PAGFOR "
             "WHEN NEW.OBSERVACAO LIKE 'Item %' BEGIN SELECT RAISE(IGNORE); END");
    }
    AddTitle(1, {},
             Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("35")}}));
    // One vehicle for both guides, so that the two N records differ only where the taxes do. The
    // instalment number is used by the IPVA alone.
    const QVariantMap vehicle{{QStringLiteral("EXERCICIO"), QStringLiteral("2026")},
                              {QStringLiteral("RENAVAM"), QStringLiteral("784512302")},
                              {QStringLiteral("NOVO_RENAVAM"), QStringLiteral("00784512302")},
                              {QStringLiteral("UNIDADE_FEDERATIVA"), QStringLiteral("SP")},
                              {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("06291")},
                              {QStringLiteral("PLACA"), QStringLiteral("FJH2E41")},
                              {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("1")}};
    AddTitle(2, {}, Merged(TaxGuide("25"), vehicle));
    AddTitle(3, {}, Merged(TaxGuide("27"), vehicle));

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    // The refused file stays on disk with .ERRO added to its name, and there is nothing under the
    // regular name.
    EXPECT_EQ(FilesWritten(), QStringList{QStringLiteral("PG151200.TXT.ERRO")});
    ASSERT_FALSE(UiLines().isEmpty());
    EXPECT_TRUE(UiLines().front().startsWith(
        QStringLiteral("[information] Arquivo com erro na linha 3 (Tamanho inválido).")))
        << UiLines().front().toStdString();

    const QStringList records = Records();
    // File header, three records for the transfer, which has no B, four for each of the two
    // guides, and the file trailer: 1 + 3 + 4 + 4 + 1 = 13.
    ASSERT_EQ(records.size(), 13);
    // Identified transfers: "35" and version "030" in the batch header; the company, the
    // transfer's nominal amount, date, key and company code, then the agreement code whole.
    EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("03300011C2035030 "));
    const QString& identified = records[2];
    // The whole record is compared, so its length is checked too. The agreement code starts at 176
    // and fills 18 positions where the layout has 9, which makes the record 249 characters long
    // instead of 240.
    EXPECT_EQ(identified, QStringLiteral("0330001300001I000") + Blanks(15) +
                              QStringLiteral("VANTO INDUSTRIA E COMERCIO DE MAQUINAS A") +
                              QStringLiteral("OCT identificada").leftJustified(40) +
                              QStringLiteral("000000000010000") + QStringLiteral("16122026") +
                              QStringLiteral("7001").leftJustified(20) + kCompanyCode +
                              QStringLiteral("334512000012873645") + Blanks(56));
    // IPVA: the instalment at 162, nothing at 163; DPVAT: "5" at 162, nothing at 163.
    const QStringList n = Segments(records, u'N');
    ASSERT_EQ(n.size(), 2);
    const QString vehicleFields = QStringLiteral("2026") + QStringLiteral("784512302") +
                                  QStringLiteral("SP") + QStringLiteral("06291") +
                                  QStringLiteral("0000241");
    // mid() counts from 0, so 110 is position 111, and without a length it runs to the end of the
    // record. The expected text has 129 characters, and 110 + 129 = 239 shows the one position
    // that is lacking.
    EXPECT_EQ(n[0].mid(110), QStringLiteral("0561  0211222333000181") + QStringLiteral("25") +
                                 vehicleFields + QStringLiteral("1") +
                                 QStringLiteral("000784512302") + Blanks(65));
    EXPECT_EQ(n[1].mid(132), QStringLiteral("27") + vehicleFields + QStringLiteral("5") +
                                 QStringLiteral("000784512302") + Blanks(65));
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    // Shown by SCOPED_TRACE when a case fails, as the cases share one test and have no names of
    // their own in its output.
    const char* name;
    // Overrides for the title's row; the cases below leave it empty and vary only the modality.
    QVariantMap title;
    QVariantMap modality;
    // An empty list means that the validation has nothing to object to.
    QStringList expected; // "title|supplier|text"
};

// Each case but the passing ones starts from a complete credit or tax guide and breaks one thing,
// so that the list of findings can be compared in full. An empty QVariant in the modality stands
// for a field without a value and overrides the default; leaving the field out would bring the
// default back.
std::vector<ValidationCase> ValidationCases() {
    // Text with a placeholder for the modality. arg() returns a filled-in copy, so the IPVA and
    // DPVAT cases can both use it.
    const QString vehicleGap =
        QStringLiteral("1|100|Item 7001: o leiaute do Santander não define a posição 163 do "
                       "segmento N para a modalidade %1, e o registro ficaria com 239 "
                       "caracteres!");
    return {
        {"a complete credit passes", {}, Credit(), {}},
        {"an item without modality",
         {},
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QVariant()}}),
         {QStringLiteral("1|100|Modalidade de pagamento inválida ou não preenchida!"),
          QStringLiteral("1|100|Modalidade/Lançamento de pagamento inválida ou não "
                         "preenchida!")}},
        {"an item without service type belongs to no batch",
         {},
         Merged(Credit(), {{QStringLiteral("FINALIDADE_DOC"), QVariant()}}),
         {QStringLiteral("1|100|\"Tipo de Serviço\" inválido ou não preenchido!")}},
        // Items the layout has no record for would be counted in the batch and paid without a
        // line in the file.
        {"a bill by its typed line, which has no segment, without the line",
         {},
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("13")}}),
         {QStringLiteral("1|100|\"Pagamento\" obriga que seja informado a linha digitável do "
                         "boleto!"),
          QStringLiteral("1|100|Modalidade de pagamento 13 não é aceita pelo leiaute do "
                         "Santander!")}},
        {"a TED of the FEBRABAN modality 41",
         {},
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("41")}}),
         {QStringLiteral("1|100|Modalidade de pagamento 41 não é aceita pelo leiaute do "
                         "Santander!")}},
        {"a DARF Simples without accumulated revenue has no rate",
         {},
         TaxGuide("18"),
         {QStringLiteral("1|100|DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não "
                         "pode ser calculada!")}},
        // The agreement code the layout puts in nine positions has eighteen characters.
        {"an identified transfer",
         {},
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("35")}}),
         {QStringLiteral("1|100|Item 7001: o convênio Santander da conta (\"334512000012873645\", "
                         "18 caracteres) não cabe no campo de convênio do segmento I (posições "
                         "176-184, 9 caracteres)!")}},
        {"an IPVA", {}, TaxGuide("25"), {vehicleGap.arg(QStringLiteral("25"))}},
        {"a DPVAT", {}, TaxGuide("27"), {vehicleGap.arg(QStringLiteral("27"))}},
        {"a licensing fee passes", {}, TaxGuide("26"), {}},
    };
}

TEST_F(SantanderRun, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one database and use title 1 each time, so the payment has to be reset
        // before the next title is added.
        ResetPayment();
        AddTitle(1, c.title, c.modality);

        Run();

        ExpectValidation(c.expected);
    }
}

TEST_F(SantanderRun, AnInvalidSupplierDocumentIsLoggedWhenTheSettingAsksForIt) {
    // The check digits no longer fit: the seeded document ends in 95. The change is made to the
    // supplier's row and the payee in Credit() keeps a different document, so the logged number
    // shows whose document was checked.
    Exec("UPDATE VANTO_MAT.FORNECEDOR SET CGC = '12.345.678/0001-00'");
    AddTitle(1, {}, Credit());

    Run();

    EXPECT_EQ(LogRows(),
              QStringList{QStringLiteral("1|100|CNPJ 12.345.678/0001-00 está inválido!")});
    // A finding of the validation means no file at all, not even one with the .ERRO ending that
    // the file check leaves behind.
    EXPECT_EQ(FilesWritten(), QStringList());
}

} // namespace
} // namespace vanto::remittance
