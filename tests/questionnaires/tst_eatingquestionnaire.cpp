/*
 * Tests the eating-behaviour Dialog. They cover construction, setup() choosing among three
 * subscales by code, item texts and order, scoring, the effect of clicks within a row, row
 * layouts, the dialog's own slots, the buttons, the result of exec() and the form's object and
 * label names. Each test builds its own parentless Dialog, and setup() may be called more than
 * once on it. Data-driven tests pair a _data function that fills a table with a test that reads
 * the current row through QFETCH. The answer and form helpers come from questionnairetest.h.
 */
#include "dialog.h"
#include "questionnairetest.h"

#include <QHBoxLayout>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace QuestionnaireTest;

namespace {

// The first item of each subscale, which tells the tests which subscale setup() put on show.
const QString restrainedFirst =
    QStringLiteral("If you have put on weight, do you eat less than you usually do?");
const QString emotionalFirst =
    QStringLiteral("Do you have the desire to eat when you are irritated?");
const QString externalFirst =
    QStringLiteral("If food tastes good to you, do you eat more than usual?");

QStringList shownQuestions(const QWidget *dialog)
{
    QStringList texts;
    for (int row = 0; row < rowCount; ++row) {
        // isHidden() rather than isVisible(), so that the rows read correctly on a dialog that was
        // never shown, where isVisible() is false for every widget.
        if (!rowGroupBox(dialog, row)->isHidden())
            texts << questionLabel(dialog, row)->text();
    }
    return texts;
}

} // namespace

class TestEatingQuestionnaire : public QObject
{
    Q_OBJECT

private slots:
    void constructionShowsRestrainedEating();
    void setupSelectsSubscale_data();
    void setupSelectsSubscale();
    void itemTextsArePlainDistinctQuestions();
    void itemOrder_data();
    void itemOrder();
    void score_data();
    void score();
    void answerMovesWithinRow_data();
    void answerMovesWithinRow();
    void secondSetupKeepsAnswers();
    void rowLayouts_data();
    void rowLayouts();
    void clickAnswersOnlyItsRow_data();
    void clickAnswersOnlyItsRow();
    void ownSlotsChangeNothing();
    void buttonsNeverChange();
    void execResult_data();
    void execResult();
    void formNames_data();
    void formNames();
    void columnHeaders_data();
    void columnHeaders();
    void header();
};

void TestEatingQuestionnaire::constructionShowsRestrainedEating()
{
    Dialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString());
    // A fresh dialog already shows restrained eating's 10 rows, with an empty title and a score of
    // 0.
    QCOMPARE(shownQuestions(&dialog).size(), 10);
    QCOMPARE(questionLabel(&dialog, 0)->text(), restrainedFirst);
    QCOMPARE(dialog.score(), 0);
}

void TestEatingQuestionnaire::setupSelectsSubscale_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<int>("shownRows");

    QTest::newRow("restrained") << 0
                                << QString::fromUtf8(
                                       "Calculating the score on “Restrained eating” scale...")
                                << restrainedFirst << 10;
    QTest::newRow("emotional") << 1
                               << QString::fromUtf8(
                                      "Calculating the score on “Emotional eating” scale...")
                               << emotionalFirst << 13;
    QTest::newRow("external") << 2
                              << QString::fromUtf8(
                                     "Calculating the score on “External eating” scale...")
                              << externalFirst << 10;
    // Codes 7 and -1 are expected to fall back to restrained eating's 10 rows while still taking
    // the given title.
    QTest::newRow("unknown code") << 7 << QStringLiteral("seven") << restrainedFirst << 10;
    QTest::newRow("negative code, empty title") << -1 << QString() << restrainedFirst << 10;
}

void TestEatingQuestionnaire::setupSelectsSubscale()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, firstItem);
    QFETCH(int, shownRows);

    Dialog dialog(nullptr);
    dialog.setup(type, title);
    // Shown and exposed, so that isVisible() reports which rows setup() hid.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(questionLabel(&dialog, 0)->text(), firstItem);
    for (int row = 0; row < rowCount; ++row) {
        QCOMPARE(rowGroupBox(&dialog, row)->isVisible(), row < shownRows);
        // Number labels keep their row number whether or not the row is shown.
        QCOMPARE(numberLabel(&dialog, row)->text(), QString::number(row + 1));
    }
    // Every shown row starts with no answer.
    QCOMPARE(checkedOptions(&dialog), answeredOptions(QVector<int>(shownRows, -1)));
}

