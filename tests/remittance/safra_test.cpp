/*
 * Runs the Safra layout against a seeded payment database and checks the 400-character records of
 * the file it produces, field by field and byte by byte. Each test adds titles or transfers first,
 * then calls Run, and afterwards reads the outcome, the interface messages, the database and the
 * file; rows added after Run would not reach it. The golden cases share one test body, which
 * checks the header, numbering and trailer before handing the records to the case's own check. The
 * remaining tests cover rounding and counters, an amount too wide for its field, validation, a
 * missing modality and the grouping of modalities.
 */
#include "remittance/layouts/safra.h"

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

// Company 1's account 10 at Safra (422, branch 00400) pays; account 20 of company 2 at a Banco do
// Brasil branch receives the transfers. Supplier 100 is a company, 101 a person.
class SafraRun : public testing::LayoutTest {
public:
    // These defaults fill what a case leaves out of its modality or transfer record. "NF" and "01"
    // therefore turn up in the expected text of cases that never mention them: "NF " follows the
    // supplier's number and "01" stands at 109-110. The cheque case overrides the latter with
    // "02".
    SafraRun()
        : LayoutTest({.time = QTime(11, 5, 30),
                      .modalityDefaults = {{QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("NF")},
                                           {QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"),
                                            QStringLiteral("01")}},
                      .transferDefaults = {
                          {QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("TED")}}}) {}

protected:
    // SafraRun supplies the layout and the rows, and the inherited fixture does the rest of the
    // run.
    std::unique_ptr<Layout> NewLayout() const override { return std::make_unique<SafraLayout>(); }

    // The values here reappear in the expected records, so a change to a row must be carried into
    // the field checks and the golden files. Branch '00400' becomes "0000400", and identification
    // '00918274' stands in the header and at 18-25 of each detail.
    void AddRows() override {
        // The order follows the references between the rows: companies and banks come first, then
        // the branches that name a bank, then the accounts that name a branch and a company.
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Rua Direita', '100', 'São Paulo', 'SP', '01002-000'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB, LEIAUTE_PAGFOR) "
                 "VALUES (422, 'Banco Safra S.A.', '58160789', 'CNAB 400'), "
                 "(1, 'Banco do Brasil S.A.', '00000000', 'CNAB 240'), "
                 "(341, 'Itaú Unibanco S.A.', '60701190', 'CNAB 240')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 422, '00400', NULL, 'Campinas'), "
                 "(2, 1, '2981', '0', 'Porto Alegre')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "IDENTIFICACAO_EMPRESA, CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 5812347, '1', 'Fornecedores', '00918274', '11222333000181'), "
                 "(20, 2, 2, 14578, '2', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'São Paulo', 'SP', '01310-100'), "
                 "(101, 'José da Conceição Araújo', 'F', '111.444.777-35', "
                 "'Rua das Acácias', '12', 'Belo Horizonte', 'MG', '30130-010')",
             }) {
            Exec(statement);
        }
        // The output directory is known only at run time, so it is bound as a parameter, and the
        // one :dir placeholder serves both rows. The sequences start at different values, 7 for
        // the paying account and 3 for the other, so that a test can tell which of them advanced.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 422, :dir, 7), (20, 1, :dir, 3)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// A credit to a Safra account of the supplier.
QVariantMap SafraCredit() {
    // No branch digit is given, which is why the credit's detail expects a blank at 392, where the
    // DOC has its "0".
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("CC")},
            {QStringLiteral("CODIGO_BANCO"), 422},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("00400")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("004587120")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("3")}};
}

// A slip of Safra, worth 6245.00, with its barcode and a nosso número longer than 15.
QVariantMap SafraSlip() {
    // The nosso número has 24 characters. The detail takes it from the 16th on, "300001245", and
    // pads that with zeros to the 16 positions 193-208.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("COB")},
            {QStringLiteral("CODIGO_BANCO"), 422},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("6245.00")},
            {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("700120000451287300001245")},
            {QStringLiteral("CODIGO_BARRA_BOLETO"),
             QStringLiteral("42294166300006245007012000045128730000124582")}};
}

