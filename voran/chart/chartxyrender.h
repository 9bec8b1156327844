/*
 * Declares the chart renderer, a QObject child of its chart that paints the chart's viewport
 * through paint(). The other slots are the steps of one paint, each taking the open painter and
 * the area it draws in.
 */
#ifndef CHARTXYRENDER_H
#define CHARTXYRENDER_H

#include "chartxygridtick.h"
#include "chartxylimitaxis.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVariant>

class ChartXY;
class ChartXYSetting;
class QPainter;
class QWidget;

// Draws a chart on its viewport: border, grid area, axes with ticks and
// labels, and one line per data series. Everything is read afresh at each paint.
class ChartXYRender : public QObject
{
    Q_OBJECT

public:
    ChartXYRender(ChartXY *chart, ChartXYSetting *setting);
    ~ChartXYRender() override;

public slots:
    // Opens a QPainter on the viewport, which Qt allows on a widget only during that widget's
    // paint event.
    void paint();

protected slots:
    void paintBorder(QPainter &painter);
    void paintGrid(QPainter &painter);
    void paintGridLine(QPainter &painter, QRect &rect);
    void paintGridLineX(QPainter &painter, QRect &rect);
    void paintGridLineY(QPainter &painter, QRect &rect);
    void paintAxis(QPainter &painter, QRect &rect);
    void paintAxisX(QPainter &painter, QRect &rect);
    void paintAxisXTickvalue(QPainter &painter, QRect &rect);
    void paintAxisY(QPainter &painter, QRect &rect);
    void paintAxisYTickvalue(QPainter &painter, QRect &rect);
    void paintData(QPainter &painter, QRect &rect);
    void paintDataColumn(QPainter &painter, QRect &rect, int column);
    QVariant tickValue(ChartXYLimitAxis limit_axis, ChartXYGridTick grid_tick, uint tick);
    QString tickValueToString(QVariant tick_value);
    QPointF dataGridPosition(QRect &rect, QVariant x, QVariant y);

private:
    ChartXY *chart;
    // Taken from the chart once, at construction; every paint draws on this widget.
    QWidget *viewport;
    ChartXYSetting *setting;
};

#endif // CHARTXYRENDER_H
