#ifndef MODALBLOCKING_H
#define MODALBLOCKING_H

// Trying a program's main window as a person would while one of its modal
// dialogs or message boxes is open. The clicks and keys go through the
// window system's entry into Qt, where Qt turns away input to the windows
// that a modal window blocks; QTest's functions that take a QWidget hand
// their events to the widget itself, past that check.

#include <QString>
#include <QStringList>
#include <QTest>

class QWidget;

// A left click on the centre of widget, as the window system hands a
// person's click to the widget's window.
void clickThroughWindow(QWidget *widget);

// The keys typed, one by one, as the window system hands them to window.
void typeThroughWindow(QWidget *window, const QString &keys);

// What a click on a button of a window opened, and what came of a person's
// tries at the window while that was open.
struct OwnerTries
{
    int shown = 0; // windows that the click showed, modal or not
    // Of the first of them: a message box's text, any other window's title,
    // and its modality while it was shown.
    QString caption;
    Qt::WindowModality modality = Qt::NonModal;
    int opened = 0; // windows that the tries showed over the first
    QString fieldBefore; // the field's text before the tries
    QString fieldAfter; // and after them
    int leftOpen = 0; // modal widgets that had to be ended for the test
};

// Clicks the button opener of the shown window through the window system.
// While the modal widget that opens is shown, clicks the window's
// "Simulation", then clicks field and types into it, all through the window
// system, and then ends the modal widget and any window that the tries
// opened. A window that opens without being modal is tried alike, so that
// the test fails on its modality instead of waiting for it.
OwnerTries tryOwnerWhileModal(QWidget *window, const QString &opener, const QString &field);

// The columns of verifyOwnerBlocked(): "opener", the button that opens a
// modal widget; "texts", those of the fields before the click; "caption",
// what the modal widget shows, as OwnerTries has it.
void addOwnerBlockedColumns();

// The whole of a test on addOwnerBlockedColumns(), for window, not shown
// yet, whose fields are named in check order: with the row's texts in the
// fields, a click on opener shows one application-modal widget with the
// row's caption, and while it is open the tries of tryOwnerWhileModal() at
// the first field open nothing and leave its text as it was.
void verifyOwnerBlockedOf(QWidget *window, const QStringList &fields);

template<class Window>
void verifyOwnerBlocked(const QStringList &fields)
{
    Window window;
    verifyOwnerBlockedOf(&window, fields);
}

#endif // MODALBLOCKING_H
