#ifndef QUESTIONNAIREFACTORY_H
#define QUESTIONNAIREFACTORY_H

#include <QString>

#include <memory>

class QDialog;

// A new questionnaire of voran, made as voran makes it: of the class named
// ("Dialog", "Dialog_mps", "Dialog_bod" or "Dialog_kelu"), without a parent,
// and where the class has subscales, set up with type and an empty title.
// Null for any other name.
std::unique_ptr<QDialog> makeQuestionnaire(const QString &className, int type = 0);

#endif // QUESTIONNAIREFACTORY_H
