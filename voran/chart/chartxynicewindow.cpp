#include "chartxynicewindow.h"

#include <cmath>
#include <limits>

namespace {

// Passes that each search of finishWindow() makes, each to the next interval
// with which the window could first fit: some microseconds.
const int finishPasses = 1000;

// Counts of intervals below min from which the doubles no longer hold the
// next whole number.
const double wholeCounts = 0x1p52;

const double largest = std::numeric_limits<double>::max();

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

// Whether min - bottom, for a bottom at or below min, is less than interval
// exactly, not only once rounded.
bool lessThanOneBelow(double min, double bottom, double interval)
{
    const double difference = min - bottom;
    if (!std::isfinite(difference))
        return false;
    if (difference != interval)
        return difference < interval;
    // What the subtraction rounded off tells on which side of the interval
    // the exact difference lies.
    const double back = difference - min;
    const double lost = (min - (difference - back)) + (-bottom - back);
    return lost < 0.0;
}

struct Window
{
    double bottom;
    double top;
    double below; // intervals from zero down to the bottom; NaN for a window from min
};

// The window of `intervals` intervals of `interval`. From zero its bottom is
// the highest multiple of the interval at or below min, and its top that many
// intervals further up, each a product rounded once. From min, where max is
// below zero, as the loops count, or where no multiple lies within an interval
// below min, as where the multiples are finer than the doubles near it.
Window windowOf(double min, double max, double intervals, double interval)
{
    if (max >= 0.0) {
        double below = std::floor(min / interval);
        if (std::abs(below) < wholeCounts) {
            // The quotient may round to the whole number on either side.
            if (below * interval > min)
                below -= 1.0;
            else if ((below + 1.0) * interval <= min)
                below += 1.0;
            const double bottom = below * interval;
            if (bottom <= min && lessThanOneBelow(min, bottom, interval))
                return {bottom, (below + intervals) * interval, below};
        }
    }
    return {min, min + intervals * interval, std::numeric_limits<double>::quiet_NaN()};
}

bool fits(const Window &window, double max)
{
    return window.top >= max && std::isfinite(window.top);
}

bool take(const Window &window, double *lower, double *upper)
{
    *lower = window.bottom;
    *upper = window.top;
    return true;
}

// The last whole multiple of step below most, as the quotient rounds, one
// step at least; most itself where the steps are finer than the doubles near
// it.
double stepsAtMost(double most, double step)
{
    const double steps = std::fmax(1.0, std::floor(most / step));
    return steps < 0x1p53 ? steps * step : most;
}

enum class Search { Found, OutOfPasses, NoneWider };

// From `interval` on, for `passes` passes at most and up to `widest`: the
// first interval whose window fits. A window that misses max stays short until
// the count up to max drops or, below zero, the count down to min rises, so
// each pass widens straight to the next such interval; one whose top passes
// the largest double, until the count of intervals below min drops.
Search search(double min, double max, double intervals, double step, double interval, double widest,
              int passes, Window *found)
{
    for (int pass = 0; pass < passes && interval <= widest; ++pass) {
        if (!std::isfinite(interval))
            return Search::NoneWider;
        const Window window = windowOf(min, max, intervals, interval);
        if (fits(window, max)) {
            *found = window;
            return Search::Found;
        }
        double wider = std::nextafter(interval, HUGE_VAL);
        if (window.top >= max) {
            // Every wider interval from min, or with no interval below it,
            // passes the largest double too.
            if (!(window.below >= 1.0))
                return Search::NoneWider;
            wider = std::fmax(wider, std::nextafter(min / window.below, HUGE_VAL));
        } else if (!std::isnan(window.below)) {
            double next = HUGE_VAL;
            // The count of intervals from zero that reaches max, as the
            // products round.
            double up = std::ceil(max / interval);
            if (up * interval < max)
                up += 1.0;
            if (up > 1.0)
                next = max / (up - 1.0);
            if (window.below < -1.0)
                next = std::fmin(next, min / (window.below + 1.0));
            if (next < HUGE_VAL)
                wider = std::fmax(wider, next);
        }
        interval = stepsAtLeast(wider, step);
    }
    return Search::OutOfPasses;
}

// The window with its top at the largest double, for where the sure
// interval's top would pass it: a count M of intervals from zero to the top
// with largest - intervals * (largest / M) at or below min and less than one
// interval below it, which the whole numbers from
// largest * (intervals - 1) / (largest - min) to largest * intervals / (largest - min)
// hold; the highest of them, with the interval rounded down until the
// products stay below the largest double.
bool topmostWindow(double min, double max, double intervals, double step, double *lower,
                   double *upper)
{
    double interval = stepsAtMost(largest / std::floor(intervals / (1.0 - min / largest)), step);
    for (int tries = 0; tries < 3; ++tries) {
        const Window window = windowOf(min, max, intervals, interval);
        if (fits(window, max))
            return take(window, lower, upper);
        interval = stepsAtMost(std::nextafter(interval, 0.0), step);
    }
    return false;
}

// With one interval above zero: the most intervals m from zero to the bottom
// for which the intervals that fit, from max / (m + 1) to min / m, span a step
// at least, so that they hold a multiple of it: the positive root of
// step * m^2 + (step + span) * m - min. The window is then less than
// 2 * (span + sqrt(step * min)) + 3 * step high. Where the steps are finer
// than the doubles, the intervals that fit must span some of the doubles near
// them as well: m * (span + 4 units in the last place of max) at most min.
double oneIntervalAbove(double min, double max, double step)
{
    const double span = max - min;
    const double half = 0.5 * (step + span);
    const double root = min / (half + std::hypot(half, std::sqrt(step) * std::sqrt(min)));
    const double spaced = min / (span + 4.0 * (max - std::nextafter(max, 0.0)));
    double below = std::floor(std::fmin(root, spaced));
    // Rounding may leave the intervals that fit a little narrower.
    for (int tries = 0; below > 0.0 && tries < 8; ++tries) {
        const double interval = stepsAtLeast(max / (below + 1.0), step);
        if (fits(windowOf(min, max, 1.0, interval), max))
            return interval;
        below = tries < 2 ? below - 1.0 : std::floor(below / 2.0);
    }
    return stepsAtLeast(max, step);
}

// Out of passes, which only a max at or above zero runs through: an interval
// with which every window fits, span / (intervals - 1), or with one interval,
// which then has min at or above zero, the one above.
bool sureWindow(double min, double max, double intervals, double step, double interval,
                double *lower, double *upper)
{
    // Rounding may leave the window a step or two short; next to the largest
    // double, where the window's top passes it, or rounds short of max.
    for (int tries = 0; tries < 4; ++tries) {
        const Window window = windowOf(min, max, intervals, interval);
        if (fits(window, max))
            return take(window, lower, upper);
        if (window.top >= max)
            break;
        interval = stepsAtLeast(std::nextafter(interval, HUGE_VAL), step);
    }
    return topmostWindow(min, max, intervals, step, lower, upper);
}

// Past the budget: the window as the loops would count it if no sum rounded,
// from the least multiple of the step whose intervals cover the span. Where
// the passes run out, one sure to fit, or with one interval the first that
// fits from twice that multiple up to four times it, where that is narrower.
bool finishWindow(double min, double max, double intervals, double step, double *lower,
                  double *upper)
{
    const double covering = stepsAtLeast((max - min) / intervals, step);
    Window window {};
    switch (search(min, max, intervals, step, covering, HUGE_VAL, finishPasses, &window)) {
    case Search::Found:
        return take(window, lower, upper);
    case Search::NoneWider:
        return false;
    case Search::OutOfPasses:
        break;
    }
    if (intervals > 1.0)
        return sureWindow(min, max, intervals, step,
                          stepsAtLeast((max - min) / (intervals - 1.0), step), lower, upper);
    const double above = oneIntervalAbove(min, max, step);
    if (search(min, max, intervals, step, stepsAtLeast(2.0 * covering, step),
               std::fmin(4.0 * covering, above), finishPasses, &window) == Search::Found)
        return take(window, lower, upper);
    return sureWindow(min, max, intervals, step, above, lower, upper);
}

} // namespace

bool niceWindowLoopsEnd(double min, double max, uint ticks, double step)
{
    // One interval cannot hold zero inside it, and the loops' tops are
    // multiples of the interval from zero or, below zero, from min.
    return std::isfinite(min) && std::isfinite(max) && std::isfinite(max - min) && min < max &&
        ticks > 0 && std::isfinite(step) && step > 0.0 && !(ticks == 1 && min < 0.0 && max > 0.0);
}

bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper)
{
    const double intervals = double(ticks);
    const double span = max - min;

    if (!niceWindowLoopsEnd(min, max, ticks, step))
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
