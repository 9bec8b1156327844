/*
 * Builds the data tables for each program's field check and types those rows into a window. Every
 * row builder adds the "texts" and "rejected" columns. It then calls addCheckRow, which copies the
 * valid texts, changes one or two of them and names the row after the changes. verifyFieldPress
 * types a row's texts and checks that the fields hold them. It then presses btnSimulation through
 * pressButton and compares the box shown against the FieldCheck's rejection or pass.
 */
#include "fieldtables.h"

#include "formprobing.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

void addCheckColumns()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("rejected");
}

// A row of valid with the texts of one or two fields changed, named after
// the changes.
void addCheckRow(const QList<ScoreField> &fields, QStringList texts,
                 std::initializer_list<std::pair<int, QString>> changes, int rejected)
{
    // texts arrives by value, so each row's changes start from valid and never leak into the next
    // row. A change {0, "abc"} on a field named edtX yields the row name edtX "abc". Two changes
    // are joined by ", ".
    QStringList name;
    for (const auto &change : changes) {
        texts[change.first] = change.second;
        name.append(QStringLiteral("%1 \"%2\"")
                        .arg(QString::fromUtf8(fields.at(change.first).name), change.second));
    }
    QTest::newRow(qPrintable(name.join(QStringLiteral(", ")))) << texts << rejected;
}

// The shortest text that the C locale reads back as the very double.
QString numberText(double value)
{
    // Shortest round-trip digits keep a one-ulp step visible: nextafter(1, HUGE_VAL) prints as
    // 1.0000000000000002, not 1.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QStringList fieldNames(const QList<ScoreField> &fields)
{
    QStringList names;
    for (const ScoreField &field : fields)
        names.append(QString::fromUtf8(field.name));
    return names;
}

QStringList fieldMessages(const QList<ScoreField> &fields)
{
    QStringList messages;
    for (const ScoreField &field : fields)
        messages.append(QString::fromUtf8(field.message));
    return messages;
}

void addRejectedRows(const QList<ScoreField> &fields, const QStringList &valid)
{
    addCheckColumns();
    // Each field gets these 11 texts plus the 4 past its bounds, so 3 fields make 45 rows.
    const QStringList kinds =
        textList({"", "   ", "abc", "2,5", "nan", "NaN", "inf", "-inf", "1e400", "0x10", "5 5"});
    for (int i = 0; i < fields.size(); ++i) {
        const double lower = fields.at(i).lower;
        const double upper = fields.at(i).upper;
        const QString past[] = {
            numberText(lower - 0.01),
            numberText(std::nextafter(lower, -HUGE_VAL)),
            numberText(upper + 0.01),
            numberText(std::nextafter(upper, HUGE_VAL)),
        };
        for (const QString &text : past)
            addCheckRow(fields, valid, {{i, text}}, i);
        for (const QString &text : kinds)
            addCheckRow(fields, valid, {{i, text}}, i);
    }
}

void addBoundRows(const QList<ScoreField> &fields, const QStringList &valid)
{
    addCheckColumns();
    for (int i = 0; i < fields.size(); ++i) {
        addCheckRow(fields, valid, {{i, numberText(fields.at(i).lower)}}, -1);
        addCheckRow(fields, valid, {{i, numberText(fields.at(i).upper)}}, -1);
    }
}

void addOrderRows(const QList<ScoreField> &fields, const QStringList &valid)
{
    addCheckColumns();
    // The loop stops before the last field, so fewer than two fields give no rows. Expecting i
    // means the earlier field of the pair must be the one the warning names.
    for (int i = 0; i + 1 < fields.size(); ++i) {
        addCheckRow(fields, valid,
                    {{i, numberText(fields.at(i).upper + 0.01)},
                     {i + 1, numberText(fields.at(i + 1).lower - 0.01)}},
                    i);
    }
}

void addLongNumberRows(const QList<ScoreField> &fields, const QStringList &valid,
                       std::initializer_list<LongNumber> numbers)
{
    addCheckColumns();
    for (const LongNumber &number : numbers) {
        addCheckRow(fields, valid, {{number.field, QString::fromUtf8(number.accepted)}}, -1);
        addCheckRow(fields, valid, {{number.field, QString::fromUtf8(number.rejected)}},
                    number.field);
    }
}

void addPlainFieldRows(const QList<ScoreField> &fields)
{
    QTest::addColumn<QString>("name");
    for (const QString &name : fieldNames(fields))
        QTest::newRow(qPrintable(name)) << name;
}

void verifyPlainLineEdit(const QLineEdit *edit)
{
    // On a null edit, QVERIFY returns from this helper before anything is dereferenced.
    QVERIFY(edit);
    QVERIFY(!edit->isReadOnly());
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), QString());
    QCOMPARE(edit->placeholderText(), QString());
    QVERIFY(!edit->validator());
    QCOMPARE(edit->inputMask(), QString());
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    // QLineEdit's own default.
    QCOMPARE(edit->maxLength(), 32767);
}

