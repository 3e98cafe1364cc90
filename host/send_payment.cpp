#include "send_payment.h"
#include "vantofin/ui.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/sql_dataset.h"
#include "host_session.h"
#include "remittance/host_statements.h"
#include "vantofin/remittance.h"

namespace vanto::host {

namespace {

// The approved payments the list screen shows ('A'), positioned on the one to send.
void PositionOnPayment(vantofin::Dataset& payments, qint64 paymentKey) {
    payments.Open();
    for (payments.First(); !payments.Eof(); payments.Next()) {
        if (payments.Field(QStringLiteral("SEQUENCIAL_PAGAMENTO")).toLongLong() == paymentKey) {
            return;
        }
    }
    throw Error(QStringLiteral("Pagamento %1 não está aprovado para envio.").arg(paymentKey));
}

// The generator export of the payment's paying account: its parameters' own where its bank
// takes more than one layout, else its bank's (the payment list carries the choice).
QString GeneratorOf(const vantofin::Dataset& payment) {
    const QString name = payment.Field(QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO")).toString();
    if (name.trimmed().isEmpty()) {
        throw Error(QStringLiteral("O banco %1 não tem rotina de remessa de pagamento "
                                   "eletrônico cadastrada.")
                        .arg(payment.Field(QStringLiteral("CODIGO_BANCO")).toString()));
    }
    return name.trimmed();
}

// True when the payment is recorded as sent ('E').
bool Sent(qint64 paymentKey) {
    data::Query payment;
    payment.Add(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = :pagamento"));
    payment.Bind(QStringLiteral("pagamento"), paymentKey);
    return payment.OpenFirst() &&
           payment.Value(QStringLiteral("SITUACAO")).toString().trimmed() == u"E";
}

} // namespace

int SendPayment(HostSession& session, qint64 paymentKey) {
    bool sent = false;
    const int exitCode = HostSession::CallSite([&] {
        data::SqlDataset payments;
        payments.SetSql(remittance::PaymentListSql());
        payments.Bind(QStringLiteral("situacao"), QStringLiteral("A"));
        PositionOnPayment(payments, paymentKey);

        data::SqlDataset parameters;
        parameters.SetSql(remittance::ParameterSql());
        parameters.Bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                        payments.Field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
        parameters.Open();

        data::SqlDataset items;
        data::SqlDataset remittances;
        remittances.SetSql(remittance::RemittanceSql());
        data::SqlDataset batches;
        batches.SetSql(remittance::BatchSql());
        batches.Bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"),
                     payments.Field(QStringLiteral("SEQUENCIAL_PAGAMENTO")));

        vantofin::TF_Enviar_Pagamento_Banco list;
        list.Q_Pagamento = &payments;
        list.Q_Parametro = &parameters;
        list.Q_Arquivo = &items;
        list.Q_Remessa = &remittances;
        list.Q_Lote = &batches;
        list.ItemQueryText = remittance::ItemQueryText();
        vantofin::TF_Enviar_Pagamento_Banco* listVariable = &list;

        vantofin::TF_Enviar_Pagamento_Banco_Senha confirmation;
        confirmation.OpenDialog1.Filter = QStringLiteral("Arquivos Remessa (*.REM *.TXT)");

        // Lines left in the inconsistency log by an earlier run would cancel this one; the host
        // clears them before it sends, as it always has.
        data::Query clearLog;
        clearLog.Add(QStringLiteral("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR"));
        clearLog.Exec();

        const QString generator = GeneratorOf(payments);
        auto entry = reinterpret_cast<RemittanceEntry>(session.Entry(generator));
        entry(&listVariable, &confirmation);
        // The generator ends normally also when its file failed the check and was set aside, or
        // when it wrote nothing: only the payment's state tells a script the file may go.
        sent = Sent(paymentKey);
    });
    if (exitCode == 0 && !sent) {
        // What the library said (a check that failed) is printed already; a run that wrote
        // nothing says nothing, and a script must still learn why it failed.
        ui::Ui().ShowMessage(
            ui::MessageKind::Error,
            QStringLiteral("O pagamento %1 não foi marcado como enviado.").arg(paymentKey));
        return 1;
    }
    return exitCode;
}

} // namespace vanto::host
