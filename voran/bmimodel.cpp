#include "bmimodel.h"

#include <cmath>

using std::exp;
using std::pow;

BmiRate bmiRate(const BmiScales &s)
{
    // 2.5 (x - 1), written as the model writes it.
    const auto eating = [](double x) { return (x - 1) * 10 * 0.25; };

    BmiRate r;
    double *t = r.term;
    t[0] = pow(1 - exp(-0.2719 * eating(s.restrainedEating)), 5.8328);
    t[1] = pow(1 - exp(-0.1353 * eating(s.emotionalEating)), 7.14);
    t[2] = exp(-0.0287 * pow(eating(s.externalEating), 3.8775));
    t[3] = exp(-0.00086 * pow(10 * (s.personalStandards - 7) / 28, 3.6326));
    t[4] = pow(1 - exp(-0.156 * 10 * (s.concernOverMistakes - 13) / 42), 6.8852);
    t[5] = exp(-1.6575 * pow(10 * s.bodyImageDissatisfaction / 60, 0.7277));
    t[6] = pow(1 - exp(-0.1603 * 10 * (s.alexithymia - 26) / 74), 6.4399);

    double *f = r.factor;
    f[0] = 1 - 0.572 * t[0];
    f[1] = 1 - 2.1259 * t[1];
    f[2] = 1 - 0.8377 * (1 - t[2]);
    f[3] = 1 - 0.2086 * (1 - t[3]);
    f[4] = 1 - 2.4461 * t[4];
    f[5] = 1 - 0.8465 * (1 - t[5]);
    f[6] = 1 - 2.1977 * t[6];

    // The product in the model's own order and grouping, kept so that the
    // result matches the model's to the last bit: rounded in any other order,
    // the same factors can give another last digit. For the same reason the
    // library is built with no multiply and add fused into one rounding.
    r.rate = (f[1] * -f[0]) * f[2] * f[3] * f[4] * f[5];
    r.rate = r.rate * f[6];
    return r;
}

void bmiCourse(double rate, double initialBmi, double month[6])
{
    for (int t = 1; t <= 6; ++t)
        month[t - 1] = initialBmi * exp(rate * double(t));
}
