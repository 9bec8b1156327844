#ifndef PROGRAMAPPLICATION_H
#define PROGRAMAPPLICATION_H

// The application set-up of every program, in two steps around the
// application object. main and the tests call them alike, so that the tests
// see the windows as the programs show them:
//
//     scaleToScreenDensity();
//     QApplication application(argc, argv);
//     useDesignFonts();

// Scales the windows to the screen's density. Must run before the application
// object exists.
void scaleToScreenDensity();

// Draws the forms in the fonts they were laid out for, or in a family with
// their widths; changes nothing where none is installed. Needs the
// application object.
void useDesignFonts();

#endif // PROGRAMAPPLICATION_H
