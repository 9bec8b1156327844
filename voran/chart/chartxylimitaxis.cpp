/*
 * Holds one axis's minimum and maximum as QVariants, which a default-constructed axis leaves null.
 * min() and max() return copies. Equality uses QVariant's own comparison, and canConvert requires
 * that both ends convert. type() reports Invalid unless both ends share a type, so a default axis
 * reports Invalid.
 */
#include "chartxylimitaxis.h"

ChartXYLimitAxis::ChartXYLimitAxis() = default;

ChartXYLimitAxis::ChartXYLimitAxis(const QVariant &min, const QVariant &max)
    : m_min(min)
    , m_max(max)
{ }

QVariant ChartXYLimitAxis::min() const
{
    return m_min;
}

QVariant ChartXYLimitAxis::max() const
{
    return m_max;
}

// Both ends are replaced together, so an axis is never left holding a new minimum with an old
// maximum.
void ChartXYLimitAxis::setMinMax(const QVariant &min, const QVariant &max)
{
    m_min = min;
    m_max = max;
}

bool ChartXYLimitAxis::operator==(const ChartXYLimitAxis &other) const
{
    return m_min == other.m_min && m_max == other.m_max;
}

bool ChartXYLimitAxis::operator!=(const ChartXYLimitAxis &other) const
{
    return !(*this == other);
}

bool ChartXYLimitAxis::canConvert(QVariant::Type t) const
{
    return m_min.canConvert(int(t)) && m_max.canConvert(int(t));
}

QVariant::Type ChartXYLimitAxis::type() const
{
    return m_min.type() == m_max.type() ? m_min.type() : QVariant::Invalid;
}
