#ifndef CHARTXYBORDER_H
#define CHARTXYBORDER_H

#include <QColor>
#include <QObject>

// The margins between the edge of the chart's viewport and its grid area, and
// the fill of the whole viewport.
class ChartXYBorder : public QObject
{
    Q_OBJECT

public:
    explicit ChartXYBorder(QObject *parent = nullptr);

    int top() const { return m_top; }
    void setTop(int top) { m_top = top; }
    int right() const { return m_right; }
    void setRight(int right) { m_right = right; }
    int bottom() const { return m_bottom; }
    void setBottom(int bottom) { m_bottom = bottom; }
    int left() const { return m_left; }
    void setLeft(int left) { m_left = left; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; }

private:
    int m_top;
    int m_right;
    int m_bottom;
    int m_left;
    QColor m_background;
};

#endif // CHARTXYBORDER_H
