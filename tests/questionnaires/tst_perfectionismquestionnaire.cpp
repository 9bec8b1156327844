/*
 * Drives the perfectionism questionnaire dialog Dialog_mps as a user would and checks what it
 * shows and scores. Each test builds a fresh dialog and calls setup with a subscale code: 0 gives
 * thirteen "concern over mistakes" rows and 1 gives seven "personal standards" rows. The test then
 * answers rows through the shared helpers and reads back the offered button, completeness, score
 * and form structure. Button checks go through the button box, which offers Close until every
 * shown row is answered and then only OK. The layout, name and font checks compare the form's
 * widget tree and sizes against fixed expectations.
 */
#include "dialog_mps.h"
#include "questionnairetest.h"

#include <QLayout>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace QuestionnaireTest;

namespace {

// The first item of each subscale tells which subscale the dialog currently shows, since the first
// question label is reused across both.
const QString mistakesFirst =
    QStringLiteral("If I fail at work/school, I am a failure as a person");
const QString standardsFirst = QStringLiteral(
    "If I do not set the highest standards for myself, I am likely to end up a second-rate person");
// fromUtf8 decodes the curly quotes in these titles from the source bytes, so they compare equal
// to the dialog's window title.
const QString mistakesTitle = QString::fromUtf8(
    "Calculating the score on “Concern over mistakes, doubts about actions” scale...");
const QString standardsTitle =
    QString::fromUtf8("Calculating the score on “Personal standards” scale...");

// The set of standard buttons the dialog's button box offers right now; tests compare it with a
// single flag, so an extra button also fails.
QDialogButtonBox::StandardButtons offered(const QWidget *dialog)
{
    return buttonBox(dialog)->standardButtons();
}

// Reads the item texts of the first rows, in order, from the dialog's question labels.
QStringList questions(const QWidget *dialog, int rows)
{
    QStringList texts;
    for (int row = 0; row < rows; ++row)
        texts << questionLabel(dialog, row)->text();
    return texts;
}

// Counts the buttons the button box creates: one per run of the answer slot.
class ButtonCreations : public QObject
{
public:
    // Reset before each click, so after the click it holds the number of children added in that
    // one run.
    int count = 0;

protected:
    // Every child added to the watched button box counts, so a click that rebuilt its buttons
    // twice would show 2.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++count;
        // Returning false lets the button box still receive and handle the event.
        return false;
    }
};

} // namespace

class TestPerfectionismQuestionnaire : public QObject
{
    Q_OBJECT

private slots:
    void constructionOffersCloseAlone();
    void setupSelectsSubscale_data();
    void setupSelectsSubscale();
    void itemTexts();
    void itemOrder_data();
    void itemOrder();
    void completesInAnyOrder_data();
    void completesInAnyOrder();
    void oneRowShortOffersClose_data();
    void oneRowShortOffersClose();
    void clickingAnsweredRow();
    void score_data();
    void score();
    void boxesReachSlotOnce_data();
    void boxesReachSlotOnce();
    void slotOrder();
    void execResult_data();
    void execResult();
    void rowLayouts_data();
    void rowLayouts();
    void formNames_data();
    void formNames();
    void columnHeaders_data();
    void columnHeaders();
    void header();
    void minimumAboveMaximum();
};

