#pragma once

// The translation context of the command line's own texts
// (TCommandLineText::tr("…")): the help, the options' descriptions and value
// names, the usage errors and the notices of the modes.

#include <QCoreApplication>

class TCommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
