/*
 * Holds seven lists of item texts, one per subscale or single-scale form, and fill(), which copies
 * one list into a dialog's fixed row of QString cells. The lists have 10, 13, 10, 13, 7, 20 and 26
 * items, in declaration order. Dialog shows 10 or 13 labels and Dialog_mps 13 or 7, counts that
 * are fixed in those dialogs and do not follow a list's length. inline constexpr gives each list a
 * single definition across every file that includes this header.
 */
#ifndef QUESTIONITEMS_H
#define QUESTIONITEMS_H

// The item texts of voran's four questionnaires, in row order, as UTF-8: the
// one place where they are kept. Dialog and Dialog_mps put theirs on their
// question labels when a subscale is chosen. The body-image and alexithymia
// items belong in the forms of Dialog_bod and Dialog_kelu, which
// tools/questionnaires/singlescaleforms.py writes from the lists here: run it
// again after changing them.

#include <QString>

#include <cstddef>

namespace QuestionItems {

// Dialog, restrained eating
inline constexpr const char *restrainedEating[] = {
    "If you have put on weight, do you eat less than you usually do?",
    "When you sit down to a meal, do you deliberately stop before you are full?",
    "Do you say no to food or drink others offer you, to keep your weight down?",
    "Do you keep a careful count of the amount you eat each day?",
    "Do you choose diet or low-calorie products when you shop for food?",
    "Do you make up for a big feast by going light on food for a few days afterwards?",
    "Do you keep your portions small to stop the scales from creeping upwards?",
    "Do you keep away from snacks in the hours between meals for the sake of your weight?",
    "Do you stop yourself from eating after dinner so as not to gain weight?",
    "Does the thought of your weight decide which foods end up on your plate?",
};

// Dialog, emotional eating
inline constexpr const char *emotionalEating[] = {
    "Do you have the desire to eat when you are irritated?",
    "When you are idle and at a loose end, do you find yourself reaching for food?",
    "Do you turn to food when you feel low or disheartened?",
    "Does feeling lonely make you want something to eat?",
    "If a person you counted on fails you, do you feel like eating?",
    "When you are in a bad temper, do you crave a bite to eat?",
    "When you expect something disagreeable to happen soon, do you feel the need to eat?",
    "Do nerves, worries or strain make you long for food?",
    "When your plans fall apart or the day goes badly, do you want to eat?",
    "Does a sudden scare leave you wanting to eat?",
    "When your hopes are dashed, do you feel like eating something?",
    "Do you eat more when your feelings are in turmoil?",
    "When you feel bored or fidgety, do you get a craving for food?",
};

// Dialog, external eating
inline constexpr const char *externalEating[] = {
    "If food tastes good to you, do you eat more than usual?",
    "Does an appetising aroma or a tempting appearance make you take a bigger helping?",
    "When a tasty treat catches your eye or your nose, do you want to have some?",
    "When you have a tasty treat within reach, do you finish it off immediately?",
    "Walking by a bakery shop, do you feel tempted to go in and buy a treat?",
    "When you go past a cafe or a snack stand, do you feel like buying something to eat?",
    "Does watching other people eat give you an appetite too?",
    "Do you find it hard to say no to food that looks delicious?",
    "Do you eat more than you normally would when the people around you are eating?",
    "While you are cooking, do you nibble at the food?",
};

// Dialog_mps, concern over mistakes (rows 1 to 9) and doubts about actions
// (rows 10 to 13)
inline constexpr const char *concernOverMistakes[] = {
    "If I fail at work/school, I am a failure as a person",
    "Even a small slip on my part leaves me upset for a long time",
    "Seeing another person do a job better than me makes my own work feel like a failure",
    "Falling short on one part of a task feels to me like failing at all of it",
    "Unless I come out on top, I feel I have not done well enough",
    "After I make an error, I am sure that others see me in a poorer light",
    "Being outdone by other people makes me feel less worthy as a person",
    "I worry that one mistake would cost me the respect of the people around me",
    "People would like me better if I never got anything wrong",
    "However much care I put into my work, it still seems slightly off to me",
    "I keep second-guessing the ordinary things I do each day",
    "Going over my tasks again and again makes me fall behind schedule",
    "I am slow at my work because everything has to be done “properly”",
};

// Dialog_mps, personal standards
inline constexpr const char *personalStandards[] = {
    "If I do not set the highest standards for myself, I am likely to end up a second-rate person",
    "I expect myself to be skilled at every single thing I take on",
    "The targets I aim for are more ambitious than those of most people I know",
    "Once I have a goal, I put all my energy into reaching it",
    "What I want to achieve is set at a very demanding level",
    "Most people seem satisfied with less than I would ever accept from myself",
    "In my day-to-day tasks I demand better results of myself than others do of themselves",
};

// Dialog_bod
inline constexpr const char *bodyImage[] = {
    "At social gatherings where I know few people",
    "When I try on clothes in a shop changing room",
    "When somebody points a camera at me",
    "When I pass a mirror in a public place",
    "While undressing in a shared changing room",
    "When I step onto the bathroom scales",
    "When a friend remarks on what I am eating",
    "On a crowded beach in summer",
    "When I stand next to someone slimmer than me",
    "When my trousers feel tight around the waist",
    "While dancing where other people can see me",
    "When I meet a new colleague for the first time",
    "During a medical check-up",
    "When I leaf through a fashion magazine",
    "When my partner sees me without clothes",
    "While working out in a busy gym",
    "When I eat a large meal in front of others",
    "When someone puts an arm around my waist",
    "When I look through old photographs of myself",
    "When I dress up for a special occasion",
};

// Dialog_kelu
inline constexpr const char *alexithymia[] = {
    "When I cry I always know why",
    "A mood can stay with me all day before I realise what it is",
    "I stumble over my words whenever I try to say how I feel",
    "I tend to mistake nervousness for hunger or tiredness",
    "I can tell a friend plainly what I am feeling at the moment",
    "I notice straight away when my mood shifts",
    "A racing heart leaves me guessing which emotion set it off",
    "Talking about emotions makes me want to change the subject",
    "After a quarrel I can say exactly what upset me",
    "Friends must guess my feelings because I show so little",
    "I know which events lift my spirits and which bring me down",
    "I have a wide range of words for my emotions",
    "I treat my emotions as a useful source of information",
    "Strong emotions feel to me like one big blur",
    "I can explain to myself why I reacted to someone as I did",
    "If someone asks what is bothering me, I cannot put it into words",
    "Tension shows in my body before I feel it as an emotion",
    "Many of my emotions seem to come from nowhere",
    "Writing down how I feel would be a real struggle for me",
    "I would rather keep busy than look at what I am feeling",
    "I can tell the difference between being tired and being sad",
    "Other people often spot my mood before I do",
    "Asked how I feel, all I can ever say is that I am fine",
    "Putting my emotions into words comes naturally to me",
    "I rarely stop to ask myself how I feel",
    "My own reactions often surprise and confuse me",
};

// Puts the items of a list into a dialog's cells of item texts, in row order,
// and empty strings into the cells past its last item.
template<std::size_t Cells, std::size_t Items>
void fill(QString (&cells)[Cells], const char *const (&items)[Items])
{
    // This is checked at compile time: a list with more items than the dialog has cells, such as a
    // 14th concern-over-mistakes item against itemText's 13 cells, stops the build instead of
    // writing past the array.
    static_assert(Items <= Cells, "a cell for every item");
    // The loop runs over every cell, not every item, so a call overwrites the whole row. For
    // restrained eating, with 13 cells and 10 items, rows 0 to 9 get the texts and rows 10 to 12
    // get a null QString. fromUtf8 keeps non-ASCII characters, such as the curly quotes in the
    // last concern-over-mistakes item.
    for (std::size_t row = 0; row < Cells; ++row)
        cells[row] = row < Items ? QString::fromUtf8(items[row]) : QString();
}

} // namespace QuestionItems

#endif // QUESTIONITEMS_H
