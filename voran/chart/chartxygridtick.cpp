/*
 * Every set count goes through clampedTicks, so 0 or 1 becomes 2 while 7 stays 7.
 */
#include "chartxygridtick.h"

#include <algorithm>

namespace {

uint clampedTicks(uint count)
{
    return std::max(count, 2u);
}

} // namespace

// The default of 4 and 4 is within the bound already, so it is not clamped.
ChartXYGridTick::ChartXYGridTick()
    : m_majorTicks(4)
    , m_minorTicks(4)
{ }

ChartXYGridTick::ChartXYGridTick(uint majorTicks, uint minorTicks)
    : m_majorTicks(clampedTicks(majorTicks))
    , m_minorTicks(clampedTicks(minorTicks))
{ }

void ChartXYGridTick::setMajorTicks(uint count)
{
    m_majorTicks = clampedTicks(count);
}

void ChartXYGridTick::setMinorTicks(uint count)
{
    m_minorTicks = clampedTicks(count);
}
