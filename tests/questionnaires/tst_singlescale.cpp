/*
 * Drives the two single-scale questionnaire dialogs, the body-image form and the alexithymia form,
 * through QuestionnaireSheet and the shared helpers, checking their layout, scoring and button
 * states. Each test builds a fresh sheet from the class name its data row gives, clicks answer
 * boxes by zero-based row and option, then reads back score(), isComplete() and the button box.
 * Answer vectors hold one option per row, with -1 for a row left unanswered. The alexithymia form
 * weighs most rows as option plus one but reverses ten of them, so several data tables derive
 * their expected totals from keluReversed.
 */
#include "questionnairetest.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace QuestionnaireTest;

namespace {

// The reverse-scored rows of the alexithymia questionnaire, as the form
// numbers them.
const QVector<int> keluReversed = {1, 5, 6, 9, 11, 12, 13, 15, 21, 24};

// Maps a zero-based row to the form's one-based number before the lookup: row 0 is item 1, which
// is reversed, while row 1 (item 2) is not.
bool isKeluReversed(int row)
{
    return keluReversed.contains(row + 1);
}

// One answer on the ten reverse-scored rows and another on the other sixteen.
QVector<int> keluSplit(int onReversed, int onOthers)
{
    // Starts every row on onOthers and overwrites the ten reversed rows; keluSplit(4, 0) then
    // weighs every row 1 and keluSplit(0, 4) weighs every row 5, the lowest and highest totals.
    QVector<int> answers(26, onOthers);
    for (int row = 0; row < answers.size(); ++row) {
        if (isKeluReversed(row))
            answers[row] = onReversed;
    }
    return answers;
}

} // namespace

// Each slot with a _data twin runs once per data row; the private classes() supplies the data for
// the tests that need only the class name.
class TestSingleScale : public QObject
{
    Q_OBJECT

private slots:
    void newDialog_data();
    void newDialog();
    void score_data();
    void score();
    void rowWeights_data();
    void rowWeights();
    void lastRowEnablesButtons_data();
    void lastRowEnablesButtons();
    void answersWithinOneRow_data();
    void answersWithinOneRow();
    void everyBoxReachesSlotOnce_data();
    void everyBoxReachesSlotOnce();
    void slotOrder_data();
    void slotOrder();
    void exec_data();
    void exec();
    void rowForm_data();
    void rowForm();
    void header_data();
    void header();

private:
    void classes();
};

void TestSingleScale::classes()
{
    // One column and one row per dialog class, so a test fed by this runs once against each form.
    QTest::addColumn<QString>("className");
    QTest::newRow("body image") << "Dialog_bod";
    QTest::newRow("alexithymia") << "Dialog_kelu";
}

void TestSingleScale::newDialog_data()
{
    classes();
}

void TestSingleScale::newDialog()
{
    QFETCH(QString, className);
    QuestionnaireSheet sheet(className);

    QCOMPARE(sheet.dialog()->windowTitle(), QStringLiteral("model VORAN"));
    // One box per row and option: 20 rows of 4 options make 80 for body image, 26 rows of 5 make
    // 130 for alexithymia.
    QCOMPARE(sheet.dialog()->findChildren<QCheckBox *>().size(),
             sheet.rowCount() * sheet.optionCount());
    // Every row starts unanswered, so the checked boxes must match an answer vector of all -1.
    QCOMPARE(checkedOptions(sheet.dialog()), answeredOptions(QVector<int>(sheet.rowCount(), -1)));
    QVERIFY(!sheet.isComplete());
    QCOMPARE(sheet.score(), 0);
    // The whole button box starts disabled, so not even Cancel can end a fresh form.
    QVERIFY(!sheet.buttonBox()->isEnabled());
    QVERIFY(!sheet.okButton()->isEnabled());
    QVERIFY(!sheet.cancelButton()->isEnabled());
}

