#include "chartxyscale.h"

#include "chartxynicewindow.h"
#include "chartxyvalue.h"

#include <QAbstractItemModel>

#include <cmath>

ChartXYScale::ChartXYScale(QObject *parent)
    : QObject(parent)
    , m_autoLimit(false)
    , m_autoView(false)
    , m_niceLimit(false)
{ }

// Limits that compare equal are kept as they are: an int 6 equals a double
// 6.0, so a set of ints keeps its type when the same values come as doubles.
void ChartXYScale::setLimit(const ChartXYLimit &limit)
{
    if (m_limit != limit)
        m_limit = limit;
    if (m_view.type() == QVariant::Invalid || m_limit.type() != m_view.type())
        m_view = limit;
}

void ChartXYScale::setView(const ChartXYLimit &view)
{
    if (m_view != view)
        m_view = view;
    if (m_limit.type() == QVariant::Invalid || m_view.type() != m_limit.type())
        m_limit = view;
}

bool ChartXYScale::canConvert(QVariant::Type t) const
{
    return m_limit.canConvert(t) && m_view.canConvert(t);
}

QVariant::Type ChartXYScale::type() const
{
    return m_limit.type() == m_view.type() ? m_limit.type() : QVariant::Invalid;
}

namespace {

// Widens the running extremes by one cell; of equal values the first one met stays.
void takeExtremes(const QVariant &cell, QVariant &min, QVariant &max)
{
    const double value = variantToDouble(cell);
    if (!min.isValid() || value < variantToDouble(min))
        min = cell;
    if (!max.isValid() || value > variantToDouble(max))
        max = cell;
}

} // namespace

void ChartXYScale::updateLimit(QAbstractItemModel *model, uint ticksX, uint ticksY)
{
    if (!m_autoLimit && !m_autoView)
        return;
    // Without a model there is nothing to fit to: the limits stay as they are.
    if (!model)
        return;

    QVariant xMin, xMax, yMin, yMax;
    const QModelIndex root;
    for (int row = 0; row < model->rowCount(root); ++row) {
        takeExtremes(model->data(model->index(row, 0, root), Qt::DisplayRole), xMin, xMax);
        for (int column = 1; column < model->columnCount(root); ++column)
            takeExtremes(model->data(model->index(row, column, root), Qt::DisplayRole), yMin, yMax);
    }

    if (m_niceLimit) {
        niceLimitAxis(xMin, xMax, ticksX, 1.0);
        niceLimitAxis(yMin, yMax, ticksY, 1.0);
    }

    const ChartXYLimit fitted(ChartXYLimitAxis(xMin, xMax), ChartXYLimitAxis(yMin, yMax));
    if (m_autoLimit)
        setLimit(fitted);
    if (m_autoView)
        setView(fitted);
}

void ChartXYScale::niceLimitAxis(QVariant &min, QVariant &max, uint ticks, double step)
{
    const double a = variantToDouble(min);
    const double b = variantToDouble(max);

    // Dates and times are never widened.
    const QVariant::Type type = min.type();
    if (type == QVariant::DateTime || type == QVariant::Date || type == QVariant::Time)
        return;
    if (!min.canConvert(QVariant::Double) || a == b || type != max.type())
        return;

    double lower = 0.0;
    double upper = 0.0;
    if (!niceWindow(a, b, ticks, step, &lower, &upper))
        return;

    QVariant newMin(lower);
    QVariant newMax(upper);
    newMin.convert(int(type));
    newMax.convert(int(type));
    // An axis type that cannot hold the window (an int axis near its largest
    // value would wrap round) keeps its limits.
    if (!(std::abs(variantToDouble(newMin) - lower) <= 0.5) ||
        !(std::abs(variantToDouble(newMax) - upper) <= 0.5))
        return;
    min = newMin;
    max = newMax;
}
