#include "chartxynicewindow.h"
#include "chartxyscale.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const double unknown = qQNaN();

// The step the loops count in: the starting step, divided by ten while
// `ticks` steps exceed the span.
double fallenStep(double min, double max, uint ticks, double step)
{
    while (ticks * step > max - min) {
        const double smaller = step / 10.0;
        if (!(smaller > 0.0))
            break;
        step = smaller;
    }
    return step;
}

struct Window
{
    bool ended = false; // the loops found it within the additions they were allowed
    double lower = unknown;
    double upper = unknown;
    double interval = 0.0; // the loops' interval where they ended or gave up
    quint64 additions = 0;
};

// The counting loops exactly as the window is defined, addition by addition,
// with no budget; given up after `giveUpAfter` additions only where asked, so
// that random axes that would count for minutes end in time.
Window countedWindow(double min, double max, uint ticks, double step,
                     quint64 giveUpAfter = std::numeric_limits<quint64>::max())
{
    const double intervals = ticks;
    const double span = max - min;
    step = fallenStep(min, max, ticks, step);
    quint64 additions = 0;
    double interval = 0.0;
    double height = 0.0; // intervals * interval
    const auto givenUp = [&] { return ++additions > giveUpAfter; };
    if (span > 0.0) {
        do {
            interval = interval + step;
            height = intervals * interval;
            if (givenUp())
                return {false, unknown, unknown, interval, additions};
        } while (height < span);
    }
    double top = max;
    double bottom = min;
    for (;;) {
        top = top >= 0.0 ? 0.0 : bottom;
        while (max > top) {
            top = top + interval;
            if (givenUp())
                return {false, unknown, unknown, interval, additions};
        }
        bottom = top - height;
        if (min >= bottom)
            break;
        interval = interval + step;
        height = intervals * interval;
        if (givenUp())
            return {false, unknown, unknown, interval, additions};
    }
    while (min >= bottom + interval) {
        bottom = bottom + interval;
        top = top + interval;
        if (givenUp())
            return {false, unknown, unknown, interval, additions};
    }
    return {true, bottom, top, interval, additions};
}

QString bits(double value)
{
    return QString::number(value, 'g', 17);
}

double unitInLastPlace(double value)
{
    return std::nextafter(std::abs(value), qInf()) - std::abs(value);
}

// How far rounding may move an interval worked out from the ends of a window:
// the bottom is the top less the intervals' product, and either end takes up
// to `ticks` more sums as the window slides, each by a unit in its last place.
double endsRounding(uint ticks, double lower, double upper)
{
    return (ticks + 4.0) * unitInLastPlace(std::fmax(std::abs(lower), std::abs(upper))) / ticks;
}

// The first of the header's points past the budget, for axes whose loops end
// at all: empty where the window keeps it, else what it misses. A whole
// number of steps is as near as rounding allows: each of the interval's sums
// rounds by up to half a unit in its last place.
QString shapeFault(double min, double max, uint ticks, double step, double lower, double upper)
{
    if (!(lower <= min && upper >= max))
        return QStringLiteral("it does not hold min ... max");
    const double interval = (upper - lower) / ticks;
    const double rounding = endsRounding(ticks, lower, upper);
    if (!(min - lower < interval + rounding))
        return QStringLiteral("its bottom is an interval or more below min");
    const double fallen = fallenStep(min, max, ticks, step);
    const double steps = interval / fallen;
    const double whole = std::round(steps);
    if (!(whole >= 1.0 && std::abs(steps - whole) <= steps * steps * 0x1p-53 + rounding / fallen))
        return QStringLiteral("its interval is %1 steps").arg(bits(steps));
    return {};
}

