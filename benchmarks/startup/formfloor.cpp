// A program's form floor: the program's generated form, resource set and
// window icon on a bare QMainWindow, with none of the program's own code. What
// a program costs above it is what its own code costs. Built a second time
// with the programs' application set-up, which draws the form in the fonts it
// was laid out for: the cost of those fonts on one side, of the program's
// window code on the other.
#include "firstpaint.h"
#include "programicon.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QMainWindow>

#ifdef STARTUP_FORM_FONTS
#include "programapplication.h"
#endif

int main(int argc, char *argv[])
{
#ifdef STARTUP_FORM_FONTS
    scaleToScreenDensity();
    QApplication application(argc, argv);
    useDesignFonts();
#else
    QApplication application(argc, argv);
#endif
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    window.setWindowIcon(programIcon());
    return runToFirstPaint(&window);
}
