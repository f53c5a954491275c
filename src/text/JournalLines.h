#pragma once

// The texts of the journal's lines, as the runs, the window and the command
// line write them: value lines, the separator, the opening line, and the
// line breaks the journal keeps ('\n' only).

#include <QString>

#include "Real.h"

class QDateTime;

// The journal's separator: 40 minus signs.
QString SeparatorLine();

// caption + " = " + the number text of value in the user's locale.
QString ValueLine(const QString& caption, Real value);

// The text with CR LF and every lone CR turned into '\n'.
QString WithLineFeeds(QString text);

// "Журнал открыт: " with the locale's short date and long time of moment;
// the time is left out at exactly midnight.
QString JournalOpeningLine(const QDateTime& moment);
