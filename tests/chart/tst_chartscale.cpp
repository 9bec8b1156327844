#include "chartxynicewindow.h"
#include "chartxyscale.h"
#include "nicewindowcheck.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

QString bits(double value)
{
    return QString::number(value, 'g', 17);
}

// Whole numbers min ... max whose span holds at least one unit per interval,
// so that the step 1 does not fall, and below 2^50, so that no sum of the
// loops rounds: the window they count, worked out in integers. For max below
// zero their one pass counts from min, and the window slides back to it. From
// zero, a window starts at the highest multiple of the interval at or below
// min, and the interval widens by 1 until it reaches max: across zero the
// windows that reach max only grow with the interval, so the least one is
// found by halving; above zero they are tried one by one, for `widenings` at
// most.
struct IntegerWindow
{
    bool found;
    qint64 lower;
    qint64 upper;
};

IntegerWindow integerWindow(qint64 min, qint64 max, qint64 ticks, qint64 widenings)
{
    const qint64 covering = (max - min + ticks - 1) / ticks;
    if (max < 0)
        return {true, min, min + ticks * covering};
    const auto below = [min](qint64 interval) {
        return min >= 0 ? min / interval : -((interval - 1 - min) / interval);
    };
    const auto reaches = [&](qint64 interval) {
        return (below(interval) + ticks) * interval >= max;
    };
    qint64 interval = covering;
    if (min < 0) {
        qint64 wide = std::max(max, -min); // reaches max
        while (interval < wide) {
            const qint64 middle = interval + (wide - interval) / 2;
            if (reaches(middle))
                wide = middle;
            else
                interval = middle + 1;
        }
    } else {
        while (!reaches(interval)) {
            if (interval - covering == widenings)
                return {false, 0, 0};
            ++interval;
        }
    }
    return {true, below(interval) * interval, (below(interval) + ticks) * interval};
}

// Whether no sum of the loops rounds: min and max whole multiples of a step
// that is a power of two, far enough below 2^53 steps.
bool exactSums(double min, double max, uint ticks, double step)
{
    const double fallen = fallenStep(min, max, ticks, step);
    int exponent = 0;
    const bool powerOfTwo = std::frexp(fallen, &exponent) == 0.5;
    const double limit = 0x1p48 * fallen;
    return powerOfTwo && std::floor(min / fallen) == min / fallen &&
        std::floor(max / fallen) == max / fallen && std::abs(min) < limit &&
        std::abs(max) < limit && ticks < 4096;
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
        const double step = steps.at(random.bounded(steps.size()));
        if (!niceWindowLoopsEnd(min, max, ticks, step))
            continue;
        QTest::addRow("%d: %s..%s, %u, step %s", row, qPrintable(bits(min)), qPrintable(bits(max)),
                      ticks, qPrintable(bits(step)))
            << min << max << ticks << step;
    }
}

// Whole numbers with the step 1, as integerWindow() takes them.
bool onWholeNumbers(double min, double max, uint ticks, double step)
{
    return step == 1.0 && std::floor(min) == min && std::floor(max) == max &&
        std::abs(min) < 0x1p50 && std::abs(max) < 0x1p50 && max - min >= ticks;
}

// Past the budget: a window, the one promised, and on whole numbers the
// window of the loops, none of whose sums rounds, where it widens a hundred
// times at most from zero above it: well within the first passes.
QString pastBudgetWindowFault(double min, double max, uint ticks, double step)
{
    double lower = 0.0;
    double upper = 0.0;
    if (!niceWindow(min, max, ticks, step, &lower, &upper))
        return QStringLiteral("niceWindow() returned false: no window");
    const QString fault = pastBudgetFault(min, max, ticks, step, lower, upper);
    if (!fault.isEmpty() || !onWholeNumbers(min, max, ticks, step))
        return fault;
    const IntegerWindow whole = integerWindow(qint64(min), qint64(max), ticks, 100);
    if (whole.found && (lower != whole.lower || upper != whole.upper))
        return QStringLiteral("%1 ... %2 for the whole numbers' %3 ... %4")
            .arg(bits(lower), bits(upper))
            .arg(whole.lower)
            .arg(whole.upper);
    return {};
}

