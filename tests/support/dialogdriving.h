#ifndef DIALOGDRIVING_H
#define DIALOGDRIVING_H

// Driving the programs' windows as a person would: pressing buttons, reading
// and answering the message boxes that open, ending dialogs, answering
// questionnaires and closing windows. Whatever modal widget an action opens
// is ended here if the test leaves it open, so that a fault fails the test
// instead of hanging it.

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QVector>

#include <functional>

class QDialog;
class QWidget;

// What a message box shows: what a test expects of one, and what one showed.
struct BoxContent
{
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// What a modal message box showed when the test answered it.
struct BoxSnapshot
{
    int count = 0; // message boxes shown while the action ran
    QString windowTitle;
    BoxContent content;
    int pointSize = -1;
    bool hasParent = false;
    int buttonCount = 0; // the buttons the box offered
    QMessageBox::StandardButtons buttons;
    // The button that Return pressed; NoButton when it pressed none.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // Modal widgets of any kind that their handler left open, ended here.
    int leftOpen = 0;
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
// handler as soon as it shows, again each time it is shown anew; the handler
// ends it as a user would. A dialog or window that opens without being modal
// is handed over alike, so that an action that waits for it ends all the
// same; windows shown before action runs are never handed over. A modal
// widget that the handler leaves open is ended here. Returns how many were
// left open.
int handleModalWidgets(const std::function<void()> &action,
                       const std::function<void(QWidget *)> &handler);

// Clicks the named button of window (a QAbstractButton). Every message box
// that the click opens is answered with Return, as a user would, which
// presses its default button, and the first one is read into the snapshot;
// any other modal widget goes to otherModal as handleModalWidgets() hands it
// over, or is closed when there is no otherModal.
BoxSnapshot pressButton(QWidget *window, const QString &button,
                        const std::function<void(QWidget *)> &otherModal = nullptr);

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

// Answering a questionnaire. Rows and options are counted from 0, top to
// bottom and left to right, as the dialogs count them, and -1 stands for no
// answer: in a list of answers, entry i is the option of row i. The rows are
// those that a person sees, as questionnaireRows() finds them.

// Clicks the answer box of option in row where a person clicks a box without
// text: on its indicator. False, with nothing clicked, when the dialog shows
// no such box.
bool clickAnswer(QWidget *dialog, int row, int option);

// Answers a questionnaire, one click per row: row i takes option answers[i];
// -1 leaves it open, as it does every row past the last answer. False, with
// nothing clicked, when a row has no such option or the dialog shows fewer
// rows than there are answers.
bool answerQuestionnaire(QWidget *dialog, const QVector<int> &answers);

// Runs the event loop with window shown, closes the window as a user would,
// with its button named closeButton or, when titleBar is set, through the
// title bar, and returns the event loop's result.
int runUntilClosed(QWidget *window, const QString &closeButton, bool titleBar);

// The table of verifyClosing(): the column "titleBar", off for the window's
// Close button, on for the title bar.
void addClosingRows();

// The whole of a test on that table: closing a new Window, which the program
// runs until it is closed, ends the event loop with 0 and leaves it hidden.
template<class Window>
void verifyClosing()
{
    QFETCH(bool, titleBar);
    Window window;
    const int result = runUntilClosed(&window, QStringLiteral("btnClose"), titleBar);
    QCOMPARE(result, 0);
    QVERIFY(!window.isVisible());
}

#endif // DIALOGDRIVING_H
