/*
 * Checks how a shown window shares out added room among its widgets. verifyGrowthOf reads a row
 * laid out by addGrowthColumns, shows the window and measures the named widget with placeIn. It
 * then grows the window by addedWidth and addedHeight and measures the widget again. It compares
 * both sizes with the row's bounds and the edge moves with the row's moves. edgeMoves copies
 * anyMove wherever the row leaves an edge open, so only the fixed edges can fail, and toString
 * prints the open ones as "any".
 */
#include "windowgeometry.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace {

// Lets the layouts of a window that has just been shown or resized place
// its widgets.
void settleLayouts()
{
    // Delivers the layout requests that show() or resize() posted, so the layouts set every
    // widget's geometry before placeIn reads it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// The size within bounds nearest to size: size itself when bounds hold it.
QSize nearestWithin(const QSize &size, const SizeBounds &bounds)
{
    // With fixedHeight(156), a size of 500x30 becomes 500x156, so comparing a size with its
    // nearest one passes only when the size lies inside the bounds.
    return size.expandedTo(bounds.least).boundedTo(bounds.most);
}

// The moves of the edges from before to after, where expected leaves an edge
// open anyMove.
EdgeMoves edgeMoves(const QRect &before, const QRect &after, const EdgeMoves &expected)
{
    // An edge the row leaves open gets anyMove on the measured side too, so that edge always
    // compares equal.
    const auto seen = [](int expectedMove, int from, int to) {
        return expectedMove == anyMove ? anyMove : to - from;
    };
    return {seen(expected.left(), before.left(), after.left()),
            seen(expected.top(), before.top(), after.top()),
            seen(expected.right(), before.right(), after.right()),
            seen(expected.bottom(), before.bottom(), after.bottom())};
}

} // namespace

// QCOMPARE calls this for EdgeMoves when a comparison fails and frees the returned string with
// delete[], which is why it is copied with qstrdup.
char *toString(const EdgeMoves &moves)
{
    QStringList edges;
    for (int move : {moves.left(), moves.top(), moves.right(), moves.bottom()})
        edges.append(move == anyMove ? QStringLiteral("any") : QString::number(move));
    const QString text = QStringLiteral("left %1, top %2, right %3, bottom %4")
                             .arg(edges.at(0), edges.at(1), edges.at(2), edges.at(3));
    return qstrdup(qPrintable(text));
}

QRect placeIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

SizeBounds anySize()
{
    return {QSize(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)};
}

SizeBounds fixedHeight(int height)
{
    return heightBetween(height, height);
}

SizeBounds heightBetween(int least, int most)
{
    return {QSize(0, least), QSize(QWIDGETSIZE_MAX, most)};
}

SizeBounds fixedWidth(int width)
{
    return {QSize(width, 0), QSize(width, QWIDGETSIZE_MAX)};
}

void addGrowthColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EdgeMoves>("moves");
    QTest::addColumn<SizeBounds>("atOpening");
    QTest::addColumn<SizeBounds>("grown");
}

void verifyGrowthOf(QWidget *window, const QSize &opening)
{
    QFETCH(QString, name);
    QFETCH(EdgeMoves, moves);
    QFETCH(SizeBounds, atOpening);
    QFETCH(SizeBounds, grown);

    const QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    settleLayouts();
    QCOMPARE(window->size(), opening);
    const QRect opened = placeIn(widget, window);

    // From 736x590 this asks for 866x760.
    window->resize(opening + QSize(addedWidth, addedHeight));
    settleLayouts();
    QCOMPARE(window->size(), opening + QSize(addedWidth, addedHeight));
    const QRect grew = placeIn(widget, window);

    QCOMPARE(opened.size(), nearestWithin(opened.size(), atOpening));
    QCOMPARE(grew.size(), nearestWithin(grew.size(), grown));
    QCOMPARE(edgeMoves(opened, grew, moves), moves);
}