// The header's other two points past the budget: how the window may differ
// from the loops' one, `loops`, or, where they gave up, from where they had
// got to. Empty where it keeps them, else how it differs.
QString differenceFault(double min, double max, uint ticks, double step, double lower, double upper,
                        const Window &loops)
{
    if (lower == loops.lower && upper == loops.upper)
        return {};
    const double interval = (upper - lower) / ticks;
    const double theirs = loops.interval;
    const double rounding = endsRounding(ticks, lower, upper) +
        (std::isfinite(loops.lower) ? endsRounding(ticks, loops.lower, loops.upper) : 0.0);
    const double narrowest = max < 0.0 ? theirs * (1.0 - 1e-6) : theirs;
    if (interval < narrowest - rounding)
        return QStringLiteral("an interval of %1 for their %2").arg(bits(interval), bits(theirs));
    if (!loops.ended)
        return {}; // theirs would widen further
    const double fallen = fallenStep(min, max, ticks, step);
    double widest = 2.0 * theirs + fallen;
    if (ticks == 1 && max < 0.0)
        widest = std::fmax(widest, -min + fallen);
    if (interval > widest + rounding)
        return QStringLiteral("an interval of %1, more than twice their %2")
            .arg(bits(interval), bits(theirs));
    if (max >= 0.0 && std::isfinite(loops.lower) && !(interval > theirs + rounding))
        return QStringLiteral("%1 ... %2 for their %3 ... %4, and no wider")
            .arg(bits(lower), bits(upper), bits(loops.lower), bits(loops.upper));
    return {};
}

// All three points: empty where the window past the budget keeps them.
QString pastBudgetFault(double min, double max, uint ticks, double step, double lower, double upper,
                        const Window &loops)
{
    const QString shape = shapeFault(min, max, ticks, step, lower, upper);
    return shape.isEmpty() ? differenceFault(min, max, ticks, step, lower, upper, loops) : shape;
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

// Additions after which the reference loops give up on a random axis, so that
// no test takes long.
const quint64 countLimit = 20000000;

const QVector<double> resultValues = {33.293, 31.669, 30.125, 28.656, 27.258, 25.929};

// Random axes, narrow and wide, near zero and far from it, with a starting
// step drawn from `steps`.
void addRandomAxes(quint32 seed, const QVector<double> &steps)
{
    QRandomGenerator random(seed);
    for (int row = 0; row < 3000; ++row) {
        const double magnitude = std::pow(10.0, random.bounded(-3.0) + random.bounded(9.0));
        const double digits = std::pow(10.0, double(random.bounded(5)));
        double min = std::round((random.bounded(2.0) - 1.0) * magnitude * digits) / digits;
        double max = std::round((random.bounded(2.0) - 1.0) * magnitude * digits) / digits;
        if (row % 3 == 0) // narrow windows far from zero: long counts from zero
            max = min + std::round(random.bounded(magnitude / 1000.0) * digits + 1) / digits;
        if (min > max)
            std::swap(min, max);
        const uint ticks = 1 + random.bounded(12u);
        if (min == max || (ticks == 1 && min < 0 && max > 0))
            continue;
        const double step = steps.at(random.bounded(steps.size()));
        QTest::addRow("%d: %s..%s, %u, step %s", row, qPrintable(bits(min)), qPrintable(bits(max)),
                      ticks, qPrintable(bits(step)))
            << min << max << ticks << step;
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
    void matchesCountingLoops_data();
    void matchesCountingLoops();
    void longCounts_data();
    void longCounts();
    void farPastBudget_data();
    void farPastBudget();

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
    const double inf = qInf();
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("widened");

    // No window exists: the limits stay.
    QTest::newRow("one interval across zero") << -3.0 << 4.0 << 1u << 1.0 << false;
    QTest::newRow("NaN min") << qQNaN() << 4.0 << 7u << 1.0 << false;
    QTest::newRow("NaN max") << 1.0 << qQNaN() << 7u << 1.0 << false;
    QTest::newRow("infinite max") << 1.0 << inf << 7u << 1.0 << false;
    QTest::newRow("infinite min") << -inf << 1.0 << 7u << 1.0 << false;
    QTest::newRow("no intervals") << 1.0 << 6.0 << 0u << 1.0 << false;
    QTest::newRow("min above max") << 6.0 << 1.0 << 7u << 1.0 << false;
    QTest::newRow("span overflows") << -1e308 << 1e308 << 7u << 1.0 << false;
    QTest::newRow("zero step") << 1.0 << 6.0 << 7u << 0.0 << false;
    QTest::newRow("infinite step") << 1.0 << 6.0 << 7u << inf << false;
    QTest::newRow("NaN step") << 1.0 << 6.0 << 7u << qQNaN() << false;

    // Odd axes that the loops end in a few additions: their window.
    QTest::newRow("-1e12-1..-1e12") << -1e12 - 1 << -1e12 << 7u << 1.0 << true;
    QTest::newRow("tiny span") << 0.0 << 1e-310 << 7u << 1.0 << true;
    QTest::newRow("huge step") << 1.0 << 6.0 << 7u << 1e300 << true;
}

void TestChartScale::pathological()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(bool, widened);

    QVariant lower(min);
    QVariant upper(max);
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(lower, upper, ticks, step);
    if (!widened) {
        QCOMPARE(bits(lower.toDouble()), bits(min));
        QCOMPARE(bits(upper.toDouble()), bits(max));
        return;
    }
    const Window loops = countedWindow(min, max, ticks, step, niceWindowAdditionBudget);
    QVERIFY(loops.ended);
    QCOMPARE(lower.type(), QVariant::Double);
    QCOMPARE(bits(lower.toDouble()), bits(loops.lower));
    QCOMPARE(bits(upper.toDouble()), bits(loops.upper));
}

void TestChartScale::matchesCountingLoops_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");

    // Steps whose sums are exact (whole numbers once scaled by a power of
    // two), then steps whose sums round.
    addRandomAxes(20121222, {1.0, 1.0, 1.0, 0.5, 2.0, 0.25, 10.0});
    addRandomAxes(20121223, {0.1, 0.3, 0.05, 0.7});
}

