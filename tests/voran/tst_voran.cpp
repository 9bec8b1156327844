#include "bmimodel.h"
#include "mainwindow.h"
#include "questionitems.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

const QStringList fields = voranFields();

const QStringList messages = {
    QStringLiteral("The 'Restrained eating' value out of range!"),
    QStringLiteral("The 'Emotional eating' value out of range!"),
    QStringLiteral("The 'External eating' value out of range!"),
    QStringLiteral("The 'Personal standards' value out of range!"),
    QStringLiteral("The 'Concern over mistakes, doubts about actions' value out of range!"),
    QStringLiteral("The 'Body image dissatisfaction' value out of range!"),
    QStringLiteral("The 'Alexithymia' value out of range!"),
    QStringLiteral("The Body Mass Index value out of range!"),
};

const QStringList questionnaireButtons = {
    QStringLiteral("pushButton_RES"),  QStringLiteral("pushButton_EM"),
    QStringLiteral("pushButton_EXT"),  QStringLiteral("pushButton_PS"),
    QStringLiteral("pushButton_MD"),   QStringLiteral("pushButton_BOD"),
    QStringLiteral("pushButton_KELU"),
};

// The first worked example.
const QStringList valid = voranExample();

// What one press of "Simulation" showed.
struct SimulationRun
{
    BoxSnapshot box;
    int dialogs = 0;
    QString dialogTitle;
    QVector<double> months;
};

SimulationRun simulate(MainWindow *window)
{
    SimulationRun run;
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("btnSimulation"));
    handleModalWidgets([button]() { QTest::mouseClick(button, Qt::LeftButton); },
                       [&run](QWidget *modal) {
                           if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                               readAndAnswer(box, &run.box);
                               return;
                           }
                           ++run.dialogs;
                           run.dialogTitle = modal->windowTitle();
                           if (auto *chart =
                                   modal->findChild<QAbstractItemView *>(QStringLiteral("chart"))) {
                               const QAbstractItemModel *model = chart->model();
                               for (int r = 0; model && r < model->rowCount(); ++r)
                                   run.months.append(model->index(r, 1).data().toDouble());
                           }
                           modal->close();
                       });
    return run;
}

// What one press of a questionnaire button showed, and how its dialog ended.
struct QuestionnaireRun
{
    int shown = 0; // modal widgets that the press opened
    int leftOpen = 0; // of them, those that the ending asked for left open
    QString title;
    bool parentless = false;
    int checkedAtOpen = -1;
    QList<QStringList> rows; // the labels of each row shown, top to bottom
    bool answered = false;
    bool ended = false; // the dialog offered the ending asked for
};

// Presses button, and in the questionnaire it opens gives answers as
// answerQuestionnaire() does, then ends it as endDialog() does.
QuestionnaireRun
pressQuestionnaire(MainWindow *window, const QString &button, const QVector<int> &answers,
                   Ending ending,
                   QDialogButtonBox::StandardButton which = QDialogButtonBox::NoButton)
{
    QuestionnaireRun run;
    auto *target = window->findChild<QPushButton *>(button);
    if (!target) {
        qWarning("no button %s", qPrintable(button));
        return run;
    }
    run.leftOpen =
        handleModalWidgets([target]() { QTest::mouseClick(target, Qt::LeftButton); },
                           [&](QWidget *modal) {
                               ++run.shown;
                               run.title = modal->windowTitle();
                               run.parentless = modal->parentWidget() == nullptr;
                               run.checkedAtOpen = 0;
                               for (const QCheckBox *box : modal->findChildren<QCheckBox *>())
                                   run.checkedAtOpen += box->isChecked() ? 1 : 0;
                               for (const QuestionnaireRow &row : questionnaireRows(modal))
                                   run.rows.append(row.labels);
                               run.answered = answerQuestionnaire(modal, answers);
                               if (auto *dialog = qobject_cast<QDialog *>(modal))
                                   run.ended = endDialog(dialog, ending, which);
                           });
    return run;
}

template<std::size_t N>
QStringList itemList(const char *const (&items)[N])
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

} // namespace

class TestVoran : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void labels_data();
    void labels();
    void rows_data();
    void rows();
    void infoText();
    void layout();
    void tabOrder();
    void iconFiles();
    void missingIconFiles();

    void simulation_data();
    void simulation();
    void validSimulationOpensResult();
    void simulationIgnoresDesktopLocale();
    void closeEndsEventLoop_data();
    void closeEndsEventLoop();

    void questionnaire_data();
    void questionnaire();
    void questionnaireScoreThenSimulation_data();
    void questionnaireScoreThenSimulation();
};

