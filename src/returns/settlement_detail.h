#pragma once
// The arithmetic of one title payment settled from a return: surcharges and discounts with the
// company's ledger accounts, in cents. Kept apart from the database so the rules can be read and
// checked on their own.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace vanto::returns::detail {

// What the title row says, amounts in cents unless told otherwise.
struct TitleCharges {
    // The cash paid for the item: what the remittance asked the bank to pay, charges included.
    qint64 valor = 0;
    // The title's face value, on which a percentage discount is taken.
    qint64 valorTitulo = 0;
    qint64 despesas = 0;
    // A rebate the remittance deducted from the amount it asked the bank to pay.
    qint64 abatimento = 0;
    qint64 diasAtraso = 0;
    qint64 multa = 0;
    qint64 moraDiaria = 0;
    qint64 valorMora = 0;
    qint64 valorJuros = 0;
    qint64 taxaBoleto = 0;
    // In ten-thousandths: an amount, or a percentage when tipoDesconto is "P".
    qint64 desconto = 0;
    QString tipoDesconto;
    QDate dataDesconto; // null: no discount date
    qint64 descontoDiario = 0;
    QDate dataVencimentoOriginal; // null: no daily discount
    // The company's ledger accounts.
    qint64 contaDespesa = 0;
    qint64 contaMulta = 0;
    qint64 contaMora = 0;
    qint64 contaDesconto = 0;
};

// A surcharge account the company has not set up.
enum class MissingAccount { Despesa, Multa, Mora };

struct TitleAmounts {
    qint64 valorLiquido = 0;
    qint64 valorBruto = 0;
    qint64 acrescimo1 = 0;
    qint64 acrescimo2 = 0;
    qint64 desconto1 = 0;
    qint64 desconto2 = 0;
    qint64 contaAcrescimo1 = 0;
    qint64 contaAcrescimo2 = 0;
    qint64 contaDesconto1 = 0;
    qint64 contaDesconto2 = 0;
    // Set when a surcharge needs an account the company lacks: the amounts are then incomplete
    // and the title must not be settled.
    std::optional<MissingAccount> missing;
};

// The title payment for a title paid on `paymentDate`: the cash paid is the liquid amount, and
// the gross amount it writes off the title is that cash less the surcharges plus the discounts.
// A percentage discount is taken on the title's face value.
TitleAmounts ComputeTitleAmounts(const TitleCharges& title, const QDate& paymentDate);

// The message naming the missing account, before the company's code.
QString MissingAccountMessage(MissingAccount account);

// A decimal number as an integer of `places` decimal places, rounded half away from zero
// (a double is first turned into its shortest decimal text). Null gives 0. Throws vanto::Error
// naming `what` for a value that is not a number or does not fit.
qint64 ScaledDecimal(const QVariant& value, int places, const QString& what);

// Cents as the decimal text a NUMERIC column takes ("-12.05").
QString CentsText(qint64 cents);

} // namespace vanto::returns::detail
