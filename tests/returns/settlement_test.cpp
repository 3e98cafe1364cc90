/*
 * Tests the settlement of a bank's payment return, first as plain arithmetic and then as whole
 * runs against a test database. The arithmetic tests feed charges to ComputeTitleAmounts and
 * compare slots, accounts and gross value. The run tests share a fixture that seeds companies,
 * accounts and one batch, adds titles and grid rows under matching keys, queues the operator's
 * answers in a HeadlessScope and calls Settle on the screen. They then compare the dialog lines,
 * the rows written and the screen's b_processa flag. The answers must be queued before Settle,
 * because the run asks its closing question while it is working.
 */
#include "returns/settlement.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "data/session.h"
#include "headless_scope.h"
#include "returns/return_screen.h"
#include "returns/settlement_detail.h"
#include "test_database.h"
#include "text/money.h"

#include "print_qstring.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <tuple>

namespace vanto::returns {
namespace {

using testing::HeadlessScope;
using testing::TestDatabase;

// ---------------------------------------------------------------------------------------------
// The arithmetic of one title payment
// ---------------------------------------------------------------------------------------------

const QDate kPaid(2026, 12, 16);

// Amounts are in cents, so Title(100000) is 1000.00. All four accounts are filled in, so a case
// gets a missing account by clearing one itself. The charges stay at their defaults, and each case
// sets the ones it is about.
detail::TitleCharges Title(qint64 valor) {
    detail::TitleCharges title;
    title.valor = valor;
    title.valorTitulo = valor;
    title.contaDespesa = 3101;
    title.contaMulta = 3102;
    title.contaMora = 3103;
    title.contaDesconto = 3104;
    return title;
}

// The expected amounts hold the slots and the gross value. The liquid value and the missing
// account are not taken from here: the test checks them against the input and against emptiness.
struct AmountsCase {
    const char* name;
    detail::TitleCharges title;
    detail::TitleAmounts expected;
};

// GoogleTest finds this through the namespace of the type when it prints a parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const AmountsCase& c, std::ostream* out) {
    *out << c.name;
}

class AmountsTest : public ::testing::TestWithParam<AmountsCase> {};

// The liquid value has to equal the title's value in each case, whatever the charges, since
// surcharges and discounts move the gross value: gross = liquid - surcharges + discounts. A
// missing account would be reported in p.missing, so that is ruled out first.
TEST_P(AmountsTest, SurchargesAndDiscountsLandInTheirSlotsWithTheirAccounts) {
    const AmountsCase& c = GetParam();
    const detail::TitleAmounts p = detail::ComputeTitleAmounts(c.title, kPaid);
    EXPECT_FALSE(p.missing.has_value());
    EXPECT_EQ(p.valorLiquido, c.title.valor);
    EXPECT_EQ(p.acrescimo1, c.expected.acrescimo1);
    EXPECT_EQ(p.contaAcrescimo1, c.expected.contaAcrescimo1);
    EXPECT_EQ(p.acrescimo2, c.expected.acrescimo2);
    EXPECT_EQ(p.contaAcrescimo2, c.expected.contaAcrescimo2);
    EXPECT_EQ(p.desconto1, c.expected.desconto1);
    EXPECT_EQ(p.contaDesconto1, c.expected.contaDesconto1);
    EXPECT_EQ(p.desconto2, c.expected.desconto2);
    EXPECT_EQ(p.contaDesconto2, c.expected.contaDesconto2);
    EXPECT_EQ(p.valorBruto, c.expected.valorBruto);
}

// The title comes in by value, so the change edits a copy and the result can be used directly
// inside the parameter list. Fields that the change does not touch keep what Title gave them.
detail::TitleCharges With(detail::TitleCharges title,
                          const std::function<void(detail::TitleCharges&)>& change) {
    change(title);
    return title;
}

// The arguments run as amount and account pairs: surcharge 1, surcharge 2, discount 1, discount 2,
// then the gross value, all amounts in cents. An unused slot is 0, 0, meaning that the account too
// must stay empty and not just the amount.
detail::TitleAmounts Expect(qint64 a1, qint64 ca1, qint64 a2, qint64 ca2, qint64 d1, qint64 cd1,
                            qint64 d2, qint64 cd2, qint64 bruto) {
    detail::TitleAmounts p;
    p.acrescimo1 = a1;
    p.contaAcrescimo1 = ca1;
    p.acrescimo2 = a2;
    p.contaAcrescimo2 = ca2;
    p.desconto1 = d1;
    p.contaDesconto1 = cd1;
    p.desconto2 = d2;
    p.contaDesconto2 = cd2;
    p.valorBruto = bruto;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Settlement, AmountsTest,
    ::testing::Values(AmountsCase{"plain", Title(100000), Expect(0, 0, 0, 0, 0, 0, 0, 0, 100000)},
                      // Expenses take slot 1; the fine takes slot 2 and the mora is left out;
                      // interest and the slip fee join slot 2 under the fine's account.
                      AmountsCase{"expenses_fine_mora_interest_fee",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // Slot 2 adds up to 2000 + 300 + 200 = 2500, without
                                           // the 500 of mora. The gross value is 100000 - 1000 -
                                           // 2500 = 96500.
                                           title.despesas = 1000;
                                           title.diasAtraso = 5;
                                           title.multa = 2000;
                                           title.moraDiaria = 100;
                                           title.valorMora = 500;
                                           title.valorJuros = 300;
                                           title.taxaBoleto = 200;
                                       }),
                                  Expect(1000, 3101, 2500, 3102, 0, 0, 0, 0, 96500)},
                      AmountsCase{"expenses_and_mora_without_fine",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // With no fine to displace it, the mora takes slot 2
                                           // and keeps its own account 3103: 100000 - 1000 - 500 =
                                           // 98500.
                                           title.despesas = 1000;
                                           title.diasAtraso = 5;
                                           title.moraDiaria = 100;
                                           title.valorMora = 500;
                                       }),
                                  Expect(1000, 3101, 500, 3103, 0, 0, 0, 0, 98500)},
                      AmountsCase{"late_without_expenses",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // With slot 1 free of expenses the fine moves there,
                                           // which leaves slot 2 to the mora, so both are charged:
                                           // 100000 - 2000 - 500 = 97500. With expenses present
                                           // the same fine would have pushed the mora out.
                                           title.diasAtraso = 5;
                                           title.multa = 2000;
                                           title.moraDiaria = 100;
                                           title.valorMora = 500;
                                       }),
                                  Expect(2000, 3102, 500, 3103, 0, 0, 0, 0, 97500)},
                      AmountsCase{"late_with_interest_moves_slot_2_to_fine_account",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // Slot 1 stays empty because there are neither expenses
                                           // nor a fine. The interest joins the mora in slot 2,
                                           // 500 + 300 = 800, and the whole slot then goes to the
                                           // fine's account 3102 instead of 3103.
                                           title.diasAtraso = 5;
                                           title.moraDiaria = 100;
                                           title.valorMora = 500;
                                           title.valorJuros = 300;
                                       }),
                                  Expect(0, 0, 800, 3102, 0, 0, 0, 0, 99200)},
                      AmountsCase{"fine_ignored_when_not_late",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // diasAtraso is left untouched here. A fine and a mora
                                           // amount on the title count for nothing until there are
                                           // days of delay, so the gross value stays at 100000.
                                           title.multa = 2000;
                                           title.valorMora = 500;
                                       }),
                                  Expect(0, 0, 0, 0, 0, 0, 0, 0, 100000)},
                      AmountsCase{"percentage_discount_on_the_title_value",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // The discount is held in ten-thousandths, so 25000 is
                                           // 2.5, and 2.5% of 100000 cents is 2500. A discount
                                           // raises the gross value, to 102500. Its date equals
                                           // the payment date, which shows that the last day still
                                           // counts.
                                           title.desconto = 25000; // 2.5%
                                           title.tipoDesconto = QStringLiteral("P");
                                           title.dataDesconto = kPaid;
                                       }),
                                  Expect(0, 0, 0, 0, 2500, 3104, 0, 0, 102500)},
                      AmountsCase{"percentage_discount_rounds_half_away",
                                  With(Title(33333),
                                       [](auto& title) {
                                           // 1.5% of 33333 cents is 499.995, which must come out
                                           // as 500. Cutting off the fraction would give 499 and a
                                           // gross value one cent short of 33833.
                                           title.desconto = 15000; // 1.5%
                                           title.tipoDesconto = QStringLiteral("P");
                                           title.dataDesconto = kPaid;
                                       }),
                                  Expect(0, 0, 0, 0, 500, 3104, 0, 0, 33833)},
                      AmountsCase{"value_discount_in_ten_thousandths",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // 12.345 is 1234.5 cents, an exact half, and the
                                           // expected 1235 shows it going away from zero. Rounding
                                           // to the even neighbour would give 1234.
                                           title.desconto = 123450; // 12.345
                                           title.tipoDesconto = QStringLiteral("V");
                                           title.dataDesconto = kPaid.addDays(1);
                                       }),
                                  Expect(0, 0, 0, 0, 1235, 3104, 0, 0, 101235)},
                      AmountsCase{"expired_discount",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // The discount date lies one day before the payment, so
                                           // the percentage is dropped together with its account:
                                           // the slot reads 0 and 0, and not 0 under 3104.
                                           title.desconto = 25000;
                                           title.tipoDesconto = QStringLiteral("P");
                                           title.dataDesconto = kPaid.addDays(-1);
                                       }),
                                  Expect(0, 0, 0, 0, 0, 0, 0, 0, 100000)},
                      AmountsCase{"daily_discount_to_the_original_due_date",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // The payment comes 4 days ahead of the original due
                                           // date, and 4 times 150 is 600. The daily discount goes
                                           // to the second slot even though the first is empty.
                                           title.descontoDiario = 150;
                                           title.dataVencimentoOriginal = kPaid.addDays(4);
                                       }),
                                  Expect(0, 0, 0, 0, 0, 0, 600, 3104, 100600)},
                      // A rebate takes the first discount slot; the fixed discount, or else
                      // the daily one, the second.
                      AmountsCase{"rebate_then_fixed_discount",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // The fixed discount of 100000 ten-thousandths is 1000
                                           // cents and wins the second slot, so the daily 4 * 150
                                           // = 600 is not granted as well. The gross value is
                                           // 100000 + 5000 + 1000 = 106000.
                                           title.abatimento = 5000;
                                           title.desconto = 100000; // 10.00
                                           title.tipoDesconto = QStringLiteral("V");
                                           title.dataDesconto = kPaid;
                                           title.descontoDiario = 150;
                                           title.dataVencimentoOriginal = kPaid.addDays(4);
                                       }),
                                  Expect(0, 0, 0, 0, 5000, 3104, 1000, 3104, 106000)},
                      AmountsCase{"rebate_then_daily_discount",
                                  With(Title(100000),
                                       [](auto& title) {
                                           // Without a fixed discount the daily one fills the
                                           // second slot: 100000 + 5000 + 600 = 105600. Both slots
                                           // use the one discount account 3104.
                                           title.abatimento = 5000;
                                           title.descontoDiario = 150;
                                           title.dataVencimentoOriginal = kPaid.addDays(4);
                                       }),
                                  Expect(0, 0, 0, 0, 5000, 3104, 600, 3104, 105600)},
                      AmountsCase{
                          "daily_discount_without_due_date",
                          With(Title(100000), [](auto& title) { title.descontoDiario = 150; }),
                          Expect(0, 0, 0, 0, 0, 0, 0, 0, 100000)}),
    [](const auto& test) { return std::string(test.param.name); });

