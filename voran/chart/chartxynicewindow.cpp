#include "chartxynicewindow.h"

#include <cmath>

namespace {

// Passes that finishWindow() makes before it widens to an interval that
// always fits: some microseconds.
const int finishPasses = 1000;

// The first whole multiple of step, one step at least, not below least; least
// itself where the steps are finer than the doubles near it.
double stepsAtLeast(double least, double step)
{
    const double steps = std::fmax(1.0, std::ceil(least / step));
    if (!(steps < 0x1p53))
        return least;
    // The quotient may round down to the whole number below it.
    return steps * step >= least ? steps * step : (steps + 1.0) * step;
}

// Past the budget: the window as the loops would count it if no sum rounded,
// from the least multiple of the step whose intervals cover the span. From
// zero, a window that misses max keeps its count of intervals from min to max
// until the count up to max drops or, below zero, the count down to min, so
// each pass widens straight to the next such interval. Every window fits with
// the interval span / (intervals - 1), or with one interval the larger
// distance from zero: its top then lies less than an interval above max.
bool finishWindow(double min, double max, double intervals, double step, double *lower,
                  double *upper)
{
    const double span = max - min;
    double interval = stepsAtLeast(span / intervals, step);
    const double sure = max < 0.0 ? interval
        : intervals > 1.0         ? span / (intervals - 1.0)
                                  : std::fmax(max, -min);
    for (int pass = 0; pass < finishPasses + 8; ++pass) {
        // From min where max is below zero, as the loops count, or where the
        // multiples near min are finer than the doubles; else from zero.
        double below = std::floor(min / interval);
        double bottom = min;
        double top = min + intervals * interval;
        if (max >= 0.0 && std::abs(below) < 0x1p52) {
            if (below * interval > min) // the quotient rounds up to it
                below -= 1.0;
            bottom = below * interval;
            top = (below + intervals) * interval;
        }
        if (top >= max) {
            if (!std::isfinite(bottom) || !std::isfinite(top))
                return false;
            *lower = bottom;
            *upper = top;
            return true;
        }
        double wider = sure;
        if (pass < finishPasses) {
            const double up = std::ceil(max / interval);
            if (up > 1.0)
                wider = std::fmin(wider, max / (up - 1.0));
            if (below < -1.0)
                wider = std::fmin(wider, min / (below + 1.0));
        }
        interval = stepsAtLeast(std::fmax(wider, std::nextafter(interval, HUGE_VAL)), step);
    }
    return false; // past the sure interval rounding delays the fit by a step or two at most
}

} // namespace

bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper)
{
    const double intervals = double(ticks);
    const double span = max - min;

    // Where the loops would never end, the caller keeps its limits: a bound or
    // span that is not finite, min not below max, no intervals, a step that is
    // not a positive finite number, or one interval with min below zero and
    // max above it (no window of that shape exists).
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(span) || !(span > 0.0) ||
        ticks == 0 || !std::isfinite(step) || !(step > 0.0) ||
        (ticks == 1 && min < 0.0 && max > 0.0))
        return false;

    // The step falls by tenths until the intervals no longer exceed the span.
    while (intervals * step > span) {
        const double smaller = step / 10.0;
        if (!(smaller > 0.0))
            break;
        step = smaller;
    }

    // The loops' sums, each one addition, until the budget is spent.
    quint64 additions = 0;
    const auto add = [&](double &sum, double term) {
        sum = sum + term;
        return ++additions <= niceWindowAdditionBudget;
    };
    const auto finish = [&] { return finishWindow(min, max, intervals, step, lower, upper); };

    // The interval: counted up in steps until the intervals cover the span.
    double interval = 0.0;
    double height = 0.0; // the window's: intervals * interval
    do {
        if (!add(interval, step))
            return finish();
        height = intervals * interval;
    } while (height < span);

    // Anchor: the top is counted up in steps of the interval from zero, or from
    // the bottom while the top is below zero; the interval widens by one step
    // until the bottom reaches down to min.
    double top = max;
    double bottom = min;
    for (;;) {
        top = top >= 0.0 ? 0.0 : bottom;
        while (max > top) {
            if (!add(top, interval))
                return finish();
        }
        bottom = top - height;
        if (min >= bottom)
            break;
        if (!add(interval, step))
            return finish();
        height = intervals * interval;
    }

    // Slide: the window moves up by whole intervals while min lies above its
    // lowest one.
    while (min >= bottom + interval) {
        if (!add(bottom, interval))
            return finish();
        top = top + interval;
    }

    *lower = bottom;
    *upper = top;
    return true;
}
