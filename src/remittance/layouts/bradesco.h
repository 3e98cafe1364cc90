#pragma once
// Bradesco's 500-character supplier-payment layout: one header, one detail per item, one
// trailer; no batches.

#include "remittance/decimal.h"
#include "remittance/run.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace vanto::remittance {

class BradescoLayout : public Layout {
public:
    const RunVariant& Variant() const override;
    void Validate(RemittanceRun& run) override;
    void Write(RemittanceRun& run) override;
};

namespace bradesco {

// The title's discount has four decimals and may be a percentage, so it cannot be held in cents
// before it is applied.
using Decimal = remittance::Decimal;

// What the charges of one item depend on. Amounts in cents.
struct ChargeInput {
    bool titleItem = true;        // TIPO 'D'; transfers ('T') carry no charges
    QString modality;             // MODALIDADE_PAGAMENTO
    qint64 gross = 0;             // VALOR_BRUTO, the amount paid
    qint64 documentValue = 0;     // VALOR_DOCUMENTO, the bank slip's face value
    qint64 expenses = 0;          // DESPESAS
    qint64 fine = 0;              // MULTA
    qint64 dailyInterest = 0;     // MORA_DIARIA
    qint64 lateInterest = 0;      // VALOR_MORA (days late times the daily interest)
    int daysLate = 0;             // DIAS_ATRASO
    qint64 rebate = 0;            // ABATIMENTO
    Decimal discount;             // DESCONTO: an amount, or a percentage of the gross amount
    bool percentDiscount = false; // TIPO_DESCONTO 'P'
    qint64 dailyDiscount = 0;     // DESCONTO_DIARIO
    QDate discountDate;           // DATA_DESCONTO1: the fixed discount holds until this day
    QDate originalDueDate;        // DATA_VENCIMENTO_ORIGINAL
};

// The charges of one item and the four amounts of its detail, all in cents.
struct Charges {
    qint64 expensesPart = 0; // expenses, or the fine of a late title without expenses
    qint64 interestPart = 0;
    qint64 rebatePart = 0;
    qint64 discountPart = 0;
    qint64 additions = 0;
    qint64 deductions = 0;
    qint64 documentAmount = 0; // positions 195-204
    qint64 discountField = 0;  // positions 220-234
    qint64 additionField = 0;  // positions 235-249
};

// `paymentDate` is the payment's date, `today` the workstation's date of the run.
Charges ComputeCharges(const ChargeInput& item, QDate paymentDate, QDate today);

} // namespace bradesco

} // namespace vanto::remittance
