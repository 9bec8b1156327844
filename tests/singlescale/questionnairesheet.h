#ifndef QUESTIONNAIRESHEET_H
#define QUESTIONNAIRESHEET_H

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QPushButton;

// One questionnaire dialog of either kind ("bod" or "kelu"), reached the way a
// user reaches it: its boxes by object name and clicked with the mouse.
class QuestionnaireSheet
{
public:
    explicit QuestionnaireSheet(const QString &kind);
    ~QuestionnaireSheet();

    QDialog *dialog() const { return m_dialog.get(); }
    int rowCount() const { return m_rows; }
    int optionCount() const { return m_options; }
    int score() const { return m_score(); }
    bool isComplete() const { return m_complete(); }

    QCheckBox *box(int row, int option) const;
    QDialogButtonBox *buttonBox() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

    // The option (1 to optionCount) checked in a row, 0 when none is.
    int answer(int row) const;
    int checkedCount() const;

    void click(int row, int option);
    // answers[r - 1] is the option for row r; 0 leaves the row open.
    void answerRows(const QVector<int> &answers);
    void pressEscape();

private:
    std::unique_ptr<QDialog> m_dialog;
    std::function<int()> m_score;
    std::function<bool()> m_complete;
    int m_rows = 0;
    int m_options = 0;
};

// QObject::receivers() is protected; a member pointer taken through a subclass
// may be applied to any object.
struct ReceiverCount : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        return (sender->*(&ReceiverCount::receivers))(signal);
    }
};

#endif // QUESTIONNAIRESHEET_H
