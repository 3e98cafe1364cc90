#pragma once
// Banco do Brasil's return of a payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadBbReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
