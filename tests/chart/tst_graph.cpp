/*
 * Checks the graph dialog that plots six monthly values on a ChartXY. It covers the form's objects
 * and layouts, the caption labels and where they sit, the model that prepareview builds, the
 * chart's settings and fitted view, the red line and tick labels it paints, and how the dialog
 * closes. Most slots construct the dialog, call prepareview with six values, and then find the
 * chart by its object name. Painting checks show the dialog, wait for it to be exposed, and then
 * either grab the viewport's pixels or record its paint calls through RecordingDevice.
 */
#include "chartxy.h"
#include "chartxyborder.h"
#include "chartxygrid.h"
#include "chartxyscale.h"
#include "chartxysetting.h"
#include "dialogdriving.h"
#include "formprobing.h"
#include "graph.h"
#include "programapplication.h"
#include "recordingdevice.h"
#include "windowgeometry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// Not const, because prepareview takes a double[6], which decays to a non-const pointer.
double resultValues[6] = {33.293, 31.669, 30.125, 28.656, 27.258, 25.929};

ChartXY *chartOf(const graph &dialog)
{
    // Returns null when no child is named "chart"; form checks that one exists before the other
    // slots rely on it.
    return dialog.findChild<ChartXY *>(QStringLiteral("chart"));
}

// What the chart of the shown dialog paints, at the size its layouts gave it.
PaintRecord chartPainting(const graph &dialog)
{
    QWidget *viewport = chartOf(dialog)->viewport();
    // The recording device matches the viewport's current size, so coordinates match what the
    // widget paints on screen.
    RecordingDevice device(viewport->width(), viewport->height());
    return device.record(viewport);
}

// The programs' fonts for as long as it lives, as voran shows its dialogs;
// then the test's own again.
class ProgramFonts
{
public:
    // previous is initialised before this body runs, so it holds the application font from before
    // useDesignFonts.
    ProgramFonts() { useDesignFonts(); }
    ~ProgramFonts() { QApplication::setFont(previous); }

private:
    // A copy would restore the font a second time when destroyed.
    Q_DISABLE_COPY(ProgramFonts)
    const QFont previous = QApplication::font();
};

} // namespace

class TestGraph : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void captions_data();
    void captions();
    void captionPlaces_data();
    void captionPlaces();
    void model();
    void configuration();
    void valuesAreCopied();
    void secondPrepareview();
    void withoutPrepareview();
    void redLine();
    void tickLabels_data();
    void tickLabels();
    void closing_data();
    void closing();
};

void TestGraph::form()
{
    graph dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("graph"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("A person's VORAN score"));
    QCOMPARE(dialog.size(), QSize(640, 480));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.windowIcon().availableSizes(), QList<QSize> {QSize(369, 339)});

    const QMetaObject *meta = dialog.metaObject();
    // methodOffset is the first method graph itself declares, so prepareview must be its first
    // declared method and public.
    QCOMPARE(meta->method(meta->methodOffset()).methodSignature(),
             QByteArray("prepareview(double[6])"));
    QCOMPARE(meta->method(meta->methodOffset()).access(), QMetaMethod::Public);

    ChartXY *chart = chartOf(dialog);
    QVERIFY(chart);
    QCOMPARE(chart->parent(), &dialog);
    QVERIFY(!chart->model());

    auto *outer = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(outer);
    // The dialog's layout holds the chart first and the OK button box second, and nothing else.
    QCOMPARE(outer->count(), 2);
    QCOMPARE(outer->itemAt(0)->widget(), chart);
    auto *buttons = qobject_cast<QDialogButtonBox *>(outer->itemAt(1)->widget());
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(buttons->orientation(), Qt::Horizontal);

    auto *captions = qobject_cast<QGridLayout *>(chart->layout());
    QVERIFY(captions);
    QCOMPARE(captions->contentsMargins().top(), 2);
    // The captions live in a grid layout on the chart itself, five rows tall with a top margin of
    // 2.
    QCOMPARE(captions->rowCount(), 5);
}

void TestGraph::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::newRow("label_2") << "label_2"
                             << "BMI(kg/m2)" << 0;
    QTest::newRow("label_3") << "label_3"
                             << "Month" << 2;
    QTest::newRow("label") << "label"
                           << "Predicted time courses of person's BMI(kg/m2) during six month "
                              "of CBT treatment"
                           << 4;
}

