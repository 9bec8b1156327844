// The one window of talvo that its fit test opens.
#include "textfitwindows.h"

#include "mainwindow.h"

const QList<WindowCase> &windowCases()
{
    static const QList<WindowCase> cases = {
        {"talvo", makeWindow<MainWindow>()},
    };
    return cases;
}

const int pictureButtons = 0;
