#include "chartxynicewindow.h"
#include "chartxyscale.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

struct Window
{
    bool ended = false;
    double lower = 0.0;
    double upper = 0.0;
    quint64 additions = 0;
    double step = 0.0; // the step after its fall by tenths
};

// The counting loops exactly as the window is defined, addition by addition,
// with no budget; given up after `giveUpAfter` additions only where asked, so
// that random axes that would count for minutes are skipped.
Window countedWindow(double a, double b, uint ticks, double s,
                     quint64 giveUpAfter = std::numeric_limits<quint64>::max())
{
    const double n = ticks;
    const double span = b - a;
    while (n * s > span) {
        const double smaller = s / 10.0;
        if (!(smaller > 0.0))
            break;
        s = smaller;
    }
    quint64 additions = 0;
    double i = 0.0;
    double w = 0.0;
    if (span > 0.0) {
        do {
            i = i + s;
            w = n * i;
            if (++additions > giveUpAfter)
                return {};
        } while (w < span);
    }
    double t = b;
    double lo = a;
    for (;;) {
        t = t >= 0.0 ? 0.0 : lo;
        while (b > t) {
            t = t + i;
            if (++additions > giveUpAfter)
                return {};
        }
        lo = t - w;
        if (a >= lo)
            break;
        i = i + s;
        w = n * i;
        if (++additions > giveUpAfter)
            return {};
    }
    while (a >= lo + i) {
        lo = lo + i;
        t = t + i;
        if (++additions > giveUpAfter)
            return {};
    }
    return {true, lo, t, additions, s};
}

QString bits(double x)
{
    return QString::number(x, 'g', 17);
}

QStandardItemModel *monthModel(QObject *parent, const QVector<double> &values)
{
    auto *model = new QStandardItemModel(values.size(), 2, parent);
    for (int row = 0; row < values.size(); ++row) {
        model->setData(model->index(row, 0), row + 1);
        model->setData(model->index(row, 1), values.at(row));
    }
    return model;
}

// Additions after which the reference loops give up, so that no test hangs.
const quint64 countBudget = 20000000;

// Within this many additions the window must be the loops' own, whatever the step.
const quint64 exactBudget = niceWindowAdditionBudget;

const QVector<double> resultValues = {33.293, 31.669, 30.125, 28.656, 27.258, 25.929};

// Random axes, narrow and wide, near zero and far from it, with a starting
// step drawn from `steps`; the result must equal the loops' wherever they end
// within `exactWithin` additions.
void addRandomAxes(quint32 seed, const QVector<double> &steps, quint64 exactWithin)
{
    QRandomGenerator random(seed);
    for (int n = 0; n < 3000; ++n) {
        const double magnitude = std::pow(10.0, random.bounded(-3.0) + random.bounded(9.0));
        const double digits = std::pow(10.0, double(random.bounded(5)));
        double a = std::round((random.bounded(2.0) - 1.0) * magnitude * digits) / digits;
        double b = std::round((random.bounded(2.0) - 1.0) * magnitude * digits) / digits;
        if (n % 3 == 0) // narrow windows far from zero: long counts from zero
            b = a + std::round(random.bounded(magnitude / 1000.0) * digits + 1) / digits;
        if (a > b)
            std::swap(a, b);
        const uint ticks = 1 + random.bounded(12u);
        if (a == b || (ticks == 1 && a < 0 && b > 0))
            continue;
        const double step = steps.at(random.bounded(steps.size()));
        QTest::addRow("%d: %s..%s, %u, step %s", n, qPrintable(bits(a)), qPrintable(bits(b)), ticks,
                      qPrintable(bits(step)))
            << a << b << ticks << step << exactWithin;
    }
}

} // namespace

class TestChartScale : public QObject
{
    Q_OBJECT

private slots:
    void workedRows_data();
    void workedRows();
    void unwidened_data();
    void unwidened();
    void pathological_data();
    void pathological();
    void countedWindows_data();
    void countedWindows();
    void matchesCountingLoops_data();
    void matchesCountingLoops();
    void longCounts_data();
    void longCounts();

    void resultDialogData_data();
    void resultDialogData();
    void switchesOff();
    void autoLimitOnly();
    void extremes_data();
    void extremes();
    void noModel();
    void setLimitAndView();
};

