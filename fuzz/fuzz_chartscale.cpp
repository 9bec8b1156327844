// The chart's scale over a small model built from the fuzz bytes: any
// doubles (NaN, infinities, huge and tiny magnitudes), ints, dates, times and
// date-times in one to many rows and columns, with 2 to 50 ticks per axis.
// updateLimit() with nice limits must always return quickly, and a fitted
// double axis must hold the data it was fitted to. The rest of the input
// gives two more axes with a starting step and a count of intervals of their
// own, since niceLimitAxis() takes any: each widened to the counting loops'
// window where they end within the budget, and past it to the window
// promised. fuzz/chartscale_corpus.py writes the seed inputs.
#include "chartxynicewindow.h"
#include "chartxyscale.h"
#include "nicewindowcheck.h"

#include <QDateTime>
#include <QStandardItemModel>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Any double, NaN and the infinities included, from eight bytes of the front.
double anyDouble(FuzzedDataProvider &data)
{
    double value = 0.0;
    data.ConsumeData(&value, sizeof value);
    return value;
}

QVariant cell(FuzzedDataProvider &data)
{
    static const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::max(),
                                     -std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::denorm_min(),
                                     1e12,
                                     9007199254740993.0,
                                     0.0};
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return anyDouble(data);
    case 1:
        return special[data.ConsumeIntegralInRange<size_t>(0, std::size(special) - 1)];
    case 2:
        return data.ConsumeIntegral<int32_t>();
    case 3:
        return QDate(1970, 1, 1).addDays(data.ConsumeIntegral<int16_t>());
    case 4:
        return QTime::fromMSecsSinceStartOfDay(data.ConsumeIntegralInRange(0, 86399999));
    case 5:
        return QDateTime::fromMSecsSinceEpoch(data.ConsumeIntegral<int32_t>() * qint64(1000),
                                              Qt::UTC);
    case 6:
        return double(data.ConsumeIntegral<int8_t>()) / 8.0;
    default:
        return QVariant();
    }
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// True when every cell of the columns from first to last is a finite double.
bool finiteDoubles(const QStandardItemModel &model, int first, int last, double *low, double *high)
{
    *low = HUGE_VAL;
    *high = -HUGE_VAL;
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = first; c <= last; ++c) {
            const QVariant v = model.index(r, c).data();
            if (v.userType() != QMetaType::Double || !std::isfinite(v.toDouble()))
                return false;
            *low = std::min(*low, v.toDouble());
            *high = std::max(*high, v.toDouble());
        }
    }
    return model.rowCount() > 0 && last >= first;
}

void requireHolds(const ChartXYLimitAxis &axis, double low, double high)
{
    if (axis.min().userType() != QMetaType::Double || axis.max().userType() != QMetaType::Double)
        return;
    require(axis.min().toDouble() <= low);
    require(axis.max().toDouble() >= high);
}

// One axis of doubles widened by niceLimitAxis(): the loops' window to the
// last bit where they end within the budget, else the promised one or, where
// none can be represented, the limits as they were.
void requireNiceWindow(ChartXYScale &scale, double min, double max, uint ticks, double step)
{
    QVariant lower(min);
    QVariant upper(max);
    scale.niceLimitAxis(lower, upper, ticks, step);
    const double first = lower.toDouble();
    const double last = upper.toDouble();
    const bool loopsEnd = niceWindowLoopsEnd(min, max, ticks, step);
    if (!loopsEnd) {
        require(std::memcmp(&first, &min, sizeof min) == 0 ||
                (std::isnan(min) && std::isnan(first)));
        require(std::memcmp(&last, &max, sizeof max) == 0 || (std::isnan(max) && std::isnan(last)));
        return;
    }
    const CountedWindow loops = countedWindow(min, max, ticks, step);
    if (loops.ended) {
        require(first == loops.lower && last == loops.upper);
        return;
    }
    if (first == min && last == max)
        return;
    require(pastBudgetFault(min, max, ticks, step, first, last).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const int rows = data.ConsumeIntegralInRange(1, 12);
    const int columns = data.ConsumeIntegralInRange(1, 5);
    const uint ticksX = data.ConsumeIntegralInRange(2u, 50u);
    const uint ticksY = data.ConsumeIntegralInRange(2u, 50u);

    QStandardItemModel model(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setData(model.index(r, c), cell(data), Qt::EditRole);
    }

    ChartXYScale scale;
    scale.setAutoView(true);
    scale.setNiceLimit(true);
    scale.updateLimit(&model, ticksX - 1, ticksY - 1);

    double low = 0;
    double high = 0;
    if (finiteDoubles(model, 0, 0, &low, &high))
        requireHolds(scale.view().x(), low, high);
    if (finiteDoubles(model, 1, columns - 1, &low, &high))
        requireHolds(scale.view().y(), low, high);

    static const double steps[] = {1.0, 0.1, 0.3, 0.05, 0.7, 0.25, 10.0};
    const size_t choice = data.ConsumeIntegralInRange<size_t>(0, std::size(steps));
    const double step = choice < std::size(steps) ? steps[choice] : anyDouble(data);
    const uint ticks = data.ConsumeIntegral<uint8_t>();
    const double min = anyDouble(data);
    const double max = anyDouble(data);
    requireNiceWindow(scale, min, max, ticks, step);

    // Any count of intervals, up to billions.
    const double anyStep = anyDouble(data);
    const uint anyTicks = data.ConsumeIntegral<uint32_t>();
    const double anyMin = anyDouble(data);
    const double anyMax = anyDouble(data);
    requireNiceWindow(scale, anyMin, anyMax, anyTicks, anyStep);
    return 0;
}
