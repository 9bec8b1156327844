#ifndef ALEXITHYMIAMODEL_H
#define ALEXITHYMIAMODEL_H

// The five scale scores of the alexithymia model, in check order.
struct AlexithymiaScales
{
    double extraversion; // V1, -10 to 10
    double neuroticism; // V2, -10 to 10
    double locusOfControl; // V3, 1 to 9
    double autonomy; // V4, 40 to 120
    double hostility; // V5, 1 to 16
};

// The alexithymia score, C * 104 / 10 + 26, of scores within their ranges.
double alexithymiaScore(const AlexithymiaScales &scales);

#endif // ALEXITHYMIAMODEL_H