// A charge that has an amount but no ledger account must be reported through missing and not
// booked without an account. The cases start from a title with all accounts set and take away the
// one under test.
TEST(SettlementAmounts, ASurchargeWithoutItsAccountIsReported) {
    struct Case {
        std::function<void(detail::TitleCharges&)> change;
        detail::MissingAccount missing;
    };
    const Case cases[] = {
        {[](auto& title) {
             // An account of 0 counts as not configured. Expenses need no delay, so diasAtraso is
             // not set.
             title.despesas = 1000;
             title.contaDespesa = 0;
         },
         detail::MissingAccount::Despesa},
        {[](auto& title) {
             // The days of delay are needed here, because without them the fine is ignored and its
             // account is not looked for.
             title.diasAtraso = 2;
             title.multa = 1000;
             title.contaMulta = 0;
         },
         detail::MissingAccount::Multa},
        {[](auto& title) {
             // With neither expenses nor a fine the mora is still charged, so its missing account
             // is reported in its own name.
             title.diasAtraso = 2;
             title.valorMora = 200;
             title.contaMora = 0;
         },
         detail::MissingAccount::Mora},
        {[](auto& title) {
             // The expenses hold slot 1, so the mora is charged through slot 2 and its account has
             // to be checked on that path too. The account of -1 shows that a negative number
             // counts as missing, just as 0 does.
             title.despesas = 1000;
             title.diasAtraso = 2;
             title.moraDiaria = 100;
             title.valorMora = 200;
             title.contaMora = -1;
         },
         detail::MissingAccount::Mora},
        {[](auto& title) {
             // The slip fee is booked under the fine's account, so a title with no fine and no
             // delay can still report the fine's account as missing.
             title.taxaBoleto = 350;
             title.contaMulta = 0;
         },
         detail::MissingAccount::Multa},
    };
    for (const Case& c : cases) {
        const detail::TitleAmounts p =
            detail::ComputeTitleAmounts(With(Title(100000), c.change), kPaid);
        // This has to stop the test on failure, since the next line dereferences the optional.
        ASSERT_TRUE(p.missing.has_value());
        EXPECT_EQ(*p.missing, c.missing);
    }
    // A mora of nothing needs no account.
    EXPECT_FALSE(detail::ComputeTitleAmounts(With(Title(100000),
                                                  [](auto& title) {
                                                      // The title is late but valorMora is left at its
                                                      // default. A zero amount produces no entry, so the
                                                      // absent account is not an error.
                                                      title.diasAtraso = 2;
                                                      title.contaMora = 0;
                                                  }),
                                             kPaid)
                     .missing);
}

// ScaledDecimal turns a database value into an integer with the given number of decimals, here 4,
// so 2.5 becomes 25000. Doubles, texts and integers all have to give the same exact result,
// because the discount arithmetic works on these integers.
TEST(SettlementAmounts, DecimalsAreReadWithoutBinaryArtefacts) {
    const QString what = QStringLiteral("DESCONTO");
    EXPECT_EQ(detail::ScaledDecimal(QVariant(2.5), 4, what), 25000);
    // 12.3456 has no exact binary form, so multiplying by 10000 and cutting off the fraction could
    // lose the last digit. The expected value is the decimal one, 123456.
    EXPECT_EQ(detail::ScaledDecimal(QVariant(12.3456), 4, what), 123456);
    // 0.00005 is half of the smallest unit at 4 decimals and becomes 1. The next check shows the
    // same for negatives: -1.23455 scales to -12345.5 and becomes -12346, away from zero.
    EXPECT_EQ(detail::ScaledDecimal(QVariant(0.00005), 4, what), 1);
    EXPECT_EQ(detail::ScaledDecimal(QVariant(QStringLiteral("-1.23455")), 4, what), -12346);
    EXPECT_EQ(detail::ScaledDecimal(QVariant(qint64{3}), 4, what), 30000);
    EXPECT_EQ(detail::ScaledDecimal(QVariant(-7), 4, what), -70000);
    EXPECT_EQ(detail::ScaledDecimal(QVariant(qint64{0}), 4, what), 0);
    // 2^62 is about 4.6 * 10^18, and 10000 times that does not fit in 64 bits, whose limit is
    // about 9.2 * 10^18. The call must throw instead of wrapping round to a wrong amount.
    EXPECT_THROW(detail::ScaledDecimal(QVariant(qint64{1} << 62), 4, what), Error);
    // A null column reads as 0, so a title without a discount needs no special handling.
    EXPECT_EQ(detail::ScaledDecimal(QVariant(), 4, what), 0);
    // A decimal comma is an error. Reading it as 0 or as 2 would silently change the amount.
    EXPECT_THROW(detail::ScaledDecimal(QVariant(QStringLiteral("2,5")), 4, what), Error);
    // The sign has to survive the split into units and cents, and the next check shows the
    // padding: 7 cents is 0.07 and not 0.7.
    EXPECT_EQ(detail::CentsText(-1205), QStringLiteral("-12.05"));
    EXPECT_EQ(detail::CentsText(7), QStringLiteral("0.07"));
}

// ---------------------------------------------------------------------------------------------
// The run on a database
// ---------------------------------------------------------------------------------------------

constexpr qint64 kBatch = 500;
// This is the account of batch 500, and the one account for which SetUp adds settlement
// parameters. The run's bank movement is booked on it.
constexpr qint64 kPayingAccount = 10;
// The closing question as the headless dialogs print it (line breaks as \r).
QString Question(int accepted, int rejected, const QString& answer, int held = 0) {
    // The number 500 is fixed in the text, so this fits runs whose screen label is 500. The line
    // for held rows appears when their count is above zero, so Question(2, 0, ...) expects a text
    // without it. The answer is the button's label, such as Yes, while the queued answer is
    // written yes.
    return QStringLiteral("[question] Atenção! O pagamento eletrônico de Sequencial 500 teve:"
                          "\\r%1 movimentos aceitos\\r%2 movimentos rejeitados")
               .arg(accepted)
               .arg(rejected) +
           (held > 0 ? QStringLiteral("\\r%1 movimentos não processados").arg(held) : QString()) +
           QStringLiteral("\\r\\rDeseja confirmar o processamento desses movimentos? => ") + answer;
}

// Each test gets its own fixture: a seeded database, a screen in the state a load leaves behind,
// and batch 500 in key list 1. Title, modality and item share one key, so a single number such as
// 101 leads from the grid row to the item, the title and its payment.
class SettlementTest : public ::testing::Test {
public:
    SettlementTest() = default;
    // On a database file that other connections can open.
    SettlementTest(const QString& file, const QString& options) : db(true, file, options) {}

    // Parent rows come before the rows that refer to them: companies and banks, then branches,
    // then accounts, then parameters and the batch. Keep that order, or a schema that enforces its
    // references refuses the inserts.
    void SetUp() override {
        // Company 1 has every ledger account; company 2 none.
        Exec("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_DESPESA, "
             "CODIGO_MULTA, CODIGO_MORA_DIARIA, CODIGO_DESCONTO) "
             "VALUES (1, 'Vanto Agro Ltda', 3101, 3102, 3103, 3104)");
        Exec("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
             "VALUES (2, 'Vanto Armazens Ltda')");
        Exec("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BANCO UM')");
        Exec("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'BANCO DOIS')");
        Exec("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) "
             "VALUES (1, 237, '1234')");
        Exec("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) "
             "VALUES (2, 341, '0042')");
        // Accounts 10 and 20 at bank 237, 30 at bank 341.
        Exec("INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
             "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA) VALUES (10, 1, 1, 1010, '1')");
        Exec("INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
             "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA) VALUES (20, 1, 1, 2020, '2')");
        Exec("INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
             "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO_CONTA) VALUES (30, 2, 1, 3030, '3')");
        // The values 5, DEB and 77 come back in the tests: the first on the title payment, the
        // other two on the bank movement. Bank 341 gets no such row, and
        // AMissingParameterStopsWithItsMessage depends on that.
        Exec("INSERT INTO VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
             "CODIGO_BANCO, CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, "
             "CODIGO_HISTORICO_BANCARIO) VALUES (10, 237, 5, 'DEB', 77)");
        Exec("INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA) "
             "VALUES (100, 'Aco Fino Ltda', 'J')");
        AddBatch(kBatch, kPayingAccount);

        // The bank has to match the bank of the batch's account, otherwise Settle stops at its
        // check, as the other_bank case shows. Label7 holds the batch numbers as text, and the
        // messages quote it.
        screen.edtBanco = QStringLiteral("237");
        screen.Q_Retorno.SetTypedBank(237);
        screen.Label7 = QStringLiteral("500");
        screen.b_processa = true; // as a load leaves it
        // The run takes its batches from key list 1 and not from Label7. With the list empty it
        // ends with the message that nothing was found, even though the label still says 500.
        data::KeyListAdd(1, kBatch);
    }

