/*
 * Shows a window and runs the event loop until the window's first paint pass ends, then quits and
 * returns the loop's result. The filter sees only events sent to the window itself.
 */
#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            // Set at once, so that later paint events queue no second quit.
            painted = true;
            // Leave once the whole paint pass, children included, is done.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted = false;
};

} // namespace

int runToFirstPaint(QWidget *window)
{
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->show();
    return QApplication::exec();
}
