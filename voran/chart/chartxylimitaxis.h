#ifndef CHARTXYLIMITAXIS_H
#define CHARTXYLIMITAXIS_H

#include <QVariant>

// The lower and upper limit of one chart axis, each keeping the type of the
// data it came from.
class ChartXYLimitAxis
{
public:
    ChartXYLimitAxis();
    ChartXYLimitAxis(const QVariant &min, const QVariant &max);

    QVariant min() const;
    QVariant max() const;
    void setMinMax(const QVariant &min, const QVariant &max);

    bool operator==(const ChartXYLimitAxis &other) const;
    bool operator!=(const ChartXYLimitAxis &other) const;

    bool canConvert(QVariant::Type t) const;
    QVariant::Type type() const;

private:
    QVariant m_min;
    QVariant m_max;
};

#endif // CHARTXYLIMITAXIS_H