// Before any setup call, the dialog already shows the mistakes subscale with all thirteen rows
// (index 12 is not hidden), but with an empty title and only Close.
void TestPerfectionismQuestionnaire::constructionOffersCloseAlone()
{
    Dialog_mps dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(offered(&dialog), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    QCOMPARE(buttonBox(&dialog)->buttons().size(), 1);
    QCOMPARE(questionLabel(&dialog, 0)->text(), mistakesFirst);
    QVERIFY(!rowGroupBox(&dialog, 12)->isHidden());
    QVERIFY(!dialog.isComplete());
}

void TestPerfectionismQuestionnaire::setupSelectsSubscale_data()
{
    // With -1 the dialog is set up only once, so the row checks the state from a single setup
    // call.
    QTest::addColumn<int>("previous"); // type of an earlier setup() call, -1 for none
    QTest::addColumn<QVector<int>>("answers"); // given before the call
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<int>("shownRows");
    QTest::addColumn<int>("buttons");

    const int close = QDialogButtonBox::Close;
    const int ok = QDialogButtonBox::Ok;
    const QVector<int> none;
    // Seven answers, enough for every personal standards row but leaving mistakes rows 8 to 13
    // open.
    const QVector<int> standards = {0, 1, 2, 3, 4, 3, 2};
    QTest::newRow("mistakes and doubts")
        << -1 << none << 0 << mistakesTitle << mistakesFirst << 13 << close;
    QTest::newRow("personal standards")
        << -1 << none << 1 << standardsTitle << standardsFirst << 7 << close;
    QTest::newRow("standards, then mistakes")
        << 1 << none << 0 << mistakesTitle << mistakesFirst << 13 << close;
    QTest::newRow("mistakes, then standards")
        << 0 << none << 1 << standardsTitle << standardsFirst << 7 << close;
    // A code other than 0 or 1 keeps the earlier subscale's items and row count, yet still takes
    // the given title.
    QTest::newRow("unknown code after standards")
        << 1 << none << 5 << "five" << standardsFirst << 7 << close;
    QTest::newRow("unknown code after mistakes")
        << 0 << none << -2 << QString() << mistakesFirst << 13 << close;
    // A later call leaves OK only by bringing unanswered rows back.
    QTest::newRow("standards answered, then mistakes")
        << 1 << standards << 0 << mistakesTitle << mistakesFirst << 13 << close;
    // Thirteen answers cover all seven standards rows, so after switching to standards every shown
    // row is answered and only OK is offered.
    QTest::newRow("mistakes answered, then standards")
        << 0 << sameAnswers(13, 1) << 1 << standardsTitle << standardsFirst << 7 << ok;
    QTest::newRow("standards answered, then unknown code")
        << 1 << standards << 5 << "five" << standardsFirst << 7 << ok;
}

void TestPerfectionismQuestionnaire::setupSelectsSubscale()
{
    QFETCH(int, previous);
    QFETCH(QVector<int>, answers);
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, firstItem);
    QFETCH(int, shownRows);
    QFETCH(int, buttons);

    Dialog_mps dialog(nullptr);
    if (previous >= 0)
        dialog.setup(previous, QStringLiteral("earlier"));
    // An empty answer list leaves every row open.
    QVERIFY(answerQuestionnaire(&dialog, answers));
    dialog.setup(type, title);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(questionLabel(&dialog, 0)->text(), firstItem);
    // Number labels read 1 to rowCount whatever the subscale; only visibility changes, and it
    // needs the dialog shown, hence the wait above.
    for (int row = 0; row < rowCount; ++row) {
        QCOMPARE(rowGroupBox(&dialog, row)->isVisible(), row < shownRows);
        QCOMPARE(numberLabel(&dialog, row)->text(), QString::number(row + 1));
    }
    QCOMPARE(offered(&dialog), QDialogButtonBox::StandardButtons(buttons));
    QCOMPARE(buttonBox(&dialog)->buttons().size(), 1);
}

void TestPerfectionismQuestionnaire::itemTexts()
{
    Dialog_mps dialog(nullptr);
    dialog.setup(0, QString());
    // Calling setup twice on the same dialog swaps the labels' texts, so the two lists are read
    // between the calls.
    const QStringList mistakes = questions(&dialog, 13);
    dialog.setup(1, QString());
    const QStringList standards = questions(&dialog, 7);
    const QStringList all = mistakes + standards;
    // Twenty distinct texts: no item repeats within or across the two subscales.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 20);

    // One sentence each, no final full stop, no blanks around.
    const QRegularExpression plain(QStringLiteral("^[A-Z][ -~]*[^ .]$"));
    // The thirteenth item, index 12, is the one exception to the plain pattern and must hold a
    // single word in curly quotes.
    const QRegularExpression quotedWord(QString::fromUtf8("^[A-Z][ -~]* “[A-Za-z]+”[ -~]*$"));
    for (int i = 0; i < all.size(); ++i) {
        const QString &text = all.at(i);
        // The plain pattern asks for a capital first, printable ASCII throughout, and a last
        // character that is neither a space nor a full stop.
        QVERIFY2((i == 12 ? quotedWord : plain).match(text).hasMatch(), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral(". ")), qPrintable(text));
    }
    QVERIFY(!mistakes.last().endsWith(QLatin1Char('.')));
}