void TestVoran::form()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("model VORAN"));
    QCOMPARE(window.minimumSize(), QSize(780, 666));
    QCOMPARE(window.size(), QSize(786, 666));
    QCOMPARE(window.font().pointSize(), 12);
    QVERIFY(window.autoFillBackground());
    QVERIFY(!window.isAnimated());
    QVERIFY(!window.findChild<QMenuBar *>());
    QVERIFY(!window.findChild<QStatusBar *>());
    QCOMPARE(window.windowIcon().pixmap(QSize(1000, 1000)).size(), QSize(369, 339));
    QVERIFY(window.findChild<QTextEdit *>(QStringLiteral("textEdit"))->isReadOnly());
    for (const QString &name : fields) {
        auto *edit = window.findChild<QLineEdit *>(name);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!edit->validator());
        QVERIFY(edit->inputMask().isEmpty());
    }
    for (const QString &name : questionnaireButtons) {
        auto *button = window.findChild<QPushButton *>(name);
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

void TestVoran::labels_data()
{
    addWidgetTextRows({
        {"label", "Enter the score on “Restrained eating” scale (range 1 to 5)"},
        {"label_2", "Enter the score on “Emotional eating” scale (range 1 to 5)"},
        {"label_3", "Enter the score on “External eating” scale (range 1 to 5)"},
        {"label_4", "Enter the score on “Personal standards” scale (range 7 to 35)"},
        {"label_5",
         "Enter the score on “Concern over mistakes, doubts about actions” scale (range 13 to 65)"},
        {"label_6", "Enter the score on “Body image dissatisfaction” scale (range 1 to 55)"},
        {"label_7", "Enter the score on “Alexithymia” scale (range 30 to 110)"},
        {"label_8",
         "Enter the score on the initial Body Mass Index (BMI) (kg/m2) (range 15 to 67)"},
        {"btnSimulation", "Simulation"},
        {"btnClose", "Close"},
        {"groupBox", "Info:"},
        {"groupBox_2", "Model:"},
        {"groupBox_3", ""},
    });
}

void TestVoran::labels()
{
    verifyWidgetText<MainWindow>();
}

void TestVoran::rows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    // Each label beside the field that its scale's score is read from, and
    // the button of the questionnaire that fills it.
    const char *rows[][3] = {
        {"label", "lineEdit", "pushButton_RES"},      {"label_2", "lineEdit_2", "pushButton_EM"},
        {"label_3", "lineEdit_3", "pushButton_EXT"},  {"label_4", "lineEdit_4", "pushButton_PS"},
        {"label_5", "lineEdit_5", "pushButton_MD"},   {"label_6", "lineEdit_6", "pushButton_BOD"},
        {"label_7", "lineEdit_7", "pushButton_KELU"}, {"label_8", "lineEdit_8", nullptr},
    };
    for (int row = 0; row < 8; ++row) {
        for (int item = 0; item < 3 && rows[row][item]; ++item) {
            QTest::newRow(rows[row][item])
                << rows[row][item]
                << QStringLiteral("horizontalLayout_%1[%2] in verticalLayout_3[%3]")
                       .arg(row + 2)
                       .arg(item)
                       .arg(row);
        }
    }
    QTest::newRow("btnSimulation") << "btnSimulation"
                                   << "gridLayout(0,0) in verticalLayout_3[8]";
    QTest::newRow("btnClose") << "btnClose"
                              << "horizontalLayout[1] in verticalLayout_4[0]";
}

void TestVoran::rows()
{
    verifyLayoutPosition<MainWindow>();
}