#define VERIFY_PAST_BUDGET(min, max, ticks, step)                                                  \
    do {                                                                                           \
        const QString fault = pastBudgetWindowFault(min, max, ticks, step);                        \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                              \
    } while (false)

// Whether some window of the promised shape has its top at the largest
// double: the counts of intervals from zero to it that leave min in the
// lowest interval, with the doubles next to largest / count as the interval.
bool topmostWindowExists(double min, double max, uint ticks, double step)
{
    const double largest = std::numeric_limits<double>::max();
    const double fallen = fallenStep(min, max, ticks, step);
    // The counts at both ends of their range, 4,096 from each at most.
    const double from = std::fmax(std::floor(largest / (largest - min) * (ticks - 1.0)), ticks);
    const double to = std::ceil(largest / (largest - min) * ticks);
    QVector<double> counts;
    for (double count = from; count <= to && count < from + 4096.0; count += 1.0)
        counts.append(count);
    for (double count = to; count >= from && count > to - 4096.0 && count >= from + 4096.0;
         count -= 1.0)
        counts.append(count);
    for (const double count : qAsConst(counts)) {
        double interval = largest / count;
        for (int ulps = 0; ulps < 32; ++ulps)
            interval = std::nextafter(interval, HUGE_VAL);
        for (int ulps = 0; ulps < 64; ++ulps, interval = std::nextafter(interval, 0.0)) {
            if (interval / fallen < 0x1p53 && std::round(interval / fallen) * fallen != interval)
                continue;
            if (promisedWindowHolds(min, max, ticks, interval))
                return true;
        }
    }
    return false;
}

// The columns of an axis: min, max, the count of intervals and the starting step.
void addAxisColumns()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<double>("step");
}

void addAxisRow(const char *kind, int row, double min, double max, uint ticks, double step)
{
    QTest::addRow("%s %d: %s..%s, %u, step %s", kind, row, qPrintable(bits(min)),
                  qPrintable(bits(max)), ticks, qPrintable(bits(step)))
        << min << max << ticks << step;
}

// Random axes whose loops need more additions than the budget, of each way to
// spend it: tops counted from zero far from it, intervals of many steps below
// and across zero and in one interval, and many intervals.
void addPastBudgetAxes(quint32 seed)
{
    QRandomGenerator random(seed);
    const double steps[] = {1.0, 0.1, 0.3, 0.001, 0.7, 0.25};
    const auto uniform = [&](double from, double to) { return from + random.bounded(to - from); };
    // A few decimals at most, where that leaves it apart from zero.
    const auto decimal = [&](double value) {
        const double digits = std::pow(10.0, double(random.bounded(4)));
        const double rounded = std::round(value * digits) / digits;
        return rounded != 0.0 ? rounded : value;
    };
    // A step that many multiples of make one interval of span.
    const auto fine = [&](double span, uint ticks) {
        return span / ticks * std::pow(10.0, -uniform(7.0, 300.0));
    };
    for (int row = 0; row < 60; ++row) {
        const uint ticks = 1 + random.bounded(12u);
        const double step = steps[random.bounded(6)];

        // Each top from zero ten million sums or more.
        double min = decimal(std::pow(10.0, uniform(7.0, 15.0)));
        double max = min + std::fmax(1e-3, decimal(ticks * min / 2e7 * uniform(1e-6, 1.0)));
        addAxisRow("far above zero", row, min, max, ticks, step);

        min = -decimal(std::pow(10.0, uniform(-3.0, 12.0)));
        max = min * uniform(0.01, 0.99);
        addAxisRow("below zero", row, min, max, ticks, fine(max - min, ticks));

        const uint across = 2 + random.bounded(11u);
        min = -decimal(std::pow(10.0, uniform(-3.0, 12.0)));
        max = decimal(std::pow(10.0, uniform(-3.0, 12.0)));
        addAxisRow("across zero", row, min, max, across, fine(max - min, across));

        min = decimal(std::pow(10.0, uniform(7.0, 15.0)));
        max = min + std::fmax(1e-3, decimal(min / 2e7 * uniform(1e-6, 1.0)));
        addAxisRow("one interval above zero", row, min, max, 1, step);
        min = -decimal(std::pow(10.0, uniform(-3.0, 12.0)));
        max = min * uniform(0.01, 0.99);
        addAxisRow("one interval below zero", row, min, max, 1, fine(max - min, 1));

        // A few units in the last place wide.
        min = decimal(std::pow(10.0, uniform(-3.0, 15.0)));
        max = min;
        for (uint units = 1 + random.bounded(6u); units > 0; --units)
            max = std::nextafter(max, HUGE_VAL);
        addAxisRow("a few units wide", row, min, max, ticks, 1.0);

        // Ten million intervals or more, each counted at least once.
        const uint many = uint(uniform(1e7, 4.2e9));
        min = decimal(uniform(-1e6, 1e6));
        max = min + decimal(std::pow(10.0, uniform(-3.0, 8.0)));
        if (min < 0.0 && max > 0.0)
            max = std::fmax(max, -0.5 * min);
        addAxisRow("many intervals", row, min, max, many, 1.0);
    }
}

