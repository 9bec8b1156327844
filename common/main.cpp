/*
 * Starts the program: density scaling before the QApplication exists, design fonts after, then the
 * main window and event loop.
 */
#include "mainwindow.h"
#include "programapplication.h"
#include "programicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    registerProgramResources();
    scaleToScreenDensity();
    QApplication application(argc, argv);
    useDesignFonts();
    MainWindow window;
    window.show();
    return application.exec();
}