// The detail whose item identifier (38-62) is `marker` and `key`.
QString DetailOf(const QStringList& records, const QString& marker, int key) {
    // The key is padded to 24 digits, which with the one-letter marker fills the 25 positions. In
    // these tests title n is found under item key 7000 + n, so title 3 is "D" and 7003, while a
    // transfer keeps its own key, such as 9001.
    const QString identifier = marker + QString::number(key).rightJustified(24, u'0');
    for (const QString& record : records) {
        // Take counts positions from 1, as the layout does, whereas the index into `records`
        // starts at 0. The record type is tested too, so that a header or trailer cannot match.
        if (Take(record, 1, 1) == u"1" && Take(record, 38, 25) == identifier) {
            return record;
        }
    }
    // ADD_FAILURE records the failure without leaving the function, which an ASSERT could not do
    // here because the function returns a value. The blank record of full length lets the caller's
    // remaining field checks run and fail on their text.
    ADD_FAILURE() << "no detail of " << identifier.toStdString();
    return QString(400, u' ');
}

// Positions 1-37 of every detail: the paying company and its branch.
const QString kCompany = QStringLiteral("102") + QStringLiteral("11222333000181") +
                         QStringLiteral("00918274") + QStringLiteral("   0000400  ");

// One file to be produced: the rows to add, how many details they yield and what to look for in
// them. The two function pointers accept only lambdas without captures, so whatever a case needs
// must come in through the parameters.
struct GoldenCase {
    // Names the expected file and also, without its last four characters, the test; a name with an
    // extension of another length would be cut in the wrong place.
    const char* golden;
    void (*setUp)(SafraRun&);
    // Counts titles and transfers together, without the header and the trailer.
    int details;
    // Receives the whole file, so the first detail is at index 1 and the trailer is the last
    // element. It is called after the number of records has been asserted, which is what makes
    // fixed indexes usable.
    void (*check)(const QStringList& records);
};

