/*
 * Builds a chart's border, grid and scale as children of the setting, so Qt deletes them with it.
 */
#include "chartxysetting.h"

#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"

ChartXYSetting::ChartXYSetting(QObject *parent)
    : QObject(parent)
    , m_border(new ChartXYBorder(this))
    , m_grid(new ChartXYGrid(this))
    , m_scale(new ChartXYScale(this))
{ }