    // The statements are read as UTF-8, and the parameters are bound by name without the colon, as
    // in the key p for :p.
    void Exec(const char* sql, const QVariantMap& binds = {}) {
        db.Exec(QString::fromUtf8(sql), binds);
    }
    QVariant Scalar(const char* sql, const QVariantMap& binds = {}) {
        return db.Scalar(QString::fromUtf8(sql), binds);
    }
    // A null or absent value converts to 0. A count can therefore be read without a check, but a
    // result of 0 does not prove that a row was there.
    qint64 Count(const char* sql, const QVariantMap& binds = {}) {
        return Scalar(sql, binds).toLongLong();
    }

    // The batch starts in state E. A run that is kept moves it to R or F, so finding E afterwards
    // means that the state was not written. The date is fixed to the same day as kPaid.
    void AddBatch(qint64 batch, qint64 account) {
        Exec("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
             "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) "
             "VALUES (:p, :p, :c, '2026-12-16', 'E')",
             {{QStringLiteral("p"), batch}, {QStringLiteral("c"), account}});
    }

    // The defaults describe a title of company 1 over 1000.00, due on the day it is paid, with no
    // charge, discount or earlier settlement. A test states just what differs, but it has to set
    // the key. Amounts are texts so that they reach the database as exact decimals.
    struct TitleSpec {
        qint64 key = 0;
        QString valor = QStringLiteral("1000.00");
        qint64 empresa = 1;
        qint64 batch = kBatch;
        QString emissao = QStringLiteral("2026-11-01");
        // Lateness and the daily discount are measured from this date. The ordinary due date is
        // the same for every title inserted here, so changing it would not make a title late.
        QVariant vencimentoOriginal = QStringLiteral("2026-12-16");
        // Null leaves the title open. A date makes it a title settled before the run.
        QVariant baixa;
        QString despesas = QStringLiteral("0");
        QString multa = QStringLiteral("0");
        QString moraDiaria = QStringLiteral("0");
        QString juros = QStringLiteral("0");
        QString taxaBoleto = QStringLiteral("0");
        QString desconto = QStringLiteral("0");
        QVariant tipoDesconto;
        QVariant dataDesconto;
        QString descontoDiario = QStringLiteral("0");
        // What the remittance file carried for the item; null as for an item sent before the
        // amount was kept.
        QVariant remessa;
    };

    // A payable title, its modality record and the item of the batch that pays it, all under
    // the same key.
    void AddTitle(const TitleSpec& t) {
        // DATA_VENCIMENTO is written as a constant and DATA_VENCIMENTO_ORIGINAL comes from the
        // spec. The supplier is always number 100, the one that SetUp inserts.
        db.Exec(QStringLiteral(
                    "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                    "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, "
                    "DATA_VENCIMENTO_ORIGINAL, VALOR, DATA_BAIXA, DESPESAS, MULTA, MORA_DIARIA, "
                    "VALOR_JUROS, TAXA_BOLETO, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, "
                    "DESCONTO_DIARIO) VALUES (:t, :e, 100, :n, :emissao, '2026-12-16', :vo, :v, "
                    ":baixa, :despesas, :multa, :mora, :juros, :taxa, :desconto, :tipo, "
                    ":data_desconto, :diario)"),
                {{QStringLiteral("t"), t.key},
                 {QStringLiteral("e"), t.empresa},
                 {QStringLiteral("n"), QStringLiteral("NF-%1").arg(t.key)},
                 {QStringLiteral("emissao"), t.emissao},
                 {QStringLiteral("vo"), t.vencimentoOriginal},
                 {QStringLiteral("v"), t.valor},
                 {QStringLiteral("baixa"), t.baixa},
                 {QStringLiteral("despesas"), t.despesas},
                 {QStringLiteral("multa"), t.multa},
                 {QStringLiteral("mora"), t.moraDiaria},
                 {QStringLiteral("juros"), t.juros},
                 {QStringLiteral("taxa"), t.taxaBoleto},
                 {QStringLiteral("desconto"), t.desconto},
                 {QStringLiteral("tipo"), t.tipoDesconto},
                 {QStringLiteral("data_desconto"), t.dataDesconto},
                 {QStringLiteral("diario"), t.descontoDiario}});
        // The modality record reuses the title's key, which is why a grid row can carry that same
        // number as its ID_TITULO_PAGAR_MODALIDADE.
        Exec("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
             "SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR) VALUES (:t, :t, '01', :v)",
             {{QStringLiteral("t"), t.key}, {QStringLiteral("v"), t.valor}});
        // The item's key is the title's key as well, so Retorno(101) reads the mark of the item
        // that pays title 101. The batch comes from the spec, which lets a test put a title in
        // batch 600.
        Exec("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
             "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, "
             "VALOR_REMESSA) VALUES (:t, :p, :t, :t, :r)",
             {{QStringLiteral("t"), t.key},
              {QStringLiteral("p"), t.batch},
              {QStringLiteral("r"), t.remessa}});
    }
    // A shorthand for a plain title: 1000.00, open, in batch 500, without charges.
    void AddTitle(qint64 key) {
        TitleSpec titleSpec;
        titleSpec.key = key;
        AddTitle(titleSpec);
    }

    // A transfer of 250 from the batch to account 20. Its amount does not enter the bank movement:
    // the run that accepts transfer 9001 along with a title of 1000.00 books a movement of 1000
    // and not 1250.
    void AddTransfer(qint64 key) {
        Exec("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, "
             "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, VALOR) VALUES (:t, 500, 20, 250)",
             {{QStringLiteral("t"), key}});
    }

    // A grid row as a reader posts it.
    void Post(qint64 key, const QString& situacao = QStringLiteral("OK"),
              const QString& tipo = QStringLiteral("D"), const QDate& paid = kPaid,
              qint64 agendamento = 0) {
        // NewRow hands out a row that does not belong to the grid until it is posted, so Count() +
        // 1 numbers the rows from 1 in the order in which they are added.
        ReturnRow row = screen.Q_Retorno.NewRow();
        row.ID = screen.Q_Retorno.Count() + 1;
        row.SITUACAO = situacao;
        row.NUMERO_PAGAMENTO = QString::number(key);
        row.TIPO = tipo;
        // A row that is not OK carries no payment date, since nothing was paid.
        row.DATA_PAGAMENTO = situacao == u"OK" ? paid : QDate();
        // A transfer has no title behind it, so its modality key stays unset and the row is tied
        // to its item by NUMERO_PAGAMENTO alone.
        if (tipo != u"T") {
            row.ID_TITULO_PAGAR_MODALIDADE = key;
        }
        // A value of 1 marks the row as a confirmed scheduling: the run counts it as accepted but
        // books no payment for it.
        row.AGENDAMENTO = agendamento;
        screen.Q_Retorno.Post(row);
    }
    // A paid line as the bank wrote it: the amount it paid, and what the reader made of it.
    void PostPaid(qint64 key, qint64 paidCents, RowHold hold = RowHold::None) {
        // Unlike Post, this gives the row a paid amount and a hold. It goes with titles whose
        // remessa is set, so the run can compare what was asked for with what was debited; 102300
        // stands for 1023.00.
        ReturnRow row = screen.Q_Retorno.NewRow();
        row.ID = screen.Q_Retorno.Count() + 1;
        row.SITUACAO = QStringLiteral("OK");
        row.NUMERO_PAGAMENTO = QString::number(key);
        row.TIPO = QStringLiteral("D");
        row.DATA_PAGAMENTO = kPaid;
        row.ID_TITULO_PAGAR_MODALIDADE = key;
        row.VALOR_PAGAMENTO = paidCents;
        row.HOLD = hold;
        screen.Q_Retorno.Post(row);
    }

    // Every row of every table, in a stable order: two equal dumps are two equal databases.
    QString Dump() {
        QStringList tables;
        {
            // The inner block ends the query on the table names before the tables themselves are
            // dumped, so no open result set is left on the connection.
            QSqlQuery names(db.Db());
            // Every table of the schema; the server's sequences stand outside any transaction.
            EXPECT_TRUE(names.exec(
                vanto::testing::TestDatabase::OnPostgres()
                    ? QStringLiteral("SELECT table_schema || '.' || table_name FROM "
                                     "information_schema.tables WHERE table_type = 'BASE TABLE' "
                                     "AND table_schema LIKE 'vanto%' ORDER BY 1")
                    : QStringLiteral(
                          "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")));
            // The names arrive sorted, so two dumps list the tables in the same order and can be
            // compared as plain text.
            while (names.next()) {
                tables << names.value(0).toString();
            }
        }
        return db.Dump(tables);
    }

    // Fails the insert of the title payment of `title` as a database would.
    void RefuseTitlePayment(qint64 title) {
        db.Refuse(QStringLiteral("TG_RECUSA_PAGAMENTO"), QStringLiteral("INSERT"),
                  QStringLiteral("VANTO_FIN.PAGAMENTO_TITULO"),
                  QStringLiteral("NEW.SEQUENCIAL_TITULO_PAGAR = %1").arg(title),
                  QStringLiteral("pagamento recusado pelo banco de dados"));
    }

