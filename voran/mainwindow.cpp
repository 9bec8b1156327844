/*
 * Gathers the eight scores the simulation needs in the window's line edits, which are either typed
 * in or written by the questionnaire dialogs through askQuestionnaire. On Simulation,
 * firstRejectedScore goes through scoreRows and hands each accepted value to the lambda. The first
 * seven scores then go to bmiRate, and its rate together with the BMI drives bmiCourse over six
 * months, which a modal graph dialog shows. Each questionnaire slot builds its dialog on the
 * stack, so its answers last only while it is open.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "bmimodel.h"
#include "dialog.h"
#include "dialog_bod.h"
#include "dialog_kelu.h"
#include "dialog_mps.h"
#include "graph.h"
#include "programicon.h"
#include "scorecheck.h"

#include <QMessageBox>

#include <iterator>

namespace {

// The eight fields in check order, each with its range and the text naming it.
const ScoreRow<Ui::MainWindow> scoreRows[] = {
    {&Ui::MainWindow::lineEdit, 1, 5, "The 'Restrained eating' value out of range!"},
    {&Ui::MainWindow::lineEdit_2, 1, 5, "The 'Emotional eating' value out of range!"},
    {&Ui::MainWindow::lineEdit_3, 1, 5, "The 'External eating' value out of range!"},
    {&Ui::MainWindow::lineEdit_4, 7, 35, "The 'Personal standards' value out of range!"},
    {&Ui::MainWindow::lineEdit_5, 13, 65,
     "The 'Concern over mistakes, doubts about actions' value out of range!"},
    {&Ui::MainWindow::lineEdit_6, 1, 55, "The 'Body image dissatisfaction' value out of range!"},
    {&Ui::MainWindow::lineEdit_7, 30, 110, "The 'Alexithymia' value out of range!"},
    {&Ui::MainWindow::lineEdit_8, 15, 67, "The Body Mass Index value out of range!"},
};

QString scaleTitle(const char *scale)
{
    // fromUtf8 is needed because the literal holds curly quotes; the scale name fills %1.
    return QString::fromUtf8("Calculating the score on “%1” scale...")
        .arg(QString::fromUtf8(scale));
}

// Runs a questionnaire and, only when it is accepted, writes its score over
// divisor into field with two decimals and '.' whatever the locale.
template<typename Questionnaire>
void askQuestionnaire(Questionnaire &dialog, QLineEdit *field, double divisor = 1.0)
{
    // exec() returns 0 on rejection, so a cancelled dialog leaves the field's earlier text as it
    // is.
    if (dialog.exec() != 0)
        field->setText(QStringLiteral("%1").arg(dialog.score() / divisor, 0, 'f', 2));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setWindowIcon(programIcon());
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::on_btnSimulation_clicked()
{
    QMessageBox box;
    prepareWarningBox(&box);

    // The array is sized from scoreRows, so it holds one slot per row. The indices used below
    // follow the row order, with index 7 as the BMI.
    double score[std::size(scoreRows)];
    const int rejected =
        firstRejectedScore(*ui, scoreRows, [&score](int i, double v) { score[i] = v; });
    // A non-negative result is taken as the index of the row to report, so only that one row's
    // message is shown.
    if (rejected >= 0) {
        box.setText(QString::fromUtf8(scoreRows[rejected].message));
        box.exec();
        return;
    }

    const BmiRate rate =
        bmiRate({score[0], score[1], score[2], score[3], score[4], score[5], score[6]});
    double month[6];
    bmiCourse(rate.rate, score[7], month);

    graph result(nullptr);
    result.prepareview(month);
    result.exec();
}

void MainWindow::on_btnClose_clicked()
{
    close();
}

void MainWindow::on_pushButton_RES_clicked()
{
    Dialog dialog(nullptr);
    dialog.setup(Dialog::RestrainedEating, scaleTitle("Restrained eating"));
    // The score is divided by 10, the number of restrained-eating items, so ten answers of 3 give
    // 30 / 10 = 3.00, inside that row's range of 1 to 5. Emotional eating divides by its 13 items
    // in the same way.
    askQuestionnaire(dialog, ui->lineEdit, 10.0);
}

void MainWindow::on_pushButton_EM_clicked()
{
    Dialog dialog(nullptr);
    dialog.setup(Dialog::EmotionalEating, scaleTitle("Emotional eating"));
    askQuestionnaire(dialog, ui->lineEdit_2, 13.0);
}

void MainWindow::on_pushButton_EXT_clicked()
{
    Dialog dialog(nullptr);
    dialog.setup(Dialog::ExternalEating, scaleTitle("External eating"));
    askQuestionnaire(dialog, ui->lineEdit_3, 10.0);
}

void MainWindow::on_pushButton_PS_clicked()
{
    Dialog_mps dialog(nullptr);
    dialog.setup(Dialog_mps::PersonalStandards, scaleTitle("Personal standards"));
    // There is no divisor here: the 7 personal-standards items of 1 to 5 points sum to 7..35, the
    // range checked for lineEdit_4.
    askQuestionnaire(dialog, ui->lineEdit_4);
}

void MainWindow::on_pushButton_MD_clicked()
{
    Dialog_mps dialog(nullptr);
    dialog.setup(Dialog_mps::ConcernOverMistakes,
                 scaleTitle("Concern over mistakes, doubts about actions"));
    askQuestionnaire(dialog, ui->lineEdit_5);
}

void MainWindow::on_pushButton_BOD_clicked()
{
    Dialog_bod dialog(nullptr);
    askQuestionnaire(dialog, ui->lineEdit_6);
}

void MainWindow::on_pushButton_KELU_clicked()
{
    Dialog_kelu dialog(nullptr);
    askQuestionnaire(dialog, ui->lineEdit_7);
}
