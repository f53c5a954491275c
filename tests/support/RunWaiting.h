#pragma once

// Runs calculate in the background: these wait, handling the window's
// events, until the run's report is shown.

#include <QCoreApplication>
#include <QEventLoop>

#include "MAIN.h"

inline void WaitForRun(TForm1& form)
{
    while (form.RunInProgress())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

inline void RunSpeedAndWait(TForm1& form)
{
    form.btnRunSpeedClick();
    WaitForRun(form);
}

inline void RunDistanceAndWait(TForm1& form)
{
    form.btnRunDistClick();
    WaitForRun(form);
}
