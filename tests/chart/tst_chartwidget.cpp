/*
 * Drives a ChartXY widget over a small QStandardItemModel and checks its cursors, its lack of
 * selection, and when its view limits refit. Fixture builds six rows of months and values, turns
 * automatic view fitting on, fits once with updateChart, and shows the widget. Slots then change
 * the model, the view or the widget size and read the fitted view back through the chart's setting
 * and scale objects. noModel builds a bare chart to check fitting and painting with no model at
 * all.
 */
#include "chartxy.h"
#include "chartxyscale.h"
#include "chartxysetting.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// Months 1 … 6 with values 30 … 35, fitted without widening.
class Fixture
{
public:
    Fixture()
        : model(6, 2)
    {
        for (int row = 0; row < 6; ++row) {
            // Column 0 holds int months 1 … 6 and column 1 holds double values 30 … 35, so the
            // fitted view is x 1 … 6 and y 30 … 35.
            model.setData(model.index(row, 0), row + 1);
            model.setData(model.index(row, 1), 30.0 + row);
        }
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Header"));
        // The model must outlive the chart's use of it. As a member declared before the chart, it
        // is destroyed after the chart.
        chart.setModel(&model);
        chart.setting()->scale()->setAutoView(true);
        // The fit happens here, after the model is set and autoView is on.
        chart.updateChart();
        chart.resize(400, 300);
        chart.show();
    }

    // Returns a reference into the scale, so it reflects refits done after the call.
    const ChartXYLimit &view() const { return chart.setting()->scale()->view(); }

    QStandardItemModel model;
    ChartXY chart;
};

} // namespace

class TestChartWidget : public QObject
{
    Q_OBJECT

private slots:
    void cursor_data();
    void cursor();
    void nothingToSelect();
    void changedCellRefits();
    void insertedRowWaits();
    void resizeKeepsLimits();
    void noModel();
};

void TestChartWidget::cursor_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pressed");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::CrossCursor);
    // Only the left button switches to a cross. Other buttons leave the cursor set before the
    // press.
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::WaitCursor);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::WaitCursor);
}

void TestChartWidget::cursor()
{
    QFETCH(int, button);
    QFETCH(int, pressed);
    Fixture fixture;
    fixture.chart.setCursor(Qt::WaitCursor);
    QTest::mousePress(fixture.chart.viewport(), Qt::MouseButton(button));
    QCOMPARE(int(fixture.chart.cursor().shape()), pressed);
    QTest::mouseRelease(fixture.chart.viewport(), Qt::MouseButton(button));
    // Releasing any button resets the cursor to an arrow, not to the cursor set before.
    QCOMPARE(fixture.chart.cursor().shape(), Qt::ArrowCursor);
}

void TestChartWidget::nothingToSelect()
{
    Fixture fixture;
    QWidget *viewport = fixture.chart.viewport();
    // Clicks, a double-click and a drag over the data select nothing. The chart also maps no point
    // to an index and gives no rect for a cell.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(120, 100));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(viewport, QPoint(300, 250));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QVERIFY(!fixture.chart.selectionModel()->hasSelection());
    QVERIFY(!fixture.chart.indexAt(QPoint(100, 100)).isValid());
    QVERIFY(fixture.chart.visualRect(fixture.model.index(0, 0)).isNull());
}

void TestChartWidget::changedCellRefits()
{
    Fixture fixture;
    QCOMPARE(fixture.view().y().max(), QVariant(35.0));
    // Changing a cell refits at once without updateChart: the y max follows the new value, 35 to
    // 50.
    fixture.model.setData(fixture.model.index(2, 1), 50.0);
    QCOMPARE(fixture.view().y().max(), QVariant(50.0));
}

void TestChartWidget::insertedRowWaits()
{
    Fixture fixture;
    auto *x = new QStandardItem;
    x->setData(20, Qt::DisplayRole);
    // A row inserted with its cells already filled changes no cell.
    fixture.model.insertRow(6, {x, new QStandardItem});
    QCOMPARE(fixture.view().x().max(), QVariant(6));
    fixture.chart.updateChart();
    QCOMPARE(fixture.view().x().max(), QVariant(20));
}

void TestChartWidget::resizeKeepsLimits()
{
    Fixture fixture;
    // A view set by hand survives a resize, even with autoView on.
    fixture.chart.setting()->scale()->setView(
        ChartXYLimit(ChartXYLimitAxis(0, 10), ChartXYLimitAxis(0.0, 100.0)));
    fixture.chart.resize(500, 350);
    QCoreApplication::processEvents();
    QVERIFY(fixture.view() == ChartXYLimit(ChartXYLimitAxis(0, 10), ChartXYLimitAxis(0.0, 100.0)));
}

void TestChartWidget::noModel()
{
    ChartXY chart;
    chart.setting()->scale()->setAutoView(true);
    chart.updateChart();
    // Fitting with no model leaves the default limits, with both axes invalid.
    QVERIFY(chart.setting()->scale()->view() == ChartXYLimit());
    chart.resize(300, 200);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage image = chart.viewport()->grab().toImage();
    // The grid's grey background is still painted inside the border.
    QCOMPARE(image.pixelColor(100, 50), QColor(192, 192, 192));
}

// The widget tests need a full QApplication.
QTEST_MAIN(TestChartWidget)

#include "tst_chartwidget.moc"
