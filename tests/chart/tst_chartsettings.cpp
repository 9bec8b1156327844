#include "chartxy.h"
#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include "workedchart.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <tuple>

using QObjectPointer = QObject *;

namespace {

// Everything a caller of the chart can set on its border and grid.
enum class Setting {
    BorderBackground,
    GridBackground,
    LineColor,
    GridVisible,
    Top,
    Right,
    Bottom,
    Left,
    Inset,
    MajorTicksX,
    MinorTicksX,
    MajorTicksY,
    MinorTicksY,
};

struct Change
{
    Setting setting;
    QVariant value;
};
using Changes = QVector<Change>;

void apply(const Change &change, ChartXYSetting *setting)
{
    ChartXYBorder *border = setting->border();
    ChartXYGrid *grid = setting->grid();
    const QVariant &value = change.value;
    switch (change.setting) {
    case Setting::BorderBackground:
        border->setBackground(value.value<QColor>());
        break;
    case Setting::GridBackground:
        grid->setBackground(value.value<QColor>());
        break;
    case Setting::LineColor:
        grid->setLineColor(value.value<QColor>());
        break;
    case Setting::GridVisible:
        grid->setVisible(value.toBool());
        break;
    case Setting::Top:
        border->setTop(value.toInt());
        break;
    case Setting::Right:
        border->setRight(value.toInt());
        break;
    case Setting::Bottom:
        border->setBottom(value.toInt());
        break;
    case Setting::Left:
        border->setLeft(value.toInt());
        break;
    case Setting::Inset:
        grid->setInset(value.toInt());
        break;
    case Setting::MajorTicksX:
        grid->tickX()->setMajorTicks(value.toUInt());
        break;
    case Setting::MinorTicksX:
        grid->tickX()->setMinorTicks(value.toUInt());
        break;
    case Setting::MajorTicksY:
        grid->tickY()->setMajorTicks(value.toUInt());
        break;
    case Setting::MinorTicksY:
        grid->tickY()->setMinorTicks(value.toUInt());
        break;
    }
}

// What the 600 x 400 viewport shows: by default the worked chart, with the
// result dialog's settings.
struct Painted
{
    // Grid area G and data area D by their inclusive corners; a null grid
    // area where the margins leave no room for one.
    QRect grid {QPoint(64, 16), QPoint(535, 335)};
    QRect data {QPoint(72, 24), QPoint(527, 327)};
    QColor border {255, 255, 255};
    QColor fill {192, 192, 192};
    QColor ink {0, 0, 0};
    bool gridLines = true;
    int majorX = 4;
    int minorX = 5;
    int majorY = 8;
    int minorY = 5;
};

// Count positions from first to last, evenly spaced.
QVector<double> evenly(double first, double last, int count)
{
    QVector<double> found;
    for (int i = 0; i < count; ++i)
        found.append(first + (last - first) * i / (count - 1));
    return found;
}

// The minor marks: count of them in every interval between two major ones,
// both ends included.
QVector<double> minorMarks(const QVector<double> &major, int count)
{
    QVector<double> found;
    for (int i = 0; i + 1 < major.size(); ++i)
        found += evenly(major.at(i), major.at(i + 1), count);
    return found;
}

bool lineBefore(const QLineF &a, const QLineF &b)
{
    const auto key = [](const QLineF &l) {
        return std::make_tuple(std::round(l.x1() * 1000), std::round(l.y1() * 1000),
                               std::round(l.x2() * 1000), std::round(l.y2() * 1000));
    };
    return key(a) < key(b);
}

// Empty when the lines are the expected ones in any order; otherwise what
// differs, for a test's message.
QString lineDifferences(const QString &what, QVector<QLineF> painted, QVector<QLineF> expected)
{
    std::sort(painted.begin(), painted.end(), lineBefore);
    std::sort(expected.begin(), expected.end(), lineBefore);
    if (painted.size() != expected.size()) {
        return QStringLiteral("%1: %2 lines painted, %3 expected")
            .arg(what)
            .arg(painted.size())
            .arg(expected.size());
    }
    for (int i = 0; i < painted.size(); ++i) {
        const QLineF &p = painted.at(i);
        const QLineF &e = expected.at(i);
        if (!near(p.x1(), e.x1()) || !near(p.y1(), e.y1()) || !near(p.x2(), e.x2()) ||
            !near(p.y2(), e.y2()))
            return QStringLiteral("%1: %2 painted where %3 is expected")
                .arg(what, describe(p), describe(e));
    }
    return QString();
}

// Where the grid area, grid lines, axes, tick marks and labels are painted,
// and in which colours, as the settings of expected say; empty when all is
// as expected. The series is left to the caller.
QStringList layoutDifferences(const PaintRecord &painted, const Painted &expected, int pixelSize)
{
    QStringList problems;
    const auto fillAt = [&](int i, const QRectF &rect, const QColor &color, const char *what) {
        if (painted.fills.size() <= i)
            return;
        const RecordedFill &fill = painted.fills.at(i);
        if (fill.rect != rect || fill.color != color) {
            problems << QStringLiteral("%1 filled %2 x %3 at (%4, %5) in %6, expected %7 x %8 "
                                       "at (%9, %10) in %11")
                            .arg(QLatin1String(what))
                            .arg(fill.rect.width())
                            .arg(fill.rect.height())
                            .arg(fill.rect.x())
                            .arg(fill.rect.y())
                            .arg(fill.color.name())
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(color.name());
        }
    };
    const int fills = expected.grid.isNull() ? 1 : 2;
    if (painted.fills.size() != fills)
        problems << QStringLiteral("%1 fills, expected %2").arg(painted.fills.size()).arg(fills);
    fillAt(0, QRectF(0, 0, 600, 400), expected.border, "viewport");
    if (expected.grid.isNull()) {
        if (!painted.lines.isEmpty() || !painted.texts.isEmpty())
            problems << QStringLiteral("%1 lines and %2 texts beside the viewport's fill")
                            .arg(painted.lines.size())
                            .arg(painted.texts.size());
        return problems;
    }
    fillAt(1, QRectF(expected.grid), expected.fill, "grid area");

    const QRect &g = expected.grid;
    const QRect &d = expected.data;
    const QColor &ink = expected.ink;
    // Grid lines run from edge to edge of the grid area, the first and last
    // on the edges of the data area; tick marks are spaced one pixel wider.
    const QVector<double> gridX = evenly(d.left(), d.right(), expected.majorX);
    const QVector<double> gridY = evenly(d.bottom(), d.top(), expected.majorY);
    const QVector<double> majorX = evenly(d.left(), d.right() + 1, expected.majorX);
    const QVector<double> majorY = evenly(d.bottom(), d.top() - 1, expected.majorY);

    QVector<QLineF> dotted;
    if (expected.gridLines) {
        for (double x : gridX)
            dotted.append(QLineF(x, g.top(), x, g.bottom()));
        for (double y : gridY)
            dotted.append(QLineF(g.left(), y, g.right(), y));
    }
    QVector<QLineF> thick {QLineF(g.left(), g.bottom(), g.right(), g.bottom()),
                           QLineF(g.left(), g.bottom(), g.left(), g.top())};
    for (double x : majorX)
        thick.append(QLineF(x, g.bottom(), x, g.bottom() + 8));
    for (double y : majorY)
        thick.append(QLineF(g.left(), y, g.left() - 8, y));
    QVector<QLineF> thin;
    for (double x : minorMarks(majorX, expected.minorX))
        thin.append(QLineF(x, g.bottom(), x, g.bottom() + 6));
    for (double y : minorMarks(majorY, expected.minorY))
        thin.append(QLineF(g.left(), y, g.left() - 6, y));

    // Everything but the series, which alone is clipped.
    PaintRecord frame;
    for (const RecordedLine &line : painted.lines) {
        if (line.clip.isNull())
            frame.lines.append(line);
    }
    const QString name = ink.name();
    const QString lineProblems[] = {
        lineDifferences(QStringLiteral("dotted grid lines in %1").arg(name),
                        linesWith(frame, ink, 1.0, Qt::DotLine), dotted),
        lineDifferences(QStringLiteral("axes and major marks in %1").arg(name),
                        linesWith(frame, ink, 2.0, Qt::SolidLine), thick),
        lineDifferences(QStringLiteral("minor marks in %1").arg(name),
                        linesWith(frame, ink, 1.0, Qt::SolidLine), thin),
    };
    for (const QString &problem : lineProblems) {
        if (!problem.isEmpty())
            problems << problem;
    }
    const int drawn = dotted.size() + thick.size() + thin.size();
    if (frame.lines.size() != drawn)
        problems << QStringLiteral("%1 lines outside the series, expected %2")
                        .arg(frame.lines.size())
                        .arg(drawn);

    // First the X labels, centred below their major marks 12 pixels below
    // the axis; then, where the left margin leaves room, the Y labels,
    // right-aligned 12 pixels left of the axis and centred on their marks.
    QVector<double> xCentres;
    QVector<double> yRights;
    for (int i = 0; i < painted.texts.size(); ++i) {
        const RecordedText &text = painted.texts.at(i);
        if (text.pen.color() != ink)
            problems << QStringLiteral("label %1 in %2").arg(text.text, text.pen.color().name());
        const double y = text.baseline.y();
        const bool xLabel = i < expected.majorX;
        const double top =
            xLabel ? g.bottom() + 12 : majorY.value(i - expected.majorX) - pixelSize / 2;
        if (y <= top || y > top + pixelSize + 2)
            problems << QStringLiteral("%1 label %2 on the baseline %3")
                            .arg(QLatin1Char(xLabel ? 'X' : 'Y'))
                            .arg(text.text)
                            .arg(y);
        if (xLabel)
            xCentres.append(text.baseline.x() + text.width / 2);
        else
            yRights.append(text.baseline.x() + text.width);
    }
    const auto within = [](const QVector<double> &actual, const QVector<double> &wanted) {
        return std::equal(actual.begin(), actual.end(), wanted.begin(), wanted.end(),
                          [](double a, double b) { return std::abs(a - b) < 1.0; });
    };
    if (!within(xCentres, majorX))
        problems << QStringLiteral("X labels centred at %1, expected %2")
                        .arg(describe(xCentres), describe(majorX));
    const QVector<double> rights(g.left() >= 16 ? expected.majorY : 0, g.left() - 12);
    if (!within(yRights, rights))
        problems << QStringLiteral("Y labels ending at %1, expected %2")
                        .arg(describe(yRights), describe(rights));
    return problems;
}

} // namespace

