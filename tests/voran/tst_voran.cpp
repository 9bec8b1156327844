#include "dialog_bod.h"
#include "dialog_kelu.h"
#include "dialogdriving.h"
#include "fieldtables.h"
#include "formprobing.h"
#include "itemkeywords.h"
#include "mainwindow.h"
#include "modalblocking.h"
#include "voranexample.h"
#include "windowgeometry.h"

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

// The eight fields in check order, each with its range and its message.
const QList<ScoreField> scoreFields = {
    {"lineEdit", 1, 5, "The 'Restrained eating' value out of range!"},
    {"lineEdit_2", 1, 5, "The 'Emotional eating' value out of range!"},
    {"lineEdit_3", 1, 5, "The 'External eating' value out of range!"},
    {"lineEdit_4", 7, 35, "The 'Personal standards' value out of range!"},
    {"lineEdit_5", 13, 65, "The 'Concern over mistakes, doubts about actions' value out of range!"},
    {"lineEdit_6", 1, 55, "The 'Body image dissatisfaction' value out of range!"},
    {"lineEdit_7", 30, 110, "The 'Alexithymia' value out of range!"},
    {"lineEdit_8", 15, 67, "The Body Mass Index value out of range!"},
};

const QStringList fields = fieldNames(scoreFields);
const QStringList messages = fieldMessages(scoreFields);

// A rejected field is named in the warning's text; a pass opens the result
// dialog and no box.
const FieldCheck fieldCheck = {
    scoreFields,
    [](const ScoreField &field) {
        return BoxContent {QString::fromUtf8(field.message), QString(), QMessageBox::Warning};
    },
    nullptr,
};

const QStringList questionnaireButtons = {
    QStringLiteral("pushButton_RES"),  QStringLiteral("pushButton_EM"),
    QStringLiteral("pushButton_EXT"),  QStringLiteral("pushButton_PS"),
    QStringLiteral("pushButton_MD"),   QStringLiteral("pushButton_BOD"),
    QStringLiteral("pushButton_KELU"),
};

// The fourth worked example, whose eight values all differ, so that any two
// handed to the model in each other's place change the course.
const QStringList valid = voranExample();

