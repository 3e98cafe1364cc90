// Field cleaning runs once per text field of every remittance record.

#include "text/money.h"
#include "text/text.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StripAccents(benchmark::State& state) {
    const QString name = QStringLiteral("Associação Cooperativa São João D'Ávila Ltda");
    for (auto _ : state) {
        benchmark::DoNotOptimize(vanto::text::StripAccents(name));
    }
}
BENCHMARK(BM_StripAccents);

void BM_AmountToCents(benchmark::State& state) {
    double amount = 1234.565;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vanto::text::AmountToCents(amount));
        amount += 0.01;
    }
}
BENCHMARK(BM_AmountToCents);

} // namespace
