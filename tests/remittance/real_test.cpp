/*
 * Runs one bank's layout from database rows to a finished 240-character file and checks the
 * records, the golden files and what the run leaves behind. RealRun gives the shared fixture the
 * bank's rows and the layout, and the helper functions build the modality columns that AddTitle
 * stores beside a title. A golden case fills payment 500, Run() writes the file, the shared header
 * and trailer checks follow, and the case's own check comes last. The remaining tests judge
 * stopped or unusual runs by the payment's situation, the log, the account counters and the files
 * in the directory.
 */
#include "remittance/layouts/real.h"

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

// Company 1's account 10 at Banco Real (branch 0753-1, account 5712349-8) pays; account 20 of
// company 2 at the same branch receives the transfers.
class RealRun : public testing::LayoutTest {
public:
    // The time 10:41:07 reappears in the file header as 104107, so changing it changes the golden
    // files. FINALIDADE_DOC 20 opens the service and modality digits of a batch header, as in
    // 2001030, and holds until an item brings its own value, as the tax guides do with 22.
    // Designated initializers have to keep the declaration order of LayoutTestSetup.
    RealRun()
        : LayoutTest(
              {.time = QTime(10, 41, 7),
               .modalityDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}},
               .transferDefaults = {{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20")}}}) {}

protected:
    // Each call hands out a new layout, so nothing held in the layout object can pass from one run
    // to the next.
    std::unique_ptr<Layout> NewLayout() const override { return std::make_unique<RealLayout>(); }

    // The rows go in from parent to child: company and bank, then the branch that names bank 356,
    // then the two accounts that name branch 1. Account 10 belongs to company 1 and pays; account
    // 20 belongs to company 2 and has a counter of its own.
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
                 "(356, 'Banco Real S.A.', 'CNAB 240'), (341, 'Itaú Unibanco', NULL)",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 356, '0753', '1', 'Campinas Castelo')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 5712349, '8', 'Fornecedores', '11222333000181'), "
                 "(20, 1, 2, 38412, '1', 'Filial', NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'sp', '01310-100')",
             }) {
            // Exec reads the statement as UTF-8, which the accented names need. The file must show
            // them unaccented and in capitals: São Paulo becomes SAO PAULO, and the state stored
            // as sp becomes SP.
            Exec(statement);
        }
        // The directory is bound as a parameter because the temporary folder's path is known only
        // at run time. The counters start at different values, 12 for account 10 and 30 for
        // account 20, so a test can tell which of the two a run advanced.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 356, :dir, 12), (20, 356, :dir, 30)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// A credit to an account at Banco Real.
QVariantMap Credit() {
    // The account digit is stored with a leading blank on purpose: the record must carry it as 2
    // followed by a blank, so the test also covers the trimming and left alignment of that
    // two-character field.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("000")},
            {QStringLiteral("CODIGO_BANCO"), 356},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0701")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("9")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("6012457")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral(" 2")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Moinho Paulista de Trigo S.A.")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("52.714.638/0001-98")}};
}

// A DOC/TED to an account at another bank.
QVariantMap Ted() {
    // Here both characters of the account digit are filled, so 12 must come out whole, where
    // Credit() has one digit and a blank. The clearing code 018 goes in front of the bank number
    // in segment A.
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
    // The barcode is stored in parts, not as one string: bank, check digit, due-date factor, face
    // value and the 25 digits of CAMPO_LIVRE. A case that overrides VALOR_DOCUMENTO with 0 takes
    // the other path, where the layout works out the factor and check digit itself.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
            {QStringLiteral("CODIGO_BANCO"), 341},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Gráfica e Editora Alvorada Ltda")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("55.180.732/0001-00")},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("3")},
            {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1656")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3280.00")},
            {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("109/00145872-7")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("1090014587271543300212000")}};
}