void TestChartScale::matchesCountingLoops()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);

    const Window loops = countedWindow(min, max, ticks, step, countLimit);
    QVariant lower(min);
    QVariant upper(max);
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(lower, upper, ticks, step);
    if (loops.ended && loops.additions <= niceWindowAdditionBudget) {
        QCOMPARE(bits(lower.toDouble()), bits(loops.lower));
        QCOMPARE(bits(upper.toDouble()), bits(loops.upper));
        return;
    }
    const QString fault =
        pastBudgetFault(min, max, ticks, step, lower.toDouble(), upper.toDouble(), loops);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestChartScale::longCounts_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("pastBudget");
    // The loops' window where counting it here would take seconds: written
    // down from a run of the loops (10^8 to 10^12 additions), or, where every
    // sum is exact, worked out by hand; unknown where the loops run here.
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // Within the budget: the loops' own window, to the last bit.
    QTest::newRow("-1822.74..-1726.20, 1, step 0.001: one pass of 96,541 additions")
        << -1822.74 << -1726.20 << 1u << 0.001 << false << unknown << unknown;
    QTest::newRow("-27445.99..-26032.77, 6, step 0.001: 70 level passes, ended by rounding")
        << -27445.994002865871 << -26032.765451527615 << 6u << 0.001 << false << unknown << unknown;
    QTest::newRow("380000.1..380000.8, 7: a top of 1.9 million additions")
        << 380000.1 << 380000.8 << 7u << 1.0 << false << unknown << unknown;
    QTest::newRow("100000..1000000, 5: 20,001 passes")
        << 100000.0 << 1000000.0 << 5u << 1.0 << false << unknown << unknown;
    // Other starting steps, in 70,000 to 1,100,000 additions, most of them
    // passes that widen the interval.
    QTest::newRow("11763..102353.6, 4, step 0.3")
        << 11763.0 << 102353.6 << 4u << 0.3 << false << 0.0 << 102353.99999984525;
    QTest::newRow("-10938..13891, 5, step 0.1")
        << -10938.0 << 13891.0 << 5u << 0.1 << false << -10938.000000004729 << 16407.000000007094;
    QTest::newRow("27809.5834..47806.7799, 1, step 0.1")
        << 27809.5834 << 47806.7799 << 1u << 0.1 << false << 23903.399999932652
        << 47806.799999865303;
    QTest::newRow("100166.196..362171.881, 5, step 0.7")
        << 100166.196 << 362171.881 << 5u << 0.7 << false << 60362.399999909336
        << 362174.3999994559;
    QTest::newRow("-161734.56..43266.93, 6, step 0.05")
        << -161734.56 << 43266.93 << 6u << 0.05 << false << -161734.60000043846
        << 80867.300000219213;

    // Past it, each spending the budget in another part of the loops: the
    // loops' window.
    QTest::newRow("10..2000010.5, 1, step 0.7: an interval of 2.9 million steps")
        << 10.0 << 2000010.5 << 1u << 0.7 << true << unknown << unknown;
    QTest::newRow("1234567.8..1234568.3, 7: a top of 15 million additions")
        << 1234567.8 << 1234568.3 << 7u << 1.0 << true << unknown << unknown;
    QTest::newRow("88100..88102, 1, step 0.001: 107 passes of 44,000 additions")
        << 88100.0 << 88102.0 << 1u << 0.001 << true << unknown << unknown;
    QTest::newRow("12713..2468489, 4, step 0.05: 63,565 passes")
        << 12713.0 << 2468489.0 << 4u << 0.05 << true << unknown << unknown;
    QTest::newRow("-0.25..0.255, 5000000: a slide of 2.5 million intervals")
        << -0.25 << 0.255 << 5000000u << 1.0 << true << unknown << unknown;
    QTest::newRow("-1..2, 4000000, step 2^-22: a slide of 854,272 intervals that ends on min")
        << -1.0 << 2.0 << 4000000u << 0x1p-22 << true << unknown << unknown;
    QTest::newRow("123456789.125..123456790.5, 7: interval 0.3, a top of 4e8 additions")
        << 123456789.125 << 123456790.5 << 7u << 1.0 << true << 123456789.06572384
        << 123456791.16572383;
    QTest::newRow("1e9..1e9+1, 7: interval 0.2, a top of 5e9 additions")
        << 1e9 << 1e9 + 1 << 7u << 1.0 << true << 999999999.83031642 << 1000000001.2303164;
    QTest::newRow("400000000.3..400000000.9, 5: interval 0.2, a top of 2e9 additions")
        << 400000000.3 << 400000000.9 << 5u << 1.0 << true << 400000000.16990578
        << 400000001.16990578;
    QTest::newRow("7654321.01..7654321.02, 4: interval 0.003, a top of 2.6e9 additions")
        << 7654321.01 << 7654321.02 << 4u << 1.0 << true << 7654321.0089632068
        << 7654321.0209632069;
    QTest::newRow("554348012576.666..554351399672.626, 7, step 0.7: 143 passes of tops of a "
                  "million sums far from zero")
        << 554348012576.666 << 554351399672.626 << 7u << 0.7 << true << 554348012409.0947
        << 554351400205.3948;
    QTest::newRow("1e12..1e12+1, 1: a top of 1e12 whole steps")
        << 1e12 << 1e12 + 1 << 1u << 1.0 << true << 1e12 << 1e12 + 1;
    QTest::newRow("1e9..1e12, 5: an interval of 2e11 whole steps")
        << 1e9 << 1e12 << 5u << 1.0 << true << 0.0 << 1e12;

    // Past it, below zero, where each pass counts from the bottom of the one
    // before: the loops' window, or one near it.
    QTest::newRow("-1822.7359..-1726.2031, 1, step 0.001: 1.7 million level passes, then zero")
        << -1822.7359234637904 << -1726.203085972667 << 1u << 0.001 << true << unknown << unknown;
    QTest::newRow("-29745.17..-26737.45, 2, step 0.001: level passes until the count drops")
        << -29745.165536675417 << -26737.448390960839 << 2u << 0.001 << true << unknown << unknown;
    QTest::newRow("-11630.04..-1833.31, 4, step 0.001: level passes until the top reaches zero")
        << -11630.044900000001 << -1833.3108999999999 << 4u << 0.001 << true << unknown << unknown;
    QTest::newRow("-403564.66..-372774.48, 5, step 0.001: 6 million steps, then 4 level passes")
        << -403564.65969356801 << -372774.4781635782 << 5u << 0.001 << true << unknown << unknown;
    QTest::newRow("-600190.11..-583731.18, 6, step 0.001: 2.7 million steps, then 3 level passes")
        << -600190.10622379475 << -583731.17943917599 << 6u << 0.001 << true << unknown << unknown;
    QTest::newRow("-21690826..-12499264, 8, step 0.01: 16 million level passes, whose rounding "
                  "moves the bottom by 7e-10 of the height")
        << -21690826.0 << -12499264.0 << 8u << 0.01 << true << -23003906.283670828
        << -12499263.955103926;
    QTest::newRow("-12231221.4814..-5826007.5088, 4, step 0.003: 178 million level passes, "
                  "which end an interval lower")
        << -12231221.4814 << -5826007.5088 << 4u << 0.003 << true << -14366292.808453387
        << -5826007.500239823;
    QTest::newRow("-2957189..-483966, 3, step 0.003: 54 million level passes, whose top "
                  "reaches zero a step later")
        << -2957189.0 << -483966.0 << 3u << 0.003 << true << -2957189.013188754 << 0.0;

    // Past it, where the rounding of the loops' sums ends a pass that the
    // finish skips: a wider window.
    QTest::newRow("0..32673.568, 6, step 0.001: min at zero, 15,740 passes from zero, the "
                  "last ended by rounding")
        << 0.0 << 32673.568 << 6u << 0.001 << true << unknown << unknown;
    QTest::newRow("-3539560.24..-1531087.379, 3, step 0.3: 98,535 level passes, the last ended "
                  "by rounding")
        << -3539560.24 << -1531087.379 << 3u << 0.3 << true << unknown << unknown;
    QTest::newRow("-1057085579011.737..-1057082026686.499, 2, step 0.1: 159,180 level passes, "
                  "the last ended by rounding, nearly twice as wide")
        << -1057085579011.737 << -1057082026686.499 << 2u << 0.1 << true << unknown << unknown;
    QTest::newRow("-6428128.11..-3506544.56, 3, step 0.01: 7.5 million level passes, the last "
                  "ended by rounding")
        << -6428128.11 << -3506544.56 << 3u << 0.01 << true << -6428128.11 << -3282400.077526428;
    QTest::newRow("225068090174.61..225068356081.085, 2, step 0.1: tops of 1.7 million sums "
                  "far from zero, which end a pass by rounding")
        << 225068090174.61 << 225068356081.085 << 2u << 0.1 << true << 225068089950.9378
        << 225068356161.9378;
}

