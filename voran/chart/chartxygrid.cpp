/*
 * By default the grid is visible with an inset of 8, on opaque grey with black lines.
 */
#include "chartxygrid.h"

ChartXYGrid::ChartXYGrid(QObject *parent)
    : QObject(parent)
    , m_visible(true)
    , m_inset(8)
    , m_background(192, 192, 192, 255)
    , m_lineColor(0, 0, 0, 255)
{ }
