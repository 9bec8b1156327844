#ifndef CHARTXYGRID_H
#define CHARTXYGRID_H

#include "chartxygridtick.h"

#include <QColor>
#include <QObject>

#include <memory>

// How the grid area of a chart looks, and the tick counts of both axes.
class ChartXYGrid : public QObject
{
    Q_OBJECT

public:
    explicit ChartXYGrid(QObject *parent = nullptr);
    ~ChartXYGrid() override;

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int inset() const { return m_inset; }
    void setInset(int inset) { m_inset = inset; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color) { m_lineColor = color; }

    // The grid keeps these for its whole life; counts are changed through them.
    ChartXYGridTick *tickX() const { return m_tickX.get(); }
    ChartXYGridTick *tickY() const { return m_tickY.get(); }

private:
    bool m_visible;
    int m_inset;
    QColor m_background;
    QColor m_lineColor;
    std::unique_ptr<ChartXYGridTick> m_tickY;
    std::unique_ptr<ChartXYGridTick> m_tickX;
};

#endif // CHARTXYGRID_H
