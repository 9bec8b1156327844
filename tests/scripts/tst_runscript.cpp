// run.sh: which program it builds and starts, with which arguments and from
// which folder. A copy of it runs in a tree of its own whose commands are
// stubs that write each call into a log, so that nothing is installed, built
// or started for real.
#include "formprobing.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes one line per call into $RUNSCRIPT_LOG: the command's name, each
// argument quoted, and the folder it was called from.
const QByteArray recordingStub = R"sh(#!/bin/sh
{
    printf '%s' "$(basename "$0")"
    for argument in "$@"; do
        printf " '%s'" "$argument"
    done
    printf ' in %s\n' "$PWD"
} >>"$RUNSCRIPT_LOG"
)sh";

// nproc's answer in the tree, so that the expected build command is fixed.
const QByteArray nprocStub = "#!/bin/sh\necho 3\n";

bool writeExecutable(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// A logged call, as recordingStub writes it.
QString call(const QString &command, const QStringList &arguments, const QString &folder)
{
    QString line = command;
    for (const QString &argument : arguments)
        line += QStringLiteral(" '%1'").arg(argument);
    return line + QStringLiteral(" in ") + folder;
}

} // namespace

class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void startsProgram_data();
    void startsProgram();
    void rejectsUnknownProgram_data();
    void rejectsUnknownProgram();

private:
    // Lays out the tree in directory; false where it cannot.
    bool layOut(const QTemporaryDir &directory);
    // Runs the tree's run.sh with arguments from outside the tree.
    void run(const QTemporaryDir &directory, const QStringList &arguments);

    QString tree;
    QString runDirectory;
    QProcess script;
};

bool TestRunScript::layOut(const QTemporaryDir &directory)
{
    tree = directory.filePath(QStringLiteral("tree"));
    runDirectory = tree + QStringLiteral("/build/voran/run/work");
    QFile original(QStringLiteral(RUN_SCRIPT));
    if (!original.open(QIODevice::ReadOnly))
        return false;
    bool laidOut = writeExecutable(tree + QStringLiteral("/run.sh"), original.readAll()) &&
        writeExecutable(tree + QStringLiteral("/tools/install-deps.sh"), recordingStub) &&
        writeExecutable(tree + QStringLiteral("/stubs/cmake"), recordingStub) &&
        writeExecutable(tree + QStringLiteral("/stubs/nproc"), nprocStub);
    for (const QString &program : textList({"voran", "talvo", "kelu"})) {
        laidOut = laidOut &&
            writeExecutable(QStringLiteral("%1/build/%2/%2").arg(tree, program), recordingStub);
    }
    // As the build writes it.
    QFile runDirectoryFile(tree + QStringLiteral("/build/voran/run-directory"));
    return laidOut && QDir().mkpath(runDirectory) && runDirectoryFile.open(QIODevice::WriteOnly) &&
        runDirectoryFile.write(runDirectory.toUtf8() + '\n') > 0;
}

void TestRunScript::run(const QTemporaryDir &directory, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       tree + QStringLiteral("/stubs:") +
                           environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("RUNSCRIPT_LOG"),
                       directory.filePath(QStringLiteral("calls.log")));
    script.setProcessEnvironment(environment);
    script.setWorkingDirectory(directory.path());
    script.start(tree + QStringLiteral("/run.sh"), arguments);
    QVERIFY2(script.waitForFinished(10000), qPrintable(script.errorString()));
}

void TestRunScript::startsProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("programArguments");

    QTest::newRow("no arguments") << QStringList() << QStringLiteral("voran") << QStringList();
    QTest::newRow("voran") << textList({"voran"}) << QStringLiteral("voran") << QStringList();
    QTest::newRow("talvo") << textList({"talvo"}) << QStringLiteral("talvo") << QStringList();
    QTest::newRow("kelu") << textList({"kelu"}) << QStringLiteral("kelu") << QStringList();
    QTest::newRow("voran with arguments")
        << textList({"voran", "-x", "two words"}) << QStringLiteral("voran")
        << textList({"-x", "two words"});
    QTest::newRow("talvo with arguments")
        << textList({"talvo", "--style", "fusion", "talvo"}) << QStringLiteral("talvo")
        << textList({"--style", "fusion", "talvo"});
    QTest::newRow("kelu with an empty argument")
        << textList({"kelu", "", "*"}) << QStringLiteral("kelu") << textList({"", "*"});
}

// Installs what is missing, configures build/, builds only the program named
// and starts it with the remaining arguments: voran from the folder the build
// names in build/voran/run-directory, the others from the repository's root.
void TestRunScript::startsProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, program);
    QFETCH(QStringList, programArguments);

    QTemporaryDir directory;
    QVERIFY2(directory.isValid(), qPrintable(directory.errorString()));
    QVERIFY2(layOut(directory), "cannot lay out the tree");
    run(directory, arguments);
    QCOMPARE(QString::fromUtf8(script.readAllStandardError()), QString());
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), 0);

    QFile log(directory.filePath(QStringLiteral("calls.log")));
    QVERIFY2(log.open(QIODevice::ReadOnly), "no command was called");
    const QStringList calls =
        QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = {
        call(QStringLiteral("install-deps.sh"), QStringList(), tree),
        call(QStringLiteral("cmake"), textList({"-S", ".", "-B", "build"}), tree),
        call(QStringLiteral("cmake"), textList({"--build", "build", "-j3", "--target"}) << program,
             tree),
        call(program, programArguments, program == QLatin1String("voran") ? runDirectory : tree),
    };
    QCOMPARE(calls, expected);
}

void TestRunScript::rejectsUnknownProgram_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("unknown program") << textList({"vorant"});
    QTest::newRow("program in capitals") << textList({"TALVO"});
    QTest::newRow("an option first") << textList({"--help"});
    QTest::newRow("the binary's path") << textList({"build/kelu/kelu"});
}

// Names the programs on standard error and ends with status 2 before it
// installs or builds anything.
void TestRunScript::rejectsUnknownProgram()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir directory;
    QVERIFY2(directory.isValid(), qPrintable(directory.errorString()));
    QVERIFY2(layOut(directory), "cannot lay out the tree");
    run(directory, arguments);
    QCOMPARE(QString::fromUtf8(script.readAllStandardError()),
             QStringLiteral("usage: %1/run.sh [voran|talvo|kelu] [arguments...]\n").arg(tree));
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), 2);
    QVERIFY2(!QFileInfo::exists(directory.filePath(QStringLiteral("calls.log"))),
             "a command was called");
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
