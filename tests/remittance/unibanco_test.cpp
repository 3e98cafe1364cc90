/*
 * Runs the Unibanco layout against a seeded database and holds the 320-character records it writes
 * to expected fields. UnibancoRun supplies the layout and the rows. The map builders describe
 * items, AddTitle and AddTransfer store them, and Run produces the file. Golden cases pair a
 * set-up with a check: RecordOf finds an item's record by its key and ExpectRecord compares it
 * piece by piece. Other tests call ControlNumber directly, read validation findings, or inspect
 * counters and the trailer. Items must be added before Run or Findings, because both work from the
 * database.
 */
#include "remittance/layouts/unibanco.h"

#include "common/errors.h"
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

// Company 1's account 10 at Unibanco (409, branch 0321), number 104528, digit 3, pays; account 20
// of company 2 at the same branch receives the transfers.
class UnibancoRun : public testing::LayoutTest {
public:
    // Both default maps are empty, so this layout adds no columns of its own to the items. What a
    // record shows of a payee or a tax comes from the maps passed to AddTitle, chiefly those built
    // by Credit, Tax, BarcodeSlip and OurNumberSlip.
    UnibancoRun()
        : LayoutTest({.time = QTime(9, 15, 30), .modalityDefaults = {}, .transferDefaults = {}}) {}

protected:
    // Each call builds a new layout and hands its ownership to the caller, so no state of one
    // layout object can reach the next.
    std::unique_ptr<Layout> NewLayout() const override {
        return std::make_unique<UnibancoLayout>();
    }

    // Seeds what the expected records are later read against. The text is deliberately not in file
    // form: accents, punctuated tax numbers and a lower-case state must come out as plain capitals
    // and digits, as "São Paulo" with "sp" does in "SAO PAULO      SP". A change to a name,
    // address or number here changes both the golden files and the expected pieces.
    void AddRows() override {
        for (const char* statement : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                 "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(1, 'Vanto Indústria e Comércio de Máquinas Agrícolas Ltda', 'J', "
                 "'11.222.333/0001-81', 'Avenida Kennedy', '1500', 'Jardim do Mar', "
                 "'São Bernardo do Campo', 'SP', '09726-253'), "
                 "(2, 'Vanto Filial Sul Ltda', 'J', '44.555.666/0001-81', 'Rua da Praia', '45', "
                 "'Centro', 'Porto Alegre', 'RS', '90010-000')",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES "
                 "(409, 'Unibanco - União de Bancos Brasileiros S.A.', 'CNAB 320'), "
                 "(237, 'Bradesco', 'CNAB 500'), (341, 'Itaú', 'CNAB 240')",
                 "INSERT INTO VANTO_FIN.MODALIDADE_PAGAMENTO (CODIGO_BANCO, "
                 "MODALIDADE_PAGAMENTO, DESCRICAO) VALUES "
                 "(409, '01', 'Crédito em conta'), (409, '02', 'DOC/TED'), "
                 "(409, '03', 'Ordem de crédito'), (409, '04', 'Cheque administrativo'), "
                 "(409, '05', 'DARF Simples'), (409, '06', 'GPS'), (409, '07', 'DARF'), "
                 "(409, '30', 'Boleto Unibanco'), (409, '31', 'Boleto outros bancos'), "
                 "(409, '45', 'PIX')",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "DIGITO_AGENCIA, NOME) VALUES (1, 409, '0321', '4', 'Campinas')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA, NOME, "
                 "IDENTIFICACAO_EMPRESA, CNPJ_EMPRESA) VALUES "
                 "(10, 1, 1, 104528, '3', 'Fornecedores', NULL, '11222333000181'), "
                 "(20, 1, 2, 618423, '5', 'Filial', NULL, NULL)",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, "
                 "CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES "
                 "(100, 'Peças e Serviços São Jorge Ltda', 'J', '12.345.678/0001-95', "
                 "'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'sp', '01310-100')",
             }) {
            // The statements run in the order listed, so a row exists before another names it by
            // code: agency 1 refers to bank 409, and accounts 10 and 20 refer to agency 1 and to
            // companies 1 and 2.
            Exec(statement);
        }
        // The output directory is known only at run time, so it is bound as a parameter instead of
        // standing in the SQL text. The counters start at different values, 12 for account 10 and
        // 5 for account 20, which lets the counter test tell which of them moved.
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                "(SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
                                "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO) VALUES "
                                "(10, 409, :dir, 12), (20, 409, :dir, 5)"),
                 {{QStringLiteral("dir"), Directory()}});
    }
};

// Branch 0321, number 104528 and digit 3 run together. These eleven characters stand at 2-12 of
// the item records and at 26-36 of the header.
const QString kAccount = QStringLiteral("03211045283");

