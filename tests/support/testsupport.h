#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QDialogButtonBox>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>

class QCheckBox;
class QDialog;
class QWidget;

// What a modal message box showed when the test answered it.
struct BoxSnapshot
{
    int count = 0; // message boxes shown while the action ran
    QString windowTitle;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int pointSize = -1;
    bool hasParent = false;
    int buttonCount = 0; // the buttons the box offered
    QMessageBox::StandardButtons buttons;
    // The button that Return pressed; NoButton when it pressed none.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

// The box that answers a press of "Simulation" in every program, a warning or
// a result: untitled and parentless, in 14 points, offering one button, OK,
// which Return presses. Fails the calling test otherwise.
#define VERIFY_OK_BOX(snapshot)                                                                    \
    do {                                                                                           \
        QCOMPARE((snapshot).count, 1);                                                             \
        QCOMPARE((snapshot).windowTitle, QString());                                               \
        QVERIFY(!(snapshot).hasParent);                                                            \
        QCOMPARE((snapshot).pointSize, 14);                                                        \
        QCOMPARE((snapshot).buttonCount, 1);                                                       \
        QCOMPARE(int((snapshot).buttons), int(QMessageBox::Ok));                                   \
        QCOMPARE(int((snapshot).answer), int(QMessageBox::Ok));                                    \
    } while (false)

// Runs action and hands every modal widget that opens while it runs to
// handler, once, as soon as it shows; the handler ends it as a user would.
// A modal widget that the handler leaves open is ended here, so that a fault
// fails the test instead of hanging it. Returns how many were left open.
int handleModalWidgets(const std::function<void()> &action,
                       const std::function<void(QWidget *)> &handler);

// How a user ends a dialog: a click on a button of its button box, the Escape
// key, or the close button of the window's title bar.
enum class Ending { Button, EscapeKey, WindowClose };

// Ends the shown dialog as a user would; which is the button that
// Ending::Button clicks. False when the dialog offers no such button. A
// disabled button takes the click and does nothing.
bool endDialog(QDialog *dialog, Ending ending,
               QDialogButtonBox::StandardButton which = QDialogButtonBox::NoButton);

// Runs dialog's exec() and, as soon as the dialog shows, ends it with
// endDialog(). Returns exec()'s result: -1 when the ending left the dialog
// open, for instance when it offers no such button; it is then ended here.
int execAndEnd(QDialog *dialog, Ending ending,
               QDialogButtonBox::StandardButton which = QDialogButtonBox::NoButton);

// Adds what box shows to snapshot (the first box counted is kept) and answers
// it with Return, as a user would, which presses its default button.
void readAndAnswer(QMessageBox *box, BoxSnapshot *snapshot);

// How many message boxes readAndAnswer() has closed so far in this process,
// so that a test can tell what happened before a box was answered.
int answeredMessageBoxes();

// Runs action; every modal message box it opens is read (the first one is
// kept) and answered with Return; any other modal widget is closed.
BoxSnapshot captureMessageBoxes(const std::function<void()> &action);

// Clicks the named button of window (a QAbstractButton) and captures the
// message boxes that the click opens.
BoxSnapshot clickAndCapture(QWidget *window, const QString &button);

// A press and release on the check box's indicator, where a box without text
// takes clicks.
void clickCheckBox(QCheckBox *box);

// One answer row of a questionnaire as its layouts place it: the texts of its
// labels (the row's number, then its item) and its answer boxes, left to
// right.
struct QuestionnaireRow
{
    QStringList labels;
    QList<QCheckBox *> boxes;
};

// The rows of a questionnaire dialog that a person sees, top to bottom: each
// group box of answer boxes that is not hidden, in the order of the layouts,
// so that the dialog need not be shown.
QList<QuestionnaireRow> questionnaireRows(QWidget *dialog);

// Answers a questionnaire as a person would, one click per row: the i-th row
// shown takes option answers[i], counted from 0 at the left as the dialogs
// count them; -1 leaves the row open, as it does every row past the last
// answer. False, with nothing clicked, when a row has no such option or the
// dialog shows fewer rows than there are answers.
bool answerQuestionnaire(QWidget *dialog, const QVector<int> &answers);

// How many of the dialog's answer boxes are checked.
int checkedCount(const QWidget *dialog);

// The widgets that Tab visits, in order, starting from the first focusable
// child of window.
QList<QWidget *> tabOrder(QWidget *window);

// The object names of widgets.
QStringList objectNames(const QList<QWidget *> &widgets);

// Where widget stands in the layouts of its parent widget, the innermost
// first, joined by " in ": "name[index]" in a box layout, "name(row,column)"
// in a grid, with " span rowsxcolumns" when it spans more than one cell. A
// null string when no layout holds it.
QString layoutPosition(const QWidget *widget);

// The whole of a test with the columns "name" and "position": the named widget
// of a new Window stands at that layoutPosition().
template<class Window>
void verifyLayoutPosition()
{
    QFETCH(QString, name);
    QFETCH(QString, position);
    Window window;
    const auto *widget = window.template findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(layoutPosition(widget), position);
}

// The texts, written as UTF-8 literals, as a list: test tables write their
// field texts so, and the questionnaires keep their items so.
QStringList textList(const char *const *begin, const char *const *end);
inline QStringList textList(std::initializer_list<const char *> texts)
{
    return textList(texts.begin(), texts.end());
}
template<std::size_t N>
QStringList textList(const char *const (&texts)[N])
{
    return textList(std::begin(texts), std::end(texts));
}

// voran's eight fields in check order, and the texts of its fourth worked
// example in them, whose eight values all differ.
QStringList voranFields();
QStringList voranExample();

// A field of a program's window as its check table has it, written out in the
// test: the line edit, the inclusive range it accepts and the text (UTF-8)
// that names it when it is rejected.
struct ScoreField
{
    const char *name;
    double lower;
    double upper;
    const char *message;
};

QStringList fieldNames(const QList<ScoreField> &fields);
QStringList fieldMessages(const QList<ScoreField> &fields);

// Tables of one press of "Simulation" with the columns "texts", the texts of
// fields in check order, and "rejected", the index of the field that the
// warning names (-1 when every field passes). Every row starts from valid,
// texts that every field accepts, and changes one or two of them.

// Each field just past each bound, by a hundredth and by the least step of a
// double, so that a range loosened by any amount lets one through; and each
// field with each kind of text that is no number in the C locale. The
// warning names that field.
void addRejectedRows(const QList<ScoreField> &fields, const QStringList &valid);

// Each field at each of its bounds, which it accepts.
void addBoundRows(const QList<ScoreField> &fields, const QStringList &valid);

// Each pair of neighbouring fields, the earlier just above its range and the
// later just below its own: the warning names the earlier.
void addOrderRows(const QList<ScoreField> &fields, const QStringList &valid);

// Sets the text of each named line edit of window, in order. False when a
// name is not a line edit of window.
bool setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts);

