/*
 * Checks the chart's value types: grid tick counts and their lower clamp, per-axis and two-axis
 * limits with their type, conversion, equality and copy rules, and the free functions that turn
 * variants into milliseconds and back. Each data-driven slot has a _data slot whose rows QtTest
 * feeds to it through QFETCH. initTestCase runs before every other slot and sets the process time
 * zone to UTC. Date and date-time conversions go through local time, so every expected millisecond
 * count below assumes local time equals UTC.
 */
#include "chartxygridtick.h"
#include "chartxylimit.h"
#include "chartxylimitaxis.h"
#include "chartxyvalue.h"

#include <QColor>
#include <QDateTime>
#include <QtTest>

#include <ctime>

namespace {

// Formats a value with its type name, or "invalid" for a null QVariant, so a failure message shows
// an int 6 apart from a double 6.
QString describe(const QVariant &value)
{
    return value.isValid()
        ? QStringLiteral("%1 (%2)").arg(value.toString(), QLatin1String(value.typeName()))
        : QStringLiteral("invalid");
}

// Whether the axis holds the two limits, each of its own type.
bool holds(const ChartXYLimitAxis &axis, const QVariant &min, const QVariant &max)
{
    // QVariant equality compares across numeric types, so an int 1 equals a double 1.0. The
    // explicit type checks catch a limit that changed its stored type.
    return axis.min() == min && axis.min().type() == min.type() && axis.max() == max &&
        axis.max().type() == max.type();
}

// Builds the failure text for QVERIFY2 from the axis's actual limits and the expected ones, each
// with its type.
QString differences(const ChartXYLimitAxis &axis, const QVariant &min, const QVariant &max)
{
    return QStringLiteral("%1 to %2, expected %3 to %4")
        .arg(describe(axis.min()), describe(axis.max()), describe(min), describe(max));
}

} // namespace

class TestChartValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tickClamp_data();
    void tickClamp();
    void tickDefaults();
    void axisType_data();
    void axisType();
    void axisEquality();
    void assignment_data();
    void assignment();
    void limitType_data();
    void limitType();
    void toDouble_data();
    void toDouble();
    void toTime_data();
    void toTime();
    void toDateTime_data();
    void toDateTime();
    void roundTrip_data();
    void roundTrip();
};

void TestChartValues::initTestCase()
{
    // The day counts below are those of local time at UTC.
    qputenv("TZ", "UTC");
    // tzset makes the C runtime reread TZ now, before the first local-time conversion in any slot.
    tzset();
}

void TestChartValues::tickClamp_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("stored");
    // Counts below 2 are stored as 2, so rows 0 and 1 both read back 2, while 2 and above are kept
    // as given.
    QTest::newRow("0") << 0u << 2u;
    QTest::newRow("1") << 1u << 2u;
    QTest::newRow("2") << 2u << 2u;
    QTest::newRow("3") << 3u << 3u;
    // The largest uint checks that the clamp never wraps or caps from above.
    QTest::newRow("largest") << 4294967295u << 4294967295u;
}

void TestChartValues::tickClamp()
{
    QFETCH(uint, count);
    QFETCH(uint, stored);

    ChartXYGridTick tick;
    tick.setMajorTicks(count);
    tick.setMinorTicks(count);
    QCOMPARE(tick.majorTicks(), stored);
    QCOMPARE(tick.minorTicks(), stored);

    // The two-argument constructor must apply the same clamp as the setters.
    const ChartXYGridTick made(count, count);
    QCOMPARE(made.majorTicks(), stored);
    QCOMPARE(made.minorTicks(), stored);
}

void TestChartValues::tickDefaults()
{
    const ChartXYGridTick tick;
    QCOMPARE(tick.majorTicks(), 4u);
    QCOMPARE(tick.minorTicks(), 4u);
    // The constructor takes the major count first: 1 is clamped to 2 and 7 is kept.
    const ChartXYGridTick made(1, 7);
    QCOMPARE(made.majorTicks(), 2u);
    QCOMPARE(made.minorTicks(), 7u);
}

