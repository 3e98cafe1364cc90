#include "returns/readers/safra.h"

#include "common/errors.h"
#include "data/dialect.h"
#include "data/session.h"
#include "reader_fixture.h"
#include "returns/return_screen.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vanto::returns {
namespace {

using testing::BadFileCase;
using testing::CaseName;
using testing::HeadlessScope;

constexpr qint64 kSent = 1;
constexpr qint64 kSentToItau = 2;

// A 400-character line of spaces with values written over it at their 1-based positions.
class Line {
public:
    Line() : text_(400, u' ') {}
    Line& Set(int first, const QString& value) {
        text_.replace(first - 1, value.size(), value);
        return *this;
    }
    QString Text() const { return text_; }

private:
    QString text_;
};

QString Digits(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

QString With(QString line, int first, const QString& value) {
    return line.replace(first - 1, value.size(), value);
}

QString Header(const QString& direction = QStringLiteral("2"),
               const QString& bank = QStringLiteral("422")) {
    return Line()
        .Set(1, QStringLiteral("0") + direction + QStringLiteral("RETORNO11PAGTOS FORNECED"))
        .Set(77, bank + QStringLiteral("BANCO SAFRA S.A"))
        .Text();
}

// A payment line as the bank answers it: the item identifier, the supplier, the kind and the
// occurrence code; the rest by kind (below).
Line Payment(const QString& marker, qint64 key, QChar kind, const QString& code) {
    return Line()
        .Set(1, QStringLiteral("1"))
        .Set(38, marker + Digits(key, 24))
        .Set(63, QStringLiteral("12345678000109NF NF 3340"))
        .Set(108, QString(kind) + code)
        .Set(147, QStringLiteral("171226"))
        .Set(296, QStringLiteral("ARMAZENS GERAIS SUMARE LTDA"));
}

// A credit paid on 17 December into account 4587120 of branch 400 at Safra.
QString Credit(const QString& marker, qint64 key, qint64 cents,
               const QString& code = QStringLiteral("00")) {
    return Payment(marker, key, u'L', code)
        .Set(153, Digits(cents, 13))
        .Set(218, Digits(cents, 13))
        .Set(247, QStringLiteral("4220000400"))
        .Set(260, QStringLiteral("0004587120"))
        .Set(385, QStringLiteral("171226"))
        .Text();
}

// The credit refused with `code`: the bank leaves out the amount paid and the account.
QString Refused(const QString& credit, const QString& code) {
    return With(With(credit, 109, code), 218, QString(56, u' '));
}

// A slip paid on 17 December.
QString Slip(qint64 key, qint64 cents, const QString& code = QStringLiteral("00")) {
    return Payment(QStringLiteral("D"), key, u'K', code)
        .Set(358, Digits(cents, 13) + QStringLiteral("171226"))
        .Text();
}

// A line as the bank took it in, before any payment.
QString TakenIn(qint64 key, qint64 cents) {
    return Payment(QStringLiteral("D"), key, u'C', QStringLiteral("00"))
        .Set(127, QStringLiteral("001"))
        .Set(153, Digits(cents, 13))
        .Set(346, QStringLiteral("0002981") + QStringLiteral("0000014578"))
        .Text();
}

// The header, the lines and the trailer, each line numbered at 395-400.
QStringList File(const QStringList& lines) {
    QStringList file{Header()};
    file << lines;
    file << Line().Set(1, QStringLiteral("9")).Text();
    for (qsizetype i = 0; i < file.size(); ++i) {
        file[i] = With(file[i], 395, Digits(i + 1, 6));
    }
    return file;
}

class SafraReaderTest : public testing::ReaderTest {
protected:
    SafraReaderTest() : ReaderTest(422, &ReadSafraReturn) {
        AddPayment(kSent, 422);
        AddPayment(kSentToItau, 341);
    }

    void AddItem(qint64 key, qint64 payment = kSent, const QVariant& retorno = QVariant(),
                 const QString& value = QStringLiteral("0")) {
        ReaderTest::AddItem({.key = key, .payment = payment, .retorno = retorno, .value = value});
    }

    QString WriteReturn(const QStringList& lines) { return WriteFile(File(lines)); }

    QStringList Read() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1 %2%3 %4")
                        .arg(row.ID)
                        .arg(row.TIPO, row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO);
        }
        return read;
    }
};

QString Number(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("-");
}