// A credit to a Unibanco account whose check digit has two characters.
QVariantMap Credit() {
    // Modalities 02, 03 and 04 are built from this map with Merged, so a value changed here also
    // moves their expected records. The digit "21" is split in the file: "2" ends the account
    // field at position 50 and "1" stands at 314. The eleven-digit CPF comes out as "01" and
    // fourteen digits, 00012345678909.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("1")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("3")},
            {QStringLiteral("CODIGO_BANCO"), 409},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("1234")},
            {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("5")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("87654")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("21")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("José Antônio Pereira")},
            {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F")},
            {QStringLiteral("CNPJ_FAVORECIDO"), QStringLiteral("123.456.789-09")}};
}

// Shared base of the three tax modalities, 05, 06 and 07; the callers merge in what differs. The
// bank, branch and account are those of the paying account, and a DARF Simples record draws its
// control number from them. The accumulated revenue is the divisor of the DARF Simples rate, and
// validation refuses that modality when it is zero.
QVariantMap Tax(const char* modality) {
    // The modality stays text because its leading zero belongs to the code.
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(modality)},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("1")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("1")},
            {QStringLiteral("CODIGO_BANCO"), 409},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0321")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("104528")},
            {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("3")},
            {QStringLiteral("ID_CONTRIBUINTE"), QStringLiteral("11.222.333/0001-81")},
            {QStringLiteral("NOME_CONTRIBUINTE"), S("Vanto Indústria e Comércio de Máquinas")},
            {QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106")},
            {QStringLiteral("EXERCICIO"), QStringLiteral("202611")},
            {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), QStringLiteral("250000.00")}};
}

// A slip of another bank, paid by the parts of its bar code. Bank 237, digit 4, due factor 1665,
// the document value and the 25-digit free field are joined into the 44 digits at 125-168 of the
// record.
QVariantMap BarcodeSlip() {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("31")},
            {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("1")},
            {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("3")},
            {QStringLiteral("CODIGO_BANCO"), 237},
            {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0312")},
            {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("12345")},
            {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), S("Cerealista São Benedito Ltda")},
            {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("00123456780")},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("4")},
            {QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("1665")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("3600.00")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("0312090001234567800123450")}};
}

// A Unibanco slip identified by its "nosso número". The free field must begin with "4": the
// validation test changes only that first digit to "5" and the slip is refused as one without
// registration.
QVariantMap OurNumberSlip() {
    return {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("30")},
            {QStringLiteral("CODIGO_BANCO"), 409},
            {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("12345678")},
            {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("450.00")},
            {QStringLiteral("CAMPO_LIVRE"), QStringLiteral("4090321000123456780000015")}};
}

// A company reference without its padding zeros: "T" and the number for a transfer.
QString Unpadded(const QString& written) {
    // The mark is kept through the stripping because it separates the two kinds of key:
    // "T00000000009001" becomes "T9001", which cannot be taken for a title's item 9001.
    const bool transfer = written.startsWith(u'T');
    QString digits = transfer ? written.mid(1) : written;
    // Stops at the last character, so a reference of nothing but zeros becomes "0" and not an
    // empty text.
    while (digits.size() > 1 && digits.startsWith(u'0')) {
        digits.remove(0, 1);
    }
    // The QLatin1Char makes the first operand a Qt character, so the sum is a QString.
    return transfer ? QLatin1Char('T') + digits : digits;
}

// The detail whose company reference holds the item key `key` ("7001", or "T9001").
QString RecordOf(const QStringList& records, const QString& key) {
    // Returns the first match in file order, so a second record with the same key would go
    // unnoticed here; the type string and the golden bytes of a case cover the number of records.
    for (const QString& record : records) {
        // Take counts positions from 1, as the layout table does, so the record type is position
        // 1.
        const QString type = Take(record, 1, 1);
        // A tax record keeps its item key at 248-258, where the other type "2" records hold eleven
        // zeros. The test is needed because 68-82 of a tax record holds the taxpayer's number,
        // such as 211222333000181, and would never match a key.
        const bool tax = type == u"2" && Take(record, 248, 11) != QString(11, u'0');
        // The key's place depends on the record: 44-68 in a type "1" slip, 248-258 in a tax
        // record, 68-82 in other type "2" records. The fields differ in width, which is why they
        // are compared only after Unpadded.
        const QString written = type == u"1" ? Take(record, 44, 25)
                                : tax        ? Take(record, 248, 11)
                                             : Take(record, 68, 15);
        // The type is checked again because the last branch above also reads a field from the
        // header and the trailer, which carry no item key.
        if ((type == u"1" || type == u"2") && Unpadded(written) == key) {
            return record;
        }
    }
    // The failure is recorded without stopping the test. The blank record returned next has full
    // length, so the caller's ExpectRecord can still take its positions and reports them as
    // differences.
    ADD_FAILURE() << "no record of " << key.toStdString();
    return QString(320, u' ');
}

