#include "chartxyscale.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>

namespace {

struct Axis
{
    const char *name;
    QVariant min;
    QVariant max;
    uint ticks;
};

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

const Axis axes[] = {
    {"1..6 ints, 3", 1, 6, 3},
    {"30..35, 7", 30.0, 35.0, 7},
    {"30.6236..34.2294, 7", 30.6236, 34.2294, 7},
    {"25.929..33.293, 7", 25.929, 33.293, 7},
    {"18.7..30.3, 7", 18.7, 30.3, 7},
    {"0..10, 7", 0.0, 10.0, 7},
    {"0.2342..7.4991, 7", 0.2342, 7.4991, 7},
    {"66.8172..66.9695, 7", 66.8172, 66.9695, 7},
    {"100..1000, 5", 100.0, 1000.0, 5},
    {"-3..4, 3", -3.0, 4.0, 3},
    {"-6..-1, 3", -6.0, -1.0, 3},
    {"-6.5..-1, 3", -6.5, -1.0, 3},
    {"1..6 ints, 7", 1, 6, 7},
    // Inputs on which the counting loops would never end or take hours.
    {"one interval across zero", -3.0, 4.0, 1},
    {"NaN min", nan, 4.0, 7},
    {"infinite max", 1.0, inf, 7},
    {"no intervals", 1.0, 6.0, 0},
    {"1e12..1e12+1, 7", 1e12, 1e12 + 1, 7},
    {"-1e12-1..-1e12, 7", -1e12 - 1, -1e12, 7},
    {"top sum stalls past 2^53", 1e17, 1e17 + 32, 7},
    {"interval sum stalls past 2^53", 0.0, 1e20, 7},
    {"one interval far from zero", 1e12, 1e12 + 1, 1},
    {"slow widening 1e9..1e12, 5", 1e9, 1e12, 5},
    {"slow widening -265755..80424, 2", -265755.0, 80424.0, 2},
    {"many intervals", 0.0, 10.0, 4000000000u},
    {"tiny span", 0.0, 1e-310, 7},
};

void niceLimitAxis(benchmark::State &state, const Axis &axis)
{
    ChartXYScale scale(nullptr);
    for (auto _ : state) {
        QVariant min = axis.min;
        QVariant max = axis.max;
        scale.niceLimitAxis(min, max, axis.ticks, 1.0);
        benchmark::DoNotOptimize(min);
        benchmark::DoNotOptimize(max);
    }
}

int registerAll()
{
    for (const Axis &axis : axes)
        benchmark::RegisterBenchmark(axis.name, niceLimitAxis, axis)->Unit(benchmark::kMicrosecond);
    return 0;
}

const int registered = registerAll();

} // namespace

BENCHMARK_MAIN();
