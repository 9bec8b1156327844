// Preloaded into a program started by the tests. Once the program's event loop
// runs and a window shows, it writes the titles of the shown top-level windows
// to standard output, one "window: " line each, then the first one's device
// pixel ratio, the factor by which Qt scales it to the screen's density, as a
// line "device pixel ratio: ", and closes that window as a user would: a
// click on its "Close" button or, when WINDOWPROBE_CLOSE is "window", the
// window's own close, as from its title bar. The program itself is the
// shipped binary, with no options of its own.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

// False while no window is shown yet.
bool reportAndClose()
{
    QWidgetList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    if (shown.isEmpty())
        return false;
    for (const QWidget *widget : shown)
        std::printf("window: %s\n", widget->windowTitle().toUtf8().constData());
    QWidget *window = shown.first();
    std::printf("device pixel ratio: %s\n",
                QByteArray::number(window->devicePixelRatioF()).constData());
    std::fflush(stdout);

    if (qgetenv("WINDOWPROBE_CLOSE") == "window") {
        QCloseEvent event;
        QApplication::sendEvent(window->windowHandle(), &event);
    } else if (auto *button = window->findChild<QAbstractButton *>(QStringLiteral("btnClose"))) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return true;
}

void startProbe()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll]() {
        if (reportAndClose())
            poll->stop();
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
