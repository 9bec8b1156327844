/*
 * Checks the model functions against worked figures: bmiRate() turns seven scale scores into a
 * BmiRate holding seven terms, seven factors and a rate, and bmiCourse() takes that rate and an
 * initial BMI and fills six monthly BMI values. The tests compare the rate to six decimals and the
 * course to four, the rate bit for bit across five inputs, each term and factor of the first
 * example, and the factors at the range bounds.
 */
#include "bmimodel.h"

#include <QtTest>

class TestBmiModel : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void rateInModelOrder_data();
    void rateInModelOrder();
    void firstExampleTerms();
    void factorRanges();
};

// Each row holds the seven scores followed by the initial BMI as an eighth value. For the
// lower-bounds row, with a rate of -0.693263, each month comes out at about half the one before:
// 15 gives 7.4991, then 3.7491.
void TestBmiModel::workedExamples_data()
{
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QVector<double>>("months");

    QTest::newRow("example 1") << QVector<double> {3, 3, 3, 20, 30, 20, 60, 35} << -0.022263
                               << QVector<double> {34.2294, 33.4758, 32.7387,
                                                   32.0179, 31.3130, 30.6236};
    QTest::newRow("lower bounds") << QVector<double> {1, 1, 1, 7, 13, 1, 30, 15} << -0.693263
                                  << QVector<double> {7.4991, 3.7491, 1.8743,
                                                      0.9371, 0.4685, 0.2342};
    QTest::newRow("upper bounds") << QVector<double> {5, 5, 5, 35, 65, 55, 110, 67} << -0.000455
                                  << QVector<double> {66.9695, 66.9390, 66.9085,
                                                      66.8781, 66.8476, 66.8172};
    QTest::newRow("example 4") << QVector<double> {2.5, 2, 3.2, 25, 40, 10, 50, 30} << -0.028308
                               << QVector<double> {29.1627, 28.3487, 27.5574,
                                                   26.7883, 26.0405, 25.3137};
}

void TestBmiModel::workedExamples()
{
    QFETCH(QVector<double>, input);
    QFETCH(double, rate);
    QFETCH(QVector<double>, months);

    // Only the first seven values feed the rate. input[7] is used solely as the starting BMI of
    // the course.
    const BmiRate r =
        bmiRate({input[0], input[1], input[2], input[3], input[4], input[5], input[6]});
    // The tolerance is half a unit in the sixth decimal, which is the precision of the expected
    // rates.
    QVERIFY2(qAbs(r.rate - rate) < 0.5e-6, qPrintable(QString::number(r.rate, 'f', 8)));
    double month[6];
    // bmiCourse writes exactly six values into the caller's array, so month must hold at least
    // six.
    bmiCourse(r.rate, input[7], month);
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(qAbs(month[i] - months[i]) < 0.5e-4,
                 qPrintable(QStringLiteral("month %1: %2").arg(i + 1).arg(month[i], 0, 'f', 6)));
        // Every row's rate is negative, so the course has to fall strictly from month to month.
        if (i > 0)
            QVERIFY(month[i] < month[i - 1]);
    }
}

void TestBmiModel::rateInModelOrder_data()
{
    QTest::addColumn<QVector<double>>("scales");
    QTest::addColumn<double>("rate");

    // The rates to the last bit, the factors multiplied in the model's order.
    // A product taken in any other order or grouping differs in at least one
    // row; the last tells apart the orders that the worked examples do not,
    // such as fG taken before fF.
    QTest::newRow("example 1") << QVector<double> {3, 3, 3, 20, 30, 20, 60} << -0.02226295217177518;
    QTest::newRow("lower bounds") << QVector<double> {1, 1, 1, 7, 13, 1, 30}
                                  << -0.69326304852643084;
    QTest::newRow("upper bounds") << QVector<double> {5, 5, 5, 35, 65, 55, 110}
                                  << -0.000455375738224143;
    QTest::newRow("example 4") << QVector<double> {2.5, 2, 3.2, 25, 40, 10, 50}
                               << -0.028308494507857586;
    QTest::newRow("order check") << QVector<double> {2, 2, 3, 11, 47, 52, 59}
                                 << -0.01804079634603778;
}

void TestBmiModel::rateInModelOrder()
{
    QFETCH(QVector<double>, scales);
    QFETCH(double, rate);
    const double computed =
        bmiRate({scales[0], scales[1], scales[2], scales[3], scales[4], scales[5], scales[6]}).rate;
    // Compared exactly: QCOMPARE would forgive the last digits.
    QVERIFY2(
        computed == rate,
        qPrintable(QStringLiteral("%1, not %2").arg(computed, 0, 'g', 17).arg(rate, 0, 'g', 17)));
}

void TestBmiModel::firstExampleTerms()
{
    const BmiRate r = bmiRate({3, 3, 3, 20, 30, 20, 60});
    // Terms and factors to the six significant digits of the worked example.
    const double terms[] = {0.177102,  0.00628277, 4.01601e-07, 0.796655,
                            0.0053784, 0.0186738,  0.0150537};
    const double factors[] = {0.898698, 0.986643, 0.162300, 0.957582, 0.986844, 0.169307, 0.966917};
    for (int i = 0; i < 7; ++i) {
        // Terms are compared relative to their size, because they range from about 4e-7 to 0.8. An
        // absolute bound of 0.5e-6 would accept nearly any value for term[2].
        QVERIFY2(qAbs(r.term[i] / terms[i] - 1) < 1e-5, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(r.factor[i] - factors[i]) < 0.5e-6, qPrintable(QString::number(i)));
    }
}

void TestBmiModel::factorRanges()
{
    // At the bounds the factors take the extreme values the model names.
    const BmiRate low = bmiRate({1, 1, 1, 7, 13, 1, 30});
    const BmiRate high = bmiRate({5, 5, 5, 35, 65, 55, 110});
    QCOMPARE(low.term[0], 0.0); // a zero base gives zero
    // At the lower bound, term[2] reaches exactly 1.
    QCOMPARE(low.term[2], 1.0);
    const double lowest[] = {0.615766, 0.748645, 0.162300, 0.796606, 0.167750, 0.153708, 0.296317};
    // At the upper bounds every factor takes its lowest value, so the high inputs are what is
    // checked against the lowest array.
    for (int i = 0; i < 7; ++i)
        QVERIFY2(qAbs(high.factor[i] - lowest[i]) < 0.5e-6, qPrintable(QString::number(i)));
    // At the lower bound, fF equals the magnitude of the lower-bounds rate, -0.693263, from the
    // worked examples.
    QVERIFY2(qAbs(low.factor[5] - 0.693263) < 0.5e-6, "fF at the lower bound");
    QVERIFY(qAbs(high.rate + 0.000455) < 0.5e-6);
}

// Only plain functions are tested, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestBmiModel)
#include "tst_bmimodel.moc"
