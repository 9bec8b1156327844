/*
 * Drives ChartXYRender through a fixture chart of 600 by 400 pixels and checks what it paints, by
 * position, pen and count: fills, grid lines, axes, tick marks, labels and data series. Every
 * expected number follows from the fixture's geometry. The grid area G runs from (64, 16) to (535,
 * 335), and a data area inset by 8 runs from (72, 24) to (527, 327). X spans 0 to 6 over 4 major
 * ticks and Y spans 29.6 to 35.2 over 8. The tests read recorded paint calls from fixture.record()
 * or a raster from fixture.image(), and elementOf tells recorded items apart by where they lie.
 * ProbeRender opens three protected helpers so their edge cases can be tested alone.
 */
#include "chartxy.h"
#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyrender.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include "formprobing.h"
#include "recordingdevice.h"
#include "workedchart.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include <ctime>
#include <limits>

namespace {

// Inherits the render's constructors and lifts three helpers into public so the data-driven tests
// can call them on a bare chart; slotsInOrder requires them to stay protected in ChartXYRender
// itself.
class ProbeRender : public ChartXYRender
{
public:
    using ChartXYRender::ChartXYRender;
    using ChartXYRender::dataGridPosition;
    using ChartXYRender::tickValue;
    using ChartXYRender::tickValueToString;
};

// A grid colour unlike the fixture's other colours and the painter's initial pen.
const QColor lineColor(0, 0, 160);

// What a line or text of the fixture's chart shows, told by where it lies
// alone, so that how it is drawn can be checked.
enum class Element { XLabel, YLabel, Series, GridLine, Axis, MajorMark, MinorMark, Other };

// Sorts a recorded line by its end points alone, using the fixture's geometry: clipped lines are
// series, lines spanning G edge to edge are grid lines, and lines leaving an axis by 8 or 6 pixels
// are major or minor marks. For example, (224, 335) to (224, 343) is a major X mark, and (64,
// 33.857) to (58, 33.857) is a minor Y mark.
Element elementOf(const RecordedLine &recorded)
{
    const QLineF &l = recorded.line;
    if (!recorded.clip.isNull())
        return Element::Series;
    // Tested before the grid lines because the X axis also runs horizontally from 64 to 535 and
    // would otherwise count as a grid line.
    if (l == QLineF(64, 335, 535, 335) || l == QLineF(64, 335, 64, 16))
        return Element::Axis;
    const bool vertical = l.x1() == l.x2();
    const bool horizontal = l.y1() == l.y2();
    if ((vertical && l.y1() == 16 && l.y2() == 335) ||
        (horizontal && l.x1() == 64 && l.x2() == 535))
        return Element::GridLine;
    // A mark starts on its axis, on y = 335 for X or on x = 64 for Y, and points away from G.
    const bool markX = vertical && l.y1() == 335;
    const bool markY = horizontal && l.x1() == 64;
    if ((markX && l.y2() == 343) || (markY && l.x2() == 56))
        return Element::MajorMark;
    if ((markX && l.y2() == 341) || (markY && l.x2() == 58))
        return Element::MinorMark;
    return Element::Other;
}

Element elementOf(const RecordedText &recorded)
{
    // Texts carry no clip, so their baseline decides: only X labels sit below the X axis at y =
    // 335, and every other text counts as a Y label.
    return recorded.baseline.y() > 335 ? Element::XLabel : Element::YLabel;
}

QStringList textsIn(const PaintRecord &painted, double fromY, double toY)
{
    // Collects the texts whose baseline y lies in the closed range fromY to toY; leftMargin uses 0
    // to 335 for Y labels and 336 to 400 for X labels.
    QStringList found;
    for (const RecordedText &text : painted.texts) {
        if (text.baseline.y() >= fromY && text.baseline.y() <= toY)
            found.append(text.text);
    }
    return found;
}

} // namespace

class TestChartRender : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before the tests, then each remaining private slot in
    // declaration order.
    void initTestCase();
    void fills();
    void gridLines();
    void ticks();
    void labels();
    void series();
    void look_data();
    void look();
    void pixels();
    void leftMargin_data();
    void leftMargin();
    void hiddenGrid();
    void viewportFit_data();
    void viewportFit();
    // QtTest pairs each _data slot with the test of the same name, not with the next one declared,
    // so seriesEdges_data still feeds seriesEdges further down.
    void seriesEdges_data();
    void everySeries_data();
    void everySeries();
    void seriesEdges();
    void noModel();
    void tickValue_data();
    void tickValue();
    void tickValueToString_data();
    void tickValueToString();
    void dataGridPosition_data();
    void dataGridPosition();
    void slotsInOrder();

    void labelBoxes_data();
    void labelBoxes();
};

void TestChartRender::initTestCase()
{
    // The C library is told to read TZ again at once. The QDateTime rows of tickValue and
    // tickValueToString, including those around 1970, then see local time as UTC whatever the
    // machine's zone.
    qputenv("TZ", "UTC");
    tzset();
    WorkedChart fixture;
    // Every expected coordinate below is derived from a 600 by 400 viewport, so a changed fixture
    // size shows up here as its own failure before the coordinate checks.
    QCOMPARE(fixture.chart.viewport()->size(), QSize(600, 400));
}

void TestChartRender::fills()
{
    WorkedChart fixture;
    const PaintRecord &painted = fixture.record();
    // The white background over the whole viewport comes first, then G in grey. G's ends are
    // inclusive, so it is 535 - 64 + 1 = 472 wide and 335 - 16 + 1 = 320 high.
    QCOMPARE(painted.fills.size(), 2);
    QCOMPARE(painted.fills.at(0).rect, QRectF(0, 0, 600, 400));
    QCOMPARE(painted.fills.at(0).color, QColor(Qt::white));
    // G = (64, 16) .. (535, 335)
    QCOMPARE(painted.fills.at(1).rect, QRectF(64, 16, 472, 320));
    QCOMPARE(painted.fills.at(1).color, QColor(192, 192, 192));
}

