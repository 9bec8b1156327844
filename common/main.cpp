#include "mainwindow.h"
#include "programapplication.h"

int main(int argc, char *argv[])
{
    // Static initialisation registers the set already; this makes sure of it
    // before the window asks for its icon.
    Q_INIT_RESOURCE(globe);

    const std::unique_ptr<QApplication> application = createProgramApplication(argc, argv);
    MainWindow window;
    window.show();
    return application->exec();
}
