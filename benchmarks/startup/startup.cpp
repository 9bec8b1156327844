// Start-up launcher: creates the application, builds and shows one main
// window, and exits as soon as the window's first paint has happened. Built
// once per program and once with a bare QMainWindow, the floor that any Qt
// program pays; hyperfine compares the whole processes. A second floor holds
// one label, to show what the first text on screen costs.
#ifdef STARTUP_FLOOR
#include <QLabel>
#include <QMainWindow>
#include <QWidget>
#else
#include "mainwindow.h"
#endif

#include <QApplication>
#include <QEvent>

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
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

int main(int argc, char *argv[])
{
#ifndef STARTUP_FLOOR
    Q_INIT_RESOURCE(globe);
#endif
    QApplication application(argc, argv);
#ifdef STARTUP_FLOOR
    QMainWindow window;
#ifdef STARTUP_FLOOR_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Simulation"), &window));
#else
    window.setCentralWidget(new QWidget(&window));
#endif
#else
    MainWindow window;
#endif
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    return application.exec();
}
