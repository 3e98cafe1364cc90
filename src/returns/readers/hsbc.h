#pragma once
// HSBC's return of a 240-character payment remittance: a file consistency report or a payment
// confirmation, as its file header says.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadHsbcReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
