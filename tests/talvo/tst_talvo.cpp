/*
 * Tests talvo's MainWindow: the form's stored properties, texts, layout positions, tab order and
 * info text, and how pressing Simulation checks the nine score fields and reports either the
 * rounded score or one field's message. It also covers how the window shares out added room and
 * that the window is blocked while a box is shown. Most tests come in pairs: a _data slot builds
 * rows through the shared support helpers, and the paired slot runs the matching helper on
 * MainWindow. scoreFields is the list those helpers read, so its order is the check order and its
 * ranges drive the bound and rejection rows.
 */
#include "dialogdriving.h"
#include "fieldtables.h"
#include "formprobing.h"
#include "mainwindow.h"
#include "modalblocking.h"
#include "windowgeometry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// The nine fields in check order, each with its range and the informative
// text that names it.
const QList<ScoreField> scoreFields = {
    {"lineEdit", 1, 17, "Check the score on “Time competence” scale."},
    {"lineEdit_2", 10, 80, "Check the score on “Inner directivity” scale."},
    {"lineEdit_3", 25, 120, "Check the score on “Sociotropy” scale."},
    {"lineEdit_4", 7, 35, "Check the score on “Personal standards” scale."},
    {"lineEdit_5", 13, 65,
     "Check the score on “Concern over mistakes, doubts about actions” scale."},
    {"lineEdit_6", 1, 9, "Check the score on “General locus of control” scale."},
    {"lineEdit_7", 1, 55, "Check the score on “Body dissatisfaction” scale."},
    {"lineEdit_8", 30, 110, "Check the score on “Alexithymia” scale."},
    {"lineEdit_9", -10, 10, "Check the score on “Neuroticism” scale."},
};

// Both lists follow scoreFields' order: simulationIgnoresDesktopLocale takes the third entry of
// checks as the third field's message.
const QStringList fields = fieldNames(scoreFields);
const QStringList checks = fieldMessages(scoreFields);

// The worked example: every field valid, score 46.2858.
const QStringList valid = textList({"9", "45", "72", "21", "39", "5", "28", "70", "0"});

// Valid texts that differ from each other and from every row's, standing in
// the fields before a test types others.
const QStringList earlier = textList({"3", "20", "40", "10", "20", "2", "5", "40", "-3"});

// The informative text of the box after a valid press; result("46") is what the worked example
// must show.
QString result(const QString &score)
{
    return QString::fromUtf8("A person’s subjective well-being score is %1").arg(score);
}

// One check shared by the simulation test and every field-row test, built from the same field list
// and result text.
const FieldCheck fieldCheck = boxedFieldCheck(scoreFields, result);

} // namespace

class TestTalvo : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void labels_data();
    void labels();
    void layout_data();
    void layout();
    void infoText();
    void tabOrder();
    void plainFields_data();
    void plainFields();

    void simulation_data();
    void simulation();
    void rejectedField_data();
    void rejectedField();
    void boundsAccepted_data();
    void boundsAccepted();
    void checkOrder_data();
    void checkOrder();
    void longNumbers_data();
    void longNumbers();
    void simulationIgnoresDesktopLocale();
    void closeEndsEventLoop_data();
    void closeEndsEventLoop();

    void heightShares_data();
    void heightShares();
    void blockedWhileModal_data();
    void blockedWhileModal();
};

void TestTalvo::form()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("model TALVO"));
    QCOMPARE(window.minimumSize(), QSize(736, 590));
    // The minimum equals the opening size, so the window opens at its smallest and the resize
    // below cannot shrink it.
    QCOMPARE(window.size(), QSize(736, 590));
    QCOMPARE(window.font().pointSize(), 12);
    QVERIFY(!window.isAnimated());
    // The constructor's icon replaces the form's, whose file does not exist.
    QCOMPARE(window.windowIcon().pixmap(QSize(1000, 1000)).size(), QSize(369, 339));

    auto *textEdit = window.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(textEdit->isReadOnly());
    QCOMPARE(textEdit->autoFormatting(), QTextEdit::AutoAll);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("label_10"))->text(), QStringLiteral("."));
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("Info:"));
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("groupBox_2"))->title(),
             QStringLiteral("Model:"));
    QVERIFY(window.findChild<QGroupBox *>(QStringLiteral("groupBox_3"))->title().isEmpty());
    // Nine rows of label and field, and the row of "Simulation".
    QCOMPARE(window.findChild<QGridLayout *>(QStringLiteral("gridLayout"))->count(), 19);
    // Every score field opens empty.
    for (const QString &name : fields)
        QVERIFY(window.findChild<QLineEdit *>(name)->text().isEmpty());

    // The stored minimum height above the maximum prevails.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 156 is the stored minimum height; heightShares expects the same height at both window sizes.
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("groupBox"))->height(), 156);

    // The window cannot be made smaller than its minimum.
    window.resize(100, 100);
    QCOMPARE(window.size(), QSize(736, 590));
}

