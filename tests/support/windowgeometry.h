#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

// How a shown window's layouts share its room out among its widgets: where
// each widget lies at the size the window opens at, and again once the
// window has been made wider and taller.

#include <QMargins>
#include <QMetaType>
#include <QRect>
#include <QSize>

#include <limits>

class QWidget;

// Where widget lies in window, in the window's coordinates, as laid out now.
QRect placeIn(const QWidget *widget, const QWidget *window);

// How much wider and taller verifyGrowth() makes a window.
constexpr int addedWidth = 130;
constexpr int addedHeight = 170;

// A move of an edge that a growth row leaves open, where the font decides it.
constexpr int anyMove = std::numeric_limits<int>::min();

// How far each edge of a widget moves, rightwards and downwards, held as
// QMargins holds four edges: left, top, right and bottom.
using EdgeMoves = QMargins;
Q_DECLARE_METATYPE(EdgeMoves)

// The moves as a failed QCOMPARE names them, "any" where anyMove stands.
char *toString(const EdgeMoves &moves);

// The sizes a laid-out widget may take, both bounds included.
struct SizeBounds
{
    QSize least;
    QSize most;
};
Q_DECLARE_METATYPE(SizeBounds)

// Bounds that hold any size.
SizeBounds anySize();
// Any width and exactly height, or any height from least to most.
SizeBounds fixedHeight(int height);
SizeBounds heightBetween(int least, int most);
// Exactly width and any height.
SizeBounds fixedWidth(int width);

// The columns of verifyGrowth(): "name", the widget; "moves", how far its
// left, top, right and bottom edges move when the window grows (anyMove
// where the font decides); "atOpening" and "grown", the bounds of its size at
// the opening size and at the grown one.
void addGrowthColumns();

// The whole of a test on addGrowthColumns(), for window, not shown yet: shown,
// it opens at opening; made addedWidth wider and addedHeight taller, it takes
// that size, and the named widget moves its edges as the row says and keeps
// its size within the row's bounds at both sizes.
void verifyGrowthOf(QWidget *window, const QSize &opening);

template<class Window>
void verifyGrowth(const QSize &opening)
{
    Window window;
    verifyGrowthOf(&window, opening);
}

#endif // WINDOWGEOMETRY_H
