#ifndef DIALOG_H
#define DIALOG_H

#include "answergrid.h"

#include <QDialog>
#include <QString>

namespace Ui {
class Dialog;
}

// The eating-behaviour questionnaire: restrained, emotional or external
// eating, scored as the sum of the chosen answers 1 to 5.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    // The subscale codes that setup() takes as its type.
    enum Subscale { RestrainedEating = 0, EmotionalEating = 1, ExternalEating = 2 };

    explicit Dialog(QWidget *parent = nullptr);
    virtual ~Dialog();

    void setup(int type, const QString &title);
    int score() const;

public slots:
    void on_checkBox_11_clicked();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    QString itemText[3][13];
    int type;
    int weight[13][5] = {};
    Ui::Dialog *ui;
    // The form's answer boxes, gathered once its widgets exist.
    AnswerGrid answerGrid;
};

#endif // DIALOG_H
