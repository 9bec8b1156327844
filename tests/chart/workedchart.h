#ifndef WORKEDCHART_H
#define WORKEDCHART_H

#include "chartxy.h"
#include "recordingdevice.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QStandardItemModel>
#include <QString>
#include <QVector>

#include <algorithm>

// The result dialog's settings on a 600 x 400 viewport, with the view X 0 … 6
// (ints) and Y 29.6 … 35.2 (doubles), and one red series through (0, 29.6),
// (1, 30.0) and (6, 35.2): the chart whose painting is known to the pixel.
// Grid area (64, 16) … (535, 335), data area (72, 24) … (527, 327).
class WorkedChart
{
public:
    WorkedChart();

    // What the viewport paints now, in order.
    const PaintRecord &record();
    // The viewport as drawn, on a transparent image.
    QImage image();

    ChartXY chart;
    QStandardItemModel model;
    RecordingDevice device {600, 400};
};

bool near(double a, double b);
bool isPen(const QPen &pen, const QColor &color, qreal width, Qt::PenStyle style);
QVector<QLineF> linesWith(const PaintRecord &painted, const QColor &color, qreal width,
                          Qt::PenStyle style);

// Sorted positions of the given end of the lines, kept when they match the filter.
template<typename Keep>
QVector<double> positions(const QVector<QLineF> &lines, Keep keep, bool useX)
{
    QVector<double> found;
    for (const QLineF &line : lines) {
        if (keep(line))
            found.append(useX ? line.x1() : line.y1());
    }
    std::sort(found.begin(), found.end());
    return found;
}

QString describe(const QVector<double> &values);
QString describe(const QLineF &line);
QString describe(const RecordedLine &recorded);

#endif // WORKEDCHART_H