Q_DECLARE_METATYPE(Changes)
Q_DECLARE_METATYPE(Painted)

class TestChartSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void ownership();
    void tickObjectsForTheGridsLife();
    void painted_data();
    void painted();
    void plainValues_data();
    void plainValues();

private:
    ChartXYSetting m_setting;
};

void TestChartSettings::defaults()
{
    ChartXY chart;
    const ChartXYSetting *setting = chart.setting();
    QVERIFY(setting);
    QCOMPARE(setting->parent(), &chart);

    const ChartXYBorder *border = setting->border();
    QCOMPARE(border->top(), 16);
    QCOMPARE(border->right(), 16);
    QCOMPARE(border->bottom(), 64);
    QCOMPARE(border->left(), 64);
    QCOMPARE(border->background(), QColor(255, 255, 255, 255));

    const ChartXYGrid *grid = setting->grid();
    QVERIFY(grid->visible());
    QCOMPARE(grid->inset(), 8);
    QCOMPARE(grid->background(), QColor(192, 192, 192, 255));
    QCOMPARE(grid->lineColor(), QColor(0, 0, 0, 255));
    QCOMPARE(grid->tickX()->majorTicks(), 4u);
    QCOMPARE(grid->tickX()->minorTicks(), 4u);
    QCOMPARE(grid->tickY()->majorTicks(), 4u);
    QCOMPARE(grid->tickY()->minorTicks(), 4u);
    QVERIFY(grid->tickX() != grid->tickY());

    const ChartXYScale *scale = setting->scale();
    QVERIFY(!scale->autoLimit());
    QVERIFY(!scale->autoView());
    QVERIFY(!scale->niceLimit());
    QVERIFY(scale->view() == ChartXYLimit());
    QVERIFY(scale->limit() == ChartXYLimit());
}

