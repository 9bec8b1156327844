#include "dialog.h"
#include "ui_dialog.h"

#include "answergrid.h"

namespace {

const int rowCount = 13;
const int optionCount = 5;

const char *const restrainedItems[] = {
    "If you have put on weight, do you eat less than you usually do?",
    "When you sit down to a meal, do you deliberately stop before you are full?",
    "Do you say no to food or drink others offer you, to keep your weight down?",
    "Do you keep a careful count of the amount you eat each day?",
    "Do you choose diet or low-calorie products when you shop for food?",
    "Do you make up for a big feast by going light on food for a few days afterwards?",
    "Do you keep your portions small to stop the scales from creeping upwards?",
    "Do you keep away from snacks in the hours between meals for the sake of your weight?",
    "Do you stop yourself from eating after dinner so as not to gain weight?",
    "Does the thought of your weight decide which foods end up on your plate?",
};

const char *const emotionalItems[] = {
    "Do you have the desire to eat when you are irritated?",
    "When you are idle and at a loose end, do you find yourself reaching for food?",
    "Do you turn to food when you feel low or disheartened?",
    "Does feeling lonely make you want something to eat?",
    "If a person you counted on fails you, do you feel like eating?",
    "When you are in a bad temper, do you crave a bite to eat?",
    "When you expect something disagreeable to happen soon, do you feel the need to eat?",
    "Do nerves, worries or strain make you long for food?",
    "When your plans fall apart or the day goes badly, do you want to eat?",
    "Does a sudden scare leave you wanting to eat?",
    "When your hopes are dashed, do you feel like eating something?",
    "Do you eat more when your feelings are in turmoil?",
    "When you feel bored or fidgety, do you get a craving for food?",
};

const char *const externalItems[] = {
    "If food tastes good to you, do you eat more than usual?",
    "Does an appetising aroma or a tempting appearance make you take a bigger helping?",
    "When a tasty treat catches your eye or your nose, do you want to have some?",
    "When you have a tasty treat within reach, do you finish it off immediately?",
    "Walking by a bakery shop, do you feel tempted to go in and buy a treat?",
    "When you go past a cafe or a snack stand, do you feel like buying something to eat?",
    "Does watching other people eat give you an appetite too?",
    "Do you find it hard to say no to food that looks delicious?",
    "Do you eat more than you normally would when the people around you are eating?",
    "While you are cooking, do you nibble at the food?",
};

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

    // checkBox_11 is wired by name; rows 12 and 13 stay unconnected.
    AnswerGrid(this, rowCount, optionCount, rowCodedBoxName)
        .connectClicks(11, this, &Dialog::on_checkBox_11_clicked);

    type = 0;
    fillList(itemText[0], restrainedItems);
    fillList(itemText[1], emotionalItems);
    fillList(itemText[2], externalItems);
    setup(type, QString());
}

Dialog::~Dialog()
{
    delete ui;
}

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

    if (type < 0 || type > 2)
        return;
    QLabel *const questions[rowCount] = {ui->q0, ui->q1, ui->q2, ui->q3,  ui->q4,  ui->q5, ui->q6,
                                         ui->q7, ui->q8, ui->q9, ui->q10, ui->q11, ui->q12};
    const int shown = type == 1 ? 13 : 10;
    for (int row = 0; row < shown; ++row)
        questions[row]->setText(itemText[type][row]);
    if (type == 1) {
        ui->groupBox_12->show();
        ui->groupBox_13->show();
        ui->groupBox_14->show();
    }
}

int Dialog::score() const
{
    return AnswerGrid(this, rowCount, optionCount, rowCodedBoxName)
        .score([this](int row, int option) { return weight[row][option]; });
}

// Nothing depends on the answers while the dialog is open: OK and Cancel stay
// as the form builds them.
void Dialog::on_checkBox_11_clicked() { }

void Dialog::on_buttonBox_accepted() { }

void Dialog::on_buttonBox_rejected() { }