void TestVoran::infoText()
{
    MainWindow window;
    const QTextDocument *document =
        window.findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
    QCOMPARE(document->blockCount(), 1);
    const QTextBlock block = document->begin();
    QCOMPARE(block.blockFormat().topMargin(), 12.0);
    QCOMPARE(block.blockFormat().bottomMargin(), 12.0);
    int superscripts = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        QCOMPARE(format.foreground().color(), QColor(0x00, 0x55, 0x7f));
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
            QCOMPARE(it.fragment().text(), QStringLiteral("2"));
            ++superscripts;
        }
    }
    QCOMPARE(superscripts, 5);
    QCOMPARE(block.begin().fragment().text(), QString::fromUtf8("     Body mass index\u00a0(BMI)"));
    QCOMPARE(block.begin().fragment().charFormat().fontPointSize(), 14.0);

    const QString text = block.text();
    QCOMPARE(text.count(QChar::Nbsp), 4);
    QVERIFY(
        text.contains(QString::fromUtf8("defines normal weight as BMI of\u00a0 18,5-24,99 kg/m")));
    QVERIFY(text.contains(QString::fromUtf8("moderate overweight\u00a0as BMI of 25,0-29,99 kg/m")));
    QVERIFY(text.contains(QString::fromUtf8("class I obesity\u00a0as BMI 30,0-34,99 kg/m")));
    QVERIFY(text.contains(QStringLiteral("obesity as BMI > 40,0 kg/m")));
    QVERIFY(text.endsWith(QStringLiteral(".") + QChar(QChar::LineSeparator) +
                          QStringLiteral("     The user has two options: 1) to enter the "
                                         "values of predictors directly; 2) use the on-line "
                                         "questionnaires to obtain the real data for "
                                         "simulation.")));
}

void TestVoran::layout()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(window.findChild<QLineEdit *>(fields.at(i))->width(), 73);
    // The stored minimum above the maximum prevails.
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("lineEdit_8"))->width(), 110);
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("groupBox"))->height(), 221);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("btnClose"))->width(), 120);
    window.resize(100, 100);
    QCOMPARE(window.size(), QSize(780, 666));
}

void TestVoran::tabOrder()
{
    MainWindow window;
    QCOMPARE(objectNames(::tabOrder(&window)),
             QStringList({QStringLiteral("textEdit"), QStringLiteral("lineEdit"),
                          QStringLiteral("lineEdit_2"), QStringLiteral("lineEdit_3"),
                          QStringLiteral("lineEdit_4"), QStringLiteral("lineEdit_5"),
                          QStringLiteral("lineEdit_6"), QStringLiteral("lineEdit_7"),
                          QStringLiteral("lineEdit_8"), QStringLiteral("btnSimulation"),
                          QStringLiteral("btnClose")}));
}

void TestVoran::iconFiles()
{
    // The tests run where the program's run script starts it.
    MainWindow window;
    for (const QString &name : questionnaireButtons)
        QVERIFY2(!window.findChild<QPushButton *>(name)->icon().pixmap(16).isNull(),
                 qPrintable(name));
    QVERIFY(!window.findChild<QAbstractButton *>(QStringLiteral("btnClose"))
                 ->icon()
                 .pixmap(16)
                 .isNull());
}

void TestVoran::missingIconFiles()
{
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path() + QStringLiteral("/")));
    QDir(empty.path()).mkpath(QStringLiteral("a/b/c"));
    QDir::setCurrent(empty.path() + QStringLiteral("/a/b/c"));
    MainWindow window;
    QDir::setCurrent(previous);

    // An icon made from a missing file draws nothing.
    for (const QString &name : questionnaireButtons)
        QVERIFY(window.findChild<QPushButton *>(name)->icon().pixmap(16).isNull());
    QVERIFY(window.findChild<QAbstractButton *>(QStringLiteral("btnClose"))
                ->icon()
                .pixmap(16)
                .isNull());

    // The blank buttons still open their questionnaires.
    int opened = 0;
    handleModalWidgets(
        [&window]() {
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("pushButton_BOD")),
                              Qt::LeftButton);
        },
        [&opened](QWidget *modal) {
            ++opened;
            modal->close();
        });
    QCOMPARE(opened, 1);
}

