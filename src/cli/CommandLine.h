#pragma once

// The program's command line. It is read on a core application object before
// any window exists, so that help, the version, a wrong option and the modes
// run without a display; with no command the window opens.
//
// Data flow of a mode: options → the field texts the window would hold
// (TRunFields) → the runs → the journal or the table on standard output
// (Commands.h).

#include <QString>
#include <QStringList>
#include <optional>

#include "RunSink.h"
#include "SweepOptions.h"

class QCoreApplication;

// Exit statuses: a flown run (or a computed table), a failed flight or
// search, a command line the program does not understand.
constexpr int FlownStatus = 0;
constexpr int FailedStatus = 1;
// Output that could not be written (a full disk) fails the run as well.
constexpr int OutputLostStatus = FailedStatus;
constexpr int UsageErrorStatus = 2;

enum class TCommandKind { Speed, Distance, Compare, Exact, Sweep };

// A mode to run without the window.
struct TCommand {
    TCommandKind Kind = TCommandKind::Speed;
    // The texts the window's fields would hold, options applied.
    TRunFields Fields;
    // compare with an explicit --tolerance: every row's tolerance.
    std::optional<QString> ToleranceForAll;
    // exact with --range: the distance mode instead of the speed mode.
    bool ExactForRange = false;
    // sweep: what is swept, its ends and its number of points.
    TSweepOptions Sweep;
};

// What the program does after reading its command line.
struct TCommandLineOutcome {
    bool StartWindow = false; // nothing printed: the window opens
    int ExitStatus = 0;       // otherwise the program ends with this status
    QString Output;           // for standard output
    QString Errors;           // for standard error
    // A mode to run; ExitStatus then comes from the run.
    std::optional<TCommand> Command;
};

// The fields of the window after catalogue body index is chosen, with the
// request texts it shows at start-up (angle 45, contact height 0, speed 50,
// range 5000): what an option left out stands for.
TRunFields WindowFields(int bodyIndex);

// Reads the arguments (the program's path first). An application object
// must exist. Numbers are read in the locale's separator or with a point.
TCommandLineOutcome ParseCommandLine(const QStringList& arguments);

// Reads the process's command line on a core application object of its own,
// in the user's language, prints the outcome's texts to standard output and
// standard error, runs the mode if one is named and gives the outcome. The
// arguments are left unchanged for the application object of the window.
TCommandLineOutcome ReadCommandLine(int argc, char** argv);

// Installs the toolkit's own texts (the parser's words, dialog buttons) in the
// user's language, where the toolkit has them.
void InstallToolkitTranslation(QCoreApplication& application);