void TestChartRender::gridLines()
{
    WorkedChart fixture;
    // Dotted black lines of width 1 are the grid lines only: 4 on the X major ticks and 8 on the Y
    // major ticks.
    const QVector<QLineF> dotted = linesWith(fixture.record(), Qt::black, 1.0, Qt::DotLine);
    const auto vertical = [](const QLineF &l) { return l.x1() == l.x2(); };
    const auto horizontal = [](const QLineF &l) { return l.y1() == l.y2(); };
    const QVector<double> xs = positions(dotted, vertical, true);
    const QVector<double> ys = positions(dotted, horizontal, false);
    QCOMPARE(xs.size(), 4);
    QCOMPARE(ys.size(), 8);
    QCOMPARE(dotted.size(), 12);
    // X lines lie on 72 + 455 i / 3, the 455 pixels between the data area's ends split into 3
    // intervals; for i = 1 that is 223.667.
    const double expectedX[] = {72, 223.667, 375.333, 527};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(xs.at(i), expectedX[i]), qPrintable(describe(xs)));
    // ys is expected in ascending y, so index 7 - i holds the line i ticks above the bottom, at
    // 327 - 303 i / 7.
    for (int i = 0; i < 8; ++i)
        QVERIFY2(near(ys.at(7 - i), 327 - i * 303.0 / 7), qPrintable(describe(ys)));
    // Grid lines split the 303 pixels from 24 to 327, while the major marks checked in ticks split
    // 304. The second line therefore lies at 283.714 and its mark at 283.571.
    QVERIFY(near(ys.at(6), 283.714));
    // Vertical lines must run the full height of G and horizontal ones its full width; zeroing the
    // other coordinate compares the span alone.
    for (const QLineF &line : dotted) {
        if (vertical(line))
            QCOMPARE(QLineF(0, line.y1(), 0, line.y2()), QLineF(0, 16, 0, 335));
        else
            QCOMPARE(QLineF(line.x1(), 0, line.x2(), 0), QLineF(64, 0, 535, 0));
    }
}

void TestChartRender::ticks()
{
    WorkedChart fixture;
    const PaintRecord &painted = fixture.record();
    // Solid lines of width 2 are the axes and major marks, and solid lines of width 1 are the
    // minor marks; the dotted grid lines fall in neither set.
    const QVector<QLineF> thick = linesWith(painted, Qt::black, 2.0, Qt::SolidLine);
    const QVector<QLineF> thin = linesWith(painted, Qt::black, 1.0, Qt::SolidLine);

    // Axis lines along the bottom and left edges of G.
    QVERIFY(thick.contains(QLineF(64, 335, 535, 335)));
    QVERIFY(thick.contains(QLineF(64, 335, 64, 16)));

    // Major X marks lie on whole pixels, 72 + 152 i, unlike the fractional grid lines, so a mark
    // can stand up to a third of a pixel from its grid line.
    const QVector<double> majorX = positions(
        thick, [](const QLineF &l) { return l.y1() == 335 && l.y2() == 343; }, true);
    QCOMPARE(describe(majorX), QStringLiteral("72.000 224.000 376.000 528.000"));

    // Major Y marks lie 304 / 7 = 43.429 apart, from 23, which is 304 above 327, down to 327.
    const QVector<double> majorY = positions(
        thick, [](const QLineF &l) { return l.x1() == 64 && l.x2() == 56; }, false);
    QCOMPARE(describe(majorY),
             QStringLiteral("23.000 66.429 109.857 153.286 196.714 "
                            "240.143 283.571 327.000"));

    // Minor marks, 5 per interval with both ends counted.
    const QVector<double> minorX = positions(
        thin, [](const QLineF &l) { return l.y1() == 335 && l.y2() == 341 && l.x1() <= 224; },
        true);
    // The next interval's first mark falls on 224 again.
    QCOMPARE(describe(minorX), QStringLiteral("72.000 110.000 148.000 186.000 224.000 224.000"));
    const QVector<double> allMinorX = positions(
        thin, [](const QLineF &l) { return l.y1() == 335 && l.y2() == 341; }, true);
    // 3 intervals of 5 marks, with shared ends counted twice, make 15.
    QCOMPARE(allMinorX.size(), 15);
    const QVector<double> minorY = positions(
        thin, [](const QLineF &l) { return l.x1() == 64 && l.x2() == 58; }, false);
    // 7 intervals of 5 marks make 35.
    QCOMPARE(minorY.size(), 35);

    // On both axes every interval between major ticks holds its marks a
    // quarter of the interval apart.
    const auto minorMarks = [](double first, double interval, int intervals) {
        // Builds the expected marks: five per interval at quarter steps, both ends included, then
        // sorted so that repeated interval ends sit side by side. With first 72 and interval 152
        // this gives 72, 110, 148, 186 and 224, then 224, 262 and so on.
        QVector<double> marks;
        for (int i = 0; i < intervals; ++i) {
            for (int j = 0; j < 5; ++j)
                marks.append(first + interval * i + interval / 4 * j);
        }
        std::sort(marks.begin(), marks.end());
        return marks;
    };
    const auto nearAll = [](const QVector<double> &actual, const QVector<double> &expected) {
        // The four-iterator std::equal is false when the lengths differ, so a missing or extra
        // mark fails as well as a misplaced one.
        return std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), near);
    };
    QVERIFY2(nearAll(allMinorX, minorMarks(72, 152, 3)), qPrintable(describe(allMinorX)));
    // Y intervals are 304 / 7 = 43.429 pixels, so the Y minor marks step 10.857 from 23.
    QVERIFY2(nearAll(minorY, minorMarks(23, 304.0 / 7, 7)), qPrintable(describe(minorY)));
}

