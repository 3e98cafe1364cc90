#include "returns/readers/bradesco_cnab240.h"

#include "returns/readers/cnab240_reader.h"

namespace vanto::returns {

namespace {

using namespace cnab240_return;

class BradescoCnab240Reader final : public Cnab240Reader {
public:
    explicit BradescoCnab240Reader(TF_Processar_Retorno& screen)
        : Cnab240Reader(screen, QStringLiteral("retorno Bradesco CNAB 240")) {}

private:
    // Bradesco's J-52 is told by the "52" at 18-19 alone, whatever position 15 holds.
    bool IsOptionalJ(const ReturnLine& line) const override {
        return line.Trimmed(kOptionalRecord) == u"52";
    }
};

} // namespace

void ReadBradescoCnab240Return(TF_Processar_Retorno& screen) {
    BradescoCnab240Reader(screen).Run();
}

} // namespace vanto::returns
