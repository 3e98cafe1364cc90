#pragma once
// Settling a loaded return: title payments with their surcharges and discounts, one bank
// movement, item and batch status codes, all in one unit of work that the operator confirms.

namespace vanto::returns {

class TF_Processar_Retorno;

// How a settlement that ran to its end left the database.
enum class SettlementOutcome {
    Kept,     // committed on the operator's confirmation
    Declined, // the operator answered No: undone
    Undone,   // a fault undid it (a payment date before a title's emission)
};

// The "&Processa Retorno" action on the screen's grid and batches (key list 1). A check that
// refuses the run, or a database error that stops it, ends in vanto::Abort after its message,
// with nothing of the run kept.
SettlementOutcome Settle(TF_Processar_Retorno& screen);

} // namespace vanto::returns
