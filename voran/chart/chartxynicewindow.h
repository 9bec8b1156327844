#ifndef CHARTXYNICEWINDOW_H
#define CHARTXYNICEWINDOW_H

#include <QtGlobal>

// The additions niceWindow() makes one at a time, as the counting loops make
// them: a millisecond or two.
constexpr quint64 niceWindowAdditionBudget = 2000000;

// Finds the window of `ticks` equal intervals, each a whole number of steps,
// that holds min … max with readable ends. The step is `step`, divided by ten
// while `ticks` steps exceed the span. Returns false, leaving *lower and
// *upper alone, where no such window exists or a bound of it cannot be
// represented.
//
// Wherever the counting loops in the .cpp end within niceWindowAdditionBudget
// additions, the window is theirs to the last bit. Past the budget it holds
// min … max in `ticks` intervals, each a whole number of steps as far as
// doubles hold them, and its bottom lies less than one interval below min. For
// max below zero the bottom is min; otherwise both ends are whole multiples of
// the interval, so that data at or above zero never gets a bottom below zero.
bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper);

#endif // CHARTXYNICEWINDOW_H
