#ifndef FIRSTPAINT_H
#define FIRSTPAINT_H

class QWidget;

// Shows window and runs the event loop until the window's first paint pass,
// children included, is done; returns the event loop's result.
int runToFirstPaint(QWidget *window);

#endif // FIRSTPAINT_H
