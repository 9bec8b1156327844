#ifndef DIALOG_BOD_H
#define DIALOG_BOD_H

#include "answergrid.h"

#include <QDialog>

namespace Ui {
class Dialog_bod;
}

// Body-image questionnaire: 20 situations, each rated on a four-step
// frequency scale; the score is the sum of the answer weights.
class Dialog_bod : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_bod(QWidget *parent = nullptr);
    virtual ~Dialog_bod();

    int score() const;
    bool isComplete() const;

private slots:
    void on_buttonBox_accepted();
    void on_checkBox_11_clicked();

private:
    int weight[20][4];
    Ui::Dialog_bod *ui;
    // The form's answer boxes, gathered once its widgets exist.
    AnswerGrid answerGrid;
};

#endif // DIALOG_BOD_H
