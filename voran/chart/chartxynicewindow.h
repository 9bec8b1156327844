#ifndef CHARTXYNICEWINDOW_H
#define CHARTXYNICEWINDOW_H

#include <QtGlobal>

// The additions niceWindow() makes one at a time, as the counting loops make
// them: a millisecond or two.
constexpr quint64 niceWindowAdditionBudget = 2000000;

// Finds the window of `ticks` equal intervals, each a whole number of steps,
// that holds min … max with readable ends: the one the counting loops in the
// .cpp give. The step is `step`, divided by ten while `ticks` steps exceed the
// span. Returns false, leaving *lower and *upper alone, where no such window
// exists or none can be represented.
//
// Wherever the loops end within niceWindowAdditionBudget additions, the
// window is theirs to the last bit. An axis that needs more is finished with
// the loops' own sums but fewer passes, and then its window
// - holds min … max, its bottom less than one interval below min, its
//   interval a sum of whole steps rounded as the loops round it; where the
//   loops would never end, as their sums stop growing, it only holds
//   min … max;
// - is the loops' window to the last bit, or, where the rounding of their
//   sums ends a pass that the finish skips, a wider one, whose interval is at
//   most twice theirs and a step (with one interval and max below zero, at
//   most min's distance from zero and a step, where that is more);
// - where max is below zero, may also start from another bottom or be
//   narrower, as each pass counts from the bottom of the one before, which
//   rounding moves; its interval is then at least theirs less a millionth.
bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper);

#endif // CHARTXYNICEWINDOW_H