void TestChartRender::labels()
{
    WorkedChart fixture;
    const PaintRecord &painted = fixture.record();
    // The label boxes depend on the viewport font's pixel size, so the expected baselines are
    // computed from it and not from a fixed number.
    const int pixelSize = QFontInfo(fixture.chart.viewport()->font()).pixelSize();
    QVERIFY(pixelSize > 0);

    QStringList xTexts;
    QStringList yTexts;
    for (const RecordedText &text : painted.texts) {
        const double width = text.width;
        // The label index is the order of painting, so this also requires X labels to be painted
        // left to right and Y labels bottom up.
        if (text.baseline.y() > 335) {
            // Centred in a box of 101 pixels from xi - 50.667, below gy2 + 12.
            xTexts.append(text.text);
            // A text's middle is its baseline x plus half its width. Box 0 starts at 72 - 50.667 =
            // 21.333, so its middle is 21.333 + 50.5 = 71.833.
            const double centre = text.baseline.x() + width / 2;
            const int i = xTexts.size() - 1;
            QVERIFY2(std::abs(centre - (72 + 152 * i - 50.667 + 50.5)) < 1.0,
                     qPrintable(QString::number(centre)));
            // The X box top is 335 + 12 = 347, and the baseline must fall within the first line of
            // text below it, with 2 pixels of slack.
            QVERIFY(text.baseline.y() > 347 && text.baseline.y() <= 347 + pixelSize + 2);
        } else {
            // Right-aligned in a box that ends at x = 52.
            yTexts.append(text.text);
            QVERIFY2(
                std::abs(text.baseline.x() + width - 52) < 1.0,
                qPrintable(
                    QStringLiteral("%1 %2 %3").arg(text.text).arg(text.baseline.x()).arg(width)));
            // ... from yi - ps / 2, ps high.
            const double top = 327 - 304.0 * (yTexts.size() - 1) / 7 - (10 * pixelSize + 5) / 20;
            // (10 ps + 5) / 20 is integer arithmetic and gives half the pixel size rounded down,
            // so 6 for both 12 and 13.
            QVERIFY(text.baseline.y() > top && text.baseline.y() <= top + pixelSize + 2);
        }
    }
    QCOMPARE(xTexts, textList({"0", "2", "4", "6"}));
    // The values step (35.2 - 29.6) / 7 = 0.8, and trailing zeros are not shown, so the fifth
    // label reads 32.
    QCOMPARE(yTexts, textList({"29.6", "30.4", "31.2", "32", "32.8", "33.6", "34.4", "35.2"}));
}

void TestChartRender::series()
{
    WorkedChart fixture;
    const PaintRecord &painted = fixture.record();
    QVector<RecordedLine> red;
    for (const RecordedLine &line : painted.lines) {
        // Red, solid lines of width 2 are the series' segments.
        if (isPen(line.pen, Qt::red, 2.0, Qt::SolidLine))
            red.append(line);
    }
    // The first segment starts and ends on the first point, so three segments draw three points:
    // (72, 327), (147.833, 305.357) and (527, 24).
    QCOMPARE(red.size(), 3);
    QCOMPARE(red.at(0).line, QLineF(72, 327, 72, 327));
    QCOMPARE(red.at(1).line.p1(), QPointF(72, 327));
    // 147.833 = 72 + 1 × 455 / 6 and 305.357 = 327 - 0.4 × 303 / 5.6, the map of (1, 30) shown in
    // dataGridPosition.
    QVERIFY(near(red.at(1).line.x2(), 147.833));
    QVERIFY(near(red.at(1).line.y2(), 305.357));
    QCOMPARE(red.at(2).line.p2(), QPointF(527, 24));
    // The clip is the inclusive data area, 527 - 72 + 1 = 456 wide and 327 - 24 + 1 = 304 high.
    for (const RecordedLine &line : red)
        QCOMPARE(line.clip, QRectF(72, 24, 456, 304));
}

void TestChartRender::look_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("color");
    // A text shows only its colour; these three hold for lines.
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("antialiased");

    // One row per kind of element, giving how many the fixture paints and the pen each must use.
    // Labels, axes and marks all take the grid's line colour, which look sets to lineColor; only
    // the series keeps its own red and is drawn antialiased.
    QTest::newRow("X tick labels")
        << int(Element::XLabel) << 4 << lineColor << 0.0 << int(Qt::NoPen) << false;
    QTest::newRow("Y tick labels")
        << int(Element::YLabel) << 8 << lineColor << 0.0 << int(Qt::NoPen) << false;
    QTest::newRow("data series") << int(Element::Series) << 3 << QColor(Qt::red) << 2.0
                                 << int(Qt::SolidLine) << true;
    QTest::newRow("grid lines") << int(Element::GridLine) << 12 << lineColor << 1.0
                                << int(Qt::DotLine) << false;
    QTest::newRow("axis lines") << int(Element::Axis) << 2 << lineColor << 2.0 << int(Qt::SolidLine)
                                << false;
    QTest::newRow("major tick marks")
        << int(Element::MajorMark) << 4 + 8 << lineColor << 2.0 << int(Qt::SolidLine) << false;
    // 3 X intervals and 7 Y intervals with 5 marks each.
    QTest::newRow("minor tick marks") << int(Element::MinorMark) << 3 * 5 + 7 * 5 << lineColor
                                      << 1.0 << int(Qt::SolidLine) << false;
}

// The text and line classifiers never return each other's kinds, so found counts one kind only,
// and an extra or missing element of that kind shows in the count.
void TestChartRender::look()
{
    QFETCH(int, element);
    QFETCH(int, count);
    QFETCH(QColor, color);
    QFETCH(qreal, width);
    QFETCH(int, style);
    QFETCH(bool, antialiased);

    WorkedChart fixture;
    // Set before recording, so an element that does not take the grid's line colour keeps a
    // different colour and fails the check.
    fixture.chart.setting()->grid()->setLineColor(lineColor);
    const PaintRecord &painted = fixture.record();
    int found = 0;
    for (const RecordedText &text : painted.texts) {
        if (elementOf(text) == Element(element)) {
            ++found;
            QVERIFY2(text.pen.color() == color,
                     qPrintable(text.text + QLatin1Char(' ') + text.pen.color().name()));
        }
    }
    for (const RecordedLine &line : painted.lines) {
        if (elementOf(line) == Element(element)) {
            ++found;
            QVERIFY2(isPen(line.pen, color, width, Qt::PenStyle(style)) &&
                         line.antialiased == antialiased,
                     qPrintable(describe(line)));
        }
    }
    QCOMPARE(found, count);
}

