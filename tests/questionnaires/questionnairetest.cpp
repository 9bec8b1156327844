/*
 * Helpers for the questionnaire tests. They find a form's parts by object name, build answer
 * vectors in which -1 leaves a row open, check the header and each row's answer grid with QtTest
 * macros, and fill the tables of data-driven tests. QuestionnaireSheet owns a dialog made by
 * makeQuestionnaire(). It tries a qobject_cast to each of two classes, and the first that matches
 * binds the score and completeness callbacks and sets the row and option counts. The checks fail
 * through QVERIFY and QCOMPARE, which return only from the helper itself.
 */
#include "questionnairetest.h"

#include "dialog_bod.h"
#include "dialog_kelu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace QuestionnaireTest {

namespace {

// Row codes of the 13-row forms: 1 to 9, then A to D.
QString letterCode(int row)
{
    // Row 8 gives "9", row 9 gives 'A' + 0 = "A" and row 12 gives "D"; a row past 12 would run on
    // to later letters.
    return row < 9 ? QString::number(row + 1) : QString(QChar('A' + row - 9));
}

// The score and completeness of a single-scale dialog, read through its own class.
template<class Questionnaire>
bool readsAs(QDialog *dialog, std::function<int()> &score, std::function<bool()> &complete)
{
    // A null or differently typed dialog casts to null, and score and complete are then left
    // untouched, so the caller can try the next class.
    auto *questionnaire = qobject_cast<Questionnaire *>(dialog);
    if (!questionnaire)
        return false;
    // The lambdas hold a plain pointer, which stays valid only while the sheet's unique_ptr owns
    // the dialog.
    score = [questionnaire] { return questionnaire->score(); };
    complete = [questionnaire] { return questionnaire->isComplete(); };
    return true;
}

} // namespace

QDialogButtonBox *buttonBox(const QWidget *dialog)
{
    // findChild searches all descendants and gives null where no such box exists; okButton() and
    // cancelButton() dereference the result unchecked.
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

QVector<int> sameAnswers(int rows, int option)
{
    return QVector<int>(rows, option);
}

QVector<int> allBut(int rows, int open, int option)
{
    QVector<int> answers(rows, option);
    // open must lie in 0 ... rows - 1; allBut(10, 9, 3) gives nine 3s followed by -1.
    answers[open] = -1;
    return answers;
}

QVector<int> onlyRow(int rows, int row, int option)
{
    QVector<int> answers(rows, -1);
    answers[row] = option;
    return answers;
}

QStringList ownSlots(const QMetaObject &meta)
{
    QStringList out;
    // Starting at methodOffset() skips every method inherited from the base classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // Any slot that is not public, protected ones included, is labelled " private", as in
        // "on_buttonBox_accepted() private".
        if (method.methodType() == QMetaMethod::Slot)
            out << QString::fromLatin1(method.methodSignature()) +
                    (method.access() == QMetaMethod::Public ? QStringLiteral(" public")
                                                            : QStringLiteral(" private"));
    }
    return out;
}

QTextDocument *headerDocument(const QWidget *dialog)
{
    // Requires a "textEdit" child, because the pointer is dereferenced without a check.
    return dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
}

void verifyHeader(const QWidget *dialog, const QString &title, const QString &end)
{
    QVERIFY(!dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->isReadOnly());
    const QTextDocument *document = headerDocument(dialog);
    QCOMPARE(document->blockCount(), 2);
    const QTextBlock block = document->firstBlock();
    QCOMPARE(block.text(), title);
    const QTextCharFormat format = block.begin().fragment().charFormat();
    QCOMPARE(format.fontPointSize(), 18.0);
    QVERIFY(format.fontWeight() > QFont::Normal);
    QCOMPARE(format.foreground().color(), QColor(0x00, 0x55, 0x7f));

    const QTextBlock instruction = document->lastBlock();
    QVERIFY(instruction.text().startsWith(QStringLiteral("Instructions: ")));
    QVERIFY(instruction.text().endsWith(end));
    // Because the count must be exactly one, an end of "." means the instruction's only full stop
    // is its last character.
    QCOMPARE(instruction.text().count(QLatin1Char('.')), 1);
    QCOMPARE(instruction.begin().fragment().charFormat().fontPointSize(), 14.0);
}

