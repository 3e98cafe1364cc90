/*
 * Runs the Bradesco CNAB 240 generator end to end against a seeded database and checks the file it
 * writes, the payment's situation and the log. One fixture seeds a bank with two layouts, and
 * small builders return the payment columns that the cases adjust. Golden cases add titles, call
 * Run(), compare the bytes with a stored file and then check chosen columns by position. Two
 * further tests show the account's layout choice beside the register's, and a table of faulty
 * payments checks validation. Titles must be added before Run(), which works on the rows stored by
 * then.
 */
#include "remittance/layouts/bradesco.h"
#include "remittance/layouts/bradesco_cnab240.h"

#include "data/sql_dataset.h"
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

using testing::Merged;
using testing::Outcome;
using testing::S;
using testing::Segments;

// These two numbers repeat the account keys written as literals in the SQL of AddRows, and account
// 30 is also a literal in the later UPDATE and INSERT, so a change has to be made in each place.
constexpr int kCnab240Account = 10;
constexpr int kCnab500Account = 30;

// Bank 237 takes two layouts: its register names the 500-character one, and company 1's account
// 10 chooses the CNAB 240 one in its remittance parameters; account 30 at the same bank keeps the
// register's.
class BradescoCnab240Run : public testing::LayoutTest {
public:
    // The fixed clock makes the output repeatable: 08:15:00 appears as 081500 in columns 152-157
    // of the file header. The default FINALIDADE_DOC of 20 becomes the service type of a title
    // that names none, which is why the credit case expects batches 20/01 and 20/41 but 07/03 for
    // the title that sets 07 itself.
    BradescoCnab240Run()
        : LayoutTest(
              {.time = QTime(8, 15, 0),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}}) {}

    // The generator the next run plays: the account's CNAB 240 one, or the register's.
    bool registerLayout = false;

protected:
    // The flag is read when the layout is created, so a test has to set it before the Run() it is
    // meant for. It selects only the generator: which layout the database names depends on the
    // payment's account, and a test that switches one must switch the other as well.
    std::unique_ptr<Layout> NewLayout() const override {
        if (registerLayout) {
            return std::make_unique<BradescoLayout>();
        }
        return std::make_unique<BradescoCnab240Layout>();
    }

    // Rows go in parents first: agency 1 refers to bank 237, and the three accounts refer to
    // agency 1. The expected records quote these values, for example agency 3395-2 and account
    // 77104-6 become 033952, 000000077104 and 6 in the file header, so an edit here changes the
    // golden files too. Supplier 100 is the middle part of the expected log rows.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'Sé', 'São Paulo', 'SP', "
                 "'01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro Histórico', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                 "REMESSA_PAGAMENTO_ELETRONICO) VALUES "
                 "(237, 'Banco Bradesco S.A.', 'CNAB 500', "
                 "'ex_gera_pagamento_eletronico_bradesco'), (33, 'Santander', NULL, NULL), "
                 "(77, 'Banco Inter', NULL, NULL)",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 237, '3395', '2', 'Campinas Centro')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "CNPJ_EMPRESA, CODIGO_CONVENIO_PAGFOR) VALUES "
                 "(10, 1, 1, 77104, '6', 'Multipag', '11222333000181', '123456789012'), "
                 "(20, 1, 2, 38412, '1', 'Filial', NULL, NULL), "
                 "(30, 1, 1, 98765, '4', 'Pag-For', '11222333000181', NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'SP', '01310-100')",
             }) {
            Exec(statement);
        }
        // This insert is apart from the loop because the output directories are known only at run
        // time and are bound as parameters. Account 10 names its own layout and generator, while
        // account 30 leaves both NULL and so falls back to those of the bank's row. Each account
        // has its own directory, which keeps the two layouts' files apart.
        db_.Exec(QStringLiteral(
                     "INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                     "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, DIRETORIO_ARQUIVO_REMESSA, "
                     "SEQUENCIAL_PAGA_ELETRONICO, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
                     "VALUES (10, 237, :dir, 5, 'CNAB 240', "
                     "'ex_gera_pagamento_eletronico_bradescocnab240'), "
                     "(30, 237, :other, 150, NULL, NULL)"),
                 {{QStringLiteral("dir"), Directory()},
                  {QStringLiteral("other"), folder_.path() + QStringLiteral("/pagfor/")}});
    }
};

