#include "mainwindow.h"
#include "testsupport.h"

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

const QStringList fields = {
    QStringLiteral("lineEdit"),   QStringLiteral("lineEdit_2"), QStringLiteral("lineEdit_3"),
    QStringLiteral("lineEdit_4"), QStringLiteral("lineEdit_5"), QStringLiteral("lineEdit_6"),
    QStringLiteral("lineEdit_7"), QStringLiteral("lineEdit_8"), QStringLiteral("lineEdit_9"),
};

const QStringList scaleNames = {
    QStringLiteral("Time competence"),
    QStringLiteral("Inner directivity"),
    QStringLiteral("Sociotropy"),
    QStringLiteral("Personal standards"),
    QStringLiteral("Concern over mistakes, doubts about actions"),
    QStringLiteral("General locus of control"),
    QStringLiteral("Body dissatisfaction"),
    QStringLiteral("Alexithymia"),
    QStringLiteral("Neuroticism"),
};

// The worked example: every field valid, score 46.2858.
const QStringList valid = {QStringLiteral("9"),  QStringLiteral("45"), QStringLiteral("72"),
                           QStringLiteral("21"), QStringLiteral("39"), QStringLiteral("5"),
                           QStringLiteral("28"), QStringLiteral("70"), QStringLiteral("0")};

QString check(int field)
{
    return QString::fromUtf8("Check the score on “%1” scale.").arg(scaleNames.at(field));
}

QString result(const QString &score)
{
    return QString::fromUtf8("A person’s subjective well-being score is %1").arg(score);
}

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

    void simulation_data();
    void simulation();
    void simulationIgnoresDesktopLocale();
    void closeEndsEventLoop_data();
    void closeEndsEventLoop();
};

void TestTalvo::form()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("model TALVO"));
    QCOMPARE(window.minimumSize(), QSize(736, 590));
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
    for (const QString &name : fields)
        QVERIFY(window.findChild<QLineEdit *>(name)->text().isEmpty());

    // The stored minimum height above the maximum prevails.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("groupBox"))->height(), 156);

    // The window cannot be made smaller than its minimum.
    window.resize(100, 100);
    QCOMPARE(window.size(), QSize(736, 590));
}

void TestTalvo::labels_data()
{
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
    for (const auto &row : rows) {
        QTest::newRow(row[0]) << row[0]
                              << QStringLiteral("gridLayout(%1,0)").arg(QLatin1String(row[2]));
        QTest::newRow(row[1]) << row[1]
                              << QStringLiteral("gridLayout(%1,1)").arg(QLatin1String(row[2]));
    }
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
    for (QTextBlock::iterator it = document->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        QCOMPARE(format.foreground().color(), QColor(0x00, 0x55, 0x7f));
        QCOMPARE(format.fontPointSize(), 16.0);
        runs.append((format.fontWeight() > QFont::Normal ? QStringLiteral("*") : QString()) +
                    it.fragment().text());
    }
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0), QStringLiteral("The total score of the 20-items "));
    QCOMPARE(runs.at(1), QStringLiteral("*Integral Index of Social Well-being"));
    QVERIFY(runs.at(2).startsWith(QStringLiteral(" (IISW) (range 20 to 60) is used")));
    QVERIFY(runs.at(2).endsWith(QStringLiteral("very high scores (range 43 to 60).")));
}

void TestTalvo::tabOrder()
{
    MainWindow window;
    QCOMPARE(objectNames(::tabOrder(&window)),
             QStringList({QStringLiteral("textEdit"), QStringLiteral("btnSimulation"),
                          QStringLiteral("lineEdit"), QStringLiteral("lineEdit_2"),
                          QStringLiteral("lineEdit_3"), QStringLiteral("lineEdit_4"),
                          QStringLiteral("lineEdit_5"), QStringLiteral("lineEdit_8"),
                          QStringLiteral("lineEdit_7"), QStringLiteral("lineEdit_6"),
                          QStringLiteral("lineEdit_9"), QStringLiteral("btnClose")}));
}