void TestChartValues::axisType_data()
{
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toDouble");

    // An axis has a type only when both limits share it. Mixed int and double reports Invalid yet
    // still converts to double.
    QTest::newRow("ints") << QVariant(1) << QVariant(6) << int(QVariant::Int) << true;
    QTest::newRow("int and double")
        << QVariant(1) << QVariant(6.0) << int(QVariant::Invalid) << true;
    // Any invalid limit makes the axis both typeless and unconvertible.
    QTest::newRow("default") << QVariant() << QVariant() << int(QVariant::Invalid) << false;
    QTest::newRow("invalid upper")
        << QVariant(1.0) << QVariant() << int(QVariant::Invalid) << false;
    QTest::newRow("invalid lower")
        << QVariant() << QVariant(1.0) << int(QVariant::Invalid) << false;
    // Dates give the axis the Date type but no conversion to double through canConvert.
    QTest::newRow("dates") << QVariant(QDate(2012, 1, 1)) << QVariant(QDate(2012, 6, 1))
                           << int(QVariant::Date) << false;
}

void TestChartValues::axisType()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(int, type);
    QFETCH(bool, toDouble);

    const ChartXYLimitAxis axis(min, max);
    QCOMPARE(int(axis.type()), type);
    QCOMPARE(axis.canConvert(QVariant::Double), toDouble);
    // The constructor stores the variants unchanged, whatever the type outcome.
    QCOMPARE(axis.min(), min);
    QCOMPARE(axis.max(), max);
}

void TestChartValues::axisEquality()
{
    ChartXYLimitAxis axis;
    // A default axis holds two invalid limits, so it has no type and converts to nothing.
    QCOMPARE(axis.type(), QVariant::Invalid);
    QVERIFY(!axis.canConvert(QVariant::Int));
    QVERIFY(!axis.canConvert(QVariant::String));

    axis.setMinMax(1, 6);
    // Equality needs both limits to match: a different max (7) or min (0) makes the axes unequal.
    QVERIFY(axis == ChartXYLimitAxis(1, 6));
    QVERIFY(axis != ChartXYLimitAxis(1, 7));
    QVERIFY(axis != ChartXYLimitAxis(0, 6));

    ChartXYLimit limit(ChartXYLimitAxis(1, 6), ChartXYLimitAxis(2.0, 3.0));
    // Two-axis limits compare both their x and y axes.
    QVERIFY(limit == ChartXYLimit(ChartXYLimitAxis(1, 6), ChartXYLimitAxis(2.0, 3.0)));
    QVERIFY(limit != ChartXYLimit(ChartXYLimitAxis(1, 6), ChartXYLimitAxis(2.0, 4.0)));
    QVERIFY(limit != ChartXYLimit(ChartXYLimitAxis(0, 6), ChartXYLimitAxis(2.0, 3.0)));
    // x() and y() reach the stored limits themselves.
    limit.y().setMinMax(5.0, 9.0);
    QCOMPARE(limit.y().max(), QVariant(9.0));
}

void TestChartValues::assignment_data()
{
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<QVariant>("max");
    QTest::newRow("ints") << QVariant(1) << QVariant(6);
    QTest::newRow("doubles") << QVariant(29.6) << QVariant(35.2);
    QTest::newRow("int and double") << QVariant(0) << QVariant(6.0);
    QTest::newRow("dates") << QVariant(QDate(2012, 1, 1)) << QVariant(QDate(2012, 6, 1));
    QTest::newRow("invalid") << QVariant() << QVariant();
}

