#pragma once
// Safra's return of a 400-character payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadSafraReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