// Between them the cases cover the three groups of modalities: credits with a transfer among them,
// a cheque, and slips with and without charges.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"safra_credit.REM",
         [](SafraRun& run) {
             // The modality record names no favoured person, so the detail takes name, number and
             // person type from supplier 100.
             run.AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("3980.00")}}, SafraCredit());
             // A DOC to a person at Banco do Brasil, named by the modality record; "C" belongs
             // to the credits because it occurs in their group's text.
             run.AddTitle(
                 2,
                 {{QStringLiteral("VALOR"), QStringLiteral("12760.00")},
                  {QStringLiteral("NUMERO_TITULO"), QStringLiteral("150-410/2")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-18")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("C")},
                  {QStringLiteral("CODIGO_BANCO"), 1},
                  {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("2981")},
                  {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("0")},
                  {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("14578")},
                  {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("2")},
                  {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("José da Conceição Araújo")},
                  {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F")},
                  {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("111.444.777-35")}});
             // With no overrides the transfer takes the fixture's amount of 5000.00 and the
             // default modality TED.
             run.AddTransfer(9001, {});
         },
         3,
         [](const QStringList& records) {
             // The supplier is paid into its Safra account: a company, the title's key and due
             // date, the gross amount, the account and Safra's ISPB.
             const QString credit = DetailOf(records, QStringLiteral("D"), 7001);
             // From 107 on: "2" for a company, "C", the form "01", the title's key in ten digits,
             // the due date as ddmmyy, the amount in cents in 13 digits (3980.00 gives
             // 0000000398000) and the modality padded to three.
             EXPECT_EQ(Take(credit, 63, 80), QStringLiteral("12345678000109NF NF1       1") +
                                                 QString(16, u' ') +
                                                 QStringLiteral("2C010000000001161226"
                                                                "0000000398000CC "));
             // Bank in 3 digits, branch in 7 and account in 13, so "00400" and "004587120" gain
             // zeros on the left. The "0000400" after the twenty blanks is the paying branch,
             // which here happens to equal the supplier's.
             EXPECT_EQ(Take(credit, 143, 74), QStringLiteral("42200004000000004587120") +
                                                  QString(20, u' ') + QStringLiteral("0000400") +
                                                  QString(16, u' ') + QStringLiteral("58160789"));
             // The name is put in capitals, loses its accents and is cut at 30 characters, which
             // drops the final "A" of "LTDA". Due date and amount are repeated from 361 on,
             // followed by the currency.
             EXPECT_EQ(Take(credit, 217, 178),
                       QString(31, u' ') + QString(16, u'0') +
                           QStringLiteral("PECAS E SERVICOS SAO JORGE LTD") + QString(54, u' ') +
                           QString(13, u'0') +
                           QStringLiteral("161226"
                                          "0000000398000"
                                          "R$  ") +
                           QString(8, u' ') + QStringLiteral("   "));
             // The DOC: the favoured person, the title reference without its first "-" and
             // "/", the branch digit at 392.
             const QString doc = DetailOf(records, QStringLiteral("D"), 7002);
             EXPECT_EQ(Take(doc, 63, 17), QStringLiteral("11144477700003NF "));
             // Ten positions: "150-410/2" loses both separators and is filled with blanks on the
             // right.
             EXPECT_EQ(Take(doc, 80, 10), QStringLiteral("1504102   "));
             EXPECT_EQ(Take(doc, 107, 36), QStringLiteral("1C010000000002181226"
                                                          "0000001276000C  "));
             EXPECT_EQ(Take(doc, 143, 23), QStringLiteral("00100029810000000014578"));
             // These zeros are the ISPB seeded for Banco do Brasil, not an empty field; the cheque
             // below has blanks in this place.
             EXPECT_EQ(Take(doc, 209, 8), QStringLiteral("00000000"));
             EXPECT_EQ(Take(doc, 264, 30), QStringLiteral("JOSE DA CONCEICAO ARAUJO      "));
             EXPECT_EQ(Take(doc, 392, 3), QStringLiteral("0  "));
             // The transfer: marked "T", no title, the destination account of company 2.
             const QString transfer = DetailOf(records, QStringLiteral("T"), 9001);
             // The ten digits of the title's key are zero because a transfer has no title, and the
             // person type "2" comes from the receiving company.
             EXPECT_EQ(Take(transfer, 107, 36), QStringLiteral("2C010000000000161226"
                                                               "0000000500000TED"));
             EXPECT_EQ(Take(transfer, 143, 23), QStringLiteral("00100029810000000014578"));
             EXPECT_EQ(Take(transfer, 264, 30), QStringLiteral("VANTO FILIAL SUL LTDA         "));
             // Credits carry no slip charges.
             EXPECT_EQ(Take(records.back(), 249, 15), QString(15, u'0'));
             EXPECT_EQ(Take(records.back(), 346, 15), QString(15, u'0'));
         }},
        {"safra_cheque.REM",
         [](SafraRun& run) {
             // Supplier 101 is a person, yet the person type is expected blank, so the blank comes
             // from the cheque and not from the supplier.
             run.AddTitle(5,
                          {{QStringLiteral("VALOR"), QStringLiteral("2200.00")},
                           {QStringLiteral("CODIGO_FORNECEDOR"), 101}},
                          {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("CHQ")},
                           {QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("02")}});
         },
         1,
         [](const QStringList& records) {
             // A cheque: no person type, zeros in place of bank data.
             const QString cheque = records[1];
             EXPECT_EQ(Take(cheque, 107, 36), QStringLiteral(" C020000000005161226"
                                                             "0000000220000CHQ"));
             // The zeros cover bank, branch and account (143-165) and also the paying branch
             // (186-192), which credits and slips do fill. The 55 blanks run from 193 to 247 and
             // so include the ISPB.
             EXPECT_EQ(Take(cheque, 143, 252),
                       QString(23, u'0') + QString(20, u' ') + QString(7, u'0') +
                           QString(55, u' ') + QString(16, u'0') +
                           QStringLiteral("JOSE DA CONCEICAO ARAUJO      ") + QString(54, u' ') +
                           QString(13, u'0') +
                           QStringLiteral("161226"
                                          "0000000220000"
                                          "R$  ") +
                           QString(11, u' '));
         }},
        {"safra_slips.REM",
         [](SafraRun& run) {
             // Six days late with a rebate: fine 124.90 and six days of 2.08 are added, the
             // rebate deducted; the bank pays 6245.00 + 137.38 - 45.00.
             run.AddTitle(
                 3,
                 {{QStringLiteral("VALOR"), QStringLiteral("6337.38")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("124.90")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("2.08")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("45.00")}},
                 SafraSlip());
             // Another bank's slip that states no face value: its charges go unwritten and its
             // document amount is what the bank pays.
             run.AddTitle(
                 4,
                 {{QStringLiteral("VALOR"), QStringLiteral("4318.75")},
                  {QStringLiteral("MULTA"), QStringLiteral("86.37")},
                  {QStringLiteral("ABATIMENTO"), QStringLiteral("10.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")}},
                 Merged(SafraSlip(),
                        {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("CAB")},
                         {QStringLiteral("CODIGO_BANCO"), 341},
                         {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("0")},
                         {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("00339012")},
                         {QStringLiteral("CODIGO_BARRA_BOLETO"),
                          QStringLiteral("34193166400004318751750033901240457277192000")}}));
         },
         2,
         [](const QStringList& records) {
             const QString cob = DetailOf(records, QStringLiteral("D"), 7003);
             // The document amount 6337.38 - 137.38 + 45.00.
             EXPECT_EQ(Take(cob, 107, 36), QStringLiteral(" C010000000003101226"
                                                          "0000000624500COB"));
             // After the bank, the favoured account and its branch are zeros, since the barcode at
             // 304-347 identifies the slip. The rebate, 4500 cents, follows the second "422" at
             // 251-263, and the additions, 13738 cents, stand at 348-360. The amount at 367-379 is
             // what the bank pays, 6337.38, and so differs from the document amount at 127-139.
             EXPECT_EQ(Take(cob, 143, 252),
                       QStringLiteral("422") + QString(20, u'0') + QString(20, u' ') +
                           QStringLiteral("0000400") + QStringLiteral("0000000300001245") +
                           QString(39, u' ') +
                           QStringLiteral("422"
                                          "0000000004500") +
                           QStringLiteral("PECAS E SERVICOS SAO JORGE LTD") + QString(10, u' ') +
                           QStringLiteral("42294166300006245007012000045128730000124582"
                                          "0000000013738"
                                          "161226"
                                          "0000000633738"
                                          "R$  ") +
                           QString(11, u' '));
             const QString cab = DetailOf(records, QStringLiteral("D"), 7004);
             // The title's 4318.75 appears unchanged: neither the fine of 86.37 nor the rebate of
             // 10.00 is worked into it.
             EXPECT_EQ(Take(cab, 127, 16), QStringLiteral("0000000431875CAB"));
             EXPECT_EQ(Take(cab, 143, 3), QStringLiteral("341"));
             // A nosso número of 15 characters or fewer leaves nothing from its 16th on.
             EXPECT_EQ(Take(cab, 193, 16), QString(16, u'0'));
             // The bank is still written, but the rebate beside it is zero although the title has
             // one.
             EXPECT_EQ(Take(cab, 248, 16), QStringLiteral("341") + QString(13, u'0'));
             EXPECT_EQ(Take(cab, 348, 13), QString(13, u'0'));
             // The slips' additions and deductions.
             EXPECT_EQ(Take(records.back(), 249, 15), QStringLiteral("000000000013738"));
             EXPECT_EQ(Take(records.back(), 346, 15), QStringLiteral("000000000004500"));
         }},
    };
}

