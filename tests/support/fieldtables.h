#ifndef FIELDTABLES_H
#define FIELDTABLES_H

// The check that each program makes of its fields when "Simulation" is
// pressed, as tables of test rows: the fields, their ranges and messages are
// written out in each program's test, and the rows built and pressed here.

#include "dialogdriving.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <initializer_list>

class QLineEdit;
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

// A long number written out to the last digit, typed into one field: within
// the field's range, accepted; and as near as its last digit allows, past a
// bound, rejected.
struct LongNumber
{
    int field; // in check order
    const char *accepted;
    const char *rejected;
};

// For each number, its field with the accepted text and, in a row of its own,
// with the rejected one, which the warning names.
void addLongNumberRows(const QList<ScoreField> &fields, const QStringList &valid,
                       std::initializer_list<LongNumber> numbers);

// The table of verifyPlainField(): the column "name", one row per field.
void addPlainFieldRows(const QList<ScoreField> &fields);

// Fails the calling test unless edit is a plain line edit that takes any
// text a person types: editable and enabled, empty, with no placeholder,
// validator or input mask, echo mode Normal and the default maximum length.
void verifyPlainLineEdit(const QLineEdit *edit);

// The whole of a test on addPlainFieldRows(): the named field of a new Window
// is a plain line edit.
template<class Window>
void verifyPlainField()
{
    QFETCH(QString, name);
    Window window;
    verifyPlainLineEdit(window.template findChild<QLineEdit *>(name));
}

// Sets the text of each named line edit of window, in order. False when a
// name is not a line edit of window.
bool setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts);

// Types the texts into the named line edits of window, in order, as a person
// does: shows and activates the window, clicks each field where it shows,
// selects what it holds with the keyboard and deletes it with Backspace, then
// types the text key by key into whatever has the focus. False, after a
// warning, when a name is not a line edit of window, something else lies over
// the field or the click leaves the focus elsewhere.
bool typeFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts);

// The texts of the named line edits of window.
QStringList fieldTexts(QWidget *window, const QStringList &names);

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

// The check of talvo and kelu: a rejected field is named in the informative
// text under "The value out of range!", and a pass shows result(score) under
// "The end of of simulation".
FieldCheck boxedFieldCheck(const QList<ScoreField> &fields,
                           const std::function<QString(const QString &score)> &result);

// Types texts into the fields of check as typeFieldTexts() does, sees that
// each field holds what was typed and presses "Simulation" in window. The box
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
