#include "dialog.h"
#include "ui_dialog.h"

#include "questionitems.h"

namespace {

const int rowCount = 13;
const int optionCount = 5;

template<int N>
void fillList(QString (&list)[rowCount], const char *const (&items)[N])
{
    for (int i = 0; i < rowCount; ++i)
        list[i] = i < N ? QString::fromUtf8(items[i]) : QString();
}

} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Dialog)
{
    ui->setupUi(this);
    answerGrid = AnswerGrid(this, ui, letterCodedAnswerBoxes<Ui::Dialog>);

    // checkBox_11 is wired by name; rows 12 and 13 stay unconnected.
    answerGrid.connectClicks(11, this, &Dialog::on_checkBox_11_clicked);

    type = RestrainedEating;
    fillList(itemText[RestrainedEating], QuestionItems::restrainedEating);
    fillList(itemText[EmotionalEating], QuestionItems::emotionalEating);
    fillList(itemText[ExternalEating], QuestionItems::externalEating);
    setup(type, QString());
}

Dialog::~Dialog()
{
    delete ui;
}

// The parameter hides the member on purpose and is not stored: the member
// stays the constructor's 0, and the dialog keeps no subscale of its own (an
// unknown code leaves the rows as they are, which a stored one would
// misname). To quiet -Wshadow, rename the parameter and every use below; a
// use left behind would read the member's 0 and show restrained eating for
// all three subscales.
void Dialog::setup(int type, const QString &title)
{
    setWindowTitle(title);
    for (int row = 0; row < rowCount; ++row) {
        for (int option = 0; option < optionCount; ++option)
            weight[row][option] = option + 1;
    }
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
