#include "chartxynicewindow.h"

#include <cmath>
#include <cstring>
#include <limits>

// The window is defined by counting loops: the step falls by tenths until
// the intervals no longer exceed the span; the interval is counted up in steps
// until the intervals cover the span; the top is counted up from zero (or from
// the bottom while the top is below zero) in steps of the interval; the
// interval widens by one step until the bottom reaches down to min; the window
// slides up by whole intervals while min lies above its lowest one. Their
// results depend on the rounding of every single addition, so they are
// reproduced addition for addition, but without making each addition where the
// sum provably grows by the same amount many times in a row, and the widening
// settles a whole run of intervals at once where all values are whole numbers
// (after scaling by a power of two). Where the loops as written would never
// end, this is what is yielded instead:
//  - a NaN or infinite bound, a span that overflows, min above max, no
//    intervals, a step that is not a positive finite number, or one interval
//    with min below zero and max above it (no window of that shape exists):
//    no window, the caller keeps its limits;
//  - a count of the interval or of the top whose sum stops growing (past about
//    2^53 steps): the first multiple of the step at or above the needed
//    interval, or the first multiple of the interval at or above max, computed
//    by one multiplication (max itself where that rounds below max);
//  - a slide whose sum stops growing: the slide stops there;
//  - no window after 4096 widenings (or a widening that stops growing): the
//    interval is raised at once to the next multiple of the step at or above
//    span / (ticks - 1) (max itself for one interval), with which the window
//    under the first multiple at or above max always reaches down to min; where
//    rounding still keeps it above min after 64 more steps, no window.

namespace {

const double infinity = std::numeric_limits<double>::infinity();

// Sign and exponent bits: equal keys mean one binade of equally spaced doubles
// (all subnormals share one, which is also equally spaced).
quint64 binadeKey(double x)
{
    quint64 bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits >> 52;
}

// Where the binade of x ends going upwards: the next power of two above a
// positive x, the power of two of smallest magnitude in it for a negative x.
double binadeEnd(double x)
{
    const quint64 key = binadeKey(x);
    quint64 bits = (key & 0x7ffu) << 52;
    if (x > 0)
        bits += quint64(1) << 52;
    double end;
    std::memcpy(&end, &bits, sizeof end);
    if (x < 0)
        return -end;
    return std::isinf(end) ? std::numeric_limits<double>::max() : end;
}

struct Additions
{
    quint64 count;
    bool stalled; // the sum stopped growing before the loop would end
};

// Gives x exactly the value of
//     while (x < bound && count < limit) { x = x + step; ++count; }
// for step > 0 and x, bound not NaN. Inside one binade every sum x + step is
// rounded to a multiple of the same spacing, so once two additions in a row
// have raised x by the same amount, every further one does until x nears the
// binade's end; those are made in one multiplication. The cost thus grows with
// the number of binades crossed, not with the number of additions.
Additions addRepeatedly(double &x, double step, double bound, quint64 limit)
{
    quint64 count = 0;
    double previous = x;
    double lastRise = -1.0;
    while (x < bound && count < limit) {
        const double next = x + step;
        if (!(next > x))
            return {count, true};
        const double rise = next - x;
        const bool steady = rise == lastRise && binadeKey(previous) == binadeKey(next);
        previous = x;
        lastRise = rise;
        x = next;
        ++count;
        if (!steady || !(x < bound) || count == limit)
            continue;
        // Keep two rises clear of the binade's end and of the bound, and one
        // more for the rounding of the quotients; the single additions after
        // the jump find the exact end.
        double jumps = std::floor((binadeEnd(x) - x) / rise) - 3.0;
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

// The smallest double x with ticks * x >= span as the multiplication rounds it.
double smallestCover(double span, double ticks)
{
    double x = span / ticks;
    while (ticks * x < span)
        x = std::nextafter(x, infinity);
    for (double below = std::nextafter(x, 0.0); ticks * below >= span;
         below = std::nextafter(x, 0.0))
        x = below;
    return x;
}

// The top of one anchor pass: t counted up from start in steps of the interval
// until it is no longer below max.
double countTop(double start, double max, double interval)
{
    double t = start;
    // From zero in whole-number steps the sums are exact below 2^53: the
    // count ends on the first multiple of the interval at or above max.
    const double exactBelow = 4503599627370496.0; // 2^52
    if (start == 0.0 && max > 0.0 && interval == std::floor(interval) && max < exactBelow &&
        interval < exactBelow) {
        t = std::ceil(max / interval) * interval;
        if (t < max)
            t += interval;
        else if (t - interval >= max)
            t -= interval;
        return t;
    }
    if (addRepeatedly(t, interval, max, std::numeric_limits<quint64>::max()).stalled) {
        t = start + std::ceil((max - start) / interval) * interval;
        if (t < max)
            t = max;
    }
    return t;
}

// Passes of widening allowed before the interval is raised at once.
const int passBudget = 4096;

const double exactLimit = 4503599627370496.0; // 2^52

// The smallest x = from + k * step (k >= 0) with holds(x); holds must stay
// true once true, and estimate be near the answer. Exact in whole numbers.
template<typename Holds>
double firstOnGrid(double from, double step, double estimate, Holds holds)
{
    double k = std::fmax(0.0, std::ceil((estimate - from) / step));
    double x = from + k * step;
    while (k > 0.0 && holds(x - step)) {
        x -= step;
        k -= 1.0;
    }
    while (!holds(x))
        x += step;
    return x;
}

// Widening with max > 0, when the step, the interval and every product of the
// passes are whole numbers below 2^52 once scaled by one power of two. Then
// each pass is exact: its top is c * interval with c = ceil(max / interval),
// its bottom (c - ticks) * interval. Over a run of intervals with the same c
// the test "bottom <= min" holds either on a prefix or on a suffix of the run,
// so each run is settled at once instead of interval by interval. Returns
// false where it does not apply or takes too long; *interval is then unchanged.
bool widenExactly(double a, double b, double n, double s, double *interval)
{
    double scale = 1.0;
    while (s * scale != std::floor(s * scale)) {
        if (scale > 1e18)
            return false;
        scale *= 2.0;
    }
    const double step = s * scale;
    const double min = a * scale;
    const double max = b * scale;
    double i = *interval * scale;
    if (i != std::floor(i))
        return false;

    for (int run = 0; run < passBudget; ++run) {
        if (!(max + i < exactLimit) || !(n * i < exactLimit))
            return false;
        double c = std::ceil(max / i);
        if (c * i < max)
            c += 1.0;
        else if ((c - 1.0) * i >= max)
            c -= 1.0;
        if (c > n) {
            // The bottom rises with the interval: only the run's first can do.
            if ((c - n) * i <= min) {
                *interval = i / scale;
                return true;
            }
        } else if (min >= 0.0) {
            *interval = i / scale;
            return true;
        } else if (c < n) {
            // The bottom falls with the interval: the first low enough, if in this run.
            const double needed =
                firstOnGrid(i, step, -min / (n - c), [&](double x) { return (n - c) * x >= -min; });
            if (c == 1.0 || (c - 1.0) * needed < max) {
                if (!(n * needed < exactLimit))
                    return false;
                *interval = needed / scale;
                return true;
            }
        }
        // On to the first interval of the next run, where c is one less.
        i = firstOnGrid(i, step, max / (c - 1.0), [&](double x) { return (c - 1.0) * x >= max; });
    }
    return false;
}

} // namespace

bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper)
{
    const double a = min;
    const double b = max;
    const double n = double(ticks);
    const double span = b - a;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(span) || !(span > 0.0))
        return false;
    if (ticks == 0 || !std::isfinite(step) || !(step > 0.0))
        return false;
    if (ticks == 1 && a < 0.0 && b > 0.0)
        return false;

