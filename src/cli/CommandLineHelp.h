#pragma once

// The texts the command line prints about itself: the description that opens
// --help, the catalogue that closes it, the version, and the pointer to the
// help under a usage error. The options' own lines come from their
// definitions (CommandOptions.h, SweepOptions.h).

#include <QString>

// What the program does, its commands, exit statuses and examples; the help
// lists the options after it.
QString HelpDescription();

// The catalogue's bodies by number, for --body, after the options.
QString CatalogueHelp();

// "ballistics VERSION" and a line break.
QString VersionText();

// The message under the program's name, then where the help is.
QString UsageErrorText(const QString& message);