void TestChartScale::workedRows_data()
{
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    QTest::newRow("1..6 ints, 3") << QVariant(1) << QVariant(6) << 3u << 0.0 << 6.0;
    QTest::newRow("30..35, 7") << QVariant(30.0) << QVariant(35.0) << 7u << 29.6 << 35.2;
    QTest::newRow("30.6236..34.2294, 7")
        << QVariant(30.6236) << QVariant(34.2294) << 7u << 30.6 << 34.8;
    QTest::newRow("25.929..33.293, 7")
        << QVariant(25.929) << QVariant(33.293) << 7u << 24.0 << 38.0;
    QTest::newRow("18.7..30.3, 7") << QVariant(18.7) << QVariant(30.3) << 7u << 18.0 << 32.0;
    QTest::newRow("0..10, 7") << QVariant(0.0) << QVariant(10.0) << 7u << 0.0 << 14.0;
    QTest::newRow("0.2342..7.4991, 7") << QVariant(0.2342) << QVariant(7.4991) << 7u << 0.0 << 14.0;
    QTest::newRow("66.8172..66.9695, 7")
        << QVariant(66.8172) << QVariant(66.9695) << 7u << 66.81 << 67.02;
    QTest::newRow("100..1000, 5") << QVariant(100.0) << QVariant(1000.0) << 5u << 0.0 << 1000.0;
    QTest::newRow("-3..4, 3") << QVariant(-3.0) << QVariant(4.0) << 3u << -3.0 << 6.0;
    QTest::newRow("-6..-1, 3") << QVariant(-6.0) << QVariant(-1.0) << 3u << -6.0 << 0.0;
    QTest::newRow("-6.5..-1, 3") << QVariant(-6.5) << QVariant(-1.0) << 3u << -6.5 << -0.5;
    QTest::newRow("1..6 ints, 7") << QVariant(1) << QVariant(6) << 7u << 1.0 << 6.0;
}

void TestChartScale::workedRows()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(uint, ticks);
    QFETCH(double, lower);
    QFETCH(double, upper);

    const QVariant::Type type = min.type();
    const Window counted = countedWindow(min.toDouble(), max.toDouble(), ticks, 1.0, 100000);
    QVERIFY(counted.ended);

    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(min, max, ticks, 1.0);
    QCOMPARE(min.type(), type);
    QCOMPARE(max.type(), type);
    // To the digits shown, and for a double axis to the last bit of the loops.
    QVERIFY2(std::abs(min.toDouble() - lower) < 1e-9, qPrintable(bits(min.toDouble())));
    QVERIFY2(std::abs(max.toDouble() - upper) < 1e-9, qPrintable(bits(max.toDouble())));
    if (type == QVariant::Double) {
        QCOMPARE(bits(min.toDouble()), bits(counted.lower));
        QCOMPARE(bits(max.toDouble()), bits(counted.upper));
    }
}

void TestChartScale::unwidened_data()
{
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");

    QTest::newRow("dates") << QVariant(QDate(2012, 1, 1)) << QVariant(QDate(2012, 6, 1));
    QTest::newRow("times") << QVariant(QTime(1, 0)) << QVariant(QTime(2, 0));
    QTest::newRow("equal ends") << QVariant(30.0) << QVariant(30.0);
    QTest::newRow("int and double") << QVariant(1) << QVariant(6.0);
    QTest::newRow("no numeric reading") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::blue));
    QTest::newRow("invalid") << QVariant() << QVariant();
    QTest::newRow("int window past the largest int")
        << QVariant(2147483000) << QVariant(2147483647);
}

void TestChartScale::unwidened()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    const QVariant oldMin = min;
    const QVariant oldMax = max;
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(min, max, 7, 1.0);
    QCOMPARE(min, oldMin);
    QCOMPARE(max, oldMax);
}

