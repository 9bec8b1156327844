/*
 * Lets tests drive a Dialog_bod or a Dialog_kelu through one interface. The constructor builds the
 * dialog the kind names and records its grid: 20 rows of 4 options for "bod", 26 rows of 5 for any
 * other kind. It binds score() and isComplete() to the concrete type through adopt(). Check boxes
 * are found by object name, read, and clicked with real mouse events. Escape is sent where a
 * user's key would go.
 */
#include "questionnairesheet.h"

#include "dialog_bod.h"
#include "dialog_kelu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The lambdas keep a raw pointer to the dialog, which stays valid only while owner holds it.
// m_score and m_complete must therefore live no longer than m_dialog.
template<typename D>
void adopt(std::unique_ptr<D> dialog, std::unique_ptr<QDialog> &owner, std::function<int()> &score,
           std::function<bool()> &complete)
{
    D *d = dialog.get();
    owner = std::move(dialog);
    score = [d] { return d->score(); };
    complete = [d] { return d->isComplete(); };
}

} // namespace

QuestionnaireSheet::QuestionnaireSheet(const QString &kind)
{
    if (kind == QLatin1String("bod")) {
        adopt(std::make_unique<Dialog_bod>(nullptr), m_dialog, m_score, m_complete);
        m_rows = 20;
        m_options = 4;
    } else {
        adopt(std::make_unique<Dialog_kelu>(nullptr), m_dialog, m_score, m_complete);
        m_rows = 26;
        m_options = 5;
    }
}

QuestionnaireSheet::~QuestionnaireSheet() = default;

QCheckBox *QuestionnaireSheet::box(int row, int option) const
{
    // The name joins the row and option digits, so row 12, option 3 gives "checkBox_123". When no
    // such box exists, the result is null.
    return m_dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_%1%2").arg(row).arg(option));
}

QDialogButtonBox *QuestionnaireSheet::buttonBox() const
{
    return m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

QPushButton *QuestionnaireSheet::okButton() const
{
    return buttonBox()->button(QDialogButtonBox::Ok);
}

QPushButton *QuestionnaireSheet::cancelButton() const
{
    return buttonBox()->button(QDialogButtonBox::Cancel);
}

int QuestionnaireSheet::answer(int row) const
{
    // Options are tried from 1 upward, so if a row had two boxes checked, the lower option would
    // be reported.
    for (int o = 1; o <= m_options; ++o) {
        if (box(row, o)->isChecked())
            return o;
    }
    return 0;
}

int QuestionnaireSheet::checkedCount() const
{
    int count = 0;
    // This counts every check box in the dialog, across all rows.
    for (const QCheckBox *b : m_dialog->findChildren<QCheckBox *>())
        count += b->isChecked() ? 1 : 0;
    return count;
}

void QuestionnaireSheet::click(int row, int option)
{
    // A box without text reacts only to clicks on its indicator.
    QCheckBox *b = box(row, option);
    QStyleOptionButton styleOption;
    styleOption.initFrom(b);
    // The click lands at the centre of the area the style accepts clicks in, since a click
    // elsewhere on a box without text is ignored.
    const QRect area = b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &styleOption, b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, area.center());
}

void QuestionnaireSheet::answerRows(const QVector<int> &answers)
{
    // answers[0] belongs to row 1. Zero and negative entries are skipped, so they click nothing.
    for (int r = 1; r <= answers.size(); ++r) {
        if (answers[r - 1] > 0)
            click(r, answers[r - 1]);
    }
}

void QuestionnaireSheet::pressEscape()
{
    // Escape goes to the focused widget when it lies inside the dialog, otherwise to the dialog
    // itself.
    QWidget *target = QApplication::focusWidget();
    if (!target || !m_dialog->isAncestorOf(target))
        target = m_dialog.get();
    QTest::keyClick(target, Qt::Key_Escape);
}