    // The result stays a QVariant because null has a meaning of its own: the run did not mark the
    // item. O marks a settled item and R one that the bank refused.
    QVariant Retorno(qint64 item) {
        return Scalar("SELECT RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO = :i",
                      {{QStringLiteral("i"), item}});
    }
    // E is the state before a run, F a finished batch, and R a batch in which some row was
    // refused, rejected or held back.
    QString Situacao(qint64 batch = kBatch) {
        return Scalar("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = :p",
                      {{QStringLiteral("p"), batch}})
            .toString();
    }
    // A title payment's amounts and accounts: liquid, gross, then each slot as amount/account.
    QString Record(qint64 title) {
        // Puts one title payment into a single line, so that a test compares amounts and accounts
        // at once and a failure shows them side by side. It reads the first payment found, so it
        // suits titles that have at most one.
        data::Query query;
        query.Add(QStringLiteral("SELECT * FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                                 "SEQUENCIAL_TITULO_PAGAR = :t"));
        query.Bind(QStringLiteral("t"), title);
        if (!query.OpenFirst()) {
            return QStringLiteral("(none)");
        }
        // Going through cents gives the same text whether the driver delivers a number or a
        // string: 1000 and 1000.00 both print as 1000.00.
        const auto amount = [&query](const char* column) {
            return detail::CentsText(text::AmountToCents(query.Value(QString::fromLatin1(column))));
        };
        // An empty slot prints as 0.00/0, which means that the account was stored as 0. A null
        // account would leave nothing after the slash and fail the comparison.
        const auto slot = [&](const char* column, const char* account) {
            return amount(column) + QLatin1Char('/') +
                   query.Value(QString::fromLatin1(account)).toString();
        };
        return QStringList{amount("VALOR_LIQUIDO"),
                           amount("VALOR_BRUTO"),
                           slot("ACRESCIMO1", "CONTA_ACRESCIMO1"),
                           slot("ACRESCIMO2", "CONTA_ACRESCIMO2"),
                           slot("DESCONTO1", "CONTA_DESCONTO1"),
                           slot("DESCONTO2", "CONTA_DESCONTO2")}
            .join(QLatin1Char(' '));
    }
    qint64 TitlePayments() { return Count("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO"); }
    qint64 Movements() { return Count("SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO"); }
    // Reads the last movement key handed out. With no such row the result is 0, the same as for an
    // unused sequence.
    qint64 SequenceValue() {
        return Count("SELECT LAST_VALUE FROM VANTO.SEQUENCES WHERE NAME = :n",
                     {{QStringLiteral("n"), QStringLiteral("VANTO_FIN.SQ_MOVIMENTO_BANCARIO")}});
    }
    // Asks the dialect about the session's own connection, the one Settle uses, so it tells
    // whether a run left a transaction open behind it.
    bool InTransaction() {
        data::Session& session = data::Session::DataBase();
        return session.SqlDialect().InTransaction(session.Connection());
    }

    // Nothing of a run is left in the database.
    void ExpectNothingWritten(const std::initializer_list<qint64> items) {
        // The payments and movements are counted over the whole tables, so this works for tests
        // that insert none themselves.
        EXPECT_EQ(TitlePayments(), 0);
        EXPECT_EQ(Movements(), 0);
        // A server's sequence never goes back: an undone run leaves a gap in the numbers there.
        if (!vanto::testing::TestDatabase::OnPostgres()) {
            // The key is drawn inside the run's transaction, so on SQLite undoing the run puts the
            // counter back to 0.
            EXPECT_EQ(SequenceValue(), 0);
        }
        EXPECT_EQ(Situacao(), QStringLiteral("E"));
        // Naming the items lets a test include those that a half-finished run would have marked
        // first, such as 101 when the failure comes at 102.
        for (const qint64 item : items) {
            EXPECT_TRUE(Retorno(item).isNull()) << item;
        }
        // No title at all may carry a settlement date, so a test that uses this check must not add
        // a title settled beforehand.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT "
                        "NULL"),
                  0);
    }

    // Declared before the screen, so it is constructed first and destroyed last. The database
    // therefore exists for the whole life of the screen.
    TestDatabase db;
    TF_Processar_Retorno screen;
};

// The full path of a kept run, with one row of each kind. Title 101 and transfer 9001 make 2
// accepted, 102 is the 1 rejected, and 103 is the 1 held back, which gives Question(2, 1, Yes, 1).
TEST_F(SettlementTest, AcceptedAndRejectedRowsAreSettledAndBookedOnConfirmation) {
    AddTitle(101);
    AddTitle(102);
    TitleSpec settled;
    settled.key = 103; // open amount 0: nothing left to settle
    settled.baixa = QStringLiteral("2026-12-01");
    AddTitle(settled);
    AddTransfer(9001);
    Post(101);
    Post(102, QStringLiteral("REJEITADO"));
    Post(103);
    // The transfer is dated one day after the titles. This shows that the transfer keeps its own
    // date while the movement takes the date of the title.
    Post(9001, QStringLiteral("OK"), QStringLiteral("T"), QDate(2026, 12, 17));
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    // Title 103 was settled by hand: the bank's payment of it is money to claim back.
    EXPECT_EQ(ui.Lines(),
              (QStringList{QStringLiteral("[warning] Atenção! O banco pagou títulos que já estavam "
                                          "baixados; nada foi lançado para eles:\\rO Título "
                                          "Numero: NF-103 e Chave:103\\rVerifique com o banco a "
                                          "devolução desses pagamentos."),
                           Question(2, 1, QStringLiteral("Yes"), 1)}));
    // A run that is kept clears the flag, so the same load is not offered for processing again.
    // The runs that are undone leave it set.
    EXPECT_FALSE(screen.b_processa);
    EXPECT_FALSE(InTransaction());

    // One title payment, on the run's movement key.
    ASSERT_EQ(TitlePayments(), 1);
    // A single count with every column in the condition fails if any one of them is wrong. The 5
    // comes from the parameters of account 10, and the movement key 1 ties the payment to the
    // movement checked further down.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                    "SEQUENCIAL_MOVIMENTO_BANCARIO = 1 AND SEQUENCIAL_TITULO_PAGAR = 101 AND "
                    "VALOR_BRUTO = 1000 AND VALOR_LIQUIDO = 1000 AND ACRESCIMO1 = 0 AND "
                    "ACRESCIMO2 = 0 AND DESCONTO1 = 0 AND DESCONTO2 = 0 AND DATA = '2026-12-16' "
                    "AND CODIGO_TIPO_BAIXA = 5 AND ID_TITULO_PAGAR_MODALIDADE = 101 AND "
                    "CODIGO_CONTA_CONTABIL IS NULL"),
              1);
    EXPECT_EQ(Scalar("SELECT DATA_BAIXA FROM VANTO_FIN.TITULO_PAGAR WHERE "
                     "SEQUENCIAL_TITULO_PAGAR = 101")
                  .toString(),
              QStringLiteral("2026-12-16"));

    // The movement of the batch's account.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                    "SEQUENCIAL_MOVIMENTO_BANCARIO = 1 AND SEQUENCIAL_CONTA_CORRENTE = 10 AND "
                    "DATA = '2026-12-16' AND CODIGO_HISTORICO = 77 AND DOCUMENTO = '500' AND "
                    "CODIGO_ESPECIE_MOVIMENTO = 'DEB' AND VALOR = 1000 AND ORIGEM = 'P'"),
              1);
    EXPECT_EQ(Movements(), 1);

    // The three marks side by side: O for the settled row, R for the bank's refusal, and null for
    // the title that was already settled, whose item stays open.
    EXPECT_EQ(Retorno(101).toString(), QStringLiteral("O"));
    EXPECT_EQ(Retorno(102).toString(), QStringLiteral("R"));
    EXPECT_TRUE(Retorno(103).isNull());
    // Joining the two columns checks both together, because a null in either makes the whole
    // expression null.
    EXPECT_EQ(Scalar("SELECT RETORNO || ' ' || DATA_PAGAMENTO FROM "
                     "VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE ID_ITEM_PAGAMENTO_TRANSF = 9001")
                  .toString(),
              QStringLiteral("O 2026-12-17"));
    // One refusal or one held row is enough to keep the batch from being finished, and here there
    // are both.
    EXPECT_EQ(Situacao(), QStringLiteral("R"));
}

// With codigo_origem set to 1 the whole file confirms a scheduling. Row 101 counts as accepted but
// leaves no payment and no mark, while the refused title and the refused transfer are marked R,
// giving Question(1, 2).
TEST_F(SettlementTest, ASchedulingConfirmationSettlesNothingAndMarksOnlyTheRefusals) {
    AddTitle(101);
    AddTitle(102);
    AddTransfer(9001);
    screen.codigo_origem = 1;
    Post(101);
    Post(102, QStringLiteral("REJEITADO"));
    Post(9001, QStringLiteral("REJEITADO"), QStringLiteral("T"));
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    EXPECT_EQ(ui.Lines(), QStringList{Question(1, 2, QStringLiteral("Yes"))});
    EXPECT_EQ(TitlePayments(), 0);
    EXPECT_EQ(Movements(), 0);
    EXPECT_TRUE(Retorno(101).isNull());
    EXPECT_EQ(Retorno(102).toString(), QStringLiteral("R"));
    EXPECT_EQ(Scalar("SELECT RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA").toString(),
              QStringLiteral("R"));
    EXPECT_EQ(Situacao(), QStringLiteral("R"));
}

// Here the rows themselves carry the scheduling mark, through the last argument of Post. The batch
// ends as F although no item was marked, since the state depends on there being no refusal or held
// row.
TEST_F(SettlementTest, ScheduledRowsWithoutRefusalsFinishTheBatch) {
    AddTitle(101);
    AddTitle(102);
    Post(101, QStringLiteral("OK"), QStringLiteral("D"), kPaid, 1);
    Post(102, QStringLiteral("OK"), QStringLiteral("D"), kPaid, 1);
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    EXPECT_EQ(ui.Lines(), QStringList{Question(2, 0, QStringLiteral("Yes"))});
    EXPECT_EQ(TitlePayments(), 0);
    EXPECT_EQ(Movements(), 0);
    EXPECT_TRUE(Retorno(101).isNull());
    EXPECT_EQ(Situacao(), QStringLiteral("F"));
}

