#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    virtual ~MainWindow();

private slots:
    void on_btnSimulation_clicked();
    void on_btnClose_clicked();

private:
    // The values last parsed from the five fields, written as each is read.
    double extraversion;
    double neuroticism;
    double locusOfControl;
    double autonomy;
    double hostility;
    Ui::MainWindow *ui;
};

#endif // MAINWINDOW_H