QString Columns(const ReturnRow& row) {
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
    };
    return QStringList{row.TIPO + row.NUMERO_PAGAMENTO,
                       row.CGC,
                       row.FORNECEDOR,
                       row.NUMERO_TITULO,
                       Number(row.BANCO),
                       row.AGENCIA,
                       Number(row.CONTA_CORRENTE),
                       row.CAMPO_TOTAL,
                       Number(row.VALOR_DOCUMENTO),
                       Number(row.VALOR_PAGAMENTO),
                       date(row.DATA_VENCIMENTO),
                       date(row.DATA_PAGAMENTO),
                       Number(row.TIPO_DOCUMENTO) + Number(row.FORMA_PAGAMENTO),
                       row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO}
        .join(QStringLiteral(" | "));
}

TEST_F(SafraReaderTest, ThePaymentKindPlacesTheColumns) {
    for (qint64 key : {301, 302, 303, 304}) {
        AddItem(key);
    }
    Load(WriteReturn({Credit(QStringLiteral("D"), 301, 398000), Slip(302, 624500),
                      TakenIn(303, 1276000),
                      // A kind of its own: no account, no amounts, no date.
                      Payment(QStringLiteral("D"), 304, u'X', QStringLiteral("00"))
                          .Set(153, Digits(220000, 13))
                          .Text()}));

    QStringList read;
    for (const ReturnRow& row : Rows()) {
        read << Columns(row);
    }
    // key | document | name (as the grid keeps it) | title | bank | branch | account | display |
    // document amount | paid | due | payment date | document type and form | situation
    EXPECT_EQ(read, QStringList({
                        "D301 | 12345678000109 | ARMAZENS GERAIS SUMARE LTD | NF 3340 | 422 | "
                        "0000400 | 4587120 | 422/0000400/4587120 | 398000 | 398000 | 17/12/2026 | "
                        "17/12/2026 | 00 | OK",
                        "D302 | 12345678000109 | ARMAZENS GERAIS SUMARE LTD | NF 3340 | - |  | - | "
                        "/ARMAZENS GERAIS SUMARE LTD | 624500 | 624500 | 17/12/2026 | 17/12/2026 | "
                        "00 | OK",
                        "D303 | 12345678000109 | ARMAZENS GERAIS SUMARE LTD | NF 3340 | 1 | "
                        "0002981 | 14578 | 1/0002981/14578 | 1276000 | 1276000 | 17/12/2026 | - | "
                        "00 | -",
                        "D304 | 12345678000109 | ARMAZENS GERAIS SUMARE LTD | NF 3340 | - |  | - | "
                        " | 0 | 0 | 17/12/2026 | - | 00 | -",
                    }));
    EXPECT_EQ(Read(), QStringList({"1 D301 OK", "2 D302 OK", "3 D303 -", "4 D304 -"}));
    for (const ReturnRow& row : Rows()) {
        EXPECT_EQ(row.CODIGO_BANCO, 422);
        EXPECT_EQ(row.Occurrences(), QStringList({"00", "00", "00", "00", "00"}));
    }
    EXPECT_EQ(Rows()[0].ID_TITULO_PAGAR_MODALIDADE, 7301);
    EXPECT_EQ(screen_.codigo_origem, 0);
    EXPECT_TRUE(screen_.b_processa);
}

// ---------------------------------------------------------------------------------------------
// Occurrences and situations
// ---------------------------------------------------------------------------------------------

struct SituationCase {
    const char* name;
    QString line; // for item 501
    QStringList occurrences;
    QString situation; // "-" for none
};