// A record held against the layout table: each piece at its first position, the pieces one after
// the other from position 1 to 320.
void ExpectRecord(const QString& record, const std::vector<std::pair<int, QString>>& pieces) {
    // Tracks the position the next piece must start at. A piece {13, Blank(17)} covers 13-29, so
    // the one after it must say 30. A gap or an overlap in the expectation itself is thus
    // reported, and no position can be left unchecked by mistake.
    int next = 1;
    for (const auto& [first, text] : pieces) {
        // These checks do not stop the loop, so one run lists all the differing fields of a record
        // together.
        EXPECT_EQ(first, next) << "piece at " << first << " does not follow the one before";
        EXPECT_EQ(Take(record, first, static_cast<int>(text.size())), text)
            << "positions " << first << "-" << first + text.size() - 1;
        // Follows the position the piece states, not the expected one, so a single misplaced piece
        // does not make each later piece fail as well.
        next = first + static_cast<int>(text.size());
    }
    // The last piece must end at 320. Without this a list that stops early would pass with the
    // tail of the record unchecked.
    EXPECT_EQ(next, 321);
    EXPECT_EQ(record.size(), 320);
}

QString Blank(int n) {
    return QString(n, u' ');
}

QString Zeros(int n) {
    return QString(n, u'0');
}

// One file to produce and the ways to judge it. The name serves three purposes: the reference
// file, the text PrintTo shows and the source of the generated test name, so it must be unique
// among the cases.
struct GoldenCase {
    const char* golden;
    // A plain function pointer, which a lambda converts to only when it captures nothing. Set-up
    // reaches the database through the fixture passed in.
    void (*setUp)(UnibancoRun&);
    const char* types; // each record's type, in file order
    // Receives the records already split and looks at single fields, which explains a difference
    // that the byte comparison would only detect.
    void (*check)(const QStringList& records);
};