// Random whole-number axes with the step 1, past the budget in each way, that
// widen their interval a few times at most.
void addWholeAxes(quint32 seed)
{
    QRandomGenerator random(seed);
    const auto whole = [&](double from, double to) {
        return std::round(from + random.bounded(to - from));
    };
    const auto add = [](const char *kind, int row, double min, double max, uint ticks) {
        if (integerWindow(qint64(min), qint64(max), ticks, 100).found)
            addAxisRow(kind, row, min, max, ticks, 1.0);
    };
    for (int row = 0; row < 60; ++row) {
        const uint ticks = 1 + random.bounded(12u);
        // Tops of ten million sums or more, the interval 10,000 at most a
        // step, which seldom widens far.
        double min = whole(1e11, 1e14);
        add("whole, far above zero", row, min, min + whole(ticks, 1e4 * ticks * ticks), ticks);
        min = -whole(1e10, 1e14);
        add("whole, below zero", row, min, min + whole(2e7 * ticks, -0.99 * min), ticks);
        const uint across = 2 + random.bounded(11u);
        add("whole, across zero", row, -whole(1e9, 1e14), whole(1e9, 1e14), across);
        const uint many = uint(whole(2e7, 1e9));
        min = whole(0.0, 1e12);
        add("whole, many intervals", row, min, min + whole(many, 4.0 * many), many);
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
    void pastBudget_data();
    void pastBudget();
    void integerWindowReference_data();
    void integerWindowReference();
    void nextToLargest_data();
    void nextToLargest();
    void budgetEdge();
    void leastInterval_data();
    void leastInterval();

    void resultDialogData_data();
    void resultDialogData();
    void switchesOff();
    void autoLimitOnly();
    void extremes_data();
    void extremes();
    void noModel();
    void setLimitAndView();
    void equalLimitsKeepTheirType_data();
    void equalLimitsKeepTheirType();
    void extremesOfEverySeries();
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
    const CountedWindow counted = countedWindow(min.toDouble(), max.toDouble(), ticks, 1.0);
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
    addAxisColumns();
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
    const CountedWindow loops = countedWindow(min, max, ticks, step);
    QVERIFY(loops.ended);
    QCOMPARE(lower.type(), QVariant::Double);
    QCOMPARE(bits(lower.toDouble()), bits(loops.lower));
    QCOMPARE(bits(upper.toDouble()), bits(loops.upper));
}

void TestChartScale::matchesCountingLoops_data()
{
    addAxisColumns();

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

    // The loops given ten times the budget, so that no row takes long.
    const CountedWindow loops = countedWindow(min, max, ticks, step, 10);
    QVariant lower(min);
    QVariant upper(max);
    ChartXYScale scale(nullptr);
    scale.niceLimitAxis(lower, upper, ticks, step);
    if ((loops.ended && loops.additions <= niceWindowAdditionBudget) ||
        (loops.ended && exactSums(min, max, ticks, step))) {
        // Within the budget the loops' own window; past it as well where no
        // sum of theirs rounds.
        QCOMPARE(bits(lower.toDouble()), bits(loops.lower));
        QCOMPARE(bits(upper.toDouble()), bits(loops.upper));
        return;
    }
    VERIFY_PAST_BUDGET(min, max, ticks, step);
}

void TestChartScale::longCounts_data()
{
    addAxisColumns();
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
    // Other starting steps, in 70,000 to 1,100,000 additions, most of them
    // passes that widen the interval.
    QTest::newRow("11763..102353.6, 4, step 0.3") << 11763.0 << 102353.6 << 4u << 0.3 << false;
    QTest::newRow("-10938..13891, 5, step 0.1") << -10938.0 << 13891.0 << 5u << 0.1 << false;
    QTest::newRow("27809.5834..47806.7799, 1, step 0.1")
        << 27809.5834 << 47806.7799 << 1u << 0.1 << false;
    QTest::newRow("100166.196..362171.881, 5, step 0.7")
        << 100166.196 << 362171.881 << 5u << 0.7 << false;
    QTest::newRow("-161734.56..43266.93, 6, step 0.05")
        << -161734.56 << 43266.93 << 6u << 0.05 << false;

    // Past it, each spending the budget in another part of the loops.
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
    QTest::newRow("-1..2, 4000000, step 2^-22: a slide of 854,272 intervals that ends on min")
        << -1.0 << 2.0 << 4000000u << 0x1p-22 << true;
    QTest::newRow("123456789.125..123456790.5, 7: interval 0.3, a top of 4e8 additions")
        << 123456789.125 << 123456790.5 << 7u << 1.0 << true;
    QTest::newRow("1e9..1e9+1, 7: interval 0.2, a top of 5e9 additions")
        << 1e9 << 1e9 + 1 << 7u << 1.0 << true;
    QTest::newRow("400000000.3..400000000.9, 5: interval 0.2, a top of 2e9 additions")
        << 400000000.3 << 400000000.9 << 5u << 1.0 << true;
    QTest::newRow("7654321.01..7654321.02, 4: interval 0.003, a top of 2.6e9 additions")
        << 7654321.01 << 7654321.02 << 4u << 1.0 << true;
    QTest::newRow("554348012576.666..554351399672.626, 7, step 0.7: 143 passes of tops of a "
                  "million sums far from zero")
        << 554348012576.666 << 554351399672.626 << 7u << 0.7 << true;
    QTest::newRow("1e12..1e12+1, 1: a top of 1e12 whole steps")
        << 1e12 << 1e12 + 1 << 1u << 1.0 << true;
    QTest::newRow("1e9..1e12, 5: an interval of 2e11 whole steps")
        << 1e9 << 1e12 << 5u << 1.0 << true;

    // Past it, below zero, where each pass of the loops counts from the
    // bottom of the one before, which their rounding moves.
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
    QTest::newRow("-21690826..-12499264, 8, step 0.01: 16 million level passes")
        << -21690826.0 << -12499264.0 << 8u << 0.01 << true;
    QTest::newRow("-12231221.4814..-5826007.5088, 4, step 0.003: 178 million level passes")
        << -12231221.4814 << -5826007.5088 << 4u << 0.003 << true;
    QTest::newRow("-2957189..-483966, 3, step 0.003: 54 million level passes")
        << -2957189.0 << -483966.0 << 3u << 0.003 << true;

    // Past it, where the rounding of the loops' sums ends a pass early.
    QTest::newRow("0..32673.568, 6, step 0.001: min at zero, 15,740 passes from zero")
        << 0.0 << 32673.568 << 6u << 0.001 << true;
    QTest::newRow("-3539560.24..-1531087.379, 3, step 0.3: 98,535 level passes")
        << -3539560.24 << -1531087.379 << 3u << 0.3 << true;
    QTest::newRow("-1057085579011.737..-1057082026686.499, 2, step 0.1: 159,180 level passes")
        << -1057085579011.737 << -1057082026686.499 << 2u << 0.1 << true;
    QTest::newRow("-6428128.11..-3506544.56, 3, step 0.01: 7.5 million level passes")
        << -6428128.11 << -3506544.56 << 3u << 0.01 << true;
    QTest::newRow("225068090174.61..225068356081.085, 2, step 0.1: tops of 1.7 million sums "
                  "far from zero")
        << 225068090174.61 << 225068356081.085 << 2u << 0.1 << true;
}

void TestChartScale::longCounts()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);
    QFETCH(bool, pastBudget);

    const CountedWindow loops = countedWindow(min, max, ticks, step);
    QCOMPARE(!loops.ended, pastBudget);
    if (pastBudget) {
        VERIFY_PAST_BUDGET(min, max, ticks, step);
        return;
    }
    double lower = 0.0;
    double upper = 0.0;
    QVERIFY(niceWindow(min, max, ticks, step, &lower, &upper));
    QCOMPARE(bits(lower), bits(loops.lower));
    QCOMPARE(bits(upper), bits(loops.upper));
}

