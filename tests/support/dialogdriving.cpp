#include "dialogdriving.h"

#include "formprobing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>

namespace {

// The modal widget being handled, forgotten as soon as it hides: a widget
// that is shown again, even before the next poll, is then handled again.
class HandledWidget : public QObject
{
public:
    QWidget *widget() const { return m_widget; }

    void set(QWidget *widget)
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
        m_widget = widget;
        if (widget)
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Hide)
            set(nullptr);
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// The windows shown now, before an action runs: none of them is one that the
// action opens.
QList<QPointer<QWidget>> shownWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    return windows;
}

// The window that the action opened and that is not handled yet: the active
// modal widget or, should a dialog or window open without being modal, that
// one.
QWidget *openedWindow(const QList<QPointer<QWidget>> &before, const QWidget *handled)
{
    const auto opened = [&](QWidget *window) {
        return window && window != handled && window->isVisible() && !before.contains(window);
    };
    QWidget *modal = QApplication::activeModalWidget();
    if (opened(modal))
        return modal;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && opened(window))
            return window;
    }
    return nullptr;
}

// What the close button of the window's title bar sends.
void closeFromTitleBar(QWidget *window)
{
    QCloseEvent event;
    QApplication::sendEvent(window->windowHandle(), &event);
}

// Adds what box shows to snapshot (the first box counted is kept) and answers
// it with Return, which presses its default button.
void readAndAnswer(QMessageBox *box, BoxSnapshot *snapshot)
{
    const bool first = snapshot->count++ == 0;
    if (first) {
        snapshot->windowTitle = box->windowTitle();
        snapshot->content = {box->text(), box->informativeText(), box->icon()};
        snapshot->pointSize = box->font().pointSize();
        snapshot->hasParent = box->parentWidget() != nullptr;
        const QList<QAbstractButton *> buttons = box->buttons();
        snapshot->buttonCount = buttons.size();
        for (QAbstractButton *button : buttons)
            snapshot->buttons |= box->standardButton(button);
    }
    QTest::keyClick(box, Qt::Key_Return);
    if (box->isVisible())
        return;
    if (first)
        snapshot->answer = box->standardButton(box->clickedButton());
}

// A press and release on the check box's indicator, where a box without text
// takes clicks.
void clickIndicator(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QPoint pos =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, pos);
}

bool hasAnswer(const QList<QuestionnaireRow> &rows, int row, int option)
{
    return row >= 0 && row < rows.size() && option >= 0 && option < rows.at(row).boxes.size();
}

} // namespace

int handleModalWidgets(const std::function<void()> &action,
                       const std::function<void(QWidget *)> &handler)
{
    const QList<QPointer<QWidget>> before = shownWindows();
    HandledWidget handled;
    int leftOpen = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget *modal = openedWindow(before, handled.widget());
        if (!modal)
            return;
        handled.set(modal);
        handler(modal);
        if (QWidget *open = handled.widget()) {
            ++leftOpen;
            if (auto *dialog = qobject_cast<QDialog *>(open))
                dialog->done(-1);
            else
                open->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    return leftOpen;
}

BoxSnapshot pressButton(QWidget *window, const QString &button,
                        const std::function<void(QWidget *)> &otherModal)
{
    BoxSnapshot snapshot;
    auto *target = window->findChild<QAbstractButton *>(button);
    if (!target) {
        qWarning("no button %s", qPrintable(button));
        return snapshot;
    }
    snapshot.leftOpen =
        handleModalWidgets([target]() { QTest::mouseClick(target, Qt::LeftButton); },
                           [&snapshot, &otherModal](QWidget *modal) {
                               if (auto *box = qobject_cast<QMessageBox *>(modal))
                                   readAndAnswer(box, &snapshot);
                               else if (otherModal)
                                   otherModal(modal);
                               else
                                   modal->close();
                           });
    return snapshot;
}

bool endDialog(QDialog *dialog, Ending ending, QDialogButtonBox::StandardButton which)
{
    switch (ending) {
    case Ending::Button: {
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        QPushButton *button = box ? box->button(which) : nullptr;
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    case Ending::EscapeKey: {
        // The key goes to the focus widget, which leaves Escape to the dialog.
        QWidget *target = QApplication::focusWidget();
        if (!target || !dialog->isAncestorOf(target))
            target = dialog;
        QTest::keyClick(target, Qt::Key_Escape);
        return true;
    }
    case Ending::WindowClose:
        closeFromTitleBar(dialog);
        return true;
    }
    return false;
}

int execAndEnd(QDialog *dialog, Ending ending, QDialogButtonBox::StandardButton which)
{
    int result = -1;
    handleModalWidgets([dialog, &result]() { result = dialog->exec(); },
                       [dialog, ending, which](QWidget *modal) {
                           if (modal == dialog)
                               endDialog(dialog, ending, which);
                       });
    return result;
}

bool clickAnswer(QWidget *dialog, int row, int option)
{
    const QList<QuestionnaireRow> rows = questionnaireRows(dialog);
    if (!hasAnswer(rows, row, option)) {
        qWarning("no option %d in row %d of %d shown", option, row, int(rows.size()));
        return false;
    }
    clickIndicator(rows.at(row).boxes.at(option));
    return true;
}

bool answerQuestionnaire(QWidget *dialog, const QVector<int> &answers)
{
    const QList<QuestionnaireRow> rows = questionnaireRows(dialog);
    if (answers.size() > rows.size()) {
        qWarning("%d answers for %d rows shown", int(answers.size()), int(rows.size()));
        return false;
    }
    for (int row = 0; row < answers.size(); ++row) {
        if (answers.at(row) != -1 && !hasAnswer(rows, row, answers.at(row))) {
            qWarning("no option %d in row %d", answers.at(row), row);
            return false;
        }
    }
    for (int row = 0; row < answers.size(); ++row) {
        if (answers.at(row) >= 0)
            clickIndicator(rows.at(row).boxes.at(answers.at(row)));
    }
    return true;
}

int runUntilClosed(QWidget *window, const QString &closeButton, bool titleBar)
{
    window->show();
    QTimer::singleShot(0, window, [window, closeButton, titleBar]() {
        if (titleBar)
            closeFromTitleBar(window);
        else
            QTest::mouseClick(window->findChild<QAbstractButton *>(closeButton), Qt::LeftButton);
    });
    // Ends the loop should closing the window not do so, so that a fault
    // fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
    guard.start(20000);
    return QApplication::exec();
}

void addClosingRows()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}