QString answerBoxName(int row, int option)
{
    // Row 9 with option 0 gives "checkBox_A1", and row 0 with option 4 gives "checkBox_15".
    return QStringLiteral("checkBox_%1%2").arg(letterCode(row)).arg(option + 1);
}

QLabel *questionLabel(const QWidget *dialog, int row)
{
    return dialog->findChild<QLabel *>(QStringLiteral("q%1").arg(row));
}

QLabel *numberLabel(const QWidget *dialog, int row)
{
    return dialog->findChild<QLabel *>(QStringLiteral("ql%1").arg(row));
}

QGroupBox *rowGroupBox(const QWidget *dialog, int row)
{
    // Group boxes are numbered two above the row, so row 0 is "groupBox_2".
    return dialog->findChild<QGroupBox *>(QStringLiteral("groupBox_%1").arg(row + 2));
}

void verifyAnswerGrid(QWidget *dialog, int row, QLayoutItem *item, const QString &name)
{
    QVERIFY(item);
    // layout() is null where the item holds a widget or a spacer, which fails the QVERIFY.
    const QGridLayout *boxes = qobject_cast<QGridLayout *>(item->layout());
    QVERIFY(boxes);
    QCOMPARE(boxes->objectName(), name);
    for (int option = 0; option < 5; ++option) {
        QCheckBox *box = answerBox(dialog, row, option);
        QVERIFY(box);
        QCOMPARE(box->objectName(), answerBoxName(row, option));
        // The five boxes sit in row 0 of the grid, one column per option.
        QCOMPARE(boxes->itemAtPosition(0, option)->widget(), box);
        QCOMPARE(box->parent(), rowGroupBox(dialog, row));
        QVERIFY(box->autoExclusive());
        QVERIFY(box->text().isEmpty());
    }
}

QuestionnaireSheet::QuestionnaireSheet(const QString &className)
    : m_dialog(makeQuestionnaire(className))
{
    // Where className matches neither class, the counts stay 0 and both callbacks stay empty, so
    // score() and isComplete() must not be called.
    if (readsAs<Dialog_bod>(m_dialog.get(), m_score, m_complete)) {
        m_rows = 20;
        m_options = 4;
    } else if (readsAs<Dialog_kelu>(m_dialog.get(), m_score, m_complete)) {
        m_rows = 26;
        m_options = 5;
    }
}

QuestionnaireSheet::~QuestionnaireSheet() = default;

QString QuestionnaireSheet::boxName(int row, int option)
{
    // Unlike answerBoxName(), row 19 with option 3 gives "checkBox_204", with no letters.
    return QStringLiteral("checkBox_%1%2").arg(row + 1).arg(option + 1);
}

QDialogButtonBox *QuestionnaireSheet::buttonBox() const
{
    return QuestionnaireTest::buttonBox(m_dialog.get());
}

QPushButton *QuestionnaireSheet::okButton() const
{
    // button() gives null where the box lacks that standard button.
    return buttonBox()->button(QDialogButtonBox::Ok);
}

QPushButton *QuestionnaireSheet::cancelButton() const
{
    return buttonBox()->button(QDialogButtonBox::Cancel);
}

void addFormObjectRows(std::initializer_list<std::pair<const char *, const char *>> objects)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    for (const auto &object : objects)
        QTest::newRow(object.first)
            << QString::fromLatin1(object.first) << QString::fromLatin1(object.second);
}

void addColumnHeaderRows(const QStringList &options)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << QStringLiteral("label") << QString::fromUtf8("№");
    QTest::newRow("questions") << QStringLiteral("label_3") << QStringLiteral("Questions");
    // Option order does not follow the label numbers: option 1 is "label_5" and option 4 is
    // "label_4". options must hold at least five entries, or at() fails.
    const char *const labels[] = {"label_2", "label_5", "label_7", "label_6", "label_4"};
    for (int option = 0; option < 5; ++option)
        QTest::addRow("option %d", option)
            << QString::fromLatin1(labels[option]) << options.at(option);
}

void addItemOrderColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("keywords");
}

} // namespace QuestionnaireTest
