#ifndef FIELDTABLES_H
#define FIELDTABLES_H

// The check that each program makes of its fields when "Simulation" is
// pressed, as tables of test rows: the fields, their ranges and messages are
// written out in each program's test, and the rows built and pressed here.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class QWidget;

// A field of a program's window as its check table has it, written out in the
// test: the line edit, the inclusive range it accepts and the text (UTF-8)
// that names it when it is rejected.
struct ScoreField
{
    const char *name;
    double lower;
    double upper;
    const char *message;
};

QStringList fieldNames(const QList<ScoreField> &fields);
QStringList fieldMessages(const QList<ScoreField> &fields);

// Tables of one press of "Simulation" with the columns "texts", the texts of
// fields in check order, and "rejected", the index of the field that the
// warning names (-1 when every field passes). Every row starts from valid,
// texts that every field accepts, and changes one or two of them.

// Each field just past each bound, by a hundredth and by the least step of a
// double, so that a range loosened by any amount lets one through; and each
// field with each kind of text that is no number in the C locale. The
// warning names that field.
void addRejectedRows(const QList<ScoreField> &fields, const QStringList &valid);

// Each field at each of its bounds, which it accepts.
void addBoundRows(const QList<ScoreField> &fields, const QStringList &valid);

// Each pair of neighbouring fields, the earlier just above its range and the
// later just below its own: the warning names the earlier.
void addOrderRows(const QList<ScoreField> &fields, const QStringList &valid);

// Sets the text of each named line edit of window, in order. False when a
// name is not a line edit of window.
bool setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts);

// The texts of the named line edits of window.
QStringList fieldTexts(QWidget *window, const QStringList &names);

// What a message box shows.
struct BoxContent
{
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// A program's check of its fields, as its test writes it out: the fields in
// check order and what the program shows when one is rejected and when all
// pass.
struct FieldCheck
{
    QList<ScoreField> fields;
    // The box that names a rejected field.
    std::function<BoxContent(const ScoreField &field)> rejection;
    // The box that shows the result, score in its text; none where a pass
    // opens the result dialog and no box.
    std::function<BoxContent(const QString &score)> pass;
};

// Presses "Simulation" in window with texts in the fields of check. The box
// that names the field at rejected shows or, when rejected is -1, a pass:
// the box with score or, with no score given, one whose informative text
// starts as pass(QString())'s does; or the result dialog and no box. The
// boxes are the one box of VERIFY_OK_BOX(), and the fields keep their texts
// either way. Fails the calling test, which then checks
// QTest::currentTestFailed() before going on.
void verifyFieldPress(QWidget *window, const FieldCheck &check, const QStringList &texts,
                      int rejected, const QString &score = QString());

// The whole of a test on a table of the row builders above: a new Window
// answers the row's press as verifyFieldPress() expects.
template<class Window>
void verifyFieldRow(const FieldCheck &check)
{
    QFETCH(QStringList, texts);
    QFETCH(int, rejected);
    Window window;
    verifyFieldPress(&window, check, texts, rejected);
}

#endif // FIELDTABLES_H
