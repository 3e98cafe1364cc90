#include "returns/readers/bb.h"

#include "returns/readers/bb_layout.h"
#include "returns/readers/cnab240_reader.h"

namespace vanto::returns {

// The bank answers in the FEBRABAN arrangement, with the J-52 told as the standard tells it
// (blank position 15, "52" at 18-19): the standard reader under the bank's name.
void ReadBbReturn(TF_Processar_Retorno& screen) {
    Cnab240Reader(screen, QStringLiteral("retorno Banco do Brasil")).Run();
}

} // namespace vanto::returns
