#include "dialog.h"
#include "dialog_bod.h"
#include "dialog_kelu.h"
#include "dialog_mps.h"
#include "dialogdriving.h"
#include "formprobing.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

namespace {

// A new questionnaire of the named class showing the subscale type, where
// the class has subscales.
std::unique_ptr<QDialog> questionnaire(const QString &name, int type)
{
    if (name == QLatin1String("Dialog")) {
        auto dialog = std::make_unique<Dialog>(nullptr);
        dialog->setup(type, QString());
        return dialog;
    }
    if (name == QLatin1String("Dialog_mps")) {
        auto dialog = std::make_unique<Dialog_mps>(nullptr);
        dialog->setup(type, QString());
        return dialog;
    }
    if (name == QLatin1String("Dialog_bod"))
        return std::make_unique<Dialog_bod>(nullptr);
    return std::make_unique<Dialog_kelu>(nullptr);
}

// The options checked in each row shown, top to bottom: "" for none, "2" for
// the third, "1,3" for two at once.
QStringList checkedOptions(const QList<QuestionnaireRow> &rows)
{
    QStringList options;
    for (const QuestionnaireRow &row : rows) {
        QStringList checked;
        for (int option = 0; option < row.boxes.size(); ++option) {
            if (row.boxes.at(option)->isChecked())
                checked.append(QString::number(option));
        }
        options.append(checked.join(QLatin1Char(',')));
    }
    return options;
}

} // namespace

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

    const std::unique_ptr<QDialog> dialog = questionnaire(name, type);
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
        QStringList expected = checkedOptions(shown);

        QVERIFY(clickAnswer(dialog.get(), row, first));
        expected[row] = QString::number(first);
        QCOMPARE(checkedOptions(shown), expected);

        QVERIFY(clickAnswer(dialog.get(), row, second));
        expected[row] = QString::number(second);
        QCOMPARE(checkedOptions(shown), expected);

        // The checked box clicked again stays checked.
        QVERIFY(clickAnswer(dialog.get(), row, second));
        QCOMPARE(checkedOptions(shown), expected);
    }
}

QTEST_MAIN(TestAnswerRows)
#include "tst_answerrows.moc"