void TestEatingQuestionnaire::itemTextsArePlainDistinctQuestions()
{
    Dialog dialog(nullptr);
    QStringList all;
    for (int type : {0, 1, 2}) {
        dialog.setup(type, QString());
        all << shownQuestions(&dialog);
    }
    // 10 + 13 + 10 = 33 texts, and a set of the same size means no question repeats across the
    // subscales.
    QCOMPARE(all.size(), 33);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 33);
    for (const QString &text : qAsConst(all)) {
        QVERIFY2(text == text.trimmed() && text.endsWith(QLatin1Char('?')), qPrintable(text));
        // Only printable ASCII, 0x20 to 0x7e.
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(text));
    }

    // An unknown code leaves what the previous call showed for restrained eating.
    dialog.setup(0, QString());
    const QStringList restrained = shownQuestions(&dialog);
    dialog.setup(5, QString());
    QCOMPARE(shownQuestions(&dialog), restrained);
}

void TestEatingQuestionnaire::itemOrder_data()
{
    addItemOrderColumns();
    QTest::newRow("restrained") << 0 << textList(ItemKeywords::restrainedEating);
    QTest::newRow("emotional") << 1 << textList(ItemKeywords::emotionalEating);
    QTest::newRow("external") << 2 << textList(ItemKeywords::externalEating);
}

void TestEatingQuestionnaire::itemOrder()
{
    verifyItemOrder<Dialog>();
}

void TestEatingQuestionnaire::score_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("expected");

    // Option k weighs k + 1 and an open row weighs 0. For example, all Sometimes gives 10 × 3 =
    // 30, and allBut(10, 9, 3) gives 9 × 4 = 36. The emotional mixed row weighs
    // 1+2+3+4+5+5+4+3+2+1+1+2+3 = 36.
    QTest::newRow("nothing answered") << 0 << QVector<int>() << 0;
    QTest::newRow("restrained, all Sometimes") << 0 << sameAnswers(10, 2) << 30;
    QTest::newRow("emotional, all Very often") << 1 << sameAnswers(13, 4) << 65;
    QTest::newRow("external, all Never") << 2 << sameAnswers(10, 0) << 10;
    QTest::newRow("restrained, Often but row 10") << 0 << allBut(10, 9, 3) << 36;
    QTest::newRow("emotional, Seldom but row 13") << 1 << allBut(13, 12, 1) << 24;
    QTest::newRow("external, eighth item Very often") << 2 << onlyRow(10, 7, 4) << 5;
    QTest::newRow("emotional, mixed")
        << 1 << QVector<int> {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1, 2} << 36;
    // Code 9 is scored over ten rows: 5+4+3+2+1+1+2+3+4+5 = 30.
    QTest::newRow("unknown code, mixed") << 9 << QVector<int> {4, 3, 2, 1, 0, 0, 1, 2, 3, 4} << 30;
}

void TestEatingQuestionnaire::score()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, answers);
    QFETCH(int, expected);

    Dialog dialog(nullptr);
    dialog.setup(type, QStringLiteral("t"));
    QVERIFY(answerQuestionnaire(&dialog, answers));
    QCOMPARE(dialog.score(), expected);
    // Read twice, so that reading the score is shown to change nothing.
    QCOMPARE(dialog.score(), expected);
}

void TestEatingQuestionnaire::answerMovesWithinRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector<int>>("clicks");
    QTest::addColumn<int>("expected");

    // The last click in a row wins, and clicking the checked box again keeps it.
    QTest::newRow("Seldom then Often") << 0 << QVector<int> {1, 3} << 3;
    QTest::newRow("checked box clicked again") << 9 << QVector<int> {3, 3} << 3;
    QTest::newRow("moved away and back") << 12 << QVector<int> {4, 1, 4} << 4;
    QTest::newRow("last option then first") << 8 << QVector<int> {4, 0} << 0;
}

