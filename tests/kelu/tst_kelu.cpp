#include "dialogdriving.h"
#include "fieldtables.h"
#include "formprobing.h"
#include "mainwindow.h"
#include "modalblocking.h"
#include "windowgeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace {

// The five fields in check order, each with its range and the informative
// text that names it.
const QList<ScoreField> scoreFields = {
    {"lineEdit", -10, 10, "Check the score on “Extraversion” scale."},
    {"lineEdit_2", -10, 10, "Check the score on “Neuroticism” scale."},
    {"lineEdit_3", 1, 9, "Check the score on “General locus of control” scale."},
    {"lineEdit_4", 40, 120, "Check the score on “Autonomy” scale."},
    {"lineEdit_5", 1, 16, "Check the score on “Hostility” scale."},
};

const QStringList fields = fieldNames(scoreFields);
const QStringList checks = fieldMessages(scoreFields);

// The worked example: score 67.813014.
const QStringList valid = textList({"0", "0", "5", "80", "8"});

// Valid texts that differ from each other and from every row's, standing in
// the fields before a test types others.
const QStringList earlier = textList({"3", "-6", "4", "100", "12"});

QString result(const QString &score)
{
    return QStringLiteral("A person's alexithymia score is %1").arg(score);
}

// Warnings written while a test runs, and what was on the screen when each
// came: whether a modal widget was open, and whether a message box had been
// answered and closed.
struct LoggedLine
{
    QString text;
    bool modalOpen;
    bool boxClosed;
};
QList<LoggedLine> logged;

// A message box that is still alive, shown no more, and whose button was
// pressed: the result box, after exec() has returned, before the slot that ran
// it ends.
bool answeredBoxClosed()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        const auto *box = qobject_cast<const QMessageBox *>(window);
        return box && !box->isVisible() && box->clickedButton();
    });
}

void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform warns about window hints; that is not the program's log.
    if (type == QtWarningMsg && !message.contains(QLatin1String("propagateSizeHints")))
        logged.append({message, QApplication::activeModalWidget() != nullptr, answeredBoxClosed()});
}

// Records the warnings written while it lives in logged.
class LogRecorder
{
public:
    LogRecorder()
        : previous(qInstallMessageHandler(recordMessage))
    {
        logged.clear();
    }
    ~LogRecorder() { qInstallMessageHandler(previous); }

private:
    Q_DISABLE_COPY(LogRecorder)
    const QtMessageHandler previous;
};

const FieldCheck fieldCheck = boxedFieldCheck(scoreFields, result);

// Presses "Simulation" with texts typed into the fields as verifyFieldPress()
// does, over standing where it is given. Nothing is logged when a field is
// rejected; a pass logs one line once its box has been answered. The score
// shown and logged when they are given, else any.
void verifyPress(const QStringList &texts, int rejected, const QString &shown = QString(),
                 const QString &log = QString(), const QStringList &standing = QStringList())
{
    MainWindow window;
    if (!standing.isEmpty())
        QVERIFY(setFieldTexts(&window, fields, standing));
    {
        const LogRecorder recorder;
        verifyFieldPress(&window, fieldCheck, texts, rejected, shown);
    }
    if (QTest::currentTestFailed())
        return;
    if (rejected >= 0) {
        QCOMPARE(logged.size(), 0);
        return;
    }
    QCOMPARE(logged.size(), 1);
    if (log.isNull())
        QVERIFY2(logged.at(0).text.startsWith(result(QString())), qPrintable(logged.at(0).text));
    else
        QCOMPARE(logged.at(0).text, result(log));
    QVERIFY2(!logged.at(0).modalOpen, "logged while a modal widget was open");
    QVERIFY2(logged.at(0).boxClosed, "logged before the result box was answered");
}

} // namespace

class TestKelu : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void labels_data();
    void labels();
    void geometry_data();
    void geometry();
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

void TestKelu::form()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("model KELU"));
    QCOMPARE(window.minimumSize(), QSize(650, 500));
    QCOMPARE(window.size(), QSize(650, 500));
    QCOMPARE(window.font().pointSize(), 12);
    QCOMPARE(window.windowIcon().pixmap(QSize(1000, 1000)).size(), QSize(369, 339));
    QVERIFY(window.findChild<QTextEdit *>(QStringLiteral("textEdit"))->isReadOnly());
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("Info:"));
    auto *model = window.findChild<QGroupBox *>(QStringLiteral("groupBox_2"));
    QCOMPARE(model->title(), QStringLiteral("Model:"));
    QVERIFY(!model->layout());

    window.show();
    window.resize(100, 100);
    QCOMPARE(window.size(), QSize(650, 500));
    for (const QString &name : fields)
        QVERIFY(window.findChild<QLineEdit *>(name)->text().isEmpty());
}