void TestTalvo::labels_data()
{
    // The label names do not follow the rows: label_8 and label_9 hold the sixth and seventh
    // scales, and label_6 and label_7 the eighth and ninth, as layout_data pairs them with
    // lineEdit_6 to lineEdit_9.
    addWidgetTextRows({
        {"label", "Enter the score on “Time competence” scale (range 1 to 17)"},
        {"label_2", "Enter the score on “Inner directivity” scale (range 10 to 80)"},
        {"label_3", "Enter the score on “Sociotropy” scale (range 25 to 120)"},
        {"label_4", "Enter the score on “Personal standards” scale (range 7 to 35)"},
        {"label_5",
         "Enter the score on “Concern over mistakes, doubts about actions” scale (range 13 to 65)"},
        {"label_8", "Enter the score on “General locus of control” scale (range 1 to 9)"},
        {"label_9", "Enter the score on “Body dissatisfaction” scale (range 1 to 55)"},
        {"label_6", "Enter the score on “Alexithymia” scale (range 30 to 110)"},
        {"label_7", "Enter the score on “Neuroticism” scale (range – 10 to 10)"},
        {"btnSimulation", "Simulation"},
        {"btnClose", "Close"},
    });
}

void TestTalvo::labels()
{
    verifyWidgetText<MainWindow>();
}

void TestTalvo::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    // Each label beside the field that its scale's score is read from.
    const char *rows[][3] = {
        {"label", "lineEdit", "0"},     {"label_2", "lineEdit_2", "1"},
        {"label_3", "lineEdit_3", "2"}, {"label_4", "lineEdit_4", "3"},
        {"label_5", "lineEdit_5", "4"}, {"label_8", "lineEdit_6", "5"},
        {"label_9", "lineEdit_7", "6"}, {"label_6", "lineEdit_8", "7"},
        {"label_7", "lineEdit_9", "8"},
    };
    // Each pair gives two rows, for instance label_8 at gridLayout(5,0) and lineEdit_6 at
    // gridLayout(5,1).
    for (const auto &row : rows) {
        QTest::newRow(row[0]) << row[0]
                              << QStringLiteral("gridLayout(%1,0)").arg(QLatin1String(row[2]));
        QTest::newRow(row[1]) << row[1]
                              << QStringLiteral("gridLayout(%1,1)").arg(QLatin1String(row[2]));
    }
    // Simulation lies in the tenth grid row, under the nine field rows, spanning both columns;
    // Close lies outside the grid, in horizontalLayout.
    QTest::newRow("btnSimulation") << "btnSimulation"
                                   << "horizontalLayout_2[0] in gridLayout(9,0) span 1x2";
    QTest::newRow("btnClose") << "btnClose"
                              << "horizontalLayout[1]";
}

void TestTalvo::layout()
{
    verifyLayoutPosition<MainWindow>();
}

