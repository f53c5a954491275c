#pragma once

// The program's command line. It is read on a core application object before
// any window exists, so that help, the version, a wrong option and the modes
// run without a display; with no command the window opens.
//
// Data flow of a mode: options → the field texts the window would hold
// (TRunFields) → the runs → the journal or the table on standard output
// (CommandRun.h). The process reads, prints and runs in CommandLineProcess.h.

#include <QString>
#include <QStringList>
#include <optional>

#include "Command.h"

// What the program does after reading its command line.
struct TCommandLineOutcome {
    bool StartWindow = false; // nothing printed: the window opens
    int ExitStatus = 0;       // otherwise the program ends with this status
    QString Output;           // for standard output
    QString Errors;           // for standard error
    // A mode to run; ExitStatus then comes from the run.
    std::optional<TCommand> Command;
};

// Reads the arguments (the program's path first). An application object
// must exist. Numbers are read in the locale's separator or with a point.
TCommandLineOutcome ParseCommandLine(const QStringList& arguments);
