#include "dialog_kelu.h"
#include "ui_dialog_kelu.h"

namespace {

constexpr int rowCount = 26;
constexpr int optionCount = 5;

// Rows, counted from 1, on which agreeing shows awareness of one's feelings.
const int reverseScoredRows[] = {1, 5, 6, 9, 11, 12, 13, 15, 21, 24};

using AnswerBox = QCheckBox *Ui::Dialog_kelu::*;

#define KELU_ROW(r) ANSWER_BOXES_5(Ui::Dialog_kelu, r)

// The answer boxes by row and option, both counted from 0.
const AnswerBox answerBoxes[rowCount][optionCount] = {
    KELU_ROW(1),  KELU_ROW(2),  KELU_ROW(3),  KELU_ROW(4),  KELU_ROW(5),  KELU_ROW(6),
    KELU_ROW(7),  KELU_ROW(8),  KELU_ROW(9),  KELU_ROW(10), KELU_ROW(11), KELU_ROW(12),
    KELU_ROW(13), KELU_ROW(14), KELU_ROW(15), KELU_ROW(16), KELU_ROW(17), KELU_ROW(18),
    KELU_ROW(19), KELU_ROW(20), KELU_ROW(21), KELU_ROW(22), KELU_ROW(23), KELU_ROW(24),
    KELU_ROW(25), KELU_ROW(26)};

#undef KELU_ROW

} // namespace

Dialog_kelu::Dialog_kelu(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_kelu)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, ui, answerBoxes);

    for (auto &row : weight) {
        for (int o = 0; o < optionCount; ++o)
            row[o] = o + 1;
    }
    for (int row : reverseScoredRows) {
        for (int o = 0; o < optionCount; ++o)
            weight[row - 1][o] = optionCount - o;
    }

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
