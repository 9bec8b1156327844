/*
 * Checks alexithymiaScore against five hand-worked scores, each from five scale values in the
 * form's field order, at the bounds and in between.
 */
#include "alexithymiamodel.h"

#include <QtTest>

class TestAlexithymiaModel : public QObject
{
    Q_OBJECT

private slots:
    void score_data();
    void score();
};

void TestAlexithymiaModel::score_data()
{
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<double>("score");

    QTest::newRow("worked example") << QVector<double> {0, 0, 5, 80, 8} << 67.813014;
    QTest::newRow("lower bounds") << QVector<double> {-10, -10, 1, 40, 1} << 40.791959;
    QTest::newRow("upper bounds") << QVector<double> {10, 10, 9, 120, 16} << 61.543518;
    QTest::newRow("highest") << QVector<double> {-10, 10, 1, 120, 16} << 84.278898;
    QTest::newRow("lowest") << QVector<double> {10, -10, 9, 40, 1} << 35.021417;
}

void TestAlexithymiaModel::score()
{
    QFETCH(QVector<double>, v);
    QFETCH(double, score);
    const double computed = alexithymiaScore({v[0], v[1], v[2], v[3], v[4]});
    // The expected scores have six decimals, so the computed one must lie within half a unit of
    // the sixth place. On failure, the message prints it to eight decimals.
    QVERIFY2(qAbs(computed - score) < 0.5e-6, qPrintable(QString::number(computed, 'f', 8)));
}

QTEST_GUILESS_MAIN(TestAlexithymiaModel)
#include "tst_alexithymiamodel.moc"
