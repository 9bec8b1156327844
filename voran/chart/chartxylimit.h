/*
 * Holds an X and a Y ChartXYLimitAxis by value. The default constructor default-constructs both
 * axes. The non-const x() and y() return references, so a caller can change one axis in place, for
 * example with setMinMax, without rebuilding the pair.
 */
#ifndef CHARTXYLIMIT_H
#define CHARTXYLIMIT_H

#include "chartxylimitaxis.h"

// The limits of both axes of a chart.
class ChartXYLimit
{
public:
    ChartXYLimit();
    ChartXYLimit(const ChartXYLimitAxis &x, const ChartXYLimitAxis &y);

    const ChartXYLimitAxis &x() const { return m_x; }
    ChartXYLimitAxis &x() { return m_x; }
    const ChartXYLimitAxis &y() const { return m_y; }
    ChartXYLimitAxis &y() { return m_y; }

    bool operator==(const ChartXYLimit &other) const;
    bool operator!=(const ChartXYLimit &other) const;

    bool canConvert(QVariant::Type t) const;
    QVariant::Type type() const;

private:
    ChartXYLimitAxis m_x;
    ChartXYLimitAxis m_y;
};

#endif // CHARTXYLIMIT_H
