#pragma once
// Bradesco's return of a 500-character payment remittance.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadBradescoReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
