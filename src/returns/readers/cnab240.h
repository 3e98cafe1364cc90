#pragma once
// The FEBRABAN CNAB 240 return of a payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadCnab240Return(TF_Processar_Retorno& screen);

} // namespace vanto::returns
