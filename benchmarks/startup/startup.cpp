// Start-up launcher: creates the application, builds and shows one main
// window, and exits as soon as the window's first paint has happened. Built
// once per program, with the program's own application set-up, and once with
// a bare QMainWindow, the floor that any Qt program pays; hyperfine compares
// the whole processes. A second floor holds one label, to show what the first
// text on screen costs.
#include "firstpaint.h"

#include <QApplication>

#ifdef STARTUP_FLOOR
#include <QLabel>
#include <QMainWindow>
#include <QWidget>
#else
#include "mainwindow.h"
#include "programapplication.h"
#include "programicon.h"
#endif

int main(int argc, char *argv[])
{
#ifdef STARTUP_FLOOR
    QApplication application(argc, argv);
    QMainWindow window;
#ifdef STARTUP_FLOOR_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Simulation"), &window));
#else
    window.setCentralWidget(new QWidget(&window));
#endif
#else
    registerProgramResources();
    scaleToScreenDensity();
    QApplication application(argc, argv);
    useDesignFonts();
    MainWindow window;
#endif
    return runToFirstPaint(&window);
}