void TestChartScale::longCounts()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(bool, pastBudget);
    QFETCH(double, lower);
    QFETCH(double, upper);

    const Window withinBudget = countedWindow(min, max, ticks, step, niceWindowAdditionBudget);
    QCOMPARE(!withinBudget.ended, pastBudget);
    const Window loops = std::isnan(lower) ? countedWindow(min, max, ticks, step)
                                           : Window {true, lower, upper, (upper - lower) / ticks};
    double first = 0.0;
    double last = 0.0;
    QVERIFY(niceWindow(min, max, ticks, step, &first, &last));
    if (!pastBudget) {
        QCOMPARE(bits(first), bits(loops.lower));
        QCOMPARE(bits(last), bits(loops.upper));
        return;
    }
    const QString fault = pastBudgetFault(min, max, ticks, step, first, last, loops);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestChartScale::farPastBudget_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
    // The steps in the loops' interval, worked out by hand; 0 where the loops
    // never end, as their sums stop growing.
    QTest::addColumn<int>("loopsSteps");

    QTest::newRow("1e12..1e12+1, 7: a top of 5e12 additions") << 1e12 << 1e12 + 1 << 7u << 1.0 << 2;
    QTest::newRow("0..10, 4,000,000,000: a top of 3.3e9 additions and a slide of 6.7e8")
        << 0.0 << 10.0 << 4000000000u << 1.0 << 3;
    QTest::newRow("1e17..1e17+32, 7: the top's sums stop growing past 2^53")
        << 1e17 << 1e17 + 32 << 7u << 1.0 << 0;
    QTest::newRow("0..1e20, 7: the interval's sums stop growing past 2^53")
        << 0.0 << 1e20 << 7u << 1.0 << 0;
    QTest::newRow("1..6, 7, step 1.2e-138: the interval's sums stop growing")
        << 1.0 << 6.0 << 7u << 1.2e-138 << 0;
}

void TestChartScale::farPastBudget()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(int, loopsSteps);

    QVERIFY(!countedWindow(min, max, ticks, step, niceWindowAdditionBudget).ended);
    double lower = 0.0;
    double upper = 0.0;
    QVERIFY(niceWindow(min, max, ticks, step, &lower, &upper));
    QVERIFY(std::isfinite(lower) && std::isfinite(upper));
    QVERIFY2(lower <= min && upper >= max,
             qPrintable(bits(lower) + QLatin1String(" ... ") + bits(upper)));
    if (loopsSteps == 0)
        return; // where the loops never end, that is all
    Window loops;
    loops.ended = true;
    const double fallen = fallenStep(min, max, ticks, step);
    for (int steps = 0; steps < loopsSteps; ++steps)
        loops.interval = loops.interval + fallen;
    const QString fault = pastBudgetFault(min, max, ticks, step, lower, upper, loops);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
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
