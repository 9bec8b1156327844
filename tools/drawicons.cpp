// Draws voran's two button pictures, which the program reads from files at
// run time: an arrow for the questionnaire buttons and a cross for "Close".
// The build makes it with everything else; when the pictures change, run it
// from the repository's root after ./test.sh or ./run.sh has configured build/:
//   cmake --build build --target drawicons
//   QT_QPA_PLATFORM=offscreen build/tools/drawicons voran/icons
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage canvas()
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void disc(QPainter &p, const QColor &top, const QColor &bottom)
{
    QLinearGradient fill(0, 2, 0, 46);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(3, 3, 42, 42));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    QImage next = canvas();
    {
        QPainter p(&next);
        p.setRenderHint(QPainter::Antialiasing);
        disc(p, QColor(120, 200, 120), QColor(30, 120, 40));
        QPainterPath arrow;
        arrow.moveTo(15, 18);
        arrow.lineTo(25, 18);
        arrow.lineTo(25, 11);
        arrow.lineTo(37, 24);
        arrow.lineTo(25, 37);
        arrow.lineTo(25, 30);
        arrow.lineTo(15, 30);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(arrow);
    }

    QImage close = canvas();
    {
        QPainter p(&close);
        p.setRenderHint(QPainter::Antialiasing);
        disc(p, QColor(240, 120, 110), QColor(170, 30, 30));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(32, 32));
        p.drawLine(QPointF(32, 16), QPointF(16, 32));
    }

    const bool saved = next.save(folder + QStringLiteral("/nextunfinished.png")) &&
        close.save(folder + QStringLiteral("/button-close.png"));
    return saved ? 0 : 1;
}