// Valid texts that differ from each other and from every example's and
// every score a questionnaire writes, standing in the fields before a test
// types or writes others.
const QStringList earlier = textList({"4.5", "2.5", "1.5", "33", "44", "11", "101", "19"});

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
    run.box = pressButton(window, QStringLiteral("btnSimulation"), [&run](QWidget *modal) {
        ++run.dialogs;
        run.dialogTitle = modal->windowTitle();
        if (auto *chart = modal->findChild<QAbstractItemView *>(QStringLiteral("chart"))) {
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
    int shown = 0; // modal widgets that the press opened, message boxes aside
    int leftOpen = 0; // of them, those that the ending asked for left open
    int boxes = 0; // message boxes that the press opened
    QString title;
    bool parentless = false;
    QStringList checkedAtOpen;
    QStringList items; // of the rows shown, top to bottom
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
    const BoxSnapshot boxes = pressButton(window, button, [&](QWidget *modal) {
        ++run.shown;
        run.title = modal->windowTitle();
        run.parentless = modal->parentWidget() == nullptr;
        run.checkedAtOpen = checkedOptions(modal);
        run.items = questionnaireItems(modal);
        run.answered = answerQuestionnaire(modal, answers);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            run.ended = endDialog(dialog, ending, which);
    });
    run.leftOpen = boxes.leftOpen;
    run.boxes = boxes.count;
    return run;
}

// The items that a new questionnaire of class Questionnaire shows, row 1 as
// written here: a button that opens it shows these.
template<class Questionnaire>
QStringList singleScaleItems(const char *first)
{
    Questionnaire dialog(nullptr);
    QStringList items = questionnaireItems(&dialog);
    if (!items.isEmpty())
        items.first() = QString::fromUtf8(first);
    return items;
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
    void plainFields_data();
    void plainFields();
    void iconFiles();
    void missingIconFiles();

    void rejectedField_data();
    void rejectedField();
    void boundsAccepted_data();
    void boundsAccepted();
    void checkOrder_data();
    void checkOrder();
    void longNumbers_data();
    void longNumbers();
    void validSimulationOpensResult_data();
    void validSimulationOpensResult();
    void resultInFullPrecision();
    void simulationIgnoresDesktopLocale();
    void closeEndsEventLoop_data();
    void closeEndsEventLoop();

    void questionnaire_data();
    void questionnaire();
    void questionnaireScoreThenSimulation_data();
    void questionnaireScoreThenSimulation();

    void heightShares_data();
    void heightShares();
    void blockedWhileModal_data();
    void blockedWhileModal();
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
    QCOMPARE(
        objectNames(::tabOrder(&window)),
        textList({"textEdit", "lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5",
                  "lineEdit_6", "lineEdit_7", "lineEdit_8", "btnSimulation", "btnClose"}));
}

void TestVoran::plainFields_data()
{
    addPlainFieldRows(scoreFields);
}

void TestVoran::plainFields()
{
    verifyPlainField<MainWindow>();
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
    const BoxSnapshot boxes =
        pressButton(&window, QStringLiteral("pushButton_BOD"), [&opened](QWidget *modal) {
            ++opened;
            modal->close();
        });
    QCOMPARE(opened, 1);
    QCOMPARE(boxes.count, 0);
}

void TestVoran::rejectedField_data()
{
    addRejectedRows(scoreFields, valid);
}

void TestVoran::rejectedField()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestVoran::boundsAccepted_data()
{
    addBoundRows(scoreFields, valid);
}

void TestVoran::boundsAccepted()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestVoran::checkOrder_data()
{
    addOrderRows(scoreFields, valid);
    QTest::newRow("all empty") << QStringList() << 0;
    QStringList bodyFirst = valid;
    bodyFirst[5] = QString();
    bodyFirst[6] = QStringLiteral("200");
    QTest::newRow("body image empty, alexithymia 200") << bodyFirst << 5;
}

void TestVoran::checkOrder()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestVoran::longNumbers_data()
{
    addLongNumberRows(scoreFields, valid,
                      {{3, "35.000000000000000", "35.00000000000001"},
                       {4, "13.000000000000000", "12.99999999999999"}});
}

void TestVoran::longNumbers()
{
    verifyFieldRow<MainWindow>(fieldCheck);
}

void TestVoran::validSimulationOpensResult_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVector<double>>("months");

    QTest::newRow("example 4") << valid << QVector<double> {29.1627, 28.3487, 27.5574,
                                                            26.7883, 26.0405, 25.3137};
    QTest::newRow("example 1") << textList({"3", "3", "3", "20", "30", "20", "60", "35"})
                               << QVector<double> {34.2294, 33.4758, 32.7387,
                                                   32.0179, 31.3130, 30.6236};
    QTest::newRow("lower bounds") << textList({"1", "1", "1", "7", "13", "1", "30", "15"})
                                  << QVector<double> {7.4991, 3.7491, 1.8743,
                                                      0.9371, 0.4685, 0.2342};
    QTest::newRow("upper bounds") << textList({"5", "5", "5", "35", "65", "55", "110", "67"})
                                  << QVector<double> {66.9695, 66.9390, 66.9085,
                                                      66.8781, 66.8476, 66.8172};
}

void TestVoran::validSimulationOpensResult()
{
    QFETCH(QStringList, texts);
    QFETCH(QVector<double>, months);

    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields, earlier));
    QVERIFY(typeFieldTexts(&window, fields, texts));
    const SimulationRun run = simulate(&window);
    QCOMPARE(run.box.count, 0);
    QCOMPARE(run.dialogs, 1);
    QCOMPARE(run.dialogTitle, QStringLiteral("A person's VORAN score"));

    QCOMPARE(run.months.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(
            qAbs(run.months.at(i) - months.at(i)) < 0.5e-4,
            qPrintable(QStringLiteral("month %1: %2").arg(i + 1).arg(run.months.at(i), 0, 'f', 6)));
    }

    // The window is usable again with its fields as they were.
    QCOMPARE(fieldTexts(&window, fields), texts);
    QCOMPARE(simulate(&window).dialogs, 1);
}

void TestVoran::resultInFullPrecision()
{
    // The dialog gets the course as computed, not rounded to the four
    // decimals of the worked figures: these are worked from the formulas to
    // ten decimals.
    const double months[] = {29.1626530979, 28.3486778569, 27.5574219375,
                             26.7882512079, 26.0405492358, 25.3137167947};
    MainWindow window;
    QVERIFY(setFieldTexts(&window, fields, valid));
    const SimulationRun run = simulate(&window);
    QCOMPARE(run.months.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(qAbs(run.months.at(i) - months[i]) < 1e-9,
                 qPrintable(
                     QStringLiteral("month %1: %2").arg(i + 1).arg(run.months.at(i), 0, 'f', 12)));
    }
}