void TestChartSettings::ownership()
{
    auto *chart = new ChartXY;
    QPointer<ChartXYSetting> setting = chart->setting();
    QPointer<ChartXYBorder> border = setting->border();
    QPointer<ChartXYGrid> grid = setting->grid();
    QPointer<ChartXYScale> scale = setting->scale();
    QCOMPARE(border->parent(), setting.data());
    QCOMPARE(grid->parent(), setting.data());
    QCOMPARE(scale->parent(), setting.data());
    // The children in order of creation: border, grid, scale.
    QCOMPARE(setting->children(), (QObjectList {border, grid, scale}));

    ChartXYGridTick *tickX = grid->tickX();
    tickX->setMajorTicks(9);
    QCOMPARE(grid->tickX(), tickX);
    QCOMPARE(grid->tickX()->majorTicks(), 9u);

    delete chart;
    QVERIFY(setting.isNull());
    QVERIFY(border.isNull());
    QVERIFY(grid.isNull());
    QVERIFY(scale.isNull());
}

void TestChartSettings::tickObjectsForTheGridsLife()
{
    // Months 1 to 6 with values 30 to 35, whose nice axes over 3 and 7
    // intervals run from 0 to 6 and from 29.6 to 35.2.
    WorkedChart fixture;
    QStandardItemModel model(6, 2);
    for (int row = 0; row < 6; ++row) {
        model.setData(model.index(row, 0), row + 1);
        model.setData(model.index(row, 1), 30.0 + row);
    }
    model.setData(model.index(0, 1), QColor(Qt::red), Qt::DecorationRole);
    ChartXY &chart = fixture.chart;
    chart.setModel(&model);
    ChartXYScale *scale = chart.setting()->scale();
    scale->setAutoView(true);
    scale->setNiceLimit(true);
    chart.updateChart();
    QCOMPARE(scale->view().x().min(), QVariant(0));
    QCOMPARE(scale->view().x().max(), QVariant(6));
    QCOMPARE(scale->view().y().min(), QVariant(29.6));
    QCOMPARE(scale->view().y().max(), QVariant(35.2));

    ChartXYGrid *grid = chart.setting()->grid();
    const ChartXYGrid *constGrid = grid;
    ChartXYGridTick *const tickX = grid->tickX();
    ChartXYGridTick *const tickY = grid->tickY();
    QCOMPARE(constGrid->tickX(), tickX);
    QCOMPARE(constGrid->tickY(), tickY);

    // Counts set through the objects handed out are painted at the next
    // paint, on the axes as they were fitted ...
    tickX->setMajorTicks(8);
    tickY->setMinorTicks(3);
    Painted expected;
    expected.majorX = 8;
    expected.minorY = 3;
    const int pixelSize = QFontInfo(chart.viewport()->font()).pixelSize();
    // The X labels come first.
    const auto xLabels = [](const PaintRecord &painted) {
        QStringList found;
        for (const RecordedText &text : painted.texts)
            found.append(text.text);
        return found.mid(0, 8);
    };
    const PaintRecord &before = fixture.record();
    const QStringList problems = layoutDifferences(before, expected, pixelSize);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(xLabels(before).size(), 8);
    QCOMPARE(xLabels(before).first(), QStringLiteral("0"));
    QCOMPARE(xLabels(before).last(), QStringLiteral("6"));

    // ... and fit the axes at the next updateChart(): over 7 intervals the
    // months keep their own ends.
    chart.updateChart();
    QCOMPARE(scale->view().x().min(), QVariant(1));
    QCOMPARE(scale->view().x().max(), QVariant(6));
    QCOMPARE(scale->view().y().min(), QVariant(29.6));
    QCOMPARE(scale->view().y().max(), QVariant(35.2));
    const PaintRecord &after = fixture.record();
    QCOMPARE(xLabels(after).first(), QStringLiteral("1"));
    QCOMPARE(xLabels(after).last(), QStringLiteral("6"));

    // The same two objects all along, holding what was set through them.
    QCOMPARE(grid->tickX(), tickX);
    QCOMPARE(grid->tickY(), tickY);
    QCOMPARE(constGrid->tickX(), tickX);
    QCOMPARE(constGrid->tickY(), tickY);
    QCOMPARE(tickX->majorTicks(), 8u);
    QCOMPARE(tickX->minorTicks(), 5u);
    QCOMPARE(tickY->majorTicks(), 8u);
    QCOMPARE(tickY->minorTicks(), 3u);
}