// The texts of the named line edits of window.
QStringList fieldTexts(QWidget *window, const QStringList &names);

// Runs the event loop with window shown, closes the window as a user would,
// with its button named closeButton or, when titleBar is set, through the
// title bar, and returns the event loop's result.
int runUntilClosed(QWidget *window, const QString &closeButton, bool titleBar);

// The text of the named child of window: a group box's title, the text
// property of anything else; a null string when there is no such child.
QString widgetText(QWidget *window, const QString &name);

// The table of verifyWidgetText(): one row per pair of an object name and the
// text that object shows, as UTF-8.
void addWidgetTextRows(std::initializer_list<std::pair<const char *, const char *>> rows);

// The whole of a test with the columns "name" and "text": the named child of
// a new Window shows that text.
template<class Window>
void verifyWidgetText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    Window window;
    QVERIFY(window.template findChild<QObject *>(name));
    QCOMPARE(widgetText(&window, name), text);
}

// Makes locale the default for as long as it lives, as a desktop set to it
// would, and then restores the one before.
class DesktopLocale
{
public:
    explicit DesktopLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DesktopLocale() { QLocale::setDefault(previous); }

private:
    Q_DISABLE_COPY(DesktopLocale)
    const QLocale previous;
};

// QObject::receivers() is protected; a member pointer taken through a
// subclass may be applied to any object.
struct ReceiverCount : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        return (sender->*(&ReceiverCount::receivers))(signal);
    }
};

#endif // TESTSUPPORT_H