void TestChartRender::pixels()
{
    WorkedChart fixture;
    // Renders to a raster image instead of recording, so these checks see what actually reaches
    // the pixels, antialiasing included.
    const QImage image = fixture.image();
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(599, 399), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 50), QColor(192, 192, 192));
    // The axes lie on y = 335 and x = 64; with no line colour set here, they come out black.
    QCOMPARE(image.pixelColor(300, 335), QColor(Qt::black));
    QCOMPARE(image.pixelColor(64, 200), QColor(Qt::black));
    // The series runs through (147.833, 305.357) on its way to (527, 24).
    const QColor onLine = image.pixelColor(148, 305);
    // Antialiasing blends the line's edges, so only a clearly red pixel is required, not exact
    // red.
    QVERIFY2(onLine.red() > 200 && onLine.green() < 100, qPrintable(onLine.name()));
    const QColor nearEnd = image.pixelColor(525, 25);
    QVERIFY2(nearEnd.red() > 200 && nearEnd.green() < 100, qPrintable(nearEnd.name()));
    // Clipped to the data area: nothing red right of dx2.
    for (int y = 16; y <= 335; ++y)
        QVERIFY(image.pixelColor(531, y).green() > 100 || image.pixelColor(531, y).red() < 100);
}

void TestChartRender::leftMargin_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("yLabels");
    // A left margin of 16 still leaves room for all 8 Y labels, while 15 or a negative margin
    // drops them all; the 4 X labels stay in every row.
    QTest::newRow("64") << 64 << 8;
    QTest::newRow("16") << 16 << 8;
    QTest::newRow("15") << 15 << 0;
    QTest::newRow("negative") << -20 << 0;
}

void TestChartRender::leftMargin()
{
    QFETCH(int, left);
    QFETCH(int, yLabels);
    WorkedChart fixture;
    fixture.chart.setting()->border()->setLeft(left);
    const PaintRecord &painted = fixture.record();
    // X labels are counted in a fixed band below y = 335, so the left margin must not move them
    // vertically.
    QCOMPARE(textsIn(painted, 0, 335).size(), yLabels);
    QCOMPARE(textsIn(painted, 336, 400).size(), 4);
}

void TestChartRender::hiddenGrid()
{
    WorkedChart fixture;
    fixture.chart.setting()->grid()->setVisible(false);
    const PaintRecord &painted = fixture.record();
    // Hiding the grid removes only the dotted lines: both fills, the 3 series segments and the 4 +
    // 8 labels remain.
    QCOMPARE(painted.fills.size(), 2);
    QVERIFY(linesWith(painted, Qt::black, 1.0, Qt::DotLine).isEmpty());
    QCOMPARE(linesWith(painted, Qt::red, 2.0, Qt::SolidLine).size(), 3);
    QCOMPARE(painted.texts.size(), 12);
}

void TestChartRender::viewportFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fills");
    // left 64 + right 64 + 2 * inset 8 = 144; top 16 + bottom 64 + 16 = 96
    QTest::newRow("one pixel of data") << 145 << 97 << 2;
    // At exactly 144 wide or 96 high there is no data area, and only the background fill is
    // recorded, with no lines and no texts.
    QTest::newRow("too narrow") << 144 << 400 << 1;
    QTest::newRow("too low") << 600 << 96 << 1;
}

void TestChartRender::viewportFit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fills);
    WorkedChart fixture;
    fixture.chart.resize(width, height);
    QCOMPARE(fixture.chart.viewport()->size(), QSize(width, height));
    // The recording device is resized to match the viewport being painted.
    fixture.device.setSize(width, height);
    const PaintRecord &painted = fixture.record();
    QCOMPARE(painted.fills.size(), fills);
    if (fills == 1) {
        QVERIFY(painted.lines.isEmpty());
        QVERIFY(painted.texts.isEmpty());
    } else {
        // G keeps its margins of 64 left, 64 right, 16 top and 64 bottom, so at 145 by 97 it is 17
        // by 17.
        QCOMPARE(painted.fills.at(1).rect, QRectF(64, 16, width - 128, height - 80));
        QCOMPARE(linesWith(painted, Qt::red, 2.0, Qt::SolidLine).size(), 3);
    }
}

void TestChartRender::seriesEdges_data()
{
    QTest::addColumn<QVariantList>("xs");
    QTest::addColumn<QVariantList>("ys");
    QTest::addColumn<QVariant>("decoration");
    QTest::addColumn<QVariantList>("view");
    QTest::addColumn<QVector<QPointF>>("points");

    // The fixture's limits, X 0 to 6 and Y 29.6 to 35.2, so end points map as in series.
    const QVariantList worked {0, 6, 29.6, 35.2};
    // A skipped row drops its point: the series keeps its zero-length first segment at (72, 327)
    // and one segment to (527, 24).
    QTest::newRow("string X cell is skipped")
        << QVariantList {0, QStringLiteral("1"), 6} << QVariantList {29.6, 30.0, 35.2}
        << QVariant(QColor(Qt::red)) << worked << QVector<QPointF> {{72, 327}, {527, 24}};
    // The int 30 among double Y cells is skipped like the text X cell above.
    QTest::newRow("int Y cell is skipped")
        << QVariantList {0, 1, 6} << QVariantList {29.6, 30, 35.2} << QVariant(QColor(Qt::red))
        << worked << QVector<QPointF> {{72, 327}, {527, 24}};
    QTest::newRow("no rows") << QVariantList {} << QVariantList {} << QVariant(QColor(Qt::red))
                             << worked << QVector<QPointF> {};
    // With Y limits of 30 to 30, every point lands halfway down the data area, at (24 + 327) / 2 =
    // 175.5.
    QTest::newRow("flat Y axis is centred")
        << QVariantList {0, 6} << QVariantList {30.0, 30.0} << QVariant(QColor(Qt::red))
        << QVariantList {0, 6, 30.0, 30.0} << QVector<QPointF> {{72, 175.5}, {527, 175.5}};
    QTest::newRow("NaN cell is skipped")
        << QVariantList {0, 1, 6}
        << QVariantList {29.6, std::numeric_limits<double>::quiet_NaN(), 35.2}
        << QVariant(QColor(Qt::red)) << worked << QVector<QPointF> {{72, 327}, {527, 24}};
    // An empty view draws no series, though the model has two valid rows.
    QTest::newRow("no view limits")
        << QVariantList {0, 6} << QVariantList {29.6, 35.2} << QVariant(QColor(Qt::red))
        << QVariantList {} << QVector<QPointF> {};
}

