/*
 * Its slots follow the on_<object>_<signal> pattern that setupUi's QMetaObject::connectSlotsByName
 * wires up, so renaming a slot or a form object cuts its button off.
 */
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
    void on_pushButton_RES_clicked();
    void on_pushButton_EM_clicked();
    void on_pushButton_EXT_clicked();
    void on_pushButton_PS_clicked();
    void on_pushButton_MD_clicked();
    void on_pushButton_BOD_clicked();
    void on_pushButton_KELU_clicked();

private:
    Ui::MainWindow *ui;
};

#endif // MAINWINDOW_H
