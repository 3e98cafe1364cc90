/*
 * Runs the Banco do Brasil payment layout on rows in a test database and checks the 240-character
 * file it writes, the state of the payment afterwards and the findings it logs. BbRun supplies the
 * company, account and supplier rows; a test adds titles or transfers, whose modality maps come
 * from builders such as Credit and Slip, then calls Run and reads the file back. The golden cases
 * compare whole files byte for byte and then explain single fields by position, counted from 1 and
 * followed by a length. Other tests shrink the counters, vary one code at a time or provoke
 * errors. Items must be added before Run, and a test that runs several times calls ResetPayment in
 * between.
 */
#include "remittance/layouts/bb.h"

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

// Company 1's account 10 at Banco do Brasil (branch 1234-5, agreement 123456) pays; account 20
// of company 2 at the same branch receives the transfers.
class BbRun : public testing::LayoutTest {
public:
    // The fixed time makes the file repeatable and shows up in the file header as 091245.
    // FINALIDADE_DOC defaults to 20 for titles and transfers, so Credit and Ted, which do not set
    // it, fall into batches of service 20, while Slip and TaxGuide bring their own.
    BbRun()
        : LayoutTest(
              {.time = QTime(9, 12, 45),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}}) {}

    // Starts with the layout's real limits. A test can lower them before Run, which makes an
    // overflow reachable with a few items.
    Cnab240Limits limits = bb::kLimits;

protected:
    // Builds the layout from the member and not from the constant, so limits changed by a test
    // body take effect.
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<BbLayout>(limits);
    }

    // The texts carry accents, punctuation and lower case so that the cleaning shows in the file:
    // 'São Paulo' becomes SAO PAULO, 'sp' becomes SP, the account digit 'x' becomes X and
    // '01002-000' becomes 01002000.
    void AddRows() override {
        // Parent rows come before the rows that point to them: bank, branch, then account. Account
        // 20 belongs to company 2 but to the same branch as account 10, so a transfer between them
        // stays inside the bank. It has no agreement of its own; the file uses that of the paying
        // account.
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'Sé', 'São Paulo', 'sp', "
                 "'01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES "
                 "(1, 'Banco do Brasil S.A.', 'CNAB 240'), (341, 'Itaú Unibanco', NULL)",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 1, '1234', '5', 'Campinas Centro')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "CNPJ_EMPRESA, CODIGO_CONVENIO_PAGFOR) VALUES "
                 "(10, 1, 1, 45188, 'x', 'Fornecedores', '11222333000181', '123456'), "
                 "(20, 1, 2, 38412, '1', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'sp', '01310-100')",
             }) {
            Exec(statement);
        }
        // The folder is known only at run time and is therefore bound. The counter starts at 12,
        // and the test of a failed run expects to find it still at 12.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 1, :dir, 12)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// A credit to an account at Banco do Brasil.
QVariantMap Credit() {
    // The account digit is stored with a leading space; in segment A it must come out as "3 ",
    // trimmed and set to the left of its two positions.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("CODIGO_BANCO"), 1},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("4117")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("2")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("27814")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" 3")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Embalagens Flexíveis Itapira Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("23.095.714/0001-26")}};
}

// A DOC/TED to an account at another bank.
QVariantMap Ted() {
    // Carries a branch digit, 7, that must not appear in the file, and a two-character account
    // digit that must appear in full. Clearing code 018 is what lets the amount decide between 018
    // and 700.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0281")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("7")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("13004567")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("12")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Transportadora Rota Verde Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("45.806.193/0001-00")}};
}