void TestVoran::simulation_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("rejected");

    QTest::newRow("all empty") << QStringList() << 0;
    QStringList bodyFirst = valid;
    bodyFirst[5] = QString();
    bodyFirst[6] = QStringLiteral("200");
    QTest::newRow("body image empty, alexithymia 200") << bodyFirst << 5;

    // Each field with a value just past each bound and with each kind of text
    // that is no number in the C locale.
    const double lower[] = {1, 1, 1, 7, 13, 1, 30, 15};
    const double upper[] = {5, 5, 5, 35, 65, 55, 110, 67};
    const QStringList kinds = {QString(),
                               QStringLiteral("   "),
                               QStringLiteral("abc"),
                               QStringLiteral("2,5"),
                               QStringLiteral("nan"),
                               QStringLiteral("NaN"),
                               QStringLiteral("inf"),
                               QStringLiteral("-inf"),
                               QStringLiteral("1e400"),
                               QStringLiteral("0x10"),
                               QStringLiteral("5 5")};
    for (int field = 0; field < fields.size(); ++field) {
        QStringList bad = kinds;
        bad << QString::number(lower[field] - 0.01) << QString::number(upper[field] + 0.01);
        for (const QString &text : bad) {
            QStringList texts = valid;
            texts[field] = text;
            QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(fields.at(field), text)))
                << texts << field;
        }
    }
    QTest::newRow("lower bounds") << QStringList {QStringLiteral("1"),  QStringLiteral("1"),
                                                  QStringLiteral("1"),  QStringLiteral("7"),
                                                  QStringLiteral("13"), QStringLiteral("1"),
                                                  QStringLiteral("30"), QStringLiteral("15")}
                                  << -1;
    QTest::newRow("upper bounds") << QStringList {QStringLiteral("5"),   QStringLiteral("5"),
                                                  QStringLiteral("5"),   QStringLiteral("35"),
                                                  QStringLiteral("65"),  QStringLiteral("55"),
                                                  QStringLiteral("110"), QStringLiteral("67")}
                                  << -1;
    QTest::newRow("fractions") << QStringList {QStringLiteral("2.5"), QStringLiteral("2"),
                                               QStringLiteral("3.2"), QStringLiteral("25"),
                                               QStringLiteral("40"),  QStringLiteral("10"),
                                               QStringLiteral("50"),  QStringLiteral("30")}
                               << -1;
}

void TestVoran::simulation()
{
    QFETCH(QStringList, texts);
    QFETCH(int, rejected);

    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields, texts));
    const QStringList before = fieldTexts(&window, fields);
    const SimulationRun run = simulate(&window);

    if (rejected < 0) {
        QCOMPARE(run.box.count, 0);
        QCOMPARE(run.dialogs, 1);
    } else {
        QCOMPARE(run.dialogs, 0);
        VERIFY_OK_BOX(run.box);
        QCOMPARE(run.box.text, messages.at(rejected));
        QVERIFY(run.box.informativeText.isEmpty());
        QCOMPARE(run.box.icon, QMessageBox::Warning);
    }
    QCOMPARE(fieldTexts(&window, fields), before);
}

void TestVoran::validSimulationOpensResult()
{
    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields, valid));
    const SimulationRun run = simulate(&window);
    QCOMPARE(run.dialogs, 1);
    QCOMPARE(run.dialogTitle, QStringLiteral("A person's VORAN score"));

    double month[6];
    bmiCourse(bmiRate({3, 3, 3, 20, 30, 20, 60}).rate, 35, month);
    QCOMPARE(run.months.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(run.months.at(i), month[i]);
    QVERIFY(qAbs(run.months.at(0) - 34.2294) < 0.5e-4);

    // The window is usable again with its fields as they were.
    QCOMPARE(fieldTexts(&window, fields), valid);
    QCOMPARE(simulate(&window).dialogs, 1);
}

void TestVoran::simulationIgnoresDesktopLocale()
{
    const DesktopLocale german(QLocale(QLocale::German, QLocale::Germany));
    MainWindow window;
    QStringList texts = valid;
    texts[7] = QStringLiteral("35.0");
    QVERIFY(setFieldTexts(&window, fields, texts));
    const SimulationRun accepted = simulate(&window);
    texts[7] = QStringLiteral("35,0");
    QVERIFY(setFieldTexts(&window, fields, texts));
    const SimulationRun rejected = simulate(&window);

    QCOMPARE(accepted.dialogs, 1);
    QVERIFY(qAbs(accepted.months.value(5) - 30.6236) < 0.5e-4);
    QCOMPARE(rejected.box.text, messages.at(7));
}

void TestVoran::closeEndsEventLoop_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void TestVoran::closeEndsEventLoop()
{
    QFETCH(bool, titleBar);
    MainWindow window;
    const int result = runUntilClosed(&window, QStringLiteral("btnClose"), titleBar);
    QCOMPARE(result, 0);
    QVERIFY(!window.isVisible());
}

