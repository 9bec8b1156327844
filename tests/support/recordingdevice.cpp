/*
 * Provides a paint device whose engine records drawing instead of producing pixels. The engine
 * keeps the pen, brush, clip rectangle and antialiasing flag as updateState reports them, and
 * stamps them into each line, fill and text it records; paths and polygons are only counted.
 * record() clears the engine and renders a widget with its children through QWidget::render, which
 * drives the engine through a QPainter. The metrics report a fixed 96 dpi at a pixel ratio of 1.
 */
#include "recordingdevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTextItem>
#include <QWidget>

#include <limits>

// pen, brush, clip and antialiased follow the painter's state between draw calls; record holds
// what those calls drew.
class RecordingDevice::Engine : public QPaintEngine
{
public:
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    bool begin(QPaintDevice *) override
    {
        // A new painter starts without antialiasing, whatever the last one left.
        antialiased = false;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the flagged parts of the state are read; the others keep their earlier values.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
        if (state.state() & QPaintEngine::DirtyHints)
            antialiased = state.renderHints() & QPainter::Antialiasing;
        // Only a clip's bounding rectangle is kept, whichever of region or path set it last; an
        // empty QRectF stands for no clip.
        if (state.state() & QPaintEngine::DirtyClipRegion)
            clip = state.clipRegion().boundingRect();
        if (state.state() & QPaintEngine::DirtyClipPath)
            clip = state.clipPath().boundingRect();
        if (state.state() & QPaintEngine::DirtyClipEnabled && !state.isClipEnabled())
            clip = QRectF();
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            record.lines.append({lines[i], pen, clip, antialiased});
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            record.lines.append({QLineF(lines[i]), pen, clip, antialiased});
    }
    void drawRects(const QRectF *rects, int count) override
    {
        // Only the brush colour is kept for each fill.
        for (int i = 0; i < count; ++i)
            record.fills.append({rects[i], brush.color()});
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            record.fills.append({QRectF(rects[i]), brush.color()});
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Each text item is kept with its position, text, width and the pen it was drawn with.
        record.texts.append({p, item.text(), item.width(), pen});
    }
    // Pixmaps leave no trace in the record.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { ++record.paths; }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++record.paths; }

    // Resets the state as well as the record, so that a pen or clip left over from an earlier
    // render is not stamped onto the next one's first lines.
    void clear()
    {
        record = PaintRecord();
        pen = QPen();
        brush = QBrush();
        clip = QRectF();
        antialiased = false;
    }

    PaintRecord record;
    QPen pen;
    QBrush brush;
    QRectF clip;
    bool antialiased = false;
};

RecordingDevice::RecordingDevice(int width, int height)
    : m_engine(std::make_unique<Engine>())
    , m_width(width)
    , m_height(height)
{ }

RecordingDevice::~RecordingDevice() = default;

void RecordingDevice::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

const PaintRecord &RecordingDevice::record(QWidget *widget)
{
    m_engine->clear();
    // An empty region renders the whole widget. Passing only DrawChildren leaves out
    // DrawWindowBackground, so the background fill is not recorded. The returned reference changes
    // with the next record().
    widget->render(this, QPoint(), QRegion(), QWidget::DrawChildren);
    return m_engine->record;
}

QPaintEngine *RecordingDevice::paintEngine() const
{
    // Every painter on this device gets the same engine, which is why record() clears it first.
    return m_engine.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        // 254/960 is 25.4 mm per inch over 96 pixels per inch: 480 pixels give 127 mm, and integer
        // division turns 100 pixels into 26 mm.
        return m_width * 254 / 960;
    case PdmHeightMM:
        return m_height * 254 / 960;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The pixel ratio of 1, scaled by Qt's fixed scale factor for this metric.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    // Any metric not named above reads as 0.
    return 0;
}
