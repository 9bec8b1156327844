#include "mainwindow.h"
#include "programapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Static initialisation registers the set already; this makes sure of it
    // before the window asks for its icon.
    Q_INIT_RESOURCE(globe);

    scaleToScreenDensity();
    QApplication application(argc, argv);
    useDesignFonts();
    MainWindow window;
    window.show();
    return application.exec();
}