void TestSingleScale::score_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("expected");

    // Body image weighs an answer by its option index, so twenty rows on option 3 give 20 × 3 =
    // 60.
    QTest::newRow("bod never") << "Dialog_bod" << sameAnswers(20, 0) << 0;
    QTest::newRow("bod occasionally") << "Dialog_bod" << sameAnswers(20, 1) << 20;
    QTest::newRow("bod often") << "Dialog_bod" << sameAnswers(20, 2) << 40;
    QTest::newRow("bod always") << "Dialog_bod" << sameAnswers(20, 3) << 60;
    QVector<int> cycling;
    for (int r = 0; r < 20; ++r)
        cycling << r % 4;
    // Options 0 to 3 repeat five times across the twenty rows: 5 × (0+1+2+3) = 30.
    QTest::newRow("bod options in turn") << "Dialog_bod" << cycling << 30;
    // Unanswered rows add nothing, so row 20 alone on option 3 gives 3 and the form stays
    // incomplete.
    QTest::newRow("bod one row open") << "Dialog_bod" << onlyRow(20, 19, 3) << 3;

    // Ordinary rows weigh option + 1 and reversed rows 5 − option; with every row on option 0 that
    // is 16 × 1 + 10 × 5 = 66, and each step up adds 16 − 10 = 6.
    QTest::newRow("kelu strongly disagree") << "Dialog_kelu" << sameAnswers(26, 0) << 66;
    QTest::newRow("kelu moderately disagree") << "Dialog_kelu" << sameAnswers(26, 1) << 72;
    QTest::newRow("kelu neither") << "Dialog_kelu" << sameAnswers(26, 2) << 78;
    QTest::newRow("kelu moderately agree") << "Dialog_kelu" << sameAnswers(26, 3) << 84;
    QTest::newRow("kelu strongly agree") << "Dialog_kelu" << sameAnswers(26, 4) << 90;
    QTest::newRow("kelu minimum") << "Dialog_kelu" << keluSplit(4, 0) << 26;
    QTest::newRow("kelu maximum") << "Dialog_kelu" << keluSplit(0, 4) << 130;
    // Row 1 is reversed, so option 0 weighs 5 there; row 2 is not, so the same option weighs 1.
    QTest::newRow("kelu row 1 only") << "Dialog_kelu" << onlyRow(26, 0, 0) << 5;
    QTest::newRow("kelu row 2 only") << "Dialog_kelu" << onlyRow(26, 1, 0) << 1;
}

void TestSingleScale::score()
{
    QFETCH(QString, className);
    QFETCH(QVector<int>, answers);
    QFETCH(int, expected);
    QuestionnaireSheet sheet(className);

    QVERIFY(answerQuestionnaire(sheet.dialog(), answers));

    QCOMPARE(sheet.score(), expected);
    // Completeness follows the answer vector: any -1 leaves a row open and the form incomplete.
    QCOMPARE(sheet.isComplete(), !answers.contains(-1));
}

void TestSingleScale::rowWeights_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("weight");

    // Only the two end options of each row are tried; for body image the weight equals the option,
    // so the last column repeats it.
    for (int r = 0; r < 20; ++r) {
        for (int o : {0, 3})
            QTest::addRow("bod row %d option %d", r + 1, o) << "Dialog_bod" << r << o << o;
    }
    // On reversed rows the end options swap weights, option 0 weighing 5 and option 4 weighing 1;
    // elsewhere they weigh 1 and 5.
    for (int r = 0; r < 26; ++r) {
        for (int o : {0, 4})
            QTest::addRow("kelu row %d option %d", r + 1, o)
                << "Dialog_kelu" << r << o << (isKeluReversed(r) ? 5 - o : o + 1);
    }
}

void TestSingleScale::rowWeights()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    QFETCH(int, option);
    QFETCH(int, weight);
    QuestionnaireSheet sheet(className);

    // With one box clicked on an otherwise empty form, the score is that box's weight alone.
    QVERIFY(clickAnswer(sheet.dialog(), row, option));

    QCOMPARE(sheet.score(), weight);
}

void TestSingleScale::lastRowEnablesButtons_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("lastRow");

    for (int r = 0; r < 20; ++r)
        QTest::addRow("bod, row %d last", r + 1) << "Dialog_bod" << r;
    for (int r = 0; r < 26; ++r)
        QTest::addRow("kelu, row %d last", r + 1) << "Dialog_kelu" << r;
}

