#include "answergrid.h"

#include <QButtonGroup>
#include <QDialog>

void AnswerGrid::addRow(QDialog *dialog, const QVector<QCheckBox *> &boxes)
{
    // The boxes stay auto-exclusive as the form makes them; in a group the
    // group's exclusivity is the one that counts, and it is the same.
    auto *group = new QButtonGroup(dialog);
    group->setExclusive(true);
    for (int option = 0; option < boxes.size(); ++option)
        group->addButton(boxes.at(option), option);
    rows.append(group);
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