void TestChartScale::pastBudget_data()
{
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    addAxisColumns();

    QTest::newRow("1e12..1e12+1, 7: a top of 5e12 additions") << 1e12 << 1e12 + 1 << 7u << 1.0;
    QTest::newRow("0..10, 4,000,000,000: a top of 3.3e9 additions and a slide of 6.7e8")
        << 0.0 << 10.0 << 4000000000u << 1.0;
    QTest::newRow("1e17..1e17+32, 7: the top's sums stop growing past 2^53")
        << 1e17 << 1e17 + 32 << 7u << 1.0;
    QTest::newRow("0..1e20, 7: the interval's sums stop growing past 2^53")
        << 0.0 << 1e20 << 7u << 1.0;
    QTest::newRow("1..6, 7, step 1.2e-138: the interval's sums stop growing")
        << 1.0 << 6.0 << 7u << 1.2e-138;
    QTest::newRow("5.45e16..9.59e16, 1751714973, step 1.2e-138")
        << 54535871745094872.0 << 95850295176903008.0 << 1751714973u << 1.2122117805846582e-138;
    QTest::newRow("-4.56e185..2.44e-186, 2, the least step")
        << -4.56e185 << 2.44e-186 << 2u << smallest;
    QTest::newRow("1..6, 7, the least step") << 1.0 << 6.0 << 7u << smallest;
    QTest::newRow("-1e-300..1e-300, 2, the least step") << -1e-300 << 1e-300 << 2u << smallest;
    // A few units in the last place wide: more multiples of the interval lie
    // between zero and min than the doubles tell apart.
    QTest::newRow("16466542.597572273..16466542.597572278, 7")
        << 16466542.597572273 << 16466542.597572278 << 7u << 1.0;
    QTest::newRow("870743646901594.5..870743646901595.12, 9")
        << 870743646901594.5 << 870743646901595.12 << 9u << 1.0;
    QTest::newRow("-8e307..8e307, 7") << -8e307 << 8e307 << 7u << 1.0;
    QTest::newRow("1e308..1.5e308, 3") << 1e308 << 1.5e308 << 3u << 1.0;
    QTest::newRow("1.7e308..1.79e308, 7") << 1.7e308 << 1.79e308 << 7u << 1.0;
    QTest::newRow("-1.79e308..-1.7e308, 3") << -1.79e308 << -1.7e308 << 3u << 1.0;
    QTest::newRow("-1.7e308..-1e308, 7") << -1.7e308 << -1e308 << 7u << 1.0;
    QTest::newRow("half the largest double..the largest, 1") << largest / 2 << largest << 1u << 1.0;
    QTest::newRow("0..the largest double, 2") << 0.0 << largest << 2u << 1.0;
    QTest::newRow("-the largest double..-1, 5") << -largest << -1.0 << 5u << 1.0;
    QTest::newRow("344494600652263.31..344494731911118.25, 12, step 0.7: a thousand passes "
                  "from zero, then the interval that always fits")
        << 344494600652263.31 << 344494731911118.25 << 12u << 0.7;

    // The highest multiple at or below min is min itself, though its quotient
    // rounds below the whole number.
    QTest::newRow("4882.5568..4882.557, 20, step 0.1") << 4882.5568 << 4882.557 << 20u << 0.1;
    // The multiples near min are finer than the doubles: from min.
    QTest::newRow("7697.28..7697.2800000000007, 7") << 7697.28 << 7697.2800000000007 << 7u << 1.0;
    QTest::newRow("one interval, 311934.9772..311935.1485, step 1e-7")
        << 311934.9772 << 311935.1485 << 1u << 1e-7;
    QTest::newRow("one interval, -5..0, step 1e-6: max at zero") << -5.0 << 0.0 << 1u << 1e-6;
    QTest::newRow("one interval, 12.940239423126012..12.94023942312638, step 1.6e-18")
        << 12.940239423126012 << 12.94023942312638 << 1u << 1.6198861797777185e-18;
    QTest::newRow("one interval, 6.0957411447115861e141..6.0957411447115874e141, step 8.3e-300")
        << 6.0957411447115861e141 << 6.0957411447115874e141 << 1u << 8.2915651355994849e-300;
    // The quotient rounds to the whole number below the count whose end lies
    // at or below min.
    QTest::newRow("18221.7254..18221.72975100403, 25, step 0.001")
        << 18221.7254 << 18221.72975100403 << 25u << 0.001;
    // min - bottom rounds to the interval itself, but lies below it.
    QTest::newRow("-6.3899869755314314e129..1.3411602786692484e272, 10, step 1.7e-244")
        << -6.3899869755314314e129 << 1.3411602786692484e272 << 10u << 1.716009623465609e-244;
    // With one interval, where the first passes run out: the first window
    // from twice the covering interval, or the one worked out directly.
    QTest::newRow("one interval, 47062.142475705412..47062.142475715074, step 1.8e-16")
        << 47062.142475705412 << 47062.142475715074 << 1u << 1.8441457520520889e-16;
    QTest::newRow("one interval, 556.55716298379014..556.55720806207012, step 4.3e-13")
        << 556.55716298379014 << 556.55720806207012 << 1u << 4.3368069177452475e-13;

    addPastBudgetAxes(20121224);
    addWholeAxes(20121225);
}