void TestChartSettings::painted_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<Painted>("expected");

    // Each row sets one setting of the worked chart to a value that no other
    // row uses, so that a setting left out or taken for another fails.
    Painted p;
    p.border = QColor(20, 110, 190);
    QTest::newRow("border background") << Changes {{Setting::BorderBackground, p.border}} << p;
    p = Painted();
    p.fill = QColor(240, 210, 60);
    QTest::newRow("grid background") << Changes {{Setting::GridBackground, p.fill}} << p;
    p = Painted();
    p.ink = QColor(0, 120, 40);
    QTest::newRow("line colour") << Changes {{Setting::LineColor, p.ink}} << p;
    p = Painted();
    p.gridLines = false;
    QTest::newRow("grid hidden") << Changes {{Setting::GridVisible, false}} << p;

    // Margins and insets are taken as they are, zero and negative ones too.
    p = Painted();
    p.grid.setTop(40);
    p.data.setTop(48);
    QTest::newRow("top 40") << Changes {{Setting::Top, 40}} << p;
    p = Painted();
    p.grid.setTop(-5);
    p.data.setTop(3);
    QTest::newRow("top -5") << Changes {{Setting::Top, -5}} << p;
    p = Painted();
    p.grid.setRight(599);
    p.data.setRight(591);
    QTest::newRow("right 0") << Changes {{Setting::Right, 0}} << p;
    p = Painted();
    p.grid.setBottom(311);
    p.data.setBottom(303);
    QTest::newRow("bottom 88") << Changes {{Setting::Bottom, 88}} << p;
    p = Painted();
    p.grid = QRect();
    QTest::newRow("bottom past the viewport") << Changes {{Setting::Bottom, 1000}} << p;
    p = Painted();
    p.grid.setLeft(48);
    p.data.setLeft(56);
    QTest::newRow("left 48") << Changes {{Setting::Left, 48}} << p;
    p = Painted();
    p.data = QRect(QPoint(67, 19), QPoint(532, 332));
    QTest::newRow("inset 3") << Changes {{Setting::Inset, 3}} << p;
    p = Painted();
    p.data = QRect(QPoint(61, 13), QPoint(538, 338));
    QTest::newRow("inset -3") << Changes {{Setting::Inset, -3}} << p;

    p = Painted();
    p.majorX = 7;
    QTest::newRow("X major ticks") << Changes {{Setting::MajorTicksX, 7}} << p;
    p = Painted();
    p.minorX = 3;
    QTest::newRow("X minor ticks") << Changes {{Setting::MinorTicksX, 3}} << p;
    p = Painted();
    p.majorY = 6;
    QTest::newRow("Y major ticks") << Changes {{Setting::MajorTicksY, 6}} << p;
    p = Painted();
    p.minorY = 2;
    QTest::newRow("Y minor ticks") << Changes {{Setting::MinorTicksY, 2}} << p;

    p = Painted();
    p.border = QColor(90, 30, 30);
    p.fill = QColor(200, 230, 255);
    p.ink = QColor(120, 0, 120);
    p.grid = QRect(QPoint(72, 20), QPoint(559, 343));
    p.data = QRect(QPoint(76, 24), QPoint(555, 339));
    p.majorX = 5;
    p.minorX = 3;
    p.majorY = 6;
    p.minorY = 4;
    QTest::newRow("every setting at once") << Changes {{Setting::BorderBackground, p.border},
                                                       {Setting::GridBackground, p.fill},
                                                       {Setting::LineColor, p.ink},
                                                       {Setting::Top, 20},
                                                       {Setting::Right, 40},
                                                       {Setting::Bottom, 56},
                                                       {Setting::Left, 72},
                                                       {Setting::Inset, 4},
                                                       {Setting::MajorTicksX, 5},
                                                       {Setting::MinorTicksX, 3},
                                                       {Setting::MajorTicksY, 6},
                                                       {Setting::MinorTicksY, 4}}
                                           << p;
}

