#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <QWidget>
#include <QtTest>
#include <algorithm>

void handleModalWidgets(const std::function<void()> &action,
                        const std::function<void(QWidget *)> &handler)
{
    QPointer<QWidget> handled;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != handled && modal->isVisible()) {
            handled = modal;
            handler(modal);
        }
    });
    poll.start();
    action();
    poll.stop();
}

void readAndClose(QMessageBox *box, BoxSnapshot *snapshot)
{
    if (snapshot->count++ == 0) {
        snapshot->text = box->text();
        snapshot->informativeText = box->informativeText();
        snapshot->icon = box->icon();
        snapshot->pointSize = box->font().pointSize();
        snapshot->hasParent = box->parentWidget() != nullptr;
    }
    const QList<QAbstractButton *> buttons = box->buttons();
    if (!buttons.isEmpty())
        buttons.first()->click();
    else
        box->close();
}

BoxSnapshot captureMessageBoxes(const std::function<void()> &action)
{
    BoxSnapshot snapshot;
    handleModalWidgets(action, [&snapshot](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            readAndClose(box, &snapshot);
        else
            modal->close();
    });
    return snapshot;
}

QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (w != window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled())
            order.append(w);
    } while (w != window);
    return order;
}

QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names.append(w->objectName());
    return names;
}

QStringList voranFields()
{
    return {QStringLiteral("lineEdit"),   QStringLiteral("lineEdit_2"),
            QStringLiteral("lineEdit_3"), QStringLiteral("lineEdit_4"),
            QStringLiteral("lineEdit_5"), QStringLiteral("lineEdit_6"),
            QStringLiteral("lineEdit_7"), QStringLiteral("lineEdit_8")};
}

QStringList voranExample()
{
    return {"3", "3", "3", "20", "30", "20", "60", "35"};
}

void setFieldTexts(QWidget *window, const QStringList &names, const QStringList &texts)
{
    for (int i = 0; i < names.size(); ++i) {
        auto *edit = window->findChild<QLineEdit *>(names.at(i));
        QVERIFY2(edit, qPrintable(names.at(i)));
        edit->setText(texts.value(i));
    }
}

QStringList fieldTexts(QWidget *window, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        auto *edit = window->findChild<QLineEdit *>(name);
        texts.append(edit ? edit->text() : QString());
    }
    return texts;
}

BoxSnapshot clickAndCapture(QWidget *window, const QString &button)
{
    auto *target = window->findChild<QAbstractButton *>(button);
    if (!target) {
        qWarning("no button %s", qPrintable(button));
        return BoxSnapshot();
    }
    return captureMessageBoxes([target]() { QTest::mouseClick(target, Qt::LeftButton); });
}

int runUntilClosed(QWidget *window, const QString &closeButton, bool titleBar)
{
    window->show();
    QTimer::singleShot(0, window, [window, closeButton, titleBar]() {
        if (titleBar) {
            QCloseEvent event;
            QApplication::sendEvent(window->windowHandle(), &event);
        } else {
            QTest::mouseClick(window->findChild<QAbstractButton *>(closeButton), Qt::LeftButton);
        }
    });
    // Ends the loop should closing the window not do so, so that a fault
    // fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
    guard.start(20000);
    return QApplication::exec();
}

QString widgetText(QWidget *window, const QString &name)
{
    const QObject *widget = window->findChild<QObject *>(name);
    if (!widget)
        return QString();
    const char *property = qobject_cast<const QGroupBox *>(widget) ? "title" : "text";
    return widget->property(property).toString();
}

void answerQuestionnaire(QWidget *dialog, const QList<int> &options, int count)
{
    QList<QGroupBox *> rows;
    for (QGroupBox *row : dialog->findChildren<QGroupBox *>()) {
        if (row->isVisible() && row->findChildren<QCheckBox *>().size() >= 4)
            rows.append(row);
    }
    const auto top = [dialog](QWidget *w) { return w->mapTo(dialog, QPoint()).y(); };
    std::sort(rows.begin(), rows.end(), [&top](QWidget *a, QWidget *b) { return top(a) < top(b); });
    const int answered = count < 0 ? rows.size() : std::min(count, int(rows.size()));
    for (int i = 0; i < answered; ++i) {
        QList<QCheckBox *> boxes = rows.at(i)->findChildren<QCheckBox *>();
        std::sort(boxes.begin(), boxes.end(),
                  [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        boxes.at(options.at(i % options.size()) - 1)->click();
    }
}
