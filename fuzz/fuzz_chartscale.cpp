// The chart's scale over a small model built from the fuzz bytes: any
// doubles (NaN, infinities, huge and tiny magnitudes), ints, dates, times and
// date-times in one to many rows and columns, with 2 to 50 ticks per axis.
// updateLimit() with nice limits must always return quickly, and a fitted
// double axis must hold the data it was fitted to. The bytes after the cells,
// where there are any, give two more axes with a starting step and a count of
// intervals of their own, since niceLimitAxis() takes any: each widened to the
// counting loops' window where they end within the budget, and past it to
// the window promised.
#include "chartxynicewindow.h"
#include "chartxyscale.h"
#include "nicewindowcheck.h"

#include <QDateTime>
#include <QStandardItemModel>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

class Bytes
{
public:
    Bytes(const uint8_t *data, size_t size)
        : data(data)
        , size(size)
    { }

    template<typename T>
    T take()
    {
        T value {};
        const size_t n = std::min(sizeof(T), size - pos);
        std::memcpy(&value, data + pos, n);
        pos += n;
        return value;
    }

private:
    const uint8_t *data;
    size_t size;
    size_t pos = 0;
};

QVariant cell(Bytes &bytes)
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
    switch (bytes.take<uint8_t>() % 8) {
    case 0:
        return bytes.take<double>();
    case 1:
        return special[bytes.take<uint8_t>() % (sizeof special / sizeof *special)];
    case 2:
        return bytes.take<int32_t>();
    case 3:
        return QDate(1970, 1, 1).addDays(bytes.take<int16_t>());
    case 4:
        return QTime::fromMSecsSinceStartOfDay(int(bytes.take<uint32_t>() % 86400000u));
    case 5:
        return QDateTime::fromMSecsSinceEpoch(bytes.take<int32_t>() * qint64(1000), Qt::UTC);
    case 6:
        return double(bytes.take<int8_t>()) / 8.0;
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
    const bool loopsEnd = std::isfinite(min) && std::isfinite(max) && std::isfinite(max - min) &&
        min < max && ticks > 0 && std::isfinite(step) && step > 0.0 &&
        !(ticks == 1 && min < 0.0 && max > 0.0);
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes bytes(data, size);
    const int rows = 1 + bytes.take<uint8_t>() % 12;
    const int columns = 1 + bytes.take<uint8_t>() % 5;
    const uint ticksX = 2 + bytes.take<uint8_t>() % 49;
    const uint ticksY = 2 + bytes.take<uint8_t>() % 49;

    QStandardItemModel model(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model.setData(model.index(r, c), cell(bytes), Qt::EditRole);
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
    const uint8_t choice = bytes.take<uint8_t>();
    const double step = choice < 7 ? steps[choice] : bytes.take<double>();
    const uint ticks = bytes.take<uint8_t>();
    const double min = bytes.take<double>();
    const double max = bytes.take<double>();
    requireNiceWindow(scale, min, max, ticks, step);

    // Any count of intervals, up to billions.
    const double anyStep = bytes.take<double>();
    const uint anyTicks = bytes.take<uint32_t>();
    const double anyMin = bytes.take<double>();
    const double anyMax = bytes.take<double>();
    requireNiceWindow(scale, anyMin, anyMax, anyTicks, anyStep);
    return 0;
}