bool setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts)
{
    for (int i = 0; i < names.size(); ++i) {
        auto *edit = window->findChild<QLineEdit *>(names.at(i));
        if (!edit) {
            qWarning("no line edit %s", qPrintable(names.at(i)));
            return false;
        }
        // value(i) yields an empty text when texts is shorter than names.
        edit->setText(texts.value(i));
    }
    return true;
}

bool typeFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts)
{
    window->show();
    window->activateWindow();
    // Key events reach a line edit only in an active window.
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("the window takes no keyboard input");
        return false;
    }
    for (int i = 0; i < names.size(); ++i) {
        auto *edit = window->findChild<QLineEdit *>(names.at(i));
        if (!edit) {
            qWarning("no line edit %s", qPrintable(names.at(i)));
            return false;
        }
        const QPoint centre = edit->rect().center();
        // If another widget covers the field's centre, that widget would take the click, so this
        // case is reported instead.
        if (window->childAt(edit->mapTo(window, centre)) != edit) {
            qWarning("%s cannot be clicked where it shows", qPrintable(names.at(i)));
            return false;
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, centre);
        QWidget *focus = QApplication::focusWidget();
        if (focus != edit) {
            qWarning("a click on %s leaves the focus on %s", qPrintable(names.at(i)),
                     focus ? qPrintable(focus->objectName()) : "nothing");
            return false;
        }
        // Clearing through Select All and Backspace lets the edit's own key handling run, as it
        // does for a person.
        QTest::keySequence(focus, QKeySequence::SelectAll);
        QTest::keyClick(focus, Qt::Key_Backspace);
        QTest::keyClicks(focus, texts.value(i));
    }
    return true;
}

QStringList fieldTexts(QWidget *window, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        auto *edit = window->findChild<QLineEdit *>(name);
        // A missing edit yields a null text, so a later comparison fails rather than crashes.
        texts.append(edit ? edit->text() : QString());
    }
    return texts;
}

void verifyFieldPress(QWidget *window, const FieldCheck &check, const QStringList &texts,
                      int rejected, const QString &score)
{
    const QStringList names = fieldNames(check.fields);
    QVERIFY(typeFieldTexts(window, names, texts));
    // Each field holds what was typed, to the last key.
    QStringList typed;
    // typed is padded with value(i) exactly as typeFieldTexts pads what it types.
    for (int i = 0; i < names.size(); ++i)
        typed.append(texts.value(i));
    QCOMPARE(fieldTexts(window, names), typed);
    int dialogs = 0;
    const BoxSnapshot box =
        pressButton(window, QStringLiteral("btnSimulation"), [&dialogs](QWidget *modal) {
            ++dialogs;
            modal->close();
        });

    // A pass with no pass box means the program opens its result dialog: exactly one dialog and no
    // box.
    if (rejected < 0 && !check.pass) {
        QCOMPARE(box.count, 0);
        QCOMPARE(dialogs, 1);
    } else {
        QCOMPARE(dialogs, 0);
        VERIFY_OK_BOX(box);
        const BoxContent expected =
            rejected >= 0 ? check.rejection(check.fields.at(rejected)) : check.pass(score);
        const BoxContent &shown = box.content;
        QCOMPARE(shown.text, expected.text);
        // Without a score, only the start of the text before the score can be compared.
        if (rejected < 0 && score.isNull())
            QVERIFY2(shown.informativeText.startsWith(expected.informativeText),
                     qPrintable(shown.informativeText));
        else
            QCOMPARE(shown.informativeText, expected.informativeText);
        QCOMPARE(shown.icon, expected.icon);
    }
    // Pressing the button must leave every field holding what was typed.
    QCOMPARE(fieldTexts(window, names), typed);
}

FieldCheck boxedFieldCheck(const QList<ScoreField> &fields,
                           const std::function<QString(const QString &score)> &result)
{
    // The braces fill fields, rejection and pass in member order. result is captured by copy, so
    // the check can outlive the caller's function.
    return {
        fields,
        [](const ScoreField &field) {
            return BoxContent {QStringLiteral("The value out of range!"),
                               QString::fromUtf8(field.message), QMessageBox::Warning};
        },
        [result](const QString &score) {
            return BoxContent {QStringLiteral("The end of of simulation"), result(score),
                               QMessageBox::Information};
        },
    };
}