void TestChartScale::pathological_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("widened");
    QTest::addColumn<double>("maxHeight");

    // No window exists: the limits stay.
    QTest::newRow("one interval across zero") << -3.0 << 4.0 << 1u << 1.0 << false << 0.0;
    QTest::newRow("NaN min") << nan << 4.0 << 7u << 1.0 << false << 0.0;
    QTest::newRow("NaN max") << 1.0 << nan << 7u << 1.0 << false << 0.0;
    QTest::newRow("infinite max") << 1.0 << inf << 7u << 1.0 << false << 0.0;
    QTest::newRow("infinite min") << -inf << 1.0 << 7u << 1.0 << false << 0.0;
    QTest::newRow("no intervals") << 1.0 << 6.0 << 0u << 1.0 << false << 0.0;
    QTest::newRow("min above max") << 6.0 << 1.0 << 7u << 1.0 << false << 0.0;
    QTest::newRow("span overflows") << -1e308 << 1e308 << 7u << 1.0 << false << 0.0;
    QTest::newRow("zero step") << 1.0 << 6.0 << 7u << 0.0 << false << 0.0;
    QTest::newRow("infinite step") << 1.0 << 6.0 << 7u << inf << false << 0.0;
    QTest::newRow("NaN step") << 1.0 << 6.0 << 7u << nan << false << 0.0;

    // Counts far too long to run one addition at a time: a window all the same.
    QTest::newRow("1e12..1e12+1") << 1e12 << 1e12 + 1 << 7u << 1.0 << true << 1.5;
    QTest::newRow("-1e12-1..-1e12") << -1e12 - 1 << -1e12 << 7u << 1.0 << true << 1.5;
    QTest::newRow("top sum stalls past 2^53") << 1e17 << 1e17 + 32 << 7u << 1.0 << true << 64.0;
    QTest::newRow("interval sum stalls past 2^53") << 0.0 << 1e20 << 7u << 1.0 << true << 1.2e20;
    QTest::newRow("one interval far from zero") << 1e12 << 1e12 + 1 << 1u << 1.0 << true << 1.01e12;
    QTest::newRow("slow widening") << 1e9 << 1e12 << 5u << 1.0 << true << 1.0e12;
    QTest::newRow("many intervals") << 0.0 << 10.0 << 4000000000u << 1.0 << true << 12.01;
    QTest::newRow("tiny span") << 0.0 << 1e-310 << 7u << 1.0 << true << 1e-309;
    QTest::newRow("huge step") << 1.0 << 6.0 << 7u << 1e300 << true << 6.0;
    QTest::newRow("large values") << 123456789.125 << 123456790.5 << 7u << 1.0 << true << 2.2;
}

void TestChartScale::pathological()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(bool, widened);
    QFETCH(double, maxHeight);

    QVariant lower(min);
    QVariant upper(max);
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(lower, upper, ticks, step);
    if (!widened) {
        QCOMPARE(bits(lower.toDouble()), bits(min));
        QCOMPARE(bits(upper.toDouble()), bits(max));
        return;
    }
    QCOMPARE(lower.type(), QVariant::Double);
    QVERIFY(std::isfinite(lower.toDouble()));
    QVERIFY(std::isfinite(upper.toDouble()));
    QVERIFY2(lower.toDouble() <= min, qPrintable(bits(lower.toDouble())));
    QVERIFY2(upper.toDouble() >= max, qPrintable(bits(upper.toDouble())));
    QVERIFY(lower.toDouble() < upper.toDouble());
    QVERIFY2(upper.toDouble() - lower.toDouble() <= maxHeight,
             qPrintable(bits(upper.toDouble() - lower.toDouble())));
}

void TestChartScale::countedWindows_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // What the counting loops give when run addition by addition (10^8 to
    // 10^10 additions of a rounded interval: seconds each, so written down here).
    QTest::newRow("1.2e8, interval 0.3")
        << 123456789.125 << 123456790.5 << 7u << 1.0 << 123456789.06572384 << 123456791.16572383;
    QTest::newRow("1e9, interval 0.2")
        << 1e9 << 1e9 + 1 << 7u << 1.0 << 999999999.83031642 << 1000000001.2303164;
    QTest::newRow("4e8, interval 0.2")
        << 400000000.3 << 400000000.9 << 5u << 1.0 << 400000000.16990578 << 400000001.16990578;
    QTest::newRow("7.6e6, interval 0.003")
        << 7654321.01 << 7654321.02 << 4u << 1.0 << 7654321.0089632068 << 7654321.0209632069;

    // Other starting steps, in 70,000 to 1,100,000 additions, most of them
    // passes that widen the interval.
    QTest::newRow("11763..102353.6, 4, step 0.3")
        << 11763.0 << 102353.6 << 4u << 0.3 << 0.0 << 102353.99999984525;
    QTest::newRow("-10938..13891, 5, step 0.1")
        << -10938.0 << 13891.0 << 5u << 0.1 << -10938.000000004729 << 16407.000000007094;
    QTest::newRow("27809.5834..47806.7799, 1, step 0.1")
        << 27809.5834 << 47806.7799 << 1u << 0.1 << 23903.399999932652 << 47806.799999865303;
    QTest::newRow("100166.196..362171.881, 5, step 0.7")
        << 100166.196 << 362171.881 << 5u << 0.7 << 60362.399999909336 << 362174.3999994559;
    QTest::newRow("-161734.56..43266.93, 6, step 0.05")
        << -161734.56 << 43266.93 << 6u << 0.05 << -161734.60000043846 << 80867.300000219213;
}

