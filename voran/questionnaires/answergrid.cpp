#include "answergrid.h"

int AnswerGrid::answer(int row) const
{
    const QVector<QCheckBox *> &boxes = rows.at(row);
    for (int option = 0; option < boxes.size(); ++option) {
        if (boxes.at(option)->isChecked())
            return option;
    }
    return -1;
}

bool AnswerGrid::answered(int count) const
{
    for (int row = 0; row < count; ++row) {
        if (answer(row) < 0)
            return false;
    }
    return true;
}