void TestChartValues::assignment()
{
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);

    ChartXYLimitAxis axis(min, max);
    // The y axis holds the limits swapped, so a copy that mixed up x and y, or min and max, would
    // fail.
    ChartXYLimit limit(axis, ChartXYLimitAxis(max, min));
    const ChartXYLimitAxis axisCopy(axis);
    ChartXYLimitAxis axisAssigned;
    axisAssigned = axis;
    const ChartXYLimit limitCopy(limit);
    ChartXYLimit limitAssigned;
    limitAssigned = limit;

    // A limit assigned to itself keeps its value.
    ChartXYLimitAxis &sameAxis = axis;
    // Self-assignment through a reference must not clear or reset the stored variants.
    axis = sameAxis;
    QVERIFY2(holds(axis, min, max), qPrintable(differences(axis, min, max)));
    ChartXYLimit &sameLimit = limit;
    limit = sameLimit;
    QVERIFY2(holds(limit.x(), min, max), qPrintable(differences(limit.x(), min, max)));
    QVERIFY2(holds(limit.y(), max, min), qPrintable(differences(limit.y(), max, min)));

    // Copies and assigned limits are values of their own: changing the
    // original, as the owner of a chart does with its limits after handing
    // them over, leaves them as they were given.
    axis.setMinMax(QStringLiteral("changed"), 99);
    limit.x().setMinMax(QStringLiteral("changed"), 99);
    // Assigning through y() replaces the stored axis, checking that the copies did not share it.
    limit.y() = ChartXYLimitAxis();
    QVERIFY2(holds(axisCopy, min, max), qPrintable(differences(axisCopy, min, max)));
    QVERIFY2(holds(axisAssigned, min, max), qPrintable(differences(axisAssigned, min, max)));
    QVERIFY2(holds(limitCopy.x(), min, max), qPrintable(differences(limitCopy.x(), min, max)));
    QVERIFY2(holds(limitCopy.y(), max, min), qPrintable(differences(limitCopy.y(), max, min)));
    QVERIFY2(holds(limitAssigned.x(), min, max),
             qPrintable(differences(limitAssigned.x(), min, max)));
    QVERIFY2(holds(limitAssigned.y(), max, min),
             qPrintable(differences(limitAssigned.y(), max, min)));
}

void TestChartValues::limitType_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toDouble");

    // A limit's type follows the same rule as an axis: both axes must share a type. An int x and a
    // double y give Invalid but still convert to double.
    QTest::newRow("int x, double y")
        << QVariant(1) << QVariant(6.0) << int(QVariant::Invalid) << true;
    QTest::newRow("all doubles") << QVariant(1.0) << QVariant(6.0) << int(QVariant::Double) << true;
    QTest::newRow("default") << QVariant() << QVariant() << int(QVariant::Invalid) << false;
}

void TestChartValues::limitType()
{
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(int, type);
    QFETCH(bool, toDouble);

    // x limits both of x's type, y limits both of y's type
    const ChartXYLimit limit(ChartXYLimitAxis(x, x), ChartXYLimitAxis(y, y));
    QCOMPARE(int(limit.type()), type);
    QCOMPARE(limit.canConvert(QVariant::Double), toDouble);
}

void TestChartValues::toDouble_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("number");

    // One hour, two minutes, three seconds and 4 ms: 3600000 + 120000 + 3000 + 4 = 3723004.
    QTest::newRow("time") << QVariant(QTime(1, 2, 3, 4)) << 3723004.0;
    // Each part of an invalid time reads -1, and the parts are summed.
    QTest::newRow("invalid time") << QVariant(QTime()) << -3661001.0;
    // Milliseconds since the epoch: 15538 days plus 12 hours, times their milliseconds, gives
    // 1340366400000.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2012, 6, 22), QTime(12, 0), Qt::UTC))
                               << 1340366400000.0;
    // A date counts from local midnight, which is UTC midnight here, so one day after the epoch is
    // 86400000.
    QTest::newRow("date") << QVariant(QDate(1970, 1, 2)) << 86400000.0;
    // One second before the epoch gives a negative count, so the result is signed.
    QTest::newRow("before 1970") << QVariant(
                                        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC))
                                 << -1000.0;
    // Text is read as a number when it parses; otherwise, like an invalid or colour value, it
    // gives 0.
    QTest::newRow("number text") << QVariant(QStringLiteral("2.5")) << 2.5;
    QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << 0.0;
    QTest::newRow("invalid") << QVariant() << 0.0;
    QTest::newRow("colour") << QVariant(QColor(Qt::red)) << 0.0;
    QTest::newRow("int") << QVariant(6) << 6.0;
    // An invalid date gives 0, unlike an invalid time, which sums its parts.
    QTest::newRow("invalid date") << QVariant(QDate()) << 0.0;
}

