/*
 * Builds a questionnaire dialog from its class name. The dialogs with subscales go through
 * withSubscale, which sets them up with a type; the others are only constructed.
 */
#include "questionnairefactory.h"

#include "dialog.h"
#include "dialog_bod.h"
#include "dialog_kelu.h"
#include "dialog_mps.h"

namespace {

// The dialog is made without a parent and set up with type and an empty title. The unique_ptr to
// the concrete class converts to one for QDialog on return.
template<class Questionnaire>
std::unique_ptr<QDialog> withSubscale(int type)
{
    auto dialog = std::make_unique<Questionnaire>(nullptr);
    dialog->setup(type, QString());
    return dialog;
}

} // namespace

// Names must match exactly; Dialog_bod and Dialog_kelu ignore type. Any other name logs a warning
// and gives null, which the caller must check.
std::unique_ptr<QDialog> makeQuestionnaire(const QString &className, int type)
{
    if (className == QLatin1String("Dialog"))
        return withSubscale<Dialog>(type);
    if (className == QLatin1String("Dialog_mps"))
        return withSubscale<Dialog_mps>(type);
    if (className == QLatin1String("Dialog_bod"))
        return std::make_unique<Dialog_bod>(nullptr);
    if (className == QLatin1String("Dialog_kelu"))
        return std::make_unique<Dialog_kelu>(nullptr);
    qWarning("no questionnaire %s", qPrintable(className));
    return nullptr;
}
