/*
 * Draws a line chart of the attached item model. It builds one ChartXYSetting and hands it to the
 * ChartXYRender it creates; both take this view as parent, and the render is what paints.
 * updateChart recomputes the scale limits from the model and asks for a repaint, and every
 * dataChanged runs it. The item-view hooks return empty rects, regions and indexes and zero
 * offsets, since the chart has no items to hit, select or scroll to.
 */
#include "chartxy.h"

#include "chartxygrid.h"
#include "chartxyrender.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include <QMouseEvent>

// m_setting must be initialised before m_render, which is given it; the header declares them in
// that order.
ChartXY::ChartXY(QWidget *parent)
    : QAbstractItemView(parent)
    , m_setting(new ChartXYSetting(this))
    , m_render(new ChartXYRender(this, m_setting))
{ }

ChartXY::~ChartXY() = default;

void ChartXY::updateChart()
{
    const ChartXYGrid *grid = m_setting->grid();
    // The counts passed are intervals, not ticks: 4 major ticks give 3. The tick class keeps
    // counts at 2 or more, so this is never below 1.
    m_setting->scale()->updateLimit(model(), grid->tickX()->majorTicks() - 1,
                                    grid->tickY()->majorTicks() - 1);
    viewport()->update();
}

void ChartXY::mousePressEvent(QMouseEvent *event)
{
    // The cross shows only while the left button is held; any release brings back the arrow.
    if (event->button() == Qt::LeftButton)
        setCursor(Qt::CrossCursor);
}

void ChartXY::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void ChartXY::paintEvent(QPaintEvent *)
{
    m_render->paint();
}

void ChartXY::resizeEvent(QResizeEvent *)
{
    updateGeometries();
}

void ChartXY::scrollContentsBy(int, int) { }

QRect ChartXY::visualRect(const QModelIndex &) const
{
    return QRect();
}

void ChartXY::scrollTo(const QModelIndex &, ScrollHint)
{
    update();
}

QModelIndex ChartXY::indexAt(const QPoint &) const
{
    return QModelIndex();
}

void ChartXY::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          const QVector<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // The base class runs first, then the limits are refitted to the changed values.
    updateChart();
}

QModelIndex ChartXY::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

int ChartXY::horizontalOffset() const
{
    return 0;
}

int ChartXY::verticalOffset() const
{
    return 0;
}

bool ChartXY::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void ChartXY::setSelection(const QRect &, QItemSelectionModel::SelectionFlags)
{
    update();
}

QRegion ChartXY::visualRegionForSelection(const QItemSelection &) const
{
    return QRegion();
}
