/*
 * Registers Google Benchmark cases that time ChartXYScale::niceLimitAxis on fixed axes in three
 * groups: the program's own requests, the scale's worked rows with a sweep of 1 to 12 intervals,
 * and pathological inputs. A fourth case times niceWindowAdditionBudget bare additions, as a
 * reference for what a call that runs past the budget spends. Registration runs at static
 * initialisation through a namespace-scope constant, so every case exists before BENCHMARK_MAIN's
 * main starts. Each case's name is its group prefix followed by the axis name.
 */
#include "chartxynicewindow.h"
#include "chartxyscale.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QVector>

#include <cmath>
#include <limits>

namespace {

// The arguments of one niceLimitAxis call, with the name that ends its benchmark's name.
struct Axis
{
    QByteArray name;
    // Held as variants so that rows written with int literals, such as 1 and 6, reach the scale as
    // ints and the others as doubles.
    QVariant min;
    QVariant max;
    // Passed to niceLimitAxis as the count of intervals, and step as the starting step.
    uint ticks;
    double step;
};

// Shorthands for the special doubles of the pathological rows: least is the smallest positive
// subnormal and largest the greatest finite double.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
const double least = std::numeric_limits<double>::denorm_min();
const double largest = std::numeric_limits<double>::max();

// What the program itself asks for: the result dialog's two axes for the
// courses of the worked examples, the months 1 to 6 in three intervals and
// the body mass index in seven, with the step 1.0.
const Axis programAxes[] = {
    {"months 1..6 ints, 3", 1, 6, 3, 1.0},
    {"example 1: 30.6236..34.2294, 7", 30.6236, 34.2294, 7, 1.0},
    {"example 2: 0.2342..7.4991, 7", 0.2342, 7.4991, 7, 1.0},
    {"example 3: 66.8172..66.9695, 7", 66.8172, 66.9695, 7, 1.0},
    {"example 4: 25.3137..29.1627, 7", 25.3137, 29.1627, 7, 1.0},
    {"result dialog: 25.929..33.293, 7", 25.929, 33.293, 7, 1.0},
};

// The scale's own worked rows, then the result dialog's two axes with 1 to 12
// intervals.
QVector<Axis> scaleAxes()
{
    // Built at run time rather than as a constant array because the loop below appends to it.
    QVector<Axis> axes = {
        {"1..6 ints, 3", 1, 6, 3, 1.0},
        {"30..35, 7", 30.0, 35.0, 7, 1.0},
        {"30.6236..34.2294, 7", 30.6236, 34.2294, 7, 1.0},
        {"25.929..33.293, 7", 25.929, 33.293, 7, 1.0},
        {"18.7..30.3, 7", 18.7, 30.3, 7, 1.0},
        {"0..10, 7", 0.0, 10.0, 7, 1.0},
        {"0.2342..7.4991, 7", 0.2342, 7.4991, 7, 1.0},
        {"66.8172..66.9695, 7", 66.8172, 66.9695, 7, 1.0},
        {"100..1000, 5", 100.0, 1000.0, 5, 1.0},
        {"-3..4, 3", -3.0, 4.0, 3, 1.0},
        {"-6..-1, 3", -6.0, -1.0, 3, 1.0},
        {"-6.5..-1, 3", -6.5, -1.0, 3, 1.0},
        {"1..6 ints, 7", 1, 6, 7, 1.0},
    };
    // Adds two rows per count of intervals, 24 in all, named with the count, for example "months
    // 1..6, 12".
    for (uint ticks = 1; ticks <= 12; ++ticks) {
        const QByteArray n = QByteArray::number(ticks);
        axes.append({"months 1..6, " + n, 1, 6, ticks, 1.0});
        axes.append({"values 25.929..33.293, " + n, 25.929, 33.293, ticks, 1.0});
    }
    return axes;
}

// Inputs on which the counting loops never end or take far too long, and
// starting steps other than the program's.
const Axis pathologicalAxes[] = {
    {"one interval across zero", -3.0, 4.0, 1, 1.0},
    {"NaN min", nan, 4.0, 7, 1.0},
    {"NaN max", 1.0, nan, 7, 1.0},
    {"infinite max", 1.0, inf, 7, 1.0},
    {"infinite min", -inf, 1.0, 7, 1.0},
    {"no intervals", 1.0, 6.0, 0, 1.0},
    {"min above max", 6.0, 1.0, 7, 1.0},
    {"span overflows", -1e308, 1e308, 7, 1.0},
    {"zero step", 1.0, 6.0, 7, 0.0},
    {"infinite step", 1.0, 6.0, 7, inf},
    {"NaN step", 1.0, 6.0, 7, nan},
    {"1e12..1e12+1, 7", 1e12, 1e12 + 1, 7, 1.0},
    {"-1e12-1..-1e12, 7", -1e12 - 1, -1e12, 7, 1.0},
    {"top sum stalls past 2^53", 1e17, 1e17 + 32, 7, 1.0},
    {"interval sum stalls past 2^53", 0.0, 1e20, 7, 1.0},
    {"one interval far from zero", 1e12, 1e12 + 1, 1, 1.0},
    {"slow widening 1e9..1e12, 5", 1e9, 1e12, 5, 1.0},
    {"slow widening -265755..80424, 2", -265755.0, 80424.0, 2, 1.0},
    {"many intervals", 0.0, 10.0, 4000000000u, 1.0},
    {"tiny span", 0.0, 1e-310, 7, 1.0},
    {"huge step", 1.0, 6.0, 7, 1e300},
    {"large values", 123456789.125, 123456790.5, 7, 1.0},
    {"1e9, interval 0.2", 1e9, 1e9 + 1, 7, 1.0},
    {"4e8, interval 0.2", 400000000.3, 400000000.9, 5, 1.0},
    {"7.6e6, interval 0.003", 7654321.01, 7654321.02, 4, 1.0},
    {"11763..102353.6, 4, step 0.3", 11763.0, 102353.6, 4, 0.3},
    {"1.7 million level passes, then zero", -1822.7359234637904, -1726.203085972667, 1, 0.001},
    {"level passes until the count drops", -29745.165536675417, -26737.448390960839, 2, 0.001},
    {"107 passes of 44,000 additions", 88100.0, 88102.0, 1, 0.001},
    {"63,565 passes", 12713.0, 2468489.0, 4, 0.05},
    {"a slide of 2.5 million intervals", -0.25, 0.255, 5000000, 1.0},
    {"step 1.2e-138, 1751714973 intervals", 54535871745094872.0, 95850295176903008.0, 1751714973u,
     1.2122117805846582e-138},
    {"-4.56e185..2.44e-186, 2, the least step", -4.56e185, 2.44e-186, 2, least},
    {"a thousand passes from zero", 344494600652263.31, 344494731911118.25, 12, 0.7},
    {"-8e307..8e307, 7", -8e307, 8e307, 7, 1.0},
    {"a few units wide", 16466542.597572273, 16466542.597572278, 7, 1.0},
    {"subnormal sums: 1e6..4e6 least doubles, 1, the least step", 1e6 * least, 4e6 * least, 1,
     least},
    {"one interval where both searches run out", 12.940239423126012, 12.94023942312638, 1,
     1.6198861797777185e-18},
    {"next to the largest double, 17", 1.6664668854117525e308, largest, 17, 1.0},
    {"no window next to the largest double, 12", 9.0312010262669834e307, largest, 12, 1.0},
};

// The additions the budget allows, one after the other as the loops make
// them, with nothing else: what a call past the budget spends before its
// finish.
void budgetAdditions(benchmark::State &state)
{
    // The sum is a chain in which each addition needs the result of the one before, so the
    // additions cannot overlap, just as in the loops being measured.
    for (auto _ : state) {
        double sum = 0.0;
        for (quint64 addition = 0; addition < niceWindowAdditionBudget; ++addition)
            sum = sum + 0.1;
        // Keeps the sum observable, so that the compiler cannot drop the loop.
        benchmark::DoNotOptimize(sum);
    }
}

void niceLimitAxis(benchmark::State &state, const Axis &axis)
{
    // Built once, outside the timed loop, so that only niceLimitAxis is timed.
    ChartXYScale scale(nullptr);
    for (auto _ : state) {
        // Fresh copies on every iteration, because the call widens the variants it is given;
        // without them each later iteration would start from the already widened window.
        QVariant min = axis.min;
        QVariant max = axis.max;
        scale.niceLimitAxis(min, max, axis.ticks, axis.step);
        benchmark::DoNotOptimize(min);
        benchmark::DoNotOptimize(max);
    }
}

// Names the case by its group and axis and reports its time in microseconds.
void registerAxis(const char *group, const Axis &axis)
{
    benchmark::RegisterBenchmark((QByteArray(group) + axis.name).constData(), niceLimitAxis, axis)
        ->Unit(benchmark::kMicrosecond);
}

int registerAll()
{
    // Cases run in registration order: program, scale, pathological, then the budget reference.
    for (const Axis &axis : programAxes)
        registerAxis("program/", axis);
    for (const Axis &axis : scaleAxes())
        registerAxis("scale/", axis);
    for (const Axis &axis : pathologicalAxes)
        registerAxis("pathological/", axis);
    benchmark::RegisterBenchmark("budget/the additions alone", budgetAdditions)
        ->Unit(benchmark::kMicrosecond);
    // Returns a value only so that the call can initialise a constant at namespace scope.
    return 0;
}

// Its initialisation runs registerAll before main.
const int registered = registerAll();

} // namespace

// Defines main, which reads the benchmark flags and runs the registered cases.
BENCHMARK_MAIN();
