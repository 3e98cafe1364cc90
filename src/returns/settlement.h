#pragma once
// Settling a loaded return: title payments with their surcharges and discounts, one bank
// movement, item and batch status codes, all in one unit of work that the operator confirms.

namespace vanto::returns {

class TF_Processar_Retorno;

// The "&Processa Retorno" action on the screen's grid and batches (key list 1).
void Settle(TF_Processar_Retorno& screen);

} // namespace vanto::returns