void TestSingleScale::lastRowEnablesButtons()
{
    QFETCH(QString, className);
    QFETCH(int, lastRow);
    QuestionnaireSheet sheet(className);
    sheet.dialog()->show();
    // Waits until the dialog is on screen, so the clicks land on a visible form.
    QVERIFY(QTest::qWaitForWindowExposed(sheet.dialog()));

    // Bottom up, so the order differs from the form's.
    for (int r = sheet.rowCount() - 1; r >= 0; --r) {
        if (r == lastRow)
            continue;
        // Options vary by row (r modulo the option count), and every partial state must keep both
        // OK and Cancel disabled.
        QVERIFY(clickAnswer(sheet.dialog(), r, r % sheet.optionCount()));
        QVERIFY(!sheet.isComplete());
        QVERIFY(!sheet.okButton()->isEnabled());
        QVERIFY(!sheet.cancelButton()->isEnabled());
    }

    // The held-back row is answered last, with the highest option, and this click alone must
    // enable both buttons.
    QVERIFY(clickAnswer(sheet.dialog(), lastRow, sheet.optionCount() - 1));

    QVERIFY(sheet.isComplete());
    QVERIFY(sheet.okButton()->isEnabled());
    QVERIFY(sheet.cancelButton()->isEnabled());
}

void TestSingleScale::answersWithinOneRow_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("bod row 1") << "Dialog_bod" << 0 << 0 << 3;
    QTest::newRow("bod row 10") << "Dialog_bod" << 9 << 2 << 1;
    QTest::newRow("bod row 20") << "Dialog_bod" << 19 << 3 << 0;
    QTest::newRow("kelu row 1") << "Dialog_kelu" << 0 << 0 << 4;
    QTest::newRow("kelu row 13") << "Dialog_kelu" << 12 << 1 << 2;
    QTest::newRow("kelu row 26") << "Dialog_kelu" << 25 << 4 << 0;
}

void TestSingleScale::answersWithinOneRow()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    QFETCH(int, first);
    QFETCH(int, second);
    QuestionnaireSheet sheet(className);
    QWidget *dialog = sheet.dialog();
    // Another row is answered first so the checked-state comparisons also prove that clicks in one
    // row leave other rows alone; row 0 has no row above, so it borrows row 1.
    const int neighbour = row == 0 ? 1 : row - 1;
    QVERIFY(clickAnswer(dialog, neighbour, 1));

    QVector<int> checked(sheet.rowCount(), -1);
    checked[neighbour] = 1;

    QVERIFY(clickAnswer(dialog, row, first));
    // Clicking the same box twice must leave it checked rather than clearing the answer.
    QVERIFY(clickAnswer(dialog, row, first));
    checked[row] = first;
    QCOMPARE(checkedOptions(dialog), answeredOptions(checked));

    // Picking another option moves the answer: the first box clears, and the still incomplete form
    // keeps OK disabled.
    QVERIFY(clickAnswer(dialog, row, second));
    checked[row] = second;
    QCOMPARE(checkedOptions(dialog), answeredOptions(checked));
    QVERIFY(!sheet.okButton()->isEnabled());

    // Once complete, moving an answer keeps it complete.
    for (int r = 0; r < sheet.rowCount(); ++r) {
        if (r != row && r != neighbour) {
            // Fills each remaining row with option 0 to complete the form before the answer is
            // moved again.
            QVERIFY(clickAnswer(dialog, r, 0));
            checked[r] = 0;
        }
    }
    QVERIFY(sheet.okButton()->isEnabled());
    QVERIFY(clickAnswer(dialog, row, first));
    QVERIFY(clickAnswer(dialog, row, first));
    checked[row] = first;
    QCOMPARE(checkedOptions(dialog), answeredOptions(checked));
    QVERIFY(sheet.okButton()->isEnabled());
}

void TestSingleScale::everyBoxReachesSlotOnce_data()
{
    classes();
}

void TestSingleScale::everyBoxReachesSlotOnce()
{
    QFETCH(QString, className);
    QuestionnaireSheet sheet(className);
    QDialogButtonBox *buttons = sheet.buttonBox();

    for (int r = 0; r < sheet.rowCount(); ++r) {
        for (int o = 0; o < sheet.optionCount(); ++o) {
            // Named as the test rows name them.
            const QString where = QStringLiteral("row %1 option %2").arg(r + 1).arg(o);
            // Finds the box by row and option and checks that its object name matches boxName, so
            // both ways of naming a box agree.
            QCheckBox *b = answerBox(sheet.dialog(), r, o);
            QVERIFY2(b, qPrintable(where));
            QCOMPARE(b->objectName(), QuestionnaireSheet::boxName(r, o));
            // Exactly one receiver on clicked(bool): a second connection to the slot would run it
            // twice per click.
            QCOMPARE(ReceiverCount::of(b, SIGNAL(clicked(bool))), 1);

            // Rows fill in order, so only the last row completes the form.
            // Set the buttons the wrong way first: only the slot can mend them.
            const bool complete = r == sheet.rowCount() - 1;
            buttons->setEnabled(!complete);
            QVERIFY(clickAnswer(sheet.dialog(), r, o));
            QVERIFY2(buttons->isEnabled() == complete, qPrintable(where));
        }
    }
}

