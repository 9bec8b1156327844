// Takes the README's pictures from the real voran window, its result dialog
// and one of its questionnaires, drawn offscreen.
#include "dialogdriving.h"
#include "fieldtables.h"
#include "mainwindow.h"
#include "programapplication.h"
#include "voranexample.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace {

bool saved = true;

void save(QWidget *widget, const QString &path)
{
    saved = widget->grab().save(path) && saved;
}

// Clicks the named button and takes the picture of the modal widget it opens.
void grabModal(QWidget *window, const QString &button, const QString &path,
               const QVector<int> &answers = {})
{
    auto *target = window->findChild<QAbstractButton *>(button);
    handleModalWidgets([target]() { target->click(); },
                       [&](QWidget *modal) {
                           // A few rows answered, as a person part of the way through.
                           saved = answerQuestionnaire(modal, answers) && saved;
                           QApplication::processEvents();
                           save(modal, path);
                           modal->close();
                       });
}

} // namespace

int main(int argc, char *argv[])
{
    scaleToScreenDensity();
    QApplication application(argc, argv);
    useDesignFonts();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    MainWindow window;
    setFieldTexts(&window, voranFields(), voranExample());
    window.show();
    QApplication::processEvents();
    save(&window, out.filePath(QStringLiteral("voran.png")));

    grabModal(&window, QStringLiteral("btnSimulation"), out.filePath(QStringLiteral("result.png")));
    grabModal(&window, QStringLiteral("pushButton_MD"),
              out.filePath(QStringLiteral("questionnaire.png")), {1, 3, 2, 0, 4});
    return saved ? 0 : 1;
}
