#include "answergrid.h"

#include <QButtonGroup>
#include <QDialog>

AnswerGrid::AnswerGrid(QDialog *dialog, const QStringList &rowCodes, int options)
{
    for (const QString &code : rowCodes) {
        // The forms hold no button group: each row's boxes are auto-exclusive
        // siblings, as the dialogs' widget tree has them. The grid adds one
        // group per row here, at run time, and works through it alone:
        // answer() is the group's checkedId() and box() finds a box by its id,
        // so without the groups nothing would be scored, counted or connected.
        // A group is exclusive by default, as the auto-exclusive boxes are.
        auto *group = new QButtonGroup(dialog);
        for (int option = 0; option < options; ++option) {
            const QString name = QStringLiteral("checkBox_%1%2").arg(code).arg(option + 1);
            auto *box = dialog->findChild<QCheckBox *>(name);
            Q_ASSERT_X(box, "AnswerGrid", "an answer box missing from the form");
            group->addButton(box, option);
        }
        rows.append(group);
    }
}

QStringList AnswerGrid::numberedRows(int count)
{
    QStringList codes;
    for (int row = 1; row <= count; ++row)
        codes.append(QString::number(row));
    return codes;
}

QStringList AnswerGrid::letterCodedRows()
{
    QStringList codes = numberedRows(9);
    for (const char *letter : {"A", "B", "C", "D"})
        codes.append(QLatin1String(letter));
    return codes;
}

int AnswerGrid::optionCount(int row) const
{
    return rows.at(row)->buttons().size();
}

QCheckBox *AnswerGrid::box(int row, int option) const
{
    return static_cast<QCheckBox *>(rows.at(row)->button(option));
}

int AnswerGrid::answer(int row) const
{
    return rows.at(row)->checkedId();
}

bool AnswerGrid::answered(int count) const
{
    for (int row = 0; row < count; ++row) {
        if (answer(row) < 0)
            return false;
    }
    return true;
}
