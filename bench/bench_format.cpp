#include "platform/core/sysutils.h"

#include <benchmark/benchmark.h>

static void BM_FormatFloatGrouped(benchmark::State& state)
{
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("# ##0.00"), v));
        v += 0.37;
    }
}
BENCHMARK(BM_FormatFloatGrouped);

static void BM_FormatDateTime(benchmark::State& state)
{
    double v = 45000.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn:ss"), v));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatDateTime);

BENCHMARK_MAIN();