    // The step falls by tenths until the intervals no longer exceed the span.
    double s = step;
    while (n * s > span) {
        const double smaller = s / 10.0;
        if (!(smaller > 0.0))
            break;
        s = smaller;
    }

    // The interval: the first count of steps with which the intervals cover the span.
    double interval = 0.0;
    const double cover = smallestCover(span, n);
    if (addRepeatedly(interval, s, cover, std::numeric_limits<quint64>::max()).stalled) {
        interval = std::ceil(cover / s) * s;
        while (n * interval < span)
            interval = std::nextafter(interval, infinity);
    }
    double height = n * interval;

    // Anchor: the top on a multiple of the interval (counted from zero, or from
    // the bottom while the top is below zero); widen until the bottom reaches min.
    double top = b;
    double bottom = a;
    int pass = 0;
    if (b > 0.0 && widenExactly(a, b, n, s, &interval)) {
        height = n * interval;
        pass = passBudget - 1; // the single pass below settles it
    }
    for (;;) {
        top = countTop(top >= 0.0 ? 0.0 : bottom, b, interval);
        bottom = top - height;
        if (a >= bottom)
            break;
        if (++pass == passBudget) {
            // With an interval of span / (ticks - 1) or more (max itself for a
            // single interval) every window whose top is the first multiple at
            // or above max reaches down to min.
            const double enough = ticks == 1 ? b : span / (n - 1.0);
            if (enough > interval)
                interval += std::ceil((enough - interval) / s) * s;
            for (int widen = 0;; ++widen) {
                height = n * interval;
                top = countTop(b >= 0.0 ? 0.0 : a, b, interval);
                bottom = top - height;
                if (a >= bottom)
                    break;
                if (widen == 64)
                    return false;
                interval += s;
            }
            break;
        }
        interval = interval + s;
        height = n * interval;
    }

    // Slide the window up by whole intervals while min is above its lowest one:
    // count how often bottom + interval stays at or below min.
    double probe = bottom;
    const Additions over = addRepeatedly(probe, interval, std::nextafter(a, infinity),
                                         std::numeric_limits<quint64>::max());
    // Every addition made stayed at or below min, except the last one of a loop that ended.
    const quint64 slides = over.stalled ? over.count : over.count - 1;
    if (slides > 0) {
        addRepeatedly(bottom, interval, infinity, slides);
        addRepeatedly(top, interval, infinity, slides);
    }

    *lower = bottom;
    *upper = top;
    return true;
}
