#include "dialog_kelu.h"
#include "ui_dialog_kelu.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int rowCount = 26;
constexpr int optionCount = 5;

// Rows, counted from 1, on which agreeing shows awareness of one's feelings.
const int reverseScoredRows[] = {1, 5, 6, 9, 11, 12, 13, 15, 21, 24};

// Whether row, counted from 0, is one of them.
bool isReverseScored(int row)
{
    return std::find(std::begin(reverseScoredRows), std::end(reverseScoredRows), row + 1) !=
        std::end(reverseScoredRows);
}

} // namespace

Dialog_kelu::Dialog_kelu(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_kelu)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, AnswerGrid::numberedRows(rowCount), optionCount);

    AnswerGrid::fillWeights(weight, [](int row, int option) {
        return isReverseScored(row) ? optionCount - option : AnswerGrid::optionNumber(row, option);
    });

    // checkBox_11 already reaches the slot through its name; run once, the
    // slot sets the buttons of the unanswered dialog.
    answerGrid.connectClicks(rowCount, this, &Dialog_kelu::on_checkBox_11_clicked);
    on_checkBox_11_clicked();
}

Dialog_kelu::~Dialog_kelu()
{
    delete ui;
}

int Dialog_kelu::score() const
{
    return answerGrid.score(weight);
}

bool Dialog_kelu::isComplete() const
{
    return answerGrid.allAnswered();
}

void Dialog_kelu::on_buttonBox_accepted() { }

void Dialog_kelu::on_checkBox_11_clicked()
{
    ui->buttonBox->setEnabled(isComplete());
}
