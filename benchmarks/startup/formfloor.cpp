// A program's form floor: the program's generated form, resource set and
// window icon on a bare QMainWindow, with none of the program's own code. What
// a program costs above it is what its own code costs.
#include "firstpaint.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(globe);
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    window.setWindowIcon(QIcon(QStringLiteral(":/globe.jpg")));
    return runToFirstPaint(&window);
}
