/*
 * Tests the score helpers from scorecheck.h: parseScore reading one field's text against a closed
 * range, its independence from the default QLocale, firstRejectedScore walking a table of ScoreRow
 * entries over a form's line edits, and the two warning-box setups. Each test is data-driven: its
 * _data slot fills a table, and the matching slot reads one row with QFETCH.
 */
#include "scorecheck.h"

#include <QLocale>
#include <QMessageBox>
#include <QtTest>

#include <cmath>

// A stand-in form with the shape of a uic form class.
struct TwoFieldForm
{
    // The walk test reaches these two line edits through pointers to members, so the form needs no
    // more than this shape.
    QLineEdit *first;
    QLineEdit *second;
};

class TestScoreCheck : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseIgnoresDesktopLocale_data();
    void parseIgnoresDesktopLocale();
    void walkStopsAtFirstRejected_data();
    void walkStopsAtFirstRejected();
    void warningBox_data();
    void warningBox();
};

void TestScoreCheck::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    // Both bounds are inclusive: "1" and "5" pass for 1 to 5, while 0.99 under 1 and 67.01 over 67
    // fail.
    QTest::newRow("inside") << "3" << 1.0 << 5.0 << true << 3.0;
    QTest::newRow("fraction") << "30.5" << 25.0 << 120.0 << true << 30.5;
    QTest::newRow("lower bound") << "1" << 1.0 << 5.0 << true << 1.0;
    QTest::newRow("upper bound") << "5" << 1.0 << 5.0 << true << 5.0;
    QTest::newRow("negative bound") << "-10" << -10.0 << 10.0 << true << -10.0;
    // A number outside the range is still written out, so value holds it while accepted is false.
    QTest::newRow("just below") << "0.99" << 1.0 << 5.0 << false << 0.99;
    QTest::newRow("just above") << "67.01" << 15.0 << 67.0 << false << 67.01;
    QTest::newRow("far past") << "200" << 30.0 << 110.0 << false << 200.0;
    QTest::newRow("exponent") << "2.5e1" << 15.0 << 67.0 << true << 25.0;
    QTest::newRow("plus sign") << "+3" << 1.0 << 5.0 << true << 3.0;
    // The C locale reads a number with blanks around it, as a pasted one has.
    QTest::newRow("blanks around") << " 3 " << 1.0 << 5.0 << true << 3.0;
    // Text that does not read as one whole number leaves 0 in the output. "0x10" would be 16,
    // inside 1 to 65, so only its form rejects it.
    QTest::newRow("empty") << "" << 1.0 << 5.0 << false << 0.0;
    QTest::newRow("blanks") << "   " << 1.0 << 5.0 << false << 0.0;
    QTest::newRow("letters") << "abc" << 1.0 << 5.0 << false << 0.0;
    QTest::newRow("decimal comma") << "2,5" << 1.0 << 5.0 << false << 0.0;
    QTest::newRow("two numbers") << "5 5" << 1.0 << 5.0 << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << 1.0 << 65.0 << false << 0.0;
    QTest::newRow("trailing letter") << "3a" << 1.0 << 5.0 << false << 0.0;
    // "1e400" overflows a double and also yields 0, while the nan and inf rows expect that
    // non-finite value itself to be written and then rejected.
    QTest::newRow("overflow") << "1e400" << -10.0 << 10.0 << false << 0.0;
    QTest::newRow("nan") << "nan" << -10.0 << 10.0 << false << std::nan("");
    QTest::newRow("NaN") << "NaN" << 1.0 << 5.0 << false << std::nan("");
    QTest::newRow("inf") << "inf" << 1.0 << 5.0 << false << HUGE_VAL;
    QTest::newRow("-inf") << "-inf" << -10.0 << 10.0 << false << -HUGE_VAL;
}

