#ifndef ANSWERGRID_H
#define ANSWERGRID_H

#include <QCheckBox>
#include <QString>
#include <QVector>

#include <cstddef>

// The answer boxes of a questionnaire form by row and option, both counted
// from 0. The boxes of a row are auto-exclusive siblings in the row's group
// box, so a row holds at most one answer.
class AnswerGrid
{
public:
    // The boxes of a form class, from a table of its members.
    template<typename Form, std::size_t Rows, std::size_t Options>
    AnswerGrid(const Form *form, QCheckBox *Form::*const (&table)[Rows][Options])
    {
        for (const auto &row : table) {
            QVector<QCheckBox *> boxes;
            for (QCheckBox *Form::*box : row)
                boxes.append(form->*box);
            rows.append(boxes);
        }
    }

    // The boxes among form's children that name(row, option) names, row and
    // option counted from 1.
    AnswerGrid(const QWidget *form, int rowCount, int optionCount,
               QString (*name)(int row, int option));

    int rowCount() const { return rows.size(); }

    // The option checked in row, or -1 while the row is unanswered.
    int answer(int row) const;

    // Whether each of the first count rows has an answer.
    bool answered(int count) const;

    // The sum of weight(row, option) over the answered rows.
    template<typename Weight>
    int score(Weight weight) const
    {
        int sum = 0;
        for (int row = 0; row < rows.size(); ++row) {
            const int option = answer(row);
            if (option >= 0)
                sum += weight(row, option);
        }
        return sum;
    }

    // Connects clicked() of every box of the first count rows to slot, except
    // the first box, which reaches the slot through its name.
    template<typename Receiver>
    void connectClicks(int count, Receiver *receiver, void (Receiver::*slot)()) const
    {
        for (int row = 0; row < count; ++row) {
            for (int option = row == 0 ? 1 : 0; option < rows.at(row).size(); ++option)
                QObject::connect(rows.at(row).at(option), &QCheckBox::clicked, receiver, slot);
        }
    }

private:
    QVector<QVector<QCheckBox *>> rows;
};

// checkBox_ followed by the row (1 to 9, then A to D for rows 10 to 13) and
// the option number.
QString rowCodedBoxName(int row, int option);

#endif // ANSWERGRID_H
