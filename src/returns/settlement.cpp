/*
 * Settles a loaded return file as one database transaction: everything it writes is committed
 * together or rolled back together. Control enters at Settle, which builds a Settlement for the
 * run; its Run checks the batches and reads the bank's parameters before opening the transaction.
 * The grid's rows are then taken in slices: ReadSlice locks and reads the titles of a slice,
 * SettleRow decides what becomes of a row, and ComputeTitleAmounts splits a title's payment into
 * surcharges and discounts. The rows leave counters and a running total behind, from which the
 * bank movement, the situation of the batches and the final question to the operator are made.
 * Rows must come before the movement, and the movement before the commit, because title payments
 * carry the movement's key from the start.
 */
#include "returns/settlement.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/row_lock.h"
#include "data/services.h"
#include "data/transaction.h"
#include "returns/return_screen.h"
#include "returns/settlement_detail.h"
#include "screens/progress.h"
#include "text/money.h"
#include "text/text.h"
#include "vantofin/ui.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vanto::returns {

// ---------------------------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------------------------

namespace detail {

namespace {

// Multiplies with an overflow check. Signed overflow is undefined in C++, so the product is
// refused with an error rather than let a wrapped amount reach a discount.
qint64 Multiply(qint64 a, qint64 b) {
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw Error(QStringLiteral("Valor fora do limite: %1 x %2").arg(a).arg(b));
    }
    return product;
}

// numerator / denominator rounded half away from zero; denominator > 0.
qint64 DivideRounded(qint64 numerator, qint64 denominator) {
    // Integer division cuts toward zero, so the remainder decides whether to step one further out.
    // With denominator 100, 250 gives quotient 2 and remainder 50; twice 50 reaches 100, so the
    // result is 3. For -250 the same steps give -3.
    const qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    const qint64 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice >= denominator) {
        return numerator < 0 ? quotient - 1 : quotient + 1;
    }
    return quotient;
}

} // namespace

// Works in whole cents. valor is the net amount paid; up to two surcharges and two discounts are
// placed in numbered slots with their accounts, and the gross amount is worked back from them at
// the end. An early return with missing set means the later slots and valorBruto were not worked
// out.
TitleAmounts ComputeTitleAmounts(const TitleCharges& title, const QDate& paymentDate) {
    TitleAmounts p;
    p.valorLiquido = title.valor;

    // An account check that fails leaves the amounts half built: the caller must stop.
    const auto accountSet = [&p](qint64 account, MissingAccount kind) {
        // Zero counts as no account: ReadSlice turns a null account column into 0, so an unfilled
        // parameter ends up here as missing.
        if (account > 0) {
            return true;
        }
        p.missing = kind;
        return false;
    };

    // Expenses take the first slot before lateness is looked at, and this decides where the fine
    // and the mora may go below. An account is asked for only when the amount is positive.
    if (title.despesas != 0) {
        p.acrescimo1 = title.despesas;
        if (p.acrescimo1 > 0) {
            p.contaAcrescimo1 = title.contaDespesa;
            if (!accountSet(p.contaAcrescimo1, MissingAccount::Despesa)) {
                return p;
            }
        }
    }

    // Fine and mora count only for a title that is overdue; with zero days late their columns are
    // ignored even if they hold amounts.
    if (title.diasAtraso > 0) {
        if (p.acrescimo1 != 0) {
            // The expenses hold the first slot: the fine, or else the mora, goes to the second.
            if (title.multa > 0) {
                p.acrescimo2 = title.multa;
                p.contaAcrescimo2 = title.contaMulta;
                if (!accountSet(p.contaAcrescimo2, MissingAccount::Multa)) {
                    return p;
                }
            } else if (title.moraDiaria > 0) {
                p.acrescimo2 = title.valorMora;
                if (p.acrescimo2 > 0) {
                    p.contaAcrescimo2 = title.contaMora;
                    if (!accountSet(p.contaAcrescimo2, MissingAccount::Mora)) {
                        return p;
                    }
                }
            }
        } else {
            // With no expenses, the fine and the mora have a slot of their own. A title without a
            // fine leaves the first slot at zero and the mora still goes to the second; it does
            // not move up.
            p.acrescimo1 = title.multa;
            if (p.acrescimo1 > 0) {
                p.contaAcrescimo1 = title.contaMulta;
                if (!accountSet(p.contaAcrescimo1, MissingAccount::Multa)) {
                    return p;
                }
            }
            p.acrescimo2 = title.valorMora;
            if (p.acrescimo2 > 0) {
                p.contaAcrescimo2 = title.contaMora;
                if (!accountSet(p.contaAcrescimo2, MissingAccount::Mora)) {
                    return p;
                }
            }
        }
    }

    // Interest and the slip fee join the second slot under the fine's account.
    for (const qint64 extra : {title.valorJuros, title.taxaBoleto}) {
        // Applied whether or not the title is late. The amount is added to what the slot holds,
        // but the account is replaced: mora of 200 plus interest of 150 becomes 350, booked whole
        // under contaMulta.
        if (extra > 0) {
            p.acrescimo2 += extra;
            if (p.acrescimo2 > 0) {
                p.contaAcrescimo2 = title.contaMulta;
                if (!accountSet(p.contaAcrescimo2, MissingAccount::Multa)) {
                    return p;
                }
            }
        }
    }

    // A null date is earlier than any payment date.
    qint64 fixedDiscount = 0;
    // The discount still holds on its last day. desconto carries four decimals, hence the two
    // divisors: as a percentage, 25000 (2.5%) of a title of 100000 cents is 2500000000 / 1000000 =
    // 2500 cents; as an amount, 125050 (12.505) / 100 rounds to 1251 cents.
    if (title.dataDesconto.isValid() && title.dataDesconto >= paymentDate) {
        // Ten-thousandths of a currency unit, or of a percent of the title's value.
        fixedDiscount = title.tipoDesconto.trimmed() == u"P"
                            ? DivideRounded(Multiply(title.valorTitulo, title.desconto), 1'000'000)
                            : DivideRounded(title.desconto, 100);
    }
    qint64 dailyDiscount = 0;
    // Grows with the days paid ahead of the due date: 50 cents a day, paid on the 10th for a title
    // due on the 14th, gives 4 x 50 = 200. Paid on the due date it is zero days and so zero.
    if (title.dataVencimentoOriginal.isValid() && title.dataVencimentoOriginal >= paymentDate &&
        title.descontoDiario > 0) {
        dailyDiscount =
            Multiply(title.descontoDiario, paymentDate.daysTo(title.dataVencimentoOriginal));
    }
    // With a rebate just one discount fits beside it, and the fixed one wins over the daily one. A
    // rebate of 500, a fixed discount of 200 and a daily one of 300 give slots of 500 and 200; the
    // 300 is left out.
    if (title.abatimento > 0) {
        // The remittance deducted the rebate first and one discount after it: writing off
        // the same keeps the title from staying open by the rebate.
        p.desconto1 = title.abatimento;
        p.contaDesconto1 = title.contaDesconto;
        p.desconto2 = fixedDiscount > 0 ? fixedDiscount : dailyDiscount;
        if (p.desconto2 > 0) {
            p.contaDesconto2 = title.contaDesconto;
        }
    } else {
        // Without a rebate both discounts can apply together, the fixed one in the first slot and
        // the daily one in the second. A daily discount alone stays in the second slot.
        p.desconto1 = fixedDiscount;
        if (p.desconto1 > 0) {
            p.contaDesconto1 = title.contaDesconto;
        }
        if (dailyDiscount > 0) {
            p.contaDesconto2 = title.contaDesconto;
            p.desconto2 = dailyDiscount;
        }
    }

    // Undoes the surcharges and discounts to find how much of the title itself is paid off. A net
    // 10200 with a fine of 300 and a discount of 100 gives 10200 - 300 + 100 = 10000. This gross
    // figure is what SettleTitle compares with the open amount.
    p.valorBruto = p.valorLiquido - p.acrescimo1 - p.acrescimo2 + p.desconto1 + p.desconto2;
    return p;
}