void TestChartScale::pastBudget()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);

    QVERIFY(!countedWindow(min, max, ticks, step).ended);
    VERIFY_PAST_BUDGET(min, max, ticks, step);
}

void TestChartScale::integerWindowReference_data()
{
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<uint>("ticks");

    QRandomGenerator random(20121226);
    for (int row = 0; row < 3000; ++row) {
        const int magnitude = int(std::pow(10.0, random.bounded(6.0)));
        const qint64 min = random.bounded(-magnitude, magnitude + 1);
        const qint64 max =
            row % 2 ? min + random.bounded(1, 60) : random.bounded(-magnitude, magnitude + 1);
        const uint ticks = 1 + random.bounded(12u);
        if (max - min < ticks || !niceWindowLoopsEnd(min, max, ticks, 1.0))
            continue;
        QTest::addRow("%lld..%lld, %u", min, max, ticks) << min << max << ticks;
    }
}

// Where the loops are cheap, they count what the integer reference works out.
void TestChartScale::integerWindowReference()
{
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(uint, ticks);

    const CountedWindow loops = countedWindow(min, max, ticks, 1.0, 50);
    QVERIFY(loops.ended);
    const IntegerWindow whole = integerWindow(min, max, ticks, 100000000);
    QVERIFY(whole.found);
    QCOMPARE(bits(loops.lower), bits(double(whole.lower)));
    QCOMPARE(bits(loops.upper), bits(double(whole.upper)));
}

