#ifndef CHARTXYSETTING_H
#define CHARTXYSETTING_H

#include <QObject>

class ChartXYBorder;
class ChartXYGrid;
class ChartXYScale;

// Groups the border, grid and scale of one chart; all three are its children.
class ChartXYSetting : public QObject
{
    Q_OBJECT

public:
    explicit ChartXYSetting(QObject *parent = nullptr);

    ChartXYBorder *border() const { return m_border; }
    ChartXYGrid *grid() const { return m_grid; }
    ChartXYScale *scale() const { return m_scale; }

private:
    ChartXYBorder *m_border;
    ChartXYGrid *m_grid;
    ChartXYScale *m_scale;
};

#endif // CHARTXYSETTING_H