void TestChartRender::seriesEdges()
{
    QFETCH(QVariantList, xs);
    QFETCH(QVariantList, ys);
    QFETCH(QVariant, decoration);
    QFETCH(QVariantList, view);
    QFETCH(QVector<QPointF>, points);

    WorkedChart fixture;
    // Column 0 holds X and column 1 holds Y. The series colour comes from the decoration of the
    // first row, which is set only when there is a row.
    QStandardItemModel model(xs.size(), 2);
    for (int row = 0; row < xs.size(); ++row) {
        model.setData(model.index(row, 0), xs.at(row));
        model.setData(model.index(row, 1), ys.at(row));
    }
    if (!xs.isEmpty())
        model.setData(model.index(0, 1), decoration, Qt::DecorationRole);
    fixture.chart.setModel(&model);
    // A default ChartXYLimit stands for no view limits at all.
    if (view.isEmpty())
        fixture.chart.setting()->scale()->setView(ChartXYLimit());
    else
        fixture.chart.setting()->scale()->setView(ChartXYLimit(
            ChartXYLimitAxis(view.at(0), view.at(1)), ChartXYLimitAxis(view.at(2), view.at(3))));

    const QVector<QLineF> red = linesWith(fixture.record(), Qt::red, 2.0, Qt::SolidLine);
    // Only end points are compared, since each segment starts where the previous one ended and the
    // first starts on itself.
    QCOMPARE(red.size(), points.size());
    for (int i = 0; i < red.size(); ++i) {
        const QPointF end = points.at(i);
        QVERIFY2(near(red.at(i).x2(), end.x()) && near(red.at(i).y2(), end.y()),
                 qPrintable(QStringLiteral("%1,%2").arg(red.at(i).x2()).arg(red.at(i).y2())));
    }
}

void TestChartRender::everySeries_data()
{
    QTest::addColumn<QVariantList>("xs");
    // Y values, one list a series.
    QTest::addColumn<QVector<QVariantList>>("series");
    // The decoration of each series' first row.
    QTest::addColumn<QVariantList>("colours");
    QTest::addColumn<bool>("otherRowsDecorated");
    QTest::addColumn<bool>("nice");

    // Every row is fitted to X 0 … 6 and Y 29.6 … 35.2, the figure's limits:
    // with the cells' own ends, or with nice limits over 3 and 7 intervals.
    const QVariantList xs {0, 2, 4, 6};
    const QColor blue(0, 90, 255);
    const QColor green(0, 160, 0);
    const QColor magenta(200, 0, 200);
    const QColor orange(255, 140, 0);
    // Across the rows, the Y extremes 29.6 and 35.2 move between series, so the Y view has to take
    // in every series to come out the same each time.
    QTest::newRow("the second past the first at both ends")
        << xs << QVector<QVariantList> {{30.4, 31.2, 32.0, 32.8}, {35.2, 29.6, 34.4, 30.4}}
        << QVariantList {blue, green} << false << false;
    QTest::newRow("the first of three holding both ends")
        << xs
        << QVector<QVariantList> {{29.6, 35.2, 30.4, 31.2},
                                  {32.0, 32.8, 33.6, 34.4},
                                  {31.2, 30.4, 32.8, 33.6}}
        << QVariantList {blue, green, magenta} << false << false;
    QTest::newRow("the ends in the last and a middle one of four")
        << xs
        << QVector<QVariantList> {{30.4, 31.2, 32.0, 32.8},
                                  {32.0, 35.2, 33.6, 31.2},
                                  {31.2, 32.0, 32.8, 33.6},
                                  {33.6, 30.4, 29.6, 32.0}}
        << QVariantList {blue, green, magenta, orange} << false << false;
    // Months 1 … 6 fit 0 … 6, and 30 … 35 fit 29.6 … 35.2.
    QTest::newRow("nice limits over both")
        << QVariantList {1, 2, 4, 6}
        << QVector<QVariantList> {{30.0, 30.4, 31.2, 32.0}, {33.6, 35.0, 34.4, 32.8}}
        << QVariantList {blue, green} << false << true;
    // A text decoration is not a colour, so the middle series is expected in the painter's initial
    // pen.
    QTest::newRow("one without a colour between two")
        << xs
        << QVector<QVariantList> {{29.6, 30.4, 31.2, 32.0},
                                  {32.8, 33.6, 34.4, 35.2},
                                  {31.2, 32.0, 32.8, 33.6}}
        << QVariantList {blue, QStringLiteral("green"), magenta} << false << false;
    // Later rows get another colour, which must be ignored: only row 0's decoration colours a
    // series.
    QTest::newRow("the first row's decoration alone")
        << xs << QVector<QVariantList> {{29.6, 30.4, 31.2, 32.0}, {32.8, 33.6, 34.4, 35.2}}
        << QVariantList {blue, green} << true << false;
}

