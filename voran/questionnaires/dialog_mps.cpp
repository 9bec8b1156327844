/*
 * Runs one of two perfectionism subscales on a 13-row form of five-option boxes. setup() stores
 * the subscale, puts its item texts on the labels and shows or hides the six extra row boxes.
 * Answer clicks reach on_checkBox_11_clicked(), which swaps OK and Close according to
 * isComplete(). The caller calls setup() again after construction, since the constructor's own
 * call leaves an empty title.
 */
#include "dialog_mps.h"
#include "ui_dialog_mps.h"

#include "questionitems.h"

namespace {

const int rowCount = 13;
const int optionCount = 5;
const int personalStandardsRows = 7;

} // namespace

Dialog_mps::Dialog_mps(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_mps)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, AnswerGrid::letterCodedRows(), optionCount);
    type = ConcernOverMistakes;

    QuestionItems::fill(itemText[ConcernOverMistakes], QuestionItems::concernOverMistakes);
    QuestionItems::fill(itemText[PersonalStandards], QuestionItems::personalStandards);

    // checkBox_11 is wired by name; every other box reaches the slot from here.
    answerGrid.connectClicks(rowCount, this, &Dialog_mps::on_checkBox_11_clicked);

    setup(type, QString());
}

Dialog_mps::~Dialog_mps()
{
    delete ui;
}

void Dialog_mps::setup(int type, const QString &title)
{
    // Needed because the parameter hides the member; isComplete() reads the stored value.
    this->type = type;
    setWindowTitle(title);

    QLabel *const questions[rowCount] = {ui->q0, ui->q1, ui->q2, ui->q3,  ui->q4,  ui->q5, ui->q6,
                                         ui->q7, ui->q8, ui->q9, ui->q10, ui->q11, ui->q12};
    QGroupBox *const extraRows[] = {ui->groupBox_9,  ui->groupBox_10, ui->groupBox_11,
                                    ui->groupBox_12, ui->groupBox_13, ui->groupBox_14};
    // Any other code leaves the labels and rows as they were but is still stored, and isComplete()
    // then asks for 7 answered rows.
    if (type == ConcernOverMistakes || type == PersonalStandards) {
        const int shown = type == ConcernOverMistakes ? rowCount : personalStandardsRows;
        for (int row = 0; row < shown; ++row)
            questions[row]->setText(itemText[type][row]);
        for (QGroupBox *groupBox : extraRows)
            groupBox->setVisible(type == ConcernOverMistakes);
    }

    // The number of rows that must be answered has just changed, so the buttons are brought up to
    // date at once.
    on_checkBox_11_clicked();
}

// Option k counts k points; no item is reverse-scored.
int Dialog_mps::score() const
{
    return answerGrid.score(AnswerGrid::optionNumber);
}

bool Dialog_mps::isComplete() const
{
    return answerGrid.answered(type == ConcernOverMistakes ? rowCount : personalStandardsRows);
}

void Dialog_mps::on_buttonBox_accepted() { }

void Dialog_mps::on_buttonBox_rejected() { }

// Exactly one button: OK once the subscale is answered, Close before.
void Dialog_mps::on_checkBox_11_clicked()
{
    ui->buttonBox->setStandardButtons(isComplete() ? QDialogButtonBox::Ok
                                                   : QDialogButtonBox::Close);
}