// GoogleTest finds this overload through the type's namespace and uses it in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// Joins the fixture with a parameter, so each golden case runs as a test of its own with a new
// fixture object.
class SafraGolden : public SafraRun, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(SafraGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    // A run that reports an error may leave no file to read, so the test stops here instead of
    // failing on everything below.
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    // "E" marks the payment as sent; a refused file leaves it at "A", as the test of the oversized
    // amount shows.
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // The comparison of bytes also covers encoding and line ends, which the checks on decoded text
    // below cannot see. Those checks in turn tell which field is wrong.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // Header and trailer make up the two extra records. This must be an ASSERT, because front(),
    // back() and the case's indexes rely on the count.
    ASSERT_EQ(records.size(), c.details + 2);
    for (qsizetype i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].size(), 400) << records[i].toStdString();
        // Every record is numbered by its line.
        EXPECT_EQ(Take(records[i], 395, 6), QString::number(i + 1).rightJustified(6, u'0'));
        // Header and trailer do not begin with the company block, so the first and last records
        // are left out.
        if (i > 0 && i + 1 < records.size()) {
            EXPECT_EQ(Take(records[i], 1, 37), kCompany);
        }
    }
    // The name and the bank's name are cut to 30 and 15 characters. The date is that of the run,
    // 15 December, a day before the due date the details carry by default. The last six digits are
    // the record's own number.
    EXPECT_EQ(records.front(),
              QStringLiteral("01REMESSA11PAGTOS FORNECED00918274S  0000400  "
                             "VANTO INDUSTRIA E COMERCIO DE 422BANCO SAFRA S.A151226") +
                  QString(287, u' ') + QStringLiteral("S000042000001"));
    // The trailer: the amount written twice, the slips' charges between.
    const QString& trailer = records.back();
    // The cast drops the fraction, so half a cent is added first; without it a product stored just
    // below a whole number would lose a cent. For the credits, 3980.00 + 12760.00 + 5000.00 =
    // 21740.00 becomes 000000002174000.
    const QString written =
        QString::number(static_cast<qint64>(outcome.confirmation.AmountWritten * 100 + 0.5))
            .rightJustified(15, u'0');
    // The 249-263 and 346-360 totals are left out of these common checks because they depend on
    // the kind of batch; the cases with details to compare check them.
    EXPECT_EQ(Take(trailer, 1, 139), QStringLiteral("9") + QString(123, u' ') + written);
    EXPECT_EQ(Take(trailer, 140, 109), QString(109, u' '));
    EXPECT_EQ(Take(trailer, 264, 82), QString(82, u' '));
    EXPECT_EQ(Take(trailer, 361, 34), QString(4, u' ') + written + QString(15, u' '));
    c.check(records);
}