// Checks that the database columns reach the slots with the right scale and the company's
// accounts. Neither row has a paid amount from the bank, so the liquid value is the title's own
// value.
TEST_F(SettlementTest, ChargesAndDiscountsAreRecordedWithTheirAccounts) {
    TitleSpec early; // paid two days before its original due date
    early.key = 101;
    early.vencimentoOriginal = QStringLiteral("2026-12-18");
    early.despesas = QStringLiteral("30.00");
    // The column holds 2.5, which type P makes a percentage: 25.00 on a title of 1000.00. With
    // type V the same number would be an amount of 2.50.
    early.desconto = QStringLiteral("2.5");
    early.tipoDesconto = QStringLiteral("P");
    early.dataDesconto = QStringLiteral("2026-12-20");
    early.descontoDiario = QStringLiteral("1.00");
    AddTitle(early);
    TitleSpec late; // six days late
    late.key = 102;
    late.valor = QStringLiteral("500.00");
    late.vencimentoOriginal = QStringLiteral("2026-12-10");
    late.despesas = QStringLiteral("4.00");
    late.multa = QStringLiteral("10.00");
    // Six days at 0.50 would be 3.00 of mora. The expenses hold slot 1 and the fine slot 2, so
    // those 3.00 appear nowhere in the record.
    late.moraDiaria = QStringLiteral("0.50");
    late.juros = QStringLiteral("2.00");
    late.taxaBoleto = QStringLiteral("1.50");
    AddTitle(late);
    Post(101);
    Post(102);
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    EXPECT_EQ(ui.Lines(), QStringList{Question(2, 0, QStringLiteral("Yes"))});
    // 2.5% of 1000.00, and 2 days of 1.00; gross 1000 - 30 + 25 + 2.
    EXPECT_EQ(Record(101), QStringLiteral("1000.00 997.00 30.00/3101 0.00/0 25.00/3104 2.00/3104"));
    // Expenses in slot 1; the fine (not the mora), interest and slip fee in slot 2.
    EXPECT_EQ(Record(102), QStringLiteral("500.00 482.50 4.00/3101 13.50/3102 0.00/0 0.00/0"));
    // The movement adds up the liquid values, 1000.00 + 500.00. The gross values would have given
    // 997.00 + 482.50.
    EXPECT_EQ(text::AmountToCents(Scalar("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO")),
              150000);
    EXPECT_EQ(Situacao(), QStringLiteral("F"));
}

// Company 2 has no ledger accounts, so each of its three titles fails on a different one. The
// failure costs just that row: the run goes on, title 104 is settled, and the question counts 1
// accepted and 3 rejected.
TEST_F(SettlementTest, AMissingLedgerAccountRejectsTheRowWithItsMessage) {
    TitleSpec expenses;
    expenses.key = 101;
    expenses.empresa = 2;
    expenses.despesas = QStringLiteral("5.00");
    AddTitle(expenses);
    TitleSpec fine;
    fine.key = 102;
    fine.empresa = 2;
    fine.vencimentoOriginal = QStringLiteral("2026-12-10");
    fine.multa = QStringLiteral("5.00");
    AddTitle(fine);
    TitleSpec mora;
    mora.key = 103;
    mora.empresa = 2;
    mora.vencimentoOriginal = QStringLiteral("2026-12-10");
    // Six days at 0.10 make 0.60 of mora. An amount above zero is needed for the account to be
    // missed.
    mora.moraDiaria = QStringLiteral("0.10");
    AddTitle(mora);
    AddTitle(104);
    // The rows are processed in the order in which they are posted, and the expected messages
    // follow that order.
    for (const qint64 key : {101, 102, 103, 104}) {
        Post(key);
    }
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    const QString prefix = QStringLiteral("[error] Não Esta parametrizada a Conta Contábil de ");
    const QString suffix = QStringLiteral(" no Cadastro de Empresa para a Empresa : 2");
    EXPECT_EQ(ui.Lines(), (QStringList{prefix + QStringLiteral("Despesa") + suffix,
                                       prefix + QStringLiteral("Multa") + suffix,
                                       prefix + QStringLiteral("Mora") + suffix,
                                       Question(1, 3, QStringLiteral("Yes"))}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                    "SEQUENCIAL_TITULO_PAGAR = 104"),
              1);
    EXPECT_EQ(TitlePayments(), 1);
    // A row rejected by the run itself keeps a null mark. R is written for the rows that the bank
    // refused.
    for (const qint64 key : {101, 102, 103}) {
        EXPECT_TRUE(Retorno(key).isNull()) << key;
    }
    EXPECT_EQ(Retorno(104).toString(), QStringLiteral("O"));
    EXPECT_EQ(Situacao(), QStringLiteral("R"));
}

TEST_F(SettlementTest, ASettledTitleAndAnOverPaymentAreRejectedWithoutARecord) {
    // A server whose open amount ignores the settlement date, so that a settled title with a
    // balance reaches the settlement's own check.
    Exec("DROP VIEW VANTO_FIN.V_TITULO_PAGAR_SALDO");
    // The open amount becomes the title's value less the gross value of its payments, whatever
    // DATA_BAIXA says. Title 102 thus shows 1000.00 open despite being settled, and title 103
    // shows 1000.00 - 300.00 = 700.00.
    Exec("CREATE VIEW VANTO_FIN.V_TITULO_PAGAR_SALDO AS SELECT T.SEQUENCIAL_TITULO_PAGAR, "
         "T.VALOR, 0 AS VALOR_BAIXADO, T.VALOR - COALESCE((SELECT SUM(PT.VALOR_BRUTO) FROM "
         "VANTO_FIN.PAGAMENTO_TITULO PT WHERE PT.SEQUENCIAL_TITULO_PAGAR = "
         "T.SEQUENCIAL_TITULO_PAGAR), 0) AS VALOR_ABERTO FROM VANTO_FIN.TITULO_PAGAR T");
    AddTitle(101);
    TitleSpec settled;
    settled.key = 102;
    settled.baixa = QStringLiteral("2026-12-01");
    AddTitle(settled);
    AddTitle(103);
    // 300.00 of title 103 was paid before: 700.00 remain.
    Exec("INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
         "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
         "VALUES (99, 103, 300, 300, '2026-12-01')");
    Post(101);
    // Both failing rows carry later dates than row 101. If a rejected row could set the movement's
    // date, the check below would find the 17th or the 18th.
    Post(102, QStringLiteral("OK"), QStringLiteral("D"), QDate(2026, 12, 17));
    Post(103, QStringLiteral("OK"), QStringLiteral("D"), QDate(2026, 12, 18));
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    // Title 103 fails because its payment of 1000.00 exceeds the 700.00 still open. Both rows are
    // counted as rejected, and the run still reaches its question.
    EXPECT_EQ(ui.Lines(),
              (QStringList{QStringLiteral("[error] O Título Numero: NF-102 e Chave:102, já está "
                                          "baixado, por favor verifique!"),
                           QStringLiteral("[error] O Valor do Título Numero: NF-103 e Chave:103, "
                                          "é menor que o valor de seu pagamento!"),
                           Question(1, 2, QStringLiteral("Yes"))}));
    EXPECT_FALSE(screen.b_processa);
    // The earlier payment of title 103 stands under movement 99, so filtering on movement 1 leaves
    // the payments of this run.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                    "SEQUENCIAL_MOVIMENTO_BANCARIO = 1"),
              1);
    EXPECT_EQ(Retorno(101).toString(), QStringLiteral("O"));
    EXPECT_TRUE(Retorno(102).isNull());
    EXPECT_TRUE(Retorno(103).isNull());
    // The movement is dated by the last title it settles, not by a rejected row.
    EXPECT_EQ(Scalar("SELECT DATA FROM VANTO_FIN.MOVIMENTO_BANCARIO").toString(),
              QStringLiteral("2026-12-16"));
    EXPECT_EQ(text::AmountToCents(Scalar("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO")),
              100000);
    EXPECT_EQ(Situacao(), QStringLiteral("R"));
}

// An emission date after the payment date is treated as harder than a missing account: it undoes
// the whole run, including title 101, which came first in the grid. Settle returns normally here,
// without an Abort, and does not reach the closing question.
TEST_F(SettlementTest, APaymentBeforeTheEmissionDateUndoesTheWholeRun) {
    AddTitle(101);
    TitleSpec future;
    future.key = 102;
    future.emissao = QStringLiteral("2026-12-20");
    AddTitle(future);
    AddTitle(103);
    Post(101);
    Post(102);
    Post(103);
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    EXPECT_EQ(ui.Lines(),
              QStringList{QStringLiteral("[error] O Título Chave:102, possui data de emissão maior "
                                         "que a data do pagamento!\\rEmissão: 20/12/2026\\rData "
                                         "Pagamento: 16/12/2026")});
    // The flag stays set, so the operator can process the same load again after the title is
    // corrected.
    EXPECT_TRUE(screen.b_processa);
    ExpectNothingWritten({101, 102, 103});
}

// The question comes after the work is done and before it is committed, so No has to undo payments
// and marks that are already written. The second run then starts from the same grid without a new
// load.
TEST_F(SettlementTest, AnsweringNoUndoesTheRunAndAllowsItAgain) {
    AddTitle(101);
    AddTitle(102);
    Post(101);
    Post(102, QStringLiteral("REJEITADO"));
    {
        // The scope ends before the second one begins, so each run has its own answers and its own
        // list of lines.
        HeadlessScope ui({QStringLiteral("no")});
        Settle(screen);
        EXPECT_EQ(ui.Lines(), QStringList{Question(1, 1, QStringLiteral("No"))});
    }
    EXPECT_TRUE(screen.b_processa);
    ExpectNothingWritten({101, 102});

    HeadlessScope again({QStringLiteral("yes")});
    Settle(screen);
    EXPECT_EQ(Retorno(101).toString(), QStringLiteral("O"));
    // The undone run's number comes back on SQLite; a server's sequence leaves it out.
    EXPECT_EQ(Scalar("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM VANTO_FIN.MOVIMENTO_BANCARIO")
                  .toLongLong(),
              vanto::testing::TestDatabase::OnPostgres() ? 2 : 1);
}

// ---------------------------------------------------------------------------------------------
// A database that refuses: every statement of the run failing in turn
// ---------------------------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // The statement refused: its event ("COMMIT": the commit of a run that wrote to the table)
    // and table, and the condition that picks it out.
    const char* event;
    // The name VANTO.SEQUENCES also selects a different way of failing on PostgreSQL, where the
    // sequence is exhausted instead of a statement being refused.
    const char* table;
    // A condition such as NEW.RETORNO = 'R' lets one table serve several cases: the update that
    // settles an item passes, and the one that rejects an item fails.
    const char* when;
    // The part of the message that says what the run was doing.
    const char* doing;
    // Every line of the file accepted: the batch is then marked finished rather than returned.
    bool everyLineAccepted = false;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// Whether the database refuses the statement alone (ABORT) or undoes the whole transaction
