#include "programs.h"

#include <QProcess>
#include <QtTest>

namespace {

const QHash<QString, QString> titles = {
    {QStringLiteral("voran"), QStringLiteral("model VORAN")},
    {QStringLiteral("talvo"), QStringLiteral("model TALVO")},
    {QStringLiteral("kelu"), QStringLiteral("model KELU")},
};

QStringList programs()
{
    return QStringLiteral(SCALE_PROGRAMS).split(QLatin1Char(';'));
}

} // namespace

// Starts the built programs the way a user would.
class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void startsWithExtraArguments_data();
    void startsWithExtraArguments();
    void showsWindowAndCloses_data();
    void showsWindowAndCloses();
};

void TestPrograms::startsWithExtraArguments_data()
{
    QTest::addColumn<QString>("program");
    for (const QString &program : programs())
        QTest::newRow(qPrintable(QFileInfo(program).fileName())) << program;
}

void TestPrograms::startsWithExtraArguments()
{
    QFETCH(QString, program);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program,
                  {QStringLiteral("--unknown-option"), QStringLiteral("extra"),
                   QStringLiteral("-x"), QStringLiteral("42")});
    QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));

    // A program that rejected its arguments would have ended by now.
    QVERIFY(!process.waitForFinished(1500));
    QCOMPARE(process.state(), QProcess::Running);

    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

void TestPrograms::showsWindowAndCloses_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("close");
    for (const QString &program : programs()) {
        const QString name = QFileInfo(program).fileName();
        QTest::newRow(qPrintable(name + QStringLiteral(", Close button"))) << program << "button";
        QTest::newRow(qPrintable(name + QStringLiteral(", window closed"))) << program << "window";
    }
}

void TestPrograms::showsWindowAndCloses()
{
    QFETCH(QString, program);
    QFETCH(QString, close);
    const QString name = QFileInfo(program).fileName();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WINDOW_PROBE));
    environment.insert(QStringLiteral("WINDOWPROBE_CLOSE"), close);
    // The probe comes before the sanitizer runtime in the preload order; it
    // defines no allocation functions, so the runtime's check may be skipped.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + QLatin1String(asan.isEmpty() ? "" : ":") +
                           QLatin1String("verify_asan_link_order=0"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // voran is started where its run script starts it, beside its icon files.
    if (name == QLatin1String("voran"))
        process.setWorkingDirectory(QStringLiteral(VORAN_RUN_DIRECTORY));
    process.start(program, QStringList());
    QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));

    // Generous for a sanitizer build on a busy machine; it only bounds a hang.
    const bool finished = process.waitForFinished(20000);
    if (!finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    const QStringList shown = QString::fromUtf8(process.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(shown, QStringList({QStringLiteral("window: ") + titles.value(name)}));
    QVERIFY2(finished, "still running after its window was closed");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
