#include "chartxynicewindow.h"

#include <cmath>
#include <limits>

// The window is what the counting loops in niceWindow() give. Their result
// depends on the rounding of every single addition, so they run as written,
// one addition at a time, up to a budget that covers every axis a chart meets.
// Only an axis that needs more additions is handed to finishWindow(), which
// makes the rest of the loops' sums in fewer steps but skips passes; the
// header says what that leaves of their window.

namespace {

const double infinity = std::numeric_limits<double>::infinity();

// Two rises short of the next power of two, and of the bound, for the rounding
// of the quotient that counts a run; single additions make the rest.
const double runMargin = 2.0;

// Sums, single or in runs, that finishWindow() makes before it stops widening
// level passes one step at a time; from then on the failed passes widen fast
// enough to end soon after.
const double finishSums = 100000.0;

// The first of from + step, from + 2 step, ... that is at least `least`, or
// `least` itself where the steps are finer than the doubles near from.
double stepsUp(double from, double step, double least)
{
    const double up = from + std::fmax(1.0, std::ceil((least - from) / step)) * step;
    return up > from && up < infinity ? up : std::fmax(least, std::nextafter(from, infinity));
}

// Going up, the end of the stretch of equally spaced doubles that holds
// `value`: all of one sign between two powers of two.
double stretchEnd(double value)
{
    return value < 0.0 ? -std::ldexp(1.0, std::ilogb(value))
                       : std::ldexp(1.0, std::ilogb(value) + 1);
}

// The sums sum + term, sum + 2 term, ... as the loops make them, each rounded
// on its own, for as long as they stay below `bound` and at most `most` of
// them; gives the last one kept, or sum, and adds their number to `made`.
// Inside one stretch every sum from the second on rises by the same amount,
// so a run of them is one multiplication; a few single sums cross into the
// next stretch. A sum that no longer grows ends the count.
double addBelow(double sum, double term, double bound, double most, double &made, double &sums)
{
    double end = -infinity; // the end of the stretch that holds sum
    double rise = 0.0; // sum's rise over the one before it, where both lie in that stretch
    double kept = 0.0;
    while (kept < most) {
        ++sums;
        const double next = sum + term;
        if (!(next < bound) || !(next > sum))
            break;
        ++kept;
        if (next >= end) {
            end = stretchEnd(next);
            rise = 0.0;
        } else if (next - sum == rise) {
            const double run = std::fmin(
                std::floor((std::fmin(end, bound) - next) / rise) - runMargin, most - kept);
            if (run > 0.0) {
                sum = next + run * rise;
                kept += run;
                continue;
            }
        } else {
            rise = next - sum;
        }
        sum = next;
    }
    made += kept;
    return sum;
}

// sum = sum + term while sum < max, as the loops count a top or the interval.
double countUp(double sum, double term, double max, double &sums)
{
    if (!(sum < max))
        return sum;
    double made = 0.0;
    sum = addBelow(sum, term, max, infinity, made, sums);
    const double next = sum + term;
    if (!(next > sum)) // the sum no longer grows: the loops would not end
        return std::fmax(max, stepsUp(sum, term, max));
    return next;
}

// The slide, with the loops' own sums: up by whole intervals while the bottom
// stays at or below min.
bool slideWindow(double min, double interval, double bottom, double top, double *lower,
                 double *upper)
{
    double slides = 0.0;
    double sums = 0.0;
    bottom = addBelow(bottom, interval, std::nextafter(min, infinity), infinity, slides, sums);
    // The top rises by as many sums; one that no longer grows stays put, as in
    // the loops.
    double made = 0.0;
    top = addBelow(top, interval, infinity, slides, made, sums);
    if (made < slides && !std::isfinite(top + interval))
        return false;
    *lower = bottom;
    *upper = top;
    return true;
}

// Past the budget, from the interval and the top the loops have reached, with
// the step they count in and their count of intervals. It makes the loops' own
// sums, in runs: the interval count, each top, each widening and the slide.
// But it skips passes: a failed pass widens the interval straight to the first
// of the loops' intervals at which the pass after it could end: where its
// count of intervals drops, where its bottom reaches min, or where its top
// reaches zero and so moves the origin of the count after it; the passes
// between fail alike but for rounding. Only a level pass, which rounding alone
// can end, widens by one step as the loops do, while finishSums last. So the
// window is the loops' one but where their rounding ends a pass skipped here,
// or, with max below zero, where each pass counts from the bottom of the one
// before, which the skipped passes would have moved by their rounding.
bool finishWindow(double min, double max, double intervals, double step, double interval,
                  double top, double *lower, double *upper)
{
    // The interval count ends at the least double whose intervals cover the
    // span, as the multiplication rounds them.
    const double span = max - min;
    double cover = span / intervals;
    while (intervals * cover < span)
        cover = std::nextafter(cover, infinity);
    while (intervals * std::nextafter(cover, 0.0) >= span)
        cover = std::nextafter(cover, 0.0);
    double sums = 0.0;
    interval = countUp(interval, step, cover, sums);
    double from = interval; // where the widening that is to double began
    // With this interval every pass ends, from the second one on at the latest.
    const double sure = std::fmax(std::abs(min), std::abs(max));
    for (;;) {
        const double start = top;
        top = countUp(top, interval, max, sums);
        const double bottom = top - intervals * interval;
        if (min >= bottom)
            return slideWindow(min, interval, bottom, top, lower, upper);
        const double origin = top >= 0.0 ? 0.0 : bottom;
        top = origin;
        // The intervals the next pass counts, but for rounding.
        const double count = std::fmax(0.0, std::ceil((max - origin) / interval));
        const bool spent = ++sums > finishSums;
        if (!spent || count == intervals || origin != start)
            from = interval;
        // Level: with all the intervals the bottom stays at the origin but for
        // the rounding, which can end any pass; one step at a time, as the
        // loops widen, while the sums last.
        if (count == intervals && !spent) {
            interval = interval + step;
            continue;
        }
        double next = count > 1.0 ? (max - origin) / (count - 1.0) : infinity;
        if (count < intervals)
            next = std::fmin(next, (origin - min) / (intervals - count));
        if (origin < 0.0 && count > 0.0)
            next = std::fmin(next, -origin / count);
        // Once they are spent, any other pass at least doubles the widening
        // made since then with one origin and no level pass.
        if (spent && count != intervals)
            next = std::fmax(next, std::fmin(2.0 * interval - from, sure));
        // On by one widening at least, to the first of the loops' intervals at
        // or past next; where a step no longer widens, the loops would not end.
        const double target = std::isfinite(next) ? next : interval;
        const double wider = interval + step;
        interval =
            wider > interval ? countUp(wider, step, target, sums) : stepsUp(interval, step, target);
    }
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
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(span) || !(span > 0.0))
        return false;
    if (ticks == 0 || !std::isfinite(step) || !(step > 0.0))
        return false;
    if (ticks == 1 && min < 0.0 && max > 0.0)
        return false;

