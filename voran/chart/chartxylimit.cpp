/*
 * Each test combines both axes: they must both be equal, or both convertible. type() gives the
 * shared type, so an int X and a double Y give Invalid.
 */
#include "chartxylimit.h"

ChartXYLimit::ChartXYLimit() = default;

ChartXYLimit::ChartXYLimit(const ChartXYLimitAxis &x, const ChartXYLimitAxis &y)
    : m_x(x)
    , m_y(y)
{ }

bool ChartXYLimit::operator==(const ChartXYLimit &other) const
{
    return m_x == other.m_x && m_y == other.m_y;
}

bool ChartXYLimit::operator!=(const ChartXYLimit &other) const
{
    return !(*this == other);
}

bool ChartXYLimit::canConvert(QVariant::Type t) const
{
    return m_x.canConvert(t) && m_y.canConvert(t);
}

QVariant::Type ChartXYLimit::type() const
{
    return m_x.type() == m_y.type() ? m_x.type() : QVariant::Invalid;
}
