#ifndef ITEMKEYWORDS_H
#define ITEMKEYWORDS_H

// The order of the items of the eating-behaviour and perfectionism
// questionnaires, told by one keyword per row: a word of the row's topic that
// stands in that row's item and in no other row of its list, so that any two
// items in each other's place fail a test. Where the topic's own words do not
// stand in the item, the comment names the topic and the keyword is the
// item's closest word for it. Shared by the questionnaires' tests and voran's,
// which opens them.

#include <QString>
#include <QStringList>

namespace ItemKeywords {

// Dialog, restrained eating
inline constexpr const char *restrainedEating[] = {
    "put on weight", // weight gain
    "meal", // mealtimes
    "drink",
    "count", // watching one's intake
    "diet", // slimming foods
    "days",
    "scales", // avoiding becoming heavier
    "between meals",
    "dinner", // evenings
    "which foods", // weight in food choices
};

// Dialog, emotional eating
inline constexpr const char *emotionalEating[] = {
    "irritated", // irritation
    "idle", // having nothing to do
    "disheartened", // depression or discouragement
    "lonely", // loneliness
    "fails", // being let down
    "temper", // crossness
    "disagreeable", // something unpleasant approaching
    "worries", // anxiety, worry or tension
    "badly", // things going wrong
    "scare", // fright
    "dashed", // disappointment
    "turmoil", // emotional upset
    "bored", // boredom or restlessness
};

// Dialog, external eating
inline constexpr const char *externalEating[] = {
    "tastes", // taste
    "aroma", // smell and look of food
    "nose", // seeing or smelling something delicious
    "immediately", // eating delicious food at once
    "bakery",      "cafe",
    "watching", // desire on seeing others eat
    "delicious",
    "around", // eating more on seeing others eat
    "cooking", // preparing a meal
};

// Dialog_mps, concern over mistakes (rows 1 to 9) and doubts about actions
// (rows 10 to 13)
inline constexpr const char *concernOverMistakes[] = {
    "school",       "upset",  "better than me",
    "one part", // partial failure
    "on top", // being the best
    "others",       "less",   "respect",
    "like me", // mistakes and being liked
    "slightly off", // work never quite right
    "things",       "behind",
    "“properly”", // the word in quotation marks, with them
};

// Dialog_mps, personal standards
inline constexpr const char *personalStandards[] = {
    "highest standards",
    "skilled", // competence in everything
    "ambitious", // higher goals than most
    "goal", // focus on goals
    "demanding", // extremely high goals
    "satisfied", // others' lower standards
    "day-to-day", // daily performance
};

} // namespace ItemKeywords

// Whether keyword stands in text as whole words, whatever their case.
bool holdsKeyword(const QString &text, const QString &keyword);

// Fails the calling test unless there is an item for each keyword, top to
// bottom, and each keyword stands in its own row's item and in no other.
void verifyItemKeywords(const QStringList &items, const QStringList &keywords);

#endif // ITEMKEYWORDS_H
