#include "dialogdriving.h"
#include "formprobing.h"
#include "questionnairefactory.h"

#include <QDialog>
#include <QtTest>

#include <memory>

// Each row of every questionnaire holds one answer, as a person clicks them.
class TestAnswerRows : public QObject
{
    Q_OBJECT

private slots:
    void oneAnswerPerRow_data();
    void oneAnswerPerRow();
};

void TestAnswerRows::oneAnswerPerRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");

    QTest::newRow("restrained eating") << "Dialog" << 0 << 10;
    QTest::newRow("emotional eating") << "Dialog" << 1 << 13;
    QTest::newRow("external eating") << "Dialog" << 2 << 10;
    QTest::newRow("concern over mistakes") << "Dialog_mps" << 0 << 13;
    QTest::newRow("personal standards") << "Dialog_mps" << 1 << 7;
    QTest::newRow("body image") << "Dialog_bod" << 0 << 20;
    QTest::newRow("alexithymia") << "Dialog_kelu" << 0 << 26;
}

void TestAnswerRows::oneAnswerPerRow()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, rows);

    const std::unique_ptr<QDialog> dialog = makeQuestionnaire(name, type);
    QVERIFY(dialog);
    const QList<QuestionnaireRow> shown = questionnaireRows(dialog.get());
    QCOMPARE(shown.size(), rows);
    const int options = shown.first().boxes.size();

    // Every other row answered beforehand, so that a click that reaches
    // another row shows there, answered or open.
    for (int row = 0; row < rows; row += 2)
        QVERIFY(clickAnswer(dialog.get(), row, (row + 1) % options));

    for (int row = 0; row < rows; ++row) {
        // Options across the whole width, the second some columns from the first.
        const int first = row % options;
        const int second = (row + 2) % options;
        QStringList expected = checkedOptions(dialog.get());

        QVERIFY(clickAnswer(dialog.get(), row, first));
        expected[row] = QString::number(first);
        QCOMPARE(checkedOptions(dialog.get()), expected);

        QVERIFY(clickAnswer(dialog.get(), row, second));
        expected[row] = QString::number(second);
        QCOMPARE(checkedOptions(dialog.get()), expected);

        // The checked box clicked again stays checked.
        QVERIFY(clickAnswer(dialog.get(), row, second));
        QCOMPARE(checkedOptions(dialog.get()), expected);
    }
}

QTEST_MAIN(TestAnswerRows)
#include "tst_answerrows.moc"
