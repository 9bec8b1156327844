/*
 * Lists a form's widgets by walking its layouts rather than its children, so the order is the
 * order they are placed in and the dialog need not be shown. appendWidget and appendLaidOut call
 * each other, going down through nested layouts, the layouts of laid-out widgets and the content
 * widgets of scroll areas. questionnaireRows turns the group boxes found this way into rows of
 * labels and answer boxes, and answerBox, questionnaireItems and checkedOptions read those rows.
 * The remaining functions read the focus chain, a widget's cells in its parent's layouts, and
 * widget texts, and build test tables.
 */
#include "formprobing.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace {

// Declared ahead because appendWidget and appendLaidOut recurse into each other.
void appendLaidOut(QLayout *layout, const QWidget *window, Rows which, QList<QWidget *> *widgets);

// Appends widget, unless it is hidden from window and only the shown are
// asked for, and then what it lays out.
void appendWidget(QWidget *widget, const QWidget *window, Rows which, QList<QWidget *> *widgets)
{
    // isVisibleTo(window) judges visibility relative to window, so a dialog that is not shown yet
    // still counts its widgets as shown. A hidden widget is skipped together with everything under
    // it, because the return comes before the recursion.
    if (which == Rows::Shown && !widget->isVisibleTo(window))
        return;
    widgets->append(widget);
    // A scroll area's content widget sits in no layout of the area, so it is reached through
    // widget() and not through layout().
    if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        if (area->widget())
            appendWidget(area->widget(), window, which, widgets);
    } else if (widget->layout()) {
        appendLaidOut(widget->layout(), window, which, widgets);
    }
}

// The widgets under layout in the order they stand: a grid's by row, then by
// column, whatever order they were added in.
void appendLaidOut(QLayout *layout, const QWidget *window, Rows which, QList<QWidget *> *widgets)
{
    // order holds the item indices 0 to count-1, for example {0,1,2} for three items; the loop
    // below visits items in this order.
    QVector<int> order(layout->count());
    std::iota(order.begin(), order.end(), 0);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        const auto cell = [grid](int index) {
            int row, column, rows, columns;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            return std::make_pair(row, column);
        };
        // Pairs compare row first, then column. Items 0 at (1,0), 1 at (0,2) and 2 at (0,0) sort
        // to {2,1,0}. The stable sort keeps items that share a starting cell in the order they
        // were added.
        std::stable_sort(order.begin(), order.end(),
                         [&cell](int a, int b) { return cell(a) < cell(b); });
    }
    for (int index : order) {
        QLayoutItem *item = layout->itemAt(index);
        // Spacers hold neither a widget nor a layout and add nothing.
        if (item->widget())
            appendWidget(item->widget(), window, which, widgets);
        else if (item->layout())
            appendLaidOut(item->layout(), window, which, widgets);
    }
}

// widget itself is not listed, only what its layout holds; a widget without a layout gives an
// empty list.
QList<QWidget *> laidOut(QWidget *widget, const QWidget *window, Rows which)
{
    QList<QWidget *> widgets;
    if (widget->layout())
        appendLaidOut(widget->layout(), window, which, &widgets);
    return widgets;
}

// Names a cell for layoutPosition(). For an item at row 2, column 1 spanning 1 row and 3 columns
// of grid "grid", the name is "grid(2,1) span 1x3"; in a non-grid layout "box" it is "box[index]".
QString cellName(QLayout *layout, int index)
{
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (!grid)
        return QStringLiteral("%1[%2]").arg(layout->objectName()).arg(index);
    int row, column, rows, columns;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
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
        // Only nested layouts are searched, not the layouts of laid-out widgets, because the
        // caller starts from the layout of target's own parent widget.
        if (item->widget() == target ||
            (item->layout() && findCell(item->layout(), target, path))) {
            // The nested call appends first, so on unwinding the path runs from the innermost cell
            // outward.
            path->append(cellName(layout, i));
            return true;
        }
    }
    return false;
}

} // namespace

