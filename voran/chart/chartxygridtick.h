#ifndef CHARTXYGRIDTICK_H
#define CHARTXYGRIDTICK_H

#include <QtGlobal>

// The major and minor tick counts of one chart axis; both are kept at 2 or
// more, so an axis always has at least one interval.
class ChartXYGridTick
{
public:
    ChartXYGridTick();
    ChartXYGridTick(uint majorTicks, uint minorTicks);

    uint majorTicks() const { return m_majorTicks; }
    void setMajorTicks(uint count);
    uint minorTicks() const { return m_minorTicks; }
    void setMinorTicks(uint count);

private:
    uint m_majorTicks;
    uint m_minorTicks;
};

#endif // CHARTXYGRIDTICK_H
