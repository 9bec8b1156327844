#include "chartxy.h"
#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include <QPointer>
#include <QtTest>

using QObjectPointer = QObject *;

class TestChartSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void ownership();
    void settersStoreAsGiven();
    void metaObjects_data();
    void metaObjects();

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

void TestChartSettings::settersStoreAsGiven()
{
    ChartXYSetting setting;
    ChartXYBorder *border = setting.border();
    border->setTop(-5);
    border->setRight(0);
    border->setBottom(1000);
    border->setLeft(15);
    border->setBackground(Qt::blue);
    QCOMPARE(border->top(), -5);
    QCOMPARE(border->right(), 0);
    QCOMPARE(border->bottom(), 1000);
    QCOMPARE(border->left(), 15);
    QCOMPARE(border->background(), QColor(Qt::blue));

    ChartXYGrid *grid = setting.grid();
    grid->setVisible(false);
    grid->setInset(-3);
    grid->setBackground(Qt::green);
    grid->setLineColor(Qt::red);
    QVERIFY(!grid->visible());
    QCOMPARE(grid->inset(), -3);
    QCOMPARE(grid->background(), QColor(Qt::green));
    QCOMPARE(grid->lineColor(), QColor(Qt::red));
}

void TestChartSettings::metaObjects_data()
{
    QTest::addColumn<QObjectPointer>("object");
    QTest::newRow("setting") << QObjectPointer(&m_setting);
    QTest::newRow("border") << QObjectPointer(m_setting.border());
    QTest::newRow("grid") << QObjectPointer(m_setting.grid());
    QTest::newRow("scale") << QObjectPointer(m_setting.scale());
}

void TestChartSettings::metaObjects()
{
    // Plain values only: no signals, slots or properties of their own.
    QFETCH(QObjectPointer, object);
    const QMetaObject *meta = object->metaObject();
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta->methodCount(), meta->methodOffset());
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

QTEST_MAIN(TestChartSettings)

#include "tst_chartsettings.moc"