void TestGraph::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, row);

    graph dialog(nullptr);
    ChartXY *chart = chartOf(dialog);
    auto *label = dialog.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->parent(), chart);

    // Each caption sits in the row's own box layout of the chart's grid.
    auto *captions = qobject_cast<QGridLayout *>(chart->layout());
    QLayoutItem *item = captions->itemAtPosition(row, 0);
    QVERIFY(item && item->layout());
    QVERIFY(item->layout()->indexOf(label) >= 0);
    int r, c, rowSpan, columnSpan;
    captions->getItemPosition(captions->indexOf(item->layout()), &r, &c, &rowSpan, &columnSpan);
    // Each caption's box spans both columns of the grid.
    QCOMPARE(columnSpan, 2);
}

void TestGraph::captionPlaces_data()
{
    // The widgets that lie above and below the caption; none above the top one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("below");
    QTest::newRow("BMI(kg/m2) top left") << QStringLiteral("label_2") << int(Qt::AlignLeft)
                                         << QString() << QStringLiteral("label_3");
    QTest::newRow("Month at the right") << QStringLiteral("label_3") << int(Qt::AlignRight)
                                        << QStringLiteral("label_2") << QStringLiteral("label");
    QTest::newRow("long caption centred at the bottom")
        << QStringLiteral("label") << int(Qt::AlignHCenter) << QStringLiteral("label_3")
        << QStringLiteral("buttonBox");
}

void TestGraph::captionPlaces()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    QFETCH(QString, above);
    QFETCH(QString, below);

    const ProgramFonts fonts;
    graph dialog(nullptr);
    dialog.prepareview(resultValues);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    // Where the programs' font family is missing, a larger font can make the
    // long caption wider than the dialog, so that it fills its row and cannot
    // show where it sits: widened as a person would.
    const QLayout *captions = chartOf(dialog)->layout();
    // Positive when the captions' layout wants more width than it has; the dialog is then widened
    // by exactly that difference.
    const int wanted = captions->sizeHint().width() - captions->geometry().width();
    if (wanted > 0) {
        dialog.resize(dialog.width() + wanted, dialog.height());
        QCoreApplication::processEvents();
        // After widening, the layout must get its full hint; otherwise the position checks below
        // would be measured on a squeezed row.
        QCOMPARE(captions->geometry().width(), captions->sizeHint().width());
    }

    const auto *caption = dialog.findChild<QLabel *>(name);
    QVERIFY(caption);
    const QRect place = placeIn(caption, &dialog);
    const QString where = QStringLiteral("%1 at (%2, %3) %4 x %5 in %6 x %7")
                              .arg(name)
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(dialog.width())
                              .arg(dialog.height());

    // A caption at a side of the dialog keeps from it the margins of the
    // dialog's layout and of the captions' layout, and the chart's frame.
    const ChartXY *chart = chartOf(dialog);
    const QRect inner = placeIn(chart, &dialog)
                            .marginsRemoved(chart->contentsMargins())
                            .marginsRemoved(chart->layout()->contentsMargins());
    // QRect's right() and bottom() are one short of the far edge, hence width - 1 and height - 1
    // when taking distances from the dialog's far sides.
    const QMargins margins(inner.left(), inner.top(), dialog.width() - 1 - inner.right(),
                           dialog.height() - 1 - inner.bottom());
    const int fromLeft = place.left();
    const int fromRight = dialog.width() - 1 - place.right();
    switch (side) {
    case Qt::AlignLeft:
        QVERIFY2(fromLeft >= 0 && fromLeft <= margins.left(), qPrintable(where));
        break;
    case Qt::AlignRight:
        QVERIFY2(fromRight >= 0 && fromRight <= margins.right(), qPrintable(where));
        break;
    default:
        // A centred caption may sit up to 4 pixels off centre, allowing for rounding in the
        // layouts.
        QVERIFY2(qAbs(fromLeft - fromRight) <= 4, qPrintable(where));
        break;
    }

    if (above.isEmpty()) {
        // The top caption must lie within the top margin, below the dialog's edge and not past the
        // chart's inner top.
        QVERIFY2(place.top() >= 0 && place.top() <= margins.top(), qPrintable(where));
    } else {
        const auto *upper = dialog.findChild<QWidget *>(above);
        QVERIFY(upper);
        QVERIFY2(placeIn(upper, &dialog).bottom() < place.top(), qPrintable(where));
    }
    const auto *lower = dialog.findChild<QWidget *>(below);
    QVERIFY(lower);
    // Every caption must lie fully below the widget above it and fully above the one below it,
    // with no overlap.
    QVERIFY2(place.bottom() < placeIn(lower, &dialog).top(), qPrintable(where));
}

