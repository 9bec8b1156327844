#ifndef QUESTIONNAIRETEST_H
#define QUESTIONNAIRETEST_H

// Helpers shared by the questionnaire tests: finding answer boxes by their
// form names, clicking them as a user would, and driving a modal exec().

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace QuestionnaireTest {

const int rowCount = 13;

inline QString rowCode(int row)
{
    return row < 10 ? QString::number(row) : QString(QChar('A' + row - 10));
}

inline QCheckBox *answerBox(const QWidget *dialog, int row, int option)
{
    return dialog->findChild<QCheckBox *>(
        QStringLiteral("checkBox_%1%2").arg(rowCode(row)).arg(option));
}

inline QLabel *questionLabel(const QWidget *dialog, int row)
{
    return dialog->findChild<QLabel *>(QStringLiteral("q%1").arg(row - 1));
}

inline QLabel *numberLabel(const QWidget *dialog, int row)
{
    return dialog->findChild<QLabel *>(QStringLiteral("ql%1").arg(row - 1));
}

inline QGroupBox *rowGroupBox(const QWidget *dialog, int row)
{
    return dialog->findChild<QGroupBox *>(QStringLiteral("groupBox_%1").arg(row + 1));
}

// The option checked in a row (1 to 5), 0 for none, -1 if more than one.
inline int checkedOption(const QWidget *dialog, int row)
{
    int found = 0;
    for (int option = 1; option <= 5; ++option) {
        if (answerBox(dialog, row, option)->isChecked())
            found = found ? -1 : option;
    }
    return found;
}

// A press and release on the box's indicator, where a text-less box takes clicks.
inline void clickAnswer(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QPoint pos =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, pos);
}

// Answers one row per character: '1' to '5' clicks that option, '-' skips the row.
inline void answerRows(QWidget *dialog, const QString &answers)
{
    for (int i = 0; i < answers.size(); ++i) {
        if (answers.at(i) != QLatin1Char('-'))
            clickAnswer(answerBox(dialog, i + 1, answers.at(i).digitValue()));
    }
}

inline QDialogButtonBox *buttonBox(const QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

// QObject::receivers() is protected; a pointer to it taken through a
// derived class may be applied to any QObject.
struct ReceiverCount : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        const auto receivers = &ReceiverCount::receivers;
        return (sender->*receivers)(signal);
    }
};

// How the user ends the dialog in exec().
enum class Ending { Button, EscapeKey, WindowClose };

// Runs exec() and, once the dialog is up, ends it as the user would. Returns
// exec()'s result, or -1 when the dialog did not offer the button.
inline int execAndEnd(QDialog *dialog, Ending ending,
                      QDialogButtonBox::StandardButton which = QDialogButtonBox::NoButton)
{
    bool pressed = false;
    QTimer::singleShot(0, dialog, [&pressed, dialog, ending, which] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != dialog) {
            dialog->done(-1);
            return;
        }
        if (ending == Ending::EscapeKey) {
            QTest::keyClick(modal, Qt::Key_Escape);
            pressed = true;
        } else if (ending == Ending::WindowClose) {
            pressed = modal->close();
        } else if (QPushButton *button = buttonBox(modal)->button(which)) {
            QTest::mouseClick(button, Qt::LeftButton);
            pressed = true;
        }
        if (dialog->isVisible())
            dialog->done(-1);
    });
    const int result = dialog->exec();
    return pressed ? result : -1;
}

// Name and access of the slots a class declares itself, in meta-object order.
inline QStringList ownSlots(const QMetaObject &meta)
{
    QStringList out;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot)
            out << QString::fromLatin1(method.methodSignature()) +
                    (method.access() == QMetaMethod::Public ? QStringLiteral(" public")
                                                            : QStringLiteral(" private"));
    }
    return out;
}

// The layout item holds the row's answer grid of that name: its five boxes
// in options order, text-less, auto-exclusive children of the row's group box.
inline void verifyAnswerGrid(const QWidget *dialog, int row, QLayoutItem *item, const QString &name)
{
    QVERIFY(item);
    const QGridLayout *boxes = qobject_cast<QGridLayout *>(item->layout());
    QVERIFY(boxes);
    QCOMPARE(boxes->objectName(), name);
    for (int option = 1; option <= 5; ++option) {
        QCheckBox *box = answerBox(dialog, row, option);
        QVERIFY(box);
        QCOMPARE(boxes->itemAtPosition(0, option - 1)->widget(), box);
        QCOMPARE(box->parent(), rowGroupBox(dialog, row));
        QVERIFY(box->autoExclusive());
        QVERIFY(box->text().isEmpty());
    }
}

// Data-driven form checks shared by both questionnaires; each reads the
// current row of its test's table.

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

inline QTextDocument *headerDocument(const QWidget *dialog)
{
    return dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
}

// The editable header: a bold title line in the house colour over one more line.
inline void verifyHeaderTitle(const QWidget *dialog, const QString &title)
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
}

} // namespace QuestionnaireTest

#endif // QUESTIONNAIRETEST_H
