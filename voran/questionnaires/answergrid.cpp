#include "answergrid.h"

AnswerGrid::AnswerGrid(const QWidget *form, int rowCount, int optionCount,
                       QString (*name)(int row, int option))
{
    for (int row = 1; row <= rowCount; ++row) {
        QVector<QCheckBox *> boxes;
        for (int option = 1; option <= optionCount; ++option)
            boxes.append(form->findChild<QCheckBox *>(name(row, option)));
        rows.append(boxes);
    }
}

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

QString rowCodedBoxName(int row, int option)
{
    const char code = row < 10 ? char('0' + row) : char('A' + row - 10);
    return QStringLiteral("checkBox_%1%2").arg(QLatin1Char(code)).arg(option);
}
