#include <QStringList>
#include <gtest/gtest.h>

#include "CommandLine.h"
#include "QtPrinting.h"

namespace {

const QString Version = QStringLiteral("ballistics " BALLISTICS_VERSION "\n");
const QString HelpHint = QStringLiteral("Справка по параметрам: ballistics --help\n");

TCommandLineOutcome Parse(const QStringList& options)
{
    return ParseCommandLine(QStringList { QStringLiteral("ballistics") } + options);
}

struct TWindowCase {
    const char* name;
    QStringList options;
};

// The window opens with no option, and with the toolkit's own options,
// which its application object reads.
const TWindowCase WindowCases[] = {
    { "no option", {} },
    { "style with a separate value", { "-style", "Fusion" } },
    { "style with two dashes", { "--style=Fusion" } },
    { "platform", { "-platform", "xcb" } },
    { "right to left", { "-reverse" } },
    { "window geometry", { "-qwindowgeometry", "800x600+0+0" } },
};

TEST(CommandLine, OpensTheWindowWithNoOptionOrTheToolkitsOwn)
{
    for (const TWindowCase& c : WindowCases) {
        SCOPED_TRACE(c.name);
        const TCommandLineOutcome outcome = Parse(c.options);
        EXPECT_TRUE(outcome.StartWindow);
        EXPECT_EQ(outcome.ExitStatus, 0);
        EXPECT_EQ(outcome.Output, QString());
        EXPECT_EQ(outcome.Errors, QString());
    }
}

TEST(CommandLine, HelpListsTheOptionsAndEnds)
{
    for (const char* option : { "--help", "-h", "-help" }) {
        SCOPED_TRACE(option);
        const TCommandLineOutcome outcome = Parse({ option });
        EXPECT_FALSE(outcome.StartWindow);
        EXPECT_EQ(outcome.ExitStatus, 0);
        EXPECT_TRUE(outcome.Output.contains("Без параметров открывает окно программы."));
        EXPECT_TRUE(outcome.Output.contains("-h, --help"));
        EXPECT_TRUE(outcome.Output.contains("-v, --version"));
        EXPECT_FALSE(outcome.Output.contains("-style")) << "the toolkit's options stay hidden";
        EXPECT_EQ(outcome.Errors, QString());
    }
}

TEST(CommandLine, HelpWinsOverTheVersion)
{
    EXPECT_TRUE(Parse({ "--version", "--help" }).Output.contains("-v, --version"));
}

TEST(CommandLine, VersionIsTheProjectsAndEnds)
{
    for (const char* option : { "--version", "-v" }) {
        SCOPED_TRACE(option);
        const TCommandLineOutcome outcome = Parse({ option });
        EXPECT_FALSE(outcome.StartWindow);
        EXPECT_EQ(outcome.ExitStatus, 0);
        EXPECT_EQ(outcome.Output, Version);
        EXPECT_EQ(outcome.Errors, QString());
    }
}

struct TErrorCase {
    const char* name;
    QStringList options;
    const char* message; // the line before the hint, after the program's name
};

const TErrorCase ErrorCases[] = {
    { "unknown long option", { "--bogus" }, "Unknown option 'bogus'." },
    { "unknown single-dash word", { "-bogus" }, "Unknown option 'bogus'." },
    { "unknown letter", { "-x" }, "Unknown option 'x'." },
    { "toolkit option without its value", { "-style" }, "Missing value after '-style'." },
    { "value given to a flag", { "--version=2" }, "Unexpected value after '--version'." },
    { "help of the toolkit's options", { "--help-all" }, "Unknown option 'help-all'." },
    { "unknown command", { "fly" }, "Неизвестная команда «fly»." },
    { "file name", { "journal.txt" }, "Неизвестная команда «journal.txt»." },
    { "unknown option before help", { "--bogus", "--help" }, "Unknown option 'bogus'." },
    { "sweep of one point more than its message offers", { "sweep", "--points", "100001" },
        "Параметр --points: «100001» — нужно целое число от 2 до 100000." },
};

TEST(CommandLine, UnknownOptionsAndCommandsAreUsageErrors)
{
    for (const TErrorCase& c : ErrorCases) {
        SCOPED_TRACE(c.name);
        const TCommandLineOutcome outcome = Parse(c.options);
        EXPECT_FALSE(outcome.StartWindow);
        EXPECT_EQ(outcome.ExitStatus, UsageErrorStatus);
        EXPECT_EQ(outcome.Output, QString());
        EXPECT_EQ(outcome.Errors, "ballistics: " + QString::fromUtf8(c.message) + "\n" + HelpHint);
    }
}

struct TPointsCase {
    const char* name;
    const char* points;
};

// Every count the message of a wrong one offers is read.
const TPointsCase PointsCases[] = {
    { "the fewest", "2" },
    { "the most", "100000" },
};

TEST(CommandLine, SweepReadsTheCountsItsMessageOffers)
{
    for (const TPointsCase& c : PointsCases) {
        SCOPED_TRACE(c.name);
        const TCommandLineOutcome outcome = Parse({ "sweep", "--points", c.points });
        EXPECT_EQ(outcome.Errors, QString());
        ASSERT_TRUE(outcome.Command.has_value());
        EXPECT_EQ(outcome.Command->Sweep.Points, QString::fromUtf8(c.points).toInt());
    }
}

} // namespace
