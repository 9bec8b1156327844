/*
 * Checks the order of questionnaire items. holdsKeyword finds a keyword as whole words, ignoring
 * case, and verifyItemKeywords requires each row's keyword to stand in that row's item alone.
 */
#include "itemkeywords.h"

#include <QTest>

bool holdsKeyword(const QString &text, const QString &keyword)
{
    // Every occurrence is tried, each search starting one character past the last match. A match
    // with a bad boundary does not hide a later match that qualifies.
    for (int at = text.indexOf(keyword, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(keyword, at + 1, Qt::CaseInsensitive)) {
        const int end = at + keyword.size();
        // Word boundaries: "days" in "weekdays" is rejected because 'k' precedes it, while in
        // "some days," it is accepted because ',' follows. A keyword at either end of the text
        // needs no neighbour there.
        if ((at == 0 || !text.at(at - 1).isLetterOrNumber()) &&
            (end == text.size() || !text.at(end).isLetterOrNumber()))
            return true;
    }
    return false;
}

void verifyItemKeywords(const QStringList &items, const QStringList &keywords)
{
    // A mismatch in count fails and returns at once, before any keyword is looked up.
    QCOMPARE(items.size(), keywords.size());
    for (int row = 0; row < keywords.size(); ++row) {
        // The rows that hold the keyword, numbered as the form numbers them.
        QStringList holders;
        for (int other = 0; other < items.size(); ++other) {
            if (holdsKeyword(items.at(other), keywords.at(row)))
                holders.append(QString::number(other + 1));
        }
        // The holders must be exactly the row's own number. The keyword of row 2 found in rows 2
        // and 5 fails with "rows {2, 5}", and one found nowhere fails with "rows {}".
        QVERIFY2(holders == QStringList(QString::number(row + 1)),
                 qPrintable(QStringLiteral("\"%1\" of row %2 stands in rows {%3}")
                                .arg(keywords.at(row))
                                .arg(row + 1)
                                .arg(holders.join(QStringLiteral(", ")))));
    }
}
