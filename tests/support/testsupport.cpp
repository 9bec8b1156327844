/*
 * Test helpers that drive Qt widgets as a user would: they end modal widgets, read and answer
 * message boxes, click check boxes, walk layouts in the order they place widgets, report tab order
 * and layout cells, and build data-driven tables of field texts. handleModalWidgets() is the hub:
 * execAndEnd() and captureMessageBoxes() hand it handlers, and it polls from inside whatever event
 * loop the action runs. readAndAnswer() adds to a process-wide counter that is never reset. The
 * table builders add the "texts" and "rejected" columns themselves, so a data function uses just
 * one of them.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Boxes closed by readAndAnswer() over the whole process; tests compare it before and after an
// action rather than expecting zero.
int answered = 0;

// What the close button of the window's title bar sends.
void closeFromTitleBar(QWidget *window)
{
    // The event goes to the widget's QWindow rather than the widget, so the close takes the path
    // that a title-bar close takes.
    QCloseEvent event;
    QApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace

int handleModalWidgets(const std::function<void()> &action,
                       const std::function<void(QWidget *)> &handler)
{
    // A QPointer turns null if the handler deletes the widget, so the checks below never touch a
    // deleted widget.
    QPointer<QWidget> handled;
    int leftOpen = 0;
    // The timer fires every 5 ms in whichever event loop is running, including the nested loop of
    // a dialog's exec(), which is how modal widgets get handled while action blocks.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        // A widget shown modally again is handled again.
        if (handled && !handled->isVisible())
            handled = nullptr;
        QWidget *modal = QApplication::activeModalWidget();
        // Skips when nothing is modal, when the widget was already handed over and is still shown,
        // or when it is not visible yet.
        if (!modal || modal == handled || !modal->isVisible())
            return;
        handled = modal;
        handler(modal);
        // Only a widget still shown after the handler counts as left open; done(-1) makes its
        // exec() return -1, which execAndEnd() passes on.
        if (handled && handled->isVisible()) {
            ++leftOpen;
            if (auto *dialog = qobject_cast<QDialog *>(handled.data()))
                dialog->done(-1);
            else
                handled->close();
        }
    });
    // Started before the action so that the action's loops serve it, and stopped after so that
    // nothing is handled once the action returns.
    poll.start();
    action();
    poll.stop();
    return leftOpen;
}

bool endDialog(QDialog *dialog, Ending ending, QDialogButtonBox::StandardButton which)
{
    switch (ending) {
    case Ending::Button: {
        // The first button box found among the dialog's descendants; a dialog without one, or
        // without that button, gives false.
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        QPushButton *button = box ? box->button(which) : nullptr;
        if (!button)
            return false;
        // A disabled button ignores the click, yet true is still returned.
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    case Ending::EscapeKey: {
        // The key goes to the focus widget, which leaves Escape to the dialog.
        QWidget *target = QApplication::focusWidget();
        // With no focus widget, or one outside the dialog, the key goes straight to the dialog.
        if (!target || !dialog->isAncestorOf(target))
            target = dialog;
        QTest::keyClick(target, Qt::Key_Escape);
        return true;
    }
    case Ending::WindowClose:
        closeFromTitleBar(dialog);
        return true;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

int execAndEnd(QDialog *dialog, Ending ending, QDialogButtonBox::StandardButton which)
{
    // Stays -1 if exec() never returns a value of its own; a dialog left open is ended with
    // done(-1), which also gives -1.
    int result = -1;
    handleModalWidgets([dialog, &result]() { result = dialog->exec(); },
                       [dialog, ending, which](QWidget *modal) {
                           // Other modal widgets are left to handleModalWidgets(), which closes
                           // them and counts them as left open.
                           if (modal == dialog)
                               endDialog(dialog, ending, which);
                       });
    return result;
}

void readAndAnswer(QMessageBox *box, BoxSnapshot *snapshot)
{
    // The post-increment counts every box, and only the very first box sees zero, so only its
    // details are kept.
    const bool first = snapshot->count++ == 0;
    if (first) {
        snapshot->windowTitle = box->windowTitle();
        snapshot->text = box->text();
        snapshot->informativeText = box->informativeText();
        snapshot->icon = box->icon();
        snapshot->pointSize = box->font().pointSize();
        snapshot->hasParent = box->parentWidget() != nullptr;
        const QList<QAbstractButton *> buttons = box->buttons();
        snapshot->buttonCount = buttons.size();
        for (QAbstractButton *button : buttons)
            snapshot->buttons |= box->standardButton(button);
    }
    // If Return left the box shown, it is neither counted as answered nor given an answer;
    // handleModalWidgets() then ends it.
    QTest::keyClick(box, Qt::Key_Return);
    if (box->isVisible())
        return;
    ++answered;
    if (first)
        snapshot->answer = box->standardButton(box->clickedButton());
}

int answeredMessageBoxes()
{
    return answered;
}

BoxSnapshot captureMessageBoxes(const std::function<void()> &action)
{
    BoxSnapshot snapshot;
    // Message boxes are read and answered; any other modal widget is closed at once, so it never
    // counts as left open.
    handleModalWidgets(action, [&snapshot](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            readAndAnswer(box, &snapshot);
        else
            modal->close();
    });
    return snapshot;
}

BoxSnapshot clickAndCapture(QWidget *window, const QString &button)
{
    // Searched by object name through all descendants; a missing button gives an empty snapshot
    // with count 0.
    auto *target = window->findChild<QAbstractButton *>(button);
    if (!target) {
        qWarning("no button %s", qPrintable(button));
        return BoxSnapshot();
    }
    return captureMessageBoxes([target]() { QTest::mouseClick(target, Qt::LeftButton); });
}

void clickCheckBox(QCheckBox *box)
{
    // initFrom() copies the box's rectangle, state and direction, so the style computes the
    // indicator rectangle where it paints it.
    QStyleOptionButton option;
    option.initFrom(box);
    const QPoint pos =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, pos);
}

namespace {

void appendLaidOut(QLayout *layout, const QWidget *window, QList<QWidget *> *widgets);

// Appends widget, unless it is hidden from window, and then what it lays out.
void appendWidget(QWidget *widget, const QWidget *window, QList<QWidget *> *widgets)
{
    // A widget hidden by itself or by an ancestor below window is skipped along with everything it
    // lays out, so the dialog need not be shown.
    if (!widget->isVisibleTo(window))
        return;
    widgets->append(widget);
    // A scroll area's content widget is not in the area's own layout, so it is followed
    // explicitly.
    if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        if (area->widget())
            appendWidget(area->widget(), window, widgets);
    } else if (widget->layout()) {
        appendLaidOut(widget->layout(), window, widgets);
    }
}

// The widgets under layout in the order they stand: a grid's by row, then by
// column, whatever order they were added in.
void appendLaidOut(QLayout *layout, const QWidget *window, QList<QWidget *> *widgets)
{
    // Box layouts keep item order; for a grid, a stable sort by the (row, column) pair reorders
    // items added at (1,0), (0,1), (0,0) to visit 2, 1, 0.
    QVector<int> order(layout->count());
    std::iota(order.begin(), order.end(), 0);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        const auto cell = [grid](int index) {
            int row, column, rows, columns;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            return std::make_pair(row, column);
        };
        std::stable_sort(order.begin(), order.end(),
                         [&cell](int a, int b) { return cell(a) < cell(b); });
    }
    for (int index : order) {
        QLayoutItem *item = layout->itemAt(index);
        // Spacers hold neither a widget nor a layout and are skipped.
        if (item->widget())
            appendWidget(item->widget(), window, widgets);
        else if (item->layout())
            appendLaidOut(item->layout(), window, widgets);
    }
}

QList<QWidget *> laidOut(QWidget *widget, const QWidget *window)
{
    QList<QWidget *> widgets;
    // Children that no layout holds are not listed.
    if (widget->layout())
        appendLaidOut(widget->layout(), window, &widgets);
    return widgets;
}

} // namespace

QList<QuestionnaireRow> questionnaireRows(QWidget *dialog)
{
    QList<QuestionnaireRow> rows;
    for (QWidget *widget : laidOut(dialog, dialog)) {
        auto *group = qobject_cast<QGroupBox *>(widget);
        if (!group)
            continue;
        QuestionnaireRow row;
        // Hidden rows are checked against the dialog too, so a group hidden inside a visible one
        // is still skipped.
        for (QWidget *inner : laidOut(group, dialog)) {
            if (auto *box = qobject_cast<QCheckBox *>(inner))
                row.boxes.append(box);
            else if (auto *label = qobject_cast<QLabel *>(inner))
                row.labels.append(label->text());
        }
        // The column headers' row holds no answer boxes.
        if (!row.boxes.isEmpty())
            rows.append(row);
    }
    return rows;
}

bool answerQuestionnaire(QWidget *dialog, const QVector<int> &answers)
{
    const QList<QuestionnaireRow> rows = questionnaireRows(dialog);
    // Every answer is checked before any click, so a failure leaves the dialog untouched.
    if (answers.size() > rows.size()) {
        qWarning("%d answers for %d rows", int(answers.size()), int(rows.size()));
        return false;
    }
    for (int i = 0; i < answers.size(); ++i) {
        // -1 is the only negative value allowed; the upper bound is that row's own box count.
        if (answers.at(i) < -1 || answers.at(i) >= rows.at(i).boxes.size()) {
            qWarning("row %d has no option %d", i + 1, answers.at(i));
            return false;
        }
    }
    for (int i = 0; i < answers.size(); ++i) {
        if (answers.at(i) >= 0)
            clickCheckBox(rows.at(i).boxes.at(answers.at(i)));
    }
    return true;
}

int checkedCount(const QWidget *dialog)
{
    int count = 0;
    // Counts every check box descendant, including hidden ones and ones outside the rows.
    for (const QCheckBox *box : dialog->findChildren<QCheckBox *>())
        count += box->isChecked() ? 1 : 0;
    return count;
}

QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    // The focus chain is a ring, so the walk starts after window and stops on coming back to it;
    // StrongFocus includes the TabFocus bit, and isEnabled() is false under a disabled ancestor.
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (w != window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled())
            order.append(w);
    } while (w != window);
    return order;
}

QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names.append(w->objectName());
    return names;
}

namespace {

QString cellName(QLayout *layout, int index)
{
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (!grid)
        return QStringLiteral("%1[%2]").arg(layout->objectName()).arg(index);
    int row, column, rows, columns;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // A widget at row 2, column 0 spanning one row and three columns gives "grid(2,0) span 1x3".
    QString cell = QStringLiteral("%1(%2,%3)").arg(grid->objectName()).arg(row).arg(column);
    if (rows > 1 || columns > 1)
        cell += QStringLiteral(" span %1x%2").arg(rows).arg(columns);
    return cell;
}

// Appends the cells from the one that holds target out to layout's own.
bool findCell(QLayout *layout, const QObject *target, QStringList *path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Depth first: the inner call appends its cell before this level appends the enclosing
        // one, so a widget at index 1 of "inner", which sits in cell (0,2) of "outer", yields
        // "inner[1] in outer(0,2)".
        if (item->widget() == target ||
            (item->layout() && findCell(item->layout(), target, path))) {
            path->append(cellName(layout, i));
            return true;
        }
    }
    return false;
}

} // namespace

QString layoutPosition(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    QStringList path;
    // Only the layout tree of the direct parent widget is searched.
    if (!parent || !parent->layout() || !findCell(parent->layout(), widget, &path))
        return QString();
    return path.join(QStringLiteral(" in "));
}

QStringList voranFields()
{
    return textList({"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5",
                     "lineEdit_6", "lineEdit_7", "lineEdit_8"});
}

QStringList textList(const char *const *begin, const char *const *end)
{
    QStringList list;
    // Each pointer must be a null-terminated UTF-8 string.
    for (const char *const *text = begin; text != end; ++text)
        list.append(QString::fromUtf8(*text));
    return list;
}

QStringList voranExample()
{
    return textList({"2.5", "2", "3.2", "25", "40", "10", "50", "30"});
}

QStringList fieldNames(const QList<ScoreField> &fields)
{
    QStringList names;
    for (const ScoreField &field : fields)
        names.append(QString::fromUtf8(field.name));
    return names;
}

QStringList fieldMessages(const QList<ScoreField> &fields)
{
    QStringList messages;
    for (const ScoreField &field : fields)
        messages.append(QString::fromUtf8(field.message));
    return messages;
}

namespace {

void addCheckColumns()
{
    // Adding the columns twice in one data function would fail, so each builder below is used
    // alone.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("rejected");
}

// A row of valid with the texts of one or two fields changed, named after
// the changes.
void addCheckRow(const QList<ScoreField> &fields, QStringList texts,
                 std::initializer_list<std::pair<int, QString>> changes, int rejected)
{
    QStringList name;
    for (const auto &change : changes) {
        // texts is a copy of valid, so each row changes only its own list; every change index must
        // lie within it.
        texts[change.first] = change.second;
        name.append(QStringLiteral("%1 \"%2\"")
                        .arg(QString::fromUtf8(fields.at(change.first).name), change.second));
    }
    // The row is named after its changes, for instance the field name followed by the quoted text.
    QTest::newRow(qPrintable(name.join(QStringLiteral(", ")))) << texts << rejected;
}

// The shortest text that the C locale reads back as the very double.
QString numberText(double value)
{
    // The C locale is used whatever the default locale; nextafter(1.0, -HUGE_VAL) gives
    // "0.9999999999999999", which reads back as that very double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void addRejectedRows(const QList<ScoreField> &fields, const QStringList &valid)
{
    addCheckColumns();
    const QStringList kinds =
        textList({"", "   ", "abc", "2,5", "nan", "NaN", "inf", "-inf", "1e400", "0x10", "5 5"});
    for (int i = 0; i < fields.size(); ++i) {
        const double lower = fields.at(i).lower;
        const double upper = fields.at(i).upper;
        // A hundredth past each bound, then one representable step past it.
        const QString past[] = {
            numberText(lower - 0.01),
            numberText(std::nextafter(lower, -HUGE_VAL)),
            numberText(upper + 0.01),
            numberText(std::nextafter(upper, HUGE_VAL)),
        };
        // Fifteen rows per field: the four texts past its bounds and the eleven non-numbers, each
        // expecting field i to be named.
        for (const QString &text : past)
            addCheckRow(fields, valid, {{i, text}}, i);
        for (const QString &text : kinds)
            addCheckRow(fields, valid, {{i, text}}, i);
    }
}

void addBoundRows(const QList<ScoreField> &fields, const QStringList &valid)
{
    addCheckColumns();
    for (int i = 0; i < fields.size(); ++i) {
        // The shortest text reads back as the exact bound, so an inclusive check must accept it.
        addCheckRow(fields, valid, {{i, numberText(fields.at(i).lower)}}, -1);
        addCheckRow(fields, valid, {{i, numberText(fields.at(i).upper)}}, -1);
    }
}

void addOrderRows(const QList<ScoreField> &fields, const QStringList &valid)
{
    addCheckColumns();
    // i + 1 < size keeps the pair within the list; fewer than two fields give no rows.
    for (int i = 0; i + 1 < fields.size(); ++i) {
        addCheckRow(fields, valid,
                    {{i, numberText(fields.at(i).upper + 0.01)},
                     {i + 1, numberText(fields.at(i + 1).lower - 0.01)}},
                    i);
    }
}

bool setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts)
{
    for (int i = 0; i < names.size(); ++i) {
        auto *edit = window->findChild<QLineEdit *>(names.at(i));
        if (!edit) {
            qWarning("no line edit %s", qPrintable(names.at(i)));
            return false;
        }
        // value() gives an empty string for a name past the end of texts.
        edit->setText(texts.value(i));
    }
    return true;
}

QStringList fieldTexts(QWidget *window, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        auto *edit = window->findChild<QLineEdit *>(name);
        // A missing edit gives a null string so that positions stay aligned with names.
        texts.append(edit ? edit->text() : QString());
    }
    return texts;
}

int runUntilClosed(QWidget *window, const QString &closeButton, bool titleBar)
{
    window->show();
    // A zero timeout runs once the loop starts, after show(); with window as context it is dropped
    // if the window is destroyed first.
    QTimer::singleShot(0, window, [window, closeButton, titleBar]() {
        if (titleBar)
            closeFromTitleBar(window);
        else
            QTest::mouseClick(window->findChild<QAbstractButton *>(closeButton), Qt::LeftButton);
    });
    // Ends the loop should closing the window not do so, so that a fault
    // fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 99 tells a timed-out loop apart from one ended by closing, twenty seconds after
    // the start.
    QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
    guard.start(20000);
    return QApplication::exec();
}

QString widgetText(QWidget *window, const QString &name)
{
    const QObject *widget = window->findChild<QObject *>(name);
    if (!widget)
        return QString();
    // A group box shows its title property; everything else is read through "text", which gives a
    // null string when the property does not exist.
    const char *property = qobject_cast<const QGroupBox *>(widget) ? "title" : "text";
    return widget->property(property).toString();
}

void addWidgetTextRows(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromUtf8(row.first) << QString::fromUtf8(row.second);
}
