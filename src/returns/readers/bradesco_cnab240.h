#pragma once
// Bradesco's CNAB 240 return of a payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadBradescoCnab240Return(TF_Processar_Retorno& screen);

} // namespace vanto::returns