void TestChartRender::everySeries()
{
    QFETCH(QVariantList, xs);
    QFETCH(QVector<QVariantList>, series);
    QFETCH(QVariantList, colours);
    QFETCH(bool, otherRowsDecorated);
    QFETCH(bool, nice);

    WorkedChart fixture;
    // Line colour and the painter's initial pen kept apart.
    fixture.chart.setting()->grid()->setLineColor(lineColor);
    // Column 0 holds X, then one column per series in list order, which is the order the segments
    // are expected in.
    QStandardItemModel model(xs.size(), 1 + series.size());
    for (int row = 0; row < xs.size(); ++row) {
        model.setData(model.index(row, 0), xs.at(row));
        for (int s = 0; s < series.size(); ++s) {
            const QModelIndex cell = model.index(row, 1 + s);
            model.setData(cell, series.at(s).at(row));
            if (row == 0)
                model.setData(cell, colours.at(s), Qt::DecorationRole);
            else if (otherRowsDecorated)
                model.setData(cell, QColor(0, 200, 200), Qt::DecorationRole);
        }
    }
    fixture.chart.setModel(&model);
    ChartXYScale *scale = fixture.chart.setting()->scale();
    // The view is read only after updateChart, so it must reflect the model set just above, with
    // nice limits on or off as the row asks.
    scale->setAutoView(true);
    scale->setNiceLimit(nice);
    fixture.chart.updateChart();

    // The Y axis takes in every series, the X axis column 0 alone.
    const auto axis = [](const ChartXYLimitAxis &limits) {
        // Prints both limits to 10 significant digits with their type name, or mixed where the
        // limit reports no single type, so a failure shows the whole view in one string.
        return QStringLiteral("%1 to %2 (%3)")
            .arg(limits.min().toDouble(), 0, 'g', 10)
            .arg(limits.max().toDouble(), 0, 'g', 10)
            .arg(QLatin1String(limits.type() == QVariant::Invalid ? "mixed"
                                                                  : limits.min().typeName()));
    };
    // X stays int because column 0 holds ints, even in the nice row where 1 widens to 0; Y is
    // double from the series cells.
    QCOMPARE(axis(scale->view().x()), QStringLiteral("0 to 6 (int)"));
    QCOMPARE(axis(scale->view().y()), QStringLiteral("29.6 to 35.2 (double)"));

    // Each series in column order, in its own colour or else the painter's
    // initial pen, joins its points where the figure's linear map puts them:
    // (0, 29.6) at (72, 327), (6, 35.2) at (527, 24).
    const QWidget *viewport = fixture.chart.viewport();
    // A series with no colour decoration is drawn in the viewport's foreground colour, so the
    // expected colour is taken the same way.
    const QColor initial = viewport->palette().color(viewport->foregroundRole());
    struct Segment
    {
        QLineF line;
        QColor color;
    };
    QVector<Segment> expected;
    for (int s = 0; s < series.size(); ++s) {
        const QColor color =
            colours.at(s).type() == QVariant::Color ? colours.at(s).value<QColor>() : initial;
        QPointF previous;
        for (int row = 0; row < xs.size(); ++row) {
            // The fixture's linear map spreads 455 pixels over 6 in X and 303 over 5.6 in Y, so
            // (2, 31.2) lands at (223.667, 240.429).
            const QPointF point(72 + xs.at(row).toDouble() * 455 / 6,
                                327 - (series.at(s).at(row).toDouble() - 29.6) * 303 / 5.6);
            // Each series opens with a zero-length segment on its first point, so a series of n
            // points draws n segments.
            expected.append({QLineF(row == 0 ? point : previous, point), color});
            previous = point;
        }
    }
    QVector<RecordedLine> painted;
    for (const RecordedLine &line : fixture.record().lines) {
        // Only series lines carry a clip, so the clip picks them out of the record.
        if (!line.clip.isNull())
            painted.append(line);
    }
    QCOMPARE(painted.size(), expected.size());
    for (int i = 0; i < painted.size(); ++i) {
        const QLineF &p = painted.at(i).line;
        const QLineF &e = expected.at(i).line;
        const QColor &color = expected.at(i).color;
        const bool placed = near(p.x1(), e.x1()) && near(p.y1(), e.y1()) && near(p.x2(), e.x2()) &&
            near(p.y2(), e.y2());
        // An initial-pen series only has to match in colour; a coloured one must also be solid and
        // 2 wide.
        const bool inColor = painted.at(i).pen.color() == color &&
            (color == initial || isPen(painted.at(i).pen, color, 2.0, Qt::SolidLine));
        // Each series has xs.size() segments, which turns i into a series and segment number for
        // the message.
        QVERIFY2(placed && inColor,
                 qPrintable(QStringLiteral("series %1, segment %2: %3, expected %4 in %5")
                                .arg(i / xs.size() + 1)
                                .arg(i % xs.size() + 1)
                                .arg(describe(painted.at(i)), describe(e), color.name())));
        QCOMPARE(painted.at(i).clip, QRectF(72, 24, 456, 304));
    }
}

void TestChartRender::noModel()
{
    WorkedChart fixture;
    // A null model still paints both fills and the 12 grid lines, but no series.
    fixture.chart.setModel(nullptr);
    fixture.chart.updateChart();
    const PaintRecord &painted = fixture.record();
    QCOMPARE(painted.fills.size(), 2);
    QCOMPARE(linesWith(painted, Qt::black, 1.0, Qt::DotLine).size(), 12);
    QVERIFY(linesWith(painted, Qt::red, 2.0, Qt::SolidLine).isEmpty());

    // A series without a colour is drawn with the painter's initial pen.
    QStandardItemModel plain(2, 2);
    plain.setData(plain.index(0, 0), 0);
    plain.setData(plain.index(1, 0), 6);
    plain.setData(plain.index(0, 1), 29.6);
    plain.setData(plain.index(1, 1), 35.2);
    plain.setData(plain.index(0, 1), QStringLiteral("red"), Qt::DecorationRole);
    // Setting the model alone, with no updateChart, must be enough for the next record to show its
    // series.
    fixture.chart.setModel(&plain);
    int clipped = 0;
    for (const RecordedLine &line : fixture.record().lines) {
        // With two rows there are two series lines: the zero-length start and one segment.
        if (line.clip == QRectF(72, 24, 456, 304)) {
            ++clipped;
            const QWidget *viewport = fixture.chart.viewport();
            QCOMPARE(line.pen.color(), viewport->palette().color(viewport->foregroundRole()));
            QCOMPARE(line.pen.style(), Qt::SolidLine);
            // The initial pen keeps its own width; the width of 2 is expected only of coloured
            // series.
            QVERIFY(line.pen.widthF() < 2.0);
        }
    }
    QCOMPARE(clipped, 2);
}

