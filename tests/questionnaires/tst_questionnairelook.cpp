// The four questionnaires as voran opens them, in the programs' fonts: each
// dialog shown and laid out, its opening and smallest size and the point size
// of every text a person reads in it.
#include "formprobing.h"
#include "programapplication.h"
#include "questionnairefactory.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// A font that the form leaves to the application's, as the programs set it.
constexpr qreal inherited = 0;
// No such widget in the form.
constexpr qreal absent = -1;

struct Look
{
    const char *name;
    const char *className;
    int type;
    QSize opening;
    QSize smallest; // as small as a person can make it
    qreal dialog; // the dialog's own font
    qreal buttons; // those of its button box
    qreal numbers; // each row's number label
    qreal questions; // each row's item
    int columnCount; // the column headers: "№", "Questions", the options
    qreal columns;
    qreal frame; // the frame around the rows, where there is one
    qreal headerBody; // the header's rich text, both paragraphs
    qreal headerTitle;
    qreal headerInstruction;
};

// One row for each questionnaire button of voran. The smallest size is the
// form's minimum where it sets one; elsewhere its layouts set it, from the
// form's sizes and the rows of buttons in the style's least button width, 80,
// at the height that a button takes at their points:
// - perfectionism: the header's minimum height 73 above its lower maximum,
//   the scroll area's minimum height 500 and the Close button, 26 high at 11
//   points, with no spacing or margins: 599; across, the one button's 80;
// - body image: the header's 73, the scroll area's own least 70 and OK and
//   Cancel, 21 high at 8.25 points, 6 apart and within margins of 11: 198;
//   across, the two buttons 6 apart within the margins: 188;
// - alexithymia: the header's fixed 93, the scroll area's minimum height 550
//   and OK and Cancel, 21 high, with no spacing or margins: 664; across, the
//   scroll area's minimum width 976 within margins of 9: 994.
// clang-format off
const Look looks[] = {
    // name, class, type, opening, smallest, dialog, buttons, numbers,
    // questions, column count and size, frame, header body, title and
    // instruction
    {"restrained eating", "Dialog", 0, {953, 639}, {920, 600}, 12, 10, 12, 12,
     7, 11, absent, 12, 18, 14},
    {"emotional eating", "Dialog", 1, {953, 639}, {920, 600}, 12, 10, 12, 12,
     7, 11, absent, 12, 18, 14},
    {"external eating", "Dialog", 2, {953, 639}, {920, 600}, 12, 10, 12, 12,
     7, 11, absent, 12, 18, 14},
    {"concern over mistakes", "Dialog_mps", 0, {994, 700}, {80, 599}, 11, 11, 11, 11,
     7, 11, absent, 11, 18, 14},
    {"personal standards", "Dialog_mps", 1, {994, 700}, {80, 599}, 11, 11, 11, 11,
     7, 11, absent, 11, 18, 14},
    {"body image", "Dialog_bod", 0, {851, 600}, {188, 198}, inherited, inherited, 12, 12,
     6, 11, inherited, 8.25, 18, 14},
    {"alexithymia", "Dialog_kelu", 0, {994, 679}, {994, 664}, inherited, inherited, 11, 11,
     7, 10, 10, 8.25, 18, 12},
};
// clang-format on

qreal expectedPoints(qreal points)
{
    return points == inherited ? QApplication::font().pointSizeF() : points;
}

// A widget by its object name or, without one, by its text.
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? widget->property("text").toString()
                                          : widget->objectName();
}

// Every widget's point size, each named by its widget, so that a failure
// names what is off.
QStringList pointSizes(const QList<QWidget *> &widgets)
{
    QStringList sizes;
    for (const QWidget *widget : widgets)
        sizes.append(QStringLiteral("%1 %2").arg(nameOf(widget)).arg(widget->font().pointSizeF()));
    return sizes;
}

// The same widgets, each at points.
QStringList pointSizes(const QList<QWidget *> &widgets, qreal points)
{
    QStringList sizes;
    for (const QWidget *widget : widgets)
        sizes.append(QStringLiteral("%1 %2").arg(nameOf(widget)).arg(expectedPoints(points)));
    return sizes;
}

template<class Widget>
QList<QWidget *> widgets(const QList<Widget *> &list)
{
    return QList<QWidget *>(list.begin(), list.end());
}

} // namespace

class TestQuestionnaireLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shown_data();
    void shown();

private:
    QFont testFont;
};

void TestQuestionnaireLook::initTestCase()
{
    testFont = QApplication::font();
    useDesignFonts();
    // A form that sets its own size where it should inherit shows up only
    // when the application's differs from every size the forms set.
    for (const Look &look : looks) {
        for (qreal points :
             {look.dialog, look.buttons, look.numbers, look.questions, look.columns, look.frame}) {
            QVERIFY2(points != QApplication::font().pointSizeF(),
                     "the application's font has a size that a form sets itself");
        }
    }
}

void TestQuestionnaireLook::cleanupTestCase()
{
    QApplication::setFont(testFont);
}

void TestQuestionnaireLook::shown_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(looks)); ++i)
        QTest::newRow(looks[i].name) << i;
}

void TestQuestionnaireLook::shown()
{
    QFETCH(int, index);
    const Look &look = looks[index];

    const std::unique_ptr<QDialog> dialog =
        makeQuestionnaire(QString::fromLatin1(look.className), look.type);
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QCOMPARE(dialog->size(), look.opening);
    QCOMPARE(dialog->font().pointSizeF(), expectedPoints(look.dialog));

    const QDialogButtonBox *buttonBox = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttonBox);
    const QList<QWidget *> buttons = widgets(buttonBox->buttons());
    QVERIFY(!buttons.isEmpty());
    QCOMPARE(pointSizes(buttons), pointSizes(buttons, look.buttons));

    // Each row a person sees: its number, then its item.
    QList<QWidget *> numbers;
    QList<QWidget *> questions;
    for (const QuestionnaireRow &row : questionnaireRows(dialog.get())) {
        QCOMPARE(row.labels.size(), 2);
        numbers.append(row.labels.at(0));
        questions.append(row.labels.at(1));
    }
    QVERIFY(!numbers.isEmpty());
    QCOMPARE(pointSizes(numbers), pointSizes(numbers, look.numbers));
    QCOMPARE(pointSizes(questions), pointSizes(questions, look.questions));

    const QList<QWidget *> columns = widgets(
        dialog->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label(_\\d+)?$"))));
    QCOMPARE(columns.size(), look.columnCount);
    QCOMPARE(pointSizes(columns), pointSizes(columns, look.columns));

    const QFrame *frame = dialog->findChild<QFrame *>(QStringLiteral("frame"));
    QCOMPARE(frame != nullptr, look.frame != absent);
    if (frame)
        QCOMPARE(frame->font().pointSizeF(), expectedPoints(look.frame));

    // The body's size stands in the format of each paragraph; the spans set
    // their own.
    const QTextDocument *header =
        dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
    QCOMPARE(header->blockCount(), 2);
    QCOMPARE(header->firstBlock().charFormat().fontPointSize(), look.headerBody);
    QCOMPARE(header->lastBlock().charFormat().fontPointSize(), look.headerBody);
    QCOMPARE(header->firstBlock().begin().fragment().charFormat().fontPointSize(),
             look.headerTitle);
    QCOMPARE(header->lastBlock().begin().fragment().charFormat().fontPointSize(),
             look.headerInstruction);

    // Made as small as it goes.
    dialog->resize(1, 1);
    QCOMPARE(dialog->size(), look.smallest);
}

QTEST_MAIN(TestQuestionnaireLook)
#include "tst_questionnairelook.moc"