void TestPerfectionismQuestionnaire::itemOrder_data()
{
    addItemOrderColumns();
    QTest::newRow("mistakes and doubts") << 0 << textList(ItemKeywords::concernOverMistakes);
    QTest::newRow("personal standards") << 1 << textList(ItemKeywords::personalStandards);
}

void TestPerfectionismQuestionnaire::itemOrder()
{
    // The data rows give, per subscale code, the expected keyword order of the items.
    verifyItemOrder<Dialog_mps>();
}

void TestPerfectionismQuestionnaire::completesInAnyOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("order"); // row codes, 1 to 9 then A to D

    QTest::newRow("mistakes, top down") << 0 << "123456789ABCD";
    QTest::newRow("mistakes, bottom up") << 0 << "DCBA987654321";
    QTest::newRow("mistakes, scattered") << 0 << "7D1C2B3A48596";
    QTest::newRow("standards, top down") << 1 << "1234567";
    QTest::newRow("standards, bottom up") << 1 << "7654321";
    QTest::newRow("standards, scattered") << 1 << "4172536";
    QTest::newRow("unknown code, seven rows") << 5 << "3761524";
}

void TestPerfectionismQuestionnaire::completesInAnyOrder()
{
    QFETCH(int, type);
    QFETCH(QString, order);

    Dialog_mps dialog(nullptr);
    dialog.setup(type, QStringLiteral("t"));
    for (int i = 0; i < order.size(); ++i) {
        // Maps an order character to a row index, for example '9' to 8 and 'D' to 12.
        const int row = QStringLiteral("123456789ABCD").indexOf(order.at(i));
        // i % 5 cycles the option through 0 to 4, so every answer column is used.
        QVERIFY(clickAnswer(&dialog, row, i % 5));
        // The dialog must become complete only on the last click, whatever order the rows are
        // answered in; for code 5 on a new dialog that is the seventh.
        const bool last = i == order.size() - 1;
        QCOMPARE(dialog.isComplete(), last);
        QCOMPARE(offered(&dialog),
                 QDialogButtonBox::StandardButtons(last ? QDialogButtonBox::Ok
                                                        : QDialogButtonBox::Close));
        QCOMPARE(buttonBox(&dialog)->buttons().size(), 1);
    }
}

void TestPerfectionismQuestionnaire::oneRowShortOffersClose_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("missing");

    QTest::newRow("mistakes, row 1 open") << 0 << 0;
    QTest::newRow("mistakes, row 8 open") << 0 << 7;
    QTest::newRow("mistakes, row 13 open") << 0 << 12;
    QTest::newRow("standards, row 1 open") << 1 << 0;
    QTest::newRow("standards, row 7 open") << 1 << 6;
}

