#ifndef PROGRAMICON_H
#define PROGRAMICON_H

#include <QIcon>

// Registers the resource set that holds the icon's picture. main calls it
// first; programIcon() calls it too, so that a window built without main, as
// in the tests, still finds its picture. Registering again changes nothing.
void registerProgramResources();

// The window icon of every window of the programs, the picture ":/globe.jpg".
// One shared icon: an icon made from the file decodes the whole picture, which
// would otherwise be paid again by every result dialog.
QIcon programIcon();

#endif // PROGRAMICON_H
