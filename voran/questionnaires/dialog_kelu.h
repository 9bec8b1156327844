#ifndef DIALOG_KELU_H
#define DIALOG_KELU_H

#include "answergrid.h"

#include <QDialog>

namespace Ui {
class Dialog_kelu;
}

// Alexithymia questionnaire: 26 statements, each rated on a five-step
// agreement scale, ten of them reverse-scored; the score is the sum of the
// answer weights.
class Dialog_kelu : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_kelu(QWidget *parent = nullptr);
    virtual ~Dialog_kelu();

    int score() const;
    bool isComplete() const;

private slots:
    void on_buttonBox_accepted();
    void on_checkBox_11_clicked();

private:
    int weight[26][5];
    Ui::Dialog_kelu *ui;
    // The form's answer boxes, gathered once its widgets exist.
    AnswerGrid answerGrid;
};

#endif // DIALOG_KELU_H