// The text ends in a colon on purpose: the caller appends the company's code to it.
QString MissingAccountMessage(MissingAccount account) {
    switch (account) {
    case MissingAccount::Despesa:
        return QStringLiteral("Não Esta parametrizada a Conta Contábil de Despesa no Cadastro de "
                              "Empresa para a Empresa : ");
    case MissingAccount::Multa:
        return QStringLiteral("Não Esta parametrizada a Conta Contábil de Multa no Cadastro de "
                              "Empresa para a Empresa : ");
    case MissingAccount::Mora:
        return QStringLiteral("Não Esta parametrizada a Conta Contábil de Mora no Cadastro de "
                              "Empresa para a Empresa : ");
    }
    // Reached only by a value outside the enumerators listed above; the switch has no default, so
    // the compiler can warn when a new one is added without its text.
    return {};
}

// Turns a database value into an integer scaled by ten to the power of places, so that no
// arithmetic is done in floating point: 2.5 with four places becomes 25000. Null counts as zero.
// Text that is not a plain decimal, or too large a number, throws an error that names the column
// through what.
qint64 ScaledDecimal(const QVariant& value, int places, const QString& what) {
    if (value.isNull()) {
        return 0;
    }
    QString text;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // A whole number, as the database keeps one: no text to parse.
        qint64 scaled = value.toLongLong();
        // One checked multiplication by ten per decimal place: 7 with four places becomes 70000.
        for (int place = 0; place < places; ++place) {
            if (__builtin_mul_overflow(scaled, qint64{10}, &scaled)) {
                throw Error(
                    QStringLiteral("%1: \"%2\" fora do limite").arg(what, value.toString()));
            }
        }
        return scaled;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Infinity and NaN have no decimal digits to scale, so they are refused before being
        // turned into text.
        if (!std::isfinite(number)) {
            throw Error(QStringLiteral("%1: valor inválido").arg(what));
        }
        // The shortest text that reads back as the same double: 0.1 becomes "0.1" and not its long
        // binary expansion, so the rounding below works on the digits a person would see. The 'f'
        // format keeps out exponents, which the pattern does not accept.
        text = QString::number(number, 'f', QLocale::FloatingPointShortest);
        break;
    }
    default:
        text = value.toString().trimmed();
        break;
    }
    // Accepts an optional sign, digits and a fraction after a period; a comma, a thousands
    // separator or an exponent does not match. Being static, the pattern is built once and not per
    // value.
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = decimal.match(text);
    // Both digit groups are optional in the pattern, so an empty text, a lone sign or a lone
    // period would match it; at least one digit is required here.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())) {
        throw Error(QStringLiteral("%1: \"%2\" não é um número").arg(what, text));
    }
    const QString fraction = match.captured(3);
    // The fraction is cut or padded to exactly the wanted places and joined to the whole part, so
    // the digits can be read as one integer. With four places, "12.34567" gives "123456" and "2.5"
    // gives "25000".
    const QString digits = match.captured(2) + fraction.left(places).leftJustified(places, u'0');
    qint64 scaled = 0;
    for (const QChar digit : digits) {
        if (__builtin_mul_overflow(scaled, qint64{10}, &scaled) ||
            __builtin_add_overflow(scaled, qint64{digit.digitValue()}, &scaled)) {
            throw Error(QStringLiteral("%1: \"%2\" fora do limite").arg(what, text));
        }
    }
    // The first digit cut off is enough to round the magnitude: the 7 left over from "12.34567"
    // lifts 123456 to 123457.
    if (fraction.size() > places && fraction.at(places).digitValue() >= 5) {
        ++scaled;
    }
    // The sign goes on last, so negative values round away from zero as positive ones do:
    // "-0.00005" with four places gives -1.
    return match.captured(1) == u"-" ? -scaled : scaled;
}

QString CentsText(qint64 cents) {
    // Written per amount of every settled row: digits by hand rather than through arg().
    const quint64 magnitude =
        cents < 0 ? quint64{0} - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    // Room for the longest case: 19 digits, the period and the sign make 21 characters. The
    // magnitude is negated as an unsigned number because the lowest qint64 has no positive
    // counterpart.
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    quint64 rest = magnitude;
    for (int i = 0; i < 2; ++i) {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    *--at = '.';
    // A do-while, so that at least one digit stands before the period. Filled from the right, -5
    // becomes "5", "05", ".05", "0.05" and finally "-0.05". The period does not depend on the
    // locale.
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (cents < 0) {
        *--at = '-';
    }
    return QString::fromLatin1(at, end - at);
}

} // namespace detail

// ---------------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------------