void TestGraph::model()
{
    graph dialog(nullptr);
    dialog.prepareview(resultValues);
    const QAbstractItemModel *model = chartOf(dialog)->model();
    QVERIFY(model);
    // The model is owned by the dialog, not by the chart.
    QCOMPARE(model->parent(), &dialog);
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(model->columnCount(), 2);
    for (int row = 0; row < 6; ++row) {
        const QVariant month = model->data(model->index(row, 0));
        QCOMPARE(month.type(), QVariant::Int);
        QCOMPARE(month.toInt(), row + 1);
        const QVariant value = model->data(model->index(row, 1));
        QCOMPARE(value.type(), QVariant::Double);
        QCOMPARE(value.toDouble(), resultValues[row]);
        // Only the value column carries a decoration, opaque red, which is the colour redLine
        // looks for.
        QCOMPARE(model->data(model->index(row, 1), Qt::DecorationRole),
                 QVariant(QColor(255, 0, 0, 255)));
        QVERIFY(!model->data(model->index(row, 0), Qt::DecorationRole).isValid());
    }
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Month"));
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("BMI(kg/m2)"));
    // The value caption is the vertical header of row 1, not the horizontal header of column 1.
    QVERIFY(model->headerData(1, Qt::Horizontal).toString() != QStringLiteral("BMI(kg/m2)"));
}

void TestGraph::configuration()
{
    graph dialog(nullptr);
    dialog.prepareview(resultValues);
    const ChartXYSetting *setting = chartOf(dialog)->setting();

    const ChartXYBorder *border = setting->border();
    QCOMPARE(border->top(), 16);
    QCOMPARE(border->right(), 64);
    QCOMPARE(border->bottom(), 64);
    QCOMPARE(border->left(), 64);
    QCOMPARE(border->background(), QColor(255, 255, 255, 255));

    const ChartXYGrid *grid = setting->grid();
    // Four major ticks on x give labels 0, 2, 4 and 6. Eight on y give 24 … 38 in steps of 2,
    // seven intervals.
    QCOMPARE(grid->tickX()->majorTicks(), 4u);
    QCOMPARE(grid->tickX()->minorTicks(), 5u);
    QCOMPARE(grid->tickY()->majorTicks(), 8u);
    QCOMPARE(grid->tickY()->minorTicks(), 5u);
    QCOMPARE(grid->background(), QColor(192, 192, 192, 255));
    QCOMPARE(grid->lineColor(), QColor(0, 0, 0, 255));
    QVERIFY(grid->visible());
    QCOMPARE(grid->inset(), 8);

    const ChartXYScale *scale = setting->scale();
    QVERIFY(scale->autoView());
    QVERIFY(scale->niceLimit());
    QVERIFY(!scale->autoLimit());
    // Fitted by updateChart(): months 0 … 6, values 24 … 38.
    const ChartXYLimit expected(ChartXYLimitAxis(0, 6), ChartXYLimitAxis(24.0, 38.0));
    QVERIFY(scale->view() == expected);
    // The fitted limits keep the types of the data: int months, double values.
    QCOMPARE(scale->view().x().min().type(), QVariant::Int);
    QCOMPARE(scale->view().y().max().type(), QVariant::Double);
}

void TestGraph::valuesAreCopied()
{
    double month[6] = {30, 31, 32, 33, 34, 35};
    graph dialog(nullptr);
    dialog.prepareview(month);
    // Changing the caller's array after prepareview must not reach the model, so prepareview
    // copies the values.
    month[0] = 99;
    QCOMPARE(chartOf(dialog)->model()->data(chartOf(dialog)->model()->index(0, 1)).toDouble(),
             30.0);
}

void TestGraph::secondPrepareview()
{
    graph dialog(nullptr);
    dialog.prepareview(resultValues);
    QPointer<QAbstractItemModel> first = chartOf(dialog)->model();
    double other[6] = {18.7, 20, 22, 24, 26, 30.3};
    dialog.prepareview(other);
    QAbstractItemModel *second = chartOf(dialog)->model();
    // A second prepareview builds a new model. The first is not deleted but stays a child of the
    // dialog until the dialog goes.
    QVERIFY(second != first);
    QVERIFY(!first.isNull());
    QCOMPARE(first->parent(), &dialog);
    QCOMPARE(second->data(second->index(5, 1)).toDouble(), 30.3);
    // Values 18.7 … 30.3 refit to 18 … 32, again a span of 14 with steps of 2.
    QVERIFY(chartOf(dialog)->setting()->scale()->view() ==
            ChartXYLimit(ChartXYLimitAxis(0, 6), ChartXYLimitAxis(18.0, 32.0)));
}

void TestGraph::withoutPrepareview()
{
    // Shown and painted without a model: border and grid only, no crash.
    graph dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = chartOf(dialog)->viewport()->grab().toImage();
    // The border paints white near the corner and the grid grey further in, even without
    // prepareview.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 100), QColor(192, 192, 192));
}

