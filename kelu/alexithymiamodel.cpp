#include "alexithymiamodel.h"

#include <cmath>

using std::exp;
using std::pow;

double alexithymiaScore(const AlexithymiaScales &s)
{
    // The offsets and divisors are the model's own, not the range bounds.
    const double y1 = (12 + s.extraversion) * 10 / 24;
    const double y2 = (s.neuroticism + 12) * 10 / 24;
    const double y3 = (s.locusOfControl - 1) * 10 / 9;
    const double y4 = (s.autonomy - 24) * 10 / 120;
    const double y5 = 10 * s.hostility / 18;

    const double k1 = 2.4554 - 0.2408 * (1 - exp(-0.0000027 * pow(y1, 7.9932)));
    const double k2 = 1.5023 / (exp(-0.1196 * y2 + 0.4298) + 1.704);
    const double k3 = 2.4979 - 3.9022 * pow(1 - exp(-0.1976 * y3), 8.303);
    const double k4 = 2.0017 / (exp(-0.6804 * y4 + 1.0767) + 0.9442);
    const double k5 = 1.5023 / (exp(-4.6052 * y5 + 2.0904) + 2.33027);

    // The product in the model's own order and grouping, kept so that the
    // result matches the model's to the last bit: rounded in any other order,
    // the same factors can give another last digit. For the same reason the
    // library is built with no multiply and add fused into one rounding.
    double c = k4 * k3;
    c = k2 * c;
    c = c * k1;
    c = c * k5;
    return c * 104 / 10 + 26;
}