void TestSingleScale::slotOrder_data()
{
    classes();
}

// The dialogs' own two slots are private, so that nothing outside them calls
// them, and keep these indexes, which connections made by index reach them by;
// they declare no properties.
void TestSingleScale::slotOrder()
{
    QFETCH(QString, className);
    QuestionnaireSheet sheet(className);
    const QMetaObject *meta = sheet.dialog()->metaObject();
    // methodOffset() skips the methods inherited from QDialog and its bases, so the count below
    // covers only the dialog class's own methods.
    const int first = meta->methodOffset();

    QCOMPARE(meta->methodCount() - first, 2);
    QCOMPARE(meta->method(first).methodSignature(), QByteArrayLiteral("on_buttonBox_accepted()"));
    QCOMPARE(meta->method(first + 1).methodSignature(),
             QByteArrayLiteral("on_checkBox_11_clicked()"));
    for (int i = first; i < first + 2; ++i) {
        QCOMPARE(meta->method(i).methodType(), QMetaMethod::Slot);
        QCOMPARE(meta->method(i).access(), QMetaMethod::Private);
    }
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

void TestSingleScale::exec_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("score");

    // Ending and the button go into int columns; the lambda in exec() turns them back into enum
    // values for endDialog.
    const int button = int(Ending::Button);
    const int escape = int(Ending::EscapeKey);
    const int ok = QDialogButtonBox::Ok;
    const int cancel = QDialogButtonBox::Cancel;
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    QTest::newRow("bod complete, OK")
        << "Dialog_bod" << sameAnswers(20, 3) << button << ok << accepted << 60;
    QTest::newRow("bod complete, Cancel")
        << "Dialog_bod" << sameAnswers(20, 3) << button << cancel << rejected << 60;
    // Escape rejects even a complete form, and the given answers stay in the score: 20 rows on
    // option 1 give 20.
    QTest::newRow("bod complete, Escape")
        << "Dialog_bod" << sameAnswers(20, 1) << escape << 0 << rejected << 20;
    // With one row open OK stays disabled, so the run falls back to Escape and ends rejected; the
    // answered rows still score 19 × 1 = 19.
    QTest::newRow("bod one short, OK")
        << "Dialog_bod" << allBut(20, 2, 1) << button << ok << rejected << 19;
    QTest::newRow("bod new, Escape")
        << "Dialog_bod" << QVector<int>() << escape << 0 << rejected << 0;
    QTest::newRow("bod new, window closed")
        << "Dialog_bod" << QVector<int>() << int(Ending::WindowClose) << 0 << rejected << 0;
    QTest::newRow("kelu complete, OK")
        << "Dialog_kelu" << keluSplit(0, 4) << button << ok << accepted << 130;
    QTest::newRow("kelu complete, Cancel")
        << "Dialog_kelu" << sameAnswers(26, 2) << button << cancel << rejected << 78;
    // Twenty-five rows on option 1 score 72 minus the open row 26's weight of 2, since item 26 is
    // not reversed: 70.
    QTest::newRow("kelu one short, OK")
        << "Dialog_kelu" << allBut(26, 25, 1) << button << ok << rejected << 70;
    QTest::newRow("kelu new, Escape")
        << "Dialog_kelu" << QVector<int>() << escape << 0 << rejected << 0;
}