// In the expected records a title's item key is 7000 plus the title number, so title 11 is found
// as "7011"; a transfer keeps its number behind the "T". The sequence number at 315 starts with
// the header at 1, which makes the first item 000002.
std::vector<GoldenCase> GoldenCases() {
    return {
        {"unibanco_credit.REM",
         [](UnibancoRun& run) {
             // Amounts are given as decimal text and written in cents over thirteen digits:
             // 1500.00 becomes 0000000150000 at 55-67.
             run.AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("1500.00")}}, Credit());
             // The clearing code 7 appears as "07" at 52-53 and is also the multiplier of the
             // control number: (040905000000445566 + 250050) x 7 = 286335000004869312. The
             // one-character account digit leaves position 50 to the account and stands at 314.
             // The payee is a company here, so its number follows "02" instead of "01".
             run.AddTitle(
                 2, {{QStringLiteral("VALOR"), QStringLiteral("2500.50")}},
                 Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("02")},
                                   {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3")},
                                   {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("7")},
                                   {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0500")},
                                   {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("445566")},
                                   {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("7")},
                                   {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("J")},
                                   {QStringLiteral("CNPJ_FAVORECIDO"),
                                    QStringLiteral("23.095.714/0001-26")}}));
             // Only the digits of the order number reach the file: "OC-4471" fills 220-234 as
             // 000000000004471, where the other credits show their invoice. Its clearing code 5
             // gives (040903210000778899 + 80000) x 5 = 204516050004294495.
             run.AddTitle(3,
                          {{QStringLiteral("VALOR"), QStringLiteral("800.00")},
                           {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("OC-4471")}},
                          Merged(Credit(),
                                 {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")},
                                  {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5")},
                                  {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0321")},
                                  {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("778899")},
                                  {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("1")}}));
             // The account of the base map is left in place on purpose of contrast: the record
             // must still show ten zeros at 41-50, and the control number is built on those zeros,
             // (040907770000000000 + 32000) x 1.
             run.AddTitle(
                 4, {{QStringLiteral("VALOR"), QStringLiteral("320.00")}},
                 Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("04")},
                                   {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("1")},
                                   {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("0777")}}));
             // The empty map leaves the transfer to the fixture's values, 5000.00 in the record.
             // It is written after the titles and closes the batch before the trailer.
             run.AddTransfer(9001, {});
         },
         "0222229",
         [](const QStringList& records) {
             // The credit to an account whose digit has two characters: nine digits of the
             // account and the digit's first character at 41-50, its second at 314.
             ExpectRecord(
                 RecordOf(records, QStringLiteral("7001")),
                 {{1, QStringLiteral("2") + kAccount},
                  {13, Blank(17)},
                  {30, QStringLiteral("100")},
                  {33, QStringLiteral("04091234")},
                  {41, QStringLiteral("0000876542")},
                  {51, QStringLiteral("40310000000150000")},
                  {68, QStringLiteral("000000000007001")},
                  {83, QStringLiteral("151226161226")},
                  {95, QStringLiteral("JOSE ANTONIO PEREIRA").leftJustified(30)},
                  {125, QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30)},
                  {155, QStringLiteral("SAO PAULO      SP01310")},
                  {177, Blank(20)},
                  {197, QStringLiteral("AGENCIA UNIBANCO - U")},
                  {217, QStringLiteral("000")},
                  {220, QStringLiteral("NF1").leftJustified(15)},
                  {235, QStringLiteral("14") + Blank(11) + Zeros(11) + QStringLiteral("010 ")},
                  // (040912340000876542 + 150000) x 3
                  {263, QStringLiteral("122737020003079626")},
                  {281, QStringLiteral("0100012345678909")},
                  {297, Blank(10)},
                  {307, QStringLiteral("01310 51")},
                  {315, QStringLiteral("000002")}});
             // A TED whose purpose is "3": "00617".
             ExpectRecord(
                 RecordOf(records, QStringLiteral("7002")),
                 {{1, QStringLiteral("2") + kAccount},
                  {13, Blank(20)},
                  {33, QStringLiteral("040905000000445566")},
                  {51, QStringLiteral("40730000000250050")},
                  {68, QStringLiteral("000000000007002151226161226")},
                  {95, QStringLiteral("JOSE ANTONIO PEREIRA").leftJustified(30)},
                  {125, Blank(95)},
                  {220, QStringLiteral("NF2").leftJustified(15)},
                  {235, QStringLiteral("14") + Blank(11) + Zeros(11) + QStringLiteral("010 ")},
                  {263, QStringLiteral("286335000004869312")},
                  {281, QStringLiteral("0223095714000126")},
                  {297, Blank(10)},
                  {307, QStringLiteral("00617  7")},
                  {315, QStringLiteral("000003")}});
             // A credit order to a Unibanco account: "77445", the OC number's digits, the item
             // key again at 281-300.
             ExpectRecord(
                 RecordOf(records, QStringLiteral("7003")),
                 {{1, QStringLiteral("2") + kAccount},
                  {13, Blank(20)},
                  {33, QStringLiteral("040903210000778899")},
                  {51, QStringLiteral("40500000000080000")},
                  {68, QStringLiteral("000000000007003151226161226")},
                  {95, QStringLiteral("JOSE ANTONIO PEREIRA").leftJustified(30)},
                  {125, Blank(95)},
                  {220, QStringLiteral("000000000004471")},
                  {235, QStringLiteral("1477445161226") + Zeros(11) + QStringLiteral("01  ")},
                  {263, QStringLiteral("204516050004294495")},
                  {281, QStringLiteral("00000000000000007003")},
                  {301, Blank(13) + QStringLiteral("1")},
                  {315, QStringLiteral("000004")}});
             // An administrative cheque: no account, the address.
             ExpectRecord(
                 RecordOf(records, QStringLiteral("7004")),
                 {{1, QStringLiteral("2") + kAccount},
                  {13, Blank(17) + QStringLiteral("100")},
                  {33, QStringLiteral("04090777") + Zeros(10)},
                  {51, QStringLiteral("40110000000032000")},
                  {68, QStringLiteral("000000000007004151226161226")},
                  {95, QStringLiteral("JOSE ANTONIO PEREIRA").leftJustified(30)},
                  {125, QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30) +
                            QStringLiteral("SAO PAULO      SP01310")},
                  {177, Blank(43)},
                  {220, QStringLiteral("NF4").leftJustified(15)},
                  {235, QStringLiteral("14") + Blank(11) + Zeros(11) + QStringLiteral("01  ")},
                  {263, QStringLiteral("040907770000032000")},
                  {281, QStringLiteral("0100012345678909")},
                  {297, Blank(18)},
                  {315, QStringLiteral("000005")}});
             // The transfer: its key marked "T"; no clearing code, so a control number of zeros.
             const QString transfer = RecordOf(records, QStringLiteral("T9001"));
             // Fifty positions read at once: eighteen of bank, branch and account, seventeen
             // ending in the amount, and the fifteen of the marked key. The account is 618423,
             // number 20 in the seeded rows.
             EXPECT_EQ(Take(transfer, 33, 50), QStringLiteral("040903210000618423"
                                                              "40000000000500000"
                                                              "T00000000009001"));
             // The two digits at 52-53 are "00", and ControlNumber gives eighteen zeros for an
             // operation type of 0 whatever the account and amount are.
             EXPECT_EQ(Take(transfer, 263, 18), Zeros(18));
         }},
        {"unibanco_taxes.REM",
         [](UnibancoRun& run) {
             // The modality codes 05, 06 and 07 select three different arrangements of the same
             // type "2" record, so this batch covers each of them once.
             run.AddTitle(11, {{QStringLiteral("VALOR"), QStringLiteral("1234.56")}}, Tax("05"));
             // The four-digit period 2026 is padded on the left to 002026, while the revenue code
             // 6106 before it is padded on the right to 610600. The due date differs from the
             // payment date and goes to 240-247 with a four-digit year.
             run.AddTitle(
                 12,
                 {{QStringLiteral("VALOR"), QStringLiteral("560.00")},
                  {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-20")}},
                 Merged(Tax("06"), {{QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("2")},
                                    {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"),
                                     QStringLiteral("12345678901234567")},
                                    {QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1")},
                                    {QStringLiteral("EXERCICIO"), QStringLiteral("2026")}}));
             // Six days late: the fine and the late interest are the surcharges.
             run.AddTitle(
                 13,
                 {{QStringLiteral("VALOR"), QStringLiteral("900.00")},
                  {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-10")},
                  {QStringLiteral("MULTA"), QStringLiteral("18.00")},
                  {QStringLiteral("MORA_DIARIA"), QStringLiteral("0.30")}},
                 Merged(Tax("07"), {{QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("4")},
                                    {QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("2")}}));
         },
         "02229",
         [](const QStringList& records) {
             // The seeded company name cut to thirty characters, which leaves a trailing blank.
             // The length matters because the next piece must start at 125.
             const QString name = QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ");
             // DARF Simples: 1234.56 of 250000.00 is 0.49%; its control number from its own
             // bank, branch and account.
             ExpectRecord(RecordOf(records, QStringLiteral("7011")),
                          {{1, QStringLiteral("2") + kAccount},
                           {13, Blank(20)},
                           {33, QStringLiteral("0000025000000")},
                           {46, QStringLiteral("00049")},
                           {51, QStringLiteral("40110000000123456")},
                           {68, QStringLiteral("211222333000181151226161226")},
                           {95, name},
                           {125, QStringLiteral("610600202611")},
                           {137, QStringLiteral("0000000123456") + Zeros(26)},
                           {176, Blank(59)},
                           {235, QStringLiteral("141") + Blank(10)},
                           {248, QStringLiteral("0000000701101  ")},
                           {263, QStringLiteral("040903210000227984")},
                           {281, Blank(34)},
                           {315, QStringLiteral("000002")}});
             // The seventeen-digit reference is left aligned in eighteen positions, and its
             // trailing blank counts as a zero in the control number: (123456789012345670 + 56000)
             // x 2 = 246913578024803340. Read as a seventeen-digit number it would give a
             // different result.
             ExpectRecord(RecordOf(records, QStringLiteral("7012")),
                          {{1, QStringLiteral("2") + kAccount},
                           {13, Blank(20)},
                           {33, QStringLiteral("12345678901234567 ")},
                           {51, QStringLiteral("40210000000056000")},
                           {68, QStringLiteral("211222333000181151226161226")},
                           {95, name},
                           {125, QStringLiteral("610600002026")},
                           {137, QStringLiteral("0000000056000") + Zeros(26)},
                           {176, Blank(59)},
                           {235, QStringLiteral("141  20261220")},
                           {248, QStringLiteral("0000000701201  ")},
                           {263, QStringLiteral("246913578024803340")},
                           {281, Blank(34)},
                           {315, QStringLiteral("000003")}});
             // DARF: 900.00 less 18.00 and six days of 0.30; its control number is the amount
             // times the operation type.
             ExpectRecord(RecordOf(records, QStringLiteral("7013")),
                          {{1, QStringLiteral("2") + kAccount},
                           {13, Blank(38)},
                           {51, QStringLiteral("40410000000088020")},
                           {68, QStringLiteral("211222333000181151226161226")},
                           {95, name},
                           {125, QStringLiteral("6106202611")},
                           {135, QStringLiteral("0000000090000") + Zeros(13) +
                                     QStringLiteral("0000000001980")},
                           {174, Blank(61)},
                           {235, QStringLiteral("142") + Blank(10)},
                           {248, QStringLiteral("0000000701301  ")},
                           {263, QStringLiteral("000000000000352080")},
                           {281, Blank(34)},
                           {315, QStringLiteral("000004")}});
         }},
        {"unibanco_slips.REM",
         [](UnibancoRun& run) {
             // The only kind of item in these cases that is written as a type "1" record. Its
             // account appears three times in a row, and its key has 25 positions instead of 15.
             run.AddTitle(21,
                          {{QStringLiteral("VALOR"), QStringLiteral("450.00")},
                           {QStringLiteral("ABATIMENTO"), QStringLiteral("10.00")}},
                          OurNumberSlip());
             // Due on a later day than it is paid: the due date goes to 242-247, while 89-94 keeps
             // the same payment date as the other items.
             run.AddTitle(22,
                          {{QStringLiteral("VALOR"), QStringLiteral("3600.00")},
                           {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-19")}},
                          BarcodeSlip());
         },
         "0129",
         [](const QStringList& records) {
             // A slip by its "nosso número": type "1", no control number; the rebate is the
             // discount.
             ExpectRecord(RecordOf(records, QStringLiteral("7021")),
                          {{1, QStringLiteral("1") + kAccount + kAccount + kAccount},
                           {35, QStringLiteral("01") + Blank(7)},
                           {44, Zeros(21) + QStringLiteral("7021")},
                           {69, QStringLiteral("1401")},
                           {73, QStringLiteral("00012345678")},
                           {84, QStringLiteral("161226")},
                           {90, QStringLiteral("0000000045000") + Zeros(26)},
                           {129, QStringLiteral("0000000001000")},
                           {142, QStringLiteral("0000000046000") + Zeros(13)},
                           {168, Blank(147)},
                           {315, QStringLiteral("000002")}});
             // The 9 after bank 237 is the currency digit of the Brazilian bar code, followed by
             // check digit 4, factor 1665 and the value in ten digits. Only "0237" is written at
             // 33-50; the fourteen blanks after it count as zeros in the control number.
             ExpectRecord(RecordOf(records, QStringLiteral("7022")),
                          {{1, QStringLiteral("2") + kAccount},
                           {13, Blank(20)},
                           {33, QStringLiteral("0237") + Blank(14)},
                           {51, QStringLiteral("40310000000360000")},
                           {68, QStringLiteral("000000000007022151226161226")},
                           {95, QStringLiteral("CEREALISTA SAO BENEDITO LTDA  ")},
                           {125, QStringLiteral("237941665") + QStringLiteral("0000360000")},
                           {144, QStringLiteral("0312090001234567800123450")},
                           {169, Blank(28)},
                           {197, QStringLiteral("00123456780").leftJustified(20) + Blank(3)},
                           {220, QStringLiteral("NF22").leftJustified(15)},
                           {235, QStringLiteral("14") + Blank(5) + QStringLiteral("191226")},
                           {248, Zeros(11) + QStringLiteral("01  ")},
                           // (0237 and fourteen zeros + 360000) x 3
                           {263, QStringLiteral("071100000001080000")},
                           {281, QStringLiteral("00312") + QStringLiteral("000000000012345")},
                           {301, Blank(14)},
                           {315, QStringLiteral("000003")}});
         }},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoldenCase. Without it the parameter would be shown as raw bytes, which hold pointer values.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.golden;
}

// UnibancoRun already derives from a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second test base.
class UnibancoGolden : public UnibancoRun, public ::testing::WithParamInterface<GoldenCase> {};

// Judges a case from the outside in: the run's outcome, the whole file, the numbering and types of
// its records, the header common to the cases, and last the fields of single items.
TEST_P(UnibancoGolden, MatchesTheGoldenFile) {
    const GoldenCase& c = GetParam();
    // The rows must be in the database before Run starts, since the layout reads its items from
    // there.
    c.setUp(*this);
    const Outcome outcome = Run();

    // Stops here on an error, because what follows would only report a file that was not
    // completed.
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // The whole list is compared, so an additional warning or a second message fails the case too.
    EXPECT_EQ(UiLines(), QStringList{QStringLiteral("[information] Arquivo ") + FilePath() +
                                     QStringLiteral(" gerado !")});
    // "E" is the state after a written file; the tests in which nothing is written expect "A".
    EXPECT_EQ(Situation(), QStringLiteral("E"));

    const QByteArray bytes = Bytes(FilePath());
    // Comparing bytes also covers the encoding and the line ends, which the checks on split
    // records cannot see.
    EXPECT_EQ(bytes, Golden(QLatin1String(c.golden), bytes));

    const QStringList records = Records(FilePath());
    QString types;
    for (int i = 0; i < records.size(); ++i) {
        types += Take(records[i], 1, 1);
        EXPECT_EQ(records[i].size(), 320) << i;
        // Positions 315-320 number the records from 1, header and trailer included, while the loop
        // index starts at 0.
        EXPECT_EQ(Take(records[i], 315, 6), QString::number(i + 1).rightJustified(6, u'0'));
    }
    // Compared as one string, so a missing, additional or misplaced record shows up together with
    // its place in the file.
    EXPECT_EQ(types, QLatin1String(c.types));
    ExpectRecord(records.front(), {{1, QStringLiteral("01REMESSA08CONTAS A PAGAR") + kAccount},
                                   {37, QStringLiteral("VANTO INDUSTRIA E COMERCIO DE ")},
                                   {67, QStringLiteral("409UNIBANCO").leftJustified(18)},
                                   {85, QStringLiteral("151226")},
                                   {91, Blank(224)},
                                   {315, QStringLiteral("000001")}});
    c.check(records);
}

// Without room to keep the items between the passes, the writing pass reads them from the
// database again, and the file is the same.
TEST_P(UnibancoGolden, IsTheSameWhenTheItemsCannotBeKept) {
    // Uses the same set-up and the same reference name as the test above, so both ways of writing
    // are held to one file.
    GetParam().setUp(*this);
    ExpectGoldenWithoutKeptItems(QLatin1String(GetParam().golden));
}

// Registers each golden case with both parameterised tests; a case added to GoldenCases needs no
// further registration.
INSTANTIATE_TEST_SUITE_P(BatchKinds, UnibancoGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             // Test names may not contain a dot and should not contain
                             // underscores. Dropping the four characters of ".REM" and the
                             // underscore turns "unibanco_credit.REM" into "unibancocredit".
                             QString name = QString::fromLatin1(param.param.golden);
                             name.chop(4);
                             return name.remove(QLatin1Char('_')).toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Control number
// ---------------------------------------------------------------------------------------------

TEST(UnibancoControlNumber, IsExactBeyondSixtyFourBitsAndTakesEighteenDigitsByTheBanksRule) {
    // Operands and result are text, since some of them are wider than any built-in integer and
    // their leading zeros count.
    struct Case {
        const char* payee;
        const char* amount;
        const char* operation;
        const char* field;
    };
    // The number is (payee + amount) x operation. Up to eighteen digits it is padded with zeros on
    // the left. In the longer cases the eighteen digits kept are the ones just before the last:
    // they start at the first of 19, the second of 20 and the twelfth of 30.
    const Case cases[] = {
        // A tax record without payee data: the amount in cents times the operation type.
        {"000000000000000000", "0000000123456", "3", "000000000000370368"},
        {"040912340000876542", "0000000150000", "3", "122737020003079626"},
        // Operation type 0 or an empty operand: all zeros.
        {"040912340000876542", "0000000150000", "0", "000000000000000000"},
        {"", "0000000150000", "3", "000000000000000000"},
        // 9 000 089 999 999 999 982 fits 64 bits; 19 digits give their first 18.
        {"999999999999999999", "9999999999999", "9", "900008999999999998"},
        // 9 899 999 999 999 999 982 does not fit a signed 64-bit number.
        {"999999999999999999", "99999999999999999", "9", "989999999999999998"},
        // 11 110 500 000 000 900 000: twenty digits give the 18 from the second.
        {"1234500000000000000", "0000000100000", "9", "111050000000090000"},
        // Thirty digits, the widest the bank's statement formats: the 18 from the twelfth.
        {"123456789012345678901234567890", "0", "1", "234567890123456789"},
    };
    for (const Case& c : cases) {
        // The three operands are printed with a failure because the cases have no names of their
        // own.
        EXPECT_EQ(unibanco::ControlNumber(QLatin1String(c.payee), QLatin1String(c.amount),
                                          QLatin1String(c.operation)),
                  QLatin1String(c.field))
            << c.payee << " + " << c.amount << " x " << c.operation;
    }
    // What the bank's statement could not take stops the run with the value named.
    EXPECT_THROW(unibanco::ControlNumber(QStringLiteral("0409ABC"), QStringLiteral("1"),
                                         QStringLiteral("3")),
                 Error);
    // The sum alone is 1 followed by thirty zeros, so the product has 31 digits, one more than the
    // widest case accepted above.
    EXPECT_THROW(unibanco::ControlNumber(QStringLiteral("999999999999999999999999999999"),
                                         QStringLiteral("1"), QStringLiteral("9")),
                 Error);
}

TEST_F(UnibancoRun, ADarfSimplesTakesItsControlNumberFromItsOwnPayeeData) {
    // A credit to another payee comes first: its data must not reach the tax record.
    AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("1500.00")}}, Credit());
    // Added after the credit so that its record is written second, when data kept from the first
    // item could still be around.
    AddTitle(11, {{QStringLiteral("VALOR"), QStringLiteral("1234.56")}}, Tax("05"));

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    // The expected operands are bank 0409, branch 0321 and account 0000104528, the amount in cents
    // and operation type 1. ControlNumber computes the expectation, so this test covers which
    // operands are chosen; the arithmetic is covered above.
    EXPECT_EQ(Take(RecordOf(records, QStringLiteral("7011")), 263, 18),
              unibanco::ControlNumber(QStringLiteral("040903210000104528"),
                                      QStringLiteral("0000000123456"), QStringLiteral("1")));
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------

TEST_F(UnibancoRun, ValidationNamesEveryItemTheBankWouldRefuseOrTheFileCouldNotCarry) {
    // The findings are compared as an ordered list, so both their texts and their order are fixed.
    // An empty list means the item must be accepted.
    struct Case {
        const char* name;
        QVariantMap modality;
        QStringList findings;
    };
    // Ending shared by the modalities that accept only a Unibanco payee. The leading blank joins
    // it to the modality's description.
    const QString bank = S(" o banco do favorecido deve ser 409-Unibanco!");
    // Each case starts from an item the layout accepts and spoils only what it names, so a finding
    // can be traced to its cause. The missing values take several forms: NULL, a zero revenue, a
    // lone blank, and " . ", which holds no digit and counts as no number at all.
    const std::vector<Case> cases{
        {"DOC to another bank, no clearing house",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("02")},
                           {QStringLiteral("CODIGO_BANCO"), 237},
                           {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("018")}}),
         {S("Para esta modalidade DOC/TED") + bank,
          S("Para esta modalidade DOC/TED deve ser informado no campo \"Câmaras de "
            "Compensação\" a opção DOC ou TED!")}},
        {"TED to Unibanco",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("02")},
                           {QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("007")}}),
         {}},
        {"credit order without its number",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("03")},
                           {QStringLiteral("CODIGO_BANCO"), 341}}),
         {S("Para esta modalidade Ordem de crédito") + bank,
          S("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de "
            "titulos à pagar!")}},
        {"cheque to another bank",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("04")},
                           {QStringLiteral("CODIGO_BANCO"), 341}}),
         {S("Para esta modalidade Cheque administrativo") + bank}},
        {"DARF Simples without revenue",
         Merged(Tax("05"), {{QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), 0}}),
         {S("DARF Simples sem \"Receita Bruta Acumulada\": a alíquota não pode ser calculada!")}},
        {"slip without our number or free field",
         Merged(OurNumberSlip(), {{QStringLiteral("NOSSO_NUMERO"), QStringLiteral(" . ")},
                                  {QStringLiteral("CAMPO_LIVRE"), QVariant()}}),
         {S("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"),
          S("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de "
            "pagamento!")}},
        {"unregistered slip",
         Merged(OurNumberSlip(),
                {{QStringLiteral("CAMPO_LIVRE"), QStringLiteral("5090321000123456780000015")}}),
         {S("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma "
            "cobrança sem registro!")}},
        {"bar code without its parts",
         Merged(BarcodeSlip(), {{QStringLiteral("CODIGO_BANCO"), QVariant()},
                                {QStringLiteral("DIGITO_CODIGO_BARRA"), QVariant()},
                                {QStringLiteral("FATOR_VENCIMENTO"), QVariant()},
                                {QStringLiteral("CAMPO_LIVRE"), QStringLiteral(" ")}}),
         {S("É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"),
          S("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"),
          S("É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"),
          S("É necessário informar o \"Campo Livre\" na modalidade de pagamento!")}},
        {"a modality the layout has no record for",
         Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("45")}}),
         {S("Modalidade de pagamento 45 não é aceita pelo leiaute Unibanco!")}},
    };
    // Each case gets a title number of its own.
    int key = 1;
    for (const Case& c : cases) {
        // Findings and items of the previous case are removed first; an item left behind would be
        // validated again and add its findings to the next case.
        Exec("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR");
        Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        AddTitle(key++, {}, c.modality);
        EXPECT_EQ(Findings(), c.findings) << c.name;
    }
}

