#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// What a modal message box showed when it was closed by the test.
struct BoxSnapshot
{
    int count = 0; // message boxes shown while the action ran
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int pointSize = -1;
    bool hasParent = false;
};

// Adds what box shows to snapshot (the first box counted is kept) and closes
// it with its button, as a user would.
void readAndClose(QMessageBox *box, BoxSnapshot *snapshot);

// Runs action; every modal message box it opens is read (the first one is
// kept) and closed with its default button, as a user would.
BoxSnapshot captureMessageBoxes(const std::function<void()> &action);

// Runs action while handler(modal) is called once for every modal widget that
// opens; handler must close it.
void handleModalWidgets(const std::function<void()> &action,
                        const std::function<void(QWidget *)> &handler);

// The widgets that Tab visits, in order, starting from the first focusable
// child of window.
QList<QWidget *> tabOrder(QWidget *window);

// voran's eight fields in check order, and the texts of its first worked
// example in them.
QStringList voranFields();
QStringList voranExample();

// Sets the text of each named line edit of window, in order.
void setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts);

// The texts of the named line edits of window.
QStringList fieldTexts(QWidget *window, const QStringList &names);

// Clicks the named button of window (a QAbstractButton) and captures the
// message boxes that the click opens.
BoxSnapshot clickAndCapture(QWidget *window, const QString &button);

// Runs the event loop with window shown, closes the window as a user would,
// with its button named closeButton or, when titleBar is set, through the
// title bar, and returns the event loop's result.
int runUntilClosed(QWidget *window, const QString &closeButton, bool titleBar);

// The text of the named child of window: a group box's title, the text
// property of anything else; a null string when there is no such child.
QString widgetText(QWidget *window, const QString &name);

// Answers the shown rows of a questionnaire dialog as a person would, top to
// bottom: row i takes option options[i % size] (1 = leftmost). Only the first
// count rows are answered when count is not negative.
void answerQuestionnaire(QWidget *dialog, const QList<int> &options, int count = -1);

// The object names of widgets.
QStringList objectNames(const QList<QWidget *> &widgets);

#endif // TESTSUPPORT_H
