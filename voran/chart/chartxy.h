#ifndef CHARTXY_H
#define CHARTXY_H

#include <QAbstractItemView>

class ChartXYRender;
class ChartXYSetting;

// A line chart of an item model: column 0 holds the X values, every further
// column one series. The view has no items of its own to select or scroll to.
class ChartXY : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit ChartXY(QWidget *parent = nullptr);
    ~ChartXY() override;

    ChartXYSetting *setting() const { return m_setting; }

public slots:
    void updateChart();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

public:
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    ChartXYSetting *m_setting;
    ChartXYRender *m_render;
};

#endif // CHARTXY_H
