/*
 * By default the margins are 16 at top and right, 64 at bottom and left, and the viewport is
 * white.
 */
#include "chartxyborder.h"

ChartXYBorder::ChartXYBorder(QObject *parent)
    : QObject(parent)
    , m_top(16)
    , m_right(16)
    , m_bottom(64)
    , m_left(64)
    , m_background(Qt::white)
{ }