void TestChartScale::nextToLargest_data()
{
    const double largest = std::numeric_limits<double>::max();
    addAxisColumns();

    // Windows whose top must be the largest double itself.
    QTest::newRow("1.013363511011672e308..the largest, 3")
        << 1.013363511011672e308 << largest << 3u << 1.0;
    QTest::newRow("1.6664668854117525e308..the largest, 17")
        << 1.6664668854117525e308 << largest << 17u << 1.0;
    QTest::newRow("1.6179238213760842e308..the largest, 3")
        << 1.6179238213760842e308 << largest << 3u << 1.0;
    QTest::newRow("the one below the largest..the largest, 7")
        << std::nextafter(largest, 0.0) << largest << 7u << 1.0;
    QTest::newRow("one interval, 1.7976931348623077e308..the largest")
        << 1.7976931348623077e308 << largest << 1u << 0.25;
    // Tops rounding past the largest double, short of it or onto it.
    QTest::newRow("4.0770476819486171e306..1.7397081497938582e308, 3, step 0.3")
        << 4.0770476819486171e306 << 1.7397081497938582e308 << 3u << 0.3;
    QTest::newRow("7.0193783858172545e306..the largest, 3")
        << 7.0193783858172545e306 << largest << 3u << 1.0;
    QTest::newRow("1.7976931348623137e308..the largest, 5")
        << 1.7976931348623137e308 << largest << 5u << 1.0;
    QTest::newRow("one interval, 1.7976931348603742e308..the largest, step 0.7")
        << 1.7976931348603742e308 << largest << 1u << 0.7;
    // No whole count of intervals rounds to the largest double: no window.
    QTest::newRow("9.0312010262669834e307..the largest, 12")
        << 9.0312010262669834e307 << largest << 12u << 1.0;
    QTest::newRow("1.3456320900009502e308..the largest, 8, step 0.1")
        << 1.3456320900009502e308 << largest << 8u << 0.1;

    QRandomGenerator random(20121227);
    const double steps[] = {1.0, 0.1, 0.3, 0.001, 0.7, 0.25};
    for (int row = 0; row < 300; ++row) {
        const uint ticks = 1 + random.bounded(12u);
        const double max = row % 2 ? largest : largest * (0.5 + random.bounded(0.5));
        const double min = max * (1.0 - std::pow(10.0, -random.bounded(16.0)));
        addAxisRow("next to the largest double", row, min, max, ticks, steps[random.bounded(6)]);
    }
}

