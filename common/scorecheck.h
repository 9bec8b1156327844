#ifndef SCORECHECK_H
#define SCORECHECK_H

#include <QLineEdit>
#include <QString>

#include <cstddef>

class QMessageBox;

// Parses a typed scale score with the C locale, so that '.' is the decimal
// point on every desktop. The score is accepted when it is a finite number
// within the inclusive range [lower, upper]. value receives the parsed number
// even when it is rejected (0 when the text is no number).
bool parseScore(const QString &text, double lower, double upper, double *value);

// Readies the box that names a rejected field: the box's own font at 14
// points and the Warning icon. The text is the caller's, set once the field
// is known.
void prepareWarningBox(QMessageBox *box);

// The same box with the text "The value out of range!", for the programs
// that name the field in the informative text.
void prepareRangeWarning(QMessageBox *box);

// One field of a program's check table: the line edit in the form, its
// inclusive range and the text that names it when it is rejected.
template<typename Form>
struct ScoreRow
{
    QLineEdit *Form::*field;
    double lower;
    double upper;
    const char *message;
};

// Reads and checks the fields in table order. Each parsed value is handed to
// store(index, value) as soon as its field is read; the walk stops at the
// first rejected field and returns its index, or -1 when every field passes.
template<typename Form, std::size_t N, typename Store>
int firstRejectedScore(const Form &form, const ScoreRow<Form> (&rows)[N], Store store)
{
    for (std::size_t i = 0; i < N; ++i) {
        const ScoreRow<Form> &row = rows[i];
        double value = 0;
        const bool accepted = parseScore((form.*row.field)->text(), row.lower, row.upper, &value);
        store(static_cast<int>(i), value);
        if (!accepted)
            return static_cast<int>(i);
    }
    return -1;
}

#endif // SCORECHECK_H