QList<QuestionnaireRow> questionnaireRows(QWidget *dialog, Rows which)
{
    QList<QuestionnaireRow> rows;
    // The walk reaches group boxes nested at any depth. Any widget that is not a group box is
    // passed over, even though its content is listed too.
    for (QWidget *widget : laidOut(dialog, dialog, which)) {
        auto *group = qobject_cast<QGroupBox *>(widget);
        if (!group)
            continue;
        QuestionnaireRow row;
        // Visibility is still judged against the dialog, so a box hidden inside a shown group is
        // dropped with Rows::Shown.
        for (QWidget *inner : laidOut(group, dialog, which)) {
            if (auto *box = qobject_cast<QCheckBox *>(inner))
                row.boxes.append(box);
            else if (auto *label = qobject_cast<QLabel *>(inner))
                row.labels.append(label);
        }
        // The column headers' row holds no answer boxes.
        if (!row.boxes.isEmpty())
            rows.append(row);
    }
    return rows;
}

QCheckBox *answerBox(QWidget *dialog, int row, int option)
{
    // Rows::All keeps the indices fixed when some rows are hidden, so a test can reach a box
    // before it shows.
    const QList<QuestionnaireRow> rows = questionnaireRows(dialog, Rows::All);
    // Out-of-range row or option, including negative ones, gives null rather than failing an
    // assertion in at().
    if (row < 0 || row >= rows.size() || option < 0 || option >= rows.at(row).boxes.size())
        return nullptr;
    return rows.at(row).boxes.at(option);
}

QStringList questionnaireItems(QWidget *dialog)
{
    QStringList items;
    const QList<QuestionnaireRow> rows = questionnaireRows(dialog);
    for (int row = 0; row < rows.size(); ++row) {
        const QList<QLabel *> &labels = rows.at(row).labels;
        // A row counts as numbered only with exactly two labels, the first reading its 1-based
        // position among the shown rows. The third shown row with labels "3" and an item yields
        // that item; a lone label, or a first label of "4", yields a null string.
        const bool numbered =
            labels.size() == 2 && labels.at(0)->text() == QString::number(row + 1);
        items.append(numbered ? labels.at(1)->text() : QString());
    }
    return items;
}

QStringList checkedOptions(QWidget *dialog)
{
    QStringList options;
    // Collects every box of the shown rows so that the second loop reports only the boxes outside
    // them.
    QSet<const QCheckBox *> inRows;
    for (const QuestionnaireRow &row : questionnaireRows(dialog)) {
        QStringList checked;
        for (int option = 0; option < row.boxes.size(); ++option) {
            inRows.insert(row.boxes.at(option));
            if (row.boxes.at(option)->isChecked())
                checked.append(QString::number(option));
        }
        options.append(checked.join(QLatin1Char(',')));
    }
    // findChildren searches all descendants, hidden or not, so a checked box of a hidden row is
    // reported here by its object name, after all the rows.
    for (const QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        if (box->isChecked() && !inRows.contains(box))
            options.append(box->objectName());
    }
    return options;
}

QStringList answeredOptions(const QVector<int> &answers)
{
    QStringList options;
    for (int answer : answers)
        options.append(answer < 0 ? QString() : QString::number(answer));
    return options;
}

QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    QWidget *w = window;
    // The focus chain is circular, so the walk ends when it comes back to window; window itself is
    // never listed.
    do {
        w = w->nextInFocusChain();
        // StrongFocus and WheelFocus include the TabFocus bit and pass; ClickFocus and NoFocus do
        // not. Hidden or disabled widgets are left out, as Tab passes over them.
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

QString layoutPosition(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    QStringList path;
    // A widget with no parent widget, a parent without a layout, or one that no layout of the
    // parent holds gives a null string.
    if (!parent || !parent->layout() || !findCell(parent->layout(), widget, &path))
        return QString();
    // For example "grid(1,0) in main[2]" for a grid nested as item 2 of the box layout "main".
    return path.join(QStringLiteral(" in "));
}

QString widgetText(QWidget *window, const QString &name)
{
    // The name is searched among all descendants, and the first match is taken.
    const QObject *widget = window->findChild<QObject *>(name);
    if (!widget)
        return QString();
    // A group box shows its text through its title property, not a text property.
    const char *property = qobject_cast<const QGroupBox *>(widget) ? "title" : "text";
    return widget->property(property).toString();
}

void addWidgetTextRows(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    // Columns must exist before newRow() adds data to them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromUtf8(row.first) << QString::fromUtf8(row.second);
}

QStringList textList(const char *const *begin, const char *const *end)
{
    QStringList list;
    for (const char *const *text = begin; text != end; ++text)
        list.append(QString::fromUtf8(*text));
    return list;
}
