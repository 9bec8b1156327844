#ifndef CHARTXYNICEWINDOW_H
#define CHARTXYNICEWINDOW_H

#include <QtGlobal>

// The additions niceWindow() makes one at a time, as the counting loops make
// them, before it works the window out directly.
constexpr quint64 niceWindowAdditionBudget = 2000000;

// Finds the window of `ticks` equal intervals, each a whole number of steps,
// that holds min … max with readable ends. The step is `step`, divided by ten
// while `ticks` steps exceed the span. Returns false, leaving *lower and
// *upper alone, where niceWindowLoopsEnd() does not hold, or where no such
// window can be represented: next to the largest double, where no whole
// number of intervals rounds to a top at or above max without passing it.
//
// Wherever the counting loops in the .cpp end within niceWindowAdditionBudget
// additions, the window is theirs to the last bit. Past the budget:
// - The interval is a whole number k of steps, k * step rounded once, or
//   where k passes 2^53, where the doubles no longer tell such multiples
//   apart, the double it needs.
// - For max below zero, the window runs from min to min + ticks * interval.
// - Otherwise its ends are m * interval and (m + ticks) * interval, each
//   rounded once, for the highest whole m whose end lies at or below min; that
//   end lies less than one interval below min, exactly, not only once rounded.
//   Where no such end lies within an interval below min, as where the
//   multiples are finer than the doubles near it, the window runs from min.
// - The interval is found in passes from the least multiple of the step whose
//   intervals cover the span, each to the next interval with which the window
//   could first fit if no product rounded: the least that fits, as far as the
//   products tell. After 1,000 passes, with two or more intervals, the
//   least multiple at or above span / (ticks - 1), with which every window
//   fits. With one interval, the first that fits from twice the covering
//   multiple up to four times it, within another 1,000 passes, where narrower
//   than the one worked out directly: the least multiple at or above
//   max / (m + 1), for the most whole m for which the intervals that fit,
//   max / (m + 1) to min / m, span a step and some of the doubles near them.
//   Where that window's top would pass the largest double, the window whose
//   top is the largest double itself.
//   Wherever no sum of the loops rounds, as on whole numbers below 2^50 with
//   the step 1, the window is thus the loops' own wherever the first 1,000
//   passes find it.
// - The window is less than 2 * span + ticks * step high, or with one
//   interval less than 2 * (span + sqrt(step * min)) + 3 * step, as far as
//   the doubles at its ends tell, except where its top is the largest double.
//
// A call past the budget took 1.3 to 2.5 ms on the development machine, the
// finish under 0.1 ms of it. Where the sums are subnormal numbers, processors
// slow on those take many times longer: 1e6 ... 4e6 times the least double in
// one interval, with the least double as the step, took 27.5 ms on one.
bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper);

// Whether the counting loops end on these inputs, which niceWindow() needs: a
// finite min below a finite max with a finite span, at least one interval, a
// positive finite step, and with one interval no min below zero and max above
// it.
bool niceWindowLoopsEnd(double min, double max, uint ticks, double step);

#endif // CHARTXYNICEWINDOW_H