void TestVoran::questionnaire_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("written"); // null when nothing is written

    struct Button
    {
        const char *tag;
        const char *name;
        int field;
        const char *title;
        int rowCount;
        QStringList items;
        // The button that rejects the dialog. The perfectionism questionnaire
        // offers no Cancel: Close while a row is open, OK alone once none is.
        QDialogButtonBox::StandardButton reject;
    };
    const Button buttons[] = {
        {"restrained", "pushButton_RES", 0, "Calculating the score on “Restrained eating” scale...",
         10, itemList(QuestionItems::restrainedEating), QDialogButtonBox::Cancel},
        {"emotional", "pushButton_EM", 1, "Calculating the score on “Emotional eating” scale...",
         13, itemList(QuestionItems::emotionalEating), QDialogButtonBox::Cancel},
        {"external", "pushButton_EXT", 2, "Calculating the score on “External eating” scale...", 10,
         itemList(QuestionItems::externalEating), QDialogButtonBox::Cancel},
        {"personal standards", "pushButton_PS", 3,
         "Calculating the score on “Personal standards” scale...", 7,
         itemList(QuestionItems::personalStandards), QDialogButtonBox::Close},
        {"concern", "pushButton_MD", 4,
         "Calculating the score on “Concern over mistakes, doubts about actions” scale...", 13,
         itemList(QuestionItems::concernOverMistakes), QDialogButtonBox::Close},
        {"body image", "pushButton_BOD", 5, "model VORAN", 20, itemList(QuestionItems::bodyImage),
         QDialogButtonBox::Cancel},
        {"alexithymia", "pushButton_KELU", 6, "model VORAN", 26,
         itemList(QuestionItems::alexithymia), QDialogButtonBox::Cancel},
    };
    const auto add = [](const Button &b, const char *how, const QVector<int> &answers,
                        Ending ending, int which, const char *written) {
        QTest::addRow("%s, %s", b.tag, how)
            << QString::fromLatin1(b.name) << b.field << QString::fromUtf8(b.title) << b.rowCount
            << b.items << answers << int(ending) << which << QString::fromLatin1(written);
    };
    const int ok = QDialogButtonBox::Ok;
    const Button &restrained = buttons[0];
    const Button &emotional = buttons[1];
    const Button &bodyImage = buttons[5];
    const Button &alexithymia = buttons[6];

    // OK writes the score, divided by the item count on the eating scales.
    add(restrained, "OK, all Sometimes", QVector<int>(10, 2), Ending::Button, ok, "3.00");
    add(restrained, "OK, 27", {2, 2, 2, 2, 2, 2, 2, 2, 1, 0}, Ending::Button, ok, "2.70");
    QVector<int> fourteen(13, 0);
    fourteen[0] = 1;
    add(emotional, "OK, 14", fourteen, Ending::Button, ok, "1.08");
    QVector<int> sixtyFour(13, 4);
    sixtyFour[0] = 3;
    add(emotional, "OK, 64", sixtyFour, Ending::Button, ok, "4.92");
    add(buttons[2], "OK, all Never", QVector<int>(10, 0), Ending::Button, ok, "1.00");
    add(buttons[3], "OK, 22", {0, 1, 2, 3, 4, 3, 2}, Ending::Button, ok, "22.00");
    add(buttons[4], "OK, all Neutral", QVector<int>(13, 2), Ending::Button, ok, "39.00");
    add(bodyImage, "OK, all Never", QVector<int>(20, 0), Ending::Button, ok, "0.00");
    QVector<int> inTurn;
    for (int row = 0; row < 20; ++row)
        inTurn.append(row % 4);
    add(bodyImage, "OK, options in turn", inTurn, Ending::Button, ok, "30.00");
    add(alexithymia, "OK, all middle", QVector<int>(26, 2), Ending::Button, ok, "78.00");
    add(alexithymia, "OK, all Strongly agree", QVector<int>(26, 4), Ending::Button, ok, "90.00");

    // Rejected with the rows answered (all but the last where only Close
    // rejects), the dialog has a score, and writes nothing.
    for (const Button &b : buttons) {
        const bool close = b.reject == QDialogButtonBox::Close;
        QVector<int> answered(b.rowCount, 1);
        if (close)
            answered.last() = -1;
        add(b, close ? "Close" : "Cancel", answered, Ending::Button, b.reject, nullptr);
        add(b, "Escape", QVector<int>(b.rowCount, 3), Ending::EscapeKey, 0, nullptr);
        add(b, "window closed", QVector<int>(b.rowCount, 0), Ending::WindowClose, 0, nullptr);
    }
}

