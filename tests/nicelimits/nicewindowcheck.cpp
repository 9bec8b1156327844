#include "nicewindowcheck.h"

#include <cmath>

namespace {

QString bits(double value)
{
    return QString::number(value, 'g', 17);
}

double unitInLastPlace(double value)
{
    return std::nextafter(std::abs(value), HUGE_VAL) - std::abs(value);
}

// Whether value is a whole number to within tolerance; true where the
// tolerance leaves that open.
bool nearWhole(double value, double tolerance)
{
    return !(tolerance < 0.1) || std::abs(value - std::round(value)) <= tolerance;
}

} // namespace

double fallenStep(double min, double max, uint ticks, double step)
{
    while (ticks * step > max - min) {
        const double smaller = step / 10.0;
        if (!(smaller > 0.0))
            break;
        step = smaller;
    }
    return step;
}

CountedWindow countedWindow(double min, double max, uint ticks, double step, quint64 giveUpAfter)
{
    const double intervals = ticks;
    const double span = max - min;
    step = fallenStep(min, max, ticks, step);
    CountedWindow window;
    const auto givenUp = [&] { return ++window.additions > giveUpAfter; };
    double interval = 0.0;
    double height = 0.0; // intervals * interval
    do {
        interval = interval + step;
        height = intervals * interval;
        if (givenUp())
            return window;
    } while (height < span);
    double top = max;
    double bottom = min;
    for (;;) {
        top = top >= 0.0 ? 0.0 : bottom;
        while (max > top) {
            top = top + interval;
            if (givenUp())
                return window;
        }
        bottom = top - height;
        if (min >= bottom)
            break;
        interval = interval + step;
        height = intervals * interval;
        if (givenUp())
            return window;
    }
    while (min >= bottom + interval) {
        bottom = bottom + interval;
        top = top + interval;
        if (givenUp())
            return window;
    }
    window.ended = true;
    window.lower = bottom;
    window.upper = top;
    return window;
}

QString pastBudgetFault(double min, double max, uint ticks, double step, double lower, double upper)
{
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return QStringLiteral("a bound is not finite");
    if (!(lower <= min && upper >= max))
        return QStringLiteral("it does not hold min ... max");
    if (max < 0.0 && lower != min)
        return QStringLiteral("max is below zero, its bottom is not min");
    if (min >= 0.0 && lower < 0.0)
        return QStringLiteral("min is at or above zero, its bottom is below zero");

    // The interval as the ends tell it, and how far its rounding may take it
    // from the one they were made of: each end, their difference (or, where
    // that overflows, their quotients) and the quotient round by half a unit
    // in the last place.
    const double ends = unitInLastPlace(std::fmax(std::abs(lower), std::abs(upper)));
    const double height = upper - lower;
    const double interval = std::isfinite(height) ? height / ticks : upper / ticks - lower / ticks;
    const double rounding = 3.0 * ends / ticks + 2.0 * unitInLastPlace(interval);
    if (!(min - lower < interval + rounding + ends))
        return QStringLiteral("its bottom is an interval or more below min");

    // A product of whole steps, rounded once.
    const double fallen = fallenStep(min, max, ticks, step);
    const double steps = interval / fallen;
    if (!(std::round(steps) >= 1.0) || !nearWhole(steps, steps * 0x1p-50 + rounding / fallen))
        return QStringLiteral("its interval is %1 steps").arg(bits(steps));

    // From zero, each end a product of a whole count and the interval, rounded once.
    if (max >= 0.0) {
        for (const double end : {lower, upper}) {
            const double count = end / interval;
            const double tolerance =
                std::abs(count) * (rounding / interval + 0x1p-50) + ends / interval;
            if (!nearWhole(count, tolerance))
                return QStringLiteral("%1 is %2 intervals").arg(bits(end), bits(count));
        }
    }
    return {};
}
