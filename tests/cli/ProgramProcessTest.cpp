// The built program started as a user starts it from a terminal with no
// display: no X or Wayland display and no platform chosen in the environment.
// Help, the version and a wrong option must work there, since they open no
// window.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include "QtPrinting.h"

namespace {

struct TRun {
    int exitStatus = -1;
    QString output;
    QString errors;
};

QProcessEnvironment NoDisplay(const QString& language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList unset { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
        "LC_MESSAGES" };
    for (const QString& name : unset)
        environment.remove(name);
    environment.insert(QStringLiteral("LANG"), language);
    return environment;
}

TRun RunProgram(const QStringList& arguments, const QString& language = QStringLiteral("C.UTF-8"))
{
    QProcess program;
    program.setProcessEnvironment(NoDisplay(language));
    program.start(QStringLiteral(BALLISTICS_PROGRAM), arguments);
    const bool finished = program.waitForFinished(30000);
    EXPECT_TRUE(finished) << "the program did not end";
    if (!finished)
        program.kill();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return { program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
        QString::fromUtf8(program.readAllStandardError()) };
}

TEST(ProgramProcess, HelpPrintsWithoutADisplay)
{
    const TRun run = RunProgram({ "--help" });
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.output.startsWith("Usage: ")) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Displays version information."));
    EXPECT_EQ(run.errors, QString());
}

TEST(ProgramProcess, VersionPrintsWithoutADisplay)
{
    const TRun run = RunProgram({ "--version" });
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "ballistics " BALLISTICS_VERSION "\n");
    EXPECT_EQ(run.errors, QString());
}

TEST(ProgramProcess, UnknownOptionEndsWithStatusTwo)
{
    const TRun run = RunProgram({ "--bogus" });
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, QString());
    EXPECT_EQ(run.errors,
        "ballistics: Unknown option 'bogus'.\nСправка по параметрам: ballistics --help\n");
}

// The parser's own words come from the toolkit's translation of the user's
// language; the program's own texts are Russian in every language.
TEST(ProgramProcess, ParserWordsFollowTheUsersLanguage)
{
    const QString russian = QStringLiteral("ru_RU.UTF-8");
    const TRun help = RunProgram({ "--help" }, russian);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.output.startsWith("Использование: ")) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains("Без параметров открывает окно программы."));

    const TRun error = RunProgram({ "--bogus" }, russian);
    EXPECT_EQ(error.exitStatus, 2);
    EXPECT_EQ(error.errors,
        "ballistics: Неизвестный параметр «bogus».\nСправка по параметрам: ballistics --help\n");
}

} // namespace
