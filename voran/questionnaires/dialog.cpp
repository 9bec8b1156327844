#include "dialog.h"
#include "ui_dialog.h"

#include "questionitems.h"

namespace {

const int rowCount = 13;
const int optionCount = 5;

} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, AnswerGrid::letterCodedRows(), optionCount);

    // checkBox_11 is wired by name; rows 12 and 13 stay unconnected.
    answerGrid.connectClicks(11, this, &Dialog::on_checkBox_11_clicked);

    type = RestrainedEating;
    QuestionItems::fill(itemText[RestrainedEating], QuestionItems::restrainedEating);
    QuestionItems::fill(itemText[EmotionalEating], QuestionItems::emotionalEating);
    QuestionItems::fill(itemText[ExternalEating], QuestionItems::externalEating);
    setup(type, QString());
}

Dialog::~Dialog()
{
    delete ui;
}

// type hides the member on purpose (-Wshadow warns of it): setup() does not
// store the subscale, and the member keeps the constructor's 0.
void Dialog::setup(int type, const QString &title)
{
    setWindowTitle(title);
    AnswerGrid::fillWeights(weight, AnswerGrid::optionNumber);
    ui->groupBox_12->hide();
    ui->groupBox_13->hide();
    ui->groupBox_14->hide();

    if (type < RestrainedEating || type > ExternalEating)
        return;
    QLabel *const questions[rowCount] = {ui->q0, ui->q1, ui->q2, ui->q3,  ui->q4,  ui->q5, ui->q6,
                                         ui->q7, ui->q8, ui->q9, ui->q10, ui->q11, ui->q12};
    const int shown = type == EmotionalEating ? 13 : 10;
    for (int row = 0; row < shown; ++row)
        questions[row]->setText(itemText[type][row]);
    if (type == EmotionalEating) {
        ui->groupBox_12->show();
        ui->groupBox_13->show();
        ui->groupBox_14->show();
    }
}

int Dialog::score() const
{
    return answerGrid.score(weight);
}

// Nothing depends on the answers while the dialog is open: OK and Cancel stay
// as the form builds them.
void Dialog::on_checkBox_11_clicked() { }

void Dialog::on_buttonBox_accepted() { }

void Dialog::on_buttonBox_rejected() { }
