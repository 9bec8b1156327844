#include "dialog_bod.h"
#include "ui_dialog_bod.h"

namespace {

constexpr int rowCount = 20;
constexpr int optionCount = 4;

} // namespace

Dialog_bod::Dialog_bod(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_bod)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, AnswerGrid::numberedRows(rowCount), optionCount);

    // "Never" counts 0 points, up to 3 for "Always".
    AnswerGrid::fillWeights(weight, [](int, int option) { return option; });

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
