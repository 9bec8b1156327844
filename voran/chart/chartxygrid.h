#ifndef CHARTXYGRID_H
#define CHARTXYGRID_H

#include "chartxygridtick.h"

#include <QColor>
#include <QObject>

// How the grid area of a chart looks, and the tick counts of both axes.
class ChartXYGrid : public QObject
{
    Q_OBJECT

public:
    explicit ChartXYGrid(QObject *parent = nullptr);

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int inset() const { return m_inset; }
    void setInset(int inset) { m_inset = inset; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color) { m_lineColor = color; }

    // The grid's own tick counts, the same objects for its whole life; the
    // counts are changed through them, also where the grid is reached as const.
    ChartXYGridTick *tickX() const { return &m_tickX; }
    ChartXYGridTick *tickY() const { return &m_tickY; }

private:
    bool m_visible;
    int m_inset;
    QColor m_background;
    QColor m_lineColor;
    mutable ChartXYGridTick m_tickY;
    mutable ChartXYGridTick m_tickX;
};

#endif // CHARTXYGRID_H
