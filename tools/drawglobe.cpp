// Draws common/globe.jpg, the window icon of the three programs: a globe
// behind the Greek letter psi. The build makes it with everything else; when
// the picture changes, run it from the repository's root after ./test.sh or
// ./run.sh has configured build/:
//   cmake --build build --target drawglobe
//   QT_QPA_PLATFORM=offscreen build/tools/drawglobe common/globe.jpg
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("globe.jpg");

    QImage image(369, 339, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(184.5, 169.5);
    const qreal radius = 150;
    QRadialGradient sea(centre - QPointF(50, 50), radius * 1.6);
    sea.setColorAt(0.0, QColor(150, 210, 250));
    sea.setColorAt(0.6, QColor(30, 110, 190));
    sea.setColorAt(1.0, QColor(10, 40, 100));
    p.setPen(QPen(QColor(10, 40, 90), 3));
    p.setBrush(sea);
    p.drawEllipse(centre, radius, radius);

    // Land masses as soft blobs clipped to the sphere.
    QPainterPath sphere;
    sphere.addEllipse(centre, radius, radius);
    p.setClipPath(sphere);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 80, 220));
    p.drawEllipse(QPointF(120, 110), 55, 38);
    p.drawEllipse(QPointF(95, 200), 35, 60);
    p.drawEllipse(QPointF(265, 120), 60, 30);
    p.drawEllipse(QPointF(250, 230), 45, 40);

    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
    for (int i = 1; i < 6; ++i) {
        const qreal w = radius * (1.0 - i / 3.0);
        p.drawEllipse(centre, qAbs(w), radius);
    }
    for (int i = -2; i <= 2; ++i) {
        const qreal y = centre.y() + i * radius / 3.0;
        const qreal half = std::sqrt(radius * radius - (y - centre.y()) * (y - centre.y()));
        p.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    p.setClipping(false);

    // The letter psi, drawn as strokes so that no font is needed.
    QPainterPath psi;
    psi.moveTo(centre.x(), 60);
    psi.lineTo(centre.x(), 285);
    psi.moveTo(centre.x() - 85, 85);
    psi.cubicTo(centre.x() - 85, 200, centre.x() - 40, 215, centre.x(), 215);
    psi.cubicTo(centre.x() + 40, 215, centre.x() + 85, 200, centre.x() + 85, 85);
    psi.moveTo(centre.x() - 35, 285);
    psi.lineTo(centre.x() + 35, 285);
    p.setPen(QPen(QColor(20, 20, 20, 120), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(4, 4);
    p.drawPath(psi);
    p.translate(-4, -4);
    p.setPen(QPen(QColor(250, 200, 40), 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(psi);
    p.end();

    return image.save(target, "JPEG", 90) ? 0 : 1;
}
