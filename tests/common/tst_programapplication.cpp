// The application set-up of common/programapplication: the design fonts,
// found from whichever foundry provides them.
#include "programapplication.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

namespace {

const QString dialogFamily = QStringLiteral("MS Shell Dlg 2");
const QString widthsFamily = QStringLiteral("Liberation Sans");

// The file of Liberation Sans's regular style, as fontconfig finds it; empty
// where no font of that family is installed.
QString liberationSansFile()
{
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("--format=%{family[0]}\\n%{file}"),
                 widthsFamily + QStringLiteral(":style=Regular")});
    if (!match.waitForFinished(10000) || match.exitCode() != 0)
        return QString();
    const QStringList lines =
        QString::fromUtf8(match.readAllStandardOutput()).split(QLatin1Char('\n'));
    return lines.size() == 2 && lines.first() == widthsFamily ? lines.last() : QString();
}

// The TrueType font with another vendor in its OS/2 table, which the font
// database takes for another foundry of the same family; empty where font
// has no OS/2 table.
QByteArray fromVendor(QByteArray font, const QByteArray &vendor)
{
    // After a 12-byte header, whose bytes 4 and 5 count the tables, 16 bytes
    // a table: its tag, checksum, offset and length.
    if (font.size() < 12)
        return QByteArray();
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int table = 0; table < tables && 12 + 16 * (table + 1) <= font.size(); ++table) {
        const char *entry = font.constData() + 12 + 16 * table;
        if (QByteArray(entry, 4) != "OS/2")
            continue;
        // The vendor's four letters, achVendID, are bytes 58 to 61 of the table.
        const qint64 at = qint64(qFromBigEndian<quint32>(entry + 8)) + 58;
        if (at + 4 > font.size())
            return QByteArray();
        font.replace(int(at), 4, vendor.left(4));
        return font;
    }
    return QByteArray();
}

bool namedByFoundry(const QString &family)
{
    const QStringList families = QFontDatabase().families();
    return std::any_of(families.cbegin(), families.cend(), [&family](const QString &name) {
        return name.startsWith(family + QStringLiteral(" ["));
    });
}

} // namespace

class TestProgramApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void designFontsFromOneFoundry();
    void designFontsFromTwoFoundries();

private:
    QFont platformFont;
};

void TestProgramApplication::initTestCase()
{
    platformFont = QApplication::font();
}

void TestProgramApplication::init()
{
    QApplication::setFont(platformFont);
    QFont::removeSubstitutions(dialogFamily);
}

// As Debian installs Liberation Sans: the font database names it by its
// family alone.
void TestProgramApplication::designFontsFromOneFoundry()
{
    QVERIFY2(QFontDatabase().families().contains(widthsFamily),
             "Liberation Sans is not installed (Debian's fonts-liberation2)");

    useDesignFonts();
    QCOMPARE(QApplication::font().family(), dialogFamily);
    QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    QCOMPARE(QFontInfo(QApplication::font()).family(), widthsFamily);
}

// Liberation Sans from a second foundry too, as where another copy of it is
// installed: the font database then names the family only as
// "Liberation Sans [foundry]", and the set-up still finds it.
void TestProgramApplication::designFontsFromTwoFoundries()
{
    const QString file = liberationSansFile();
    QVERIFY2(!file.isEmpty(), "fc-match finds no Liberation Sans (Debian's fonts-liberation2)");
    QFile original(file);
    QVERIFY2(original.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray copy = fromVendor(original.readAll(), "QTST");
    QVERIFY2(!copy.isEmpty(), qPrintable(file + QStringLiteral(" has no OS/2 table")));
    QVERIFY(QFontDatabase::addApplicationFontFromData(copy) >= 0);
    QVERIFY2(namedByFoundry(widthsFamily),
             "the font database does not name Liberation Sans by its foundries");

    useDesignFonts();
    QCOMPARE(QApplication::font().family(), dialogFamily);
    QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    QCOMPARE(QFontInfo(QApplication::font()).family(), widthsFamily);
}

QTEST_MAIN(TestProgramApplication)
#include "tst_programapplication.moc"