void TestSingleScale::exec()
{
    QFETCH(QString, className);
    QFETCH(QVector<int>, answers);
    QFETCH(int, ending);
    QFETCH(int, button);
    QFETCH(int, result);
    QFETCH(int, score);
    QuestionnaireSheet sheet(className);
    QDialog *dialog = sheet.dialog();

    bool wasModal = false;
    bool answersGiven = false;
    // Runs while exec() blocks: records whether the modal widget handed in is this dialog, fills
    // in the answers, then ends the dialog the way the data row says.
    const auto answerAndEnd = [&](QWidget *modal) {
        wasModal = modal == dialog;
        answersGiven = answerQuestionnaire(dialog, answers);
        const auto which = QDialogButtonBox::StandardButton(button);
        endDialog(dialog, Ending(ending), which);
        // A disabled OK does nothing; the user can still back out.
        if (which == QDialogButtonBox::Ok && dialog->isVisible() && !sheet.okButton()->isEnabled())
            endDialog(dialog, Ending::EscapeKey);
    };
    // -1 is neither Accepted nor Rejected, so if exec() never stores a result the comparison
    // fails.
    int got = -1;
    // handleModalWidgets runs exec() and passes the modal widget to answerAndEnd; its returned
    // count must be zero.
    const int leftOpen = handleModalWidgets([&] { got = dialog->exec(); }, answerAndEnd);

    QVERIFY(wasModal);
    QVERIFY(answersGiven);
    QCOMPARE(leftOpen, 0);
    QCOMPARE(got, result);
    QCOMPARE(sheet.score(), score);
}

void TestSingleScale::rowForm_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowLayout");
    QTest::addColumn<QString>("numberLabel");
    QTest::addColumn<QString>("grid");

    // Object-name suffixes of each body-image row's horizontal layout and number label, indexed by
    // zero-based row; row 1 has none, and the suffixes do not count up in row order.
    const char *bodLayouts[] = {"",    "_2",  "_3",  "_4",  "_5",  "_7",  "_12",
                                "_9",  "_11", "_10", "_8",  "_17", "_14", "_16",
                                "_15", "_13", "_22", "_19", "_21", "_20"};
    for (int r = 0; r < 20; ++r) {
        const QString suffix = QString::fromLatin1(bodLayouts[r]);
        // The grid layouts, unlike the others, follow the row number, so row 1 uses gridLayout_1.
        QTest::addRow("bod row %d", r + 1)
            << "Dialog_bod" << r << QStringLiteral("horizontalLayout") + suffix
            << QStringLiteral("ql0") + suffix << QStringLiteral("gridLayout_%1").arg(r + 1);
    }

    // For each alexithymia row, the suffixes of its horizontal layout, number label and answer
    // grid, in that order; an empty entry means the bare name.
    const char *keluNames[][3] = {
        {"_3", "", "_31"},     {"", "_2", "_32"},     {"_4", "_3", "_26"},   {"_5", "_4", ""},
        {"_6", "_5", "_2"},    {"_7", "_7", "_3"},    {"_8", "_12", "_5"},   {"_9", "_9", "_6"},
        {"_10", "_11", "_7"},  {"_11", "_10", "_8"},  {"_12", "_8", "_9"},   {"_13", "_17", "_10"},
        {"_14", "_14", "_11"}, {"_15", "_16", "_12"}, {"_16", "_15", "_13"}, {"_17", "_13", "_4"},
        {"_18", "_22", "_15"}, {"_19", "_19", "_16"}, {"_20", "_21", "_17"}, {"_21", "_20", "_18"},
        {"_22", "_23", "_19"}, {"_23", "_24", "_20"}, {"_24", "_25", "_22"}, {"_25", "_26", "_23"},
        {"_26", "_27", "_24"}, {"_27", "_28", "_25"}};
    for (int r = 0; r < 26; ++r) {
        const auto &n = keluNames[r];
        QTest::addRow("kelu row %d", r + 1)
            << "Dialog_kelu" << r << QStringLiteral("horizontalLayout") + QString::fromLatin1(n[0])
            << QStringLiteral("ql0") + QString::fromLatin1(n[1])
            << QStringLiteral("gridLayout") + QString::fromLatin1(n[2]);
    }
}