void TestPerfectionismQuestionnaire::oneRowShortOffersClose()
{
    QFETCH(int, type);
    QFETCH(int, missing);

    Dialog_mps dialog(nullptr);
    dialog.setup(type, QString());
    // Every row but missing gets option 3; a thirteen-row list for mistakes, seven for standards.
    QVERIFY(answerQuestionnaire(&dialog, allBut(type == 0 ? 13 : 7, missing, 3)));
    // Clicks option 3 again in an answered row (row 2 when row 1 is the open one), so the answer
    // slot runs without any change in completeness.
    QVERIFY(clickAnswer(&dialog, missing == 0 ? 1 : 0, 3)); // a click on a checked box
    QVERIFY(!dialog.isComplete());
    QCOMPARE(offered(&dialog), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
}

void TestPerfectionismQuestionnaire::clickingAnsweredRow()
{
    Dialog_mps dialog(nullptr);
    dialog.setup(1, standardsTitle);
    QVERIFY(answerQuestionnaire(&dialog, sameAnswers(7, 2)));
    // All seven rows at option index 2 give 7 × 3 = 21, each option counting its index plus one.
    QCOMPARE(dialog.score(), 21);

    // Clicking the box that is already checked keeps it checked, leaves the other rows untouched
    // and keeps the score.
    QVERIFY(clickAnswer(&dialog, 3, 2));
    QCOMPARE(checkedOptions(&dialog), answeredOptions(sameAnswers(7, 2)));
    QCOMPARE(offered(&dialog), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(dialog.score(), 21);

    // Moving row 4 from index 2 to 4 changes its points from 3 to 5: 21 − 3 + 5 = 23.
    QVERIFY(clickAnswer(&dialog, 3, 4));
    QCOMPARE(checkedOptions(&dialog), answeredOptions({2, 2, 2, 4, 2, 2, 2}));
    QCOMPARE(offered(&dialog), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(dialog.score(), 23);
}

void TestPerfectionismQuestionnaire::score_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("expected");

    // Each answer counts its option index plus one: 13 × 3 = 39, 13 × 1 = 13, 13 × 5 = 65.
    QTest::newRow("mistakes, all Neutral") << 0 << sameAnswers(13, 2) << 39;
    QTest::newRow("mistakes, all Strongly disagree") << 0 << sameAnswers(13, 0) << 13;
    QTest::newRow("mistakes, all Strongly agree") << 0 << sameAnswers(13, 4) << 65;
    // Values 1 to 5 twice make 30, plus 1 + 2 + 3 for the last three rows: 36.
    QTest::newRow("mistakes, mixed")
        << 0 << QVector<int> {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2} << 36;
    QTest::newRow("standards, mixed") << 1 << QVector<int> {0, 1, 2, 3, 4, 3, 2} << 22;
    QTest::newRow("standards, all Strongly agree") << 1 << sameAnswers(7, 4) << 35;
    // The -1 rows add nothing, so three answers at index 4 give 3 × 5 = 15.
    QTest::newRow("partly answered") << 0 << QVector<int> {4, -1, 4, -1, 4} << 15;
}

void TestPerfectionismQuestionnaire::score()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, answers);
    QFETCH(int, expected);

    Dialog_mps dialog(nullptr);
    dialog.setup(type, QString());
    QVERIFY(answerQuestionnaire(&dialog, answers));
    QCOMPARE(dialog.score(), expected);
}

void TestPerfectionismQuestionnaire::boxesReachSlotOnce_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < rowCount; ++row)
        QTest::addRow("row %d", row + 1) << row;
}

void TestPerfectionismQuestionnaire::boxesReachSlotOnce()
{
    QFETCH(int, row);

    Dialog_mps dialog(nullptr);
    ButtonCreations creations;
    buttonBox(&dialog)->installEventFilter(&creations);
    // Tests all five boxes of the row; each click must rebuild the button box exactly once.
    for (int option = 0; option < 5; ++option) {
        QCheckBox *box = answerBox(&dialog, row, option);
        QVERIFY(box);
        creations.count = 0;
        QVERIFY(clickAnswer(&dialog, row, option));
        QCOMPARE(creations.count, 1);

        // Exactly one receiver on clicked(bool), so one click cannot reach the answer slot twice.
        QCOMPARE(ReceiverCount::of(box, SIGNAL(clicked(bool))), 1);
        // Disconnecting from the dialog leaving none shows that the one receiver was the dialog.
        QVERIFY(box->disconnect(&dialog));
        QCOMPARE(ReceiverCount::of(box, SIGNAL(clicked(bool))), 0);
    }
}

