#pragma once

// The options of the launch site on a turning body (LaunchSite.h) for
// `ballistics exact`, `sweep` and `compare`: the body's rotation period
// (--period, hours), the site's latitude (--latitude) and the throw's
// azimuth (--azimuth, degrees from north through east). Left out they are
// what the window shows after a body is chosen: its period, latitude 0 and
// azimuth 90, eastward along the spin (WindowFields). The speed and
// distance modes know no spin and refuse them.

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "RunSink.h"

void AddSiteOptions(QCommandLineParser& parser);

// The option is one of the launch site's (named without its dashes).
bool IsSiteOption(const QString& name);

// The first launch site option on the command line, if any (for a command
// that takes none).
std::optional<QString> SiteOptionSet(const QCommandLineParser& parser);

// The launch site options given, written over the fields as the window's
// fields would read them; the message of the first one that is not a
// number.
std::optional<QString> ReadSiteOptions(const QCommandLineParser& parser, TRunFields& fields);
