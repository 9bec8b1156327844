// What the build installs: the three programs into the binary folder of the
// prefix, and nothing else, neither the tools, the benchmarks nor the tests.
#include "programs.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installsProgramsOnly();
};

void TestInstall::installsProgramsOnly()
{
    QTemporaryDir destination;
    QVERIFY2(destination.isValid(), qPrintable(destination.errorString()));

    // Into a staging folder, so that a rule with an absolute destination lands
    // there too instead of on the machine.
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destination.path());
    install.setProcessEnvironment(environment);
    // Merged channels put the tool's errors into the log that the exit check below prints.
    install.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {QStringLiteral("--install"), QStringLiteral(BUILD_DIRECTORY),
                             QStringLiteral("--prefix"), QStringLiteral("/usr/local")};
    // The configuration is passed only when the build names one, since an empty BUILD_CONFIG means
    // no --config option at all.
    if (!QStringLiteral(BUILD_CONFIG).isEmpty())
        arguments << QStringLiteral("--config") << QStringLiteral(BUILD_CONFIG);
    install.start(QStringLiteral(CMAKE_COMMAND), arguments);
    // If the install has not ended within 60 seconds, the test fails with the process error.
    QVERIFY2(install.waitForFinished(60000), qPrintable(install.errorString()));
    const QByteArray log = install.readAll();
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             log.constData());

    QStringList installed;
    const QDir root(destination.path());
    // Hidden and System make dot files and special files count as installed too; directories are
    // not listed, so an empty folder alone does not fail the test.
    QDirIterator files(destination.path(), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        installed.append(root.relativeFilePath(file));
        // Every installed file must be executable, not just present.
        QVERIFY2(QFileInfo(file).isExecutable(),
                 qPrintable(file + QStringLiteral(" is not executable")));
    }
    // Sorting makes the comparison independent of the iterator's order; the expected list is
    // already in alphabetical order.
    installed.sort();

    // Paths are relative to the staging folder, so the prefix /usr/local shows up without its
    // leading slash.
    const QString bin = QStringLiteral("usr/local/" INSTALL_BINDIR "/");
    const QStringList expected = {bin + QStringLiteral("kelu"), bin + QStringLiteral("talvo"),
                                  bin + QStringLiteral("voran")};
    QVERIFY2(installed == expected,
             qPrintable(QStringLiteral("installed %1; expected %2")
                            .arg(installed.join(QStringLiteral(", ")),
                                 expected.join(QStringLiteral(", ")))));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
