#ifndef FORMPROBING_H
#define FORMPROBING_H

// Reading what a form holds without driving it: the rows of a questionnaire
// as they are laid out, their answer boxes and which are checked, tab order,
// object names, layout positions and widget texts.

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

class QCheckBox;
class QLabel;
class QWidget;

// One answer row of a questionnaire as its layouts place it: its labels (the
// row's number, then its item) and its answer boxes, left to right.
struct QuestionnaireRow
{
    QList<QLabel *> labels;
    QList<QCheckBox *> boxes;
};

// Which rows of a questionnaire: those that a person sees, or all that its
// form holds, hidden ones too.
enum class Rows { Shown, All };

// The rows of a questionnaire dialog, top to bottom: each group box of answer
// boxes, in the order of the layouts, so that the dialog need not be shown.
// With Rows::Shown, only what is not hidden.
QList<QuestionnaireRow> questionnaireRows(QWidget *dialog, Rows which = Rows::Shown);

// The answer box of option in row, counted from 0 among all the rows of
// questionnaireRows(), hidden ones too: the one way the tests reach a box.
// Null when the form holds no such box.
QCheckBox *answerBox(QWidget *dialog, int row, int option);

// The items of the rows shown, top to bottom: the text of each row's label
// after its number, which counts the rows from 1; a null string for a row
// that shows anything else.
QStringList questionnaireItems(QWidget *dialog);

// The boxes ticked in a questionnaire: for each row shown, top to bottom, the
// options checked in it ("" for none, "2" for the third, "1,3" for two at
// once); then the object name of each other checked box of the dialog, as in
// a hidden row.
QStringList checkedOptions(QWidget *dialog);

// What checkedOptions() reads from a dialog whose shown rows hold answers:
// entry i the option of row i, -1 for none.
QStringList answeredOptions(const QVector<int> &answers);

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

#endif // FORMPROBING_H