void PrintTo(const SituationCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<SituationCase> SituationCases() {
    const QString paid = Credit(QStringLiteral("D"), 501, 100);
    const QStringList all00{"00", "00", "00", "00", "00"};
    return {
        {"paid", paid, all00, "OK"},
        // A code outside the list of refusals reads as a payment made.
        {"code_outside_the_list", With(paid, 109, QStringLiteral("99")), all00, "OK"},
        // Blank reasons are no codes: nothing of the line reads as the "00" of a payment.
        {"refused_without_reasons",
         Refused(paid, QStringLiteral("11")),
         {"11", "", "", "", ""},
         "REJEITADO"},
        {"refused_with_its_reasons",
         With(Refused(paid, QStringLiteral("12")), 166, QStringLiteral("001002003004")),
         {"12", "001", "002", "003", "004"},
         "REJEITADO"},
        {"refused_with_one_more_reason",
         With(Refused(paid, QStringLiteral("21")), 169, QStringLiteral(" 009")),
         {"21", "", "009", "", ""},
         "REJEITADO"},
        // Whatever its reasons hold, a refusal is never a payment.
        {"refused_with_a_reason_00",
         With(Refused(paid, QStringLiteral("13")), 166, QStringLiteral("00 00 ")),
         {"13", "00", "00", "", ""},
         "REJEITADO"},
        {"refused_slip", Slip(501, 100, QStringLiteral("12")), {"12", "", "", "", ""}, "REJEITADO"},
        // Without a payment date the bank said nothing of the payment.
        {"paid_without_date", With(paid, 385, QStringLiteral("000000")), all00, "-"},
        {"refused_without_date",
         With(Refused(paid, QStringLiteral("11")), 385, QStringLiteral("      ")),
         {"11", "", "", "", ""},
         "-"},
    };
}

class SafraSituationTest : public SafraReaderTest,
                           public ::testing::WithParamInterface<SituationCase> {};

TEST_P(SafraSituationTest, TheOccurrenceCodesDecide) {
    const SituationCase& c = GetParam();
    AddItem(501);
    Load(WriteReturn({c.line}));
    ASSERT_EQ(Rows().size(), 1u);
    const ReturnRow row = Rows()[0];
    EXPECT_EQ(row.Occurrences(), c.occurrences);
    EXPECT_EQ(row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO, c.situation);
    EXPECT_EQ(row.DATA_PAGAMENTO.isValid(), row.SITUACAO == u"OK");
}

INSTANTIATE_TEST_SUITE_P(Situations, SafraSituationTest, ::testing::ValuesIn(SituationCases()),
                         CaseName<SituationCase>);

// ---------------------------------------------------------------------------------------------
// Identifying the items
// ---------------------------------------------------------------------------------------------

TEST_F(SafraReaderTest, OnlyTheItemTheLineWasWrittenForIsIdentified) {
    AddItem(801);
    AddItem(802, kSent, QStringLiteral("O"));
    AddItem(803, kSentToItau);
    AddItem(804);
    // 9201 is a transfer of this payment and a title item of it too: the marker decides.
    AddTransfer(9201);
    AddItem(9201);
    // The bank's own key at 121-135 is not the item's.
    const QString transfer =
        With(Credit(QStringLiteral("T"), 9201, 100), 121, QStringLiteral("000000000000801"));
    Load(WriteReturn({
        transfer,                                                             // ID 1
        Credit(QStringLiteral("D"), 802, 100),                                // settled
        Credit(QStringLiteral("D"), 801, 100),                                // ID 3
        Payment(QStringLiteral("D"), 804, u'A', QStringLiteral("00")).Text(), // a notice
        Slip(804, 100, QStringLiteral("11")),                                 // a slip notice
        Credit(QStringLiteral("D"), 0, 100),                                  // no key
        Credit(QStringLiteral("X"), 804, 100),                                // not our marker
        Credit(QStringLiteral("D"), 803, 100),                                // Itaú's
        Credit(QStringLiteral("D"), 9201, 100),                               // ID 9
        Credit(QStringLiteral("T"), 801, 100),                                // no such transfer
        Credit(QStringLiteral("D"), 804, 100),                                // ID 11
        Payment(QStringLiteral("D"), 804, u'A', QStringLiteral("00")).Text(), // again a notice
    }));
    EXPECT_EQ(Read(), QStringList({"1 T9201 OK", "3 D801 OK", "9 D9201 OK", "11 D804 OK"}));
    EXPECT_EQ(Rows()[0].ID_TITULO_PAGAR_MODALIDADE, std::nullopt);
    EXPECT_EQ(Rows()[1].ID_TITULO_PAGAR_MODALIDADE, 7801);
}

TEST_F(SafraReaderTest, ARemittanceIsRefusedBeforeAnyRow) {
    AddItem(901);
    Load(WriteReturn({Credit(QStringLiteral("D"), 901, 100)}));
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    const QString path = WriteFile(QStringList{Header(QStringLiteral("1"))} +
                                   File({Credit(QStringLiteral("D"), 901, 100)}).mid(1));
    EXPECT_THROW(Load(path), Abort);
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
    EXPECT_EQ(ui_.Lines(),
              QStringList{QStringLiteral("[warning] Atenção! Não pode ser processado no Retorno "
                                         "um arquivo de Remessa!")});
}

// ---------------------------------------------------------------------------------------------
// Files that are not understood
// ---------------------------------------------------------------------------------------------

std::vector<BadFileCase> BadFiles() {
    const QString good = Credit(QStringLiteral("D"), 901, 98040);
    const auto file = [&](const QString& bad) { return File({good, bad}); };
    const QString layout = QStringLiteral("retorno Safra de 400 posições");
    QStringList otherBank = file(good);
    otherBank[0] = With(With(Header(), 77, QStringLiteral("237")), 395, QStringLiteral("000001"));
    QStringList direction = file(good);
    direction[0] = Header(QStringLiteral("3"));
    QStringList cut = file(Credit(QStringLiteral("D"), 902, 100));
    cut.removeLast();
    QStringList shortLine = file(Credit(QStringLiteral("D"), 902, 100));
    shortLine[2].chop(1);
    QStringList lost = file(Credit(QStringLiteral("D"), 902, 100));
    lost.removeAt(2);
    return {
        {"another_direction", direction, 1,
         QStringLiteral("o campo remessa/retorno (posição 2) de um retorno é \"2\", e esta linha "
                        "tem \"3\"")},
        {"another_banks_file", otherBank, 1,
         QStringLiteral("o campo código do banco (posições 77-79) informa o banco 237, e o "
                        "retorno está sendo processado para o banco 422")},
        {"short_line", shortLine, 3,
         QStringLiteral("a linha tem 399 caracteres, e o %1 tem 400 por linha").arg(layout)},
        {"no_trailer", cut, 3,
         QStringLiteral("a última linha de um %1 é o trailer, que começa com \"9\": o arquivo "
                        "está incompleto")
             .arg(layout)},
        {"a_line_lost", lost, 3,
         QStringLiteral("o campo número da linha (posições 395-400) informa 4 registros, e o "
                        "arquivo tem 3: uma linha se perdeu ou sobrou")},
        {"letters_in_amount", file(With(good, 218, QStringLiteral("00000000980O0"))), 3,
         QStringLiteral("o campo valor pago (posições 218-230) não é um valor numérico: "
                        "\"00000000980O0\"")},
        {"letters_in_key", file(With(good, 39, QStringLiteral("0000000000000000000009-2"))), 3,
         QStringLiteral("o campo número do pagamento (posições 39-62) não é numérico: "
                        "\"0000000000000000000009-2\"")},
        {"invalid_payment_date", file(With(good, 385, QStringLiteral("311126"))), 3,
         QStringLiteral("o campo data de pagamento (posições 385-390) não é uma data válida: "
                        "\"311126\"")},
        {"item_answered_twice", file(good), 3,
         QStringLiteral("1 linha informa de novo um item que uma linha anterior já informou "
                        "(linha 3)")},
    };
}

class SafraBadFileTest : public SafraReaderTest,
                         public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SafraBadFileTest, StopsTheLoadAndLeavesTheGridEmpty) {
    AddItem(901);
    Load(WriteReturn({Credit(QStringLiteral("D"), 901, 98040)}));
    ASSERT_FALSE(screen_.Q_Retorno.IsEmpty());
    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SafraBadFileTest, ::testing::ValuesIn(BadFiles()),
                         CaseName<BadFileCase>);

