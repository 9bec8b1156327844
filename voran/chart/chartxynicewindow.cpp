#include "chartxynicewindow.h"

#include <cmath>
#include <limits>

// The window is what the counting loops in niceWindow() give. Their result
// depends on the rounding of every single addition, so they run as written,
// one addition at a time, up to a budget that covers every axis a chart meets.
// Only an axis that needs more additions reaches the functions below: the
// ...InJumps ones finish a count with exactly the sums the loop would make,
// only faster; widenBeyondBudget() cuts short a widening that would take too
// long, and only there may the window come out wider than the loops' one.

namespace {

const double infinity = std::numeric_limits<double>::infinity();

// Steps of the loops made one addition at a time, a few milliseconds' worth.
const quint64 additionBudget = 2000000;

class AdditionBudget
{
public:
    // True while the budget lasts, and one addition fewer is left.
    bool spend()
    {
        if (m_left == 0)
            return false;
        --m_left;
        return true;
    }

private:
    quint64 m_left = additionBudget;
};

// Beyond the budget.

// Whether x and y lie in one stretch of equally spaced doubles: one sign and
// one power of two (all magnitudes from 2^e up to, not including, 2^(e+1)).
bool equallySpaced(double x, double y)
{
    return std::signbit(x) == std::signbit(y) && std::ilogb(x) == std::ilogb(y);
}

// Where the stretch of equally spaced doubles that holds x ends going upwards.
double stretchEnd(double x)
{
    if (x < 0.0)
        return -std::ldexp(1.0, std::ilogb(x));
    return std::fmin(std::ldexp(1.0, std::ilogb(x) + 1), std::numeric_limits<double>::max());
}

struct Additions
{
    quint64 count;
    bool stalled; // x + step no longer grew x: the loop as written would not end
};

// Makes x exactly what
//     while (x < bound && count < limit) { x = x + step; ++count; }
// makes it, for step > 0 and x and bound not NaN. Inside one stretch of equally
// spaced doubles every sum is rounded to the same spacing, so once two
// additions in a row have raised x by the same amount, every further one does
// until x nears the stretch's end; those are made in one multiplication. The
// cost grows with the stretches crossed, not with the additions.
Additions addInJumps(double &x, double step, double bound,
                     quint64 limit = std::numeric_limits<quint64>::max())
{
    quint64 count = 0;
    double previous = x;
    double lastRise = -1.0;
    while (x < bound && count < limit) {
        const double next = x + step;
        if (!(next > x))
            return {count, true};
        const double rise = next - x;
        const bool steady = rise == lastRise && equallySpaced(previous, next);
        previous = x;
        lastRise = rise;
        x = next;
        ++count;
        if (!steady || !(x < bound) || count == limit)
            continue;
        // Keep two rises clear of the stretch's end and of the bound, and one
        // more for the rounding of the quotients; single additions after the
        // jump find the exact end.
        double jumps = std::floor((stretchEnd(x) - x) / rise) - 3.0;
        jumps = std::fmin(jumps, std::floor((bound - x) / rise) - 2.0);
        jumps = std::fmin(jumps, double(limit - count) - 1.0);
        if (jumps >= 1.0) {
            x += jumps * rise;
            count += quint64(jumps);
            lastRise = -1.0;
        }
    }
    return {count, false};
}

// The smallest interval i with ticks * i >= span as the multiplication rounds
// it: the interval count goes on while i is below it.
double smallestCover(double span, double ticks)
{
    double i = span / ticks;
    while (ticks * i < span)
        i = std::nextafter(i, infinity);
    for (double below = std::nextafter(i, 0.0); ticks * below >= span;
         below = std::nextafter(i, 0.0))
        i = below;
    return i;
}

// The rest of the interval count: i = i + s until ticks * i covers the span.
double intervalInJumps(double i, double s, double ticks, double span)
{
    const double cover = smallestCover(span, ticks);
    if (!addInJumps(i, s, cover).stalled)
        return i;
    // Past about 2^53 steps the sum stops growing and the loop would not end:
    // the first multiple of the step that covers the span instead.
    i = std::ceil(cover / s) * s;
    while (ticks * i < span)
        i = std::nextafter(i, infinity);
    return i;
}

// The rest of a count of the top: t = t + i until t reaches max.
double topInJumps(double t, double i, double max)
{
    const double from = t;
    if (!addInJumps(t, i, max).stalled)
        return t;
    // The sum stopped growing: the first multiple of the interval above the
    // start that reaches max, or max itself where that rounds below it.
    t = from + std::ceil((max - from) / i) * i;
    return t < max ? max : t;
}

// The rest of the slide: lo and t rise by as many whole intervals as keep lo
// at or below min, or until the sum stops growing.
void slideInJumps(double min, double i, double &lo, double &t)
{
    double probe = lo;
    const Additions over = addInJumps(probe, i, std::nextafter(min, infinity));
    // Every addition stayed at or below min but the last, unless the sum stalled.
    const quint64 slides = over.stalled ? over.count : over.count - 1;
    addInJumps(lo, i, infinity, slides);
    addInJumps(t, i, infinity, slides);
}

// Below this whole numbers and their sums are exact doubles.
const double exactBelow = 4503599627370496.0; // 2^52

// The power of two that makes x a whole number, or 0 where none up to 2^60 does.
double wholeNumberScale(double x)
{
    double scale = 1.0;
    while (x * scale != std::floor(x * scale)) {
        if (scale > 1e18)
            return 0.0;
        scale *= 2.0;
    }
    return scale;
}

// The smallest whole c with c * i >= max, for max > 0.
double countToReach(double max, double i)
{
    double c = std::ceil(max / i);
    if (c * i < max)
        c += 1.0;
    else if ((c - 1.0) * i >= max)
        c -= 1.0;
    return c;
}

// The smallest x = from + k * step (k >= 0) with holds(x), where holds stays
// true once true and estimate lies near the answer; exact in whole numbers.
// A few steps of correction at the most.
template<typename Holds>
double firstOnGrid(double from, double step, double estimate, Holds holds)
{
    double k = std::fmax(0.0, std::ceil((estimate - from) / step));
    for (int tries = 0; tries < 64 && k > 0.0 && holds(from + (k - 1.0) * step); ++tries)
        k -= 1.0;
    for (int tries = 0; tries < 64 && !holds(from + k * step); ++tries)
        k += 1.0;
    return from + k * step;
}

// Runs of intervals that intervalByRuns() looks at, at the most.
const int runCap = 4096;

// The first interval from `interval` on, in steps of s, whose pass reaches min,
// for max above zero; 0 where none is found. A pass's top is then c * i, with
// c the smallest count that reaches max, and its bottom (c - ticks) * i. Over a
// run of intervals with the same c the bottom only rises (c > ticks: only the
// run's first interval can reach min) or only falls (c < ticks: the first one
// low enough, if it lies in the run), so a run is settled at once; and the
// runs of a count above ticks * max / span + 1 cannot reach min at all.
// With `exact`, only where the step and the interval are whole numbers below
// 2^52 once scaled by one power of two: every sum of the passes is then exact,
// and this is the loops' own interval. Without, one close to it.
double intervalByRuns(double a, double b, double ticks, double s, double interval, bool exact)
{
    double scale = 1.0;
    if (exact) {
        scale = wholeNumberScale(s);
        if (scale == 0.0 || interval * scale != std::floor(interval * scale))
            return 0.0;
    }
    const double step = s * scale;
    const double min = a * scale;
    const double max = b * scale;
    double i = interval * scale;

    // Past the runs that cannot reach min: those of the counts from this one up.
    const double hopelessFrom = std::floor(ticks * max / (max - min)) + 2.0;
    if (hopelessFrom < 1e12 && countToReach(max, i) >= hopelessFrom)
        i = firstOnGrid(i, step, max / (hopelessFrom - 1.0),
                        [&](double x) { return (hopelessFrom - 1.0) * x >= max; });

    for (int run = 0; run < runCap; ++run) {
        if (exact && !(max + i < exactBelow && ticks * i < exactBelow && -min < exactBelow))
            return 0.0;
        const double c = countToReach(max, i);
        if (!(c < exactBelow))
            return 0.0;
        if (c > ticks) {
            if ((c - ticks) * i <= min)
                return i / scale;
        } else if (min >= 0.0) {
            return i / scale; // the bottom is at or below zero
        } else if (c < ticks) {
            const double low = firstOnGrid(i, step, -min / (ticks - c),
                                           [&](double x) { return (ticks - c) * x >= -min; });
            if (c == 1.0 || (c - 1.0) * low < max)
                return !exact || ticks * low < exactBelow ? low / scale : 0.0;
        }
        if (c <= 1.0)
            return 0.0;
        // On to the first interval of the next run, where c is one less.
        i = firstOnGrid(i, step, max / (c - 1.0), [&](double x) { return (c - 1.0) * x >= max; });
    }
    return 0.0;
}

// An interval with which the window under the first multiple at or above max
// reaches down to min: span / (ticks - 1) or more, max itself for one interval.
double enoughInterval(double a, double b, double ticks, double s, double interval)
{
    const double enough = ticks == 1.0 ? b : (b - a) / (ticks - 1.0);
    if (enough > interval)
        interval += std::ceil((enough - interval) / s) * s;
    return interval;
}

// Passes beyond the budget that widen one step at a time before the interval
// is raised at once, and again after each raise.
const int passCap = 64;

// The interval for the next pass when the budget is spent and `pass` passes
// beyond it have failed; false where no window is found. Where every sum is a
// whole number, the runs give the loops' own interval at once. Otherwise the
// passes go on one by one for a while, then the runs give an interval close to
// the loops' one, and should rounding keep that from reaching min, an interval
// that is enough by a margin.
bool widenBeyondBudget(double a, double b, double ticks, double s, int pass, double *interval)
{
    double raised = 0.0;
    if (pass == 1 && b > 0.0)
        raised = intervalByRuns(a, b, ticks, s, *interval, true);
    else if (pass == passCap && b > 0.0)
        raised = intervalByRuns(a, b, ticks, s, *interval, false);
    else if (pass == 2 * passCap)
        raised = enoughInterval(a, b, ticks, s, *interval);
    if (raised > *interval) {
        *interval = raised;
        return true;
    }
    *interval = *interval + s;
    return pass < 3 * passCap;
}

} // namespace

bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper)
{
    const double a = min;
    const double b = max;
    const double n = double(ticks);
    const double span = b - a;

    // Where the loops would never end, the caller keeps its limits: a bound or
    // span that is not finite, min not below max, no intervals, a step that is
    // not a positive finite number, or one interval with min below zero and
    // max above it (no window of that shape exists).
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(span) || !(span > 0.0))
        return false;
    if (ticks == 0 || !std::isfinite(step) || !(step > 0.0))
        return false;
    if (ticks == 1 && a < 0.0 && b > 0.0)
        return false;

    AdditionBudget budget;

    // The step falls by tenths until the intervals no longer exceed the span.
    double s = step;
    while (n * s > span) {
        const double smaller = s / 10.0;
        if (!(smaller > 0.0))
            break;
        s = smaller;
    }

    // The interval: counted up in steps until the intervals cover the span.
    double i = 0.0;
    double w = 0.0;
    do {
        if (!budget.spend()) {
            i = intervalInJumps(i, s, n, span);
            w = n * i;
            break;
        }
        i = i + s;
        w = n * i;
    } while (w < span);

    // Anchor: the top is counted up in steps of the interval from zero, or from
    // the bottom while the top is below zero; the interval widens by one step
    // until the bottom reaches down to min.
    double t = b;
    double lo = a;
    int passesBeyondBudget = 0;
    for (;;) {
        t = t >= 0.0 ? 0.0 : lo;
        while (b > t) {
            if (!budget.spend()) {
                t = topInJumps(t, i, b);
                break;
            }
            t = t + i;
        }
        lo = t - w;
        if (a >= lo)
            break;
        if (budget.spend())
            i = i + s;
        else if (!widenBeyondBudget(a, b, n, s, ++passesBeyondBudget, &i))
            return false;
        w = n * i;
    }

    // Slide: the window moves up by whole intervals while min lies above its
    // lowest one.
    while (a >= lo + i) {
        if (!budget.spend()) {
            slideInJumps(a, i, lo, t);
            break;
        }
        lo = lo + i;
        t = t + i;
    }

    *lower = lo;
    *upper = t;
    return true;
}
