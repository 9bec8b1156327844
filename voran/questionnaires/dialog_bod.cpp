#include "dialog_bod.h"
#include "ui_dialog_bod.h"

namespace {

constexpr int rowCount = 20;
constexpr int optionCount = 4;

using AnswerBox = QCheckBox *Ui::Dialog_bod::*;

#define BOD_ROW(r) ANSWER_BOXES_4(Ui::Dialog_bod, r)

// The answer boxes by row and option, both counted from 0.
const AnswerBox answerBoxes[rowCount][optionCount] = {
    BOD_ROW(1),  BOD_ROW(2),  BOD_ROW(3),  BOD_ROW(4),  BOD_ROW(5),  BOD_ROW(6),  BOD_ROW(7),
    BOD_ROW(8),  BOD_ROW(9),  BOD_ROW(10), BOD_ROW(11), BOD_ROW(12), BOD_ROW(13), BOD_ROW(14),
    BOD_ROW(15), BOD_ROW(16), BOD_ROW(17), BOD_ROW(18), BOD_ROW(19), BOD_ROW(20)};

#undef BOD_ROW

} // namespace

Dialog_bod::Dialog_bod(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_bod)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, ui, answerBoxes);

    for (auto &row : weight) {
        for (int o = 0; o < optionCount; ++o)
            row[o] = o;
    }

    // checkBox_11 already reaches the slot through its name; run once, the
    // slot sets the buttons of the unanswered dialog.
    answerGrid.connectClicks(rowCount, this, &Dialog_bod::on_checkBox_11_clicked);
    on_checkBox_11_clicked();
}

Dialog_bod::~Dialog_bod()
{
    delete ui;
}

int Dialog_bod::score() const
{
    return answerGrid.score(weight);
}

bool Dialog_bod::isComplete() const
{
    return answerGrid.allAnswered();
}

void Dialog_bod::on_buttonBox_accepted() { }

void Dialog_bod::on_checkBox_11_clicked()
{
    ui->buttonBox->setEnabled(isComplete());
}