void TestScoreCheck::parse()
{
    QFETCH(QString, text);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, accepted);
    QFETCH(double, value);

    // A value that no row expects, so a call that left the output untouched would fail even the
    // rows that expect 0.
    double parsed = 123.0;
    QCOMPARE(parseScore(text, lower, upper, &parsed), accepted);
    // NaN never compares equal, not even to itself, so QCOMPARE cannot match it.
    if (std::isnan(value))
        QVERIFY(std::isnan(parsed));
    else
        QCOMPARE(parsed, value);
}

void TestScoreCheck::parseIgnoresDesktopLocale_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::newRow("German") << QLocale::German << QLocale::Germany;
    QTest::newRow("French") << QLocale::French << QLocale::France;
    QTest::newRow("Arabic") << QLocale::Arabic << QLocale::Egypt;
}

void TestScoreCheck::parseIgnoresDesktopLocale()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Country, country);
    // A default-constructed QLocale copies the current default, which is restored below.
    const QLocale previous;
    QLocale::setDefault(QLocale(language, country));

    double value = 0;
    const bool point = parseScore(QStringLiteral("2.5"), 1, 5, &value);
    // The second call reuses value, so the first result is kept here.
    const double pointValue = value;
    const bool comma = parseScore(QStringLiteral("2,5"), 1, 5, &value);
    // Restored before any check, because a failing QVERIFY returns from the slot and would leave
    // the test's locale as the default for later rows.
    QLocale::setDefault(previous);

    QVERIFY(point);
    QCOMPARE(pointValue, 2.5);
    QVERIFY(!comma);
}

void TestScoreCheck::walkStopsAtFirstRejected_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<int>("stored");

    // rejected is the index of the first failing row, or -1 if none fails. stored is how many
    // times the callback ran: one past the rejected index, since the rejected row is reported too,
    // or both rows when all pass.
    QTest::newRow("both pass") << "3"
                               << "50" << -1 << 2;
    QTest::newRow("first fails, second would fail too") << ""
                                                        << "200" << 0 << 1;
    QTest::newRow("second fails") << "3"
                                  << "200" << 1 << 2;
    QTest::newRow("first not a number") << "nan"
                                        << "50" << 0 << 1;
}

void TestScoreCheck::walkStopsAtFirstRejected()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, rejected);
    QFETCH(int, stored);

    QLineEdit a(first);
    QLineEdit b(second);
    const TwoFieldForm form {&a, &b};
    // Each row pairs a member pointer to one line edit with the closed range its text must fall
    // in: 1 to 5, then 30 to 110.
    const ScoreRow<TwoFieldForm> rows[] = {
        {&TwoFieldForm::first, 1, 5, "first"},
        {&TwoFieldForm::second, 30, 110, "second"},
    };
    QList<int> seen;
    QCOMPARE(firstRejectedScore(form, rows, [&seen](int i, double) { seen.append(i); }), rejected);
    QCOMPARE(seen.size(), stored);
    // The callback gets row indices in table order, starting at 0.
    for (int i = 0; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), i);
    // The walk only reads the fields and leaves their texts as typed.
    QCOMPARE(a.text(), first);
    QCOMPARE(b.text(), second);
}

void TestScoreCheck::warningBox_data()
{
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("text");
    // One box leaves its text to the field's own message; the other names the
    // field in the informative text, under the common text.
    QTest::newRow("text left to the caller") << false << QString();
    QTest::newRow("out of range") << true << QStringLiteral("The value out of range!");
}

void TestScoreCheck::warningBox()
{
    QFETCH(bool, range);
    QFETCH(QString, text);
    QMessageBox box;
    if (range)
        prepareRangeWarning(&box);
    else
        prepareWarningBox(&box);
    // Only the point size changes, set to 14.
    QCOMPARE(box.font().pointSize(), 14);
    // Only the size changes: the rest is the box's own font.
    QCOMPARE(box.font().family(), QMessageBox().font().family());
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.text(), text);
    QVERIFY(box.informativeText().isEmpty());
    // No parent is set, so the box shows as its own top-level window.
    QVERIFY(box.parentWidget() == nullptr);
}

QTEST_MAIN(TestScoreCheck)
#include "tst_scorecheck.moc"