void TestKelu::labels_data()
{
    addWidgetTextRows({
        {"label", "Enter the score on “Extraversion” scale (range – 10 to 10)"},
        {"label_2", "Enter the score on “Neuroticism” scale (range – 10 to 10)"},
        {"label_3", "Enter the score on “General locus of control” scale (range 1 to 9)"},
        {"label_4", "Enter the score on “Autonomy” scale (range 40 to 120)"},
        {"label_5", "Enter the score on “Hostility” scale (range 1 to 16)"},
        {"btnSimulation", "Simulation"},
        {"btnClose", "Close"},
    });
}

void TestKelu::labels()
{
    verifyWidgetText<MainWindow>();
}

void TestKelu::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Each label on the line of the field that its scale's score is read from.
    QTest::newRow("label") << "label" << QRect(10, 29, 460, 19);
    QTest::newRow("label_2") << "label_2" << QRect(10, 60, 460, 19);
    QTest::newRow("label_3") << "label_3" << QRect(10, 91, 460, 19);
    QTest::newRow("label_4") << "label_4" << QRect(10, 122, 460, 19);
    QTest::newRow("label_5") << "label_5" << QRect(10, 153, 460, 19);
    QTest::newRow("btnSimulation") << "btnSimulation" << QRect(11, 185, 172, 40);
    QTest::newRow("lineEdit") << "lineEdit" << QRect(482, 29, 130, 25);
    QTest::newRow("lineEdit_2") << "lineEdit_2" << QRect(482, 60, 130, 25);
    QTest::newRow("lineEdit_3") << "lineEdit_3" << QRect(482, 91, 130, 25);
    QTest::newRow("lineEdit_4") << "lineEdit_4" << QRect(482, 122, 130, 25);
    QTest::newRow("lineEdit_5") << "lineEdit_5" << QRect(482, 150, 130, 25);
}

void TestKelu::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    MainWindow window;
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parent(), window.findChild<QGroupBox *>(QStringLiteral("groupBox_2")));
    QCOMPARE(widget->geometry(), geometry);
    // Where it is put, whatever the window's size.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(900, 700);
    QCOMPARE(widget->geometry(), geometry);
}

void TestKelu::infoText()
{
    MainWindow window;
    const QTextDocument *document =
        window.findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
    QCOMPARE(document->blockCount(), 1);
    QCOMPARE(document->begin().blockFormat().topMargin(), 12.0);
    QCOMPARE(document->begin().blockFormat().bottomMargin(), 12.0);
    QStringList runs;
    for (QTextBlock::iterator it = document->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        QCOMPARE(format.foreground().color(), QColor(0x00, 0x55, 0x7f));
        runs.append(QStringLiteral("%1%2%3 %4")
                        .arg(format.fontPointSize())
                        .arg(format.fontWeight() > QFont::Normal ? QStringLiteral("b") : QString())
                        .arg(format.fontItalic() ? QStringLiteral("i") : QString())
                        .arg(it.fragment().text().left(12)));
    }
    QCOMPARE(runs,
             textList({"11 The total sc", "14b Toronto Alex", "11  (TAS-26, ra", "11i lexithymia, ",
                       "11 or as person", "11i non-alexithy"}));
    QVERIFY(document->toPlainText().contains(
        QString::fromUtf8("total score of ≥74 points indicates alexithymia and ≤64 points")));
}

void TestKelu::tabOrder()
{
    MainWindow window;
    QCOMPARE(objectNames(::tabOrder(&window)),
             textList({"textEdit", "btnSimulation", "lineEdit", "lineEdit_2", "lineEdit_3",
                       "lineEdit_4", "lineEdit_5", "btnClose"}));
}

void TestKelu::plainFields_data()
{
    addPlainFieldRows(scoreFields);
}

void TestKelu::plainFields()
{
    verifyPlainField<MainWindow>();
}

void TestKelu::simulation_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("log");

    QTest::newRow("worked example") << valid << "68"
                                    << "67.813014";
    QTest::newRow("lower bounds") << textList({"-10", "-10", "1", "40", "1"}) << "41"
                                  << "40.791959";
    QTest::newRow("upper bounds") << textList({"10", "10", "9", "120", "16"}) << "62"
                                  << "61.543518";
    QTest::newRow("highest") << textList({"-10", "10", "1", "120", "16"}) << "84"
                             << "84.278898";
    QTest::newRow("lowest") << textList({"10", "-10", "9", "40", "1"}) << "35"
                            << "35.021417";
    // Five values that all differ: any two handed to the model in each
    // other's place change the logged score. Worked from the formulas.
    QTest::newRow("all different") << textList({"2", "-4", "7", "55", "3"}) << "51"
                                   << "50.848273";
}

