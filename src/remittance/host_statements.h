#pragma once
// The statements of the host's payment-list screen that the remittance run relies on. The host
// builds its datasets from them (Q_Pagamento, Q_Parametro, Q_Remessa, Q_Lote and the item
// statement ItemQueryText of Q_Arquivo); so do the tests that drive a run.

#include <QString>

namespace vanto::remittance {

// The electronic payments in one state (:situacao), with the payment date as YYYYMMDD text in
// DATA_PAGAMENTO_ARQUIVO.
QString PaymentListSql();
// The paying account's parameters, by :SEQUENCIAL_CONTA_CORRENTE.
QString ParameterSql();
// The payment's items by :SEQUENCIAL_PAGAMENTO, title items then transfers, each by key, with
// QTD_PAGAMENTOS and VALOR_TOTAL over the rows selected. Batch layouts append lines that begin
// with "WHERE V.".
QString ItemQueryText();
// REMESSA: the next two-digit file sequence of the payment date :data, 0 for its first file.
// Written in the dialect of the session the statement will run on (Data_Base).
QString RemittanceSql();
// The payment's batches by :SEQUENCIAL_PAGAMENTO, in batch order.
QString BatchSql();

} // namespace vanto::remittance