// ---------------------------------------------------------------------------------------------
// The bank simulator's answer to a remittance, read back and settled
// ---------------------------------------------------------------------------------------------

// The remittances the layout's tests keep: payment 500 of company 1's Safra account. Credits
// 7001 (3980.00), 7002 (12760.00) and the transfer T9001 (5000.00); slips 7003 (6337.38 paid for
// a slip of 6245.00) and 7004 (4318.75); the cheque 7005 (2200.00).
const QString kCredits = QStringLiteral(VANTO_GOLDEN_DIR "/safra_credit.REM");
const QString kSlips = QStringLiteral(VANTO_GOLDEN_DIR "/safra_slips.REM");
const QString kCheque = QStringLiteral(VANTO_GOLDEN_DIR "/safra_cheque.REM");
constexpr qint64 kRemitted = 500;

class SafraBankSimulatorTest : public SafraReaderTest {
protected:
    SafraBankSimulatorTest() {
        AddPayment(kRemitted, 422);
        const std::vector<std::pair<qint64, const char*>> items{{7001, "3980.00"},
                                                                {7002, "12760.00"},
                                                                {7003, "6337.38"},
                                                                {7004, "4318.75"},
                                                                {7005, "2200.00"}};
        for (const auto& [key, value] : items) {
            AddItem(key, kRemitted, QVariant(), QLatin1String(value));
        }
        ReaderTest::AddTransfer(9001, kRemitted, QStringLiteral("5000.00"));
    }

