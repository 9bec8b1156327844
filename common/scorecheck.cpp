/*
 * Parses typed scores with the C locale and readies the warning boxes that name rejected fields.
 */
#include "scorecheck.h"

#include <QLocale>
#include <QMessageBox>

#include <cmath>

bool parseScore(const QString &text, double lower, double upper, double *value)
{
    const QLocale c(QLocale::C, QLocale::AnyCountry);
    bool ok = false;
    // For example "3.5" reads as 3.5, while "3,5" fails, so value gets 0.
    const double number = c.toDouble(text, &ok);
    *value = ok ? number : 0.0;
    // The C locale reads "nan" and "inf" as numbers; neither is a score.
    return ok && std::isfinite(number) && number >= lower && number <= upper;
}

void prepareWarningBox(QMessageBox *box)
{
    // A copy of the box's own font, changed in size only.
    QFont font = box->font();
    font.setPointSize(14);
    box->setFont(font);
    box->setIcon(QMessageBox::Warning);
}

void prepareRangeWarning(QMessageBox *box)
{
    prepareWarningBox(box);
    box->setText(QStringLiteral("The value out of range!"));
}
