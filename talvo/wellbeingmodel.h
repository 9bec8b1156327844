#ifndef WELLBEINGMODEL_H
#define WELLBEINGMODEL_H

// The nine scale scores of the subjective well-being model, in check order.
struct WellBeingScales
{
    double timeCompetence; // F1, 1 to 17
    double innerDirectivity; // F2, 10 to 80
    double sociotropy; // F3, 25 to 120
    double personalStandards; // F4, 7 to 35
    double concernOverMistakes; // F5, 13 to 65
    double locusOfControl; // F6, 1 to 9
    double bodyDissatisfaction; // F7, 1 to 55
    double alexithymia; // F8, 30 to 110
    double neuroticism; // F9, -10 to 10
};

// The subjective well-being score, 4 P + 20, of scores within their ranges.
double subjectiveWellBeingScore(const WellBeingScales &scales);

#endif // WELLBEINGMODEL_H
