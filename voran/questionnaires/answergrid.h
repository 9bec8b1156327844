#ifndef ANSWERGRID_H
#define ANSWERGRID_H

#include <QCheckBox>
#include <QStringList>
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

    // The boxes of the form built on dialog, by the names the forms give
    // them: checkBox_ followed by the row's code and the option number, 1 to
    // options. The row groups belong to dialog.
    AnswerGrid(QDialog *dialog, const QStringList &rowCodes, int options);

    // The row codes of forms whose boxes carry the row number.
    static QStringList numberedRows(int count);
    // The row codes of the two 13-row forms, the eating-behaviour and the
    // perfectionism questionnaire, whose rows 10 to 13 carry the letters A to D.
    static QStringList letterCodedRows();

    // The weight that counts option k of a row, k counted from 1, as k points.
    static int optionNumber(int /*row*/, int option) { return option + 1; }

    // Sets each cell of a table of weights by row and option to weight(row,
    // option).
    template<std::size_t Rows, std::size_t Options, typename Weight>
    static void fillWeights(int (&table)[Rows][Options], Weight weight)
    {
        for (std::size_t row = 0; row < Rows; ++row) {
            for (std::size_t option = 0; option < Options; ++option)
                table[row][option] = weight(int(row), int(option));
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
    int optionCount(int row) const;
    QCheckBox *box(int row, int option) const;

    QVector<QButtonGroup *> rows;
};

#endif // ANSWERGRID_H
