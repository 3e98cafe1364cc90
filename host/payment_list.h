#pragma once
// The payments the operator's desk lists: the current company's electronic payments with their
// state, bank, account, date, amount and file, filtered by state and payment date. Plain data,
// so that the window and the tests read the same rows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vanto::host {

// SITUACAO of a payment along its cycle.
inline constexpr char kStateApproved = 'A';
inline constexpr char kStateBeingSent = 'G';
inline constexpr char kStateSent = 'E';
inline constexpr char kStateFinished = 'F';
inline constexpr char kStateRejected = 'R';

struct PaymentFilter {
    std::optional<char> state; // one SITUACAO, or every state
    QDate from;                // first payment date; invalid: no bound
    QDate to;                  // last payment date; invalid: no bound
};

struct PaymentRow {
    qint64 key = 0; // SEQUENCIAL_PAGAMENTO
    qint64 number = 0;
    char state = kStateApproved;
    int bank = 0;
    QString bankName;
    QString account; // agency-digit / account-digit
    qint64 accountKey = 0;
    QDate date;
    qint64 cents = 0;
    int items = 0;
    QString file; // NOME_ARQUIVO, empty until sent
};

// The current company's payments (the session's company), by payment key.
std::vector<PaymentRow> ListPayments(const PaymentFilter& filter);

// The state as the operator reads it ("Aprovado", "Enviado"...), in the screen language.
QString StateName(char state);
// The states the desk filters by, in the cycle's order.
const std::vector<char>& ListedStates();

// The sent file of a payment: its name in the account's remittance folder, with whatever
// extension its layout gave it. Empty when there is none (not sent, or no longer there).
QString SentFilePath(const PaymentRow& payment);

// The companies the session's user may work with: code and name.
std::vector<std::pair<qint64, QString>> UserCompanies(const QString& user);

} // namespace vanto::host
