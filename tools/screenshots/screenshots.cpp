// Takes the README's pictures from the real voran window, its result dialog
// and one of its questionnaires, drawn offscreen.
#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

bool saved = true;

void save(QWidget *widget, const QString &path)
{
    saved = widget->grab().save(path) && saved;
}

// Clicks button and hands the modal widget it opens to handler, which closes it.
void withModal(QAbstractButton *button, const std::function<void(QWidget *)> &handler)
{
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            poll.stop();
            handler(modal);
        }
    });
    poll.start();
    button->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    MainWindow window;
    const QStringList texts = {"3", "3", "3", "20", "30", "20", "60", "35"};
    for (int i = 0; i < texts.size(); ++i) {
        const QString name =
            i ? QStringLiteral("lineEdit_%1").arg(i + 1) : QStringLiteral("lineEdit");
        window.findChild<QLineEdit *>(name)->setText(texts.at(i));
    }
    window.show();
    QApplication::processEvents();
    save(&window, out.filePath(QStringLiteral("voran.png")));

    withModal(window.findChild<QAbstractButton *>(QStringLiteral("btnSimulation")),
              [&out](QWidget *result) {
                  save(result, out.filePath(QStringLiteral("result.png")));
                  result->close();
              });

    withModal(window.findChild<QAbstractButton *>(QStringLiteral("pushButton_MD")),
              [&out](QWidget *questionnaire) {
                  // A few rows answered, as a person part of the way through.
                  QList<QGroupBox *> rows;
                  for (QGroupBox *row : questionnaire->findChildren<QGroupBox *>()) {
                      if (row->findChildren<QCheckBox *>().size() == 5)
                          rows.append(row);
                  }
                  std::sort(rows.begin(), rows.end(), [questionnaire](QWidget *a, QWidget *b) {
                      return a->mapTo(questionnaire, QPoint()).y() <
                          b->mapTo(questionnaire, QPoint()).y();
                  });
                  const int answers[] = {2, 4, 3, 1, 5};
                  for (int i = 0; i < 5 && i < rows.size(); ++i) {
                      QList<QCheckBox *> boxes = rows.at(i)->findChildren<QCheckBox *>();
                      std::sort(boxes.begin(), boxes.end(),
                                [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
                      boxes.at(answers[i] - 1)->click();
                  }
                  QApplication::processEvents();
                  save(questionnaire, out.filePath(QStringLiteral("questionnaire.png")));
                  questionnaire->close();
              });

    return saved ? 0 : 1;
}