void TestSingleScale::rowForm()
{
    QFETCH(QString, className);
    QFETCH(int, row);
    QFETCH(QString, rowLayout);
    QFETCH(QString, numberLabel);
    QFETCH(QString, grid);
    QuestionnaireSheet sheet(className);
    const int number = row + 1; // as the form shows it

    // Row groups are numbered from 1, so row 0 lives in groupBox_1.
    auto *group = sheet.dialog()->findChild<QGroupBox *>(QStringLiteral("groupBox_%1").arg(number));
    QVERIFY(group);
    QVERIFY(group->title().isEmpty());
    QVERIFY(qobject_cast<QHBoxLayout *>(group->layout()));
    QCOMPARE(group->layout()->objectName(), rowLayout);

    // FindDirectChildrenOnly keeps the search to this row's own labels.
    auto *numberText = group->findChild<QLabel *>(numberLabel, Qt::FindDirectChildrenOnly);
    QVERIFY(numberText);
    QCOMPARE(numberText->text(), QString::number(number));
    QCOMPARE(numberText->font().pointSize(), className == QLatin1String("Dialog_bod") ? 12 : 11);
    QString questionName = numberLabel;
    // The question label is named as the number label without its second character, so ql0_2
    // becomes q0_2.
    questionName.remove(1, 1);
    auto *question = group->findChild<QLabel *>(questionName, Qt::FindDirectChildrenOnly);
    QVERIFY(question);
    QVERIFY(question->wordWrap());
    QVERIFY(question->text().size() > 10);

    auto *answers = group->layout()->findChild<QGridLayout *>(grid);
    QVERIFY(answers);
    for (int o = 0; o < sheet.optionCount(); ++o) {
        QCheckBox *b = answerBox(sheet.dialog(), row, o);
        QVERIFY(b);
        QCOMPARE(b->objectName(), QuestionnaireSheet::boxName(row, o));
        QCOMPARE(b->parentWidget(), group);
        // Option o sits in column o of the grid's first row, and its box carries no text of its
        // own.
        QCOMPARE(answers->itemAtPosition(0, o)->widget(), b);
        // The boxes share the row's group box as parent, so autoExclusive lets only one box per
        // row stay checked.
        QVERIFY(b->autoExclusive());
        QVERIFY(b->text().isEmpty());
    }

    // Even rows are white; from row 6 on the whole palette is set.
    QCOMPARE(group->autoFillBackground(), number % 2 == 0);
    if (number % 2 == 0) {
        QCOMPARE(group->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(group->palette().color(QPalette::Base), QColor(Qt::white));
        // The disabled Mid color tells the fuller palette apart: it must be gray 170 from row 6 on
        // and any other color before.
        QCOMPARE(group->palette().color(QPalette::Disabled, QPalette::Mid) == QColor(170, 170, 170),
                 number >= 6);
    }
}

void TestSingleScale::header_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("body image")
        << "Dialog_bod"
        << "How good is your body image?"
        << "Instructions: For each item, please select the option that best reflects your opinion."
        << 73
        << textList({"label=\u2116", "label_3=Questions", "label_2=Never", "label_5=Occasionally",
                     "label_7=Often", "label_6=Always"});
    QTest::newRow("alexithymia") << "Dialog_kelu"
                                 << "Toronto Alexithymia Scale (TAS-26)"
                                 << "Instructions: " << 93
                                 << textList(
                                        {"label=\u2116", "label_3=Questions",
                                         "label_2=Strongly disagree", "label_5=Moderately disagree",
                                         "label_7=Neither disagree or agree",
                                         "label_6=Moderately agree", "label_8=Strongly agree"});
}

void TestSingleScale::header()
{
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QString, instruction);
    QFETCH(int, height);
    QFETCH(QStringList, columns);
    QuestionnaireSheet sheet(className);
    sheet.dialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.dialog()));

    // The header is an editable text edit whose plain text has exactly two lines: the title, then
    // an instruction matched only by its start.
    auto *text = sheet.dialog()->findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(text);
    QVERIFY(!text->isReadOnly());
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], title);
    QVERIFY2(lines[1].startsWith(instruction), qPrintable(lines[1]));
    // The body-image header's minimum height is above its maximum: the minimum wins.
    QCOMPARE(text->height(), height);

    auto *head = sheet.dialog()->findChild<QGroupBox *>(QStringLiteral("groupBox"));
    QVERIFY(head->autoFillBackground());
    QCOMPARE(head->palette().color(QPalette::Window), QColor(129, 228, 255));
    for (const QString &column : columns) {
        // section(0, 0) takes the name before the first '=', and section(1) takes everything after
        // it, so a label's text may itself contain '='.
        const QString name = column.section(QLatin1Char('='), 0, 0);
        auto *label = head->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), column.section(QLatin1Char('='), 1));
    }
}

// Builds the application object the dialogs need and runs every private slot in declaration order.
QTEST_MAIN(TestSingleScale)
#include "tst_singlescale.moc"
