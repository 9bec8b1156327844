/*
 * Checks subjectiveWellBeingScore on its own, without widgets. Each row gives the nine scale
 * scores in the order of talvo's fields and the expected score to four decimals. A row passes when
 * the computed score rounds to that value.
 */
#include "wellbeingmodel.h"

#include <QtTest>

class TestWellBeingModel : public QObject
{
    Q_OBJECT

private slots:
    void score_data();
    void score();
};

void TestWellBeingModel::score_data()
{
    QTest::addColumn<QVector<double>>("f");
    QTest::addColumn<double>("score");

    QTest::newRow("worked example") << QVector<double> {9, 45, 72, 21, 39, 5, 28, 70, 0} << 46.2858;
    QTest::newRow("lower bounds") << QVector<double> {1, 10, 25, 7, 13, 1, 1, 30, -10} << 20.0;
    // Concern at 13 alone, like locus at 1 alone below, gives the same 20.0 as all lower bounds
    // together.
    QTest::newRow("concern at 13 alone")
        << QVector<double> {9, 45, 72, 21, 13, 5, 28, 70, 0} << 20.0;
    QTest::newRow("locus at 1 alone") << QVector<double> {9, 45, 72, 21, 39, 1, 28, 70, 0} << 20.0;
    QTest::newRow("upper bounds") << QVector<double> {17, 80, 120, 35, 65, 9, 55, 110, 10}
                                  << 27.1769;
    QTest::newRow("middle") << QVector<double> {10, 50, 60, 20, 40, 5, 20, 60, 0} << 49.6634;
    QTest::newRow("lower middle") << QVector<double> {5, 30, 50, 15, 30, 3, 10, 50, -5} << 38.7739;
    QTest::newRow("not clamped") << QVector<double> {8, 80, 25, 7, 39, 7, 1, 30, 10} << 91.8639;
    QTest::newRow("fraction") << QVector<double> {9, 45, 30.5, 21, 39, 5, 28, 70, 0} << 54.6470;
}

void TestWellBeingModel::score()
{
    QFETCH(QVector<double>, f);
    QFETCH(double, score);
    const double computed =
        subjectiveWellBeingScore({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
    // Half of the fourth decimal: 46.2858 accepts 46.28575 to 46.28585; the failure message prints
    // the computed score to six places.
    QVERIFY2(qAbs(computed - score) < 0.5e-4, qPrintable(QString::number(computed, 'f', 6)));
}

QTEST_GUILESS_MAIN(TestWellBeingModel)
#include "tst_wellbeingmodel.moc"