// Columns shared by the tax guides, with the modality left to the caller. FINALIDADE_DOC 22
// replaces the fixture's 20, so these items form batches of service 22. What one kind of guide
// needs beyond this is put over it with Merged, as the period and reference of modality 16 are.
QVariantMap TaxGuide(const char* modality) {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
            {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0561")},
            {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Indústria e Comércio de Máquinas")}};
}

// A vehicle guide of modality 25, 26 or 27.
QVariantMap VehicleGuide(const char* modality) {
    // The vehicle columns are merged over the common guide, and the same set serves the three
    // modalities, so any difference between their records comes from the modality alone.
    return Merged(TaxGuide(modality),
                  {{QStringLiteral("EXERCICIO"), QStringLiteral("2026")},
                   {QStringLiteral("RENAVAM"), QStringLiteral("512084360")},
                   {QStringLiteral("UNIDADE_FEDERATIVA"), QStringLiteral("SP")},
                   {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("06291")},
                   {QStringLiteral("PLACA"), QStringLiteral("GHT4B12")},
                   {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("1")}});
}

// One golden file with the payment that produces it. The cases are built before any test object
// exists, so a case holds functions that fill the payment later, not rows.
struct GoldenCase {
    // The file name also becomes the test's name, with its last four characters cut and
    // underscores removed. It therefore needs a four-character extension and must stay unique
    // after that.
    const char* golden;
    // Adds the items through the running test. It is a plain function pointer, so the lambda given
    // here cannot capture anything.
    void (*setUp)(RealRun&);
    // The size of the whole file, with file and batch headers and trailers. It is asserted before
    // check runs.
    int records;
    // Receives records whose number is already confirmed, so it may index them directly up to
    // records - 1.
    void (*check)(const QStringList& records);
};

// Item keys must differ within a case, because the key in the record is built from them: title 1
// appears as D7001. Details come out by batch, not by the order of the AddTitle calls, so the
// checks below index them in batch order.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"real_credit.REM",
         [](RealRun& run) {
             // Six days late with expenses: the expenses and the fine are the surcharges (the
             // interest only when there is no fine), and they come off the amount asked.
             run.AddTitle(
                 1,
                 {{QStringLiteral("VALOR"), QStringLiteral("7215.40")},
                  {QStringLiteral("DESPESAS"), QStringLiteral("10.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("20.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("1.50")}},
                 Credit());
             // With no overrides this is the fixture's 5000.00 of modality 01 and service 20, so
             // it joins item 1 in one batch. Its key carries its own number, T9001, without the
             // 7000 that titles get.
             run.AddTransfer(9001, {});
             // A rebate and a 2.5% discount that still holds: 12.50 + 124.99975, added.
             run.AddTitle(2,
                          {{QStringLiteral("VALOR"), QStringLiteral("4999.99")},
                           {QStringLiteral("ABATIMENTO"), QStringLiteral("12.50")},
                           {QStringLiteral("TIPO_DESCONTO"), QStringLiteral("P")},
                           {QStringLiteral("DESCONTO"), QStringLiteral("2.5")},
                           {QStringLiteral("DATA_DESCONTO"), QStringLiteral("2026-12-20")}},
                          Ted());
             // Modality 20 goes with A and B under a version "010" header, 21 under "030". The
             // first takes a daily discount of 0.50 for the five days from today to its
             // original due date.
             run.AddTitle(
                 3,
                 {{QStringLiteral("VALOR"), QStringLiteral("320.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-20")},
                  {QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("0.50")}},
                 Merged(Credit(),
                        {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("20")}}));
             // The columns are those of item 3 apart from the modality, and there is no discount,
             // so the amount asked stays at 410.00 and the version in the batch header is tied to
             // modality 21.
             run.AddTitle(4, {{QStringLiteral("VALOR"), QStringLiteral("410.00")}},
                          Merged(Credit(),
                                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("21")}}));
         },
         // Header; 20/01: header, A B A B, trailer; 20/03, 20/20, 20/21: header, A B, trailer;
         // trailer.
         20,
         [](const QStringList& records) {
             // Batch headers are the records with 1 at position 8. Positions 10 to 16 hold
             // service, modality and version, so 2001030 reads as 20, 01 and 030. Joining them in
             // file order checks the grouping and the order of the batches together.
             QString versions;
             for (const QString& record : records) {
                 if (Take(record, 8, 1) == u"1") {
                     versions += Take(record, 10, 7) + QLatin1Char(' ');
                 }
             }
             EXPECT_EQ(versions, QStringLiteral("2001030 2003030 2020010 2021030 "));
             const QStringList a = Segments(records, u'A');
             // The size is asserted first because the lines below index the list. In file order
             // the entries are item 1, the transfer, the TED, item 3 and item 4.
             ASSERT_EQ(a.size(), 5);
             // After the segment letter and zeros come bank 356, branch 0701 widened to 00701 with
             // its digit 9, and account 6012457 widened to twelve digits. The stored digit, a
             // blank and 2, is written as 2 and a blank.
             EXPECT_EQ(Take(a[0], 1, 43), QStringLiteral("3560001300001A000000356007019") +
                                              QStringLiteral("0000060124572 "));
             EXPECT_EQ(Take(a[0], 44, 30),
                       QStringLiteral("MOINHO PAULISTA DE TRIGO S.A.").leftJustified(30));
             // The item's kind and key; the due date; the amount asked: 7215.40 - 30.00.
             EXPECT_EQ(Take(a[0], 74, 20), QStringLiteral("D7001").leftJustified(20));
             EXPECT_EQ(Take(a[0], 94, 41), QStringLiteral("16122026BRL") + QString(15, u'0') +
                                               QStringLiteral("000000000718540"));
             EXPECT_EQ(Take(a[0], 135, 106), QString(20, u' ') + QString(23, u'0') +
                                                 QString(52, u' ') + QStringLiteral("0") +
                                                 QString(10, u' '));
             // Details are numbered through the batch, not per item: item 1 takes 00001 for A and
             // 00002 for B, so the transfer's A is 00003.
             EXPECT_EQ(Take(a[1], 9, 5), QStringLiteral("00003"));
             EXPECT_EQ(Take(a[1], 74, 20), QStringLiteral("T9001").leftJustified(20));
             // The TED: clearing code, bank, branch, account and two digits; 4999.99 + 137.50.
             EXPECT_EQ(Take(a[2], 18, 26),
                       QStringLiteral("018341002817000013004567") + QStringLiteral("12"));
             // A discount is added to the title's value, while surcharges are taken off: 4999.99
             // plus 137.50 gives 5137.49, and item 1 goes from 7215.40 down to 7185.40. The stored
             // value is thus already net of discounts and already includes surcharges.
             EXPECT_EQ(Take(a[2], 120, 15), QStringLiteral("000000000513749"));
             // 320.00 plus five days at 0.50 gives 322.50. The days run from the fixed clock, 15
             // December, to the original due date, so moving the clock changes this amount.
             EXPECT_EQ(Take(a[3], 120, 15), QStringLiteral("000000000032250"));
             const QStringList b = Segments(records, u'B');
             ASSERT_EQ(b.size(), 5);
             // Segment B draws on two sources. The taxpayer number is the beneficiary's, from the
             // modality columns, while the address that follows is that of supplier 100. The two
             // documents differ in the test data, so mixing them up would show here.
             EXPECT_EQ(Take(b[0], 9, 24), QStringLiteral("00002B   252714638000198"));
             EXPECT_EQ(Take(b[0], 33, 95),
                       QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30) +
                           QString(20, u' ') +
                           QStringLiteral("BELA VISTA     SAO PAULO           01310100SP"));
             // Zeros; rebate, discounts, interest and fine as stored.
             EXPECT_EQ(Take(b[0], 128, 113), QString(23, u'0') +
                                                 QStringLiteral("000000000000000"
                                                                "000000000000000"
                                                                "000000000000900"
                                                                "000000000002000") +
                                                 QString(15, u' ') + QStringLiteral("0") +
                                                 QString(14, u' '));
             // The discount field carries the total, rebate included: 12.50 stands alone in the
             // first field and again inside the 137.50 of the second. The exact sum is 137.49975,
             // rounded to cents.
             EXPECT_EQ(Take(b[2], 151, 30), QStringLiteral("000000000001250"
                                                           "000000000013750"));
             // Batch trailers: header, details and trailer; the amounts asked.
             EXPECT_EQ(Take(records[6], 1, 240),
                       QStringLiteral("35600015         000006000000000001218540") +
                           QString(24, u'0') + QString(175, u' '));
             // Positions 18 to 23 count the batch's records with its own header and trailer, so
             // one A and one B give 4. The next eighteen digits are the sum of the amounts asked.
             // The first batch has two items and gives 6 records and 7185.40 + 5000.00 = 12185.40.
             EXPECT_EQ(Take(records[10], 18, 24), QStringLiteral("000004000000000000513749"));
             EXPECT_EQ(Take(records[18], 18, 24), QStringLiteral("000004000000000000041000"));
             // The file trailer holds the number of batches, then the number of records with the
             // file header and the trailer itself, here 4 and 20.
             EXPECT_EQ(Take(records[19], 18, 18), QStringLiteral("000004000020000000"));
         }},
        {"real_slips.REM",
         [](RealRun& run) {
             // The slip read as it is.
             run.AddTitle(5, {{QStringLiteral("VALOR"), QStringLiteral("3280.00")}}, Slip());
             // A slip whose face value is not known: the barcode is rebuilt from the due date
             // (after the factor's turn) and the gross amount, with its check digit. Paid late
             // with a fine and no expenses: the fine and the interest are the surcharges.
             run.AddTitle(
                 6,
                 {{QStringLiteral("VALOR"), QStringLiteral("1020.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-11")},
                  {QStringLiteral("MULTA"), QStringLiteral("20.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("0.40")}},
                 Merged(Slip(),
                        {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
                         {QStringLiteral("CODIGO_BANCO"), 356},
                         {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("0")},
                         {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("28746100000000123")},
                         {QStringLiteral("CAMPO_LIVRE"),
                          QStringLiteral("0000002874610000000012317")}}));
         },
         // Header; two batches of header, J, trailer (no J-52); trailer.
         8,
         [](const QStringList& records) {
             const QStringList j = Segments(records, u'J');
             ASSERT_EQ(j.size(), 2);
             // The batch of modality 30 comes first although item 5, of modality 31, was added
             // before item 6. So j[0] is item 6 and j[1] is item 5.
             EXPECT_EQ(Take(records[1], 10, 7), QStringLiteral("2030030"));
             EXPECT_EQ(Take(j[0], 9, 9), QStringLiteral("00001J000"));
             // Factor 1657 for 11/12/2026, the gross amount.
             const QString computed = Take(j[0], 18, 44);
             // The check digit, the fifth character, is left out of the comparison. What remains
             // is 3569, the factor 1657, the gross 1020.00 as ten digits and the 25 digits of
             // CAMPO_LIVRE. The barcode takes the gross amount, not the 998.00 asked after
             // surcharges.
             EXPECT_EQ(computed.left(4) + computed.mid(5),
                       QStringLiteral("3569165700001020000000002874610000000012317"));
             // The expected digit is computed with the shared function, so this line ties the
             // layout to that function; the digit itself is fixed by the golden file.
             EXPECT_EQ(computed.mid(4, 1), QString::number(text::BarcodeCheckDigit(computed)));
             EXPECT_EQ(Take(j[0], 62, 30), QStringLiteral("GRAFICA E EDITORA ALVORADA LTD"));
             // Due date; 1020.00 - (20.00 + 5 x 0.40); no discount; the surcharges.
             EXPECT_EQ(Take(j[0], 92, 53), QStringLiteral("11122026"
                                                          "000000000099800"
                                                          "000000000000000"
                                                          "000000000002200"));
             // The payment's date, no face value, zeros, key, our number.
             EXPECT_EQ(Take(j[0], 145, 96),
                       QStringLiteral("16122026") + QString(30, u'0') +
                           QStringLiteral("D7006").leftJustified(20) +
                           QStringLiteral("28746100000000123").leftJustified(20) +
                           QString(18, u' '));
             // The stored parts in order: 341 and 9, check digit 3, factor 1656, face value
             // 3280.00 as 0000328000, then CAMPO_LIVRE. Nothing is recalculated, as the face value
             // is known.
             EXPECT_EQ(Take(j[1], 18, 44),
                       QStringLiteral("34193165600003280001090014587271543300212000"));
             EXPECT_EQ(Take(j[1], 100, 15), QStringLiteral("000000000328000"));
             // The face value is written here because the slip brings one. Item 6 has 0 in
             // VALOR_DOCUMENTO and leaves the same field at zeros, even though its barcode carries
             // the gross amount.
             EXPECT_EQ(Take(j[1], 153, 15), QStringLiteral("000000000328000"));
             EXPECT_EQ(Take(j[1], 203, 20), QStringLiteral("109/00145872-7").leftJustified(20));
             // Header, J and trailer make 3 records, and the total is the 998.00 asked, not the
             // gross 1020.00.
             EXPECT_EQ(Take(records[3], 18, 213), QStringLiteral("000003000000000000099800") +
                                                      QString(24, u'0') + QString(165, u' '));
         }},
        {"real_bills.REM",
         [](RealRun& run) {
             // The barcode of a bill is stored whole in CODIGO_BARRA_BOLETO and copied as it is.
             // The due date is two days after the payment's date, so the record shows that the two
             // dates are separate fields.
             run.AddTitle(7,
                          {{QStringLiteral("VALOR"), QStringLiteral("4612.37")},
                           {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-18")}},
                          {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                           {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
                           {QStringLiteral("CODIGO_BARRA_BOLETO"),
                            QStringLiteral("83600000046237021700102458730202681218000000")},
                           {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Energia Campinas S.A.")},
                           {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("2458730")}});
             // An FGTS guide: its O segment and the W after it.
             run.AddTitle(
                 8, {{QStringLiteral("VALOR"), QStringLiteral("18540.22")}},
                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")},
                  {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("22")},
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
             EXPECT_EQ(Take(records[1], 10, 7), QStringLiteral("2211010"));
             const QStringList o = Segments(records, u'O');
             ASSERT_EQ(o.size(), 2);
             EXPECT_EQ(Take(o[0], 9, 53), QStringLiteral("00001O000") +
                                              QStringLiteral("83600000046237021700102458730202"
                                                             "681218000000"));
             EXPECT_EQ(Take(o[0], 62, 30),
                       QStringLiteral("ENERGIA CAMPINAS S.A.").leftJustified(30));
             // Due date, the payment's date, amount, key, our number.
             EXPECT_EQ(Take(o[0], 92, 149), QStringLiteral("1812202616122026000000000461237") +
                                                QStringLiteral("D7007").leftJustified(20) +
                                                QStringLiteral("2458730").leftJustified(20) +
                                                QString(78, u' '));
             const QStringList w = Segments(records, u'W');
             // Of the two bills only item 8 has PAGAMENTO_FGTS set, so a second W would mean that
             // the segment is also written for ordinary bills.
             ASSERT_EQ(w.size(), 1);
             // Straight after its O.
             EXPECT_EQ(Take(o[1], 9, 5), QStringLiteral("00002"));
             EXPECT_EQ(Take(w[0], 1, 16), QStringLiteral("3560001300003W11"));
             EXPECT_EQ(Take(w[0], 17, 160), QString(160, u' '));
             // The code, contributor type and taxpayer come first, then the FGTS identifier in
             // sixteen characters. The seal number 4512 is widened to nine digits and its digit 7
             // to two, which gives 00000451207. The W counts as a record in the batch trailer but
             // adds nothing to the total.
             EXPECT_EQ(Take(w[0], 177, 64), QStringLiteral("010181  1 11222333000181"
                                                           "4712345000012026"
                                                           "00000451207") +
                                                QString(13, u' '));
             // Header, O, O, W and trailer.
             EXPECT_EQ(Take(records[5], 18, 24), QStringLiteral("000005000000000002315259"));
         }},
        {"real_taxes.REM",
         [](RealRun& run) {
             // A fine is given but no earlier original due date, so the item does not count as
             // late: the amount asked stays at 1540.00, and the fine of 30.80 is still reported in
             // its own field.
             run.AddTitle(
                 9,
                 {{QStringLiteral("VALOR"), QStringLiteral("1540.00")},
                  {QStringLiteral("MULTA"), QStringLiteral("30.80")}},
                 Merged(TaxGuide("16"),
                        {{QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                         {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("17204")}}));
             // A GPS paid late: the fine is its surcharge.
             run.AddTitle(
                 10,
                 {{QStringLiteral("VALOR"), QStringLiteral("28668.67")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-15")},
                  {QStringLiteral("MULTA"), QStringLiteral("573.37")}},
                 Merged(TaxGuide("17"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("2100")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")}}));
             run.AddTitle(
                 11, {{QStringLiteral("VALOR"), QStringLiteral("3125.00")}},
                 Merged(TaxGuide("18"), {{QStringLiteral("EXERCICIO"), QStringLiteral("30112026")},
                                         {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"),
                                          QStringLiteral("500000.00")}}));
             // The registration, the debt number and the instalment are stored with punctuation
             // and must be written as digits only, filled with zeros on the left: 1.234.567-8
             // becomes 0000012345678, and 55/3 becomes 0000000000553.
             run.AddTitle(
                 13, {{QStringLiteral("VALOR"), QStringLiteral("9310.45")}},
                 Merged(TaxGuide("22"),
                        {{QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("0462")},
                         {QStringLiteral("INSCRICAO_ESTADUAL_TRIBUTO"),
                          QStringLiteral("110.042.490.114")},
                         {QStringLiteral("CODIGO_DIVIDA_ATIVA"), QStringLiteral("1.234.567-8")},
                         {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("55/3")},
                         {QStringLiteral("EXERCICIO"), QStringLiteral("112026")}}));
             // The plate is GHT4B12, and only its digits 4, 1 and 2 go into the record, as
             // 0000412.
             run.AddTitle(14, {{QStringLiteral("VALOR"), QStringLiteral("2134.80")}},
                          VehicleGuide("25"));
             run.AddTitle(15, {{QStringLiteral("VALOR"), QStringLiteral("160.22")}},
                          VehicleGuide("26"));
             run.AddTitle(16, {{QStringLiteral("VALOR"), QStringLiteral("96.41")}},
                          VehicleGuide("27"));
         },
         // Header; seven batches of header, N, trailer; trailer.
         23,
         [](const QStringList& records) {
             // Reading starts at position 12, past the service, so 16010 is modality 16 with
             // version 010. Seven entries in rising order show that each modality gets a batch of
             // its own.
             QString versions;
             for (const QString& record : records) {
                 if (Take(record, 8, 1) == u"1") {
                     versions += Take(record, 12, 5) + QLatin1Char(' ');
                 }
             }
             EXPECT_EQ(versions, QStringLiteral("16010 17010 18010 22010 25010 26010 27010 "));
             const QStringList n = Segments(records, u'N');
             ASSERT_EQ(n.size(), 7);
             // Number, segment letter, zeros and the item key, then blanks to position 57, since
             // TaxGuide sets no NOSSO_NUMERO.
             EXPECT_EQ(Take(n[0], 9, 49), QStringLiteral("00001N000D7009").leftJustified(49));
             EXPECT_EQ(Take(n[0], 58, 53),
                       QStringLiteral("VANTO INDUSTRIA E COMERCIO DE 16122026000000000154000"));
             // DARF: code, taxpayer, modality, period, reference, amounts, due date.
             EXPECT_EQ(Take(n[0], 111, 130), QStringLiteral("0561  0111222333000181") +
                                                 QStringLiteral("16"
                                                                "30112026"
                                                                "00000000000017204"
                                                                "000000000154000"
                                                                "000000000003080"
                                                                "000000000000000"
                                                                "16122026") +
                                                 QString(28, u' '));
             // GPS: the amount asked, 28668.67 - 573.37, and the surcharges.
             EXPECT_EQ(Take(n[1], 96, 15), QStringLiteral("000000002809530"));
             // The 22 characters from position 111 have the same shape as in the DARF: the code in
             // six, the contributor type in two and the taxpayer in fourteen. The forms part at
             // position 133, where the modality stands, so the later checks start there.
             EXPECT_EQ(Take(n[1], 111, 130), QStringLiteral("2100  0111222333000181"
                                                            "17"
                                                            "112026"
                                                            "000000002809530"
                                                            "000000000057337") +
                                                 QString(15, u'0') + QString(55, u' '));
             // DARF Simples: revenue, the rate 3125 / 500000 = 0.625% (62.5 hundredths, the
             // tie to the even number), amounts.
             EXPECT_EQ(Take(n[2], 133, 98), QStringLiteral("18"
                                                           "30112026"
                                                           "000000050000000"
                                                           "0000062"
                                                           "000000000312500") +
                                                QString(30, u'0') + QString(21, u' '));
             // GARE: due date, registration, debt, period, instalment, amounts in 15, 14, 14.
             EXPECT_EQ(Take(n[3], 133, 108), QStringLiteral("22"
                                                            "16122026"
                                                            "110042490114"
                                                            "0000012345678"
                                                            "112026"
                                                            "0000000000553"
                                                            "000000000931045"
                                                            "00000000000000"
                                                            "00000000000000 ") +
                                                 QString(10, u' '));
             // Vehicles: year, RENAVAM, state, city, the plate's digits, instalment; licensing
             // marks position 163.
             EXPECT_EQ(Take(n[4], 133, 108), QStringLiteral("25"
                                                            "2026"
                                                            "512084360"
                                                            "SP"
                                                            "06291"
                                                            "0000412"
                                                            "1") +
                                                 QString(78, u' '));
             // Position 162 is the instalment and 163 the mark. Modality 26 sets it, while 25 and
             // 27 leave it blank, although the three items have the same vehicle columns.
             EXPECT_EQ(Take(n[5], 162, 2), QStringLiteral("11"));
             EXPECT_EQ(Take(n[6], 162, 2), QStringLiteral("1 "));
         }},
    };
}

// GoogleTest finds this overload by the argument's namespace, so it has to stay beside GoldenCase.
// Without it a failing case would be printed as raw bytes, not by its file name.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// Adds the parameter to RealRun, so a case's setUp can take the test itself as a RealRun and add
// items to it.
class RealGolden : public RealRun, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(RealGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    c.setUp(*this);
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // With VANTO_UPDATE_GOLDEN=1 the golden file is first rewritten with these same bytes, so this
    // comparison then cannot fail. The field checks below do not depend on the golden file and
    // still hold the layout to its positions.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    // This has to be an ASSERT: the code below and the case's check index the records without
    // testing the size again.
    ASSERT_EQ(records.size(), c.records);
    for (const QString& record : records) {
        EXPECT_EQ(record.size(), 240) << record.toStdString();
    }
    const QString& header = records.front();
    EXPECT_EQ(Take(header, 1, 32), QStringLiteral("35600000         211222333000181"));
    // Branch, account and "PG"; branch and digit, account and its digits.
    EXPECT_EQ(Take(header, 33, 40), QStringLiteral("07535712349PG").leftJustified(20) +
                                        QStringLiteral("007531000005712349") +
                                        QStringLiteral("8 "));
    // The company's name is cut at 30 characters. The bank's name is not the NOME that AddRows
    // puts into the bank's row, so editing that row does not change this field.
    EXPECT_EQ(Take(header, 73, 70), QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ") +
                                        QStringLiteral("ABN AMRO REAL S.A.").leftJustified(30) +
                                        QString(10, u' '));
    // After the leading 1 come the date and time of the fixed clock, then 000042, which is the
    // payment's number and not the account's counter of 12.
    EXPECT_EQ(Take(header, 143, 98),
              QStringLiteral("11512202610410700004204000000") + QString(69, u' '));
    const QString& batchHeader = records[1];
    EXPECT_EQ(Take(batchHeader, 1, 9), QStringLiteral("35600011C"));
    // Positions 10 to 16 are skipped because service, modality and version differ between the
    // cases; each case checks them itself.
    EXPECT_EQ(Take(batchHeader, 17, 56), QStringLiteral(" 211222333000181") +
                                             QStringLiteral("07535712349PG").leftJustified(20) +
                                             QStringLiteral("007531000005712349") +
                                             QStringLiteral("8 "));
    EXPECT_EQ(Take(batchHeader, 73, 168),
              QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ") + QString(40, u' ') +
                  QStringLiteral("RUA DIREITA 100").leftJustified(30) + QString(20, u' ') +
                  QStringLiteral("SAO PAULO           01002000SP") + QString(18, u' '));
    const QString& trailer = records.back();
    EXPECT_EQ(Take(trailer, 1, 17), QStringLiteral("35699999         "));
    // The check begins after the batch count at positions 18 to 23, which depends on the case. The
    // record count is six digits wide, so 20 records give 000020.
    EXPECT_EQ(Take(trailer, 24, 217),
              QStringLiteral("%1").arg(records.size(), 6, 10, QLatin1Char('0')) +
                  QStringLiteral("000000") + QString(205, u' '));
    // Every record counted; the file check holds details against records less controls.
    EXPECT_EQ(outcome.confirmation.RecordCount, c.records);
    // Details are counted by segment letter and compared with the run's own counts. In the credit
    // case 20 records less 10 headers and trailers leave 5 A and 5 B. A segment with a new letter
    // has to be added to the list, or the sum falls short.
    qsizetype details = 0;
    for (const QChar segment : {u'A', u'B', u'J', u'O', u'W', u'N'}) {
        details += Segments(records, segment).size();
    }
    EXPECT_EQ(outcome.confirmation.RecordCount - outcome.confirmation.ControlRecordCount,
              static_cast<double>(details));
    // It stays last because a failed ASSERT inside the lambda leaves the lambda only, and any line
    // after this call would still run.
    c.check(records);
}

INSTANTIATE_TEST_SUITE_P(BatchKinds, RealGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             // Parameter names may not contain a dot, so the extension is cut, and
                             // underscores are removed as well: real_credit.REM becomes
                             // realcredit.
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Counters and the run
// ---------------------------------------------------------------------------------------------

TEST_F(RealRun, ARunCountsOnlyItsOwnRecordsAndAdvancesOnlyThePayingAccount) {
    AddTitle(1, {}, Credit());
    // A confirmation screen that an earlier run left with its counts.
    testing::HostScreens host;
    // Run() takes no screen, so the test builds the screens itself to start from counts that are
    // not zero. If the run added to them, it would end at 47 and 21 and not at 6 and 4.
    host.confirmation.RecordCount = 41;
    host.confirmation.ControlRecordCount = 17;
    RealLayout layout;

    RunRemittance(host.list, host.confirmation, layout);

    EXPECT_EQ(Situation(), QStringLiteral("E"));
    const QStringList records = Records(FilePath());
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(Take(records.back(), 18, 12), QStringLiteral("000001000006"));
    EXPECT_EQ(host.confirmation.RecordCount, 6);
    // The four controls are the file header, the batch header and the two trailers; A and B make
    // up the rest of the six.
    EXPECT_EQ(host.confirmation.ControlRecordCount, 4);
    EXPECT_EQ(Counter(10), 13);
    // Account 20 has parameters for the same bank and the same directory, so an update that chose
    // its rows by bank would also move this counter from 30.
    EXPECT_EQ(Counter(20), 30);
}

TEST_F(RealRun, AnEmptyPaymentWritesTheFileTrailerAloneWhichTheFileCheckSetsAside) {
    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    ASSERT_EQ(FilesWritten(), QStringList{QStringLiteral("PG151200.REM.ERRO")});
    const QStringList records = Records(Directory() + QStringLiteral("PG151200.REM.ERRO"));
    // With no items not even the file header is written. The trailer counts 0 batches and 1
    // record, itself, and the run ends without an error; the .ERRO ending and the unchanged
    // situation show that nothing was sent.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(Take(records[0], 1, 35), QStringLiteral("35699999         000000000001000000"));
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

TEST_F(RealRun, ModalityNineteenKeepsItsShortSegmentNWhichTheFileCheckStops) {
    AddTitle(17, {{QStringLiteral("VALOR"), QStringLiteral("250.00")}}, TaxGuide("19"));

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList files = FilesWritten();
    ASSERT_EQ(files.size(), 1);
    // The stop happens after writing, so a file exists, but under a name ending in .ERRO. No error
    // is reported either, so the name, the situation and the counter are what tell this run from a
    // successful one.
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".ERRO"))) << files[0].toStdString();
    const QStringList n = Segments(Records(Directory() + files[0]), u'N');
    ASSERT_EQ(n.size(), 1);
    // Positions 1-110, then the ten blanks that close every segment N.
    EXPECT_EQ(n[0].size(), 120);
    // Index 95 is position 96: the amount of 250.00 takes fifteen characters up to position 110,
    // and the ten blanks end the record at 120, half of the 240 that other records have.
    EXPECT_EQ(n[0].mid(95), QStringLiteral("000000000025000") + QString(10, u' '));
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    EXPECT_EQ(Counter(10), 12);
}

TEST_F(RealRun, AnErrorWhileWritingStopsTheRunAndRecordsNothing) {
    // Surcharges above the gross amount leave the amount asked below zero.
    AddTitle(5,
             {{QStringLiteral("VALOR"), QStringLiteral("10.00")},
              {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
              {QStringLiteral("MULTA"), QStringLiteral("20.00")}},
             Slip());

    const Outcome outcome = Run();

    // The amount asked would be 10.00 - 20.00 = -10.00, which the record refuses to hold. The
    // message names the item by its key in the file, the record and the segment.
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("Item D7005: Record Real segment J: "
                                                      "negative value")))
        << outcome.error.toStdString();
    // Unlike a file stopped by the file check, nothing is left here, not even under an .ERRO name.
    // The situation and the counter also stay as they were before the run.
    EXPECT_EQ(FilesWritten(), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    EXPECT_EQ(Counter(10), 12);
}

TEST_F(RealRun, LinesOtherRunsLeftInTheLogStayAndStopTheFile) {
    Exec("INSERT INTO VANTO_FIN.LOG_REMESSA_PAGFOR VALUES (999, 1, 'de outro envio')");
    AddTitle(1, {}, Credit());

    Run();

    // The credit itself passes validation, so the row of title 999, which is not in this payment,
    // is what holds the file back. The run must neither delete that row nor add one of its own.
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("999|1|de outro envio")});
    EXPECT_EQ(FilesWritten(), QStringList());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

TEST_F(RealRun, ValidationLogsEachFindingAndStopsTheFile) {
    const struct {
        const char* name;
        QVariantMap modality;
        // Null leaves the supplier as AddRows inserted it. Otherwise this text replaces the
        // document before the run.
        const char* supplierDocument;
        // An empty list means that the item passes and the file must be sent; with entries, no
        // file may be written and the payment must stay approved.
        QStringList expected; // "title|supplier|text"
    } cases[] = {
        {"a credit passes", Credit(), nullptr, {}},
        {"any other modality goes as a credit",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("45")}}),
         nullptr,
         {}},
        {"a blank modality, in the layout's own words",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("  ")}}),
         nullptr,
         {QStringLiteral("1|100|Modalidade/Lançamento de pagamento inválida ou não "
                         "preenchida!")}},
        {"an item without service type belongs to no batch",
         Merged(Credit(), {{QStringLiteral("FINALIDADE_DOC"), QVariant()}}),
         nullptr,
         {QStringLiteral("1|100|\"Tipo de Serviço\" inválido ou não preenchido!")}},
        {"a DARF Simples without accumulated revenue has no rate",
         TaxGuide("18"),
         nullptr,
         {QStringLiteral("1|100|DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não "
                         "pode ser calculada!")}},
        {"the supplier's CNPJ is checked when the setting is 1",
         Credit(),
         "12.345.678/0001-00",
         {QStringLiteral("1|100|CNPJ 12.345.678/0001-00 está inválido!")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the reset comes first, or the items and log rows of one
        // case would stop the next. It is described as clearing the payment, not the suppliers,
        // and the case that changes a supplier stands last in the table.
        ResetPayment();
        if (c.supplierDocument != nullptr) {
            db_.Exec(QStringLiteral("UPDATE VANTO_MAT.FORNECEDOR SET CGC = :cgc"),
                     {{QStringLiteral("cgc"), QString::fromLatin1(c.supplierDocument)}});
        }
        // The title keeps the fixture's defaults, so the findings name title 1 and supplier 100. A
        // column that must be missing is passed as a null value, as with FINALIDADE_DOC; leaving
        // it out would bring back the default 20.
        AddTitle(1, {}, c.modality);

        Run();

        ExpectValidation(c.expected);
    }
}

} // namespace
} // namespace vanto::remittance