// itself (ROLLBACK, as a full disk or an I/O error does).
class DatabaseRefusalTest
    : public SettlementTest,
      public ::testing::WithParamInterface<std::tuple<RefusalCase, const char*>> {};

// For each statement of the run that can fail, the same things must hold: one error message, an
// Abort, no open transaction, the flag still set and a database equal to the one before. The rows
// are chosen so that every refused statement is really reached.
TEST_P(DatabaseRefusalTest, StopsTheRunAndLeavesTheDatabaseAsItWas) {
    const auto& [refusal, raise] = GetParam();
    TitleSpec late; // a title with charges, so that every slot is written
    late.key = 101;
    late.vencimentoOriginal = QStringLiteral("2026-12-10");
    late.multa = QStringLiteral("10.00");
    late.remessa = QStringLiteral("1010.00");
    AddTitle(late);
    AddTitle(102);
    AddTransfer(9001);
    AddTransfer(9002);
    // 1010.00 is the title's 1000.00 plus the fine of 10.00, and it equals the remittance amount,
    // so the row is not held back and the title payment is attempted.
    PostPaid(101, 101000);
    // The cases on state F need a run without refusals, because one rejected row makes the batch R
    // and the refused statement would then never be issued.
    if (!refusal.everyLineAccepted) {
        Post(102, QStringLiteral("REJEITADO"));
    }
    Post(9001, QStringLiteral("OK"), QStringLiteral("T"));
    if (!refusal.everyLineAccepted) {
        Post(9002, QStringLiteral("REJEITADO"), QStringLiteral("T"));
    }
    // Taken before the refusal is installed and compared after it is removed, so whatever the
    // refusal itself adds to the database cannot show up as a difference.
    const QString before = Dump();
    const QString table = QString::fromLatin1(refusal.table);
    // The server takes keys from real sequences, which no trigger watches: there an exhausted
    // sequence refuses the key.
    const bool exhaustSequence =
        vanto::testing::TestDatabase::OnPostgres() && table == QLatin1String("VANTO.SEQUENCES");
    // The operator has confirmed the run when its commit is refused.
    const bool atCommit = QLatin1String(refusal.event) == QLatin1String("COMMIT");
    // The pairing with ROLLBACK would repeat the ABORT one, so the commit case runs once.
    if (atCommit && QLatin1String(raise) == QLatin1String("ROLLBACK")) {
        GTEST_SKIP() << "a refused commit always undoes the whole transaction";
    }
    QString words = QStringLiteral("falha injetada");
    if (exhaustSequence) {
        // After setval to 1 the next key would be 2, and the new maximum of 1 forbids it. The
        // order matters, because PostgreSQL does not accept a maximum below the sequence's current
        // value.
        Exec("SELECT setval('VANTO_FIN.SQ_MOVIMENTO_BANCARIO', 1)");
        Exec("ALTER SEQUENCE VANTO_FIN.SQ_MOVIMENTO_BANCARIO MAXVALUE 1");
        words = QStringLiteral("reached maximum value");
    } else if (atCommit) {
        // The call returns the words to look for, since a refused commit need not report the
        // injected text itself.
        words = db.RefuseCommit(QStringLiteral("TG_FALHA"), table, words);
    } else {
        // The last argument picks the harsher form, in which the database has already ended the
        // transaction when the error arrives. The run then has nothing left to roll back and must
        // still report the first error.
        db.Refuse(QStringLiteral("TG_FALHA"), QString::fromLatin1(refusal.event), table,
                  QString::fromLatin1(refusal.when), words,
                  QLatin1String(raise) == QLatin1String("ROLLBACK"));
    }
    HeadlessScope ui({QStringLiteral("yes")});

    // A database failure leaves Settle by exception. Answering No, or a title with a late emission
    // date, ends it with a normal return.
    EXPECT_THROW(Settle(screen), Abort);

    // One message (after the final question, for the commit): what the run was doing, the
    // database's words, and that nothing was kept.
    const QStringList lines = ui.Lines();
    // A refused commit comes after the question, so there are two lines, the question and then the
    // error. In the other cases the error is the single line. The test stops here on a mismatch,
    // since the next line takes the last entry.
    ASSERT_EQ(lines.size(), atCommit ? 2 : 1) << lines.join(u'\n').toStdString();
    const QString& message = lines.last();
    // The message begins with what the run was doing and the database's words come after that, so
    // the start, the middle and the end are checked apart.
    EXPECT_TRUE(message.startsWith(QStringLiteral("[error] ") + QString::fromUtf8(refusal.doing)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(words)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(
        "Atenção! O pagamento eletrônico de Sequencial 500 não foi processado: nada do arquivo de "
        "retorno foi gravado.\\rProcesso cancelado ...")))
        << message.toStdString();
    // This is wording for titles that were settled, and it must not appear when nothing was kept.
    EXPECT_FALSE(message.contains(QStringLiteral("teve títulos baixados")));
    // The unused answer proves that the question was not asked. Just the commit case consumes it.
    EXPECT_EQ(ui.Service().RemainingAnswers(),
              atCommit ? QStringList() : QStringList{QStringLiteral("yes")});
    EXPECT_TRUE(screen.b_processa);
    EXPECT_FALSE(InTransaction());
    if (exhaustSequence) {
        Exec("ALTER SEQUENCE VANTO_FIN.SQ_MOVIMENTO_BANCARIO NO MAXVALUE");
    } else if (atCommit) {
        db.DropCommitRefusal(QStringLiteral("TG_FALHA"), table);
    } else {
        db.DropRefusal(QStringLiteral("TG_FALHA"), table);
    }
    // Comparing every table also catches a change in places the other tests do not look at, such
    // as the transfers.
    EXPECT_EQ(Dump(), before);
}

// Eleven refusals times two ways of failing make 22 tests, of which the commit with ROLLBACK is
// skipped. The order of the list says nothing about the order of the statements in the run.
INSTANTIATE_TEST_SUITE_P(
    Settlement, DatabaseRefusalTest,
    ::testing::Combine(
        ::testing::Values(
            RefusalCase{"movement_key", "UPDATE", "VANTO.SEQUENCES", "1 = 1",
                        "Erro ao obter a chave do movimento bancário"},
            RefusalCase{"title_payment", "INSERT", "VANTO_FIN.PAGAMENTO_TITULO", "1 = 1",
                        "Erro ao lançar o Pagamento Eletrônico referente ao título numero: "
                        "\"NF-101\" e Chave: \"101\"! (VANTO_FIN.PAGAMENTO_TITULO)"},
            RefusalCase{"title_closed", "UPDATE", "VANTO_FIN.TITULO_PAGAR", "1 = 1",
                        "Erro ao lançar o Pagamento Eletrônico referente ao título numero: "
                        "\"NF-101\""},
            RefusalCase{"item_settled", "UPDATE", "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                        "NEW.RETORNO = 'O'",
                        "Erro ao marcar como baixado o item 101 "
                        "(VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO)."},
            RefusalCase{"item_rejected", "UPDATE", "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                        "NEW.RETORNO = 'R'",
                        "Erro ao marcar como rejeitado o item 102 "
                        "(VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO)."},
            RefusalCase{"transfer_settled", "UPDATE", "VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA",
                        "NEW.RETORNO = 'O'",
                        "Erro ao baixar a transferência 9001 "
                        "(VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA)."},
            RefusalCase{"transfer_rejected", "UPDATE", "VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA",
                        "NEW.RETORNO = 'R'",
                        "Erro ao marcar como rejeitado o item 9002 "
                        "(VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA)."},
            RefusalCase{"movement", "INSERT", "VANTO_FIN.MOVIMENTO_BANCARIO", "1 = 1",
                        "Problema ao gerar o movimento bancário. (VANTO_FIN.MOVIMENTO_BANCARIO)"},
            RefusalCase{"batch_returned", "UPDATE", "VANTO_FIN.PAGAMENTO_ELETRONICO",
                        "NEW.SITUACAO = 'R'",
                        "Erro ao gravar a situação do pagamento eletrônico 500 "
                        "(VANTO_FIN.PAGAMENTO_ELETRONICO)."},
            RefusalCase{"batch_finished", "UPDATE", "VANTO_FIN.PAGAMENTO_ELETRONICO",
                        "NEW.SITUACAO = 'F'",
                        "Erro ao gravar a situação do pagamento eletrônico 500 "
                        "(VANTO_FIN.PAGAMENTO_ELETRONICO).",
                        true},
            RefusalCase{"commit", "COMMIT", "VANTO_FIN.MOVIMENTO_BANCARIO", "",
                        "Erro ao confirmar a transação (COMMIT)."}),
        ::testing::Values("ABORT", "ROLLBACK")),
    [](const auto& test) {
        // Gives names such as title_payment_ROLLBACK. The second part is needed because test names
        // within a suite have to be unique.
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param);
    });

// Without the sequence no movement key can be drawn, and the operator should read which sequence
// is absent. The run must stop as it does for any other database error, with the flag still set.
TEST_F(SettlementTest, AMissingSequenceIsNamedAndNothingIsKept) {
    if (vanto::testing::TestDatabase::OnPostgres()) {
        // With the view that shows it as a row.
        Exec("DROP SEQUENCE VANTO_FIN.SQ_MOVIMENTO_BANCARIO CASCADE");
    } else {
        Exec("DELETE FROM VANTO.SEQUENCES");
    }
    AddTitle(101);
    Post(101);
    HeadlessScope ui({QStringLiteral("yes")});

    EXPECT_THROW(Settle(screen), Abort);

    ASSERT_EQ(ui.Lines().size(), 1);
    EXPECT_TRUE(ui.Lines()[0].contains(
        QStringLiteral("Sequence VANTO_FIN.SQ_MOVIMENTO_BANCARIO não existe!\\r")))
        << ui.Lines()[0].toStdString();
    EXPECT_TRUE(screen.b_processa);
    EXPECT_FALSE(InTransaction());
    EXPECT_EQ(TitlePayments(), 0);
    EXPECT_EQ(Situacao(), QStringLiteral("E"));
    EXPECT_TRUE(Retorno(101).isNull());
}

