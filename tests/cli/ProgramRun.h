#pragma once

// The built program started as a user starts it from a terminal with no
// display (no X or Wayland display, no platform chosen) under the locale of
// language, and what it printed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

struct TRun {
    int exitStatus = -1;
    QString output;
    QString errors;
};

inline QProcessEnvironment NoDisplay(const QString& language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList unset { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
        "LC_MESSAGES" };
    for (const QString& name : unset)
        environment.remove(name);
    environment.insert(QStringLiteral("LANG"), language);
    return environment;
}

inline TRun RunProgram(const QStringList& arguments,
    const QString& language = QStringLiteral("C.UTF-8"), const QString& outputFile = QString())
{
    QProcess program;
    program.setProcessEnvironment(NoDisplay(language));
    if (!outputFile.isEmpty())
        program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(BALLISTICS_PROGRAM), arguments);
    const bool finished = program.waitForFinished(30000);
    EXPECT_TRUE(finished) << "the program did not end";
    if (!finished)
        program.kill();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return { program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
        QString::fromUtf8(program.readAllStandardError()) };
}
