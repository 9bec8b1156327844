#include "nicewindowcheck.h"

#include <cmath>

namespace {

QString bits(double value)
{
    return QString::number(value, 'g', 17);
}

// The spacing of the doubles at value, the largest one's included.
double unitInLastPlace(double value)
{
    if (value == 0.0)
        return std::numeric_limits<double>::denorm_min();
    return std::fmax(std::ldexp(1.0, std::ilogb(value) - 52),
                     std::numeric_limits<double>::denorm_min());
}

// Whether min < bottom + interval in exact arithmetic: the sum split into its
// rounded value and what the rounding left off.
bool withinOneAbove(double bottom, double interval, double min)
{
    const double sum = bottom + interval;
    if (!std::isfinite(sum))
        return std::isinf(sum) && sum > 0.0;
    const double fromInterval = sum - bottom;
    const double left = (bottom - (sum - fromInterval)) + (interval - fromInterval);
    return min < sum || (min == sum && left > 0.0);
}

// The count of intervals from zero to a bottom made of them, each product
// rounded once: the highest such bottom at or below min, less than one
// interval below it. NaN where there is none, as where the doubles near min
// hold no whole count next to it.
double countBelow(double min, double interval)
{
    const double estimate = std::floor(min / interval);
    if (!(std::abs(estimate) < 0x1p52))
        return std::numeric_limits<double>::quiet_NaN();
    for (int offset = 1; offset >= -1; --offset) {
        const double count = estimate + offset;
        if (count * interval <= min)
            return withinOneAbove(count * interval, interval, min)
                ? count
                : std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Whether `interval` makes lower ... upper.
bool makes(double min, double max, uint ticks, double interval, double lower, double upper)
{
    double madeLower = 0.0;
    double madeUpper = 0.0;
    promisedWindow(min, max, ticks, interval, &madeLower, &madeUpper);
    return lower == madeLower && upper == madeUpper;
}

// The least whole number of steps at or above least, as the products round;
// least itself where the steps are finer than the doubles.
double stepsAtLeast(double least, double step)
{
    const double steps = std::fmax(1.0, std::ceil(least / step));
    if (!(steps < 0x1p53))
        return least;
    return steps * step >= least ? steps * step : (steps + 1.0) * step;
}

// With one interval above zero, the interval worked out directly: for the
// most intervals m from zero to the bottom with which the intervals that fit,
// max / (m + 1) to min / m, span a step and m * (span + 4 units in the last
// place of max) stays at or below min, the least multiple of the step at or
// above max / m, one count fewer, for what rounding may cost.
double directInterval(double min, double max, double step)
{
    const double span = max - min;
    const double spacing = 4.0 * unitInLastPlace(max);
    const auto spans = [&](double m) {
        return m == 0.0 || (min / m - max / (m + 1.0) >= step && m * (span + spacing) <= min);
    };
    double low = 0.0;
    double high = std::floor(min / span) + 1.0;
    while (high - low > 1.0) {
        const double middle = std::floor(low + (high - low) / 2.0);
        (spans(middle) ? low : high) = middle;
    }
    return stepsAtLeast(low > 1.0 ? max / low : max, step);
}

// With one interval: the first of 1,000 intervals from twice the covering
// one up to four times it whose window holds min ... max, each the next
// whole number of steps, or next double; NaN where none does.
double secondSearchInterval(double min, double max, double step)
{
    const double covering = stepsAtLeast(max - min, step);
    double interval = stepsAtLeast(2.0 * covering, step);
    for (int tries = 0; tries < 1000 && interval <= 4.0 * covering; ++tries) {
        if (promisedWindowHolds(min, max, 1, interval))
            return interval;
        interval = stepsAtLeast(std::nextafter(interval, HUGE_VAL), step);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The most the window may be high past the budget: twice the span and
// `ticks` steps, with one interval twice the span and sqrt(step * min) and
// three steps; where its top is the largest double, there is no bound.
double heightBound(double min, double max, uint ticks, double fallen)
{
    const double span = max - min;
    if (ticks > 1)
        return 2.0 * span + ticks * fallen;
    return 2.0 * (span + std::sqrt(fallen) * std::sqrt(std::fmax(min, 0.0))) + 3.0 * fallen;
}

} // namespace

void promisedWindow(double min, double max, uint ticks, double interval, double *lower,
                    double *upper)
{
    const double count = max >= 0.0 ? countBelow(min, interval) : qQNaN();
    if (std::isnan(count)) {
        *lower = min;
        *upper = min + ticks * interval;
    } else {
        *lower = count * interval;
        *upper = (count + ticks) * interval;
    }
}

bool promisedWindowHolds(double min, double max, uint ticks, double interval)
{
    double lower = 0.0;
    double upper = 0.0;
    promisedWindow(min, max, ticks, interval, &lower, &upper);
    return lower <= min && upper >= max && std::isfinite(upper);
}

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

CountedWindow countedWindow(double min, double max, uint ticks, double step, quint64 budgets)
{
    const double intervals = ticks;
    const double span = max - min;
    step = fallenStep(min, max, ticks, step);
    CountedWindow window;
    const auto givenUp = [&] { return ++window.additions > budgets * niceWindowAdditionBudget; };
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

    // The height against its bound, as far as the doubles at the ends tell.
    const double fallen = fallenStep(min, max, ticks, step);
    const double ends = unitInLastPlace(std::fmax(std::abs(lower), std::abs(upper)));
    const double height = upper - lower;
    const double bound = heightBound(min, max, ticks, fallen);
    if (upper != std::numeric_limits<double>::max() &&
        (std::isfinite(height) ? !(height <= bound + 2.0 * ends)
                               : !(upper / 2 - lower / 2 <= bound / 2 + ends)))
        return QStringLiteral("it is %1 high, more than %2").arg(bits(height), bits(bound));

    // With one interval above zero, no wider than the one worked out
    // directly, nor than the first that fits from twice the covering one,
    // where their windows can be represented.
    if (ticks == 1 && min >= 0.0) {
        const double direct = directInterval(min, max, fallen);
        const double second = secondSearchInterval(min, max, fallen);
        for (const double most : {direct, second}) {
            if (promisedWindowHolds(min, max, 1, most) && height > most + 2.0 * ends)
                return QStringLiteral("it is %1 high, more than the interval %2 %3")
                    .arg(bits(height), bits(most),
                         most == direct ? QStringLiteral("worked out directly")
                                        : QStringLiteral("from twice the covering one"));
        }
    }

    // The interval that makes the ends: whole numbers of steps near the one
    // they tell, or where the steps are finer than the doubles, the doubles
    // near it.
    const double told = std::isfinite(height) ? height / ticks : upper / ticks - lower / ticks;
    const double steps = told / fallen;
    if (steps < 0x1p50) {
        // How many steps the rounding of the ends may hide.
        const double hidden = 2.0 + 4.0 * ends / ticks / fallen;
        if (hidden > 1e4)
            return {};
        for (double count = std::fmax(1.0, std::round(steps - hidden));
             count <= std::round(steps + hidden); count += 1.0) {
            if (makes(min, max, ticks, count * fallen, lower, upper))
                return {};
        }
        return QStringLiteral("no whole number of steps near %1 makes %2 ... %3")
            .arg(bits(steps), bits(lower), bits(upper));
    }
    const double count = max >= 0.0 && lower != min ? std::round(lower / told) : 0.0;
    const double near = count != 0.0 ? lower / count : told;
    double interval = near;
    for (int ulps = 0; ulps < 8; ++ulps)
        interval = std::nextafter(interval, 0.0);
    for (int ulps = 0; ulps <= 16; ++ulps, interval = std::nextafter(interval, HUGE_VAL)) {
        if (makes(min, max, ticks, interval, lower, upper))
            return {};
    }
    // Ends that round off more than the doubles tried cannot tell.
    if (16.0 * ticks * unitInLastPlace(near) < ends)
        return {};
    return QStringLiteral("no interval near %1 makes %2 ... %3")
        .arg(bits(near), bits(lower), bits(upper));
}