void TestChartSettings::painted()
{
    QFETCH(Changes, changes);
    QFETCH(Painted, expected);

    WorkedChart fixture;
    for (const Change &change : changes)
        apply(change, fixture.chart.setting());
    // Seen at the next paint, without updateChart().
    const PaintRecord &painted = fixture.record();
    const int pixelSize = QFontInfo(fixture.chart.viewport()->font()).pixelSize();
    const QStringList problems = layoutDifferences(painted, expected, pixelSize);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (expected.grid.isNull())
        return;

    // The series, clipped to the data area, runs from its bottom left corner
    // (0, 29.6) to its top right one (6, 35.2).
    const QRect &d = expected.data;
    QVector<RecordedLine> series;
    for (const RecordedLine &line : painted.lines) {
        if (!line.clip.isNull())
            series.append(line);
    }
    QCOMPARE(series.size(), 3);
    for (const RecordedLine &line : series)
        QCOMPARE(line.clip, QRectF(d));
    const QLineF first = series.first().line;
    const QLineF last = series.last().line;
    QVERIFY2(first.p1() == QPointF(d.left(), d.bottom()), qPrintable(describe(first)));
    QVERIFY2(last.p2() == QPointF(d.right(), d.top()), qPrintable(describe(last)));
}

void TestChartSettings::plainValues_data()
{
    QTest::addColumn<QObjectPointer>("object");
    QTest::newRow("setting") << QObjectPointer(&m_setting);
    QTest::newRow("border") << QObjectPointer(m_setting.border());
    QTest::newRow("grid") << QObjectPointer(m_setting.grid());
    QTest::newRow("scale") << QObjectPointer(m_setting.scale());
}

void TestChartSettings::plainValues()
{
    // The settings hold plain values, each a QObject owned by its parent: a
    // setter stores its value and tells nobody, and the chart sees it at its
    // next paint or updateChart(). So they declare no signals, slots or
    // properties of their own, for anything to connect to or bind.
    QFETCH(QObjectPointer, object);
    const QMetaObject *meta = object->metaObject();
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta->methodCount(), meta->methodOffset());
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

QTEST_MAIN(TestChartSettings)

#include "tst_chartsettings.moc"