void TestVoran::simulationIgnoresDesktopLocale()
{
    const DesktopLocale german(QLocale(QLocale::German, QLocale::Germany));
    MainWindow window;
    QStringList texts = valid;
    texts[7] = QStringLiteral("30.0");
    QVERIFY(typeFieldTexts(&window, fields, texts));
    const SimulationRun accepted = simulate(&window);
    texts[7] = QStringLiteral("30,0");
    QVERIFY(typeFieldTexts(&window, fields, texts));
    const SimulationRun rejected = simulate(&window);

    QCOMPARE(accepted.dialogs, 1);
    QVERIFY(qAbs(accepted.months.value(5) - 25.3137) < 0.5e-4);
    QCOMPARE(rejected.box.content.text, messages.at(7));
}

void TestVoran::closeEndsEventLoop_data()
{
    addClosingRows();
}

void TestVoran::closeEndsEventLoop()
{
    verifyClosing<MainWindow>();
}

void TestVoran::questionnaire_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rowCount");
    // The order of the subscale's items, told by their keywords; or, where
    // the questionnaire has no subscales, its items.
    QTest::addColumn<QStringList>("keywords");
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
        QStringList keywords;
        QStringList items;
        // The button that rejects the dialog. The perfectionism questionnaire
        // offers no Cancel: Close while a row is open, OK alone once none is.
        QDialogButtonBox::StandardButton reject;
    };
    const Button buttons[] = {
        {"restrained",
         "pushButton_RES",
         0,
         "Calculating the score on “Restrained eating” scale...",
         10,
         textList(ItemKeywords::restrainedEating),
         {},
         QDialogButtonBox::Cancel},
        {"emotional",
         "pushButton_EM",
         1,
         "Calculating the score on “Emotional eating” scale...",
         13,
         textList(ItemKeywords::emotionalEating),
         {},
         QDialogButtonBox::Cancel},
        {"external",
         "pushButton_EXT",
         2,
         "Calculating the score on “External eating” scale...",
         10,
         textList(ItemKeywords::externalEating),
         {},
         QDialogButtonBox::Cancel},
        {"personal standards",
         "pushButton_PS",
         3,
         "Calculating the score on “Personal standards” scale...",
         7,
         textList(ItemKeywords::personalStandards),
         {},
         QDialogButtonBox::Close},
        {"concern",
         "pushButton_MD",
         4,
         "Calculating the score on “Concern over mistakes, doubts about actions” scale...",
         13,
         textList(ItemKeywords::concernOverMistakes),
         {},
         QDialogButtonBox::Close},
        {"body image",
         "pushButton_BOD",
         5,
         "model VORAN",
         20,
         {},
         singleScaleItems<Dialog_bod>("At social gatherings where I know few people"),
         QDialogButtonBox::Cancel},
        {"alexithymia",
         "pushButton_KELU",
         6,
         "model VORAN",
         26,
         {},
         singleScaleItems<Dialog_kelu>("When I cry I always know why"),
         QDialogButtonBox::Cancel},
    };
    const auto add = [](const Button &b, const char *how, const QVector<int> &answers,
                        Ending ending, int which, const char *written) {
        QTest::addRow("%s, %s", b.tag, how)
            << QString::fromLatin1(b.name) << b.field << QString::fromUtf8(b.title) << b.rowCount
            << b.keywords << b.items << answers << int(ending) << which
            << QString::fromLatin1(written);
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
    QFETCH(QStringList, keywords);
    QFETCH(QStringList, items);
    QFETCH(QVector<int>, answers);
    QFETCH(int, ending);
    QFETCH(int, which);
    QFETCH(QString, written);

    // Written with '.' even where the desktop writes decimal commas.
    const DesktopLocale german(QLocale(QLocale::German, QLocale::Germany));

    MainWindow window;
    window.show();
    QVERIFY(setFieldTexts(&window, fields, earlier));
    QStringList after = earlier;
    if (!written.isNull())
        after[field] = written;

    // The second press, closed at once, shows nothing of the first.
    for (int press = 1; press <= 2; ++press) {
        const QuestionnaireRun run = press == 1
            ? pressQuestionnaire(&window, button, answers, Ending(ending),
                                 QDialogButtonBox::StandardButton(which))
            : pressQuestionnaire(&window, button, {}, Ending::EscapeKey);
        QCOMPARE(run.shown, 1);
        QCOMPARE(run.boxes, 0);
        QCOMPARE(run.leftOpen, 0);
        QVERIFY(run.ended);
        QVERIFY(run.answered);
        QCOMPARE(run.title, title);
        QVERIFY(run.parentless);
        QCOMPARE(run.checkedAtOpen, answeredOptions(QVector<int>(rowCount, -1)));
        QCOMPARE(run.items.size(), rowCount);
        if (keywords.isEmpty()) {
            QCOMPARE(run.items, items);
        } else {
            verifyItemKeywords(run.items, keywords);
            if (QTest::currentTestFailed())
                return;
        }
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
    QCOMPARE(questionnaire.boxes, 0);
    QCOMPARE(questionnaire.leftOpen, 0);
    // The fields as the questionnaire left them.
    verifyFieldPress(&window, fieldCheck, fieldTexts(&window, fields), rejected);
}

void TestVoran::heightShares_data()
{
    addGrowthColumns();
    const SizeBounds atLeast41 = heightBetween(41, QWIDGETSIZE_MAX);
    // The info group keeps its fixed height; the model group takes all the
    // added height and pushes the group of "Close" down, which keeps its own.
    QTest::newRow("groupBox") << "groupBox" << EdgeMoves {0, 0, addedWidth, 0} << fixedHeight(221)
                              << fixedHeight(221);
    QTest::newRow("groupBox_2") << "groupBox_2" << EdgeMoves {0, 0, addedWidth, addedHeight}
                                << anySize() << anySize();
    QTest::newRow("groupBox_3") << "groupBox_3"
                                << EdgeMoves {0, addedHeight, addedWidth, addedHeight} << atLeast41
                                << atLeast41;
    // "Close" stays at the right of its group, 120 wide.
    QTest::newRow("btnClose") << "btnClose"
                              << EdgeMoves {addedWidth, addedHeight, addedWidth, addedHeight}
                              << fixedWidth(120) << fixedWidth(120);
    // The rows of the fields cannot grow taller, nor can the row of
    // "Simulation" past its 36: the added height stands in ten equal gaps,
    // above the first row, between the nine and below the last, so each row
    // moves down by one gap for each row from the top.
    const int gap = addedHeight / 10;
    // "Simulation" keeps its place at the left of its row and never grows
    // taller than 36, however much room its row gets.
    QTest::newRow("btnSimulation") << "btnSimulation" << EdgeMoves {0, 9 * gap, 0, 9 * gap}
                                   << heightBetween(0, 36) << fixedHeight(36);
    // Across, the questionnaire button beside a field takes the added width,
    // since its label has the width it asks for already, 630 or its text's;
    // the fifth label's text asks for more than the opening size gives it, so
    // that label grows too, by what its font decides. The eighth field has no
    // button, and its label takes it all.
    for (int i = 0; i < 8; ++i) {
        const int across = i == 7 ? addedWidth : i == 4 ? anyMove : 0;
        const int down = gap * (i + 1);
        const SizeBounds width = fixedWidth(i < 7 ? 73 : 110);
        QTest::newRow(qPrintable(fields.at(i)))
            << fields.at(i) << EdgeMoves {across, down, across, down} << width << width;
    }
}

void TestVoran::heightShares()
{
    verifyGrowth<MainWindow>(QSize(786, 666));
}

void TestVoran::blockedWhileModal_data()
{
    addOwnerBlockedColumns();
    // The fields valid, so that a click on "Simulation" that got through
    // would open the result dialog.
    QTest::newRow("result dialog") << "btnSimulation" << valid << "A person's VORAN score";
    QTest::newRow("warning") << "btnSimulation" << QStringList()
                             << "The 'Restrained eating' value out of range!";
    const char *questionnaires[][2] = {
        {"pushButton_RES", "Calculating the score on “Restrained eating” scale..."},
        {"pushButton_EM", "Calculating the score on “Emotional eating” scale..."},
        {"pushButton_EXT", "Calculating the score on “External eating” scale..."},
        {"pushButton_PS", "Calculating the score on “Personal standards” scale..."},
        {"pushButton_MD",
         "Calculating the score on “Concern over mistakes, doubts about actions” scale..."},
        {"pushButton_BOD", "model VORAN"},
        {"pushButton_KELU", "model VORAN"},
    };
    for (const auto &questionnaire : questionnaires) {
        QTest::newRow(questionnaire[0])
            << questionnaire[0] << valid << QString::fromUtf8(questionnaire[1]);
    }
}

void TestVoran::blockedWhileModal()
{
    verifyOwnerBlocked<MainWindow>(fields);
}

QTEST_MAIN(TestVoran)
#include "tst_voran.moc"