void TestTalvo::simulation_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<int>("icon");

    const QString warning = QStringLiteral("The value out of range!");
    const QString done = QStringLiteral("The end of of simulation");
    const int warn = QMessageBox::Warning;
    const int info = QMessageBox::Information;

    QTest::newRow("worked example") << valid << done << result(QStringLiteral("46")) << info;
    QTest::newRow("lower bounds") << QStringList {QStringLiteral("1"),  QStringLiteral("10"),
                                                  QStringLiteral("25"), QStringLiteral("7"),
                                                  QStringLiteral("13"), QStringLiteral("1"),
                                                  QStringLiteral("1"),  QStringLiteral("30"),
                                                  QStringLiteral("-10")}
                                  << done << result(QStringLiteral("20")) << info;
    QTest::newRow("upper bounds") << QStringList {QStringLiteral("17"),  QStringLiteral("80"),
                                                  QStringLiteral("120"), QStringLiteral("35"),
                                                  QStringLiteral("65"),  QStringLiteral("9"),
                                                  QStringLiteral("55"),  QStringLiteral("110"),
                                                  QStringLiteral("10")}
                                  << done << result(QStringLiteral("27")) << info;
    QTest::newRow("rounds up") << QStringList {QStringLiteral("10"), QStringLiteral("50"),
                                               QStringLiteral("60"), QStringLiteral("20"),
                                               QStringLiteral("40"), QStringLiteral("5"),
                                               QStringLiteral("20"), QStringLiteral("60"),
                                               QStringLiteral("0")}
                               << done << result(QStringLiteral("50")) << info;
    QTest::newRow("above the info range")
        << QStringList {QStringLiteral("8"), QStringLiteral("80"), QStringLiteral("25"),
                        QStringLiteral("7"), QStringLiteral("39"), QStringLiteral("7"),
                        QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("10")}
        << done << result(QStringLiteral("92")) << info;
    // The score 54.6470, rounded.
    QTest::newRow("fraction") << QStringList {QStringLiteral("9"),    QStringLiteral("45"),
                                              QStringLiteral("30.5"), QStringLiteral("21"),
                                              QStringLiteral("39"),   QStringLiteral("5"),
                                              QStringLiteral("28"),   QStringLiteral("70"),
                                              QStringLiteral("0")}
                              << done << result(QStringLiteral("55")) << info;
    QTest::newRow("all empty") << QStringList() << warning << check(0) << warn;
    QTest::newRow("first failure only") << QStringList {QString(),
                                                        QStringLiteral("45"),
                                                        QStringLiteral("200"),
                                                        QStringLiteral("21"),
                                                        QStringLiteral("39"),
                                                        QStringLiteral("5"),
                                                        QStringLiteral("28"),
                                                        QStringLiteral("70"),
                                                        QStringLiteral("0")}
                                        << warning << check(0) << warn;

    // One bad text per field, each kind of bad input once.
    const QStringList bad = {
        QStringLiteral("17.5"),  QStringLiteral("   "),  QStringLiteral("abc"),
        QStringLiteral("2,5"),   QStringLiteral("nan"),  QStringLiteral("inf"),
        QStringLiteral("1e400"), QStringLiteral("0x10"), QStringLiteral("-10.5")};
    for (int field = 0; field < fields.size(); ++field) {
        QStringList texts = valid;
        texts[field] = bad.at(field);
        QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(fields.at(field), bad.at(field))))
            << texts << warning << check(field) << warn;
    }
    QStringList later = valid;
    later[4] = QStringLiteral("5 5");
    later[8] = QStringLiteral("NaN");
    QTest::newRow("earlier of two") << later << warning << check(4) << warn;
}

void TestTalvo::simulation()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(int, icon);

    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields, texts));
    const QStringList before = fieldTexts(&window, fields);
    const BoxSnapshot box = clickAndCapture(&window, QStringLiteral("btnSimulation"));

    VERIFY_OK_BOX(box);
    QCOMPARE(box.text, text);
    QCOMPARE(box.informativeText, informative);
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(fieldTexts(&window, fields), before);
}

void TestTalvo::simulationIgnoresDesktopLocale()
{
    const DesktopLocale german(QLocale(QLocale::German, QLocale::Germany));
    MainWindow window;
    QStringList texts = valid;
    texts[2] = QStringLiteral("72.0");
    QVERIFY(setFieldTexts(&window, fields, texts));
    const BoxSnapshot accepted = clickAndCapture(&window, QStringLiteral("btnSimulation"));
    texts[2] = QStringLiteral("72,0");
    QVERIFY(setFieldTexts(&window, fields, texts));
    const BoxSnapshot rejected = clickAndCapture(&window, QStringLiteral("btnSimulation"));

    QCOMPARE(accepted.informativeText, result(QStringLiteral("46")));
    QCOMPARE(rejected.informativeText, check(2));
}

void TestTalvo::closeEndsEventLoop_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void TestTalvo::closeEndsEventLoop()
{
    QFETCH(bool, titleBar);
    MainWindow window;
    const int result = runUntilClosed(&window, QStringLiteral("btnClose"), titleBar);
    QCOMPARE(result, 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestTalvo)
#include "tst_talvo.moc"
