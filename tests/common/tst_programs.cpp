#include "programs.h"

#include <QProcess>
#include <QTemporaryDir>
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

QString nameOf(const QString &program)
{
    return QFileInfo(program).fileName();
}

QStringList lines(const QByteArray &output)
{
    return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList withPrefix(const QStringList &lines, const QString &prefix)
{
    QStringList found;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

// What a program run with the probe preloaded left behind.
struct ProbedRun
{
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QStringList output;
    QStringList errors;
};

// Adds option to a list of options such as ASAN_OPTIONS.
void appendOption(QProcessEnvironment &environment, const QString &variable, const QString &option)
{
    const QString options = environment.value(variable);
    environment.insert(variable, options.isEmpty() ? option : options + QLatin1Char(':') + option);
}

// Everything a program wrote on standard error, for a failure's message.
QByteArray printed(const QStringList &errors)
{
    return QStringLiteral("printed on standard error:\n%1")
        .arg(errors.join(QLatin1Char('\n')))
        .toUtf8();
}

} // namespace

// Starts the built programs the way a user would.
class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithExtraArguments_data();
    void startsWithExtraArguments();
    void showsWindowAndCloses_data();
    void showsWindowAndCloses();
    void scalesToScreenDensity_data();
    void scalesToScreenDensity();

private:
    QProcessEnvironment environment() const;
    ProbedRun runProbed(const QString &program, QProcessEnvironment environment,
                        int xvfbDpi = 0) const;

    QTemporaryDir runtimeDirectory;
};

void TestPrograms::initTestCase()
{
    QVERIFY2(runtimeDirectory.isValid(), qPrintable(runtimeDirectory.errorString()));
}

// The environment of a program started on the offscreen platform. Where XDG_RUNTIME_DIR is
// unset, as for root without a login session, Qt writes the warning
// "QStandardPaths: XDG_RUNTIME_DIR not set, ..." on standard error; a private
// one (QTemporaryDir makes it 0700, as Qt wants) leaves standard error to the
// programs' own warnings.
QProcessEnvironment TestPrograms::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    environment.remove(QStringLiteral("QT_FONT_DPI"));
    return environment;
}

// Runs program with the probe preloaded, until it ends after the probe has
// closed its window; with xvfbDpi, on a private Xvfb screen of that density
// instead, through the fit tests' script.
ProbedRun TestPrograms::runProbed(const QString &program, QProcessEnvironment environment,
                                  int xvfbDpi) const
{
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WINDOW_PROBE));
    // The probe comes before the sanitizer runtime in the preload order; it
    // defines no allocation functions, so the runtime's check may be skipped.
    appendOption(environment, QStringLiteral("ASAN_OPTIONS"),
                 QStringLiteral("verify_asan_link_order=0"));

    QProcess process;
    process.setProcessEnvironment(environment);
    // voran is started where its run script starts it, beside its icon files.
    if (nameOf(program) == QLatin1String("voran"))
        process.setWorkingDirectory(QStringLiteral(VORAN_RUN_DIRECTORY));
    if (xvfbDpi > 0)
        process.start(QStringLiteral(XVFB_SCRIPT), {QString::number(xvfbDpi), program});
    else
        process.start(program, QStringList());
    ProbedRun run;
    if (!process.waitForStarted(10000)) {
        run.errors.append(process.errorString());
        return run;
    }

    // Generous for a sanitizer build on a busy machine; it only bounds a hang.
    run.finished = process.waitForFinished(20000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.output = lines(process.readAllStandardOutput());
    run.errors = lines(process.readAllStandardError());
    return run;
}

void TestPrograms::startsWithExtraArguments_data()
{
    QTest::addColumn<QString>("program");
    for (const QString &program : programs())
        QTest::newRow(qPrintable(nameOf(program))) << program;
}

void TestPrograms::startsWithExtraArguments()
{
    QFETCH(QString, program);

    QProcess process;
    process.setProcessEnvironment(environment());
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
        const QString name = nameOf(program);
        QTest::newRow(qPrintable(name + QStringLiteral(", Close button"))) << program << "button";
        QTest::newRow(qPrintable(name + QStringLiteral(", window closed"))) << program << "window";
    }
}

// Also that start-up and close write nothing on standard error: no warning
// from Qt, such as the one for an attribute set after the application object
// exists.
void TestPrograms::showsWindowAndCloses()
{
    QFETCH(QString, program);
    QFETCH(QString, close);

    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("WINDOWPROBE_CLOSE"), close);
    const ProbedRun run = runProbed(program, environment);

    QCOMPARE(withPrefix(run.output, QStringLiteral("window: ")),
             QStringList({QStringLiteral("window: ") + titles.value(nameOf(program))}));
    QVERIFY2(run.errors.isEmpty(), printed(run.errors).constData());
    QVERIFY2(run.finished, "still running after its window was closed");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
}

// The window drawn at the screen's density, as the programs' set-up asks
// before the application object exists: on the offscreen platform with Qt's
// logical density set (QT_FONT_DPI, the density a desktop sets, which scales
// the window only where the program asked for it), and on an X11 screen of
// 192 DPI, a private Xvfb server. 144 DPI stays 1.5, not rounded to 2.
void TestPrograms::scalesToScreenDensity_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<qreal>("ratio");
    for (const QString &program : programs()) {
        const QString name = nameOf(program);
        for (int dpi : {96, 144, 192}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, offscreen at %2 DPI").arg(name).arg(dpi)))
                << program << "offscreen" << dpi << dpi / 96.0;
        }
        QTest::newRow(qPrintable(name + QStringLiteral(", X11 at 192 DPI")))
            << program << "xcb" << 192 << 2.0;
    }
}

void TestPrograms::scalesToScreenDensity()
{
    QFETCH(QString, program);
    QFETCH(QString, screen);
    QFETCH(int, dpi);
    QFETCH(qreal, ratio);

    QProcessEnvironment environment = this->environment();
    ProbedRun run;
    if (screen == QLatin1String("offscreen")) {
        environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi));
        run = runProbed(program, environment);
    } else {
        // LeakSanitizer's tracer now and then crashes at exit on the X11
        // platform's threads, as the fit tests note; the offscreen rows check
        // the same start-up for leaks.
        appendOption(environment, QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        run = runProbed(program, environment, dpi);
    }

    QCOMPARE(withPrefix(run.output, QStringLiteral("window: ")),
             QStringList({QStringLiteral("window: ") + titles.value(nameOf(program))}));
    QCOMPARE(withPrefix(run.output, QStringLiteral("device pixel ratio: ")),
             QStringList({QStringLiteral("device pixel ratio: ") + QString::number(ratio)}));
    QVERIFY2(run.errors.isEmpty(), printed(run.errors).constData());
    QVERIFY2(run.finished, "still running after its window was closed");
    QCOMPARE(run.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