void TestEatingQuestionnaire::answerMovesWithinRow()
{
    QFETCH(int, row);
    QFETCH(QVector<int>, clicks);
    QFETCH(int, expected);

    Dialog dialog(nullptr);
    // The emotional subscale, so that all 13 rows are shown and answered.
    dialog.setup(1, QString());
    QVERIFY(answerQuestionnaire(&dialog, sameAnswers(rowCount, 2)));
    for (int option : qAsConst(clicks))
        QVERIFY(clickAnswer(&dialog, row, option));

    QVector<int> checked = sameAnswers(rowCount, 2);
    checked[row] = expected;
    QCOMPARE(checkedOptions(&dialog), answeredOptions(checked));
    // Sometimes weighs 3; option k weighs k + 1.
    QCOMPARE(dialog.score(), 12 * 3 + expected + 1);
}

void TestEatingQuestionnaire::secondSetupKeepsAnswers()
{
    Dialog dialog(nullptr);
    dialog.setup(1, QStringLiteral("first"));
    // The first five rows get options 0 to 4, weighing 1 + 2 + 3 + 4 + 5 = 15; the second setup()
    // of the same code changes only the title.
    QVERIFY(answerQuestionnaire(&dialog, {0, 1, 2, 3, 4}));
    dialog.setup(1, QStringLiteral("second"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("second"));
    QCOMPARE(dialog.score(), 15);
}

void TestEatingQuestionnaire::rowLayouts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowLayout");
    QTest::addColumn<QString>("answerGrid");

    // The answer grids' names follow no single pattern, so each row lists its own.
    const char *const grids[rowCount] = {
        "gridLayout1",  "gridLayout_2",   "gridLayout_3",  "gridLayout_4", "gridLayout_5",
        "gridLayout_6", "gridLayout_7",   "gridLayout_8",  "gridLayout_9", "gridLayout_A",
        "gridLayout_B", "gridLayout_B_2", "gridLayout_B_3"};
    for (int row = 0; row < rowCount; ++row) {
        QTest::addRow("row %d", row + 1)
            << row
            << (row == 0 ? QStringLiteral("gridLayout_31")
                         : QStringLiteral("horizontalLayout_%1").arg(row + 1))
            << QString::fromLatin1(grids[row]);
    }
}

void TestEatingQuestionnaire::rowLayouts()
{
    QFETCH(int, row);
    QFETCH(QString, rowLayout);
    QFETCH(QString, answerGrid);

    Dialog dialog(nullptr);
    QLayout *layout = rowGroupBox(&dialog, row)->layout();
    QCOMPARE(layout->objectName(), rowLayout);
    if (row == 0) {
        // The first row lays out its parts in a grid, 7 apart across and 0 down.
        QGridLayout *grid = qobject_cast<QGridLayout *>(layout);
        QVERIFY(grid);
        QCOMPARE(grid->horizontalSpacing(), 7);
        QCOMPARE(grid->verticalSpacing(), 0);
        // Each row holds, in order, its number label, its question and then its answer grid.
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), numberLabel(&dialog, 0));
        QCOMPARE(grid->itemAtPosition(0, 1)->widget(), questionLabel(&dialog, 0));
        verifyAnswerGrid(&dialog, row, grid->itemAtPosition(0, 2), answerGrid);
    } else {
        QVERIFY(qobject_cast<QHBoxLayout *>(layout));
        QCOMPARE(layout->itemAt(0)->widget(), numberLabel(&dialog, row));
        QCOMPARE(layout->itemAt(1)->widget(), questionLabel(&dialog, row));
        verifyAnswerGrid(&dialog, row, layout->itemAt(2), answerGrid);
    }
}

void TestEatingQuestionnaire::clickAnswersOnlyItsRow_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < rowCount; ++row)
        QTest::addRow("row %d", row + 1) << row;
}

