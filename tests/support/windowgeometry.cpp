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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

bool within(const QSize &size, const SizeBounds &bounds)
{
    return size.width() >= bounds.least.width() && size.width() <= bounds.most.width() &&
        size.height() >= bounds.least.height() && size.height() <= bounds.most.height();
}

QString describe(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString describe(const SizeBounds &bounds)
{
    return QStringLiteral("%1 to %2").arg(describe(bounds.least), describe(bounds.most));
}

QString describe(const EdgeMoves &moves)
{
    QStringList edges;
    for (int move : {moves.left, moves.top, moves.right, moves.bottom})
        edges.append(move == anyMove ? QStringLiteral("any") : QString::number(move));
    return edges.join(QStringLiteral(", "));
}

// The moves of the edges from before to after, where expected leaves an edge
// open anyMove.
EdgeMoves edgeMoves(const QRect &before, const QRect &after, const EdgeMoves &expected)
{
    const auto seen = [](int expectedMove, int from, int to) {
        return expectedMove == anyMove ? anyMove : to - from;
    };
    return {seen(expected.left, before.left(), after.left()),
            seen(expected.top, before.top(), after.top()),
            seen(expected.right, before.right(), after.right()),
            seen(expected.bottom, before.bottom(), after.bottom())};
}

bool operator==(const EdgeMoves &a, const EdgeMoves &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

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
    QTest::addColumn<SizeBounds>("opening");
    QTest::addColumn<SizeBounds>("grown");
}

void verifyGrowthOf(QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(EdgeMoves, moves);
    QFETCH(SizeBounds, opening);
    QFETCH(SizeBounds, grown);

    const QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    const QSize openingSize = window->size();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    settleLayouts();
    QCOMPARE(window->size(), openingSize);
    const QRect before = placeIn(widget, window);

    const QSize grownSize = openingSize + QSize(addedWidth, addedHeight);
    window->resize(grownSize);
    settleLayouts();
    QCOMPARE(window->size(), grownSize);
    const QRect after = placeIn(widget, window);

    QVERIFY2(within(before.size(), opening),
             qPrintable(QStringLiteral("%1 at the opening size, not %2")
                            .arg(describe(before.size()), describe(opening))));
    QVERIFY2(within(after.size(), grown),
             qPrintable(
                 QStringLiteral("%1 grown, not %2").arg(describe(after.size()), describe(grown))));
    const EdgeMoves moved = edgeMoves(before, after, moves);
    QVERIFY2(moved == moves,
             qPrintable(QStringLiteral("edges (left, top, right, bottom) moved %1, not %2")
                            .arg(describe(moved), describe(moves))));
}