void TestChartRender::tickValue_data()
{
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<uint>("majorTicks");
    QTest::addColumn<uint>("tick");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("int min end") << QVariant(0) << QVariant(6) << 4u << 0u << QVariant(0);
    // Between int limits the end ticks keep the int type but inner ones become double: tick 1 of 4
    // over 0 to 6 is 2.0.
    QTest::newRow("int inner is double") << QVariant(0) << QVariant(6) << 4u << 1u << QVariant(2.0);
    QTest::newRow("int max end") << QVariant(0) << QVariant(6) << 4u << 3u << QVariant(6);
    // Tick 1 of 8 lies one seventh of the way: (6 × 29.6 + 35.2) / 7 = 30.4.
    QTest::newRow("double inner") << QVariant(29.6) << QVariant(35.2) << 8u << 1u
                                  << QVariant(29.6 * 6 / 7 + 35.2 / 7);
    // Limits of differing types, no limits or colours yield an invalid value.
    QTest::newRow("mixed types") << QVariant(0) << QVariant(6.0) << 4u << 0u << QVariant();
    QTest::newRow("invalid") << QVariant() << QVariant() << 4u << 1u << QVariant();
    QTest::newRow("colours") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::blue)) << 4u << 1u
                             << QVariant();
    // Number texts are read as numbers, and the result is a double.
    QTest::newRow("number texts") << QVariant(QStringLiteral("0")) << QVariant(QStringLiteral("6"))
                                  << 4u << 2u << QVariant(4.0);
    // Times divide the same way, so a third of six hours gives 2:00.
    QTest::newRow("time") << QVariant(QTime(0, 0)) << QVariant(QTime(6, 0)) << 4u << 1u
                          << QVariant(QTime(2, 0));
    // 30 days in 3 intervals put tick 1 ten days in, on 11 January.
    QTest::newRow("date") << QVariant(QDate(2012, 1, 1)) << QVariant(QDate(2012, 1, 31)) << 4u << 1u
                          << QVariant(QDate(2012, 1, 11));
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2012, 1, 1), QTime(0, 0)))
                               << QVariant(QDateTime(QDate(2012, 1, 1), QTime(6, 0))) << 4u << 2u
                               << QVariant(QDateTime(QDate(2012, 1, 1), QTime(4, 0)));
    QTest::newRow("dates before 1970")
        << QVariant(QDate(1969, 1, 1)) << QVariant(QDate(1969, 1, 31)) << 4u << 1u
        << QVariant(QDate(1969, 1, 11));
    // 22:00 to 4:00 the next day is 6 hours, so tick 1 is 2 hours in, at midnight as the year
    // turns.
    QTest::newRow("date-times across 1970")
        << QVariant(QDateTime(QDate(1969, 12, 31), QTime(22, 0)))
        << QVariant(QDateTime(QDate(1970, 1, 1), QTime(4, 0))) << 4u << 1u
        << QVariant(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
}

void TestChartRender::tickValue()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(uint, majorTicks);
    QFETCH(uint, tick);
    QFETCH(QVariant, value);

    ChartXY chart;
    ProbeRender probe(&chart, chart.setting());
    const QVariant actual =
        probe.tickValue(ChartXYLimitAxis(min, max), ChartXYGridTick(majorTicks, 5), tick);
    // QVariant equality counts int 2 and double 2.0 as equal, so the type is compared first.
    QCOMPARE(actual.type(), value.type());
    QCOMPARE(actual, value);
}

void TestChartRender::tickValueToString_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("int") << QVariant(6) << QStringLiteral("6");
    QTest::newRow("double") << QVariant(30.4) << QStringLiteral("30.4");
    // Numbers show at most six significant digits and switch to exponent form when large.
    QTest::newRow("six digits") << QVariant(2.0 / 3.0) << QStringLiteral("0.666667");
    QTest::newRow("large") << QVariant(1234567.0) << QStringLiteral("1.23457e+06");
    // Times drop their milliseconds.
    QTest::newRow("time") << QVariant(QTime(1, 2, 3, 4)) << QStringLiteral("01:02:03");
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2012, 6, 22), QTime(12, 0)))
                               << QStringLiteral("22/06/2012 12:00:00");
    QTest::newRow("date") << QVariant(QDate(2012, 6, 22)) << QStringLiteral("22/06/2012");
    // Values of no supported type give an empty string.
    QTest::newRow("invalid") << QVariant() << QString();
    QTest::newRow("colour") << QVariant(QColor(Qt::red)) << QString();
}

void TestChartRender::tickValueToString()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    ChartXY chart;
    ProbeRender probe(&chart, chart.setting());
    QCOMPARE(probe.tickValueToString(value), text);
}

void TestChartRender::dataGridPosition_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<QPointF>("position");
    // x = 1 maps to 72 + 455 / 6 = 147.833, and y = 30 maps to 327 - 0.4 × 303 / 5.6 = 305.357.
    QTest::newRow("(1, 30)") << QVariant(1) << QVariant(30.0) << QPointF(147.833, 305.357);
    QTest::newRow("lower ends") << QVariant(0) << QVariant(29.6) << QPointF(72, 327);
    QTest::newRow("upper ends") << QVariant(6) << QVariant(35.2) << QPointF(527, 24);
    // No clamping: x = -6 lies 455 left of 72, at -383, and y = 40.8, 5.6 above the top limit,
    // lies 303 above 24, at -279.
    QTest::newRow("outside") << QVariant(-6) << QVariant(40.8) << QPointF(-383, -279);
}