    // The step falls by tenths until the intervals no longer exceed the span.
    while (intervals * step > span) {
        const double smaller = step / 10.0;
        if (!(smaller > 0.0))
            break;
        step = smaller;
    }

    quint64 additions = 0;
    double interval = 0.0;
    const auto finish = [&](double top) {
        return finishWindow(min, max, intervals, step, interval, top, lower, upper);
    };

    // The interval: counted up in steps until the intervals cover the span.
    double height = 0.0; // the window's: intervals * interval
    do {
        if (++additions > niceWindowAdditionBudget)
            return finish(max >= 0.0 ? 0.0 : min); // where the first top is counted from
        interval = interval + step;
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
            if (++additions > niceWindowAdditionBudget)
                return finish(top);
            top = top + interval;
        }
        bottom = top - height;
        if (min >= bottom)
            break;
        if (++additions > niceWindowAdditionBudget)
            return finish(top);
        interval = interval + step;
        height = intervals * interval;
    }

    // Slide: the window moves up by whole intervals while min lies above its
    // lowest one.
    while (min >= bottom + interval) {
        if (++additions > niceWindowAdditionBudget)
            return slideWindow(min, interval, bottom, top, lower, upper);
        bottom = bottom + interval;
        top = top + interval;
    }

    *lower = bottom;
    *upper = top;
    return true;
}
