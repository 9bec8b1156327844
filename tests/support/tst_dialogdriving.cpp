#include "dialogdriving.h"

#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The helpers that the program tests end their modal widgets with: a fault in
// them hangs a test until CTest's timeout instead of failing it.
class TestDialogDriving : public QObject
{
    Q_OBJECT

private slots:
    void dialogShownAgain_data();
    void dialogShownAgain();
    void pressAnswersBoxesAndHandsOverTheRest();
    void windowShownWithoutModality();
};

void TestDialogDriving::dialogShownAgain_data()
{
    QTest::addColumn<bool>("leaveOpen");
    QTest::newRow("ended by the handler") << false;
    QTest::newRow("left open by the handler") << true;
}

void TestDialogDriving::dialogShownAgain()
{
    QFETCH(bool, leaveOpen);
    QDialog dialog;
    // Ends a dialog that is never handed over, so that the fault fails the
    // test instead of hanging it.
    QTimer rescue;
    rescue.setInterval(5000);
    QObject::connect(&rescue, &QTimer::timeout, &dialog, [&dialog]() { dialog.done(99); });
    rescue.start();

    // The second exec() shows the dialog again within the turn of the event
    // loop that ended the first.
    QVector<int> results;
    int handled = 0;
    const int leftOpen = handleModalWidgets(
        [&dialog, &results]() {
            results.append(dialog.exec());
            results.append(dialog.exec());
        },
        [&dialog, &handled, leaveOpen](QWidget *modal) {
            QCOMPARE(modal, &dialog);
            ++handled;
            if (!leaveOpen)
                dialog.accept();
        });

    QCOMPARE(handled, 2);
    QCOMPARE(leftOpen, leaveOpen ? 2 : 0);
    const int result = leaveOpen ? -1 : int(QDialog::Accepted);
    QCOMPARE(results, QVector<int>({result, result}));
}

void TestDialogDriving::pressAnswersBoxesAndHandsOverTheRest()
{
    QWidget window;
    auto *button = new QPushButton(&window);
    button->setObjectName(QStringLiteral("press"));
    QDialog dialog;
    QVector<int> results;
    QObject::connect(button, &QPushButton::clicked, &window, [&]() {
        QMessageBox first(QMessageBox::Warning, QStringLiteral("title"), QStringLiteral("first"),
                          QMessageBox::Ok | QMessageBox::Cancel);
        first.setDefaultButton(QMessageBox::Cancel);
        first.setInformativeText(QStringLiteral("more"));
        results.append(first.exec());
        results.append(QMessageBox::information(nullptr, QString(), QStringLiteral("second")));
        results.append(dialog.exec());
    });

    QList<QWidget *> handedOver;
    const BoxSnapshot box =
        pressButton(&window, QStringLiteral("press"), [&handedOver](QWidget *modal) {
            handedOver.append(modal);
            modal->close();
        });

    QCOMPARE(box.count, 2);
    // Both boxes answered by Return, the dialog ended by the handler.
    QCOMPARE(box.leftOpen, 0);
    // The first box as it showed, and Return pressed its default button.
    QCOMPARE(box.windowTitle, QStringLiteral("title"));
    QCOMPARE(box.content.text, QStringLiteral("first"));
    QCOMPARE(box.content.informativeText, QStringLiteral("more"));
    QCOMPARE(box.content.icon, QMessageBox::Warning);
    QVERIFY(!box.hasParent);
    QCOMPARE(box.buttonCount, 2);
    QCOMPARE(int(box.buttons), int(QMessageBox::Ok | QMessageBox::Cancel));
    QCOMPARE(int(box.answer), int(QMessageBox::Cancel));
    QCOMPARE(handedOver, QList<QWidget *>({&dialog}));
    QCOMPARE(results, QVector<int>({QMessageBox::Cancel, QMessageBox::Ok, int(QDialog::Rejected)}));
}

void TestDialogDriving::windowShownWithoutModality()
{
    // A window shown before the action is left alone.
    QWidget shownBefore;
    shownBefore.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shownBefore));
    QDialog dialog;
    QTimer rescue;
    rescue.setInterval(5000);
    QObject::connect(&rescue, &QTimer::timeout, &dialog, [&dialog]() { dialog.done(99); });
    rescue.start();

    // The action waits for a dialog that it shows without making it modal.
    QList<QWidget *> handedOver;
    const int leftOpen = handleModalWidgets(
        [&dialog]() {
            dialog.show();
            QEventLoop loop;
            QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
            loop.exec();
        },
        [&handedOver, &dialog](QWidget *window) {
            handedOver.append(window);
            dialog.reject();
        });

    QCOMPARE(handedOver, QList<QWidget *>({&dialog}));
    QCOMPARE(leftOpen, 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(shownBefore.isVisible());
}

QTEST_MAIN(TestDialogDriving)
#include "tst_dialogdriving.moc"