// GoogleTest does not accept a dot in a test name, so "safra_credit.REM" loses its extension and
// then its underscore and becomes "safracredit".
INSTANTIATE_TEST_SUITE_P(BatchKinds, SafraGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and trailer
// ---------------------------------------------------------------------------------------------

TEST_F(SafraRun, CountersAndTrailerTotalTheRoundedAmountsAndOnlyThePayingAccountCounts) {
    // The two amounts lie on either side of half a cent: 10.005 goes up to 10.01 and 10.004 down
    // to 10.00.
    AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("10.005")}}, SafraCredit());
    AddTitle(2, {{QStringLiteral("VALOR"), QStringLiteral("10.004")}}, SafraCredit());
    AddTransfer(9001, {{QStringLiteral("VALOR"), QStringLiteral("0.99")}});

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(Take(records.back(), 395, 6), QStringLiteral("000005"));
    // 10.01 + 10.00 + 0.99, each rounded as written.
    EXPECT_EQ(Take(records.back(), 125, 15), QStringLiteral("000000000002100"));
    EXPECT_EQ(Take(records.back(), 365, 15), QStringLiteral("000000000002100"));
    // The unrounded amounts add up to 20.999, which would look the same in the trailer once
    // rounded; comparing the double itself shows that the rounded amounts were added.
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 21.00);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 21.00);
    // Account 10 pays and moves from 7 to 8, while account 20, which receives the transfer, keeps
    // its 3.
    EXPECT_EQ(Counter(10), 8);
    EXPECT_EQ(Counter(20), 3);
    // What the file asked for each title is kept for the return; a transfer has its own amount.
    EXPECT_EQ(db_.Column(QStringLiteral("SELECT CAST(ROUND(VALOR_REMESSA * 100) AS INTEGER) FROM "
                                        "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO ORDER BY 1")),
              (QStringList{QStringLiteral("1000"), QStringLiteral("1001")}));
}

TEST_F(SafraRun, AnAmountTooLargeForItsFieldIsNeverCutAndTheFileIsRefused) {
    // 13 digits hold up to 99,999,999,999.99; cutting the cents' text would send another amount.
    AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("123456789012.34")}}, SafraCredit());

    const Outcome outcome = Run();

    // The refusal is reported as a message and not as an error of the run, so the outcome is still
    // without one.
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    ASSERT_FALSE(UiLines().isEmpty());
    EXPECT_EQ(UiLines().front(),
              S("[information] Arquivo com erro na linha 2 (Tamanho inválido).\\rTente gerá-lo "
                "novamente!"));
    // The payment stays at "A" and the file is found under a name ending in ".ERRO", so the
    // refused content does not stand under the normal name.
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    EXPECT_EQ(FilesWritten(), QStringList{QStringLiteral("PG151200.REM.ERRO")});
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

struct ValidationCase {
    const char* name;
    void (*setUp)(SafraRun&);
    // An empty list means that the payment must pass without a message.
    QStringList expected; // "title|supplier|text"
};

