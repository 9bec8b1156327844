#include "wellbeingmodel.h"

#include <cmath>

using std::exp;
using std::pow;

double subjectiveWellBeingScore(const WellBeingScales &s)
{
    // Each score on a scale ending near 10; the offsets and divisors are the
    // model's own and not the bounds of the accepted ranges.
    const double z1 = 10 * s.timeCompetence / 17;
    const double z2 = 10 * s.innerDirectivity / 91;
    const double z3 = (s.sociotropy - 24) * 10 / 110;
    const double z4 = (s.personalStandards - 7) * 10 / 28;
    const double z5 = (s.concernOverMistakes - 13) * 10 / 52;
    const double z6 = (s.locusOfControl - 1) * 10 / 9;
    const double z7 = 10 * s.bodyDissatisfaction / 60;
    const double z8 = (s.alexithymia - 26) * 10 / 94;
    const double z9 = (s.neuroticism + 12) * 10 / 24;

    const double w1 = pow(z1, 0.0358) * exp(-0.047 * (pow(z1, 0.8596) / (12.6419 - z1)));
    const double w2 = pow(z2, 0.8565) * exp(-0.1787 * (pow(z2, 0.7885) / (12.5718 - z2)));
    const double w3 = 2.9936 - 0.732 * (1 - exp(-0.094 * pow(z3, 3.2115)));
    const double w4 = 2.2588 - 0.551 * (1 - exp(-0.2758 * pow(z4, 1.0719)));
    const double w5 = pow(z5, 0.034) * exp(-0.0613 * pow(z5 / (15.3233 - z5), 2.8656));
    const double w6 = pow(z6, 0.331) * exp(-0.0929 * (pow(z6, 1.2911) / (12.7656 - z6)));
    const double w7 = 0.2468 - 1.6617 * pow(1 - exp(-0.1342 * z7), 7.5995);
    const double w8 = 1.204 - 1.8035 * pow(1 - exp(-0.2598 * z8), 12.4193);
    const double w9 = 0.934 + 0.1523 * (1 - exp(-0.0000001 * pow(z9, 7.5438)));

    // The product in the model's own order and grouping, kept so that the
    // result matches the model's to the last bit: rounded in any other order,
    // the same factors can give another last digit. For the same reason the
    // library is built with no multiply and add fused into one rounding.
    double p = w2 * w3;
    p = w5 * p;
    p = w6 * p;
    p = p * w7;
    p = p * w8;
    p = p * w9;
    p = p * w1;
    p = p * w4;
    return 4 * p + 20;
}
