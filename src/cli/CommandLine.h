#pragma once

// The program's command line. It is read on a core application object before
// any window exists, so that help, the version and a wrong option are told
// without a display; with no command the window opens.

#include <QString>
#include <QStringList>

class QCoreApplication;

// Exit status of a command line the program does not understand.
constexpr int UsageErrorStatus = 2;

// What the program does after reading its command line.
struct TCommandLineOutcome {
    bool StartWindow = false; // nothing printed: the window opens
    int ExitStatus = 0;       // otherwise the program ends with this status
    QString Output;           // for standard output
    QString Errors;           // for standard error
};

// Reads the arguments (the program's path first). An application object
// must exist.
TCommandLineOutcome ParseCommandLine(const QStringList& arguments);

// Reads the process's command line on a core application object of its own,
// in the user's language, prints the outcome's texts to standard output and
// standard error and gives the outcome. The arguments are left unchanged for
// the application object of the window.
TCommandLineOutcome ReadCommandLine(int argc, char** argv);

// Installs the toolkit's own texts (the parser's words, dialog buttons) in the
// user's language, where the toolkit has them.
void InstallToolkitTranslation(QCoreApplication& application);
