#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

// How a shown window's layouts share its room out among its widgets: where
// each widget lies at the size the window opens at, and again once the
// window has been made wider and taller.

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

// How far each edge of a widget moves, rightwards and downwards.
struct EdgeMoves
{
    int left;
    int top;
    int right;
    int bottom;
};
Q_DECLARE_METATYPE(EdgeMoves)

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
// where the font decides); "opening" and "grown", the bounds of its size at
// the opening size and at the grown one.
void addGrowthColumns();

// The whole of a test on addGrowthColumns(), for window, not shown yet: shown
// at its opening size and then made addedWidth wider and addedHeight taller,
// the named widget moves its edges as the row says and keeps its size within
// the row's bounds.
void verifyGrowthOf(QWidget *window);

template<class Window>
void verifyGrowth()
{
    Window window;
    verifyGrowthOf(&window);
}

#endif // WINDOWGEOMETRY_H
