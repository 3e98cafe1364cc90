#pragma once
// Unibanco's return of a 320-character payment remittance: a payment confirmation whose lines
// are told by their record type and payment kind.

namespace vanto::returns {

class TF_Processar_Retorno;

void ReadUnibancoReturn(TF_Processar_Retorno& screen);

} // namespace vanto::returns
