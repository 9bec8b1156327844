#ifndef BMIMODEL_H
#define BMIMODEL_H

// The seven scale scores that set the monthly rate of the course.
struct BmiScales
{
    double restrainedEating; // RES, 1 to 5
    double emotionalEating; // EM, 1 to 5
    double externalEating; // EXT, 1 to 5
    double personalStandards; // PS, 7 to 35
    double concernOverMistakes; // MD, 13 to 65
    double bodyImageDissatisfaction; // BOD, 1 to 55
    double alexithymia; // TAS, 30 to 110
};

// The seven terms A to G, their factors fA to fG and the monthly rate L.
struct BmiRate
{
    double term[7];
    double factor[7];
    double rate;
};

BmiRate bmiRate(const BmiScales &scales);

// The predicted body mass index at the end of months 1 to 6, month 1 first.
void bmiCourse(double rate, double initialBmi, double month[6]);

#endif // BMIMODEL_H
