/*
 * Shows six monthly values as a chart dialog. prepareview() copies the values into the file's
 * static array, buildModel() turns that array into a six-row, two-column model, and
 * configureChart() hands the model to the form's chart and styles it. prepareview() is meant to
 * run before exec(), since the constructor gives the chart no model.
 */
#include "graph.h"
#include "ui_graph.h"

#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"
#include "programicon.h"

#include <QStandardItemModel>

// The values of the last prepareview(), shared by every dialog.
static double monthData[6];

graph::graph(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::graph)
    , model(nullptr)
{
    ui->setupUi(this);
    setWindowIcon(programIcon());
}

graph::~graph()
{
    delete ui;
}

void graph::prepareview(double month[6])
{
    // Copying lets the caller's array go out of scope, because buildModel() reads only this copy.
    for (int i = 0; i < 6; ++i)
        monthData[i] = month[i];
    buildModel();
    configureChart();
}

void graph::buildModel()
{
    model = new QStandardItemModel(6, 2, this);
    model->setHeaderData(0, Qt::Horizontal, tr("Month"));
    model->setHeaderData(1, Qt::Vertical, tr("BMI(kg/m2)"));
    for (int row = 0; row < model->rowCount(); ++row) {
        // Column 0 holds the month number, 1 to 6, and column 1 holds that month's value.
        model->setData(model->index(row, 0), QVariant(row + 1), Qt::EditRole);
        model->setData(model->index(row, 1), QVariant(monthData[row]), Qt::EditRole);
        model->setData(model->index(row, 1), QColor(255, 0, 0, 255), Qt::DecorationRole);
    }
}

void graph::configureChart()
{
    ChartXY *chart = ui->chart;
    ChartXYSetting *setting = chart->setting();
    chart->setModel(model);
    setting->border()->setRight(64);
    setting->border()->setBackground(QColor(255, 255, 255, 255));
    setting->grid()->tickX()->setMajorTicks(4);
    setting->grid()->tickX()->setMinorTicks(5);
    setting->grid()->tickY()->setMajorTicks(8);
    setting->grid()->tickY()->setMinorTicks(5);
    setting->grid()->setBackground(QColor(192, 192, 192, 255));
    setting->grid()->setLineColor(QColor(0, 0, 0, 255));
    setting->scale()->setAutoView(true);
    setting->scale()->setNiceLimit(true);
    // This runs after the model and every setting are in place, so the redraw uses all of them.
    chart->updateChart();
}
