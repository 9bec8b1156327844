/*
 * Builds one fixed chart: a 600 x 400 ChartXY with no frame and no scroll bars, fed a three-row
 * model of X and Y values, then given tick counts, a right border and a view limit. record() reads
 * the viewport's painting back through the RecordingDevice, and image() renders the same viewport
 * onto a transparent image. The free helpers pick recorded lines by their pen and turn values,
 * lines and recorded pens into text for failure messages.
 */
#include "workedchart.h"

#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include <QStringList>
#include <QWidget>

#include <cmath>

WorkedChart::WorkedChart()
    : model(3, 2)
{
    // With no frame and no scroll bars the viewport fills the whole 600 x 400 widget, the same
    // size as the recording device.
    chart.setFrameShape(QFrame::NoFrame);
    chart.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart.resize(600, 400);
    chart.show();
    // Only what the chart itself paints is recorded.
    chart.viewport()->setAutoFillBackground(false);
    const QVariant xs[] = {0, 1, 6};
    const QVariant ys[] = {29.6, 30.0, 35.2};
    for (int row = 0; row < 3; ++row) {
        model.setData(model.index(row, 0), xs[row]);
        model.setData(model.index(row, 1), ys[row]);
    }
    // The colour goes on the first row of column 1, the Y column, in DecorationRole rather than as
    // data.
    model.setData(model.index(0, 1), QColor(Qt::red), Qt::DecorationRole);
    // Header texts are never drawn.
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Month"));
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("BMI"));
    model.setHeaderData(1, Qt::Vertical, QStringLiteral("Row"));
    chart.setModel(&model);

    ChartXYSetting *setting = chart.setting();
    setting->border()->setRight(64);
    setting->grid()->tickX()->setMajorTicks(4);
    setting->grid()->tickX()->setMinorTicks(5);
    setting->grid()->tickY()->setMajorTicks(8);
    setting->grid()->tickY()->setMinorTicks(5);
    // The view runs from the data's smallest to its largest value on both axes: X 0 to 6 and Y
    // 29.6 to 35.2, the first and last rows.
    setting->scale()->setView(ChartXYLimit(ChartXYLimitAxis(0, 6), ChartXYLimitAxis(29.6, 35.2)));
}

const PaintRecord &WorkedChart::record()
{
    return device.record(chart.viewport());
}

QImage WorkedChart::image()
{
    // The image starts transparent, and the viewport does not fill its own background, so only
    // pixels the chart paints stay opaque.
    QImage image(chart.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    chart.viewport()->render(&image);
    return image;
}

bool near(double a, double b)
{
    // The tolerance is absolute, so 72.0004 counts as near 72 but 72.002 does not.
    return std::abs(a - b) < 0.001;
}

bool isPen(const QPen &pen, const QColor &color, qreal width, Qt::PenStyle style)
{
    // The width is compared exactly, and a pen only matches with a square cap and a bevel join as
    // well.
    return pen.color() == color && pen.widthF() == width && pen.style() == style &&
        pen.capStyle() == Qt::SquareCap && pen.joinStyle() == Qt::BevelJoin;
}

QVector<QLineF> linesWith(const PaintRecord &painted, const QColor &color, qreal width,
                          Qt::PenStyle style)
{
    QVector<QLineF> found;
    for (const RecordedLine &line : painted.lines) {
        if (isPen(line.pen, color, width, style))
            found.append(line.line);
    }
    return found;
}

QString describe(const QVector<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'f', 3));
    return texts.join(QLatin1Char(' '));
}

QString describe(const QLineF &line)
{
    return QStringLiteral("(%1, %2) to (%3, %4)")
        .arg(line.x1())
        .arg(line.y1())
        .arg(line.x2())
        .arg(line.y2());
}

QString describe(const RecordedLine &recorded)
{
    const QPen &pen = recorded.pen;
    // The colour is written as its name, such as #ff0000 for red, and the pen style as its enum
    // number.
    return QStringLiteral("%1: %2, %3 wide, style %4, %5")
        .arg(describe(recorded.line))
        .arg(pen.color().name())
        .arg(pen.widthF())
        .arg(int(pen.style()))
        .arg(recorded.antialiased ? QStringLiteral("antialiased") : QStringLiteral("aliased"));
}
