/*
 * Reads nine scale scores from the window's line edits, checks each against its accepted range,
 * and shows in one message box either the message of the first scale out of range or the computed
 * subjective well-being score. scoreRows ties each field to its range and message in the order
 * WellBeingScales expects. firstRejectedScore walks that table, and its callback stores each
 * parsed value by row index.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "programicon.h"
#include "scorecheck.h"
#include "wellbeingmodel.h"

#include <QMessageBox>

#include <iterator>

namespace {

// The nine fields in check order, each with its range and the text naming it.
const ScoreRow<Ui::MainWindow> scoreRows[] = {
    {&Ui::MainWindow::lineEdit, 1, 17, "Check the score on “Time competence” scale."},
    {&Ui::MainWindow::lineEdit_2, 10, 80, "Check the score on “Inner directivity” scale."},
    {&Ui::MainWindow::lineEdit_3, 25, 120, "Check the score on “Sociotropy” scale."},
    {&Ui::MainWindow::lineEdit_4, 7, 35, "Check the score on “Personal standards” scale."},
    {&Ui::MainWindow::lineEdit_5, 13, 65,
     "Check the score on “Concern over mistakes, doubts about actions” scale."},
    {&Ui::MainWindow::lineEdit_6, 1, 9, "Check the score on “General locus of control” scale."},
    {&Ui::MainWindow::lineEdit_7, 1, 55, "Check the score on “Body dissatisfaction” scale."},
    {&Ui::MainWindow::lineEdit_8, 30, 110, "Check the score on “Alexithymia” scale."},
    {&Ui::MainWindow::lineEdit_9, -10, 10, "Check the score on “Neuroticism” scale."},
};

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
    prepareRangeWarning(&box);

    // Sized from the table, so its nine slots line up with the nine values handed on below in
    // WellBeingScales order.
    double f[std::size(scoreRows)];
    const int rejected = firstRejectedScore(*ui, scoreRows, [&f](int i, double v) { f[i] = v; });
    if (rejected >= 0) {
        // A non-negative result indexes the rejected row. Only the informative text is set here,
        // so the title and icon stay as prepareRangeWarning left them.
        box.setInformativeText(QString::fromUtf8(scoreRows[rejected].message));
    } else {
        const double score =
            subjectiveWellBeingScore({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
        box.setText(QStringLiteral("The end of of simulation"));
        box.setIcon(QMessageBox::Information);
        // Precision 0 rounds to a whole number, so 27.6 shows as 28.
        box.setInformativeText(QString::fromUtf8("A person’s subjective well-being score is %1")
                                   .arg(score, 0, 'F', 0));
    }
    box.exec();
}

void MainWindow::on_btnClose_clicked()
{
    close();
}