// Next to the largest double the top may have to be the largest double
// itself, which the products of few counts of intervals round to. false only
// where none does, and then the limits stay.
void TestChartScale::nextToLargest()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);

    QVERIFY(!countedWindow(min, max, ticks, step).ended);
    double lower = 1.0;
    double upper = 2.0;
    if (niceWindow(min, max, ticks, step, &lower, &upper)) {
        const QString fault = pastBudgetFault(min, max, ticks, step, lower, upper);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    QVERIFY2(!topmostWindowExists(min, max, ticks, step),
             "niceWindow() returned false, though a window with its top at the largest double "
             "exists");
    QCOMPARE(lower, 1.0);
    QCOMPARE(upper, 2.0);
}

// The loops may make the budget's additions and not one more: 0 ... max in
// one interval of the step 0.1 takes as many additions as max has steps, and
// one for the top, and the loops' sums drift from the products past the budget.
void TestChartScale::budgetEdge()
{
    const CountedWindow atBudget = countedWindow(0.0, 199999.85, 1, 0.1);
    QVERIFY(atBudget.ended);
    QCOMPARE(atBudget.additions, niceWindowAdditionBudget);
    double lower = 0.0;
    double upper = 0.0;
    QVERIFY(niceWindow(0.0, 199999.85, 1, 0.1, &lower, &upper));
    QCOMPARE(bits(lower), bits(atBudget.lower));
    QCOMPARE(bits(upper), bits(atBudget.upper));

    const CountedWindow pastBudget = countedWindow(0.0, 199999.95, 1, 0.1, 2);
    QVERIFY(pastBudget.ended);
    QCOMPARE(pastBudget.additions, niceWindowAdditionBudget + 1);
    QVERIFY(niceWindow(0.0, 199999.95, 1, 0.1, &lower, &upper));
    QVERIFY2(bits(upper) != bits(pastBudget.upper), "the loops made one addition too many");
    VERIFY_PAST_BUDGET(0.0, 199999.95, 1, 0.1);
}

