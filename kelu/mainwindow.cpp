/*
 * The main window of the alexithymia program. On Simulation it reads the five scores through the
 * shared check table. On the first rejected field it shows a warning naming that field. Otherwise
 * it computes the model's score, shows it rounded, and logs it.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "alexithymiamodel.h"
#include "programicon.h"
#include "scorecheck.h"

#include <QMessageBox>

#include <iterator>

namespace {

// The five fields in check order, each with its range and the text naming it.
const ScoreRow<Ui::MainWindow> scoreRows[] = {
    {&Ui::MainWindow::lineEdit, -10, 10, "Check the score on “Extraversion” scale."},
    {&Ui::MainWindow::lineEdit_2, -10, 10, "Check the score on “Neuroticism” scale."},
    {&Ui::MainWindow::lineEdit_3, 1, 9, "Check the score on “General locus of control” scale."},
    {&Ui::MainWindow::lineEdit_4, 40, 120, "Check the score on “Autonomy” scale."},
    {&Ui::MainWindow::lineEdit_5, 1, 16, "Check the score on “Hostility” scale."},
};

} // namespace

// ui is owned by the window and deleted in the destructor.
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

    // In the same order as scoreRows. The lambda stores each parsed value in its member as soon as
    // the field is read, so a rejected value, or 0 for text that is no number, is also stored.
    double MainWindow::*const members[] = {&MainWindow::extraversion, &MainWindow::neuroticism,
                                           &MainWindow::locusOfControl, &MainWindow::autonomy,
                                           &MainWindow::hostility};
    // Makes the build fail if a field is added to scoreRows without a member.
    static_assert(std::size(members) == std::size(scoreRows), "one member for each field");
    const int rejected =
        firstRejectedScore(*ui, scoreRows, [&](int i, double v) { this->*members[i] = v; });
    // The box keeps the range warning's text and icon; only the informative text names the field.
    if (rejected >= 0) {
        box.setInformativeText(QString::fromUtf8(scoreRows[rejected].message));
        box.exec();
        return;
    }

    // The members are listed in the field order of AlexithymiaScales.
    const double score =
        alexithymiaScore({extraversion, neuroticism, locusOfControl, autonomy, hostility});
    box.setIcon(QMessageBox::Information);
    box.setText(QStringLiteral("The end of of simulation"));
    // Fixed notation with no decimals rounds the score, for example 47.6 to "48".
    box.setInformativeText(
        QStringLiteral("A person's alexithymia score is %1").arg(score, 0, 'F', 0));
    box.exec();

    // The score with six decimals and nothing after it.
    qWarning("A person's alexithymia score is %f", score);
}

void MainWindow::on_btnClose_clicked()
{
    close();
}
