/*
 * Paints an XY chart onto its chart's viewport widget, reading the settings and the model afresh
 * at each call. paint() fills the viewport with the border colour. paintGrid() then cuts the grid
 * area out of the borders, fills it, and draws dotted grid lines, the two axes with their marks
 * and labels, and one line per model column inside the data area, which is the grid area shrunk by
 * the inset. AxisTicks places the grid lines, marks and labels of each axis from the same tick
 * counts, and mapToPixels() places data points between the scale's view limits.
 */
#include "chartxyrender.h"

#include "chartxy.h"
#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"
#include "chartxyvalue.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFontInfo>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QTextOption>

#include <cmath>

namespace {

QPen chartPen(const QColor &color, qreal width, Qt::PenStyle style)
{
    // Square caps and bevel joins on a solid brush; only the width and dash style vary between
    // uses.
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The data area: the grid area shrunk by the inset on every side.
QRect dataArea(const QRect &grid, int inset)
{
    return QRect(QPoint(grid.left() + inset, grid.top() + inset),
                 QPoint(grid.right() - inset, grid.bottom() - inset));
}

// Where the lines and marks of one axis lie: from the left edge of the data
// area rightwards for X, from its bottom edge upwards for Y.
struct AxisTicks
{
    // Pixel of tick 0: the data area's left column for X, its bottom row for Y.
    double origin;
    // +1 for X and -1 for Y, because screen Y grows downwards.
    double direction;
    int size; // pixels of the data area along the axis
    // Major ticks less one; minorIntervals is likewise the minor ticks less one.
    uint intervals;
    uint minorIntervals;

    // Grid lines span size - 1 pixels, so the last lies on the data area's edge;
    // the tick marks span size pixels.
    double gridLine(uint i) const
    {
        return origin + direction * (double(size - 1) * i / intervals);
    }
    double major(uint i) const { return origin + direction * (double(size) * i / intervals); }
    double minor(uint i, uint j) const
    {
        // j runs from 0 to minorIntervals, so the first and last minor marks of an interval fall
        // on its major positions.
        return major(i) + direction * (j * (double(size) / intervals) / minorIntervals);
    }
};

AxisTicks ticksX(const QRect &grid, const ChartXYGrid *settings)
{
    const int inset = settings->inset();
    const ChartXYGridTick *tick = settings->tickX();
    // size is the data area's width in pixels: the grid width less twice the inset.
    return {double(grid.left() + inset), 1.0, (grid.right() + 1 - inset) - (grid.left() + inset),
            tick->majorTicks() - 1, tick->minorTicks() - 1};
}

AxisTicks ticksY(const QRect &grid, const ChartXYGrid *settings)
{
    const int inset = settings->inset();
    const ChartXYGridTick *tick = settings->tickY();
    // Origin on the data area's bottom row; size is its height.
    return {double(grid.bottom() - inset), -1.0, (grid.bottom() + 1 - inset) - (grid.top() + inset),
            tick->majorTicks() - 1, tick->minorTicks() - 1};
}

// Minor marks of every interval (both ends included), then the major mark at
// each tick; mark(position, length) gives the line of one mark.
template<typename Mark>
void paintTickMarks(QPainter &painter, const AxisTicks &ticks, const QColor &color, Mark mark)
{
    // The last tick has only its major mark; each interval before it gets minor marks at both of
    // its ends.
    for (uint i = 0; i <= ticks.intervals; ++i) {
        if (i < ticks.intervals) {
            for (uint j = 0; j <= ticks.minorIntervals; ++j) {
                // Minor marks are 6 px long and 1 px wide. Majors are 8 px and 2 px and are drawn
                // after them, so they cover a minor mark at the same place.
                painter.setPen(chartPen(color, 1.0, Qt::SolidLine));
                painter.drawLine(mark(ticks.minor(i, j), 6.0));
            }
        }
        painter.setPen(chartPen(color, 2.0, Qt::SolidLine));
        painter.drawLine(mark(ticks.major(i), 8.0));
    }
}

// Linear map of value from [min, max] to [from, to]; an axis without extent
// has no such map, so its points go to the middle of the data area.
double mapToPixels(double value, double min, double max, double from, double to)
{
    if (min == max)
        return (from + to) / 2.0;
    // Example: min 0 and max 10 onto from 0 and to 100 put value 5 at (0 - 100 * 5) / -10 = 50;
    // min maps to from and max to to.
    return (from * (value - max) - to * (value - min)) / (min - max);
}

} // namespace

ChartXYRender::ChartXYRender(ChartXY *chart, ChartXYSetting *setting)
    : QObject(chart)
    , chart(chart)
    , viewport(chart->viewport())
    , setting(setting)
{ }

ChartXYRender::~ChartXYRender() = default;

void ChartXYRender::paint()
{
    QPainter painter(viewport);
    paintBorder(painter);
    paintGrid(painter);
    painter.end();
}

void ChartXYRender::paintBorder(QPainter &painter)
{
    // Covers the whole viewport; the grid area is painted over it later, so only the border stays
    // in this colour.
    const QRect all(QPoint(0, 0), QPoint(viewport->width() - 1, viewport->height() - 1));
    painter.fillRect(all, setting->border()->background());
}

void ChartXYRender::paintGrid(QPainter &painter)
{
    const ChartXYBorder *border = setting->border();
    const ChartXYGrid *grid = setting->grid();
    const qint64 inset = grid->inset();
    // The grid is skipped when the borders and twice the inset leave no room. The 64-bit sums keep
    // large settings from wrapping round.
    if (qint64(border->left()) + border->right() + 2 * inset > qint64(viewport->width()) - 1)
        return;
    if (qint64(border->top()) + border->bottom() + 2 * inset > qint64(viewport->height()) - 1)
        return;

    // Corners are inclusive: the grid area ends border->right() pixels before the viewport's last
    // column.
    QRect gridArea(
        QPoint(border->left(), border->top()),
        QPoint(viewport->width() - 1 - border->right(), viewport->height() - 1 - border->bottom()));
    painter.fillRect(gridArea, grid->background());
    // Grid lines come before the axes and the data, so those are drawn over them.
    if (grid->visible())
        paintGridLine(painter, gridArea);
    paintAxis(painter, gridArea);
    QRect data = dataArea(gridArea, grid->inset());
    paintData(painter, data);
}

void ChartXYRender::paintGridLine(QPainter &painter, QRect &rect)
{
    // save/restore keeps the dotted pen from carrying over into the axis drawing.
    painter.save();
    paintGridLineX(painter, rect);
    paintGridLineY(painter, rect);
    painter.restore();
}

void ChartXYRender::paintGridLineX(QPainter &painter, QRect &rect)
{
    const AxisTicks ticks = ticksX(rect, setting->grid());
    painter.setPen(chartPen(setting->grid()->lineColor(), 1.0, Qt::DotLine));
    // intervals + 1 lines, both ends included, spread over size - 1 pixels.
    for (uint i = 0; i <= ticks.intervals; ++i) {
        const double x = ticks.gridLine(i);
        painter.drawLine(QLineF(x, rect.top(), x, rect.bottom()));
    }
}

void ChartXYRender::paintGridLineY(QPainter &painter, QRect &rect)
{
    const AxisTicks ticks = ticksY(rect, setting->grid());
    painter.setPen(chartPen(setting->grid()->lineColor(), 1.0, Qt::DotLine));
    for (uint i = 0; i <= ticks.intervals; ++i) {
        const double y = ticks.gridLine(i);
        painter.drawLine(QLineF(rect.left(), y, rect.right(), y));
    }
}

void ChartXYRender::paintAxis(QPainter &painter, QRect &rect)
{
    painter.save();
    paintAxisX(painter, rect);
    paintAxisY(painter, rect);
    painter.restore();
}

void ChartXYRender::paintAxisX(QPainter &painter, QRect &rect)
{
    const QColor color = setting->grid()->lineColor();
    painter.setPen(chartPen(color, 2.0, Qt::SolidLine));
    // The X axis runs along the grid area's bottom edge, and its marks hang down from it since y
    // grows downwards.
    painter.drawLine(QLine(rect.left(), rect.bottom(), rect.right(), rect.bottom()));
    const double y = rect.bottom();
    paintTickMarks(painter, ticksX(rect, setting->grid()), color,
                   [y](double x, double length) { return QLineF(x, y, x, y + length); });
    paintAxisXTickvalue(painter, rect);
}

void ChartXYRender::paintAxisXTickvalue(QPainter &painter, QRect &rect)
{
    const AxisTicks ticks = ticksX(rect, setting->grid());
    const int pixelSize = painter.fontInfo().pixelSize();
    // The label width follows the whole pixels of one interval.
    const double third = double(qint64(ticks.size) / qint64(ticks.intervals)) / 3.0;
    for (uint i = 0; i <= ticks.intervals; ++i) {
        // Boxes start 12 px below the axis, clear of the 8 px major marks, and are one font height
        // tall.
        const QRectF box(ticks.major(i) - third, rect.bottom() + 12.0, int(2 * third), pixelSize);
        const QString text = tickValueToString(
            tickValue(setting->scale()->view().x(), *setting->grid()->tickX(), i));
        painter.drawText(box, text, QTextOption(Qt::AlignHCenter | Qt::AlignTop));
    }
}

void ChartXYRender::paintAxisY(QPainter &painter, QRect &rect)
{
    const QColor color = setting->grid()->lineColor();
    painter.setPen(chartPen(color, 2.0, Qt::SolidLine));
    painter.drawLine(QLine(rect.left(), rect.bottom(), rect.left(), rect.top()));
    const double x = rect.left();
    paintTickMarks(painter, ticksY(rect, setting->grid()), color,
                   [x](double y, double length) { return QLineF(x, y, x - length, y); });
    paintAxisYTickvalue(painter, rect);
}

void ChartXYRender::paintAxisYTickvalue(QPainter &painter, QRect &rect)
{
    const int left = setting->border()->left();
    // Y labels sit in the left border; with less than 16 px of it there is no room and none are
    // drawn.
    if (left < 16)
        return;
    const AxisTicks ticks = ticksY(rect, setting->grid());
    const int pixelSize = painter.fontInfo().pixelSize();
    // Half the font height, rounded down: 13 px gives 6, so the box is centred on the tick.
    const int half = (10 * pixelSize + 5) / 20;
    for (uint i = 0; i <= ticks.intervals; ++i) {
        // The box is left - 16 px wide and ends 12 px left of the axis, so right-aligned text
        // stops clear of the 8 px marks.
        const QRectF box(rect.left() - 12 - (left - 16), ticks.major(i) - half, left - 16,
                         pixelSize);
        const QString text = tickValueToString(
            tickValue(setting->scale()->view().y(), *setting->grid()->tickY(), i));
        painter.drawText(box, text, QTextOption(Qt::AlignRight | Qt::AlignVCenter));
    }
}

void ChartXYRender::paintData(QPainter &painter, QRect &rect)
{
    // A chart without a model has no series to draw.
    const QAbstractItemModel *model = chart->model();
    if (!model)
        return;
    // Column 0 holds the X values that every series shares; each later column is one Y series.
    for (int column = 1; column < model->columnCount(QModelIndex()); ++column)
        paintDataColumn(painter, rect, column);
}

void ChartXYRender::paintDataColumn(QPainter &painter, QRect &rect, int column)
{
    const QAbstractItemModel *model = chart->model();
    // Row 0's decoration colour sets the series pen; without a colour the painter keeps the pen it
    // already had.
    const QVariant color = model->data(model->index(0, column, QModelIndex()), Qt::DecorationRole);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Clipping to the data area cuts off lines that run past the view limits.
    painter.setClipRect(rect, Qt::ReplaceClip);
    if (color.type() == QVariant::Color)
        painter.setPen(chartPen(color.value<QColor>(), 2.0, Qt::SolidLine));

    const ChartXYLimit &view = setting->scale()->view();
    const QVariant::Type xType = view.x().type();
    const QVariant::Type yType = view.y().type();
    bool first = true;
    QPointF previous;
    for (int row = 0; row < model->rowCount(QModelIndex()); ++row) {
        const QVariant x = model->data(model->index(row, 0, QModelIndex()), Qt::DisplayRole);
        const QVariant y = model->data(model->index(row, column, QModelIndex()), Qt::DisplayRole);
        // A cell whose type differs from the view axis type is skipped, so the line joins the rows
        // around it.
        if (x.type() != xType || y.type() != yType)
            continue;
        const QPointF point = dataGridPosition(rect, x, y);
        // A NaN or infinite cell has no place on the chart; the line joins its neighbours.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        // The first point draws a zero-length line to itself; each later point joins the last
        // point drawn.
        if (first) {
            previous = point;
            first = false;
        }
        painter.drawLine(QLineF(previous, point));
        previous = point;
    }
    painter.restore();
}

QVariant ChartXYRender::tickValue(ChartXYLimitAxis limit_axis, ChartXYGridTick grid_tick, uint tick)
{
    const QVariant::Type type = limit_axis.type();
    if (type == QVariant::Invalid)
        return QVariant();
    // The end ticks return the limits themselves, keeping their exact value and type.
    if (tick == 0)
        return limit_axis.min();
    const uint last = grid_tick.majorTicks() - 1;
    if (tick == last)
        return limit_axis.max();

    const double k = last;
    const double t = tick;
    // Linear interpolation, a * (k - t) / k + b * t / k: with k 4, t 1, a 0 and b 100 it gives 25.
    const auto between = [k, t](double a, double b) { return a * (t - k) / (-k) - b * t / (-k); };
    const QVariant min = limit_axis.min();
    const QVariant max = limit_axis.max();
    switch (type) {
    case QVariant::Time: {
        // Times are interpolated as millisecond counts taken through variantToDouble().
        const double a = double(quint64(variantToDouble(min)));
        const double b = double(quint64(variantToDouble(max)));
        return msecsToTime(quint64(between(a, b)));
    }
    case QVariant::DateTime:
    case QVariant::Date: {
        // Signed milliseconds, so that limits before 1970 interpolate as well;
        // the conversions take the count's bits back as signed.
        const double a = double(min.toDateTime().toMSecsSinceEpoch());
        const double b = double(max.toDateTime().toMSecsSinceEpoch());
        const quint64 msecs = quint64(qint64(between(a, b)));
        return type == QVariant::Date ? msecsToDate(msecs) : msecsToDateTime(msecs);
    }
    default:
        // Any other type that converts to double is interpolated as a double, so an int axis gets
        // double labels between its ends.
        if (limit_axis.canConvert(QVariant::Double))
            return QVariant(between(min.toDouble(), max.toDouble()));
        return QVariant();
    }
}

QString ChartXYRender::tickValueToString(QVariant tick_value)
{
    // Each type gets a fixed format. A value that does not convert, or an invalid one, gives an
    // empty label.
    switch (tick_value.type()) {
    case QVariant::Time:
        if (tick_value.canConvert(QVariant::Time))
            return tick_value.toTime().toString(QStringLiteral("hh:mm:ss"));
        break;
    case QVariant::DateTime:
        if (tick_value.canConvert(QVariant::DateTime))
            return tick_value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        break;
    case QVariant::Date:
        if (tick_value.canConvert(QVariant::Date))
            return tick_value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        break;
    default:
        if (tick_value.canConvert(QVariant::Double))
            return QStringLiteral("%1").arg(tick_value.toDouble(), 0, 'g', -1);
        break;
    }
    return QString();
}

QPointF ChartXYRender::dataGridPosition(QRect &rect, QVariant x, QVariant y)
{
    const ChartXYLimit &view = setting->scale()->view();
    // X maps min to the data area's left column and max to its right one. Y maps min to the bottom
    // row and max to the top, so larger values are drawn higher.
    const double px = mapToPixels(variantToDouble(x), variantToDouble(view.x().min()),
                                  variantToDouble(view.x().max()), rect.left(), rect.right());
    const double py = mapToPixels(variantToDouble(y), variantToDouble(view.y().min()),
                                  variantToDouble(view.y().max()), rect.bottom(), rect.top());
    return QPointF(px, py);
}
