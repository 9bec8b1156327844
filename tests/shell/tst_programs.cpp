/*
 * Runs every program named in SCALE_PROGRAMS with arguments it does not know and checks that it
 * keeps running instead of exiting. The data function makes one row per program, and the test
 * starts each one on the offscreen platform. It waits briefly and then stops the process.
 */
#include "programs.h"

#include <QProcess>
#include <QtTest>

// Starts the built programs the way a user would, with arguments of their own.
class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void startsWithExtraArguments_data();
    void startsWithExtraArguments();
};

void TestPrograms::startsWithExtraArguments_data()
{
    QTest::addColumn<QString>("program");
    // SCALE_PROGRAMS is one string of paths separated by ';'. Each row is named by the file name
    // alone, without its directory.
    const QStringList programs = QStringLiteral(SCALE_PROGRAMS).split(QLatin1Char(';'));
    for (const QString &program : programs)
        QTest::newRow(qPrintable(QFileInfo(program).fileName())) << program;
}

void TestPrograms::startsWithExtraArguments()
{
    QFETCH(QString, program);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the offscreen platform, the programs can start their windows without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    // The program's error output goes straight to the test log, so its complaints about the
    // arguments can be read there.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program,
                  {QStringLiteral("--unknown-option"), QStringLiteral("extra"),
                   QStringLiteral("-x"), QStringLiteral("42")});
    QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));

    // A program that rejected its arguments would have ended by now.
    QVERIFY(!process.waitForFinished(1500));
    QCOMPARE(process.state(), QProcess::Running);

    // Terminate is tried first and kill only if the process is still running after 10 s, so no
    // program outlives the test.
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