// Another operator's session holds the database's write lock for the whole run.
class LockedDatabaseTest : public SettlementTest {
public:
    // The database is a file because a second connection has to open it. The timeout of 100
    // milliseconds makes the locked write fail quickly instead of waiting for the other session.
    LockedDatabaseTest() : SettlementTest(File(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=100")) {}
    ~LockedDatabaseTest() override { QFile::remove(File()); }

    // Static because the constructor calls it before the base class exists. The process number
    // keeps test programs that run at the same time from sharing a file.
    static QString File() {
        return QDir::temp().filePath(QStringLiteral("vanto-settlement-lock-%1.sqlite")
                                         .arg(QCoreApplication::applicationPid()));
    }
};

// Checks that a lock is reported as a lock, that the failed run leaves nothing behind, and that
// the same grid settles as soon as the lock is gone.
TEST_F(LockedDatabaseTest, ALockHeldByAnotherSessionStopsTheRunAndSaysSo) {
    AddTitle(101);
    Post(101);
    const QString before = Dump();
    {
        // The connection needs a name of its own, since adding one under an existing name would
        // replace that connection.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-operator"));
        other.setDatabaseName(File());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take no lock until its
        // first statement, and the run would go through.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        {
            HeadlessScope ui({QStringLiteral("yes")});
            EXPECT_THROW(Settle(screen), Abort);
            ASSERT_EQ(ui.Lines().size(), 1);
            EXPECT_TRUE(ui.Lines()[0].contains(QStringLiteral("database is locked")))
                << ui.Lines()[0].toStdString();
            // A key that cannot be drawn because of a lock must not be explained as a sequence
            // that does not exist.
            EXPECT_FALSE(ui.Lines()[0].contains(QStringLiteral("não existe")));
        }
        EXPECT_TRUE(screen.b_processa);
        EXPECT_FALSE(InTransaction());
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    // Qt expects that no query or database object still uses a connection when it is removed. The
    // block above ends the life of both before this line.
    QSqlDatabase::removeDatabase(QStringLiteral("other-operator"));
    EXPECT_EQ(Dump(), before);

    // Once the other session let go, the same load settles.
    HeadlessScope ui({QStringLiteral("yes")});
    EXPECT_EQ(Settle(screen), SettlementOutcome::Kept);
    EXPECT_EQ(Retorno(101).toString(), QStringLiteral("O"));
}

// ---------------------------------------------------------------------------------------------
// The amounts the bank debited
// ---------------------------------------------------------------------------------------------

TEST_F(SettlementTest, TheCashPaidIsBookedAndTheTitlesClose) {
    // The bank paid 1023.00: the 1000.00 of the title, the fine of 20.00 and six days at 0.50,
    // which is 3.00. The remittance amount is the same, so the row is accepted.
    TitleSpec late; // six days late: a fine and six days of mora
    late.key = 101;
    late.vencimentoOriginal = QStringLiteral("2026-12-10");
    late.multa = QStringLiteral("20.00");
    late.moraDiaria = QStringLiteral("0.50");
    late.remessa = QStringLiteral("1023.00");
    AddTitle(late);
    TitleSpec early; // paid within its discount date
    early.key = 102;
    early.valor = QStringLiteral("2000.00");
    // Type V makes this an amount, so the bank pays 2000.00 - 50.00 = 1950.00, which is again what
    // the remittance asked for.
    early.desconto = QStringLiteral("50.00");
    early.tipoDesconto = QStringLiteral("V");
    early.dataDesconto = QStringLiteral("2026-12-20");
    early.remessa = QStringLiteral("1950.00");
    AddTitle(early);
    PostPaid(101, 102300);
    PostPaid(102, 195000);
    HeadlessScope ui({QStringLiteral("yes")});

    EXPECT_EQ(Settle(screen), SettlementOutcome::Kept);

    EXPECT_EQ(ui.Lines(), QStringList{Question(2, 0, QStringLiteral("Yes"))});
    // Liquid is the cash, gross what it writes off: the face value in both.
    EXPECT_EQ(Record(101), QStringLiteral("1023.00 1000.00 20.00/3102 3.00/3103 0.00/0 0.00/0"));
    // Working back from the cash gives the face values: 1023.00 - 20.00 - 3.00 = 1000.00 for the
    // first title and 1950.00 + 50.00 = 2000.00 for this one.
    EXPECT_EQ(Record(102), QStringLiteral("1950.00 2000.00 0.00/0 0.00/0 50.00/3104 0.00/0"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"), 0);
    // A settlement date alone would not prove that the amounts match. The open amount also has to
    // be down to zero, which depends on the gross value being the full face value.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.TITULO_PAGAR WHERE "
                    "VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR) > 0"),
              0);
    // The movement is what the bank debited: the sum of the file's amounts.
    EXPECT_EQ(text::AmountToCents(Scalar("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO")),
              102300 + 195000);
    EXPECT_EQ(Situacao(), QStringLiteral("F"));
}

// Each case sends title 101 out for 18450.00 and lets the bank report another amount, next to an
// undisputed title 102. Row 101 is counted as held, leaves no payment or mark and does not stop
// row 102.
TEST_F(SettlementTest, LinesHeldBackAreListedCountedAndNeverSettled) {
    struct Case {
        const char* name;
        qint64 paid;
        RowHold hold;
    };
    // Another amount than the file asked for, seen by the reader or only at processing time;
    // and a title the bank paid after it was settled elsewhere.
    const Case cases[] = {
        {"one_real", 100, RowHold::AmountDiffers},
        {"nothing", 0, RowHold::None},
        {"too_much", 9999999, RowHold::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the rows of the previous one are cleared before each
        // run, payments and items before the titles that they refer to. The movement sequence is
        // not reset, which is why no check here uses its number.
        Exec("DELETE FROM VANTO_FIN.PAGAMENTO_TITULO");
        Exec("DELETE FROM VANTO_FIN.MOVIMENTO_BANCARIO");
        Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE");
        Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR");
        Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E'");
        screen.Q_Retorno.Clear();
        // The previous run was kept and cleared the flag, so it is set again as a new load would
        // do.
        screen.b_processa = true;
        TitleSpec held;
        held.key = 101;
        held.valor = QStringLiteral("18450.00");
        held.remessa = QStringLiteral("18450.00");
        AddTitle(held);
        AddTitle(102);
        PostPaid(101, c.paid, c.hold);
        PostPaid(102, 100000);
        HeadlessScope ui({QStringLiteral("yes")});

        EXPECT_EQ(Settle(screen), SettlementOutcome::Kept);

        // One accepted, none rejected, one held. A held row is not a rejection, so it has a line
        // of its own in the question.
        EXPECT_EQ(ui.Lines(), QStringList{Question(1, 0, QStringLiteral("Yes"), 1)});
        EXPECT_EQ(Record(101), QStringLiteral("(none)"));
        EXPECT_TRUE(Retorno(101).isNull());
        EXPECT_EQ(Retorno(102).toString(), QStringLiteral("O"));
        // Just title 102 enters the movement. The amount that the bank reported for the held row
        // is not included.
        EXPECT_EQ(text::AmountToCents(Scalar("SELECT VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO")),
                  100000);
        // An item left open: the batch is not finished.
        EXPECT_EQ(Situacao(), QStringLiteral("R"));
    }
}

// The reader found the title settled and passes that on as a hold, so the warning has to name it
// although the run settles nothing. The question is still asked, with 0 accepted and 1 held.
TEST_F(SettlementTest, ATitleTheReaderFoundSettledIsNamedAndNotBooked) {
    TitleSpec twice; // sent in two payments: the other one settled it
    twice.key = 101;
    twice.baixa = QStringLiteral("2026-12-01");
    AddTitle(twice);
    PostPaid(101, 100000, RowHold::TitleAlreadySettled);
    HeadlessScope ui({QStringLiteral("yes")});

    Settle(screen);

    EXPECT_EQ(ui.Lines(),
              (QStringList{QStringLiteral("[warning] Atenção! O banco pagou títulos que já estavam "
                                          "baixados; nada foi lançado para eles:\\rO Título "
                                          "Numero: NF-101 e Chave:101\\rVerifique com o banco a "
                                          "devolução desses pagamentos."),
                           Question(0, 0, QStringLiteral("Yes"), 1)}));
    EXPECT_EQ(TitlePayments(), 0);
    // With no title settled no movement is booked either, so an empty run does not leave a
    // movement of zero.
    EXPECT_EQ(Movements(), 0);
    EXPECT_TRUE(Retorno(101).isNull());
}

// The grid still says that row 101 is payable, but its item was marked by the first run. The
// second run counts the row as accepted and gives no warning, yet the totals stay at one payment
// and one movement.
TEST_F(SettlementTest, AFileAnotherOperatorSettledMeanwhileBooksNothingTwice) {
    AddTitle(101);
    Post(101);
    {
        HeadlessScope ui({QStringLiteral("yes")});
        ASSERT_EQ(Settle(screen), SettlementOutcome::Kept);
    }
    // The same loaded grid processed again, as a second operator's screen would.
    screen.b_processa = true;
    HeadlessScope ui({QStringLiteral("yes")});
    Settle(screen);
    EXPECT_EQ(ui.Lines(), QStringList{Question(1, 0, QStringLiteral("Yes"))});
    EXPECT_EQ(TitlePayments(), 1);
    EXPECT_EQ(Movements(), 1);
}

// The parameter is the operator's decision: true answers Yes and keeps the run, false answers No
// and undoes it.
class HostTransactionTest : public SettlementTest, public ::testing::WithParamInterface<bool> {};

// The caller may already have a transaction open with work of its own. The run has to undo its own
// part without touching that work, and must leave the decision to commit to the caller.
TEST_P(HostTransactionTest, TheHostsPendingWorkIsNeitherCommittedNorUndone) {
    const bool keep = GetParam();
    AddTitle(101);
    Post(101);
    // Opened before Settle and followed by a row of the caller's own. Bank 999 serves as the
    // trace: it must survive both answers.
    ASSERT_TRUE(db.Db().transaction());
    Exec("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (999, 'PENDENTE DO HOST')");
    {
        HeadlessScope ui({keep ? QStringLiteral("yes") : QStringLiteral("no")});
        Settle(screen);
    }
    // The transaction is still open after the run, even after Yes. If the run had committed, the
    // caller could no longer take its own row back.
    EXPECT_TRUE(InTransaction());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.BANCO WHERE CODIGO_BANCO = 999"), 1);
    EXPECT_EQ(TitlePayments(), keep ? 1 : 0);
    EXPECT_EQ(screen.b_processa, !keep);

    // The host decides about its own work, and ours goes with it when kept.
    ASSERT_TRUE(db.Db().commit());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.BANCO WHERE CODIGO_BANCO = 999"), 1);
    EXPECT_EQ(TitlePayments(), keep ? 1 : 0);
    EXPECT_EQ(Movements(), keep ? 1 : 0);
    // For a kept run the batch reaches F, since its single row was accepted. For an undone run it
    // stays at E even after the caller's commit.
    EXPECT_EQ(Situacao(), keep ? QStringLiteral("F") : QStringLiteral("E"));
}

INSTANTIATE_TEST_SUITE_P(Settlement, HostTransactionTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "kept" : "undone"; });

// The other side of joining the caller's transaction: a kept run is not final until the caller
// commits, so a rollback takes away its payments and marks together with the row of bank 999.
TEST_F(SettlementTest, TheHostsRollbackTakesAKeptRunWithIt) {
    AddTitle(101);
    Post(101);
    ASSERT_TRUE(db.Db().transaction());
    Exec("INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (999, 'PENDENTE DO HOST')");
    HeadlessScope ui({QStringLiteral("yes")});
    Settle(screen);
    ASSERT_TRUE(db.Db().rollback());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.BANCO WHERE CODIGO_BANCO = 999"), 0);
    ExpectNothingWritten({101});
}

TEST_F(SettlementTest, BatchesOfDifferentPayingAccountsAreRefusedBeforeAnyWrite) {
    // Account 20 belongs to the same bank 237 as account 10. The bank check therefore passes, and
    // the difference between the accounts is what stops the run.
    AddBatch(600, 20);
    data::KeyListAdd(1, 600);
    screen.Label7 = QStringLiteral("500, 600");
    AddTitle(101);
    TitleSpec other;
    other.key = 601;
    other.batch = 600;
    AddTitle(other);
    Post(101);
    Post(601);
    HeadlessScope ui({QStringLiteral("yes")});

    EXPECT_THROW(Settle(screen), Abort);

    EXPECT_EQ(ui.Lines(),
              QStringList{QStringLiteral("[warning] Os pagamentos eletrônicos \"500\", \"600\" "
                                         "pertencem a contas correntes diferentes! Processe um "
                                         "arquivo por conta.")});
    // The answer is still in the queue, so the refusal came before the closing question.
    EXPECT_EQ(ui.Service().RemainingAnswers(), QStringList{QStringLiteral("yes")});
    EXPECT_TRUE(screen.b_processa);
    ExpectNothingWritten({101, 601});
    // ExpectNothingWritten looks at batch 500, so the second batch needs a check of its own.
    EXPECT_EQ(Situacao(600), QStringLiteral("E"));
}

// The change goes through the fixture, so a case can alter the database, the screen or the key
// list before the run. The message must be the single line shown.
struct BatchCheckCase {
    const char* name;
    std::function<void(SettlementTest&)> arrange;
    QString message;
};

void PrintTo(const BatchCheckCase& c, std::ostream* out) {
    *out << c.name;
}

class BatchCheckTest : public SettlementTest,
                       public ::testing::WithParamInterface<BatchCheckCase> {};

// The batch checks come ahead of all writing, so a failure has to leave the database and the flag
// as they were.
TEST_P(BatchCheckTest, StopsBeforeAnyWrite) {
    AddTitle(101);
    Post(101);
    // Runs after the common title and row are in place, so each case starts from a run that would
    // otherwise succeed and breaks one thing.
    GetParam().arrange(*this);
    HeadlessScope ui({QStringLiteral("yes")});

    EXPECT_THROW(Settle(screen), Abort);

    EXPECT_EQ(ui.Lines(), QStringList{GetParam().message});
    EXPECT_TRUE(screen.b_processa);
    ExpectNothingWritten({101});
}

INSTANTIATE_TEST_SUITE_P(
    Settlement, BatchCheckTest,
    ::testing::Values(
        BatchCheckCase{"unknown_batch", [](SettlementTest&) { data::KeyListAdd(1, 777); },
                       QStringLiteral("[warning] O pagamento eletrônico \"777\" não encontrado! ")},
        BatchCheckCase{
            "other_bank",
            [](SettlementTest& fixture) { fixture.screen.edtBanco = QStringLiteral("341"); },
            QStringLiteral("[warning] \"ATENÇÃO: O pagamento eletrônico de chave "
                           "\"500\" não pertence ao banco: 341. Por favor, "
                           "verifique!\"")},
        BatchCheckCase{
            "two_rows",
            [](SettlementTest& fixture) {
                // A branch register without a key, holding the batch's branch under two banks.
                if (vanto::testing::TestDatabase::OnPostgres()) {
                    // The server's views stand on the table: only its key goes.
                    fixture.Exec("DELETE FROM VANTO_FIN.AGENCIA");
                    // With the key in place a second row for branch 1 would be refused, and the
                    // situation of the test could not be set up.
                    fixture.Exec("ALTER TABLE VANTO_FIN.AGENCIA DROP CONSTRAINT AGENCIA_PKEY");
                } else {
                    fixture.Exec("DROP TABLE VANTO_FIN.AGENCIA");
                    fixture.Exec("CREATE TABLE VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA INTEGER, "
                                 "CODIGO_BANCO INTEGER, CODIGO_AGENCIA VARCHAR(10))");
                }
                // Batch 500 belongs to account 10, which is at branch 1. Two rows for that branch,
                // one under bank 237 and one under 341, make the lookup of one batch return two
                // rows, which the run refuses as ambiguous.
                fixture.Exec("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
                             "CODIGO_AGENCIA) VALUES (1, 237, '1234')");
                fixture.Exec("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
                             "CODIGO_AGENCIA) VALUES (1, 341, '1234')");
            },
            QStringLiteral("[warning] O pagamento eletrônico \"500\" deve pertencer a mesma "
                           "data de pagamento ou conta corrente! ")}),
    [](const auto& test) { return std::string(test.param.name); });

// The run has to stop when the bank of the batch has no settlement parameters, because the kind of
// settlement and the codes of the movement come from there.
TEST_F(SettlementTest, AMissingParameterStopsWithItsMessage) {
    AddBatch(700, 30); // bank 341 has no settlement parameters
    data::KeyListClear(1);
    data::KeyListAdd(1, 700);
    // Set to the bank of account 30. Left at 237, the run would stop earlier with the message
    // about the wrong bank.
    screen.edtBanco = QStringLiteral("341");
    AddTitle(101);
    Post(101);
    // No answer is queued, since the run must stop before it asks anything.
    HeadlessScope ui;

    EXPECT_THROW(Settle(screen), Abort);

    EXPECT_EQ(ui.Lines(), QStringList{QStringLiteral(
                              "[error] Não existe Parâmetro de Pagamento Eletrônico cadastrado "
                              "para o Código Banco '341'!")});
    EXPECT_TRUE(screen.b_processa);
    ExpectNothingWritten({101});
}

// With an empty key list there is nothing to process. This differs from the other aborted runs in
// that the flag is cleared: trying again with the same load could not succeed.
TEST_F(SettlementTest, NoBatchFoundEndsWithTheButtonDisabled) {
    data::KeyListClear(1);
    AddTitle(101);
    Post(101);
    HeadlessScope ui;

    EXPECT_THROW(Settle(screen), Abort);

    EXPECT_EQ(ui.Lines(), QStringList{QStringLiteral(
                              "[warning] Atenção! O pagamento eletrônico de Sequencial 500 não "
                              "teve nenhum título encontrado!\\rProcesso Finalizado...")});
    EXPECT_FALSE(screen.b_processa);
    ExpectNothingWritten({101});
}

// A title that two items of one return pay: the first settles it, the second finds it settled
// and books nothing, whether the two rows are read together or far apart in the file.
class TitlePaidTwiceInOneReturnTest : public SettlementTest,
                                      public ::testing::WithParamInterface<int> {};

// Both items are in the same batch and title 101 is open when the run starts, so the second
// payment can be caught just by taking into account what this run has already settled.
TEST_P(TitlePaidTwiceInOneReturnTest, TheSecondItemFindsTheTitleSettled) {
    const int rowsBetween = GetParam();
    AddTitle(101);
    // The title's second item, as when it was sent in a second modality row.
    Exec("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
         "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
         "VALUES (9101, :p, 101, 101)",
         {{QStringLiteral("p"), kBatch}});
    Post(101);
    for (int i = 0; i < rowsBetween; ++i) {
        // The keys run from 1000 to 1249 at most, clear of title 101 and of item 9101.
        AddTitle(1000 + i);
        Post(1000 + i);
    }
    Post(9101);
    HeadlessScope ui({QStringLiteral("yes")});

    EXPECT_EQ(Settle(screen), SettlementOutcome::Kept);

    // Just the first line is compared, because the question that follows has a different accepted
    // count for each parameter.
    EXPECT_EQ(ui.Lines().first(),
              QStringLiteral("[warning] Atenção! O banco pagou títulos que já estavam baixados; "
                             "nada foi lançado para eles:\\rO Título Numero: NF-101 e Chave:101"
                             "\\rVerifique com o banco a devolução desses pagamentos."));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE "
                    "SEQUENCIAL_TITULO_PAGAR = 101"),
              1);
    // Each title in between is settled once and title 101 once, so 250 rows in between give 251
    // payments. A second payment of 101 would make 252.
    EXPECT_EQ(TitlePayments(), 1 + rowsBetween);
    EXPECT_EQ(Retorno(101).toString(), QStringLiteral("O"));
    // The second item stays unmarked, so the payment that has to be claimed back remains visible
    // as open.
    EXPECT_TRUE(Retorno(9101).isNull());
}

// 0 puts the two rows next to each other and 250 sets them far apart, so remembering just the
// previous row would not be enough to pass both.
INSTANTIATE_TEST_SUITE_P(Settlement, TitlePaidTwiceInOneReturnTest, ::testing::Values(0, 250));

} // namespace
} // namespace vanto::returns
