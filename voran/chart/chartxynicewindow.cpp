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

// The first of i + s, i + 2s, ... that is at least x, or x itself where the
// steps are finer than the doubles near i.
double stepsUp(double i, double s, double x)
{
    const double up = i + std::fmax(1.0, std::ceil((x - i) / s)) * s;
    return up > i && up < infinity ? up : std::fmax(x, std::nextafter(i, infinity));
}

// Going up, the end of the stretch of equally spaced doubles that holds x:
// all of one sign between two powers of two.
double stretchEnd(double x)
{
    return x < 0.0 ? -std::ldexp(1.0, std::ilogb(x)) : std::ldexp(1.0, std::ilogb(x) + 1);
}

// Sums t + i, t + 2i, ... as the loops make them, each rounded on its own,
// for as long as they stay below `bound` and at most `most` of them; gives the
// last one kept, or t, and adds their number to `made`. Inside one stretch
// every sum from the second on rises by the same amount, so a run of them is
// one multiplication; a few single sums cross into the next stretch. A sum
// that no longer grows ends the count.
double addBelow(double t, double i, double bound, double most, double &made, double &sums)
{
    double end = -infinity; // the end of the stretch that holds t
    double rise = 0.0; // t's rise over the sum before it, where both lie in that stretch
    double kept = 0.0;
    while (kept < most) {
        ++sums;
        const double next = t + i;
        if (!(next < bound) || !(next > t))
            break;
        ++kept;
        if (next >= end) {
            end = stretchEnd(next);
            rise = 0.0;
        } else if (next - t == rise) {
            const double run = std::fmin(
                std::floor((std::fmin(end, bound) - next) / rise) - runMargin, most - kept);
            if (run > 0.0) {
                t = next + run * rise;
                kept += run;
                continue;
            }
        } else {
            rise = next - t;
        }
        t = next;
    }
    made += kept;
    return t;
}

// t = t + i while t < max, as the loops count a top or the interval.
double countUp(double t, double i, double max, double &sums)
{
    if (!(t < max))
        return t;
    double made = 0.0;
    t = addBelow(t, i, max, infinity, made, sums);
    const double next = t + i;
    if (!(next > t)) // the sum no longer grows: the loops would not end
        return std::fmax(max, stepsUp(t, i, max));
    return next;
}

// The slide, with the loops' own sums: up by whole intervals while the bottom
// stays at or below min.
bool slideWindow(double a, double i, double lo, double t, double *lower, double *upper)
{
    double slides = 0.0;
    double sums = 0.0;
    lo = addBelow(lo, i, std::nextafter(a, infinity), infinity, slides, sums);
    // The top rises by as many sums; one that no longer grows stays put, as in
    // the loops.
    double made = 0.0;
    t = addBelow(t, i, infinity, slides, made, sums);
    if (made < slides && !std::isfinite(t + i))
        return false;
    *lower = lo;
    *upper = t;
    return true;
}

// Past the budget, from the interval i and the top t the loops have reached.
// It makes the loops' own sums, in runs: the interval count, each top, each
// widening and the slide. But it skips passes: a failed pass widens the
// interval straight to the first of the loops' intervals at which the pass
// after it could end: where its count of intervals drops, where its bottom
// reaches min, or where its top reaches zero and so moves the origin of the
// count after it; the passes between fail alike but for rounding. Only a
// level pass, which rounding alone can end, widens by one step as the loops
// do, while finishSums last. So the window is the loops' one but where their
// rounding ends a pass skipped here, or, with max below zero, where each pass
// counts from the bottom of the one before, which the skipped passes would
// have moved by their rounding.
bool finishWindow(double a, double b, double n, double s, double i, double t, double *lower,
                  double *upper)
{
    // The interval count ends at the least double whose intervals cover the
    // span, as the multiplication rounds them.
    double cover = (b - a) / n;
    while (n * cover < b - a)
        cover = std::nextafter(cover, infinity);
    while (n * std::nextafter(cover, 0.0) >= b - a)
        cover = std::nextafter(cover, 0.0);
    double sums = 0.0;
    i = countUp(i, s, cover, sums);
    double from = i; // where the widening that is to double began
    // With this interval every pass ends, from the second one on at the latest.
    const double sure = std::fmax(std::abs(a), std::abs(b));
    for (;;) {
        const double start = t;
        t = countUp(t, i, b, sums);
        const double lo = t - n * i;
        if (a >= lo)
            return slideWindow(a, i, lo, t, lower, upper);
        const double origin = t >= 0.0 ? 0.0 : lo;
        t = origin;
        const double count = std::fmax(0.0, std::ceil((b - origin) / i));
        const bool spent = ++sums > finishSums;
        if (!spent || count == n || origin != start)
            from = i;
        // Level: with n intervals the bottom stays at the origin but for the
        // rounding, which can end any pass; one step at a time, as the loops
        // widen, while the sums last.
        if (count == n && !spent) {
            i = i + s;
            continue;
        }
        double next = count > 1.0 ? (b - origin) / (count - 1.0) : infinity;
        if (count < n)
            next = std::fmin(next, (origin - a) / (n - count));
        if (origin < 0.0 && count > 0.0)
            next = std::fmin(next, -origin / count);
        // Once they are spent, any other pass at least doubles the widening
        // made since then with one origin and no level pass.
        if (spent && count != n)
            next = std::fmax(next, std::fmin(2.0 * i - from, sure));
        // On by one widening at least, to the first of the loops' intervals at
        // or past next; where a step no longer widens, the loops would not end.
        const double target = std::isfinite(next) ? next : i;
        const double wider = i + s;
        i = wider > i ? countUp(wider, s, target, sums) : stepsUp(i, s, target);
    }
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

    // The step falls by tenths until the intervals no longer exceed the span.
    double s = step;
    while (n * s > span) {
        const double smaller = s / 10.0;
        if (!(smaller > 0.0))
            break;
        s = smaller;
    }

    quint64 additions = 0;
    double i = 0.0;
    const auto finish = [&](double top) { return finishWindow(a, b, n, s, i, top, lower, upper); };

    // The interval: counted up in steps until the intervals cover the span.
    double w = 0.0;
    do {
        if (++additions > niceWindowAdditionBudget)
            return finish(b >= 0.0 ? 0.0 : a); // where the first top is counted from
        i = i + s;
        w = n * i;
    } while (w < span);

    // Anchor: the top is counted up in steps of the interval from zero, or from
    // the bottom while the top is below zero; the interval widens by one step
    // until the bottom reaches down to min.
    double t = b;
    double lo = a;
    for (;;) {
        t = t >= 0.0 ? 0.0 : lo;
        while (b > t) {
            if (++additions > niceWindowAdditionBudget)
                return finish(t);
            t = t + i;
        }
        lo = t - w;
        if (a >= lo)
            break;
        if (++additions > niceWindowAdditionBudget)
            return finish(t);
        i = i + s;
        w = n * i;
    }

    // Slide: the window moves up by whole intervals while min lies above its
    // lowest one.
    while (a >= lo + i) {
        if (++additions > niceWindowAdditionBudget)
            return slideWindow(a, i, lo, t, lower, upper);
        lo = lo + i;
        t = t + i;
    }

    *lower = lo;
    *upper = t;
    return true;
}
