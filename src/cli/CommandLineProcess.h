#pragma once

// The process's side of the command line: it reads the arguments on a core
// application object of its own, prints the parser's texts, runs the mode
// named (CommandRun.h) on standard output and standard error, and checks
// that the output was written.

#include "CommandLine.h"

class QCoreApplication;

// Reads the process's command line in the user's language, prints the
// outcome's texts to standard output and standard error, runs the mode if one
// is named and gives the outcome. The arguments are left unchanged for the
// application object of the window.
TCommandLineOutcome ReadCommandLine(int argc, char** argv);

// Installs the toolkit's own texts (the parser's words, dialog buttons) in the
// user's language, where the toolkit has them.
void InstallToolkitTranslation(QCoreApplication& application);
