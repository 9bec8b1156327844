#include "chartxy.h"
#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

using QObjectPointer = QObject *;

class TestChartSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void ownership();
    void tickObjectsForTheGridsLife();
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

void TestChartSettings::tickObjectsForTheGridsLife()
{
    // Months 1 to 6 with values 30 to 35.
    QStandardItemModel model(6, 2);
    for (int row = 0; row < 6; ++row) {
        model.setData(model.index(row, 0), row + 1);
        model.setData(model.index(row, 1), 30.0 + row);
    }
    ChartXY chart;
    chart.setModel(&model);
    ChartXYGrid *grid = chart.setting()->grid();
    const ChartXYGrid *constGrid = grid;
    ChartXYGridTick *const tickX = grid->tickX();
    ChartXYGridTick *const tickY = grid->tickY();
    QCOMPARE(constGrid->tickX(), tickX);
    QCOMPARE(constGrid->tickY(), tickY);

    // Counts of their own on each axis, set through the objects handed out.
    tickX->setMajorTicks(6);
    tickX->setMinorTicks(3);
    tickY->setMajorTicks(7);
    tickY->setMinorTicks(2);

    // The chart fits its axes to the counts and paints.
    chart.setting()->scale()->setAutoView(true);
    chart.setting()->scale()->setNiceLimit(true);
    chart.updateChart();
    chart.resize(400, 300);
    QVERIFY(!chart.grab().isNull());
    tickX->setMinorTicks(9);
    chart.updateChart();
    QVERIFY(!chart.grab().isNull());

    // The same two objects, holding what was set through them.
    QCOMPARE(grid->tickX(), tickX);
    QCOMPARE(grid->tickY(), tickY);
    QCOMPARE(constGrid->tickX(), tickX);
    QCOMPARE(constGrid->tickY(), tickY);
    QCOMPARE(grid->tickX()->majorTicks(), 6u);
    QCOMPARE(grid->tickX()->minorTicks(), 9u);
    QCOMPARE(grid->tickY()->majorTicks(), 7u);
    QCOMPARE(grid->tickY()->minorTicks(), 2u);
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