void TestChartScale::countedWindows()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(double, lower);
    QFETCH(double, upper);

    QVariant first(min);
    QVariant last(max);
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(first, last, ticks, step);
    QCOMPARE(bits(first.toDouble()), bits(lower));
    QCOMPARE(bits(last.toDouble()), bits(upper));
}

void TestChartScale::matchesCountingLoops_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    QTest::addColumn<quint64>("exactWithin");

    // Steps that are whole numbers once scaled by a power of two keep every
    // sum of the widening exact, and the result equals the loops' even where
    // the additions are past the budget.
    addRandomAxes(20121222, {1.0, 1.0, 1.0, 0.5, 2.0, 0.25, 10.0}, countBudget);
    // Other steps: the loops' result within the budget of additions.
    addRandomAxes(20121223, {0.1, 0.3, 0.05, 0.7}, exactBudget);
}

void TestChartScale::matchesCountingLoops()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(quint64, exactWithin);

    const Window counted = countedWindow(min, max, ticks, step, countBudget);
    if (!counted.ended)
        QSKIP("the counting loops take too long here");

    QVariant lower(min);
    QVariant upper(max);
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(lower, upper, ticks, step);
    if (counted.additions <= exactWithin) {
        QCOMPARE(bits(lower.toDouble()), bits(counted.lower));
        QCOMPARE(bits(upper.toDouble()), bits(counted.upper));
        return;
    }
    // Past the budget a long widening is cut short: still a window that holds
    // the axis, and not much wider than the loops' one.
    QVERIFY2(lower.toDouble() <= min, qPrintable(bits(lower.toDouble())));
    QVERIFY2(upper.toDouble() >= max, qPrintable(bits(upper.toDouble())));
    QVERIFY2(upper.toDouble() - lower.toDouble() <= 2.0 * (counted.upper - counted.lower),
             qPrintable(bits(upper.toDouble() - lower.toDouble())));
}

void TestChartScale::longCounts_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("pastBudget");

    // Within the budget: the loops' own window, to the last bit.
    QTest::newRow("-1822.74..-1726.20, 1, step 0.001: one pass of 96,541 additions")
        << -1822.74 << -1726.20 << 1u << 0.001 << false;
    QTest::newRow("-27445.99..-26032.77, 6, step 0.001: 70 level passes, ended by rounding")
        << -27445.994002865871 << -26032.765451527615 << 6u << 0.001 << false;
    QTest::newRow("380000.1..380000.8, 7: a top of 1.9 million additions")
        << 380000.1 << 380000.8 << 7u << 1.0 << false;
    QTest::newRow("100000..1000000, 5: 20,001 passes")
        << 100000.0 << 1000000.0 << 5u << 1.0 << false;

    // Past it, each spending the budget in another part of the loops.
    QTest::newRow("-1822.7359..-1726.2031, 1, step 0.001: 1.7 million level passes, then zero")
        << -1822.7359234637904 << -1726.203085972667 << 1u << 0.001 << true;
    QTest::newRow("-29745.17..-26737.45, 2, step 0.001: level passes until the count drops")
        << -29745.165536675417 << -26737.448390960839 << 2u << 0.001 << true;
    QTest::newRow("-11630.04..-1833.31, 4, step 0.001: level passes until the top reaches zero")
        << -11630.044900000001 << -1833.3108999999999 << 4u << 0.001 << true;
    QTest::newRow("-403564.66..-372774.48, 5, step 0.001: 6 million steps, then 4 level passes")
        << -403564.65969356801 << -372774.4781635782 << 5u << 0.001 << true;
    QTest::newRow("-600190.11..-583731.18, 6, step 0.001: 2.7 million steps, then 3 level passes")
        << -600190.10622379475 << -583731.17943917599 << 6u << 0.001 << true;
    QTest::newRow("10..2000010.5, 1, step 0.7: an interval of 2.9 million steps")
        << 10.0 << 2000010.5 << 1u << 0.7 << true;
    QTest::newRow("1234567.8..1234568.3, 7: a top of 15 million additions")
        << 1234567.8 << 1234568.3 << 7u << 1.0 << true;
    QTest::newRow("88100..88102, 1, step 0.001: 107 passes of 44,000 additions")
        << 88100.0 << 88102.0 << 1u << 0.001 << true;
    QTest::newRow("12713..2468489, 4, step 0.05: 63,565 passes")
        << 12713.0 << 2468489.0 << 4u << 0.05 << true;
    QTest::newRow("-0.25..0.255, 5000000: a slide of 2.5 million intervals")
        << -0.25 << 0.255 << 5000000u << 1.0 << true;
}

