#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace {

const QString ProgramName = QStringLiteral("ballistics");
const QString ProgramVersion = QStringLiteral(BALLISTICS_VERSION);

const QString Description = QStringLiteral(
    "Баллистика: простейшие баллистические расчёты на астероидах, карликовых планетах,\n"
    "Луне и Земле. Без параметров открывает окно программы.");

// Options that the toolkit's application object of the window reads itself
// (platform, style, window geometry and the like). The parser lets them
// through without listing them in the help.
struct TToolkitOption {
    const char* Name;
    bool TakesValue;
};

constexpr TToolkitOption ToolkitOptions[] = {
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qwindowgeometry", true },
    { "qwindowicon", true },
    { "qwindowtitle", true },
    { "session", true },
    { "display", true },
    { "geometry", true },
    { "style", true },
    { "stylesheet", true },
    { "reverse", false },
    { "widgetcount", false },
};

void AddToolkitOptions(QCommandLineParser& parser)
{
    for (const auto& [name, takesValue] : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        if (takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The help option without the toolkit's --help-all: the toolkit's options
// above are those of the window, which a core application cannot list. The
// description is the toolkit's own, so its translation applies.
QCommandLineOption AddHelpOption(QCommandLineParser& parser)
{
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    return help;
}

TCommandLineOutcome Finished(const QString& output)
{
    return { .StartWindow = false, .ExitStatus = 0, .Output = output, .Errors = {} };
}

TCommandLineOutcome UsageError(const QString& message)
{
    const QString errors
        = QStringLiteral("%1: %2\nСправка по параметрам: %1 --help\n").arg(ProgramName, message);
    return { .StartWindow = false, .ExitStatus = UsageErrorStatus, .Output = {}, .Errors = errors };
}

} // namespace

TCommandLineOutcome ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    // "-style fusion" as the toolkit writes its options, not "-s -t -y ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = AddHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    AddToolkitOptions(parser);

    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(help))
        return Finished(parser.helpText());
    if (parser.isSet(version))
        return Finished(ProgramName + u' ' + ProgramVersion + u'\n');
    const QStringList commands = parser.positionalArguments();
    if (!commands.isEmpty())
        return UsageError(QStringLiteral("Неизвестная команда «%1».").arg(commands.constFirst()));
    return { .StartWindow = true, .ExitStatus = 0, .Output = {}, .Errors = {} };
}

TCommandLineOutcome ReadCommandLine(int argc, char** argv)
{
    // The core application object may take arguments out of the array it is
    // given; the window's application object needs them all.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication application(count, arguments.data());
    InstallToolkitTranslation(application);

    const TCommandLineOutcome outcome = ParseCommandLine(QCoreApplication::arguments());
    std::fputs(outcome.Output.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.Errors.toLocal8Bit().constData(), stderr);
    return outcome;
}

void InstallToolkitTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