// Columns of a credit to a payee's account. The agency and account are stored short and padded by
// the generator: 0108-3 and 214587-1 come out in segment A as 00108, 3, 000000214587 and 1.
// TIPO_CONTA is left out on purpose of the cases that expect the account kind CC, and a case that
// needs another kind merges it in.
QVariantMap Credit(const char* modality, int bank) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("CODIGO_BANCO"), bank},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0108")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("3")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("214587")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("1")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Frigorífico Vale do Paraíba Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("23.095.714/0001-26")}};
}

// Columns of a PIX payment by key. No agency or account is given, and segment A is expected to
// leave the bank and account columns blank even though bank 77 is stored. The key here is an
// e-mail address of type 02; the QR code case replaces both the type and the key.
QVariantMap Pix(const char* modality) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("CODIGO_BANCO"), 77},
            {QStringLiteral("TIPO_CONTA"), QStringLiteral("CC")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Tecnologia Campinas Sistemas Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("28.769.041/0001-66")},
            {QStringLiteral("RAZAO_SOCIAL_PAGADOR"), S("Vanto Indústria e Comércio")},
            {QStringLiteral("TIPO_PESSOA_PAGADOR"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_CPF_PAGADOR"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("TIPO_CHAVE"), QStringLiteral("02")},
            {QStringLiteral("CHAVE_PIX"), QStringLiteral("financeiro@tecnocampinas.com.br")}};
}

// Columns shared by the two state tax guides and the DARF Simples validation case. The values keep
// their punctuation so that the generator has to strip it: 11.222.333/0001-81 is expected as
// 11222333000181, while the revenue code 046-2 keeps its hyphen. FINALIDADE_DOC 22 takes the place
// of the fixture's default 20.
QVariantMap TaxGuide(const char* modality) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("046-2")},
            {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Indústria e Comércio")},
            {QStringLiteral("INSCRICAO_ESTADUAL_TRIBUTO"), QStringLiteral("110.042.490.114")},
            {QStringLiteral("EXERCICIO"), QStringLiteral("112026")}};
}

struct GoldenCase {
    const char* golden;
    // A plain function pointer, filled by a lambda without captures. It is not a member of the
    // fixture, so it receives the fixture as an argument and can reach only its public members.
    void (*setUp)(BradescoCnab240Run&);
    int records;
    // Must return void, because the ASSERT macros inside it leave by a plain return. Such a return
    // ends only this function and not the test that called it, so the call stands last in the test
    // body.
    void (*check)(const QStringList& records);
};