// The dialog's own slots are private, so that nothing outside it calls them,
// and keep these indexes, which connections made by index reach them by.
void TestPerfectionismQuestionnaire::slotOrder()
{
    QCOMPARE(ownSlots(Dialog_mps::staticMetaObject),
             QStringList({QStringLiteral("on_buttonBox_accepted() private"),
                          QStringLiteral("on_buttonBox_rejected() private"),
                          QStringLiteral("on_checkBox_11_clicked() private")}));
}

void TestPerfectionismQuestionnaire::execResult_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected"); // -1: the button is not offered

    // Which way the dialog ends: by a button, by the Escape key or by closing the window.
    const int button = int(Ending::Button);
    const QVector<int> standards = {0, 1, 2, 3, 4, 3, 2};
    QTest::newRow("Close while incomplete")
        << 0 << QVector<int>() << button << int(QDialogButtonBox::Close) << int(QDialog::Rejected);
    QTest::newRow("OK when complete")
        << 1 << standards << button << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    // Row 13 is left open, so OK is never offered and expected is -1.
    QTest::newRow("no OK one row short")
        << 0 << allBut(13, 12, 2) << button << int(QDialogButtonBox::Ok) << -1;
    QTest::newRow("no Close when complete")
        << 1 << standards << button << int(QDialogButtonBox::Close) << -1;
    QTest::newRow("Escape when complete")
        << 1 << standards << int(Ending::EscapeKey) << 0 << int(QDialog::Rejected);
    QTest::newRow("window closed")
        << 0 << QVector<int> {4} << int(Ending::WindowClose) << 0 << int(QDialog::Rejected);
}

void TestPerfectionismQuestionnaire::execResult()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, answers);
    QFETCH(int, ending);
    QFETCH(int, button);
    QFETCH(int, expected);

    Dialog_mps dialog(nullptr);
    dialog.setup(type, QStringLiteral("t"));
    QVERIFY(answerQuestionnaire(&dialog, answers));
    // Ending the dialog in any way must not change the score gathered before it.
    const int before = dialog.score();
    QCOMPARE(execAndEnd(&dialog, Ending(ending), QDialogButtonBox::StandardButton(button)),
             expected);
    QCOMPARE(dialog.score(), before);
}

void TestPerfectionismQuestionnaire::rowLayouts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowLayout");
    QTest::addColumn<QString>("rowGrid");
    QTest::addColumn<QString>("boxGrid");

    // Object names of each row's outer layout, its grid and the grid holding its answer boxes, in
    // row order.
    const char *const names[rowCount][3] = {
        {"verticalLayout_2", "gridLayout_12", "gridLayout1"},
        {"verticalLayout", "gridLayout_13", "gridLayout_2"},
        {"verticalLayout_3", "gridLayout_14", "gridLayout_3"},
        {"gridLayout_25", "gridLayout_15", "gridLayout_4"},
        {"verticalLayout_4", "gridLayout_91", "gridLayout_5"},
        {"verticalLayout_5", "gridLayout_11", "gridLayout_6"},
        {"verticalLayout_6", "gridLayout_16", "gridLayout_7"},
        {"verticalLayout_7", "gridLayout_17", "gridLayout_8"},
        {"verticalLayout_9", "gridLayout_18", "gridLayout_9"},
        {"verticalLayout_10", "gridLayout_20", "gridLayout_A"},
        {"verticalLayout_11", "gridLayout_22", "gridLayout_B"},
        {"verticalLayout_12", "gridLayout_26", "gridLayout_B_2"},
        {"verticalLayout_13", "gridLayout_27", "gridLayout_B_3"},
    };
    for (int row = 0; row < rowCount; ++row) {
        const auto &n = names[row];
        QTest::addRow("row %d", row + 1) << row << QString::fromLatin1(n[0])
                                         << QString::fromLatin1(n[1]) << QString::fromLatin1(n[2]);
    }
}

