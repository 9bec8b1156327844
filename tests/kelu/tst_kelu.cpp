#include "mainwindow.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

const QStringList fields = {QStringLiteral("lineEdit"), QStringLiteral("lineEdit_2"),
                            QStringLiteral("lineEdit_3"), QStringLiteral("lineEdit_4"),
                            QStringLiteral("lineEdit_5")};

const QStringList scaleNames = {QStringLiteral("Extraversion"), QStringLiteral("Neuroticism"),
                                QStringLiteral("General locus of control"),
                                QStringLiteral("Autonomy"), QStringLiteral("Hostility")};

// The worked example: score 67.813014.
const QStringList valid = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5"),
                           QStringLiteral("80"), QStringLiteral("8")};

QString check(int field)
{
    return QString::fromUtf8("Check the score on “%1” scale.").arg(scaleNames.at(field));
}

QString result(const QString &score)
{
    return QStringLiteral("A person's alexithymia score is %1").arg(score);
}

// Warnings written while a test runs, and whether a modal box was open then.
struct LoggedLine
{
    QString text;
    bool boxOpen;
};
QList<LoggedLine> logged;

void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform warns about window hints; that is not the program's log.
    if (type == QtWarningMsg && !message.contains(QLatin1String("propagateSizeHints")))
        logged.append({message, QApplication::activeModalWidget() != nullptr});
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

    void simulation_data();
    void simulation();
    void simulationIgnoresDesktopLocale();
    void closeEndsEventLoop_data();
    void closeEndsEventLoop();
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
             QStringList({QStringLiteral("11 The total sc"), QStringLiteral("14b Toronto Alex"),
                          QStringLiteral("11  (TAS-26, ra"), QStringLiteral("11i lexithymia, "),
                          QStringLiteral("11 or as person"), QStringLiteral("11i non-alexithy")}));
    QVERIFY(document->toPlainText().contains(
        QString::fromUtf8("total score of ≥74 points indicates alexithymia and ≤64 points")));
}

void TestKelu::tabOrder()
{
    MainWindow window;
    QCOMPARE(objectNames(::tabOrder(&window)),
             QStringList({QStringLiteral("textEdit"), QStringLiteral("btnSimulation"),
                          QStringLiteral("lineEdit"), QStringLiteral("lineEdit_2"),
                          QStringLiteral("lineEdit_3"), QStringLiteral("lineEdit_4"),
                          QStringLiteral("lineEdit_5"), QStringLiteral("btnClose")}));
}

void TestKelu::simulation_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("log");

    const QString warning = QStringLiteral("The value out of range!");
    const QString done = QStringLiteral("The end of of simulation");
    const int warn = QMessageBox::Warning;
    const int info = QMessageBox::Information;

    QTest::newRow("worked example") << valid << done << result(QStringLiteral("68")) << info
                                    << result(QStringLiteral("67.813014"));
    QTest::newRow("lower bounds") << QStringList {QStringLiteral("-10"), QStringLiteral("-10"),
                                                  QStringLiteral("1"), QStringLiteral("40"),
                                                  QStringLiteral("1")}
                                  << done << result(QStringLiteral("41")) << info
                                  << result(QStringLiteral("40.791959"));
    QTest::newRow("upper bounds") << QStringList {QStringLiteral("10"), QStringLiteral("10"),
                                                  QStringLiteral("9"), QStringLiteral("120"),
                                                  QStringLiteral("16")}
                                  << done << result(QStringLiteral("62")) << info
                                  << result(QStringLiteral("61.543518"));
    QTest::newRow("highest") << QStringList {QStringLiteral("-10"), QStringLiteral("10"),
                                             QStringLiteral("1"), QStringLiteral("120"),
                                             QStringLiteral("16")}
                             << done << result(QStringLiteral("84")) << info
                             << result(QStringLiteral("84.278898"));
    QTest::newRow("lowest") << QStringList {QStringLiteral("10"), QStringLiteral("-10"),
                                            QStringLiteral("9"), QStringLiteral("40"),
                                            QStringLiteral("1")}
                            << done << result(QStringLiteral("35")) << info
                            << result(QStringLiteral("35.021417"));
    QTest::newRow("all empty") << QStringList() << warning << check(0) << warn << QString();
    QTest::newRow("first failure only")
        << QStringList {QString(), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("200"),
                        QStringLiteral("8")}
        << warning << check(0) << warn << QString();

    const QStringList bad[] = {{QStringLiteral("-10.5"), QString(), QStringLiteral("NaN"),
                                QStringLiteral("0x10"), QStringLiteral("16.5")},
                               {QStringLiteral("nan"), QStringLiteral("5 5"), QStringLiteral("inf"),
                                QStringLiteral("1e400"), QStringLiteral("-inf")},
                               {QStringLiteral("x"), QStringLiteral("2,5"), QStringLiteral("   "),
                                QStringLiteral("39.999"), QStringLiteral("0")}};
    for (const QStringList &kinds : bad) {
        for (int field = 0; field < fields.size(); ++field) {
            QStringList texts = valid;
            texts[field] = kinds.at(field);
            QTest::newRow(
                qPrintable(QStringLiteral("%1 \"%2\"").arg(fields.at(field), kinds.at(field))))
                << texts << warning << check(field) << warn << QString();
        }
    }
}

void TestKelu::simulation()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(int, icon);
    QFETCH(QString, log);

    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields, texts));
    const QStringList before = fieldTexts(&window, fields);
    BoxSnapshot box;
    {
        const LogRecorder recorder;
        box = clickAndCapture(&window, QStringLiteral("btnSimulation"));
    }

    VERIFY_OK_BOX(box);
    QCOMPARE(box.text, text);
    QCOMPARE(box.informativeText, informative);
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(fieldTexts(&window, fields), before);
    if (log.isEmpty()) {
        QCOMPARE(logged.size(), 0);
    } else {
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).text, log);
        QVERIFY2(!logged.at(0).boxOpen, "logged before the result box was closed");
    }
}

void TestKelu::simulationIgnoresDesktopLocale()
{
    const DesktopLocale french(QLocale(QLocale::French, QLocale::France));
    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields,
                          {QStringLiteral("0.0"), QStringLiteral("0"), QStringLiteral("5"),
                           QStringLiteral("80"), QStringLiteral("8")}));
    const LogRecorder recorder;
    const BoxSnapshot accepted = clickAndCapture(&window, QStringLiteral("btnSimulation"));
    QVERIFY(setFieldTexts(&window, fields,
                          {QStringLiteral("0,5"), QStringLiteral("0"), QStringLiteral("5"),
                           QStringLiteral("80"), QStringLiteral("8")}));
    const BoxSnapshot rejected = clickAndCapture(&window, QStringLiteral("btnSimulation"));

    QCOMPARE(accepted.informativeText, result(QStringLiteral("68")));
    QCOMPARE(rejected.informativeText, check(0));
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged.at(0).text, result(QStringLiteral("67.813014")));
}

void TestKelu::closeEndsEventLoop_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void TestKelu::closeEndsEventLoop()
{
    QFETCH(bool, titleBar);
    MainWindow window;
    const int result = runUntilClosed(&window, QStringLiteral("btnClose"), titleBar);
    QCOMPARE(result, 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestKelu)
#include "tst_kelu.moc"
