#ifndef DIALOG_MPS_H
#define DIALOG_MPS_H

#include "answergrid.h"

#include <QDialog>
#include <QString>

namespace Ui {
class Dialog_mps;
}

// The perfectionism questionnaire: concern over mistakes and doubts about
// actions (13 items) or personal standards (7 items). OK is offered only once
// every shown item is answered.
class Dialog_mps : public QDialog
{
    Q_OBJECT

public:
    // The subscale codes that setup() takes as its type.
    enum Subscale { ConcernOverMistakes = 0, PersonalStandards = 1 };

    explicit Dialog_mps(QWidget *parent = nullptr);
    virtual ~Dialog_mps();

    void setup(int type, const QString &title);
    int score() const;
    bool isComplete() const;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_checkBox_11_clicked();

private:
    QString itemText[2][13];
    int type;
    Ui::Dialog_mps *ui;
    // The form's answer boxes, gathered once its widgets exist.
    AnswerGrid answerGrid;
};

#endif // DIALOG_MPS_H
