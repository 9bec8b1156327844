#ifndef CHARTXYNICEWINDOW_H
#define CHARTXYNICEWINDOW_H

#include <QtGlobal>

// The additions niceWindow() makes one at a time, as the counting loops make
// them: a millisecond or two.
constexpr quint64 niceWindowAdditionBudget = 2000000;

// Finds the window of `ticks` equal intervals, each a whole multiple of a
// power-of-ten fraction of `step`, that holds min … max with readable ends.
// Returns false, leaving *lower and *upper alone, where no such window exists
// or none can be represented. The window is the one the counting loops in the
// .cpp give wherever they take at most niceWindowAdditionBudget additions; an
// axis that takes more gets a window close to theirs, which may differ in its
// last digits or, rarely, by an interval.
bool niceWindow(double min, double max, uint ticks, double step, double *lower, double *upper);

#endif // CHARTXYNICEWINDOW_H