namespace {

using data::Query;
using ui::MessageKind;
using ui::Ui;

// Separates the lines of the messages put together below.
const QString kCr = QStringLiteral("\r");

// An invalid date gives an empty text, so a message can be built without checking first.
QString DateText(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A null key stays empty in messages and in the document number; converted directly it would read
// as 0.
QString KeyText(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

QString PostingErrorMessage(const QString& numero, const QString& chave) {
    return QStringLiteral("Erro ao lançar o Pagamento Eletrônico referente ao título numero: \"") +
           numero + QStringLiteral("\" e Chave: \"") + chave + QStringLiteral("\"!");
}

// Ends the current step once the operator has been told why. Where the Abort lands decides its
// reach: raised inside SettleRow it costs one row, raised elsewhere within the transaction it
// undoes the run, and raised before the transaction it simply leaves Run.
[[noreturn]] void Stop(MessageKind kind, const QString& text) {
    Ui().ShowMessage(kind, text);
    throw Abort();
}

// The title a row step read last, for the messages that name it.
struct TitleName {
    QString numero;
    // Empty when only the number printed in the return row is known.
    QString chave;
};

// Accepted also covers rows that book nothing on a title: confirmed schedulings, transfers and
// items settled before. Rejected and Held let the run go on but keep the batches unfinished;
// EmissionFault ends the loop and the whole run is undone.
enum class RowEnd { Accepted, Rejected, Held, EmissionFault };

// What SettleRow tells SettleRows about one row. A default-built result means accepted with
// nothing for the movement; the factories below fill just the fields that belong to their ending.
struct RowResult {
    RowEnd end = RowEnd::Accepted;
    // A title settled by the row: the amount it adds to the movement and its payment date.
    std::optional<qint64> settledCents;
    // Meaningful only together with settledCents.
    QDate paymentDate;
    // The emission-date fault.
    QString faultTitle;
    // The title's emission date, which was later than the payment date.
    QDate faultEmission;
    // A row held back because the bank paid a title that was already settled.
    std::optional<TitleName> paidTwice;

    static RowResult Rejected() {
        RowResult result;
        result.end = RowEnd::Rejected;
        return result;
    }
    // Without a name the row is merely counted as held; with one, the title is also listed in the
    // warning about payments to claim back.
    static RowResult Held(std::optional<TitleName> paidTwice = std::nullopt) {
        RowResult result;
        result.end = RowEnd::Held;
        result.paidTwice = std::move(paidTwice);
        return result;
    }
    // Leaves end at its default, Accepted; the presence of settledCents is what tells SettleRows
    // to add to the movement.
    static RowResult Settled(qint64 cents, const QDate& paymentDate) {
        RowResult result;
        result.settledCents = cents;
        result.paymentDate = paymentDate;
        return result;
    }
    static RowResult EmissionFault(const QString& title, const QDate& emission) {
        RowResult result;
        result.end = RowEnd::EmissionFault;
        result.faultTitle = title;
        result.faultEmission = emission;
        return result;
    }
};

// A statement of the run that the database refused: what it was doing, then the database's words.
class StatementFailure : public Error {
public:
    // Deliberately not an Abort: the row loop catches Abort and goes on to the next row, while a
    // refused statement has to reach Run and undo everything.
    StatementFailure(const QString& what, const QString& databaseText)
        : Error(what + kCr + databaseText) {}
};

// The state of a single run. Counters, totals and the slice are built up as the rows pass and are
// not reset by Run, so an object serves one run. It refers to the screen, which must outlive it.
class Settlement {
public:
    explicit Settlement(TF_Processar_Retorno& screen)
        : screen_(screen), typedBank_(screen.edtBanco.trimmed()) {
        // Columns and values are matched by position, so the two lists must keep the same order;
        // InsertTitlePayment binds by name and must supply a value for each name listed here.
        titlePayment_.Add(QStringLiteral(
            "INSERT /*PRG# 3756*/ INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_CONTA_CONTABIL, CODIGO_TIPO_BAIXA, VALOR_BRUTO, "
            "VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, "
            "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, "
            "ID_TITULO_PAGAR_MODALIDADE)"));
        titlePayment_.Add(QStringLiteral(
            "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_PAGAR, "
            ":CODIGO_CONTA_CONTABIL, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, "
            ":ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO1, "
            ":CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, "
            ":ID_TITULO_PAGAR_MODALIDADE)"));
        // 'O' marks the item as settled. TitleBehind looks for this same mark to tell an item
        // already dealt with from a title paid a second time.
        settledItem_.Add(QStringLiteral(
            "UPDATE /*PRG# 3756*/ VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO SET "
            "RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = :sequencial_pagamento"));
    }

    // Carries the run from its checks to the commit. It returns Kept after a commit, Declined when
    // the operator refuses and Undone after an emission-date fault; stops and failures leave as an
    // Abort, with their message already shown.
    SettlementOutcome Run() {
        CheckBatches(BatchesOfKeyList());
        // Switched off once the batches have passed their checks. A stop in CheckBatches therefore
        // leaves the button as it was, while ReadParameters has to switch it on again before it
        // stops.
        screen_.b_processa = false;
        OpenPayment();
        ReadParameters();

        data::Transaction unit;
        // Guarded reaches the transaction through this pointer, so it must be set before the first
        // guarded statement just below.
        unit_ = &unit;
        try {
            // Taken before the rows because each title payment stores this key, although the
            // movement itself is inserted after the last row, when its total is known.
            movementKey_ =
                Guarded(QStringLiteral("Erro ao obter a chave do movimento bancário (sequência "
                                       "VANTO_FIN.SQ_MOVIMENTO_BANCARIO)."),
                        [] {
                            return data::NextSequenceValue(
                                QStringLiteral("VANTO_FIN.SQ_MOVIMENTO_BANCARIO"));
                        });
            SettleRows();
            BookMovement();
            MarkBatches();
            // Confirms that the transaction still stands before the operator is asked to confirm
            // its results.
            unit.RequireOpen();
        } catch (const Abort&) {
            // Whoever threw the Abort has already shown its message, so the work is undone without
            // a second one.
            Undo(unit);
            throw;
        } catch (const std::exception& error) {
            Fail(unit, MessageOf(error));
        }

        // Shown before the question, so the operator knows of the double payments when deciding.
        // The transaction, with its locks on the titles, stays open until the answer.
        WarnPaidTwice();
        if (!Keep()) {
            Undo(unit);
            // Keep returns false both for a fault and for a refusal by the operator; the flag
            // tells the two apart for the caller.
            return emissionFault_ ? SettlementOutcome::Undone : SettlementOutcome::Declined;
        }
        try {
            // Checked a second time because the question may have waited a long while, and the
            // database may have ended the transaction in the meantime.
            unit.RequireOpen();
            unit.Commit();
        } catch (const DatabaseError& error) {
            Fail(unit, QStringLiteral("Erro ao confirmar a transação (COMMIT).") + kCr +
                           error.DatabaseText());
        }
        // Rows stopped along the way switched the button on; after a commit it must be off,
        // whatever they left.
        screen_.b_processa = false;
        return SettlementOutcome::Kept;
    }

private:
    // --- Before anything is written ----------------------------------------------------------

    std::vector<qint64> BatchesOfKeyList() const {
        // The batch keys stand in a shared table under CHAVE = 1 and must be there before Run.
        // OpenPayment and MarkBatches select by the same list, so the batches checked are the
        // batches marked. An empty list passes CheckBatches and is stopped by OpenPayment, which
        // then finds no row.
        Query query;
        query.Add(
            QStringLiteral("SELECT NUMERO FROM VANTO.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO"));
        query.Open();
        std::vector<qint64> batches;
        while (query.Next()) {
            batches.push_back(query.Value(QStringLiteral("NUMERO")).toLongLong());
        }
        return batches;
    }

    // Compares as numbers, so a typed "033" matches a stored 33. A null bank, or a typed text that
    // is not a number, matches nothing.
    bool IsTypedBank(const QVariant& bank) const {
        bool ok = false;
        const qint64 typed = typedBank_.toLongLong(&ok);
        return ok && !bank.isNull() && bank.toLongLong() == typed;
    }

    // Binds the code as a number when it is one, without leading zeros; otherwise the text goes as
    // typed and the lookup decides.
    QVariant TypedBankValue() const {
        bool ok = false;
        const qint64 typed = typedBank_.toLongLong(&ok);
        return ok ? QVariant(typed) : QVariant(typedBank_);
    }

    // Makes sure the batches can share one movement: each must exist, belong to the typed bank and
    // have a single account, situation and payment date, and together they must use one account.
    // The first failure stops the run before anything has been written.
    void CheckBatches(const std::vector<qint64>& batches) const {
        std::set<qint64> accounts;
        QStringList names;
        for (const qint64 batch : batches) {
            const QString name = QLatin1Char('"') + QString::number(batch) + QLatin1Char('"');
            Query query;
            query.Add(QStringLiteral("SELECT /*PRG# 3756*/ P.SEQUENCIAL_CONTA_CORRENTE, "
                                     "P.SITUACAO, P.DATA_PAGAMENTO, A.CODIGO_BANCO "));
            query.Add(QStringLiteral("  FROM VANTO_FIN.PAGAMENTO_ELETRONICO P, "
                                     "VANTO_FIN.CONTA_CORRENTE C, VANTO_FIN.AGENCIA A "));
            query.Add(QStringLiteral(" WHERE P.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO "));
            query.Add(QStringLiteral("   AND P.SEQUENCIAL_CONTA_CORRENTE = "
                                     "C.SEQUENCIAL_CONTA_CORRENTE "));
            query.Add(QStringLiteral("   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA "));
            // Grouping folds a batch into one row per distinct combination, so a second row is
            // proof that the batch mixes them; that is what the Next further down tests.
            query.Add(QStringLiteral(" GROUP BY P.SEQUENCIAL_CONTA_CORRENTE, P.SITUACAO, "
                                     "P.DATA_PAGAMENTO, A.CODIGO_BANCO "));
            query.Bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"), batch);
            if (!query.OpenFirst()) {
                Stop(MessageKind::Warning, QStringLiteral("O pagamento eletrônico ") + name +
                                               QStringLiteral(" não encontrado! "));
            }
            if (!IsTypedBank(query.Value(QStringLiteral("CODIGO_BANCO")))) {
                Stop(MessageKind::Warning,
                     QStringLiteral("\"ATENÇÃO: O pagamento eletrônico de chave ") + name +
                         QStringLiteral(" não pertence ao banco: ") + typedBank_ +
                         QStringLiteral(". Por favor, verifique!\""));
            }
            accounts.insert(query.Value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toLongLong());
            if (query.Next()) {
                Stop(MessageKind::Warning,
                     QStringLiteral("O pagamento eletrônico ") + name +
                         QStringLiteral(
                             " deve pertencer a mesma data de pagamento ou conta corrente! "));
            }
            names << name;
        }
        // One movement is booked on one account: batches of several accounts would be paid
        // from the first one's.
        if (accounts.size() > 1) {
            Stop(MessageKind::Warning,
                 QStringLiteral("Os pagamentos eletrônicos ") + names.join(QStringLiteral(", ")) +
                     QStringLiteral(" pertencem a contas correntes diferentes! Processe um "
                                    "arquivo por conta."));
        }
    }

    // Reads just the first row. The order by batch key makes that the lowest batch, whose account
    // and key go into the movement; CheckBatches has already established that the others use the
    // same account.
    void OpenPayment() {
        Query payment;
        payment.Add(QStringLiteral(
            "SELECT /*PRG# 3756*/ V.*, "
            "REPLACE(SUBSTR(CAST(V.DATA_PAGAMENTO AS VARCHAR(30)), 1, 10), '-', '') "
            "DATA_PAGAMENTO_ARQUIVO FROM VANTO_FIN.V_Pagamento_Eletronico V "
            "WHERE (V.Sequencial_Pagamento in (select numero from vanto.clausula_in where "
            "chave = 1)) ORDER BY V.SEQUENCIAL_PAGAMENTO"));
        if (!payment.OpenFirst()) {
            Stop(MessageKind::Warning,
                 QStringLiteral("Atenção! O pagamento eletrônico de Sequencial ") + screen_.Label7 +
                     QStringLiteral(" não teve nenhum título encontrado!") + kCr +
                     QStringLiteral("Processo Finalizado..."));
        }
        payingAccount_ = payment.Value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
        document_ = KeyText(payment.Value(QStringLiteral("SEQUENCIAL_PAGAMENTO")));
    }

    void ReadParameters() {
        Query parameters;
        parameters.Add(QStringLiteral("SELECT /*PRG# 3756*/ P.* FROM "
                                      "VANTO_FIN.Parametro_Pagamento_Eletronico P WHERE "
                                      "P.CODIGO_BANCO = :CODIGO_BANCO"));
        parameters.Bind(QStringLiteral("CODIGO_BANCO"), TypedBankValue());
        if (!parameters.OpenFirst()) {
            // Run switched the button off before this call; switching it on lets the operator try
            // again once the parameters exist.
            screen_.b_processa = true;
            Stop(MessageKind::Error, QStringLiteral("Não existe Parâmetro de Pagamento "
                                                    "Eletrônico cadastrado para o Código Banco '") +
                                         typedBank_ + QStringLiteral("'!"));
        }
        tipoBaixa_ = parameters.Value(QStringLiteral("CODIGO_TIPO_BAIXA"));
        historico_ = parameters.Value(QStringLiteral("CODIGO_HISTORICO_BANCARIO"));
        const QVariant especie = parameters.Value(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"));
        // Bound as text, but null is passed on untouched: toString would turn it into an empty
        // string.
        especie_ = especie.isNull() ? especie : QVariant(especie.toString());
    }

    // --- Units of work -----------------------------------------------------------------------

    // Runs one statement of the run's unit of work. The unit must still be open (the database
    // may have undone it on its own), and a refusal names what the run was doing.
    // `what` is the text, or what makes it: a run of many rows builds it only when it is read.
    template <typename What, typename Statement>
    std::invoke_result_t<Statement> Guarded(const What& what, Statement&& statement) {
        // RequireOpen stands inside the try so that a lost transaction is also reported with what
        // the run was doing. Only DatabaseError is translated; other exceptions, an Abort among
        // them, pass through unchanged.
        try {
            unit_->RequireOpen();
            return statement();
        } catch (const DatabaseError& error) {
            // Decided at compile time: a callable is run only here, on failure, while a ready text
            // is used as it is.
            if constexpr (std::is_invocable_v<What>) {
                throw StatementFailure(what(), error.DatabaseText());
            } else {
                throw StatementFailure(what, error.DatabaseText());
            }
        }
    }

    void Undo(data::Transaction& unit) {
        try {
            unit.Rollback();
        } catch (const std::exception&) {
            // The error that brought us here is the one the operator must read.
        }
        // Switched on even when the rollback itself failed, so that the file can be processed
        // again.
        screen_.b_processa = true;
    }

    // Nothing of a run that could not reach its end is kept, and nothing of it is a bank's
    // verdict: the operator reads why and may process the file again.
    [[noreturn]] void Fail(data::Transaction& unit, const QString& why) {
        // Rolled back before the message is shown, so the transaction and its locks are not kept
        // while the box waits for the operator. Stop then throws an Abort, which leaves Run: the
        // handler for Abort there belongs to the same try and does not catch it again.
        Undo(unit);
        Stop(MessageKind::Error,
             why + kCr + QStringLiteral("Atenção! O pagamento eletrônico de Sequencial ") +
                 screen_.Label7 +
                 QStringLiteral(" não foi processado: nada do arquivo de retorno foi gravado.") +
                 kCr + QStringLiteral("Processo cancelado ..."));
    }

    // --- The rows ----------------------------------------------------------------------------

    void SettleRows() {
        // Stopping undoes the whole unit, as any other end before the commit does.
        screens::Progress progress(
            QCoreApplication::translate("vanto::returns::Settlement", "Processando o retorno"),
            screen_.Q_Retorno.Count());
        const ReturnRows& rows = screen_.Q_Retorno.Rows();
        std::vector<ReturnRow> slice;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // Rows 0, 200, 400 and so on open a new slice; the last one may be shorter. In a grid
            // of 450 rows the slices hold 200, 200 and 50, and row 430 is found at place 30 of the
            // third.
            if (index % kSliceRows == 0) {
                slice.clear();
                for (std::size_t i = index; i < std::min(rows.size(), index + kSliceRows); ++i) {
                    slice.push_back(rows[i]);
                }
                ReadSlice(slice);
            }
            const ReturnRow& row = slice[index % kSliceRows];
            // Outside the try below: an exception from here ends the run and is not counted as one
            // stopped row.
            progress.Step();
            RowResult result;
            bool stopped = false;
            // A row writes only once its checks have passed, so a check that stops a row (and
            // the rest of the run goes on) has written nothing of it. Any error of a statement
            // stops the whole run.
            try {
                result = SettleRow(row);
            } catch (const Abort&) {
                stopped = true;
            }
            if (stopped) {
                // Stop has already told the operator why. The row counts as rejected, which also
                // makes MarkBatches leave the batches unfinished.
                ++rejected_;
                screen_.b_processa = true;
                continue;
            }
            switch (result.end) {
            case RowEnd::EmissionFault:
                // The remaining rows are not looked at. What earlier rows wrote stays in the open
                // transaction until Run, told by Keep, rolls it back.
                emissionFault_ = true;
                faultTitle_ = result.faultTitle;
                faultEmission_ = result.faultEmission;
                faultPayment_ = row.DATA_PAGAMENTO;
                return;
            case RowEnd::Rejected:
                ++rejected_;
                break;
            case RowEnd::Held:
                ++held_;
                if (result.paidTwice) {
                    paidTwice_.push_back(*result.paidTwice);
                }
                break;
            case RowEnd::Accepted:
                ++accepted_;
                break;
            }
            if (result.settledCents) {
                // Only settled titles get here; accepted transfers and schedulings add nothing.
                // The movement takes the sum of the net amounts and the payment date of the last
                // title settled.
                titlesSettled_ = true;
                movementCents_ += *result.settledCents;
                movementDate_ = result.paymentDate;
            }
        }
    }

    // The order of the tests matters: refused and scheduled rows leave first, so a refused row is
    // marked as rejected even when it is also on hold, and what remains to be settled is a
    // transfer or a title confirmed as paid.
    RowResult SettleRow(const ReturnRow& row) {
        const bool ok = row.SITUACAO.trimmed() == u"OK";
        // Either the whole file or this one row can be a scheduling confirmation.
        if (screen_.codigo_origem == 1 || row.AGENDAMENTO == 1 || !ok) {
            // A scheduling confirmation settles nothing; it only tells the refused items.
            if (ok) {
                return {};
            }
            MarkRejected(row);
            return RowResult::Rejected();
        }
        if (row.HOLD != RowHold::None) {
            // Listed for the operator to see, never settled: the item stays open.
            if (row.HOLD == RowHold::TitleAlreadySettled) {
                // When the view gives no title for the item, the number from the return row is
                // used and the key stays empty, so the warning still names something.
                return RowResult::Held(
                    TitleBehind(row).value_or(TitleName{row.NUMERO_TITULO.trimmed(), QString()}));
            }
            return RowResult::Held();
        }
        // Transfers have a table of their own and no title behind them, so they are settled by
        // this one update. The RETORNO condition protects the date of a transfer settled earlier:
        // processing the file again matches no row and changes nothing. Null needs its own test
        // because in SQL a comparison with null is not true.
        if (row.TIPO == u"T") {
            Query transfer;
            transfer.Add(QStringLiteral(
                "UPDATE /*PRG# 3756*/ VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET DATA_PAGAMENTO = "
                ":data_pagamento, RETORNO = 'O' WHERE ID_ITEM_PAGAMENTO_TRANSF = "
                ":id_item_pagamento_transf AND (RETORNO <> 'O' OR RETORNO IS NULL)"));
            transfer.Bind(QStringLiteral("data_pagamento"), row.DATA_PAGAMENTO);
            transfer.Bind(QStringLiteral("id_item_pagamento_transf"), ItemKey(row));
            Guarded(
                [&row] {
                    return QStringLiteral("Erro ao baixar a transferência %1 "
                                          "(VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA).")
                        .arg(row.NUMERO_PAGAMENTO);
                },
                [&transfer] { return transfer.Exec(); });
            return {};
        }
        return SettleTitle(row);
    }

    static qint64 ItemKey(const ReturnRow& row) {
        bool ok = false;
        const qint64 key = text::ToLongLong(QStringView(row.NUMERO_PAGAMENTO).trimmed(), &ok);
        // An Error and not a Stop: an unreadable item number ends the run as a whole, since the
        // row cannot be tied to any item.
        if (!ok) {
            throw Error(QStringLiteral("Linha %1 do retorno: número de pagamento inválido \"%2\"")
                            .arg(row.ID)
                            .arg(row.NUMERO_PAGAMENTO));
        }
        return key;
    }

    // Transfers and titles keep their items in different tables, so TIPO picks the statement; the
    // table's name is kept apart just for the error message. The mark 'R' leaves the item
    // unsettled.
    void MarkRejected(const ReturnRow& row) {
        Query reject;
        QString table;
        if (row.TIPO == u"T") {
            table = QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA");
            reject.Add(QStringLiteral(
                "UPDATE /*PRG# 3756*/ VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET RETORNO = 'R' "
                "WHERE ID_ITEM_PAGAMENTO_TRANSF = :id_item_pagamento_transf"));
            reject.Bind(QStringLiteral("id_item_pagamento_transf"), ItemKey(row));
        } else {
            table = QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
            reject.Add(QStringLiteral(
                "UPDATE /*PRG# 3756*/ VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'R' "
                "WHERE SEQUENCIAL_ITEM_PAGAMENTO = :sequencial_item_pagamento"));
            reject.Bind(QStringLiteral("sequencial_item_pagamento"), ItemKey(row));
        }
        Guarded(
            [&row, &table] {
                return QStringLiteral("Erro ao marcar como rejeitado o item %1 (%2).")
                    .arg(row.NUMERO_PAGAMENTO, table);
            },
            [&reject] { return reject.Exec(); });
    }

    // The title behind an item, open or not (for the messages about a title the bank paid
    // although it was settled already), with whether this item settled it already.
    std::optional<TitleName> TitleBehind(const ReturnRow& row, bool* itemSettled = nullptr) {
        // Reads the view without the open-amount filter used by ReadSlice, which is why it finds
        // titles that the slice left out.
        Query title;
        title.Add(QStringLiteral(
            "SELECT /*PRG# 3756*/ T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR, T.RETORNO FROM "
            "VANTO_FIN.V_TITULO_PAGAR_ELETRONICO T WHERE T.SEQUENCIAL_ITEM_PAGAMENTO = "
            ":SEQUENCIAL_ITEM_PAGAMENTO"));
        title.Bind(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"), ItemKey(row));
        const bool found = Guarded(
            [&row] {
                return QStringLiteral("Erro ao ler o título do item %1 "
                                      "(VANTO_FIN.V_TITULO_PAGAR_ELETRONICO).")
                    .arg(row.NUMERO_PAGAMENTO);
            },
            [&title] { return title.OpenFirst(); });
        if (!found) {
            // itemSettled is left untouched here, so the caller has to give it a starting value.
            return std::nullopt;
        }
        if (itemSettled != nullptr) {
            *itemSettled = title.Value(QStringLiteral("RETORNO")).toString().trimmed() == u"O";
        }
        return TitleName{title.Value(QStringLiteral("NUMERO_TITULO")).toString(),
                         KeyText(title.Value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))};
    }

    // The titles of the next rows, read with one statement rather than one per row. What this
    // run writes off a title after the read is kept beside it, so a title met twice within a
    // slice is seen with what the first row paid, as reading it again would show.
    struct SliceTitle {
        QString numero;
        QVariant titleKey;
        QVariant company;
        detail::TitleCharges charges;
        // As it stood when the slice was read; SettleTitle takes paidSinceRead_ off it.
        qint64 openCents = 0;
        // True when the title has a write-off date, even though an amount is still open;
        // SettleTitle stops the row in that case.
        bool settled = false;
        QDate emission;
    };
    // Limits how many item keys one statement carries. SettleRows uses the same number to find a
    // row inside its slice, so the two must not drift apart.
    static constexpr std::size_t kSliceRows = 200;

    // Must run before the rows of its slice are settled: SettleTitle takes a title's data from
    // slice_ alone, and an item absent from it counts as having nothing open.
    void ReadSlice(const std::vector<ReturnRow>& rows) {
        slice_.clear();
        // Cleared together with the slice because the new read already includes this run's own
        // writes. If 4000 of 10000 was paid in the last slice, the title now reads 6000; keeping
        // the 4000 would take it off twice.
        paidSinceRead_.clear();
        std::vector<qint64> items;
        for (const ReturnRow& row : rows) {
            bool numeric = false;
            const qint64 key =
                text::ToLongLong(QStringView(row.NUMERO_PAGAMENTO).trimmed(), &numeric);
            // Transfers have no title to read. An unreadable number is passed over here and
            // reported by ItemKey when its row is reached, with the line it came from.
            if (numeric && row.TIPO != u"T") {
                items.push_back(key);
            }
        }
        // A slice of nothing but transfers has no titles to lock, and the statements below need at
        // least one key in their lists.
        if (items.empty()) {
            return;
        }
        // Another workstation may be settling the same titles (the same file, or another payment
        // of them) at this moment: its locks make this one wait until that settlement is
        // committed or undone, and the open amounts read next are then the settled ones. Taken in
        // key order, so two settlements that share titles never hold each other's.
        Query lock;
        lock.Add(QStringLiteral(
                     "SELECT /*PRG# 3756*/ T.SEQUENCIAL_TITULO_PAGAR FROM VANTO_FIN.TITULO_PAGAR T "
                     "WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT I.SEQUENCIAL_TITULO_PAGAR "
                     "FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I "
                     "WHERE I.SEQUENCIAL_ITEM_PAGAMENTO IN (%1)) "
                     "ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
                     .arg(lock.BindList(QStringLiteral("I"), items)));
        // One statement serves the whole slice, so its error message can name just one item; the
        // first stands for the rest.
        const qint64 lockedItem = items.front();
        Guarded(
            [lockedItem] {
                return QStringLiteral("Erro ao reservar o título do item %1 "
                                      "(VANTO_FIN.TITULO_PAGAR).")
                    .arg(lockedItem);
            },
            [&lock] {
                data::LockRows(lock);
                return true;
            });
        Query title;
        // The filter on VALOR_ABERTO keeps fully settled titles out of slice_; SettleTitle then
        // looks them up through TitleBehind to find out why nothing is open.
        title.Add(
            QStringLiteral(
                // Materialized, so that the open amount is asked once and not again by the filter.
                // Only the columns read below: the view's others would each be worked out and
                // kept for every row.
                "WITH /*PRG# 3756*/ TITULO AS MATERIALIZED (SELECT T.SEQUENCIAL_ITEM_PAGAMENTO, "
                "T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.VALOR, "
                "T.VALOR_TITULO, T.DESPESAS, T.ABATIMENTO, T.DIAS_ATRASO, T.MULTA, T.MORA_DIARIA, "
                "T.VALOR_MORA, T.VALOR_JUROS, T.TAXA_BOLETO, T.DESCONTO, T.TIPO_DESCONTO, "
                "T.DATA_DESCONTO, T.DESCONTO_DIARIO, T.DATA_VENCIMENTO_ORIGINAL, "
                "T.CODIGO_DESPESA_EMPRESA, T.CODIGO_MULTA_EMPRESA, T.CODIGO_MORA_DIARIA_EMPRESA, "
                "T.CODIGO_DESCONTO_EMPRESA, T.DATA_BAIXA, T.DATA_EMISSAO, "
                "VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO "
                "FROM VANTO_FIN.V_TITULO_PAGAR_ELETRONICO T "
                "WHERE T.SEQUENCIAL_ITEM_PAGAMENTO IN (%1)) "
                "SELECT * FROM TITULO WHERE VALOR_ABERTO > 0")
                .arg(title.BindList(QStringLiteral("I"), items)));
        const qint64 firstItem = items.front();
        Guarded(
            [firstItem] {
                return QStringLiteral("Erro ao ler o título do item %1 "
                                      "(VANTO_FIN.V_TITULO_PAGAR_ELETRONICO).")
                    .arg(firstItem);
            },
            [&] {
                // The fetching runs inside Guarded along with the opening, so a database error in
                // the middle of the rows is reported in the same way. Column positions are looked
                // up once, ahead of the loop, and not by name for each row.
                title.Open();
                const auto column = [&title](const char* name) {
                    return title.RequiredColumn(QLatin1String(name));
                };
                const int item = column("SEQUENCIAL_ITEM_PAGAMENTO");
                const int numero = column("NUMERO_TITULO");
                const int key = column("SEQUENCIAL_TITULO_PAGAR");
                const int company = column("CODIGO_EMPRESA");
                const int valor = column("VALOR");
                const int valorTitulo = column("VALOR_TITULO");
                const int despesas = column("DESPESAS");
                const int abatimento = column("ABATIMENTO");
                const int diasAtraso = column("DIAS_ATRASO");
                const int multa = column("MULTA");
                const int moraDiaria = column("MORA_DIARIA");
                const int valorMora = column("VALOR_MORA");
                const int valorJuros = column("VALOR_JUROS");
                const int taxaBoleto = column("TAXA_BOLETO");
                const int desconto = column("DESCONTO");
                const int tipoDesconto = column("TIPO_DESCONTO");
                const int dataDesconto = column("DATA_DESCONTO");
                const int descontoDiario = column("DESCONTO_DIARIO");
                const int vencimentoOriginal = column("DATA_VENCIMENTO_ORIGINAL");
                const int contaDespesa = column("CODIGO_DESPESA_EMPRESA");
                const int contaMulta = column("CODIGO_MULTA_EMPRESA");
                const int contaMora = column("CODIGO_MORA_DIARIA_EMPRESA");
                const int contaDesconto = column("CODIGO_DESCONTO_EMPRESA");
                const int baixa = column("DATA_BAIXA");
                const int aberto = column("VALOR_ABERTO");
                const int emissao = column("DATA_EMISSAO");
                const auto cents = [&title](int index) {
                    return text::AmountToCents(title.Value(index));
                };
                while (title.Next()) {
                    SliceTitle read;
                    read.numero = title.Value(numero).toString();
                    read.titleKey = title.Value(key);
                    read.company = title.Value(company);
                    detail::TitleCharges& charges = read.charges;
                    charges.valor = cents(valor);
                    charges.valorTitulo = cents(valorTitulo);
                    charges.despesas = cents(despesas);
                    charges.abatimento = cents(abatimento);
                    charges.diasAtraso = title.Value(diasAtraso).toLongLong();
                    charges.multa = cents(multa);
                    charges.moraDiaria = cents(moraDiaria);
                    charges.valorMora = cents(valorMora);
                    charges.valorJuros = cents(valorJuros);
                    charges.taxaBoleto = cents(taxaBoleto);
                    // Kept with four decimals, not as cents, because the column may hold a
                    // percentage; ComputeTitleAmounts brings it to cents according to
                    // tipoDesconto.
                    charges.desconto =
                        detail::ScaledDecimal(title.Value(desconto), 4, QStringLiteral("DESCONTO"));
                    charges.tipoDesconto = title.Value(tipoDesconto).toString();
                    charges.dataDesconto = data::ToDate(title.Value(dataDesconto));
                    charges.descontoDiario = cents(descontoDiario);
                    charges.dataVencimentoOriginal = data::ToDate(title.Value(vencimentoOriginal));
                    // A null account becomes 0 here, which ComputeTitleAmounts takes as not set
                    // up.
                    charges.contaDespesa = title.Value(contaDespesa).toLongLong();
                    charges.contaMulta = title.Value(contaMulta).toLongLong();
                    charges.contaMora = title.Value(contaMora).toLongLong();
                    charges.contaDesconto = title.Value(contaDesconto).toLongLong();
                    read.settled = !title.Value(baixa).isNull();
                    read.openCents = cents(aberto);
                    read.emission = data::ToDate(title.Value(emissao));
                    // emplace keeps the first entry for an item key; a further row of the view for
                    // the same item is ignored.
                    slice_.emplace(title.Value(item).toLongLong(), std::move(read));
                }
                title.Close();
            });
    }

    RowResult SettleTitle(const ReturnRow& row) {
        // The checks below run before the first write, and new ones must too: SettleRows goes on
        // after a stopped row, relying on it having written nothing.
        const qint64 item = ItemKey(row);
        // Two items may pay the same title. With 10000 open and two rows worth 6000 gross, the
        // first passes; for the second 10000 - 6000 = 4000 is left, so it is stopped further down
        // as larger than the open amount.
        const auto found = slice_.find(item);
        // What is still open of the title now: what the slice read, less what this run paid of
        // it since.
        const qint64 openCents =
            found == slice_.end()
                ? 0
                : found->second.openCents - paidSinceRead_[found->second.titleKey.toLongLong()];
        if (openCents <= 0) {
            // The bank paid a title that was settled meanwhile (by hand, or by another
            // payment): nothing is booked, and the operator is told so the money can be
            // claimed back.
            // An item this file's payment settled already (another operator processed the
            // same file meanwhile) is no second payment: nothing is left to do for it.
            bool itemSettled = false;
            const std::optional<TitleName> settled = TitleBehind(row, &itemSettled);
            // An item listed twice in one file ends here the second time if the first row paid the
            // title in full: the item already carries 'O', so it is accepted without a booking and
            // without a warning.
            if (!settled || itemSettled) {
                return {};
            }
            return RowResult::Held(*settled);
        }
        const SliceTitle& title = found->second;
        const QString& numero = title.numero;
        const QVariant& titleKey = title.titleKey;
        const QString chave = KeyText(titleKey);
        const detail::TitleCharges& charges = title.charges;

        // The bank paid another amount than the file asked for: the reader normally holds such
        // a line back; the amounts may also have changed since the file was loaded.
        if (row.VALOR_PAGAMENTO && *row.VALOR_PAGAMENTO != charges.valor) {
            return RowResult::Held();
        }

        const detail::TitleAmounts p = detail::ComputeTitleAmounts(charges, row.DATA_PAGAMENTO);
        // The amounts are incomplete at this point; Stop does not return, so they are not used.
        // The message gets the company's code at its end.
        if (p.missing) {
            Stop(MessageKind::Error,
                 detail::MissingAccountMessage(*p.missing) + KeyText(title.company));
        }
        if (title.settled) {
            Stop(MessageKind::Error, QStringLiteral("O Título Numero: ") + numero +
                                         QStringLiteral(" e Chave:") + chave +
                                         QStringLiteral(", já está baixado, por favor verifique!"));
        }
        // Gross against open, since the gross amount is what leaves the title: a net payment of
        // 10200 that includes a fine of 300 and a discount of 100 fits an open 10000. A smaller
        // gross is let through and leaves the rest open.
        if (p.valorBruto > openCents) {
            Stop(MessageKind::Error, QStringLiteral("O Valor do Título Numero: ") + numero +
                                         QStringLiteral(" e Chave:") + chave +
                                         QStringLiteral(", é menor que o valor de seu pagamento!"));
        }
        // Unlike the stops above, this ends the whole run. A title without an emission date
        // passes, because a null date compares as earlier than a valid one.
        if (row.DATA_PAGAMENTO < title.emission) {
            return RowResult::EmissionFault(chave, title.emission);
        }

        Guarded(
            [&numero, &chave] {
                return PostingErrorMessage(numero, chave) +
                       QStringLiteral(" (VANTO_FIN.PAGAMENTO_TITULO)");
            },
            [&] { InsertTitlePayment(p, titleKey, row); });
        // Noted once the insert has succeeded, and by title rather than by item, so a later row of
        // this slice that pays the same title sees the reduced amount.
        paidSinceRead_[titleKey.toLongLong()] += p.valorBruto;

        Query& settled = settledItem_;
        // The statement is shared by the rows of the run; binding the new key replaces the one of
        // the row before.
        settled.Bind(QStringLiteral("sequencial_pagamento"), item);
        Guarded(
            [item] {
                return QStringLiteral("Erro ao marcar como baixado o item %1 "
                                      "(VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO).")
                    .arg(item);
            },
            [&settled] { return settled.Exec(); });
        // The net amount goes to the movement, as that is what left the bank account; the gross
        // amount was written off the title.
        return RowResult::Settled(p.valorLiquido, row.DATA_PAGAMENTO);
    }

    void InsertTitlePayment(const detail::TitleAmounts& p, const QVariant& titleKey,
                            const ReturnRow& row) {
        Query& insert = titlePayment_;
        // Amounts are bound as decimal text made from whole cents, so they do not pass through a
        // floating-point number on the way to the database.
        const auto money = [](qint64 cents) { return QVariant(detail::CentsText(cents)); };
        insert.Bind(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movementKey_);
        insert.Bind(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titleKey.toLongLong());
        // A null that still carries its type, so the parameter is bound as an integer column
        // without a value.
        insert.Bind(QStringLiteral("CODIGO_CONTA_CONTABIL"),
                    QVariant(QMetaType::fromType<qint64>()));
        insert.Bind(QStringLiteral("CODIGO_TIPO_BAIXA"), tipoBaixa_);
        insert.Bind(QStringLiteral("VALOR_BRUTO"), money(p.valorBruto));
        insert.Bind(QStringLiteral("VALOR_LIQUIDO"), money(p.valorLiquido));
        insert.Bind(QStringLiteral("ACRESCIMO1"), money(p.acrescimo1));
        insert.Bind(QStringLiteral("ACRESCIMO2"), money(p.acrescimo2));
        insert.Bind(QStringLiteral("DESCONTO1"), money(p.desconto1));
        insert.Bind(QStringLiteral("DESCONTO2"), money(p.desconto2));
        insert.Bind(QStringLiteral("DATA"), row.DATA_PAGAMENTO);
        insert.Bind(QStringLiteral("CONTA_ACRESCIMO1"), p.contaAcrescimo1);
        insert.Bind(QStringLiteral("CONTA_ACRESCIMO2"), p.contaAcrescimo2);
        insert.Bind(QStringLiteral("CONTA_DESCONTO1"), p.contaDesconto1);
        insert.Bind(QStringLiteral("CONTA_DESCONTO2"), p.contaDesconto2);
        insert.Bind(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"),
                    row.ID_TITULO_PAGAR_MODALIDADE ? QVariant(*row.ID_TITULO_PAGAR_MODALIDADE)
                                                   : QVariant(QMetaType::fromType<qint64>()));
        insert.Exec();
    }

    // --- Closing -----------------------------------------------------------------------------

    void BookMovement() {
        // A run with only transfers, schedulings or rejections settles no title and needs no
        // movement; the key taken from the sequence then stays unused. After an emission fault the
        // run will be undone, so nothing is booked either.
        if (!titlesSettled_ || emissionFault_) {
            return;
        }
        Query movement;
        movement.Add(QStringLiteral(
            "INSERT /*PRG# 3756*/ INTO VANTO_FIN.MOVIMENTO_BANCARIO(sequencial_movimento_"
            "bancario, sequencial_conta_corrente, data, codigo_historico, documento, "
            "codigo_especie_movimento, valor, origem) VALUES( :sequencial_movimento, "
            ":sequencial_conta, :data, :codigo_historico, :documento, :codigo_especie, "
            ":valor, 'P')"));
        movement.Bind(QStringLiteral("sequencial_movimento"), movementKey_);
        movement.Bind(QStringLiteral("sequencial_conta"), payingAccount_);
        movement.Bind(QStringLiteral("data"), movementDate_);
        movement.Bind(QStringLiteral("codigo_historico"), historico_);
        movement.Bind(QStringLiteral("documento"), document_);
        movement.Bind(QStringLiteral("codigo_especie"), especie_);
        // The sum of the net amounts of the titles settled by this run, written under the key
        // their payments already carry.
        movement.Bind(QStringLiteral("valor"), detail::CentsText(movementCents_));
        // The title payments were written with their rows: without the movement none of them
        // may stay, and no single title is to blame.
        Guarded(QStringLiteral("Problema ao gerar o movimento bancário. "
                               "(VANTO_FIN.MOVIMENTO_BANCARIO)"),
                [&movement] { return movement.Exec(); });
    }

    // Updates the batches of the key list with one statement; the message names them together
    // through Label7.
    void SetBatchSituation(const QString& sql) {
        Query update;
        update.Add(sql);
        Guarded(QStringLiteral("Erro ao gravar a situação do pagamento eletrônico %1 "
                               "(VANTO_FIN.PAGAMENTO_ELETRONICO).")
                    .arg(screen_.Label7),
                [&update] { return update.Exec(); });
    }

    // One verdict for the whole list: with 98 rows accepted and one held, the batches of the file
    // get 'R'. They get 'F' only when no row was rejected or held and no emission fault ended the
    // loop early.
    void MarkBatches() {
        // A line held back leaves its item open: the batch is not finished.
        if (rejected_ > 0 || held_ > 0) {
            SetBatchSituation(QStringLiteral(
                "UPDATE /*PRG# 3756*/ VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'R' WHERE "
                "SEQUENCIAL_PAGAMENTO in (select numero from vanto.clausula_in where chave = 1)"));
        } else if (!emissionFault_) {
            SetBatchSituation(QStringLiteral(
                "UPDATE /*PRG# 3756*/ VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'F' WHERE "
                "SEQUENCIAL_PAGAMENTO in (select numero from vanto.clausula_in where chave = 1)"));
        }
    }

    // The bank debited these although nothing could be booked for them.
    void WarnPaidTwice() const {
        // After an emission fault the run is undone and its own message follows, so this warning
        // would speak of a result that is not kept.
        if (paidTwice_.empty() || emissionFault_) {
            return;
        }
        QString text = QStringLiteral("Atenção! O banco pagou títulos que já estavam baixados; "
                                      "nada foi lançado para eles:");
        for (const TitleName& title : paidTwice_) {
            text += kCr + QStringLiteral("O Título Numero: ") + title.numero +
                    QStringLiteral(" e Chave:") + title.chave;
        }
        text += kCr + QStringLiteral("Verifique com o banco a devolução desses pagamentos.");
        Ui().ShowMessage(MessageKind::Warning, text);
    }

    // Whether the operator keeps the run.
    bool Keep() const {
        // The operator gets no choice here: the fault is shown and the answer is no, which makes
        // Run roll back.
        if (emissionFault_) {
            Ui().ShowMessage(MessageKind::Error,
                             QStringLiteral("O Título Chave:") + faultTitle_ +
                                 QStringLiteral(", possui data de emissão maior que a data do "
                                                "pagamento!") +
                                 kCr + QStringLiteral("Emissão: ") + DateText(faultEmission_) +
                                 kCr + QStringLiteral("Data Pagamento: ") +
                                 DateText(faultPayment_));
            return false;
        }
        // The line about held rows appears only when there are some; the accepted and rejected
        // counts are shown even at zero.
        const QString held =
            held_ > 0 ? kCr + QString::number(held_) + QStringLiteral(" movimentos não processados")
                      : QString();
        return Ui().AskYesNo(QStringLiteral("Atenção! O pagamento eletrônico de Sequencial ") +
                             screen_.Label7 + QStringLiteral(" teve:") + kCr +
                             QString::number(accepted_) + QStringLiteral(" movimentos aceitos") +
                             kCr + QString::number(rejected_) +
                             QStringLiteral(" movimentos rejeitados") + held + kCr + kCr +
                             QStringLiteral("Deseja confirmar o processamento desses movimentos?"));
    }

    TF_Processar_Retorno& screen_;
    // Trimmed once at the start, so the checks, the parameter lookup and the messages use the same
    // text.
    const QString typedBank_;
    // Points at a local of Run, set before the first guarded statement; Guarded must not be called
    // before that.
    data::Transaction* unit_ = nullptr;

    // The first batch of the run, on whose account the movement is booked.
    QVariant payingAccount_;
    // The key of the first batch as text, stored in the movement as its document number.
    QString document_;
    // The bank's settlement parameters.
    QVariant tipoBaixa_;
    QVariant historico_;
    QVariant especie_;

    qint64 movementKey_ = 0;
    int accepted_ = 0;
    int rejected_ = 0;
    int held_ = 0;
    // Titles to name in WarnPaidTwice; their rows are counted in held_ as well.
    std::vector<TitleName> paidTwice_;
    // Net cents of the titles settled so far.
    qint64 movementCents_ = 0;
    QDate movementDate_;
    // Kept apart from the sum, so that the decision to book a movement does not depend on the
    // total being other than zero.
    bool titlesSettled_ = false;
    // The titles of the rows of the current slice, by item key, and what this run wrote off each
    // title (by title key) since they were read.
    std::unordered_map<qint64, SliceTitle> slice_;
    std::unordered_map<qint64, qint64> paidSinceRead_;
    // The two writes of every settled row: one text each for the whole run.
    Query titlePayment_;
    Query settledItem_;

    // Once set, BookMovement writes nothing and Keep refuses the run; the three fields below are
    // filled at the same moment, for the message.
    bool emissionFault_ = false;
    QString faultTitle_;
    QDate faultEmission_;
    QDate faultPayment_;
};

} // namespace

SettlementOutcome Settle(TF_Processar_Retorno& screen) {
    // A new object for each call, so no count, total or slice of an earlier run carries over.
    return Settlement(screen).Run();
}

} // namespace vanto::returns
