#pragma once
// The window of the return-processing screen over TF_Processar_Retorno.

namespace vanto::returns {

// Creates the screen and shows it through RunScreen (modal or not), as ex_processar_retorno does.
void ShowReturnScreen(bool modal);

} // namespace vanto::returns
