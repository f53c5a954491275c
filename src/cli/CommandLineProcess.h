#pragma once

// The process's side of the command line: it reads the arguments on a core
// application object of its own, prints the parser's texts, runs the mode
// named (CommandRun.h) on standard output and standard error, and checks
// that the output was written.

#include "CommandLine.h"

// Reads the process's command line in the program's language
// (ProgramLanguage.h), prints the outcome's texts to standard output and
// standard error, runs the mode if one is named and gives the outcome. The
// arguments are left unchanged for the application object of the window.
TCommandLineOutcome ReadCommandLine(int argc, char** argv);
