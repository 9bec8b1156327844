// What a user waits for after pressing "Simulation": the result dialog up
// and its chart painted, next to showing and painting an empty dialog of the
// same size, the least that any modal dialog costs.
#include "fieldtables.h"
#include "mainwindow.h"
#include "programapplication.h"
#include "voranexample.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Closes the active modal dialog once a paint event has reached a widget that
// isTarget accepts, on the next turn of the event loop, after the paint pass.
class PaintCloser : public QObject
{
public:
    explicit PaintCloser(std::function<bool(QWidget *)> isTarget)
        : isTarget(std::move(isTarget))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            isTarget(static_cast<QWidget *>(watched))) {
            QMetaObject::invokeMethod(
                qApp,
                []() {
                    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        dialog->done(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QWidget *)> isTarget;
};

void simulation(benchmark::State &state)
{
    MainWindow window;
    setFieldTexts(&window, voranFields(), voranExample());
    window.show();
    QApplication::processEvents();
    auto *button = window.findChild<QAbstractButton *>(QStringLiteral("btnSimulation"));
    // The chart draws on its viewport.
    PaintCloser closer([](QWidget *w) {
        return w->parentWidget() && w->parentWidget()->objectName() == QLatin1String("chart");
    });
    for (auto _ : state)
        button->click();
}
BENCHMARK(simulation)->Unit(benchmark::kMillisecond);

void emptyDialog(benchmark::State &state)
{
    PaintCloser closer([](QWidget *w) { return w->objectName() == QLatin1String("empty"); });
    for (auto _ : state) {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("empty"));
        dialog.resize(640, 480);
        dialog.exec();
    }
}
BENCHMARK(emptyDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program sets itself up, so that the dialog is drawn in its fonts.
    scaleToScreenDensity();
    QApplication application(argc, argv);
    useDesignFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