void TestChartRender::dataGridPosition()
{
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(QPointF, position);
    WorkedChart fixture;
    ProbeRender probe(&fixture.chart, fixture.chart.setting());
    // A QRect built from two corners includes both, so the map spans 527 - 72 = 455 and 327 - 24 =
    // 303 between them.
    QRect data(QPoint(72, 24), QPoint(527, 327));
    const QPointF actual = probe.dataGridPosition(data, x, y);
    QVERIFY2(near(actual.x(), position.x()) && near(actual.y(), position.y()),
             qPrintable(QStringLiteral("%1,%2").arg(actual.x()).arg(actual.y())));
}

void TestChartRender::slotsInOrder()
{
    // The meta-object lists a class's own methods after methodOffset in declaration order, and the
    // count pins the list to exactly these 16.
    const QMetaObject &meta = ChartXYRender::staticMetaObject;
    const char *expected[] = {
        "paint()",
        "paintBorder(QPainter&)",
        "paintGrid(QPainter&)",
        "paintGridLine(QPainter&,QRect&)",
        "paintGridLineX(QPainter&,QRect&)",
        "paintGridLineY(QPainter&,QRect&)",
        "paintAxis(QPainter&,QRect&)",
        "paintAxisX(QPainter&,QRect&)",
        "paintAxisXTickvalue(QPainter&,QRect&)",
        "paintAxisY(QPainter&,QRect&)",
        "paintAxisYTickvalue(QPainter&,QRect&)",
        "paintData(QPainter&,QRect&)",
        "paintDataColumn(QPainter&,QRect&,int)",
        "tickValue(ChartXYLimitAxis,ChartXYGridTick,uint)",
        "tickValueToString(QVariant)",
        "dataGridPosition(QRect&,QVariant,QVariant)",
    };
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 16);
    for (int i = 0; i < 16; ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), QByteArray(expected[i]));
        // paint alone is public; every other method listed, the probed helpers included, is
        // protected.
        QCOMPARE(method.access(), i == 0 ? QMetaMethod::Public : QMetaMethod::Protected);
    }
    // updateChart must be the first of ChartXY's own methods.
    QCOMPARE(ChartXY::staticMetaObject.method(ChartXY::staticMetaObject.methodOffset())
                 .methodSignature(),
             QByteArray("updateChart()"));
}

void TestChartRender::labelBoxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<double>("left");
    // Of an X box; a Y box stands half the font's pixel size above it.
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");

    // From a third of the 152 pixels between X major ticks left of each,
    // 101 wide, 12 below the axis at 335.
    const double third = 152 / 3.0;
    const char *xLabels[] = {"0", "2", "4", "6"};
    for (int i = 0; i < 4; ++i) {
        // For label 2 the box runs from 224 - 50.667 = 173.333 to 274.333.
        QTest::addRow("X %s", xLabels[i])
            << QString::fromLatin1(xLabels[i]) << false << 72 + 152 * i - third << 347.0 << 101.0;
    }
    // From 4 to 52, 12 left of the axis at 64, on the Y major ticks, which
    // lie 304 / 7 apart from 327 up.
    const char *yLabels[] = {"29.6", "30.4", "31.2", "32", "32.8", "33.6", "34.4", "35.2"};
    for (int i = 0; i < 8; ++i) {
        // Label i sits on 327 - 304 i / 7, so the fifth, 32.8, is on 327 - 173.714 = 153.286.
        QTest::addRow("Y %s", yLabels[i])
            << QString::fromLatin1(yLabels[i]) << true << 4.0 << 327 - 304.0 * i / 7 << 48.0;
    }
}

void TestChartRender::labelBoxes()
{
    QFETCH(QString, text);
    QFETCH(bool, yAxis);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);

    WorkedChart fixture;
    QVector<RecordedText> found;
    for (const RecordedText &recorded : fixture.record().texts) {
        if (recorded.text == text)
            found.append(recorded);
    }
    // Each label text appears exactly once, so the text alone finds its box.
    QCOMPARE(found.size(), 1);

    // Where the painter puts the text in the box, from the metrics of the
    // font it paints in: the viewport's, on the viewport.
    const QWidget *viewport = fixture.chart.viewport();
    // The font is resolved for the viewport as its paint device, so these metrics match the ones
    // the painter uses there.
    const QFont font(viewport->font(), viewport);
    const QFontMetricsF metrics(font);
    const int pixelSize = QFontInfo(font).pixelSize();
    const double advance = metrics.horizontalAdvance(text);
    QPointF baseline;
    if (yAxis) {
        // Right-aligned, and centred in a box as high as the pixel size.
        const double boxTop = top - pixelSize / 2;
        // pixelSize / 2 is integer division, as in labels. Ascent plus descent is centred in the
        // box, and the baseline sits one ascent below the text's top.
        baseline = QPointF(left + width - advance,
                           boxTop + (pixelSize - metrics.ascent() - metrics.descent()) / 2 +
                               metrics.ascent());
    } else {
        // Centred, from the top of the box.
        baseline = QPointF(left + (width - advance) / 2, top + metrics.ascent());
    }
    // Text is placed on a grid of 1/64 pixel.
    const QPointF offset = found.at(0).baseline - baseline;
    QVERIFY2(std::abs(offset.x()) < 1.0 / 64 && std::abs(offset.y()) < 1.0 / 64,
             qPrintable(QStringLiteral("baseline starts at (%1, %2), not (%3, %4)")
                            .arg(found.at(0).baseline.x())
                            .arg(found.at(0).baseline.y())
                            .arg(baseline.x())
                            .arg(baseline.y())));
}

// QTEST_MAIN creates a QApplication because widgets are in use; the moc file included after it
// holds the meta-object code for the test class declared in this file.
QTEST_MAIN(TestChartRender)

#include "tst_chartrender.moc"
