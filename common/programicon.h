#ifndef PROGRAMICON_H
#define PROGRAMICON_H

#include <QIcon>

// The window icon of every window of the programs, the picture ":/globe.jpg".
// One shared icon: an icon made from the file decodes the whole picture, which
// would otherwise be paid again by every result dialog.
QIcon programIcon();

#endif // PROGRAMICON_H
