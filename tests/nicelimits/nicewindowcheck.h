#ifndef NICEWINDOWCHECK_H
#define NICEWINDOWCHECK_H

// What the scale test and the fuzz target hold niceWindow() to: the counting
// loops written out addition by addition, and the window it promises past
// their budget.

#include "chartxynicewindow.h"

#include <QString>
#include <QtGlobal>

#include <limits>

// The step the loops count in: the starting step, divided by ten while
// `ticks` steps exceed the span.
double fallenStep(double min, double max, uint ticks, double step);

struct CountedWindow
{
    bool ended = false; // the loops found it within the additions they were allowed
    double lower = std::numeric_limits<double>::quiet_NaN();
    double upper = std::numeric_limits<double>::quiet_NaN();
    quint64 additions = 0;
};

// The counting loops exactly as the window is defined, addition by addition,
// given up after `budgets` times niceWindowAdditionBudget additions. They
// need inputs on which niceWindowLoopsEnd() holds.
CountedWindow countedWindow(double min, double max, uint ticks, double step, quint64 budgets = 1);

// The window that `interval` makes past the budget: from zero where max is at
// or above zero and the highest bottom of whole intervals at or below min lies
// less than one interval below it, exactly, each end a product rounded once;
// else from min.
void promisedWindow(double min, double max, uint ticks, double interval, double *lower,
                    double *upper);

// Whether the window that `interval` makes holds min ... max and its top can
// be represented.
bool promisedWindowHolds(double min, double max, uint ticks, double interval);

// The window niceWindow() promises where the loops need more additions than
// its budget: empty where lower ... upper keeps the promise, else what it
// breaks. The interval is found again from the ends, as a whole number of
// steps that makes them, each product rounded once; where the steps are finer
// than the doubles near the interval, as the double that makes them.
QString pastBudgetFault(double min, double max, uint ticks, double step, double lower,
                        double upper);

#endif // NICEWINDOWCHECK_H