void TestPerfectionismQuestionnaire::rowLayouts()
{
    QFETCH(int, row);
    QFETCH(QString, rowLayout);
    QFETCH(QString, rowGrid);
    QFETCH(QString, boxGrid);

    Dialog_mps dialog(nullptr);
    QLayout *outer = rowGroupBox(&dialog, row)->layout();
    QCOMPARE(outer->objectName(), rowLayout);
    // Row 4 (index 3) is the only row whose outer layout is a grid rather than a vertical box.
    QCOMPARE(QString::fromLatin1(outer->metaObject()->className()),
             row == 3 ? QStringLiteral("QGridLayout") : QStringLiteral("QVBoxLayout"));

    // The row grid is the first item of the outer layout: number label at column 0, item at 1,
    // answer boxes at 2.
    QGridLayout *grid = qobject_cast<QGridLayout *>(outer->itemAt(0)->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), rowGrid);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), numberLabel(&dialog, row));
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), questionLabel(&dialog, row));

    verifyAnswerGrid(&dialog, row, grid->itemAtPosition(0, 2), boxGrid);
}

void TestPerfectionismQuestionnaire::formNames_data()
{
    // Object names and classes the form must keep for these widgets and layouts.
    addFormObjectRows({
        {"verticalLayout_8", "QVBoxLayout"},
        {"textEdit", "QTextEdit"},
        {"scrollArea", "QScrollArea"},
        {"scrollAreaWidgetContents", "QWidget"},
        {"verticalLayout_14", "QVBoxLayout"},
        {"gridLayout_24", "QGridLayout"},
        {"formLayout", "QFormLayout"},
        {"buttonBox", "QDialogButtonBox"},
    });
}

void TestPerfectionismQuestionnaire::formNames()
{
    verifyFormObject<Dialog_mps>();
}

void TestPerfectionismQuestionnaire::columnHeaders_data()
{
    // The five option headers, in column order; an option's index is its position here.
    addColumnHeaderRows({QStringLiteral("Strongly disagree"), QStringLiteral("Disagree"),
                         QStringLiteral("Neutral"), QStringLiteral("Agree"),
                         QStringLiteral("Strongly agree")});
}

void TestPerfectionismQuestionnaire::columnHeaders()
{
    verifyColumnHeader<Dialog_mps>();
}

void TestPerfectionismQuestionnaire::header()
{
    Dialog_mps dialog(nullptr);
    verifyHeader(&dialog, QStringLiteral("Multidimensional Perfectionism Scale (MPS-FROST)"),
                 QStringLiteral(". "));
    // verifyHeader may fail without aborting; stopping here avoids reading a header that is not as
    // expected.
    if (QTest::currentTestFailed())
        return;

    const QTextBlock instruction = headerDocument(&dialog)->lastBlock();
    // The instruction paragraph's first fragment must be in normal weight, not bold.
    QCOMPARE(instruction.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
}

// Where a form asks for a minimum above the maximum, the minimum wins.
void TestPerfectionismQuestionnaire::minimumAboveMaximum()
{
    Dialog_mps dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QWidget *edit = dialog.findChild<QWidget *>(QStringLiteral("textEdit"));
    // The header's minimum height 73 is above its maximum 60, and the dialog shows it 73 high.
    QCOMPARE(edit->maximumHeight(), 60);
    QCOMPARE(edit->height(), 73);
    const QWidget *number = dialog.findChild<QWidget *>(QStringLiteral("label"));
    // The number label's maximum 31 × 24 is below its shown 36 × 37.
    QCOMPARE(number->maximumSize(), QSize(31, 24));
    QCOMPARE(number->size(), QSize(36, 37));
    // The option header labels share that height of 37.
    for (const char *name : {"label_3", "label_2", "label_5", "label_7", "label_6", "label_4"})
        QCOMPARE(dialog.findChild<QWidget *>(QString::fromLatin1(name))->height(), 37);
}

QTEST_MAIN(TestPerfectionismQuestionnaire)
#include "tst_perfectionismquestionnaire.moc"