void TestTalvo::infoText()
{
    MainWindow window;
    const QTextDocument *document =
        window.findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
    QCOMPARE(document->blockCount(), 1);
    QStringList runs;
    // Each fragment is a run of one character format; prefixing bold runs with "*" lets a single
    // string comparison check both weight and text.
    for (QTextBlock::iterator it = document->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        QCOMPARE(format.foreground().color(), QColor(0x00, 0x55, 0x7f));
        QCOMPARE(format.fontPointSize(), 16.0);
        runs.append((format.fontWeight() > QFont::Normal ? QStringLiteral("*") : QString()) +
                    it.fragment().text());
    }
    // Three runs, plain, bold and plain; only the two ends of the long last run are compared.
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0), QStringLiteral("The total score of the 20-items "));
    QCOMPARE(runs.at(1), QStringLiteral("*Integral Index of Social Well-being"));
    QVERIFY(runs.at(2).startsWith(QStringLiteral(" (IISW) (range 20 to 60) is used")));
    QVERIFY(runs.at(2).endsWith(QStringLiteral("very high scores (range 43 to 60).")));
}

void TestTalvo::tabOrder()
{
    MainWindow window;
    // The scope operator picks the support helper, since an unqualified tabOrder inside this slot
    // names the slot itself. Focus passes lineEdit_8, lineEdit_7 and lineEdit_6 in that order, the
    // reverse of their grid rows.
    QCOMPARE(objectNames(::tabOrder(&window)),
             textList({"textEdit", "btnSimulation", "lineEdit", "lineEdit_2", "lineEdit_3",
                       "lineEdit_4", "lineEdit_5", "lineEdit_8", "lineEdit_7", "lineEdit_6",
                       "lineEdit_9", "btnClose"}));
}

void TestTalvo::plainFields_data()
{
    addPlainFieldRows(scoreFields);
}

void TestTalvo::plainFields()
{
    verifyPlainField<MainWindow>();
}

void TestTalvo::simulation_data()
{
    // shown is the score as the box shows it, rounded to a whole number; the model test holds the
    // unrounded values: 46.2858 shows 46, 27.1769 shows 27 and 49.6634 rounds up to 50.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown");

    QTest::newRow("worked example") << valid << "46";
    QTest::newRow("lower bounds") << textList({"1", "10", "25", "7", "13", "1", "1", "30", "-10"})
                                  << "20";
    QTest::newRow("upper bounds") << textList(
                                         {"17", "80", "120", "35", "65", "9", "55", "110", "10"})
                                  << "27";
    QTest::newRow("rounds up") << textList({"10", "50", "60", "20", "40", "5", "20", "60", "0"})
                               << "50";
    // 91.8639 lies above the 20 to 60 range that the info text gives, and it is shown as 92 rather
    // than held to that range.
    QTest::newRow("above the info range")
        << textList({"8", "80", "25", "7", "39", "7", "1", "30", "10"}) << "92";
    // The score 54.6470, rounded.
    QTest::newRow("fraction") << textList({"9", "45", "30.5", "21", "39", "5", "28", "70", "0"})
                              << "55";
    // Nine values that all differ, where any two handed to the model in each
    // other's place change the shown score: 43.1189, worked from the formulas.
    QTest::newRow("all different")
        << textList({"6", "54", "62", "9", "23", "3", "17", "97", "-5"}) << "43";
}

void TestTalvo::simulation()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    MainWindow window;
    // The fields hold earlier first, which differs from every row, so a row passes only when its
    // own texts replace those.
    QVERIFY(setFieldTexts(&window, fields, earlier));
    verifyFieldPress(&window, fieldCheck, texts, -1, shown);
}

void TestTalvo::rejectedField_data()
{
    addRejectedRows(scoreFields, valid);
}

void TestTalvo::rejectedField()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestTalvo::boundsAccepted_data()
{
    addBoundRows(scoreFields, valid);
}

void TestTalvo::boundsAccepted()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestTalvo::checkOrder_data()
{
    addOrderRows(scoreFields, valid);
    // With every field empty the first field is reported; the next row has the first field empty
    // and the third at 200, past its 120, and still only the first is reported.
    QTest::newRow("all empty") << QStringList() << 0;
    QTest::newRow("first failure only")
        << textList({"", "45", "200", "21", "39", "5", "28", "70", "0"}) << 0;
    QStringList later = valid;
    later[4] = QStringLiteral("5 5");
    later[8] = QStringLiteral("NaN");
    // The fifth and ninth fields both fail, and the index of the earlier one, 4, is expected.
    QTest::newRow("earlier of two") << later << 4;
}

