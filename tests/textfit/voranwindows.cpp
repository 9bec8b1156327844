// The windows of voran that its fit test opens: the main window, the result
// dialog and each questionnaire under each of its subscales.
#include "textfitwindows.h"

#include "dialog.h"
#include "dialog_bod.h"
#include "dialog_kelu.h"
#include "dialog_mps.h"
#include "graph.h"
#include "mainwindow.h"

const QList<WindowCase> &windowCases()
{
    static const QList<WindowCase> cases = {
        {"voran", makeWindow<MainWindow>()},
        {"graph", makeWindow<graph>()},
        {"Dialog RestrainedEating", makeWindow<Dialog>(Dialog::RestrainedEating)},
        {"Dialog EmotionalEating", makeWindow<Dialog>(Dialog::EmotionalEating)},
        {"Dialog ExternalEating", makeWindow<Dialog>(Dialog::ExternalEating)},
        {"Dialog_mps ConcernOverMistakes", makeWindow<Dialog_mps>(Dialog_mps::ConcernOverMistakes)},
        {"Dialog_mps PersonalStandards", makeWindow<Dialog_mps>(Dialog_mps::PersonalStandards)},
        {"Dialog_bod", makeWindow<Dialog_bod>()},
        {"Dialog_kelu", makeWindow<Dialog_kelu>()},
    };
    return cases;
}

// The seven questionnaire buttons.
const int pictureButtons = 7;