void TestChartScale::longCounts()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(bool, pastBudget);

    const Window loops = countedWindow(min, max, ticks, step);
    QCOMPARE(loops.additions > exactBudget, pastBudget);
    double lower = 0.0;
    double upper = 0.0;
    QVERIFY(niceWindow(min, max, ticks, step, &lower, &upper));
    if (!pastBudget) {
        QCOMPARE(bits(lower), bits(loops.lower));
        QCOMPARE(bits(upper), bits(loops.upper));
        return;
    }

    QVERIFY2(lower <= min, qPrintable(bits(lower)));
    QVERIFY2(upper >= max, qPrintable(bits(upper)));
    // Ticks intervals of a whole number of steps: an interval is a sum of up
    // to six million steps, each rounded by half an ulp at most, so the count
    // of steps is whole to within 1e-8 of itself.
    const double steps = (upper - lower) / (ticks * loops.step);
    QVERIFY2(std::abs(steps - std::round(steps)) <= 1e-8 * steps, qPrintable(bits(steps)));
    // Close: within 1e-6 of the window height, a millionth of the chart and
    // far below a pixel. Past the budget the window widens by many steps and
    // slides by many intervals in one product each, where the loops round
    // every sum, and skips the passes that only that rounding could end; here
    // that moves an end by 8e-8 of the height at the most (one step of 0.05 in
    // a window of 2.5 million).
    const double height = loops.upper - loops.lower;
    QVERIFY2(std::abs(lower - loops.lower) <= 1e-6 * height,
             qPrintable(bits(lower) + QLatin1String(" for ") + bits(loops.lower)));
    QVERIFY2(std::abs(upper - loops.upper) <= 1e-6 * height,
             qPrintable(bits(upper) + QLatin1String(" for ") + bits(loops.upper)));
}

void TestChartScale::resultDialogData_data()
{
    QTest::addColumn<bool>("nice");
    QTest::addColumn<QVariant>("xMin");
    QTest::addColumn<QVariant>("xMax");
    QTest::addColumn<QVariant>("yMin");
    QTest::addColumn<QVariant>("yMax");

    QTest::newRow("nice") << true << QVariant(0) << QVariant(6) << QVariant(24.0) << QVariant(38.0);
    QTest::newRow("cells") << false << QVariant(1) << QVariant(6) << QVariant(25.929)
                           << QVariant(33.293);
}

void TestChartScale::resultDialogData()
{
    QFETCH(bool, nice);
    QFETCH(QVariant, xMin);
    QFETCH(QVariant, xMax);
    QFETCH(QVariant, yMin);
    QFETCH(QVariant, yMax);

    ChartXYScale scale(nullptr);
    QStandardItemModel *model = monthModel(&scale, resultValues);
    scale.setAutoView(true);
    scale.setNiceLimit(nice);
    scale.updateLimit(model, 3, 7);

    const ChartXYLimit expected(ChartXYLimitAxis(xMin, xMax), ChartXYLimitAxis(yMin, yMax));
    QCOMPARE(scale.view().x().min().type(), QVariant::Int);
    QCOMPARE(scale.view().y().min().type(), QVariant::Double);
    QVERIFY(scale.view() == expected);
    // Mixed types have no common type, so the second set follows.
    QVERIFY(scale.limit() == expected);
}

void TestChartScale::switchesOff()
{
    ChartXYScale scale(nullptr);
    QStandardItemModel *model = monthModel(&scale, resultValues);
    scale.setNiceLimit(true);
    scale.updateLimit(model, 3, 7);
    QVERIFY(scale.view() == ChartXYLimit());
    QVERIFY(scale.limit() == ChartXYLimit());
}

