#pragma once
// Banco Real's return of a payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadRealReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
