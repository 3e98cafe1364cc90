#pragma once
// Santander's return of a 240-character payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadSantanderReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
