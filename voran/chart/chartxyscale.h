#ifndef CHARTXYSCALE_H
#define CHARTXYSCALE_H

#include "chartxylimit.h"

#include <QObject>
#include <QVariant>

class QAbstractItemModel;

// The axis limits of one chart: `view` is what the painter draws, `limit` a
// second set kept beside it. updateLimit() fits them to the chart's model.
class ChartXYScale : public QObject
{
    Q_OBJECT

public:
    explicit ChartXYScale(QObject *parent = nullptr);

    const ChartXYLimit &limit() const { return m_limit; }
    void setLimit(const ChartXYLimit &limit);
    const ChartXYLimit &view() const { return m_view; }
    void setView(const ChartXYLimit &view);

    bool autoLimit() const { return m_autoLimit; }
    void setAutoLimit(bool on) { m_autoLimit = on; }
    bool autoView() const { return m_autoView; }
    void setAutoView(bool on) { m_autoView = on; }
    bool niceLimit() const { return m_niceLimit; }
    void setNiceLimit(bool on) { m_niceLimit = on; }

    bool canConvert(QVariant::Type t) const;
    QVariant::Type type() const;

    void updateLimit(QAbstractItemModel *model, uint ticksX, uint ticksY);
    void niceLimitAxis(QVariant &min, QVariant &max, uint ticks, double step);

private:
    ChartXYLimit m_limit;
    ChartXYLimit m_view;
    bool m_autoLimit;
    bool m_autoView;
    bool m_niceLimit;
};

#endif // CHARTXYSCALE_H
