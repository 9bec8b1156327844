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
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The data area: the grid area shrunk by the inset on every side.
QRect dataArea(const QRect &grid, int inset)
{
    return QRect(QPoint(grid.left() + inset, grid.top() + inset),
                 QPoint(grid.right() - inset, grid.bottom() - inset));
}

int dataWidth(const QRect &grid, int inset)
{
    return (grid.right() + 1 - inset) - (grid.left() + inset);
}

int dataHeight(const QRect &grid, int inset)
{
    return (grid.bottom() + 1 - inset) - (grid.top() + inset);
}

// Position of major tick i of `intervals` over a data side of `size` pixels.
double tickOffset(int size, uint i, uint intervals)
{
    return double(size) * i / intervals;
}

// Linear map of value from [min, max] to [from, to]; an axis without extent
// has no such map, so its points go to the middle of the data area.
double mapToPixels(double value, double min, double max, double from, double to)
{
    if (min == max)
        return (from + to) / 2.0;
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
    const QRect all(QPoint(0, 0), QPoint(viewport->width() - 1, viewport->height() - 1));
    painter.fillRect(all, setting->border()->background());
}

void ChartXYRender::paintGrid(QPainter &painter)
{
    const ChartXYBorder *border = setting->border();
    const ChartXYGrid *grid = setting->grid();
    const qint64 inset = grid->inset();
    if (qint64(border->left()) + border->right() + 2 * inset > qint64(viewport->width()) - 1)
        return;
    if (qint64(border->top()) + border->bottom() + 2 * inset > qint64(viewport->height()) - 1)
        return;

    QRect gridArea(
        QPoint(border->left(), border->top()),
        QPoint(viewport->width() - 1 - border->right(), viewport->height() - 1 - border->bottom()));
    painter.fillRect(gridArea, grid->background());
    if (grid->visible())
        paintGridLine(painter, gridArea);
    paintAxis(painter, gridArea);
    QRect data = dataArea(gridArea, grid->inset());
    paintData(painter, data);
}

void ChartXYRender::paintGridLine(QPainter &painter, QRect &rect)
{
    painter.save();
    paintGridLineX(painter, rect);
    paintGridLineY(painter, rect);
    painter.restore();
}

void ChartXYRender::paintGridLineX(QPainter &painter, QRect &rect)
{
    const ChartXYGrid *grid = setting->grid();
    const QRect data = dataArea(rect, grid->inset());
    const int sx = dataWidth(rect, grid->inset());
    const uint intervals = grid->tickX()->majorTicks() - 1;
    painter.setPen(chartPen(grid->lineColor(), 1.0, Qt::DotLine));
    for (uint i = 0; i <= intervals; ++i) {
        const double x = data.left() + tickOffset(sx - 1, i, intervals);
        painter.drawLine(QLineF(x, rect.top(), x, rect.bottom()));
    }
}