// One acceptable item beside a refused one: the file is all or nothing, so the good credit is not
// written either. A refusal is no error of the run, hence the empty error text. The finding goes
// to the log with title number 2 and supplier 100, and the payment stays at "A".
TEST_F(UnibancoRun, ARefusedItemStopsTheRunBeforeAnythingIsWritten) {
    AddTitle(1, {}, Credit());
    AddTitle(2, {},
             Merged(Credit(), {{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("45")}}));

    const Outcome outcome = Run();

    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
    EXPECT_EQ(
        LogRows(),
        QStringList{S("2|100|Modalidade de pagamento 45 não é aceita pelo leiaute Unibanco!")});
}

// The item itself is acceptable, and the same credit is written in other tests. The row of key 999
// is still in the log after the run, so a run does not clear findings that belong to others, and
// while such a row is there no file is written.
TEST_F(UnibancoRun, TheRunLeavesOtherRunsFindingsInTheLog) {
    AddTitle(1, {}, Credit());
    Exec("INSERT INTO VANTO_FIN.LOG_REMESSA_PAGFOR VALUES (999, 1, 'de outro envio')");

    Run();

    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("999|1|de outro envio")});
}

// An empty payment ends quietly: no error, no message to the user, no file with only a header and
// trailer, and the state stays "A".
TEST_F(UnibancoRun, APaymentWithoutItemsWritesNothing) {
    const Outcome outcome = Run();

    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_TRUE(UiLines().isEmpty());
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// ---------------------------------------------------------------------------------------------
// Counters and trailer
// ---------------------------------------------------------------------------------------------

TEST_F(UnibancoRun, CountersAndTrailerAddUpAndOnlyThePayingAccountIsCounted) {
    // A half cent rounds up, so 10.005 is written as 10.01 and 10.004 as 10.00; with 30.00 the
    // total is 50.01. The value 10.005 has no exact binary form and lies slightly below the half
    // as a double, so rounding must treat it as a decimal number.
    AddTitle(1, {{QStringLiteral("VALOR"), QStringLiteral("10.005")}}, Credit());
    AddTitle(2, {{QStringLiteral("VALOR"), QStringLiteral("10.004")}}, Credit());
    AddTitle(3, {{QStringLiteral("VALOR"), QStringLiteral("30.00")}}, OurNumberSlip());

    const Outcome outcome = Run();

    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QStringList records = Records(FilePath());
    // Header, three items and trailer. The check must stop the test on a mismatch, since the
    // trailer is taken as the last record next.
    ASSERT_EQ(records.size(), 5);
    // Three items, their amounts rounded one by one, five records.
    ExpectRecord(records.back(), {{1, QStringLiteral("9000003")},
                                  {8, QStringLiteral("0000000005001")},
                                  {21, QStringLiteral("000005")},
                                  {27, Blank(288)},
                                  {315, QStringLiteral("000005")}});
    // Items and control records are counted apart: three items, and the header and trailer as two.
    // The trailer's own figure at 21-26 is their sum, 5.
    EXPECT_EQ(outcome.confirmation.RecordCount, 3);
    EXPECT_EQ(outcome.confirmation.ControlRecordCount, 2);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountWritten, 50.01);
    EXPECT_DOUBLE_EQ(outcome.confirmation.AmountExpected, 50.01);
    // The paying account's counter goes from 12 to 13, one step for the file and not for each
    // item. Account 20 keeps its 5.
    EXPECT_EQ(Counter(10), 13);
    EXPECT_EQ(Counter(20), 5);
}

} // namespace
} // namespace vanto::remittance
