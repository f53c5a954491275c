#pragma once

// Runs calculate in the background: these wait, handling the window's
// events, until the run's report is shown; what it journalled is then read
// with JournalLines.

#include <QCoreApplication>
#include <QEventLoop>

#include "JournalReading.h"
#include "MainWindow.h"

inline void WaitForRun(TMainWindow& form)
{
    while (form.RunInProgress())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

inline void RunSpeedAndWait(TMainWindow& form)
{
    form.RunSpeedMode();
    WaitForRun(form);
}

inline void RunDistanceAndWait(TMainWindow& form)
{
    form.RunDistanceMode();
    WaitForRun(form);
}
