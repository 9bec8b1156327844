// The one window of kelu that its fit test opens.
#include "textfitwindows.h"

#include "mainwindow.h"

const QList<WindowCase> &windowCases()
{
    static const QList<WindowCase> cases = {
        {"kelu", makeWindow<MainWindow>()},
    };
    return cases;
}

const int pictureButtons = 0;
