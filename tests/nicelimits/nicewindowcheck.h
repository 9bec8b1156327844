#ifndef NICEWINDOWCHECK_H
#define NICEWINDOWCHECK_H

// What the scale test and the fuzz target hold niceWindow() to: the counting
// loops written out addition by addition, and the window it promises past
// their budget.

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
// given up after `giveUpAfter` additions. They need a finite min below a
// finite max, at least one interval, a positive finite step, and with one
// interval no min below zero and max above it.
CountedWindow countedWindow(double min, double max, uint ticks, double step,
                            quint64 giveUpAfter = std::numeric_limits<quint64>::max());

// The window niceWindow() promises where the loops need more additions than
// its budget: empty where lower ... upper keeps the promise, else the first
// point it misses. What the ends cannot tell, as an interval of far finer
// steps than the doubles near them hold, is not asked.
QString pastBudgetFault(double min, double max, uint ticks, double step, double lower,
                        double upper);

#endif // NICEWINDOWCHECK_H