void ChartXYRender::paintGridLineY(QPainter &painter, QRect &rect)
{
    const ChartXYGrid *grid = setting->grid();
    const QRect data = dataArea(rect, grid->inset());
    const int sy = dataHeight(rect, grid->inset());
    const uint intervals = grid->tickY()->majorTicks() - 1;
    painter.setPen(chartPen(grid->lineColor(), 1.0, Qt::DotLine));
    for (uint i = 0; i <= intervals; ++i) {
        const double y = data.bottom() - tickOffset(sy - 1, i, intervals);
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
    const ChartXYGrid *grid = setting->grid();
    const QRect data = dataArea(rect, grid->inset());
    const int sx = dataWidth(rect, grid->inset());
    const uint intervals = grid->tickX()->majorTicks() - 1;
    const uint minorIntervals = grid->tickX()->minorTicks() - 1;
    const double majorSpacing = double(sx) / intervals;

    painter.setPen(chartPen(grid->lineColor(), 2.0, Qt::SolidLine));
    painter.drawLine(QLine(rect.left(), rect.bottom(), rect.right(), rect.bottom()));
    for (uint i = 0; i <= intervals; ++i) {
        const double x = data.left() + tickOffset(sx, i, intervals);
        if (i < intervals) {
            for (uint j = 0; j <= minorIntervals; ++j) {
                painter.setPen(chartPen(grid->lineColor(), 1.0, Qt::SolidLine));
                const double xm = x + j * majorSpacing / minorIntervals;
                painter.drawLine(QLineF(xm, rect.bottom(), xm, rect.bottom() + 6));
            }
        }
        painter.setPen(chartPen(grid->lineColor(), 2.0, Qt::SolidLine));
        painter.drawLine(QLineF(x, rect.bottom(), x, rect.bottom() + 8));
    }
    paintAxisXTickvalue(painter, rect);
}

void ChartXYRender::paintAxisXTickvalue(QPainter &painter, QRect &rect)
{
    const ChartXYGrid *grid = setting->grid();
    const QRect data = dataArea(rect, grid->inset());
    const int sx = dataWidth(rect, grid->inset());
    const uint intervals = grid->tickX()->majorTicks() - 1;
    const int pixelSize = painter.fontInfo().pixelSize();
    // The label width follows the whole pixels of one interval.
    const double third = double(qint64(sx) / qint64(intervals)) / 3.0;
    for (uint i = 0; i <= intervals; ++i) {
        const double x = data.left() + tickOffset(sx, i, intervals);
        const QRectF box(x - third, rect.bottom() + 12.0, int(2 * third), pixelSize);
        const QString text =
            tickValueToString(tickValue(setting->scale()->view().x(), *grid->tickX(), i));
        painter.drawText(box, text, QTextOption(Qt::AlignHCenter | Qt::AlignTop));
    }
}

void ChartXYRender::paintAxisY(QPainter &painter, QRect &rect)
{
    const ChartXYGrid *grid = setting->grid();
    const QRect data = dataArea(rect, grid->inset());
    const int sy = dataHeight(rect, grid->inset());
    const uint intervals = grid->tickY()->majorTicks() - 1;
    const uint minorIntervals = grid->tickY()->minorTicks() - 1;
    const double majorSpacing = double(sy) / intervals;

    painter.setPen(chartPen(grid->lineColor(), 2.0, Qt::SolidLine));
    painter.drawLine(QLine(rect.left(), rect.bottom(), rect.left(), rect.top()));
    for (uint i = 0; i <= intervals; ++i) {
        const double y = data.bottom() - tickOffset(sy, i, intervals);
        if (i < intervals) {
            for (uint j = 0; j <= minorIntervals; ++j) {
                painter.setPen(chartPen(grid->lineColor(), 1.0, Qt::SolidLine));
                const double ym = y - j * majorSpacing / minorIntervals;
                painter.drawLine(QLineF(rect.left(), ym, rect.left() - 6, ym));
            }
        }
        painter.setPen(chartPen(grid->lineColor(), 2.0, Qt::SolidLine));
        painter.drawLine(QLineF(rect.left(), y, rect.left() - 8, y));
    }
    paintAxisYTickvalue(painter, rect);
}

void ChartXYRender::paintAxisYTickvalue(QPainter &painter, QRect &rect)
{
    const int left = setting->border()->left();
    if (left < 16)
        return;
    const ChartXYGrid *grid = setting->grid();
    const QRect data = dataArea(rect, grid->inset());
    const int sy = dataHeight(rect, grid->inset());
    const uint intervals = grid->tickY()->majorTicks() - 1;
    const int pixelSize = painter.fontInfo().pixelSize();
    const int half = (10 * pixelSize + 5) / 20;
    for (uint i = 0; i <= intervals; ++i) {
        const double y = data.bottom() - tickOffset(sy, i, intervals);
        const QRectF box(rect.left() - 12 - (left - 16), y - half, left - 16, pixelSize);
        const QString text =
            tickValueToString(tickValue(setting->scale()->view().y(), *grid->tickY(), i));
        painter.drawText(box, text, QTextOption(Qt::AlignRight | Qt::AlignVCenter));
    }
}

void ChartXYRender::paintData(QPainter &painter, QRect &rect)
{
    // A chart without a model has no series to draw.
    const QAbstractItemModel *model = chart->model();
    if (!model)
        return;
    for (int column = 1; column < model->columnCount(QModelIndex()); ++column)
        paintDataColumn(painter, rect, column);
}

void ChartXYRender::paintDataColumn(QPainter &painter, QRect &rect, int column)
{
    const QAbstractItemModel *model = chart->model();
    if (!model)
        return;
    const QVariant color = model->data(model->index(0, column, QModelIndex()), Qt::DecorationRole);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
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
        if (x.type() != xType || y.type() != yType)
            continue;
        const QPointF point = dataGridPosition(rect, x, y);
        // A NaN or infinite cell has no place on the chart; the line joins its neighbours.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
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
    if (tick == 0)
        return limit_axis.min();
    const uint last = grid_tick.majorTicks() - 1;
    if (tick == last)
        return limit_axis.max();

    const double k = last;
    const double t = tick;
    const auto between = [k, t](double a, double b) { return a * (t - k) / (-k) - b * t / (-k); };
    const QVariant min = limit_axis.min();
    const QVariant max = limit_axis.max();
    switch (type) {
    case QVariant::Time: {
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
        if (limit_axis.canConvert(QVariant::Double))
            return QVariant(between(min.toDouble(), max.toDouble()));
        return QVariant();
    }
}

QString ChartXYRender::tickValueToString(QVariant tick_value)
{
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
    const double px = mapToPixels(variantToDouble(x), variantToDouble(view.x().min()),
                                  variantToDouble(view.x().max()), rect.left(), rect.right());
    const double py = mapToPixels(variantToDouble(y), variantToDouble(view.y().min()),
                                  variantToDouble(view.y().max()), rect.bottom(), rect.top());
    return QPointF(px, py);
}
