/*
 * Sends clicks and keys through each window's QWindow, so that Qt's modality checks apply to them.
 * tryOwnerWhileModal clicks the opener inside handleModalWidgets; for each widget that shows,
 * tryWhileShown records it and tries the main window inside a nested handleModalWidgets, whose own
 * openings are counted and ended. verifyOwnerBlockedOf fills the fields, shows the window and
 * checks the record. It then repeats the same tries once the modal widget has closed, proving that
 * this input can reach the window.
 */
#include "modalblocking.h"

#include "dialogdriving.h"
#include "fieldtables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace {

// How much of the application a window's modality blocks, in words.
QString modalityName(Qt::WindowModality modality)
{
    // Qt::ApplicationModal, and any value outside the enum, falls through to the final return.
    switch (modality) {
    case Qt::NonModal:
        return QStringLiteral("not modal");
    case Qt::WindowModal:
        return QStringLiteral("modal to its parent only");
    case Qt::ApplicationModal:
        break;
    }
    return QStringLiteral("application-modal");
}

QString captionOf(const QWidget *modal)
{
    // A message box is known by the text it shows, any other window by its title.
    if (const auto *box = qobject_cast<const QMessageBox *>(modal))
        return box->text();
    return modal->windowTitle();
}

void endModal(QWidget *modal)
{
    // reject() closes a dialog with the result Rejected, which also ends an exec() run on it;
    // other widgets are only closed.
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// Notes what modal shows and tries the window behind it: a click on
// simulation, then a click on edit and a key typed. What the tries open, modal
// or not, is ended at once.
void tryWhileShown(QWidget *modal, QWidget *simulation, QLineEdit *edit, OwnerTries *tries)
{
    ++tries->shown;
    tries->caption = captionOf(modal);
    tries->modality = modal->windowModality();
    tries->leftOpen += handleModalWidgets(
        [&]() {
            clickThroughWindow(simulation);
            // The field is read after the click on "Simulation", so whatever that click did to the
            // field is not taken for the typed key.
            tries->fieldBefore = edit->text();
            clickThroughWindow(edit);
            // Typed to the field's window. If the modal widget blocks it, the "7" never arrives
            // and fieldAfter equals fieldBefore.
            typeThroughWindow(edit->window(), QStringLiteral("7"));
            tries->fieldAfter = edit->text();
        },
        [tries](QWidget *opened) {
            // Anything the tries opened is counted and ended at once, so that the nested handling
            // returns.
            ++tries->opened;
            endModal(opened);
        });
}

} // namespace

void clickThroughWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    // The point is the widget's centre mapped into window coordinates. A 100x30 widget at (20,40)
    // has its rect centre at (49,14) and is clicked at (69,54).
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

void typeThroughWindow(QWidget *window, const QString &keys)
{
    // toLatin1() gives 0 for characters outside Latin-1, so only Latin-1 keys arrive as typed.
    for (const QChar key : keys)
        QTest::keyClick(window->windowHandle(), key.toLatin1());
}

OwnerTries tryOwnerWhileModal(QWidget *window, const QString &opener, const QString &field)
{
    OwnerTries tries;
    auto *button = window->findChild<QAbstractButton *>(opener);
    auto *simulation = window->findChild<QAbstractButton *>(QStringLiteral("btnSimulation"));
    auto *edit = window->findChild<QLineEdit *>(field);
    // If any of the three is missing, tries comes back with shown at 0, which verifyOwnerBlockedOf
    // reports as nothing having opened.
    if (!button || !simulation || !edit) {
        qWarning("no button %s, no \"Simulation\" or no field %s", qPrintable(opener),
                 qPrintable(field));
        return tries;
    }
    tries.leftOpen = handleModalWidgets([button]() { clickThroughWindow(button); },
                                        [&](QWidget *modal) {
                                            tryWhileShown(modal, simulation, edit, &tries);
                                            // The modal widget is ended only after the tries, so
                                            // the tries run while it is shown and the opener's
                                            // click can return.
                                            endModal(modal);
                                        });
    return tries;
}

void addOwnerBlockedColumns()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("caption");
}

void verifyOwnerBlockedOf(QWidget *window, const QStringList &fields)
{
    QFETCH(QString, opener);
    QFETCH(QStringList, texts);
    QFETCH(QString, caption);

    QVERIFY(setFieldTexts(window, fields, texts));
    window->show();
    // Input through windowHandle() needs a window that is exposed; clicks sent earlier could be
    // lost.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const OwnerTries tries = tryOwnerWhileModal(window, opener, fields.first());
    // Checked before the exact count, so that a click that opened nothing gets its own message.
    QVERIFY2(
        tries.shown > 0,
        qPrintable(QStringLiteral("a click on %1 opened nothing that stayed open").arg(opener)));
    QCOMPARE(tries.shown, 1);
    QCOMPARE(tries.caption, caption);
    QVERIFY2(tries.modality == Qt::ApplicationModal,
             qPrintable(QStringLiteral("\"%1\" opened without blocking the window behind it: %2")
                            .arg(caption, modalityName(tries.modality))));
    QCOMPARE(tries.opened, 0);
    // An unchanged field shows that neither the click nor the key reached the window behind.
    QCOMPARE(tries.fieldAfter, tries.fieldBefore);
    QCOMPARE(tries.leftOpen, 0);

    // Once it is gone, the same tries reach the window.
    auto *edit = window->findChild<QLineEdit *>(fields.first());
    // With the modal widget gone, the same kind of input must change the text. This shows that the
    // unchanged text came from the blocking and not from the way the input was sent.
    clickThroughWindow(edit);
    typeThroughWindow(window, QStringLiteral("7"));
    QVERIFY(edit->text() != tries.fieldBefore);
}