    QString Answer(const QString& remittance, const host::BankReturnOptions& options = {}) {
        return SimulatedReturn(remittance, QStringLiteral("RT151200.RET"), options);
    }

    QStringList Outcomes() const {
        QStringList read;
        for (const ReturnRow& row : Rows()) {
            read << QStringLiteral("%1%2 %3 %4 %5")
                        .arg(row.TIPO, row.NUMERO_PAGAMENTO,
                             row.SITUACAO.isEmpty() ? QStringLiteral("-") : row.SITUACAO, row.IR1)
                        .arg(row.VALOR_PAGAMENTO.value_or(-1));
            EXPECT_EQ(row.HOLD, RowHold::None) << row.NUMERO_PAGAMENTO.toStdString();
        }
        return read;
    }
};

QList<QByteArray> ReadRecords(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines.back().isEmpty()) << "the last record has its line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        line.chop(1);
    }
    return lines;
}

TEST_F(SafraBankSimulatorTest, CreditsComeBackPaidOrRefusedWithTheirItemIdentifier) {
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("D7002"), QStringLiteral("21"));
    const QString path = Answer(kCredits, options);
    const QList<QByteArray> remittance = ReadRecords(kCredits);
    const QList<QByteArray> answer = ReadRecords(path);
    ASSERT_EQ(answer.size(), remittance.size());
    EXPECT_EQ(answer.front().left(9), "02RETORNO");
    EXPECT_EQ(answer.front().mid(9), remittance.front().mid(9));
    EXPECT_EQ(answer.back(), remittance.back());
    for (qsizetype i = 1; i + 1 < answer.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(answer[i].size(), 400);
        EXPECT_EQ(answer[i].left(107), remittance[i].left(107));
        EXPECT_EQ(answer[i].mid(394), remittance[i].mid(394));
    }
    // The paid TED: its account, amount and date where a kind "L" line carries them.
    const QByteArray& paid = answer[1];
    EXPECT_EQ(paid.mid(107, 3), "L00");
    EXPECT_EQ(paid.mid(146, 19), "1612260000000398000");
    EXPECT_EQ(paid.mid(217, 13), "0000000398000");
    EXPECT_EQ(paid.mid(246, 23), "4220000400   0004587120");
    EXPECT_EQ(paid.mid(295, 30), "PECAS E SERVICOS SAO JORGE LTD");
    EXPECT_EQ(paid.mid(384, 6), "161226");
    // The refused DOC: its code, no amount paid, no account.
    const QByteArray& refused = answer[2];
    EXPECT_EQ(refused.mid(107, 3), "L21");
    EXPECT_EQ(refused.mid(165, 108).trimmed(), "");
    EXPECT_EQ(refused.mid(384, 6), "161226");
    // The transfer, with the bank's own key of it.
    EXPECT_EQ(answer[3].mid(120, 15), "000000000009001");

    Load(path);
    EXPECT_EQ(Outcomes(),
              QStringList({"D7001 OK 00 398000", "D7002 REJEITADO 21 0", "T9001 OK 00 500000"}));
    EXPECT_EQ(Rows()[1].Occurrences(), QStringList({"21", "", "", "", ""}));
}

TEST_F(SafraBankSimulatorTest, SlipsAndChequesReadBackAtTheirOwnPositions) {
    Load(Answer(kSlips));
    EXPECT_EQ(Outcomes(), QStringList({"D7003 OK 00 633738", "D7004 OK 00 431875"}));
    EXPECT_EQ(Rows()[0].DATA_VENCIMENTO, QDate(2026, 12, 10));
    EXPECT_EQ(Rows()[0].DATA_PAGAMENTO, QDate(2026, 12, 16));

    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("D7005"), QString());
    Load(Answer(kCheque, options));
    EXPECT_EQ(Outcomes(), QStringList({"D7005 REJEITADO 12 0"}));
}