void TestChartValues::toDouble()
{
    QFETCH(QVariant, value);
    QFETCH(double, number);
    QCOMPARE(variantToDouble(value), number);
}

void TestChartValues::toTime_data()
{
    QTest::addColumn<quint64>("msecs");
    QTest::addColumn<QTime>("time");
    QTest::newRow("01:02:03.004") << quint64(3723004) << QTime(1, 2, 3, 4);
    // Times are taken modulo a day: 90000000 - 86400000 = 3600000, one hour.
    QTest::newRow("wraps past midnight") << quint64(90000000) << QTime(1, 0);
    QTest::newRow("last msec of the day") << quint64(86399999) << QTime(23, 59, 59, 999);
    // The largest quint64 also wraps by whole days, to its remainder by 86400000.
    QTest::newRow("largest") << quint64(18446744073709551615u) << QTime(14, 25, 51, 615);
}

void TestChartValues::toTime()
{
    QFETCH(quint64, msecs);
    QFETCH(QTime, time);
    const QVariant value = msecsToTime(msecs);
    QCOMPARE(value.type(), QVariant::Time);
    QCOMPARE(value.toTime(), time);
}

void TestChartValues::toDateTime_data()
{
    QTest::addColumn<quint64>("msecs");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::newRow("epoch") << quint64(0) << QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("one day") << quint64(86400000)
                             << QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC);
    QTest::newRow("a day before 1970")
        << quint64(0) - quint64(86400000) << QDateTime(QDate(1969, 12, 31), QTime(0, 0), Qt::UTC);
}

void TestChartValues::toDateTime()
{
    QFETCH(quint64, msecs);
    QFETCH(QDateTime, dateTime);
    const QVariant value = msecsToDateTime(msecs);
    QCOMPARE(value.type(), QVariant::DateTime);
    // The result is in local time. It still equals the UTC expectation because QDateTime compares
    // instants and local time is UTC here.
    QCOMPARE(value.toDateTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(value.toDateTime(), dateTime);
    // The date form of the same count keeps only the day of the date-time.
    const QVariant date = msecsToDate(msecs);
    QCOMPARE(date.type(), QVariant::Date);
    QCOMPARE(date.toDate(), dateTime.date());
}

void TestChartValues::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("date") << QVariant(QDate(2012, 6, 22));
    // A date-time made without a time spec is local. It must survive the trip through
    // milliseconds, with its milliseconds intact.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2012, 6, 22), QTime(13, 14, 15, 16)));
    QTest::newRow("time") << QVariant(QTime(13, 14, 15, 16));
}

void TestChartValues::roundTrip()
{
    QFETCH(QVariant, value);
    // The double is truncated to whole milliseconds. Every row uses whole milliseconds, so nothing
    // is lost.
    const quint64 msecs = quint64(variantToDouble(value));
    QVariant back;
    // Each type has its own converter back; picking by the value's type is what makes the
    // comparison fair.
    if (value.type() == QVariant::Date)
        back = msecsToDate(msecs);
    else if (value.type() == QVariant::DateTime)
        back = msecsToDateTime(msecs);
    else
        back = msecsToTime(msecs);
    QCOMPARE(back, value);
}

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestChartValues)

#include "tst_chartvalues.moc"