void TestKelu::simulation()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    QFETCH(QString, log);
    verifyPress(texts, -1, shown, log, earlier);
}

void TestKelu::rejectedField_data()
{
    addRejectedRows(scoreFields, valid);
}

void TestKelu::rejectedField()
{
    QFETCH(QStringList, texts);
    QFETCH(int, rejected);
    verifyPress(texts, rejected);
}

void TestKelu::boundsAccepted_data()
{
    addBoundRows(scoreFields, valid);
}

void TestKelu::boundsAccepted()
{
    QFETCH(QStringList, texts);
    QFETCH(int, rejected);
    verifyPress(texts, rejected);
}

void TestKelu::checkOrder_data()
{
    addOrderRows(scoreFields, valid);
    QTest::newRow("all empty") << QStringList() << 0;
    QTest::newRow("first failure only") << textList({"", "0", "5", "200", "8"}) << 0;
}

void TestKelu::checkOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(int, rejected);
    verifyPress(texts, rejected);
}

void TestKelu::longNumbers_data()
{
    addLongNumberRows(scoreFields, valid,
                      {{0, "-10.000000000000000", "-10.00000000000001"},
                       {4, "16.000000000000000", "16.00000000000001"}});
}

void TestKelu::longNumbers()
{
    QFETCH(QStringList, texts);
    QFETCH(int, rejected);
    verifyPress(texts, rejected);
}

void TestKelu::simulationIgnoresDesktopLocale()
{
    const DesktopLocale french(QLocale(QLocale::French, QLocale::France));
    MainWindow window;
    QVERIFY(typeFieldTexts(&window, fields, textList({"0.0", "0", "5", "80", "8"})));
    const LogRecorder recorder;
    const BoxSnapshot accepted = pressButton(&window, QStringLiteral("btnSimulation"));
    QVERIFY(typeFieldTexts(&window, fields, textList({"0,5", "0", "5", "80", "8"})));
    const BoxSnapshot rejected = pressButton(&window, QStringLiteral("btnSimulation"));

    QCOMPARE(accepted.content.informativeText, result(QStringLiteral("68")));
    QCOMPARE(rejected.content.informativeText, checks.at(0));
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged.at(0).text, result(QStringLiteral("67.813014")));
}

void TestKelu::closeEndsEventLoop_data()
{
    addClosingRows();
}

void TestKelu::closeEndsEventLoop()
{
    verifyClosing<MainWindow>();
}

void TestKelu::heightShares_data()
{
    addGrowthColumns();
    // The info group takes what its bounds allow of the added height, which
    // brings it to its maximum; the model group takes the rest and pushes the
    // group of "Close" down, which keeps its height.
    const int most = QWIDGETSIZE_MAX;
    // At the opening size the group's minimum width of 632 is 4 more than the
    // 650 - 2 * 11 that the margins leave, so it stands out 4 to the right
    // of the groups below it until the window is wide enough.
    QTest::newRow("groupBox") << "groupBox" << EdgeMoves {0, 0, addedWidth - 4, anyMove}
                              << SizeBounds {QSize(632, 132), QSize(most, 170)}
                              << SizeBounds {QSize(632, 170), QSize(most, 170)};
    const SizeBounds atLeast244 = heightBetween(244, most);
    QTest::newRow("groupBox_2") << "groupBox_2" << EdgeMoves {0, anyMove, addedWidth, addedHeight}
                                << atLeast244 << atLeast244;
    const SizeBounds atLeast41 = heightBetween(41, most);
    QTest::newRow("groupBox_3") << "groupBox_3"
                                << EdgeMoves {0, addedHeight, addedWidth, addedHeight} << atLeast41
                                << atLeast41;
    QTest::newRow("btnClose") << "btnClose"
                              << EdgeMoves {addedWidth, addedHeight, addedWidth, addedHeight}
                              << anySize() << anySize();
}

void TestKelu::heightShares()
{
    verifyGrowth<MainWindow>(QSize(650, 500));
}

void TestKelu::blockedWhileModal_data()
{
    addOwnerBlockedColumns();
    QTest::newRow("result box") << "btnSimulation" << valid << "The end of of simulation";
    QTest::newRow("warning") << "btnSimulation" << QStringList() << "The value out of range!";
}

void TestKelu::blockedWhileModal()
{
    verifyOwnerBlocked<MainWindow>(fields);
}

QTEST_MAIN(TestKelu)
#include "tst_kelu.moc"