// Each entry gives the golden file name, the titles to add, the expected number of records and the
// checks for that kind of batch. Payments are grouped by service type and modality, and each group
// costs a header and a trailer. The tax case, for example, has 8 records: a file header, two
// batches of header, segment N and trailer, and a file trailer.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"bradesco_cnab240_credit.REM",
         [](BradescoCnab240Run& run) {
             // The titles are added in another order than the one expected in the file. Title 4,
             // the last one added, must come out first because its batch 07/03 sorts before 20/01
             // and 20/41.
             run.AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("8760.00")}},
                          Credit("01", 237));
             // A TED to another bank and one to Bradesco: the clearing code tells them apart.
             run.AddTitle(
                 2, {{QStringLiteral("VALOR"), QStringLiteral("1250.00")}},
                 Merged(Credit("41", 33), {{QStringLiteral("TIPO_CONTA"), QStringLiteral("12")}}));
             run.AddTitle(3, {{QStringLiteral("VALOR"), QStringLiteral("990.00")}},
                          Credit("41", 237));
             run.AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("310.00")}},
                          Merged(Credit("03", 33),
                                 {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("07")}}));
         },
         // Header; 07/03, 20/01 and 20/41 with their headers, A B pairs and trailers; trailer.
         16,
         [](const QStringList& records) {
             for (const QString& record : records) {
                 EXPECT_EQ(Take(record, 1, 3), QStringLiteral("237"));
             }
             const QStringList a = Segments(records, u'A');
             // The checks below index the list up to 3, so a wrong count has to end them here
             // instead of reading past the end.
             ASSERT_EQ(a.size(), 4);
             // 07/03: DOC to another bank, its service type in 218-219.
             EXPECT_EQ(Take(a[0], 18, 26), QStringLiteral("7000330010830000002145871 "));
             // D7004 belongs to title 4, which proves that the first segment A is the DOC although
             // its title was added last.
             EXPECT_EQ(Take(a[0], 74, 20), QStringLiteral("D7004").leftJustified(20));
             // Columns 178-217 are blank, 218-219 hold 07, 220-224 stay blank, 225-226 hold the
             // account kind CC and 230 holds 0. A DOC thus uses the two-digit field, where a TED
             // uses the five-digit one after it.
             EXPECT_EQ(Take(a[0], 178, 63),
                       QString(40, u' ') + QStringLiteral("07     CC   0") + QString(10, u' '));
             // 20/01 to Bradesco.
             EXPECT_EQ(Take(a[1], 18, 3), QStringLiteral("000"));
             EXPECT_EQ(Take(a[1], 218, 9), QString(9, u' '));
             // 20/41: another bank "018", Bradesco "000"; the service type in 220-224.
             EXPECT_EQ(Take(a[2], 18, 3), QStringLiteral("018"));
             // Columns 218-219 are blank for a TED, 220-224 hold the default service type 20 as
             // 00020, and 225-226 hold PP, which comes from TIPO_CONTA 12 in title 2.
             EXPECT_EQ(Take(a[2], 218, 9), QStringLiteral("  00020PP"));
             EXPECT_EQ(Take(a[3], 18, 3), QStringLiteral("000"));
             EXPECT_EQ(Take(a[3], 225, 2), QStringLiteral("CC"));
             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 4);
             // Index 1 is title 1, since the B segments follow the same batch order as the A
             // segments. The payment date fills 128-135, and the value 8760.00 is written in cents
             // over 15 digits as 000000000876000. Four further amounts of 15 digits are zero
             // because the title has none of them.
             EXPECT_EQ(Take(b[1], 128, 113), QStringLiteral("16122026"
                                                            "000000000876000"
                                                            "000000000000000"
                                                            "000000000000000"
                                                            "000000000000000"
                                                            "000000000000000") +
                                                 QString(15, u' ') + QStringLiteral("0") +
                                                 QString(14, u' '));
         }},
        {"bradesco_cnab240_pix.REM",
         [](BradescoCnab240Run& run) {
             // Titles 11 and 12 share modality 45 and so share a batch, which makes the running
             // sequence and the batch total worth checking. Title 13 has modality 47 and opens a
             // second batch, with its QR code.
             run.AddTitle(11, {{QStringLiteral("VALOR"), QStringLiteral("2990.00")}}, Pix("45"));
             run.AddTitle(12, {{QStringLiteral("VALOR"), QStringLiteral("150.00")}}, Pix("45"));
             run.AddTitle(
                 13, {{QStringLiteral("VALOR"), QStringLiteral("5640.00")}},
                 Merged(Pix("47"), {{QStringLiteral("TIPO_CHAVE"), QStringLiteral("03")},
                                    {QStringLiteral("CHAVE_PIX"), QStringLiteral("28769041000166")},
                                    {QStringLiteral("PIX_QRCODE"),
                                     QStringLiteral("pix.example/qr/8c2d4f6a1b3e")}}));
         },
         // Header; 20/45: header, A B J J-52 twice, trailer; 20/47: header, four, trailer.
         18,
         [](const QStringList& records) {
             // Columns 12-13 repeat the modality, 45, and 14-16 hold the batch layout version,
             // 045.
             EXPECT_EQ(Take(records[1], 12, 5), QStringLiteral("45045"));
             QString sequences;
             // Records 2 to 9 are the eight details of the first batch. Six columns from 9 give
             // the five-digit sequence and the segment letter, so the joined text shows that the
             // count goes on from 4 to 5 at the second payment and does not restart. J-52 appears
             // as a second J.
             for (int i = 2; i <= 9; ++i) {
                 sequences += Take(records[i], 9, 6);
             }
             EXPECT_EQ(sequences, QStringLiteral("00001A00002B00003J00004J"
                                                 "00005A00006B00007J00008J"));
             // Header, eight details and trailer.
             EXPECT_EQ(Take(records[10], 18, 24), QStringLiteral("000010000000000000314000"));
             const QString& a = records[2];
             EXPECT_EQ(Take(a, 18, 26), QStringLiteral("009") + QString(23, u' '));
             // Payee's document, its bank's ISPB (none stored here) and the account kind.
             EXPECT_EQ(Take(a, 178, 40), QStringLiteral("28769041000166CC").leftJustified(40));
             const QString& b = records[3];
             EXPECT_EQ(Take(b, 15, 18), QStringLiteral("02 228769041000166"));
             EXPECT_EQ(Take(b, 128, 99),
                       QStringLiteral("financeiro@tecnocampinas.com.br").leftJustified(99));
             // The barcode columns of segment J are filled with zeros, as a payment by PIX key has
             // no barcode.
             EXPECT_EQ(Take(records[4], 18, 44), QString(44, u'0'));
             EXPECT_EQ(Take(records[5], 15, 5), QStringLiteral(" 0152"));
             // Modality 45 carries no QR code, so both the code and the key columns of J-52 stay
             // blank. In the second batch the same 109 columns are filled.
             EXPECT_EQ(Take(records[5], 132, 109), QString(109, u' '));
             // The QR code in B and J-52, the key after it.
             EXPECT_EQ(Take(records[13], 33, 30),
                       QStringLiteral("pix.example/qr/8c2d4f6a1b3e").leftJustified(30));
             // Record 15 is the J-52 of title 13: the first batch ends at record 10, its
             // successor's header is 11, and A, B, J and J-52 follow as 12 to 15. The code takes
             // 79 columns from 132 and the key the last 30, up to column 240.
             EXPECT_EQ(Take(records[15], 132, 109),
                       QStringLiteral("pix.example/qr/8c2d4f6a1b3e").leftJustified(79) +
                           QStringLiteral("28769041000166").leftJustified(30));
         }},
        {"bradesco_cnab240_taxes.REM",
         [](BradescoCnab240Run& run) {
             // The title number matters here: GARE-2026/11 is reduced to its digits, and segment N
             // expects them as the 16-digit reference 0000000000202611. The penalty of 84.21 has
             // its own amount field, 000000000008421.
             run.AddTitle(21,
                          {{QStringLiteral("VALOR"), QStringLiteral("4210.55")},
                           {QStringLiteral("NUMERO_TITULO"), QStringLiteral("GARE-2026/11")},
                           {QStringLiteral("MULTA"), QStringLiteral("84.21")}},
                          TaxGuide("21"));
             run.AddTitle(
                 22, {{QStringLiteral("VALOR"), QStringLiteral("1380.40")}},
                 Merged(TaxGuide("22"),
                        {{QStringLiteral("CODIGO_DIVIDA_ATIVA"), QStringLiteral("87.412")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("3/12")}}));
         },
         8,
         [](const QStringList& records) {
             const QStringList n = Segments(records, u'N');
             ASSERT_EQ(n.size(), 2);
             EXPECT_EQ(Take(n[0], 111, 120), QStringLiteral("046-2 0111222333000181"
                                                            "11004249"
                                                            "0000000000202611"
                                                            "000000000421055"
                                                            "000000000000000"
                                                            "000000000000000"
                                                            "000000000008421"
                                                            "16122026"
                                                            "112026"));
             // Modality 22 arranges the same guide data differently: the date comes early, the
             // state registration keeps its twelve digits, and the debt code 87.412 and the
             // instalment 3/12 become 0000000087412 and 0000000000312. The value 1380.40 ends as
             // 000000000138040.
             EXPECT_EQ(Take(n[1], 111, 120), QStringLiteral("046-2 0111222333000181"
                                                            "22"
                                                            "16122026"
                                                            "110042490114"
                                                            "0000000087412"
                                                            "112026"
                                                            "0000000000312"
                                                            "000000000138040"
                                                            "00000000000000"
                                                            "00000000000000"
                                                            " "));
         }},
        {"bradesco_cnab240_fgts.REM",
         [](BradescoCnab240Run& run) {
             // An FGTS guide paid by barcode. It yields two details, with segment W second in
             // sequence, so the file has six records: two headers, two details and two trailers.
             run.AddTitle(
                 31, {{QStringLiteral("VALOR"), QStringLiteral("18540.22")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                  {QStringLiteral("CODIGO_BARRA_BOLETO"),
                   QStringLiteral("85800000185402201790000012026121600004712345")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Caixa Econômica Federal")},
                  {QStringLiteral("PAGAMENTO_FGTS"), 1},
                  {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("115")},
                  {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
                  {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ID_FGTS"), QStringLiteral("0012026121600047")},
                  {QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"), QStringLiteral("4512")},
                  {QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"), QStringLiteral("7")}});
         },
         6,
         [](const QStringList& records) {
             EXPECT_EQ(Take(records[1], 12, 5), QStringLiteral("11012"));
             // value(0) returns an empty string when there is no segment W, so the comparisons
             // below fail with a message instead of reading outside the list.
             const QString w = Segments(records, u'W').value(0);
             EXPECT_EQ(Take(w, 1, 16), QStringLiteral("2370001300002W11"));
             // The seal number 4512 is padded to nine digits and its check digit 7 to two, which
             // gives 00000451207 after the 16 digits of the FGTS identifier.
             EXPECT_EQ(Take(w, 177, 64), QStringLiteral("01115   1 11222333000181"
                                                        "0012026121600047"
                                                        "00000451207") +
                                             QString(13, u' '));
         }},
    };
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// GoldenCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// Adds the parameter to the same fixture, which lets the golden cases and the plain TEST_F tests
// share one set of rows.
class BradescoCnab240Golden : public BradescoCnab240Run,
                              public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(BradescoCnab240Golden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // Checked as bank 237 with the account's layout, CNAB 240: the register's CNAB 500 would
    // have found every line too short.
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    // E marks the payment as sent; a run that is refused leaves it at A.
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // The whole file is compared first, and the column checks that follow say which field is wrong
    // when the bytes differ. EXPECT is used so that those checks still run.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // The header and batch header are read by index below, so a wrong number of records has to
    // stop the test here.
    ASSERT_EQ(records.size(), c.records);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 240) << record.toStdString();
    }
    const QString& header = records.front();
    // The agreement number 123456789012 fills the 20-column field whole in the file header, while
    // the batch header expects only its first nine digits.
    EXPECT_EQ(Take(header, 1, 72), QStringLiteral("23700000         211222333000181") +
                                       QStringLiteral("123456789012").leftJustified(20) +
                                       QStringLiteral("033952000000077104") + QStringLiteral("6 "));
    EXPECT_EQ(Take(header, 103, 30), QStringLiteral("BANCO BRADESCO").leftJustified(30));
    // In order: 1, the date 15122026, the time 081500, the number 000042, the layout version 089
    // and the density 01600. The date is the day before the payment date, 16122026, so a mix-up of
    // the two would show.
    EXPECT_EQ(Take(header, 143, 29), QStringLiteral("115122026081500000042089"
                                                    "01600"));
    const QString& batchHeader = records[1];
    EXPECT_EQ(Take(batchHeader, 33, 20), QStringLiteral("123456789").leftJustified(20));
    EXPECT_EQ(Take(batchHeader, 223, 2), QStringLiteral("01"));
    // Columns 18-23, the number of batches, are copied from the record itself, so this comparison
    // does not judge them; the golden bytes do. The record count in 24-29 includes both the file
    // header and this trailer, so the credit case expects 000016.
    EXPECT_EQ(Take(records.back(), 1, 35),
              QStringLiteral("23799999         ") + Take(records.back(), 18, 6) +
                  QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0')) +
                  QStringLiteral("000000"));
    c.check(records);
}

INSTANTIATE_TEST_SUITE_P(BatchKinds, BradescoCnab240Golden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             // GoogleTest does not accept a dot in a parameter's name, and
                             // underscores are best avoided, so bradesco_cnab240_credit.REM
                             // becomes bradescocnab240credit. Names must stay unique after this,
                             // or the suite cannot be registered.
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Two layouts at one bank
// ---------------------------------------------------------------------------------------------

TEST_F(BradescoCnab240Run, EachAccountAtTheBankNamesItsOwnLayout) {
    // The fixture already holds a payment from account 10; this adds one from account 30. Its
    // number, 501, sorts after the fixture's payment, which fixes the order of the two rows
    // expected below.
    Exec("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
         "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES "
         "(501, 43, 30, '2026-12-16', 'A')");
    data::SqlDataset payments;
    payments.SetSql(
        QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, LEIAUTE_PAGFOR, "
                       "REMESSA_PAGAMENTO_ELETRONICO "
                       "FROM VANTO_FIN.V_PAGAMENTO_ELETRONICO "
                       "ORDER BY SEQUENCIAL_PAGAMENTO"));
    payments.Open();
    QStringList rows;
    for (; !payments.Eof(); payments.Next()) {
        QStringList values;
        for (const char* column : {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_BANCO", "LEIAUTE_PAGFOR",
                                   "REMESSA_PAGAMENTO_ELETRONICO"}) {
            values << payments.Field(QLatin1String(column)).toString();
        }
        rows << values.join(QLatin1Char('|'));
    }
    // Account 10 shows the layout from its own parameters. Account 30 has NULL there, and the view
    // fills in the values of bank 237's row.
    EXPECT_EQ(rows, (QStringList{
                        QStringLiteral("%1|237|CNAB 240|ex_gera_pagamento_eletronico_"
                                       "bradescocnab240")
                            .arg(kCnab240Account),
                        QStringLiteral("%1|237|CNAB 500|ex_gera_pagamento_eletronico_bradesco")
                            .arg(kCnab500Account),
                    }));
}

TEST_F(BradescoCnab240Run, BothLayoutsOfTheBankSendWithoutTouchingItsRegister) {
    AddTitle(1, {}, Credit("01", 237));
    Outcome outcome = Run();
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    ASSERT_EQ(Situation(), QStringLiteral("E"));
    // The record length tells the layouts apart: 240 here and 500 after the switch below.
    EXPECT_EQ(Records(FilePath()).value(0).size(), 240);

    // The same payment from the account that keeps the register's 500-character layout: checked
    // by that layout's key, it passes too.
    Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SEQUENCIAL_CONTA_CORRENTE = 30, "
         "SITUACAO = 'A', NOME_ARQUIVO = NULL");
    // The parameters of account 30 name this subfolder, so it is created before the second run
    // writes there.
    ASSERT_TRUE(QDir().mkpath(Directory() + QStringLiteral("pagfor")));
    registerLayout = true;
    // Drops the first run's message, so that the comparison below sees only the line for the
    // second file. The UPDATE above did the same for the payment: it put the situation back to A
    // and cleared the file name.
    output_.clear();
    outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QString path = Directory() + QStringLiteral("pagfor/PG151200.REM");
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + path +
                                     QStringLiteral(" gerado !")});
    EXPECT_EQ(Situation(), QStringLiteral("E"));
    EXPECT_EQ(Records(path).value(0).size(), 500);
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    const char* name;
    // The complete payment columns of the case, passed to AddTitle as they stand. Faults are made
    // by leaving a column out or by merging an empty value over a good one.
    QVariantMap modality;
    QStringList expected; // "title|supplier|text"
};

std::vector<ValidationCase> ValidationCases() {
    const QString blank = QString();
    // One payment can give several findings, and they are expected in the order logged. One
    // message may also name several fields: the TED lacks only the account digit, yet its text
    // lists agency, account and digit together. The refused modality 05 still goes through the
    // account checks first, so both rows appear.
    return {
        {"a credit passes", Credit("01", 237), {}},
        {"a TED without the payee's bank and account digit",
         Merged(Credit("44", 33), {{QStringLiteral("CODIGO_BANCO"), QVariant()},
                                   {QStringLiteral("DIGITO_CONTA_CORRENTE"), blank}}),
         {QStringLiteral("1|100|Código banco fornecedor incorreto!"),
          QStringLiteral("1|100|Verifique a Agencia, Conta corrente e dígito da "
                         "Conta_Corrente!")}},
        {"a real-time credit, which the layout has no segment for, is checked and refused",
         Merged(Credit("05", 237), {{QStringLiteral("DIGITO_AGENCIA"), blank}}),
         {QStringLiteral("1|100|Verifique a Agencia, dígito da Agência, Conta corrente e dígito "
                         "da Conta_Corrente!"),
          QStringLiteral("1|100|Modalidade de pagamento 05 não é aceita pelo leiaute Bradesco "
                         "CNAB 240!")}},
        {"a Bradesco slip without carteira and nosso número",
         {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
          {QStringLiteral("CODIGO_BANCO"), 237},
          {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0108")},
          {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("3")},
          {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("214587")},
          {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("1")},
          {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("4")},
          {QStringLiteral("CODIGO_INDICE"), QStringLiteral("9")},
          {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1662")}},
         {QStringLiteral("1|100|O campo \"carteira\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!"),
          QStringLiteral("1|100|O campo \"Nosso Número\" não pode ser zero, para títulos com "
                         "modalidade pagamento 31!"),
          QStringLiteral("1|100|A leitura do código de barras ou o preenchimento da linha "
                         "digitável não ficou correto!")}},
        {"a DARF Simples without accumulated revenue",
         TaxGuide("18"),
         {QStringLiteral("1|100|DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não "
                         "pode ser calculada!")}},
    };
}

TEST_F(BradescoCnab240Run, ValidationLogsEachFindingAndStopsTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and reuse title 1. The first case passes and writes a file
        // while the next expects none, so what one case leaves behind must be gone before the
        // following one starts.
        ResetPayment();
        AddTitle(1, {}, c.modality);

        // The outcome is not looked at, because the findings are read from the log table, the
        // situation and the folder.
        Run();

        // Compares the whole list, so an extra, missing or reordered finding fails, and the
        // passing case must log nothing.
        EXPECT_EQ(LogRows(), c.expected);
        EXPECT_EQ(Situation(), c.expected.isEmpty() ? QStringLiteral("E") : QStringLiteral("A"));
        // A single finding is enough to hold back the whole file, and the payment stays at A, so
        // it can be corrected and sent again.
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(FilesWritten(), QStringList());
        }
    }
}

} // namespace
} // namespace vanto::remittance