void TestChartScale::leastInterval_data()
{
    addAxisColumns();

    // Each covered by a number of steps whose quotient rounds down to the
    // whole number below it.
    QTest::newRow("10000678..10000692, 2, step 0.3") << 10000678.0 << 10000692.0 << 2u << 0.3;
    QTest::newRow("10000210..10000224, 4, step 0.3") << 10000210.0 << 10000224.0 << 4u << 0.3;
    QTest::newRow("10001738.01..10001740.5, 3, step 0.3") << 10001738.01 << 10001740.5 << 3u << 0.3;
    QTest::newRow("one interval, 10000103.4..10000153.8, step 0.7")
        << 10000103.4 << 10000153.8 << 1u << 0.7;
    QTest::newRow("10001855.8..10001857.2, 6, step 0.01")
        << 10001855.800000001 << 10001857.200000001 << 6u << 0.01;
}

// Where the first passes find it, no fewer whole steps make a window of the
// promised shape that holds min ... max.
void TestChartScale::leastInterval()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, ticks);
    QFETCH(double, step);

    QVERIFY(!countedWindow(min, max, ticks, step).ended);
    VERIFY_PAST_BUDGET(min, max, ticks, step);
    double lower = 0.0;
    double upper = 0.0;
    QVERIFY(niceWindow(min, max, ticks, step, &lower, &upper));
    const double fallen = fallenStep(min, max, ticks, step);
    const double steps = std::round((upper - lower) / ticks / fallen);
    for (double fewer = 1.0; fewer < steps; fewer += 1.0) {
        QVERIFY2(
            !promisedWindowHolds(min, max, ticks, fewer * fallen),
            qPrintable(
                QStringLiteral("%1 steps make a window too, %2 were taken").arg(fewer).arg(steps)));
    }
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

void TestChartScale::equalLimitsKeepTheirType_data()
{
    QTest::addColumn<bool>("view");
    QTest::newRow("setView()") << true;
    QTest::newRow("setLimit()") << false;
}

// Limits equal to those set are not written again: the ints 0, 6, 24, 38 set
// first stay ints when the same values come as doubles, on both sets.
void TestChartScale::equalLimitsKeepTheirType()
{
    QFETCH(bool, view);
    const ChartXYLimit ints(ChartXYLimitAxis(0, 6), ChartXYLimitAxis(24, 38));
    const ChartXYLimit doubles(ChartXYLimitAxis(0.0, 6.0), ChartXYLimitAxis(24.0, 38.0));

    ChartXYScale scale(nullptr);
    for (const ChartXYLimit &limits : {ints, doubles}) {
        if (view)
            scale.setView(limits);
        else
            scale.setLimit(limits);
    }
    for (const ChartXYLimit *set : {&scale.view(), &scale.limit()}) {
        QCOMPARE(set->x().min().type(), QVariant::Int);
        QCOMPARE(set->x().max().type(), QVariant::Int);
        QCOMPARE(set->y().min().type(), QVariant::Int);
        QCOMPARE(set->y().max().type(), QVariant::Int);
        QVERIFY(*set == ints);
    }
    QCOMPARE(scale.type(), QVariant::Int);
}

// Every column after the first is a series: the Y limits come from all of
// them, the X limits from column 0 only.
void TestChartScale::extremesOfEverySeries()
{
    const QVector<QVariantList> rows = {
        {1, 30.5, 28.0, 31.0},
        {2, 29.0, 35.5, 30.0},
        {3, 27.5, 33.0, 22.25},
    };
    QStandardItemModel model(rows.size(), 4);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 4; ++column)
            model.setData(model.index(row, column), rows.at(row).at(column));
    }
    ChartXYScale scale(nullptr);
    scale.setAutoView(true);
    scale.updateLimit(&model, 3, 7);
    QCOMPARE(scale.view().x().min(), QVariant(1));
    QCOMPARE(scale.view().x().max(), QVariant(3));
    QCOMPARE(scale.view().y().min(), QVariant(22.25));
    QCOMPARE(scale.view().y().max(), QVariant(35.5));

    scale.setNiceLimit(true);
    scale.updateLimit(&model, 3, 7);
    QCOMPARE(scale.view().y().min(), QVariant(22.0));
    QCOMPARE(scale.view().y().max(), QVariant(36.0));
}

QTEST_GUILESS_MAIN(TestChartScale)

#include "tst_chartscale.moc"
