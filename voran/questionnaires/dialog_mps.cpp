#include "dialog_mps.h"
#include "ui_dialog_mps.h"

#include "answergrid.h"

namespace {

const int rowCount = 13;
const int personalStandardsRows = 7;

const char *const mistakesAndDoubtsItems[rowCount] = {
    "If I fail at work/school, I am a failure as a person",
    "Even a small slip on my part leaves me upset for a long time",
    "Seeing another person do a job better than me makes my own work feel like a failure",
    "Falling short on one part of a task feels to me like failing at all of it",
    "Unless I come out on top, I feel I have not done well enough",
    "After I make an error, I am sure that others see me in a poorer light",
    "Being outdone by other people makes me feel less worthy as a person",
    "I worry that one mistake would cost me the respect of the people around me",
    "People would like me better if I never got anything wrong",
    "However much care I put into my work, it still seems slightly off to me",
    "I keep second-guessing the ordinary things I do each day",
    "Going over my tasks again and again makes me fall behind schedule",
    "I am slow at my work because everything has to be done “properly”",
};

const char *const personalStandardsItems[personalStandardsRows] = {
    "If I do not set the highest standards for myself, I am likely to end up a second-rate "
    "person",
    "I expect myself to be skilled at every single thing I take on",
    "The targets I aim for are more ambitious than those of most people I know",
    "Once I have a goal, I put all my energy into reaching it",
    "What I want to achieve is set at a very demanding level",
    "Most people seem satisfied with less than I would ever accept from myself",
    "In my day-to-day tasks I demand better results of myself than others do of themselves",
};

} // namespace

Dialog_mps::Dialog_mps(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_mps)
{
    ui->setupUi(this);
    type = ConcernOverMistakes;

    for (int row = 0; row < rowCount; ++row) {
        itemText[0][row] = QString::fromUtf8(mistakesAndDoubtsItems[row]);
        if (row < personalStandardsRows)
            itemText[1][row] = QString::fromUtf8(personalStandardsItems[row]);
    }

    // checkBox_11 is wired by name; every other box reaches the slot from here.
    AnswerGrid(ui, letterCodedAnswerBoxes<Ui::Dialog_mps>)
        .connectClicks(rowCount, this, &Dialog_mps::on_checkBox_11_clicked);

    setup(type, QString());
}

Dialog_mps::~Dialog_mps()
{
    delete ui;
}

void Dialog_mps::setup(int type, const QString &title)
{
    this->type = type;
    setWindowTitle(title);

    QLabel *const questions[rowCount] = {ui->q0, ui->q1, ui->q2, ui->q3,  ui->q4,  ui->q5, ui->q6,
                                         ui->q7, ui->q8, ui->q9, ui->q10, ui->q11, ui->q12};
    QGroupBox *const extraRows[] = {ui->groupBox_9,  ui->groupBox_10, ui->groupBox_11,
                                    ui->groupBox_12, ui->groupBox_13, ui->groupBox_14};
    if (type == ConcernOverMistakes || type == PersonalStandards) {
        const int shown = type == ConcernOverMistakes ? rowCount : personalStandardsRows;
        for (int row = 0; row < shown; ++row)
            questions[row]->setText(itemText[type][row]);
        for (QGroupBox *groupBox : extraRows)
            groupBox->setVisible(type == ConcernOverMistakes);
    }

    on_checkBox_11_clicked();
}

// Option k counts k points; no item is reverse-scored.
int Dialog_mps::score() const
{
    return AnswerGrid(ui, letterCodedAnswerBoxes<Ui::Dialog_mps>).score([](int, int option) {
        return option + 1;
    });
}

bool Dialog_mps::isComplete() const
{
    return AnswerGrid(ui, letterCodedAnswerBoxes<Ui::Dialog_mps>)
        .answered(type == ConcernOverMistakes ? rowCount : personalStandardsRows);
}

void Dialog_mps::on_buttonBox_accepted() { }

void Dialog_mps::on_buttonBox_rejected() { }

// Exactly one button: OK once the subscale is answered, Close before.
void Dialog_mps::on_checkBox_11_clicked()
{
    ui->buttonBox->setStandardButtons(isComplete() ? QDialogButtonBox::Ok
                                                   : QDialogButtonBox::Close);
}
