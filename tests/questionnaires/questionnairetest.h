#ifndef QUESTIONNAIRETEST_H
#define QUESTIONNAIRETEST_H

// Helpers shared by the questionnaire tests: a form's labels and group boxes
// by their names, its header, and the answer lists the tests give. Making a
// questionnaire is makeQuestionnaire()'s; reaching its answer boxes, reading
// which are checked and counting receivers are those of formprobing.h;
// answering, clicking and ending exec() those of dialogdriving.h. Rows and
// options count from 0, as the dialogs and clickAnswer() count them, and -1
// stands for no answer; the tests' tables name a row by the number that the
// form shows beside it, from 1.

#include "dialogdriving.h"
#include "formprobing.h"
#include "itemkeywords.h"
#include "questionnairefactory.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace QuestionnaireTest {

QDialogButtonBox *buttonBox(const QWidget *dialog);

// Answer lists of rows rows for answerQuestionnaire(): option in every row;
// option in every row but open; option in row and the others left open.
QVector<int> sameAnswers(int rows, int option);
QVector<int> allBut(int rows, int open, int option);
QVector<int> onlyRow(int rows, int row, int option);

// Name and access of the slots a class declares itself, in meta-object order.
QStringList ownSlots(const QMetaObject &meta);

QTextDocument *headerDocument(const QWidget *dialog);

// The editable header: a bold title line in the house colour over the
// instruction, which starts "Instructions: " in 14 points, holds one full stop
// and ends with end. Fails the calling test, which then checks
// QTest::currentTestFailed() before going on.
void verifyHeader(const QWidget *dialog, const QString &title, const QString &end);

// ---- the 13-row forms of the eating-behaviour and perfectionism questionnaires

const int rowCount = 13;

// The name of the answer box of option in row: checkBox_, the row's code, and
// the option's number from 1. The rows that the forms number 10 to 13 carry
// the letters A to D.
QString answerBoxName(int row, int option);
QLabel *questionLabel(const QWidget *dialog, int row);
QLabel *numberLabel(const QWidget *dialog, int row);
QGroupBox *rowGroupBox(const QWidget *dialog, int row);

// The layout item holds the row's answer grid of that name: its five boxes
// in options order, named by answerBoxName(), text-less, auto-exclusive
// children of the row's group box. Fails the calling test as verifyHeader()
// does.
void verifyAnswerGrid(QWidget *dialog, int row, QLayoutItem *item, const QString &name);

// Data-driven form checks shared by both questionnaires; each reads the
// current row of its test's table.

// The table of verifyFormObject(): one row per pair of an object name and
// its class name.
void addFormObjectRows(std::initializer_list<std::pair<const char *, const char *>> objects);

// The table of verifyColumnHeader(): "№", "Questions" and the five options'
// headers in their labels, which both forms name alike.
void addColumnHeaderRows(const QStringList &options);

// Columns "name" and "className": the form holds that object.
template<class Questionnaire>
void verifyFormObject()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    Questionnaire dialog(nullptr);
    QCOMPARE(dialog.objectName(), QString::fromLatin1(Questionnaire::staticMetaObject.className()));
    const QObject *object = dialog.template findChild<QObject *>(name);
    QVERIFY(object);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

// Columns "name" and "text": a column header label and its text.
template<class Questionnaire>
void verifyColumnHeader()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    Questionnaire dialog(nullptr);
    const QLabel *label = dialog.template findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

// The table of verifyItemOrder(): the columns "type", a subscale code, and
// "keywords", the order of its items as verifyItemKeywords() reads it.
void addItemOrderColumns();

// After setup() with the row's type, the rows shown hold their items in the
// order of the row's keywords.
template<class Questionnaire>
void verifyItemOrder()
{
    QFETCH(int, type);
    QFETCH(QStringList, keywords);

    Questionnaire dialog(nullptr);
    dialog.setup(type, QString());
    verifyItemKeywords(questionnaireItems(&dialog), keywords);
}

// ---- the body-image and alexithymia questionnaires, whose box names carry
// the number that the form shows beside the row

// One questionnaire dialog of either class ("Dialog_bod" or "Dialog_kelu"),
// with its score, its completeness and its buttons; its boxes are reached with
// answerBox() and clicked with clickAnswer() as a user clicks them.
class QuestionnaireSheet
{
public:
    explicit QuestionnaireSheet(const QString &className);
    ~QuestionnaireSheet();

    QDialog *dialog() const { return m_dialog.get(); }
    int rowCount() const { return m_rows; }
    int optionCount() const { return m_options; }
    int score() const { return m_score(); }
    bool isComplete() const { return m_complete(); }

    // The name of the answer box of option in row: checkBox_, the row's
    // number and the option's, both from 1.
    static QString boxName(int row, int option);
    QDialogButtonBox *buttonBox() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

private:
    std::unique_ptr<QDialog> m_dialog;
    std::function<int()> m_score;
    std::function<bool()> m_complete;
    int m_rows = 0;
    int m_options = 0;
};

} // namespace QuestionnaireTest

#endif // QUESTIONNAIRETEST_H