// Each case departs from a complete credit in one respect, so its message can be traced to that
// change. The title and the transfer that both lack a modality form a pair: the first is reported,
// the second is not.
std::vector<ValidationCase> ValidationCases() {
    return {
        {"a complete credit passes", [](SafraRun& run) { run.AddTitle(1, {}, SafraCredit()); }, {}},
        {"a title without modality",
         [](SafraRun& run) {
             run.AddTitle(1, {},
                          Merged(SafraCredit(),
                                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral(" ")}}));
         },
         {S("1|100|Modalidade de pagamento inválida ou não preenchida!")}},
        {"a transfer without modality is not checked",
         [](SafraRun& run) {
             run.AddTransfer(9001, {{QStringLiteral("MODALIDADE_PAGAMENTO"), QVariant()}});
         },
         {}},
        {"a supplier whose CNPJ is invalid",
         [](SafraRun& run) {
             run.Exec("UPDATE VANTO_MAT.FORNECEDOR SET CGC = '12.345.678/0001-00' "
                      "WHERE CODIGO_FORNECEDOR = 100");
             run.AddTitle(1, {}, SafraCredit());
         },
         {S("1|100|CNPJ 12.345.678/0001-00 está inválido!")}},
        {"a title settled meanwhile",
         [](SafraRun& run) {
             run.AddTitle(1, {{QStringLiteral("DATA_BAIXA"), QStringLiteral("2026-12-14")}},
                          SafraCredit());
         },
         {S("1|100|Título já está liquidado!")}},
    };
}

TEST_F(SafraRun, OnlyTheCommonChecksStopTheFile) {
    for (const ValidationCase& c : ValidationCases()) {
        // Adds the case's name to a failure, since all cases share one test and the same lines.
        SCOPED_TRACE(c.name);
        // The cases run in one fixture object and one database, so the previous payment, the
        // supplier's number and the recorded output are put back before each setUp. Otherwise the
        // invalid CNPJ of one case would be reported again in the next.
        ResetPayment();
        Exec("UPDATE VANTO_MAT.FORNECEDOR SET CGC = '12.345.678/0001-95' "
             "WHERE CODIGO_FORNECEDOR = 100");
        output_.clear();
        c.setUp(*this);

        Run();

        ExpectValidation(c.expected);
    }
}

TEST_F(SafraRun, ATransferWithoutModalityGoesOutAsASlip) {
    AddTransfer(9001, {{QStringLiteral("MODALIDADE_PAGAMENTO"), QVariant()}});

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QString detail = DetailOf(Records(FilePath()), QStringLiteral("T"), 9001);
    // Person type and modality are both blank and the title's key is zero, while "C01", the due
    // date and the amount are written as usual.
    EXPECT_EQ(Take(detail, 107, 36), QStringLiteral(" C010000000000161226"
                                                    "0000000500000   "));
    // The destination's bank, then the slip's zeros and the agency of the paying branch.
    EXPECT_EQ(Take(detail, 143, 50), QStringLiteral("001") + QString(20, u'0') + QString(20, u' ') +
                                         QStringLiteral("0000400"));
    // These are the 44 positions of the barcode and the 13 of the additions; a transfer has
    // neither, and both are filled with zeros.
    EXPECT_EQ(Take(detail, 304, 57), QString(57, u'0'));
}

TEST(SafraGroups, AModalityBelongsToTheGroupWhoseTextHoldsIt) {
    using safra::Group;
    using safra::GroupOf;
    // The match is on text contained in the group's list, not on whole codes, so fragments such as
    // "C" and "HQ" find a group too. "C" also occurs in "CHQ", yet it must come out as Credit.
    EXPECT_EQ(GroupOf(QStringLiteral("CC")), Group::Credit);
    EXPECT_EQ(GroupOf(QStringLiteral("DOC")), Group::Credit);
    EXPECT_EQ(GroupOf(QStringLiteral("C")), Group::Credit);
    EXPECT_EQ(GroupOf(QStringLiteral("TED")), Group::Credit);
    EXPECT_EQ(GroupOf(QStringLiteral("CHQ")), Group::Cheque);
    EXPECT_EQ(GroupOf(QStringLiteral("HQ")), Group::Cheque);
    EXPECT_EQ(GroupOf(QStringLiteral("COB")), Group::Slip);
    EXPECT_EQ(GroupOf(QStringLiteral("CAB")), Group::Slip);
    // A search for text finds an empty string in any list, so this case holds only if an empty
    // modality is not taken for a match. The transfer without modality depends on it.
    EXPECT_EQ(GroupOf(QString()), Group::Slip);
    EXPECT_TRUE(safra::StatesGross(QStringLiteral("CHQ")));
    // A comma and a blank before the "C" still match, which shows that the search runs over the
    // raw list, separators included.
    EXPECT_TRUE(safra::StatesGross(QStringLiteral(", C")));
    EXPECT_FALSE(safra::StatesGross(QStringLiteral("COB")));
    EXPECT_FALSE(safra::StatesGross(QString()));
}

} // namespace
} // namespace vanto::remittance