// The clicks of rows 1 to 11 reach the dialog's answer slot and those of rows
// 12 and 13 reach none: either way each box answers its own row, and only
// that, and OK and Cancel stay as they are.
void TestEatingQuestionnaire::clickAnswersOnlyItsRow()
{
    QFETCH(int, row);

    Dialog dialog(nullptr);
    dialog.setup(1, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVector<int> answers = sameAnswers(rowCount, 2);
    QVERIFY(answerQuestionnaire(&dialog, answers));
    QDialogButtonBox *box = buttonBox(&dialog);
    // The clicks jump across the whole width and end on option 2, the answer the row started with.
    for (int option : {4, 0, 3, 1, 2}) {
        QVERIFY(clickAnswer(&dialog, row, option));
        answers[row] = option;
        QCOMPARE(checkedOptions(&dialog), answeredOptions(answers));
        // Sometimes weighs 3 in the other twelve rows; option k weighs k + 1.
        QCOMPARE(dialog.score(), 12 * 3 + option + 1);
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(box->isEnabled());
        QVERIFY(box->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(box->button(QDialogButtonBox::Cancel)->isEnabled());
        QVERIFY(dialog.isVisible());
    }
}

void TestEatingQuestionnaire::ownSlotsChangeNothing()
{
    // The slot that the answer clicks reach is public, so that code outside
    // the dialog may call it too; the two that the button box's accepted()
    // and rejected() reach by their names are private. In this order they
    // keep the dialog's slot indexes, which connections made by index reach
    // them by.
    QCOMPARE(ownSlots(Dialog::staticMetaObject),
             QStringList({QStringLiteral("on_checkBox_11_clicked() public"),
                          QStringLiteral("on_buttonBox_accepted() private"),
                          QStringLiteral("on_buttonBox_rejected() private")}));

    // Called, each leaves the open dialog as it was: the answers, the score,
    // the title and the buttons; ending it is accept()'s and reject()'s.
    Dialog dialog(nullptr);
    dialog.setup(0, QStringLiteral("t"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QVector<int> answers = {0, 1, 2, 3, 4};
    QVERIFY(answerQuestionnaire(&dialog, answers));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QDialogButtonBox *box = buttonBox(&dialog);

    // The public slot is called directly first; invokeMethod() then reaches all three by name,
    // private ones included.
    dialog.on_checkBox_11_clicked();
    for (const char *slot :
         {"on_checkBox_11_clicked", "on_buttonBox_accepted", "on_buttonBox_rejected"}) {
        QVERIFY2(QMetaObject::invokeMethod(&dialog, slot), slot);
        QVERIFY2(dialog.isVisible(), slot);
        QCOMPARE(finished.count(), 0);
        // Five answers plus five open rows make up restrained eating's ten.
        QCOMPARE(checkedOptions(&dialog), answeredOptions(answers + sameAnswers(5, -1)));
        QCOMPARE(dialog.score(), 15);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("t"));
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(box->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(box->button(QDialogButtonBox::Cancel)->isEnabled());
    }
}

void TestEatingQuestionnaire::buttonsNeverChange()
{
    Dialog dialog(nullptr);
    dialog.setup(0, QString());
    QDialogButtonBox *box = buttonBox(&dialog);
    // Nothing answered, one row answered and all rows answered all leave both buttons in place and
    // enabled.
    for (const QVector<int> &answers : {QVector<int>(), QVector<int> {4}, sameAnswers(10, 2)}) {
        QVERIFY(answerQuestionnaire(&dialog, answers));
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(box->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(box->button(QDialogButtonBox::Cancel)->isEnabled());
    }
}

void TestEatingQuestionnaire::execResult_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("button");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("expected");

    // Only Ending::Button reads the button column; the other endings put 0 there.
    const int button = int(Ending::Button);
    QTest::newRow("OK, all answered")
        << button << int(QDialogButtonBox::Ok) << sameAnswers(10, 2) << int(QDialog::Accepted);
    // OK accepts even with rows left open, since completeness is not checked.
    QTest::newRow("OK, rows unanswered")
        << button << int(QDialogButtonBox::Ok) << QVector<int> {4, 4} << int(QDialog::Accepted);
    QTest::newRow("Cancel, all answered")
        << button << int(QDialogButtonBox::Cancel) << sameAnswers(10, 2) << int(QDialog::Rejected);
    QTest::newRow("Escape") << int(Ending::EscapeKey) << 0 << QVector<int> {2}
                            << int(QDialog::Rejected);
    QTest::newRow("window closed")
        << int(Ending::WindowClose) << 0 << QVector<int> {2} << int(QDialog::Rejected);
}

void TestEatingQuestionnaire::execResult()
{
    QFETCH(int, ending);
    QFETCH(int, button);
    QFETCH(QVector<int>, answers);
    QFETCH(int, expected);

    Dialog dialog(nullptr);
    dialog.setup(0, QStringLiteral("t"));
    QVERIFY(answerQuestionnaire(&dialog, answers));
    const int before = dialog.score();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QCOMPARE(execAndEnd(&dialog, Ending(ending), QDialogButtonBox::StandardButton(button)),
             expected);
    // Ending the dialog leaves the answers and therefore the score as they were.
    QCOMPARE(dialog.score(), before);
    // What OK's and Cancel's own slots do besides accept() and reject() ends
    // nothing more: the dialog finishes once.
    QCOMPARE(finished.count(), 1);
    // The finished() argument carries the same result that exec() returned.
    QCOMPARE(finished.at(0).at(0).toInt(), expected);
}

void TestEatingQuestionnaire::formNames_data()
{
    addFormObjectRows({
        {"verticalLayout", "QVBoxLayout"},   {"textEdit", "QTextEdit"},
        {"scrollArea", "QScrollArea"},       {"scrollAreaWidgetContents", "QWidget"},
        {"verticalLayout_2", "QVBoxLayout"}, {"groupBox_15", "QGroupBox"},
        {"horizontalLayout", "QHBoxLayout"}, {"gridLayout_31", "QGridLayout"},
        {"gridLayout1", "QGridLayout"},      {"horizontalLayout_2", "QHBoxLayout"},
        {"gridLayout_2", "QGridLayout"},     {"horizontalLayout_13", "QHBoxLayout"},
        {"gridLayout_9", "QGridLayout"},     {"gridLayout_A", "QGridLayout"},
        {"gridLayout_B", "QGridLayout"},     {"gridLayout_B_2", "QGridLayout"},
        {"gridLayout_B_3", "QGridLayout"},   {"gridLayout_23", "QGridLayout"},
        {"buttonBox", "QDialogButtonBox"},
    });
}

void TestEatingQuestionnaire::formNames()
{
    verifyFormObject<Dialog>();
}

void TestEatingQuestionnaire::columnHeaders_data()
{
    // The five options' headers, in order from option 0.
    addColumnHeaderRows({QStringLiteral("Never"), QStringLiteral("Seldom"),
                         QStringLiteral("Sometimes"), QStringLiteral("Often"),
                         QStringLiteral("Very often")});
}

void TestEatingQuestionnaire::columnHeaders()
{
    verifyColumnHeader<Dialog>();
}

void TestEatingQuestionnaire::header()
{
    Dialog dialog(nullptr);
    verifyHeader(&dialog, QStringLiteral("The Dutch Eating Behaviour Questionnaire (DEBQ)"),
                 QStringLiteral("."));
    // verifyHeader()'s failures return only from it, so the test stops here rather than read
    // fragments of a header that did not match.
    if (QTest::currentTestFailed())
        return;

    // "Instructions" in bold, the rest in regular weight, all at 14 points.
    QTextBlock::iterator part = headerDocument(&dialog)->lastBlock().begin();
    QCOMPARE(part.fragment().text(), QStringLiteral("Instructions"));
    QVERIFY(part.fragment().charFormat().fontWeight() > QFont::Normal);
    ++part;
    QVERIFY(part.fragment().text().startsWith(QStringLiteral(": ")));
    QCOMPARE(part.fragment().charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(part.fragment().charFormat().fontPointSize(), 14.0);
    // The instruction consists of exactly these two fragments.
    QVERIFY((++part).atEnd());
}

QTEST_MAIN(TestEatingQuestionnaire)
#include "tst_eatingquestionnaire.moc"