// A slip of another bank whose face value is known, for modality 31.
QVariantMap Slip() {
    // The barcode is stored in pieces and joined in this order: bank 341, index 9, check digit 3,
    // factor 1656, amount 0000328000 and the free field of 25 digits, 44 in all. Service type 98
    // is part of a valid slip here; validation refuses service 20 for it.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Gráfica e Editora Alvorada Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("55.180.732/0001-00")},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("3")},
            {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1656")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3280.00")},
            {QStringLiteral("CODIGO_INDICE"), QStringLiteral("9")},
            {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("109/00145872-7")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1090014587271543300212000")},
            {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
            {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")}};
}

// What the five tax modalities have in common. A caller merges in the fields of its own guide, and
// a later value replaces one given here, as with the revenue code of modality 17.
QVariantMap TaxGuide(const char* modality) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0561")},
            {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Indústria e Comércio de Máquinas")}};
}

// Ties a golden file to the items that produce it. The two function pointers take lambdas without
// captures, so a case holds no state; `records` counts every line of the file, headers and
// trailers included.
struct GoldenCase {
    const char* golden;
    void (*setUp)(BbRun&);
    int records;
    void (*check)(const QStringList& records);
};

// Four files cover the record families: A with B, J with J-52, O with W, and N. The items of one
// file spread over several batches where service type or modality differ, so batch numbering and
// the trailers are tested along with the fields.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"bb_credit.REM",
         [](BbRun& run) {
             // Inside the bank, whatever the clearing code says. A 2.5% discount until the 20th
             // and 0.50 a day before the due date: 180.385 + 0.50, rounded once.
             run.AddTitle(
                 1,
                 {{QStringLiteral("VALOR"), QStringLiteral("7215.40")},
                  {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("P")},
                  {QStringLiteral("DESCONTO"), QStringLiteral("2.5")},
                  {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-17")},
                  {QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("0.50")}},
                 Merged(Credit(), {{QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")}}));
             // Joins the first title in batch 20/01. Its own amount is left to the fixture; the
             // batch trailer shows it as 12215.40 - 7215.40 = 5000.00.
             run.AddTransfer(9001, {});
             // TEDs just under and at the 5000.00 line; the first paid six days late.
             run.AddTitle(
                 2,
                 {{QStringLiteral("VALOR"), QStringLiteral("4999.99")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("1.50")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("12.50")}},
                 Merged(Ted(), {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("4999.99")}}));
             // The document value of 4000.00 is under the line while the amount is on it. The code
             // expected for this item is 018, so a low document value alone is not enough for 700.
             run.AddTitle(
                 3, {{QStringLiteral("VALOR"), QStringLiteral("5000.00")}},
                 Merged(Ted(), {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("4000.00")}}));
             // A payment order, drawn at a branch.
             run.AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("320.00")}},
                          Merged(Credit(),
                                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("10")}}));
         },
         // Header; 20/01: header, A B A B, trailer; 20/03: header, A B A B, trailer; 20/10:
         // header, A B, trailer; trailer.
         18,
         [](const QStringList& records) {
             // Bank 001, batch 0001 and record type 1, then service 20 and modality 01, the pair
             // that defines a batch.
             EXPECT_EQ(Take(records[1], 1, 17), QStringLiteral("00100011C2001020 "));
             const QStringList a = Segments(records, u'A');
             // A wrong count returns from this lambda at once, which keeps the indexing below
             // within the list.
             ASSERT_EQ(a.size(), 5);
             // Bank 1: camera code 000; branch, digit, account and its two digits.
             EXPECT_EQ(Take(a[0], 1, 43), QStringLiteral("0010001300001A000000") +
                                              QStringLiteral("0010411720000000278143 "));
             // Names are cut at 30 characters: "Ltda" loses all but its first letter.
             EXPECT_EQ(Take(a[0], 44, 30), QStringLiteral("EMBALAGENS FLEXIVEIS ITAPIRA L"));
             // The item's kind and key.
             EXPECT_EQ(Take(a[0], 74, 20), QStringLiteral("D7001").leftJustified(20));
             // A transfer is marked T and a title D, so equal key numbers from the two sources
             // cannot be confused.
             EXPECT_EQ(Take(a[1], 74, 20), QStringLiteral("T9001").leftJustified(20));
             // Payment date and currency, then fifteen zeros, then the amount in cents: 7215.40 is
             // written as 721540 with leading zeros.
             EXPECT_EQ(Take(a[0], 94, 41), QStringLiteral("16122026BRL") + QString(15, u'0') +
                                               QStringLiteral("000000000721540"));
             EXPECT_EQ(Take(a[0], 135, 106), QString(20, u' ') + QString(23, u'0') +
                                                 QString(52, u' ') + QStringLiteral("0") +
                                                 QString(10, u' '));
             // The numbers run through A and B of a batch together, so the second item's A is the
             // third detail.
             EXPECT_EQ(Take(a[1], 9, 5), QStringLiteral("00003"));
             // The transfer to the group's own account at the same bank.
             EXPECT_EQ(Take(a[1], 18, 26),
                       QStringLiteral("000001012345000000038412") + QStringLiteral("1 "));
             // TED below 5000.00 goes as 700, at 5000.00 as 018; no branch digit for a DOC/TED.
             EXPECT_EQ(Take(a[2], 1, 43),
                       QStringLiteral("0010002300001A00070034100281 00001300456712"));
             // Same batch and same payee as the record before; only the amounts differ, so the
             // change from 700 to 018 comes from them.
             EXPECT_EQ(Take(a[3], 18, 3), QStringLiteral("018"));
             // The payment order: no account.
             EXPECT_EQ(Take(a[4], 1, 43),
                       QStringLiteral("0010003300001A000000") + QString(23, u' '));
             // Every A has its B, the transfer and the payment order included, so the two counts
             // must be equal.
             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 5);
             // The CNPJ is the payee's from the modality row, after the 2 for a legal person,
             // whereas the address in the next checks belongs to supplier 100.
             EXPECT_EQ(Take(b[0], 9, 24), QStringLiteral("00002B   223095714000126"));
             EXPECT_EQ(Take(b[0], 33, 30),
                       QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30));
             // District and city are padded to 15 and 20 positions, followed by the postal code
             // without its hyphen and the state in upper case. The date at the end is 16/12/2026,
             // the day of payment.
             EXPECT_EQ(Take(b[0], 63, 73),
                       QString(20, u' ') + QStringLiteral("BELA VISTA     SAO PAULO           "
                                                          "01310100SP16122026"));
             // Gross, rebate, discounts, late interest.
             EXPECT_EQ(Take(b[0], 136, 105), QStringLiteral("000000000721540"
                                                            "000000000000000"
                                                            "000000000018139"
                                                            "000000000000000") +
                                                 QString(15, u'0') + QString(30, u' '));
             // The rebate of 12.50 appears twice, once in its own field and once among the
             // discounts. Six days late, from 10 to 16 December, at 1.50 a day make the 9.00 of
             // interest.
             EXPECT_EQ(Take(b[2], 136, 60), QStringLiteral("000000000499999"
                                                           "000000000001250"
                                                           "000000000001250"
                                                           "000000000000900"));
             // Batch trailers: header, details and trailer; the gross amounts; no 60-65 zeros.
             EXPECT_EQ(Take(records[6], 1, 240),
                       QStringLiteral("00100015         000006000000000001221540") +
                           QString(18, u'0') + QString(181, u' '));
             // Two TEDs of 4999.99 and 5000.00 add up to 9999.99. The sum is gross: the rebate and
             // the interest of the first leave it unchanged.
             EXPECT_EQ(Take(records[12], 18, 24), QStringLiteral("000006000000000000999999"));
             EXPECT_EQ(Take(records[16], 18, 24), QStringLiteral("000004000000000000032000"));
             // Three batches and 18 records: the file's own header and trailer, three batch
             // headers, three batch trailers and ten details.
             EXPECT_EQ(Take(records[17], 18, 18), QStringLiteral("000003000018000000"));
         }},
        {"bb_slips.REM",
         [](BbRun& run) {
             // The slip read as it is.
             run.AddTitle(5, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());
             // A slip whose face value is not known: the barcode is rebuilt from the due date
             // (after the factor's turn) and the amount, with its check digit. Paid late with
             // a fine, which comes off what the slip is worth.
             run.AddTitle(
                 6,
                 {{QStringLiteral("VALOR"), QStringLiteral("1020.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("MULTA"), QStringLiteral("20.00")}},
                 Merged(
                     Slip(),
                     {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                      {QStringLiteral("CODIGO_BANCO"), 1},
                      {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("0")},
                      {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("28746100000000123")},
                      {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("0000002874610000000012317")},
                      {QStringLiteral("RAZAO_SOCIAL_SACADOR"), S("Óleos Vegetais Cerrado Ltda")},
                      {QStringLiteral("TIPO_PESSOA_SACADOR"), QStringLiteral("J")},
                      {QStringLiteral("CNPJ_CPF_SACADOR"), QStringLiteral("13.578.624/0001-32")}}));
         },
         // Header; two batches of header, J, J-52, trailer; trailer.
         10,
         [](const QStringList& records) {
             // J and J-52 share the segment letter, so two slips give four records: j[0] and j[1]
             // belong to the first batch, j[2] and j[3] to the second.
             const QStringList j = Segments(records, u'J');
             ASSERT_EQ(j.size(), 4);
             // Batch 98/30 comes first: the computed barcode, factor 1657 for 11/12/2026.
             EXPECT_EQ(Take(records[1], 10, 7), QStringLiteral("9830020"));
             EXPECT_EQ(Take(j[0], 9, 9), QStringLiteral("00001J000"));
             // The factor restarted at 1000 on 22/02/2025, and 11/12/2026 is 657 days later, hence
             // 1657. The stored factor 1656 that comes with Slip is not used here, and the amount
             // is the title's 1020.00. The fifth character is cut out of the comparison because it
             // is the check digit, tested next.
             const QString computed = Take(j[0], 18, 44);
             EXPECT_EQ(computed.left(4) + computed.mid(5),
                       QStringLiteral("0019165700001020000000002874610000000012317"));
             // The digit must agree with the shared barcode routine and not with the 3 stored in
             // the row, which belongs to the other barcode.
             EXPECT_EQ(computed.mid(4, 1), QString::number(text::BarcodeCheckDigit(computed)));
             EXPECT_EQ(Take(j[0], 62, 30), QStringLiteral("GRAFICA E EDITORA ALVORADA LTD"));
             // Due date; what the slip is worth (1020.00 - 20.00); no discount; the fine.
             EXPECT_EQ(Take(j[0], 92, 53), QStringLiteral("11122026"
                                                          "000000000100000"
                                                          "000000000000000"
                                                          "000000000002000"));
             // The amount paid is 1020.00, the sum of the slip's worth, 1000.00, and the fine of
             // 20.00 in the fields before it. Changing one of the three means changing the others.
             EXPECT_EQ(Take(j[0], 145, 38),
                       QStringLiteral("16122026000000000102000") + QString(15, u'0'));
             EXPECT_EQ(Take(j[0], 183, 58),
                       QStringLiteral("D7006").leftJustified(20) +
                           QStringLiteral("28746100000000123").leftJustified(20) +
                           QStringLiteral("09") + QString(16, u' '));
             // J-52: the bank, the batch and the sequence, payer, payee and drawer.
             EXPECT_EQ(Take(j[1], 1, 35),
                       QStringLiteral("0010001300002J 0052") + QStringLiteral("2011222333000181"));
             // J-52 takes the payer from the modality row, where the name is shorter than the
             // company's, so the name here ends after COMERCIO.
             EXPECT_EQ(Take(j[1], 36, 40),
                       QStringLiteral("VANTO INDUSTRIA E COMERCIO").leftJustified(40));
             // Legal person, then the payee's CNPJ padded to 15 digits. The drawer below follows
             // the same pattern and is filled in because this slip names one.
             EXPECT_EQ(Take(j[1], 76, 16), QStringLiteral("2055180732000100"));
             EXPECT_EQ(Take(j[1], 132, 109),
                       QStringLiteral("2013578624000132") +
                           QStringLiteral("OLEOS VEGETAIS CERRADO LTDA").leftJustified(40) +
                           QString(53, u' '));
             // The slip read as it is.
             EXPECT_EQ(Take(j[2], 18, 44),
                       QStringLiteral("34193165600003280001090014587271543300212000"));
             // The number keeps its slash and hyphen; unlike a CNPJ it is copied as text.
             EXPECT_EQ(Take(j[2], 203, 20), QStringLiteral("109/00145872-7").leftJustified(20));
             // Slip batches carry six zeros at 60-65.
             EXPECT_EQ(Take(records[4], 18, 213), QStringLiteral("000004000000000000102000") +
                                                      QString(24, u'0') + QString(165, u' '));
         }},
        {"bb_bills.REM",
         [](BbRun& run) {
             // The barcode of a bill is given whole, as 44 digits, so nothing is rebuilt from the
             // amount or the due date as it can be for a slip.
             run.AddTitle(7,
                          {{QStringLiteral("VALOR"), QStringLiteral("4612.37")},
                           {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-18")}},
                          {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                           {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98")},
                           {QStringLiteral("CODIGO_BARRA_BOLETO"),
                            QStringLiteral("83600000046237021700102458730202681218000000")},
                           {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Energia Campinas S.A.")},
                           {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("2458730")}});
             // An FGTS guide: its O segment and the W after it.
             run.AddTitle(
                 8, {{QStringLiteral("VALOR"), QStringLiteral("18540.22")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98")},
                  {QStringLiteral("CODIGO_BARRA_BOLETO"),
                   QStringLiteral("85800000185402201790000012026121600004712345")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Caixa Econômica Federal")},
                  {QStringLiteral("PAGAMENTO_FGTS"), 1},
                  {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0181")},
                  {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
                  {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ID_FGTS"), QStringLiteral("4712345000012026")},
                  {QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"), QStringLiteral("4512")},
                  {QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"), QStringLiteral("7")}});
         },
         // Header, batch header, O, O, W, trailers.
         7,
         [](const QStringList& records) {
             // Both bills have service 98 and modality 11 and therefore share one batch, although
             // only one of them is an FGTS guide.
             EXPECT_EQ(Take(records[1], 10, 7), QStringLiteral("9811020"));
             const QStringList o = Segments(records, u'O');
             ASSERT_EQ(o.size(), 2);
             // The 44 digits follow the zeros at once and must be the stored ones, unchanged.
             EXPECT_EQ(Take(o[0], 9, 53), QStringLiteral("00001O000") +
                                              QStringLiteral("83600000046237021700102458730202"
                                                             "681218000000"));
             EXPECT_EQ(Take(o[0], 62, 30),
                       QStringLiteral("ENERGIA CAMPINAS S.A.").leftJustified(30));
             // Due date, the payment's date, gross amount, key, our number.
             EXPECT_EQ(Take(o[0], 92, 149), QStringLiteral("1812202616122026000000000461237") +
                                                QStringLiteral("D7007").leftJustified(20) +
                                                QStringLiteral("2458730").leftJustified(20) +
                                                QString(78, u' '));
             const QStringList w = Segments(records, u'W');
             // Only the title with PAGAMENTO_FGTS set brings a W; the energy bill has its O alone.
             ASSERT_EQ(w.size(), 1);
             // Straight after its O.
             EXPECT_EQ(Take(o[1], 9, 5), QStringLiteral("00002"));
             EXPECT_EQ(Take(w[0], 9, 8), QStringLiteral("00003W11"));
             // The free text between the segment's start and the guide's data stays blank, which
             // fixes the start of the next field at position 177.
             EXPECT_EQ(Take(w[0], 17, 160), QString(160, u' '));
             // Revenue code, kind of contributor, CNPJ and FGTS identifier come first. The seal is
             // 4512 padded to nine digits and its digit 7 padded to two, which gives 00000451207.
             EXPECT_EQ(Take(w[0], 177, 64), QStringLiteral("010181  1 11222333000181"
                                                           "4712345000012026"
                                                           "00000451207") +
                                                QString(13, u' '));
             // Header, O, O, W and trailer.
             EXPECT_EQ(Take(records[5], 18, 24), QStringLiteral("000005000000000002315259"));
         }},
        {"bb_taxes.REM",
         [](BbRun& run) {
             // The fine stands beside the amount in segment N: the guide shows 1540.00 and 30.80,
             // and the fine is not taken off the amount as it is for a slip.
             run.AddTitle(
                 9,
                 {{QStringLiteral("VALOR"), QStringLiteral("1540.00")},
                  {QStringLiteral("MULTA"), QStringLiteral("30.80")}},
                 Merged(TaxGuide("16"),
                        {{QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                         {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("17204")}}));
             // The share of the other entities, 1200.00, has a field of its own and leaves the
             // 28668.67 unchanged.
             run.AddTitle(
                 10, {{QStringLiteral("VALOR"), QStringLiteral("28668.67")}},
                 Merged(TaxGuide("17"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("2100")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")},
                         {QStringLiteral("VALOR_OUTRAS_ENTIDADES"), QStringLiteral("1200.00")}}));
             // The accumulated revenue is needed as the divisor of the rate. Validation refuses
             // this modality without it.
             run.AddTitle(
                 11, {{QStringLiteral("VALOR"), QStringLiteral("3125.00")}},
                 Merged(TaxGuide("18"), {{QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                                         {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"),
                                          QStringLiteral("500000.00")}}));
             // The number mixes letters, digits and marks; only the digits 202600018 go into the
             // record, padded to 16 places. The state registration loses its points in the same
             // way.
             run.AddTitle(
                 12,
                 {{QStringLiteral("VALOR"), QStringLiteral("842.10")},
                  {QStringLiteral("NUMERO_TITULO"), QStringLiteral("DARJ-2026/0001.8")},
                  {QStringLiteral("MULTA"), QStringLiteral("16.84")}},
                 Merged(
                     TaxGuide("21"),
                     {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0610")},
                      {QStringLiteral("INSCRICAO_ESTADUAL_TRIBUTO"), QStringLiteral("78.123.456")},
                      {QStringLiteral("EXERCICIO"), QStringLiteral("112026")}}));
             // Registration, debt number and instalment all arrive with punctuation, and each is
             // reduced to its digits: 1.234.567-8 becomes 0000012345678 and 55/3 becomes
             // 0000000000553.
             run.AddTitle(
                 13, {{QStringLiteral("VALOR"), QStringLiteral("9310.45")}},
                 Merged(TaxGuide("22"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0462")},
                         {QStringLiteral("INSCRICAO_ESTADUAL_TRIBUTO"),
                          QStringLiteral("110.042.490.114")},
                         {QStringLiteral("CODIGO_DIVIDA_ATIVA"), QStringLiteral("1.234.567-8")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("55/3")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")},
                         {QStringLiteral("VALOR_OUTRAS_ENTIDADES"), QStringLiteral("7.25")}}));
         },
         // Header; five batches of header, N, trailer; trailer.
         17,
         [](const QStringList& records) {
             // Each guide has a modality of its own and so a batch of its own, which is why n[0]
             // to n[4] follow the order 16, 17, 18, 21, 22.
             const QStringList n = Segments(records, u'N');
             ASSERT_EQ(n.size(), 5);
             // The key takes the first twenty positions after the zeros; the rest stays blank
             // because no guide here has a bank number.
             EXPECT_EQ(Take(n[0], 9, 49), QStringLiteral("00001N000D7009").leftJustified(49));
             // The contributor's name is cut at 30 characters, and the last one kept is the blank
             // after DE, so the payment date seems to follow a space.
             EXPECT_EQ(Take(n[0], 58, 53),
                       QStringLiteral("VANTO INDUSTRIA E COMERCIO DE 16122026000000000154000"));
             // DARF: code, taxpayer, modality, period, reference, amounts, due date.
             EXPECT_EQ(Take(n[0], 111, 130), QStringLiteral("000561011122233300018116"
                                                            "30112026"
                                                            "00000000000017204"
                                                            "000000000154000"
                                                            "000000000003080"
                                                            "000000000000000"
                                                            "16122026") +
                                                 QString(28, u' '));
             // GPS: the other entities' share.
             EXPECT_EQ(Take(n[1], 111, 130), QStringLiteral("002100011122233300018117"
                                                            "112026"
                                                            "000000002866867"
                                                            "000000000120000") +
                                                 QString(15, u'0') + QString(55, u' '));
             // DARF Simples: revenue, the rate 3125 / 500000 = 0.625% (62.5 hundredths, the
             // tie to the even number), amounts.
             EXPECT_EQ(Take(n[2], 135, 75), QStringLiteral("30112026"
                                                           "000000050000000"
                                                           "0000062"
                                                           "000000000312500") +
                                                QString(30, u'0'));
             // DARJ: state registration and the title's digits; no modality.
             EXPECT_EQ(Take(n[3], 111, 130), QStringLiteral("0006100111222333000181"
                                                            "78123456"
                                                            "0000000202600018"
                                                            "000000000084210") +
                                                 QString(15, u'0') + QString(15, u'0') +
                                                 QStringLiteral("000000000001684"
                                                                "16122026"
                                                                "112026") +
                                                 QString(10, u' '));
             // GARE: the modality as a number, due date, registration, debt, period, instalment
             // and amounts in 15, 14 and 14 positions.
             EXPECT_EQ(Take(n[4], 111, 130), QStringLiteral("0004620111222333000181"
                                                            "22"
                                                            "16122026"
                                                            "110042490114"
                                                            "0000012345678"
                                                            "112026") +
                                                 QStringLiteral("0000000000553"
                                                                "000000000931045"
                                                                "00000000000725"
                                                                "00000000000000 ") +
                                                 QString(10, u' '));
         }},
    };
}

// GoogleTest finds this overload through the namespace of GoldenCase, so it has to stay beside the
// struct. A failing case is then shown by its file name and not as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// Joins the fixture to the parameter, so the golden cases run with the same rows and defaults as
// the plain tests.
class BbGolden : public BbRun, public ::testing::WithParamInterface<GoldenCase> {};

// Checks what all the files share, the outer records and the counts, and leaves the rest to the
// case's own function. The byte comparison finds any difference; the checks by position say which
// field it is in.
TEST_P(BbGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    // Stops on an error, since no file can be expected then and its text says more than the
    // failures that would follow.
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    // "E" is the state after a written file. A payment whose run failed stays at "A".
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // The records are indexed from here on, by this test and by the case's check, so a wrong count
    // ends the test first.
    ASSERT_EQ(records.size(), c.records);
    for (const QString& record : records) {
        // A field one character too long or too short would move all that follow it, so the length
        // is tested on each record.
        EXPECT_EQ(record.size(), 240) << record.toStdString();
    }
    const QString& header = records.front();
    EXPECT_EQ(Take(header, 1, 32), QStringLiteral("00100000         211222333000181"));
    // Agreement, "0126"; branch and digit, account and its digit upper-cased.
    EXPECT_EQ(Take(header, 33, 40), QStringLiteral("0001234560126").leftJustified(20) +
                                        QStringLiteral("012345000000045188X "));
    // The company's name is cut at 30 characters and the bank's padded to 30. "Banco do Brasil
    // S.A." is the name stored, but the file must say BANCO DO BRASIL.
    EXPECT_EQ(Take(header, 73, 70), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ") +
                                        QStringLiteral("BANCO DO BRASIL").leftJustified(30) +
                                        QString(10, u' '));
    // Begins with a 1, the file's date 15/12/2026 and the fixture's time 09:12:45. The date is a
    // day before the 16/12/2026 on which the items are paid.
    EXPECT_EQ(Take(header, 143, 98), QStringLiteral("11512202609124500004203000000") +
                                         QString(54, u' ') + QStringLiteral("000") +
                                         QString(12, u' '));
    // The first batch follows the file header directly in every case. Taxpayer, agreement and
    // account repeat those of the file header, though the fields stand at other positions.
    const QString& batchHeader = records[1];
    EXPECT_EQ(Take(batchHeader, 14, 59), QStringLiteral("020 211222333000181") +
                                             QStringLiteral("0001234560126").leftJustified(20) +
                                             QStringLiteral("012345000000045188X "));
    // The address is the paying company's, with street and number joined in one field of 30; the
    // suppliers' addresses appear only in segment B.
    EXPECT_EQ(Take(batchHeader, 73, 168),
              QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ") + QString(40, u' ') +
                  QStringLiteral("RUA DIREITA 100").leftJustified(30) + QString(20, u' ') +
                  QStringLiteral("SAO PAULO           01002000SP") + QString(18, u' '));
    const QString& trailer = records.back();
    // Batch number 9999 and record type 9 mark the end of the file. The number of batches at
    // position 18 differs from case to case, so this test skips it and goes on at 24.
    EXPECT_EQ(Take(trailer, 1, 17), QStringLiteral("00199999         "));
    EXPECT_EQ(Take(trailer, 24, 217),
              QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0')) +
                  QStringLiteral("000000") + QString(205, u' '));
    // Every record counted; the file check holds details against records less controls.
    EXPECT_EQ(outcome.confirmation.RecordCount, c.records);
    // For bb_credit.REM there are five A and five B records, and 18 records less 8 headers and
    // trailers also give 10. A new segment letter must be added to this list or the totals part.
    qsizetype details = 0;
    for (const QChar segment : {u'A', u'B', u'J', u'O', u'W', u'N'}) {
        details += Segments(records, segment).size();
    }
    EXPECT_EQ(outcome.confirmation.RecordCount - outcome.confirmation.ControlRecordCount,
              static_cast<double>(details));
    // Comes last because an ASSERT inside the function returns only from the function, not from
    // this test.
    c.check(records);
}

// The name generator gives each case a readable name in place of an index: bb_credit.REM runs as
// bbcredit. The point has to go, since GoogleTest accepts no such character in a test name.
INSTANTIATE_TEST_SUITE_P(BatchKinds, BbGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             QString name = QString::fromLatin1(param.param.golden);
                             // Cuts the four characters of ".REM"; every golden name must end in
                             // an extension of that length.
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailers
// ---------------------------------------------------------------------------------------------

TEST_F(BbRun, ABatchTooLargeToNumberGoesOnInTheNextBatchOfItsKind) {
    // Three details to a batch: an item's A and B never part, so each batch takes one credit.
    limits = {
        .batchSequence = 3, .batchRecords = 999999, .batchNumber = 9999, .fileRecords = 999999};
    // Each credit needs two details. After the first, the batch has one number left, which is not
    // enough for A and B together, so the second credit opens batch 2 with the same service and
    // modality. The slip differs in both and would open a batch anyway.
    AddTitle(1, {}, Credit());
    AddTitle(2, {}, Credit());
    AddTitle(5, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 14);
    QString batches;
    // Record type 1 at position 8 picks out the batch headers. Each adds its batch number, service
    // type and modality, so "00012001" reads as batch 1, service 20, modality 01.
    for (const QString& record : records) {
        if (Take(record, 8, 1) == u"1") {
            batches += Take(record, 4, 4) + Take(record, 10, 4) + QLatin1Char(' ');
        }
    }
    EXPECT_EQ(batches, QStringLiteral("00012001 00022001 00039831 "));
    // The split batch is closed properly: four records and only the first credit's 100.00, not the
    // total of both.
    EXPECT_EQ(Take(records[4], 1, 41), QStringLiteral("00100015         000004000000000000010000"));
    // The detail numbers start again at 1 in the batch that goes on.
    EXPECT_EQ(Take(records[6], 4, 10), QStringLiteral("0002300001"));
    // Three batches where Q_Lote had two; every record counted.
    EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000003000014"));
}

// ---------------------------------------------------------------------------------------------
// Segment A's camera code
// ---------------------------------------------------------------------------------------------

TEST_F(BbRun, CameraCodeFollowsThePayeesBankTheModalityAndTheTedLine) {
    // Each row changes one condition. The 700 needs both the amount and the document value under
    // 5000.00; either one at the line gives 018. A payee at bank 1 or a savings credit gives 000
    // whatever the clearing code, and another code such as 7 is only padded to three digits.
    const struct {
        const char* name;
        QVariantMap title;
        QVariantMap modality;
        const char* code;
    } cases[] = {
        {"a TED of 4999.99 whose document is below the line too",
         {{QStringLiteral("VALOR"), QStringLiteral("4999.99")}},
         Merged(Ted(), {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("4999.99")}}),
         "700"},
        {"a TED of 4999.99 whose document is at the line",
         {{QStringLiteral("VALOR"), QStringLiteral("4999.99")}},
         Merged(Ted(), {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("5000.00")}}),
         "018"},
        {"a TED of 5000.00 whose document is below the line",
         {{QStringLiteral("VALOR"), QStringLiteral("5000.00")}},
         Merged(Ted(), {{QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("100.00")}}),
         "018"},
        {"a payee at Banco do Brasil, whatever the clearing code",
         {},
         Merged(Ted(), {{QStringLiteral("CODIGO_BANCO"), 1}}),
         "000"},
        {"a savings credit at another bank",
         {},
         Merged(Ted(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("05")},
                        {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("30")}}),
         "000"},
        {"another clearing code, as stored",
         {},
         Merged(Ted(), {{QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("7")}}),
         "007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the payment of the case before, since every case adds its item under the same
        // number 1.
        ResetPayment();
        AddTitle(1, c.title, c.modality);

        const Outcome outcome = Run();

        ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        const QStringList a = Segments(Records(FilePath()), u'A');
        ASSERT_EQ(a.size(), 1);
        // Positions 18 to 20 of segment A, directly before the payee's bank.
        EXPECT_EQ(Take(a[0], 18, 3), QLatin1String(c.code));
    }
}

// The amount of 10.00 less a fine of 20.00 makes the slip worth -10.00, which a numeric field
// cannot hold. Validation lets the item pass, so the error comes up while the segment is being
// written, and the run has to undo what it began.
TEST_F(BbRun, AnErrorWhileWritingStopsTheRunAndRecordsNothing) {
    // Surcharges above the amount to pay leave the slip worth less than nothing.
    AddTitle(5,
             {{QStringLiteral("VALOR"), QStringLiteral("10.00")},
              {QStringLiteral("MULTA"), QStringLiteral("20.00")}},
             Slip());

    const Outcome outcome = Run();

    // The run puts the item's key in front of the layout's message, so the user can tell which
    // payment to correct.
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("Item D7005: Record Banco do Brasil segment "
                                                      "J: negative value")))
        << outcome.error.toStdString();
    EXPECT_EQ(FilesWritten(), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    // Still the value inserted by AddRows: a file number is used up only by a file that was
    // written.
    EXPECT_EQ(Counter(10), 12);
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    // Shown by SCOPED_TRACE when a case fails, as all cases run inside one test.
    const char* name;
    QVariantMap modality;
    QStringList expected; // "title|supplier|text"
};

// Pairs each modality rule with an item that breaks it and, for salary cards and savings credits,
// with one that passes; an empty list means that nothing may be logged.
std::vector<ValidationCase> ValidationCases() {
    // Varies the modality and the service type over one valid credit, so that a finding can come
    // only from this pair.
    const auto credit = [](const char* modality, const char* serviceType) {
        return Merged(Credit(),
                      {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
                       {QStringLiteral("FINALIDADE_DOC"), QString::fromLatin1(serviceType)}});
    };
    // Shared by modalities 30 and 31, which must both be refused under service 20 with the same
    // text.
    const QString wrongService =
        QStringLiteral("1|100|Modalidade (pagamento título BB/Outros) deve ser utilizada com o "
                       "seviço (pagamento diversos)!");
    // The two salary rules are not alike: a salary card goes with salaries only, while a savings
    // credit is refused for supplier payments. A case for a missing value sets the key to a null
    // QVariant, because leaving FINALIDADE_DOC out would let the fixture's default of 20 fill it
    // in.
    return {
        {"a credit passes", Credit(), {}},
        {"a salary card for salaries passes", credit("04", "30"), {}},
        {"a salary card for suppliers",
         credit("04", "20"),
         {QStringLiteral("1|100|Modalidade (cartão salário) deve ser utilizada apenas com o "
                         "seviço (pagamento de salários)!")}},
        {"a savings credit for suppliers",
         credit("05", "20"),
         {QStringLiteral("1|100|Modalidade (credito em conta poupança) não deve ser utilizada "
                         "com o seviço (pagamento de fornecedor)!")}},
        {"a savings credit for salaries passes", credit("05", "30"), {}},
        {"a slip outside the miscellaneous service",
         Merged(Slip(), {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}),
         {wrongService}},
        {"a BB slip outside the miscellaneous service",
         Merged(Slip(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                         {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}),
         {wrongService}},
        {"a slip without its free field",
         Merged(Slip(), {{QStringLiteral("CAMPO_LIVRE"), QVariant()}}),
         {QStringLiteral("1|100|Na Modalidade (pagamento título BB/Outros) deve ser informado os "
                         "dados do Boleto (Campo Livre)!")}},
        // Items the layout has no record for would be counted in the batch and paid without a
        // line in the file.
        {"a PIX transfer, which has no segment",
         credit("45", "20"),
         {QStringLiteral("1|100|Modalidade de pagamento 45 não é aceita pelo leiaute Banco do "
                         "Brasil!")}},
        {"an item without service type belongs to no batch",
         Merged(Credit(), {{QStringLiteral("FINALIDADE_DOC"), QVariant()}}),
         {QStringLiteral("1|100|\"Tipo de Serviço\" inválido ou não preenchido!")}},
        {"a DARF Simples without accumulated revenue has no rate",
         TaxGuide("18"),
         {QStringLiteral("1|100|DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não "
                         "pode ser calculada!")}},
    };
}

// Runs all the cases in one test over the same database. The result of Run is not looked at; the
// log and the state of the payment are what count.
TEST_F(BbRun, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // Removes the title and the findings of the case before; otherwise they would be mixed
        // with those of this case.
        ResetPayment();
        AddTitle(1, {}, c.modality);

        Run();

        ExpectValidation(c.expected);
    }
}

// The title beside the transfer is a valid credit, so an entry in the log could come only from the
// transfer's modality or from the supplier's document.
TEST_F(BbRun, TransfersAreNotHeldToTheTitlesModalityRulesNorToTheDocumentCheck) {
    // A salary card for suppliers would be refused on a title; the supplier's CNPJ is invalid,
    // which this layout does not check.
    Exec("UPDATE VANTO_MAT.FORNECEDOR SET CGC = '12.345.678/0001-00'");
    // The service type comes from the transfer defaults and is 20, the very pair of 04 and 20 that
    // ValidationCases expects to be refused for a title.
    AddTransfer(9001, {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("04")}});
    AddTitle(1, {}, Credit());

    Run();

    EXPECT_EQ(LogRows(), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("E"));
}

// Exactly one message is expected: the layout must not add one of its own about a modality it does
// not know, as it does for 45.
TEST_F(BbRun, AnEmptyModalityIsLoggedByTheRunAlone) {
    AddTitle(1, {}, Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString()}}));

    Run();

    EXPECT_EQ(LogMessages(),
              QStringList{QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")});
    // One finding is enough to hold back the whole file.
    EXPECT_EQ(FilesWritten(), QStringList());
}

} // namespace
} // namespace vanto::remittance