void TestVoran::questionnaire()
{
    QFETCH(QString, button);
    QFETCH(int, field);
    QFETCH(QString, title);
    QFETCH(int, rowCount);
    QFETCH(QStringList, items);
    QFETCH(QVector<int>, answers);
    QFETCH(int, ending);
    QFETCH(int, which);
    QFETCH(QString, written);
    QCOMPARE(items.size(), rowCount);

    // Written with '.' even where the desktop writes decimal commas.
    const DesktopLocale german(QLocale(QLocale::German, QLocale::Germany));

    MainWindow window;
    window.show();
    // Texts that differ from each other and from every score written.
    const QStringList before = {QStringLiteral("4.5"), QStringLiteral("2.5"), QStringLiteral("1.5"),
                                QStringLiteral("33"),  QStringLiteral("44"),  QStringLiteral("11"),
                                QStringLiteral("101"), QStringLiteral("19")};
    QVERIFY(setFieldTexts(&window, fields, before));
    QStringList after = before;
    if (!written.isNull())
        after[field] = written;

    // The second press, closed at once, shows nothing of the first.
    for (int press = 1; press <= 2; ++press) {
        const QuestionnaireRun run = press == 1
            ? pressQuestionnaire(&window, button, answers, Ending(ending),
                                 QDialogButtonBox::StandardButton(which))
            : pressQuestionnaire(&window, button, {}, Ending::EscapeKey);
        QCOMPARE(run.shown, 1);
        QCOMPARE(run.leftOpen, 0);
        QVERIFY(run.ended);
        QVERIFY(run.answered);
        QCOMPARE(run.title, title);
        QVERIFY(run.parentless);
        QCOMPARE(run.checkedAtOpen, 0);
        QCOMPARE(run.rows.size(), rowCount);
        for (int row = 0; row < rowCount; ++row)
            QCOMPARE(run.rows.at(row), QStringList({QString::number(row + 1), items.at(row)}));
        QCOMPARE(fieldTexts(&window, fields), after);
    }
}

void TestVoran::questionnaireScoreThenSimulation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("rejected");

    // Scores outside the field's range are written all the same and named next.
    QTest::newRow("body image 0") << "pushButton_BOD" << QVector<int>(20, 0) << 5;
    QTest::newRow("body image 20") << "pushButton_BOD" << QVector<int>(20, 1) << -1;
    // Agreeing fully with the reverse-scored rows and not at all with the
    // others gives the least score, 26; the opposite gives 130.
    const QList<int> reversed = {1, 5, 6, 9, 11, 12, 13, 15, 21, 24};
    QVector<int> least;
    QVector<int> most;
    for (int row = 1; row <= 26; ++row) {
        least.append(reversed.contains(row) ? 4 : 0);
        most.append(reversed.contains(row) ? 0 : 4);
    }
    QTest::newRow("alexithymia 26") << "pushButton_KELU" << least << 6;
    QTest::newRow("alexithymia 130") << "pushButton_KELU" << most << 6;
    QTest::newRow("alexithymia 90") << "pushButton_KELU" << QVector<int>(26, 4) << -1;
    QTest::newRow("alexithymia 78") << "pushButton_KELU" << QVector<int>(26, 2) << -1;
    QTest::newRow("restrained 3") << "pushButton_RES" << QVector<int>(10, 2) << -1;
}

void TestVoran::questionnaireScoreThenSimulation()
{
    QFETCH(QString, button);
    QFETCH(QVector<int>, answers);
    QFETCH(int, rejected);

    MainWindow window;
    window.show();
    QVERIFY(setFieldTexts(&window, fields, valid));
    const QuestionnaireRun questionnaire =
        pressQuestionnaire(&window, button, answers, Ending::Button, QDialogButtonBox::Ok);
    QVERIFY(questionnaire.answered);
    QCOMPARE(questionnaire.leftOpen, 0);
    const SimulationRun run = simulate(&window);
    if (rejected < 0) {
        QCOMPARE(run.dialogs, 1);
        QCOMPARE(run.box.count, 0);
    } else {
        QCOMPARE(run.dialogs, 0);
        QCOMPARE(run.box.text, messages.at(rejected));
    }
}

QTEST_MAIN(TestVoran)
#include "tst_voran.moc"