TEST_F(SafraBankSimulatorTest, WhatTheSimulatorRefuses) {
    const QString output = Path(QStringLiteral("x.RET"));
    host::BankReturnOptions schedule;
    schedule.schedule = true;
    EXPECT_EQ(SimulatorRefusal(kCredits, output, schedule),
              kCredits + QStringLiteral(": a Safra return confirms payments only; it has no "
                                        "scheduling."));
    host::BankReturnOptions unknown;
    unknown.rejections.insert(QStringLiteral("7001"), QString());
    EXPECT_EQ(SimulatorRefusal(kCredits, output, unknown),
              kCredits + QStringLiteral(": no item with the key \"7001\" to reject."));
    const QString answer = Answer(kCredits);
    EXPECT_EQ(SimulatorRefusal(answer, output, {}),
              answer + QStringLiteral(", line 1: the header is a return's (position 2 is not "
                                      "\"1\"), not a remittance's"));
}

void SafraReaderEntry(TF_Processar_Retorno** screen) {
    ReadSafraReturn(**screen);
}

class SafraSettlementTest : public SafraBankSimulatorTest {
protected:
    SafraSettlementTest() {
        data::Session& session = data::Session::DataBase();
        session.SqlDialect().SetConnectedUser(session.Connection(), QStringLiteral("demo"));
        for (const char* statement : {
                 "INSERT INTO VANTO_FIN.USUARIO_PAGAMENTO_ELETRONICO (NOME, PROCESSA_RETORNO) "
                 "VALUES ('DEMO', 1)",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                 "VALUES (422, 'Safra', 'ex_processar_retorno_safra')",
                 "INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                 "CODIGO_BANCO, CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, "
                 "CODIGO_HISTORICO_BANCARIO) VALUES (500, 422, 1, 'PGE', 101)",
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, "
                 "'AURORA')",
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA) "
                 "VALUES (100, 'Armazéns Gerais Sumaré', 'J')",
             }) {
            db_.Exec(QString::fromUtf8(statement));
        }
    }

    QString Retorno(const char* table, const char* key, qint64 item) {
        return db_
            .Scalar(QStringLiteral("SELECT COALESCE(RETORNO, '-') FROM VANTO_FIN.%1 WHERE %2 = :i")
                        .arg(QLatin1String(table), QLatin1String(key)),
                    {{QStringLiteral("i"), item}})
            .toString();
    }
};

TEST_F(SafraSettlementTest, PaidItemsAndTheTransferAreSettledTheRefusedOneIsNot) {
    // The refusal comes without further reasons: it must not settle.
    host::BankReturnOptions options;
    options.rejections.insert(QStringLiteral("D7002"), QStringLiteral("11"));
    const QString path = Answer(kCredits, options);

    HeadlessScope ui({QStringLiteral("yes")});
    TF_Processar_Retorno screen;
    screen.SetReaderResolver([](const QString& name) -> ReaderEntry {
        return name == u"ex_processar_retorno_safra" ? &SafraReaderEntry : nullptr;
    });
    screen.Show();
    screen.edtBanco = QStringLiteral("422");
    screen.Edit2 = path;
    screen.Executar();
    ASSERT_EQ(screen.Q_Retorno.Count(), 3);
    ASSERT_TRUE(screen.b_processa);

    screen.Processar();

    EXPECT_EQ(ui.Lines().value(0),
              QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 500 teve:"
                             "\\r2 movimentos aceitos\\r1 movimentos rejeitados\\r\\rDeseja "
                             "confirmar o processamento desses movimentos? => Yes"));
    EXPECT_EQ(Retorno("ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_ITEM_PAGAMENTO", 7001),
              QStringLiteral("O"));
    EXPECT_EQ(Retorno("ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_ITEM_PAGAMENTO", 7002),
              QStringLiteral("R"));
    EXPECT_EQ(Retorno("ITEM_PAGAMENTO_TRANSFERENCIA", "ID_ITEM_PAGAMENTO_TRANSF", 9001),
              QStringLiteral("O"));
    EXPECT_EQ(
        db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO")).toLongLong(),
        1);
    // A transfer between own accounts books no movement.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 500"))
                  .toDouble(),
              3980.00);
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                        "WHERE SEQUENCIAL_PAGAMENTO = 500"))
                  .toString(),
              QStringLiteral("R"));
}

} // namespace
} // namespace vanto::returns