void TestTalvo::checkOrder()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestTalvo::longNumbers_data()
{
    // Each entry names a field index and two long texts: one equal to its bound written with extra
    // zeros, and one just past it, 120.0000000000001 above Sociotropy's 120 and -10.00000000000001
    // below Neuroticism's -10.
    addLongNumberRows(scoreFields, valid,
                      {{2, "120.00000000000000", "120.0000000000001"},
                       {8, "-10.000000000000000", "-10.00000000000001"}});
}

void TestTalvo::longNumbers()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestTalvo::simulationIgnoresDesktopLocale()
{
    // The German locale writes decimals with a comma; the fields still read "72.0" as 72 and
    // reject "72,0" with the third field's message.
    const DesktopLocale german(QLocale(QLocale::German, QLocale::Germany));
    MainWindow window;
    QStringList texts = valid;
    texts[2] = QStringLiteral("72.0");
    QVERIFY(typeFieldTexts(&window, fields, texts));
    const BoxSnapshot accepted = pressButton(&window, QStringLiteral("btnSimulation"));
    texts[2] = QStringLiteral("72,0");
    QVERIFY(typeFieldTexts(&window, fields, texts));
    const BoxSnapshot rejected = pressButton(&window, QStringLiteral("btnSimulation"));

    QCOMPARE(accepted.content.informativeText, result(QStringLiteral("46")));
    QCOMPARE(rejected.content.informativeText, checks.at(2));
}

void TestTalvo::closeEndsEventLoop_data()
{
    addClosingRows();
}

void TestTalvo::closeEndsEventLoop()
{
    verifyClosing<MainWindow>();
}

void TestTalvo::heightShares_data()
{
    addGrowthColumns();
    // The info group keeps the minimum height that prevails over its lower
    // maximum, and the label under it keeps its own; the model group takes
    // all the added height and pushes the group of "Close" down, which keeps
    // its own.
    QTest::newRow("groupBox") << "groupBox" << EdgeMoves {0, 0, addedWidth, 0} << fixedHeight(156)
                              << fixedHeight(156);
    QTest::newRow("label_10") << "label_10" << EdgeMoves {0, 0, addedWidth, 0} << anySize()
                              << anySize();
    // The model group is at least 728x351 at both sizes and takes all the added height: its right
    // and bottom edges move by 130 and 170.
    const SizeBounds model {QSize(728, 351), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)};
    QTest::newRow("groupBox_2") << "groupBox_2" << EdgeMoves {0, 0, addedWidth, addedHeight}
                                << model << model;
    // The bottom group keeps a height of at least 41 and moves down by the whole 170, top and
    // bottom alike.
    const SizeBounds atLeast41 = heightBetween(41, QWIDGETSIZE_MAX);
    QTest::newRow("groupBox_3") << "groupBox_3"
                                << EdgeMoves {0, addedHeight, addedWidth, addedHeight} << atLeast41
                                << atLeast41;
    // "Simulation" at the left of the last grid row, "Close" at the right of
    // the bottom group, each as wide as before.
    QTest::newRow("btnSimulation")
        << "btnSimulation" << EdgeMoves {0, anyMove, 0, anyMove} << anySize() << anySize();
    // Close moves right by 130 and down by 170 on all four edges, so its size stays the same.
    QTest::newRow("btnClose") << "btnClose"
                              << EdgeMoves {addedWidth, addedHeight, addedWidth, addedHeight}
                              << anySize() << anySize();
}

void TestTalvo::heightShares()
{
    // The opening size is the form's minimum; the grown size is 866x760.
    verifyGrowth<MainWindow>(QSize(736, 590));
}

void TestTalvo::blockedWhileModal_data()
{
    addOwnerBlockedColumns();
    // One press on Simulation with valid fields and one with empty fields each open a box, named
    // by the row's last text.
    QTest::newRow("result box") << "btnSimulation" << valid << "The end of of simulation";
    QTest::newRow("warning") << "btnSimulation" << QStringList() << "The value out of range!";
}

void TestTalvo::blockedWhileModal()
{
    verifyOwnerBlocked<MainWindow>(fields);
}

// QTEST_MAIN builds a QApplication here, since the widgets under test need one.
QTEST_MAIN(TestTalvo)
#include "tst_talvo.moc"