void TestGraph::redLine()
{
    graph dialog(nullptr);
    dialog.prepareview(resultValues);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QWidget *viewport = chartOf(dialog)->viewport();
    QVector<QLineF> red;
    // Red lines are picked by pen colour from everything the chart paints, so grid and border
    // lines are left out.
    for (const RecordedLine &line : chartPainting(dialog).lines) {
        if (line.pen.color() == QColor(Qt::red))
            red.append(line.line);
    }

    // The data area inside the margins and the grid's inset, on which the
    // axes run from month 0 to 6 and from 24 to 38.
    const QRectF data(QPointF(64 + 8, 16 + 8),
                      QPointF(viewport->width() - 1 - 64 - 8, viewport->height() - 1 - 64 - 8));
    // One segment per month, six in all.
    QCOMPARE(red.size(), 6);
    const auto near = [](const QPointF &a, const QPointF &b) {
        return qAbs(a.x() - b.x()) < 0.001 && qAbs(a.y() - b.y()) < 0.001;
    };
    for (int i = 0; i < 6; ++i) {
        // Month i + 1 lies (i + 1) / 6 along the x axis running 0 … 6. A value v lies (v - 24) /
        // 14 up the y axis running 24 … 38. Month 1's 33.293 sits about 0.664 of the height above
        // the bottom.
        const QPointF point(data.left() + data.width() * (i + 1) / 6,
                            data.bottom() - data.height() * (resultValues[i] - 24) / 14);
        // Each segment runs on from the one before; the first, from the
        // point to itself, lies one sixth along the X axis.
        const bool joined =
            i == 0 ? near(red.at(i).p1(), point) : red.at(i).p1() == red.at(i - 1).p2();
        QVERIFY2(joined && near(red.at(i).p2(), point),
                 qPrintable(QStringLiteral("month %1: (%2, %3) to (%4, %5)")
                                .arg(i + 1)
                                .arg(red.at(i).x1())
                                .arg(red.at(i).y1())
                                .arg(red.at(i).x2())
                                .arg(red.at(i).y2())));
    }
}

void TestGraph::tickLabels_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("whole numbers")
        << QVector<double>(std::begin(resultValues), std::end(resultValues))
        << textList({"0", "2", "4", "6", "24", "26", "28", "30", "32", "34", "36", "38"});
    // From 30 to 35, whose axis runs from 29.6 to 35.2.
    QTest::newRow("decimals") << QVector<double> {35.0, 33.8, 32.6, 31.7, 30.9, 30.0}
                              << textList({"0", "2", "4", "6", "29.6", "30.4", "31.2", "32", "32.8",
                                           "33.6", "34.4", "35.2"});
}

void TestGraph::tickLabels()
{
    QFETCH(QVector<double>, values);
    QFETCH(QStringList, labels);
    QCOMPARE(values.size(), 6);

    // X labels, then Y labels, on a desktop in the C locale and in German.
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
    QStringList shown[2];
    for (int i = 0; i < 2; ++i) {
        const DesktopLocale desktop(locales[i]);
        // Confirms the desktop locale is in effect for the dialog built below.
        QCOMPARE(QLocale().decimalPoint(), locales[i].decimalPoint());
        double month[6];
        // prepareview needs a plain non-const array, so the row's vector is copied into one.
        std::copy(values.begin(), values.end(), month);
        graph dialog(nullptr);
        dialog.prepareview(month);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const RecordedText &text : chartPainting(dialog).texts)
            shown[i].append(text.text);
    }
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(shown[0], labels);
}

void TestGraph::closing_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("result");
    // Only the OK button accepts. Escape and the title bar's close button both reject.
    QTest::newRow("OK") << int(Ending::Button) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Ending::EscapeKey) << int(QDialog::Rejected);
    QTest::newRow("title bar") << int(Ending::WindowClose) << int(QDialog::Rejected);
}

void TestGraph::closing()
{
    QFETCH(int, ending);
    QFETCH(int, result);

    graph dialog(nullptr);
    dialog.prepareview(resultValues);
    bool found = false;
    // Starts at -1, which is neither result, so the comparison fails if exec never returned.
    int shown = -1;
    const int leftOpen =
        handleModalWidgets([&]() { shown = dialog.exec(); },
                           [&](QWidget *modal) {
                               // Records whether the modal widget reported is this dialog before
                               // ending it the way the row asks.
                               found = modal == &dialog;
                               endDialog(&dialog, Ending(ending), QDialogButtonBox::Ok);
                           });
    QVERIFY(found);
    // No modal widget may be left open once the dialog has ended.
    QCOMPARE(leftOpen, 0);
    QCOMPARE(shown, result);
}

QTEST_MAIN(TestGraph)

#include "tst_graph.moc"