void TestChartScale::autoLimitOnly()
{
    ChartXYScale scale(nullptr);
    QStandardItemModel *model = monthModel(&scale, resultValues);
    scale.setAutoLimit(true);

    // The view has no type yet, so it follows.
    scale.updateLimit(model, 3, 7);
    const ChartXYLimit cells(ChartXYLimitAxis(1, 6), ChartXYLimitAxis(25.929, 33.293));
    QVERIFY(scale.limit() == cells);
    QVERIFY(scale.view() == cells);

    // An all-double view of the same type as an all-double limit stays put.
    QStandardItemModel doubles(2, 2);
    doubles.setData(doubles.index(0, 0), 1.0);
    doubles.setData(doubles.index(1, 0), 2.0);
    doubles.setData(doubles.index(0, 1), 3.0);
    doubles.setData(doubles.index(1, 1), 4.0);
    const ChartXYLimit drawn(ChartXYLimitAxis(0.0, 10.0), ChartXYLimitAxis(0.0, 10.0));
    scale.setView(drawn);
    scale.updateLimit(&doubles, 3, 7);
    QVERIFY(scale.limit() == ChartXYLimit(ChartXYLimitAxis(1.0, 2.0), ChartXYLimitAxis(3.0, 4.0)));
    QVERIFY(scale.view() == drawn);
}

void TestChartScale::extremes_data()
{
    QTest::addColumn<QVariantList>("column");
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");

    QTest::newRow("equal values") << QVariantList {30.0, 30.0, 30.0} << QVariant(30.0)
                                  << QVariant(30.0);
    QTest::newRow("first of equals stays")
        << QVariantList {2, 2.0, 1.0, 1} << QVariant(1.0) << QVariant(2);
    QTest::newRow("invalid after positives")
        << QVariantList {5, QVariant(), 7} << QVariant(7) << QVariant(7);
    QTest::newRow("invalid after negatives")
        << QVariantList {-5, QVariant(), -7} << QVariant(-7) << QVariant(-7);
}

void TestChartScale::extremes()
{
    QFETCH(QVariantList, column);
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);

    QStandardItemModel model(column.size(), 2);
    for (int row = 0; row < column.size(); ++row) {
        model.setData(model.index(row, 0), column.at(row));
        model.setData(model.index(row, 1), column.at(row));
    }
    ChartXYScale scale(nullptr);
    scale.setAutoView(true);
    scale.setNiceLimit(true); // equal or mixed ends are not widened
    scale.updateLimit(&model, 3, 7);
    QCOMPARE(scale.view().x().min(), min);
    QCOMPARE(scale.view().x().min().type(), min.type());
    QCOMPARE(scale.view().x().max(), max);
    QCOMPARE(scale.view().x().max().type(), max.type());
    QCOMPARE(scale.view().y().min(), min);
    QCOMPARE(scale.view().y().max(), max);
}

void TestChartScale::noModel()
{
    ChartXYScale scale(nullptr);
    scale.setAutoView(true);
    scale.setAutoLimit(true);
    const ChartXYLimit drawn(ChartXYLimitAxis(0, 6), ChartXYLimitAxis(24.0, 38.0));
    scale.setView(drawn);
    scale.updateLimit(nullptr, 3, 7);
    QVERIFY(scale.view() == drawn);

    QStandardItemModel empty(0, 2);
    scale.updateLimit(&empty, 3, 7);
    QVERIFY(scale.view() == ChartXYLimit());
    QCOMPARE(scale.view().type(), QVariant::Invalid);
}

void TestChartScale::setLimitAndView()
{
    const ChartXYLimit doubles(ChartXYLimitAxis(0.0, 1.0), ChartXYLimitAxis(2.0, 3.0));
    const ChartXYLimit otherDoubles(ChartXYLimitAxis(5.0, 6.0), ChartXYLimitAxis(7.0, 8.0));
    const ChartXYLimit ints(ChartXYLimitAxis(10, 11), ChartXYLimitAxis(12, 13));

    ChartXYScale scale(nullptr);
    scale.setView(doubles); // limit has no type: it follows
    QVERIFY(scale.limit() == doubles);
    scale.setView(otherDoubles); // same type on both sides: limit stays
    QVERIFY(scale.limit() == doubles);
    scale.setLimit(ints); // the types differ: view follows
    QVERIFY(scale.view() == ints);
    QCOMPARE(scale.type(), QVariant::Int);
    QVERIFY(scale.canConvert(QVariant::Double));
    scale.setLimit(doubles);
    QVERIFY(scale.view() == doubles);
}

QTEST_GUILESS_MAIN(TestChartScale)

#include "tst_chartscale.moc"
