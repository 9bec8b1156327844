#ifndef RECORDINGDEVICE_H
#define RECORDINGDEVICE_H

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class QWidget;

struct RecordedLine
{
    QLineF line;
    QPen pen;
    QRectF clip; // null when nothing clips
    bool antialiased;
};

struct RecordedText
{
    QPointF baseline;
    QString text;
    double width;
    QPen pen;
};

struct RecordedFill
{
    QRectF rect;
    QColor color;
};

// Everything a painter sent, in order.
struct PaintRecord
{
    QVector<RecordedLine> lines;
    QVector<RecordedText> texts;
    QVector<RecordedFill> fills;
    int paths = 0; // paths and polygons, counted only
};

// A paint device at 96 dots per inch that keeps what is painted on it, with
// the pen, clip and antialiasing in force for every line and the pen of every
// text, instead of drawing it.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int width, int height);
    ~RecordingDevice() override;

    void setSize(int width, int height);

    // Paints widget with its children on the device, from a clean record,
    // and returns what they painted.
    const PaintRecord &record(QWidget *widget);

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    const std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
};

#endif // RECORDINGDEVICE_H
