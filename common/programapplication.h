#ifndef PROGRAMAPPLICATION_H
#define PROGRAMAPPLICATION_H

#include <QApplication>

#include <memory>

// Creates the application object of every program from argc and argv, scaled
// to the screen's density and with the fonts the forms were laid out for. main
// and the tests call it alike, so that the tests see the windows as the
// programs show them.
std::unique_ptr<QApplication> createProgramApplication(int &argc, char **argv);

#endif // PROGRAMAPPLICATION_H
