#ifndef ANSWERGRID_H
#define ANSWERGRID_H

#include <QCheckBox>
#include <QVector>

#include <cstddef>

class QButtonGroup;
class QDialog;

// The answer boxes of a questionnaire form by row and option, both counted
// from 0. Each row's boxes form an exclusive button group whose ids are the
// options, so a row holds at most one answer and reads it without a search.
class AnswerGrid
{
public:
    // No boxes yet: a dialog fills its grid once its form is built.
    AnswerGrid() = default;

    // The boxes of a form class, from a table of its members; the row groups
    // belong to dialog.
    template<typename Form, std::size_t Rows, std::size_t Options>
    AnswerGrid(QDialog *dialog, const Form *form, QCheckBox *Form::*const (&table)[Rows][Options])
    {
        for (const auto &row : table) {
            QVector<QCheckBox *> boxes;
            for (QCheckBox *Form::*box : row)
                boxes.append(form->*box);
            addRow(dialog, boxes);
        }
    }

    int rowCount() const { return rows.size(); }

    // The option checked in row, or -1 while the row is unanswered.
    int answer(int row) const;

    // Whether each of the first count rows has an answer.
    bool answered(int count) const;
    bool allAnswered() const { return answered(rowCount()); }

    // The sum of weight(row, option) over the answered rows.
    template<typename Weight>
    int score(Weight weight) const
    {
        int sum = 0;
        for (int row = 0; row < rowCount(); ++row) {
            const int option = answer(row);
            if (option >= 0)
                sum += weight(row, option);
        }
        return sum;
    }

    // The same for a table of weights by row and option.
    template<std::size_t Rows, std::size_t Options>
    int score(const int (&weight)[Rows][Options]) const
    {
        return score([&weight](int row, int option) { return weight[row][option]; });
    }

    // Connects clicked() of every box of the first count rows to slot, except
    // the first box, which reaches the slot through its name. The row groups
    // stay unconnected: each click reaches the slot once, from its box.
    template<typename Receiver>
    void connectClicks(int count, Receiver *receiver, void (Receiver::*slot)()) const
    {
        for (int row = 0; row < count; ++row) {
            for (int option = row == 0 ? 1 : 0; option < optionCount(row); ++option)
                QObject::connect(box(row, option), &QCheckBox::clicked, receiver, slot);
        }
    }

private:
    void addRow(QDialog *dialog, const QVector<QCheckBox *> &boxes);
    int optionCount(int row) const;
    QCheckBox *box(int row, int option) const;

    QVector<QButtonGroup *> rows;
};

// The members of form class Form that hold the answer boxes of one row: each
// is checkBox_ followed by the row's code and the option number.
#define ANSWER_BOXES_4(Form, row)                                                                  \
    {                                                                                              \
        &Form::checkBox_##row##1, &Form::checkBox_##row##2, &Form::checkBox_##row##3,              \
            &Form::checkBox_##row##4                                                               \
    }
#define ANSWER_BOXES_5(Form, row)                                                                  \
    {                                                                                              \
        &Form::checkBox_##row##1, &Form::checkBox_##row##2, &Form::checkBox_##row##3,              \
            &Form::checkBox_##row##4, &Form::checkBox_##row##5                                     \
    }

// The answer boxes of the two 13-row forms, the eating-behaviour and the
// perfectionism questionnaire, whose rows 10 to 13 carry the codes A to D.
template<typename Form>
inline QCheckBox *Form::*const letterCodedAnswerBoxes[13][5] = {
    ANSWER_BOXES_5(Form, 1), ANSWER_BOXES_5(Form, 2), ANSWER_BOXES_5(Form, 3),
    ANSWER_BOXES_5(Form, 4), ANSWER_BOXES_5(Form, 5), ANSWER_BOXES_5(Form, 6),
    ANSWER_BOXES_5(Form, 7), ANSWER_BOXES_5(Form, 8), ANSWER_BOXES_5(Form, 9),
    ANSWER_BOXES_5(Form, A), ANSWER_BOXES_5(Form, B), ANSWER_BOXES_5(Form, C),
    ANSWER_BOXES_5(Form, D)};

#endif // ANSWERGRID_H
