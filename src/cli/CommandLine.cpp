#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "BodyCatalogue.h"
#include "Integration.h"
#include "Commands.h"
#include "Comparison.h"
#include "OptionNumbers.h"
#include "RunChecks.h"

namespace {

const QString ProgramName = QStringLiteral("ballistics");
const QString ProgramVersion = QStringLiteral(BALLISTICS_VERSION);

const QString Description = QStringLiteral(
    "Баллистика: простейшие баллистические расчёты на астероидах, карликовых планетах,\n"
    "Луне и Земле. Без параметров открывает окно программы.\n"
    "\n"
    "Команды (окно не открывается, дисплей не нужен):\n"
    "  speed     полёт с заданной скоростью пуска; печатает журнал расчёта\n"
    "  distance  скорость пуска для заданной дальности; печатает журнал расчёта\n"
    "  compare   тот же бросок на каждом теле каталога (и на теле, заданном\n"
    "            параметрами --mass и --radius); печатает таблицу CSV\n"
    "  exact     полёт speed (с --range — поиск distance) рядом с точным решением\n"
    "            той же модели и полётом над шаровым телом; печатает таблицу CSV\n"
    "  sweep     полёты speed при ряде углов (--over speed: скоростей) пуска рядом\n"
    "            с полётами над шаровым телом; печатает таблицу CSV, а наибольшую\n"
    "            дальность каждой модели и её угол — в стандартный поток ошибок\n"
    "Параметр, которого нет в командной строке, берётся таким, каким его\n"
    "показывает окно после выбора тела (первого, если --body не задан).\n"
    "Числа пишутся с десятичным разделителем языка пользователя или с точкой.\n"
    "Сообщения о значениях вне допуска выводятся в стандартный поток ошибок.\n"
    "\n"
    "Код завершения: 0 — полёт рассчитан (compare: таблица рассчитана,\n"
    "sweep: рассчитан хотя бы один полёт ряда), 1 — полёт или поиск скорости\n"
    "не удался (sweep: ни один полёт ряда) или результат не записан,\n"
    "2 — ошибка в параметрах.\n"
    "\n"
    "Примеры:\n"
    "  ballistics speed --body Луна --angle 30 --speed 100\n"
    "  ballistics distance --body 16 --range 20000 --contact -50\n"
    "  ballistics compare --speed 40 > сравнение.csv\n"
    "  ballistics exact --speed 200 --angle 60\n"
    "  ballistics sweep --speed 200 --points 179 > углы.csv\n"
    "  ballistics sweep --over speed --angle 30 --from 10 --to 200");

const QString CommandName = QStringLiteral("команда");

// The request texts the window shows at start-up and keeps (speed, range)
// or restores (angle, contact height) when a body is chosen.
const QString WindowAngle = QStringLiteral("45");
const QString WindowContactHeight = QStringLiteral("0");
const QString WindowSpeed = QStringLiteral("50");
const QString WindowRange = QStringLiteral("5000");

struct TCommandName {
    const char* Name;
    TCommandKind Kind;
};

constexpr TCommandName CommandNames[] = {
    { "speed", TCommandKind::Speed },
    { "distance", TCommandKind::Distance },
    { "compare", TCommandKind::Compare },
    { "exact", TCommandKind::Exact },
    { "sweep", TCommandKind::Sweep },
};

// The options that stand for the window's number fields.
struct TNumberOption {
    const char* Name;
    const char* ValueName;
    const char* Description;
    QString TRunFields::*Field;
};

const TNumberOption NumberOptions[] = {
    { "mass", "кг", "Масса тела (кг.) вместо значения из каталога.", &TRunFields::Mass },
    { "radius", "м", "Средний радиус тела (м.) вместо значения из каталога.", &TRunFields::Radius },
    { "tolerance", "%",
        "Толерантность для выбора длительности участка (%); по умолчанию значение тела из "
        "каталога. В compare применяется ко всем телам.",
        &TRunFields::Tolerance },
    { "angle", "град", "Угол пуска (град.); по умолчанию 45.", &TRunFields::Angle },
    { "speed", "м/с",
        "Скорость пуска (м./сек.) для speed, compare, exact и sweep; по умолчанию 50.",
        &TRunFields::RequestedSpeed },
    { "range", "м", "Дальность полёта (м.) для distance и exact; по умолчанию 5000.",
        &TRunFields::RequestedRange },
    { "contact", "м", "Высота контакта относительно точки пуска (м.); по умолчанию 0.",
        &TRunFields::ContactHeight },
};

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

void AddModeOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(CommandName,
        QStringLiteral("speed, distance, compare, exact или sweep; без команды открывается окно."),
        QStringLiteral("[команда]"));
    parser.addOption({ QStringLiteral("body"),
        QStringLiteral("Тело: название из списка каталога (пробел в начале можно не писать) "
                       "или его номер в списке, от 1 до %1; по умолчанию первое.")
            .arg(CatalogueSize),
        QStringLiteral("тело") });
    for (const TNumberOption& option : NumberOptions)
        parser.addOption({ QString::fromLatin1(option.Name), QString::fromUtf8(option.Description),
            QString::fromUtf8(option.ValueName) });
    AddSweepOptions(parser);
}

// The catalogue after the options, so that --body can be given either way.
QString CatalogueHelp()
{
    QString text = QStringLiteral("\nТела каталога (--body):\n");
    for (int index = 0; index < CatalogueSize; ++index)
        text += QStringLiteral("  %1  %2\n")
                    .arg(index + 1, 2)
                    .arg(QString::fromStdString(Catalogue[index].Name).trimmed());
    return text;
}

TCommandLineOutcome Finished(const QString& output)
{
    return { .StartWindow = false, .ExitStatus = 0, .Output = output, .Errors = {}, .Command = {} };
}

TCommandLineOutcome UsageError(const QString& message)
{
    const QString errors
        = QStringLiteral("%1: %2\nСправка по параметрам: %1 --help\n").arg(ProgramName, message);
    return { .StartWindow = false,
        .ExitStatus = UsageErrorStatus,
        .Output = {},
        .Errors = errors,
        .Command = {} };
}

TCommandLineOutcome StartWindow()
{
    return { .StartWindow = true, .ExitStatus = 0, .Output = {}, .Errors = {}, .Command = {} };
}

std::optional<TCommandKind> CommandKind(const QString& name)
{
    for (const auto& [commandName, kind] : CommandNames)
        if (name == QLatin1StringView(commandName))
            return kind;
    return std::nullopt;
}

// The catalogue index of a name as the list shows it (the leading blank and
// the letter case aside) or of a number from 1; -1 for neither.
int BodyIndex(const QString& value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= CatalogueSize ? number - 1 : -1;
    for (int index = 0; index < CatalogueSize; ++index)
        if (QString::fromStdString(Catalogue[index].Name)
                .trimmed()
                .compare(value.trimmed(), Qt::CaseInsensitive)
            == 0)
            return index;
    return -1;
}

// The option named that does not belong to the command, if any.
std::optional<QString> ForeignOption(const QCommandLineParser& parser, TCommandKind kind)
{
    if (kind != TCommandKind::Sweep)
        if (const auto sweepOption = SweepOptionSet(parser))
            return sweepOption;
    // exact runs the speed mode, or with --range the distance mode, which
    // finds the speed itself.
    if (kind == TCommandKind::Exact)
        return parser.isSet(QStringLiteral("range")) && parser.isSet(QStringLiteral("speed"))
            ? std::optional(QStringLiteral("speed"))
            : std::nullopt;
    const QString foreign
        = kind == TCommandKind::Distance ? QStringLiteral("speed") : QStringLiteral("range");
    if (parser.isSet(foreign))
        return foreign;
    return std::nullopt;
}

QString CommandText(TCommandKind kind)
{
    for (const auto& [name, commandKind] : CommandNames)
        if (commandKind == kind)
            return QString::fromLatin1(name);
    return {};
}

// The command and its fields from the options, or the usage error.
TCommandLineOutcome ModeOutcome(const QCommandLineParser& parser, TCommandKind kind)
{
    if (const auto foreign = ForeignOption(parser, kind))
        return UsageError(QStringLiteral("Параметр --%1 не относится к команде %2.")
                              .arg(*foreign, CommandText(kind)));
    int bodyIndex = 0;
    if (parser.isSet(QStringLiteral("body"))) {
        const QString body = parser.value(QStringLiteral("body"));
        bodyIndex = BodyIndex(body);
        if (bodyIndex < 0)
            return UsageError(QStringLiteral("Параметр --body: нет тела «%1»; нужно название из "
                                             "списка каталога или номер от 1 до %2.")
                                  .arg(body)
                                  .arg(CatalogueSize));
    }
    TCommand command { .Kind = kind,
        .Fields = WindowFields(bodyIndex),
        .ToleranceForAll = {},
        .ExactForRange = false,
        .Sweep = {} };
    for (const TNumberOption& option : NumberOptions) {
        const QString name = QString::fromLatin1(option.Name);
        if (!parser.isSet(name))
            continue;
        const QString value = parser.value(name);
        const std::optional<QString> text = FieldNumberText(value);
        if (!text)
            return UsageError(QStringLiteral("Параметр --%1: «%2» — не число.").arg(name, value));
        command.Fields.*option.Field = *text;
    }
    if (kind == TCommandKind::Compare && parser.isSet(QStringLiteral("tolerance")))
        command.ToleranceForAll = command.Fields.Tolerance;
    command.ExactForRange = kind == TCommandKind::Exact && parser.isSet(QStringLiteral("range"));
    if (kind == TCommandKind::Sweep) {
        const TSweepOptionsRead sweep = ReadSweepOptions(parser);
        if (sweep.Error)
            return UsageError(*sweep.Error);
        command.Sweep = sweep.Options;
    }
    TCommandLineOutcome outcome = Finished({});
    outcome.Command = command;
    return outcome;
}

// The commands that take an option of the modes, for the message that
// names them.
QString CommandsOfOption(const QString& option)
{
    if (IsSweepOption(option))
        return QStringLiteral("sweep");
    return QStringLiteral("speed, distance, compare, exact или sweep");
}

// A mode's option without a mode, if any.
std::optional<QString> ModeOptionWithoutCommand(const QCommandLineParser& parser)
{
    if (const auto sweepOption = SweepOptionSet(parser))
        return sweepOption;
    if (parser.isSet(QStringLiteral("body")))
        return QStringLiteral("body");
    for (const TNumberOption& option : NumberOptions)
        if (parser.isSet(QString::fromLatin1(option.Name)))
            return QString::fromLatin1(option.Name);
    return std::nullopt;
}

} // namespace

TRunFields WindowFields(int bodyIndex)
{
    TRunFields request;
    request.Angle = WindowAngle;
    request.ContactHeight = WindowContactHeight;
    request.RequestedSpeed = WindowSpeed;
    request.RequestedRange = WindowRange;
    return CatalogueFields(bodyIndex, request);
}

TCommandLineOutcome ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    // "-style fusion" as the toolkit writes its options, not "-s -t -y ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = AddHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    AddModeOptions(parser);
    AddToolkitOptions(parser);

    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(help))
        return Finished(parser.helpText() + CatalogueHelp());
    if (parser.isSet(version))
        return Finished(ProgramName + u' ' + ProgramVersion + u'\n');
    const QStringList commands = parser.positionalArguments();
    if (commands.isEmpty()) {
        if (const auto option = ModeOptionWithoutCommand(parser))
            return UsageError(QStringLiteral("Параметр --%1 действует только с командой %2.")
                                  .arg(*option, CommandsOfOption(*option)));
        return StartWindow();
    }
    const std::optional<TCommandKind> kind = CommandKind(commands.constFirst());
    if (!kind)
        return UsageError(QStringLiteral("Неизвестная команда «%1».").arg(commands.constFirst()));
    if (commands.size() > 1)
        return UsageError(QStringLiteral("Лишний аргумент «%1».").arg(commands.at(1)));
    return ModeOutcome(parser, *kind);
}

namespace {

// A journal or table that did not reach standard output (a full disk, a
// closed pipe) must not pass for printed: scripts go by the exit status.
void ReportLostOutput(TCommandLineOutcome& outcome)
{
    errno = 0;
    const bool lost = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!lost)
        return;
    QString message
        = QStringLiteral("ballistics: не удалось записать результат в стандартный вывод");
    if (errno == ENOSPC)
        message += QStringLiteral(": недостаточно места на диске");
    std::fputs((message + u'\n').toUtf8().constData(), stderr);
    outcome.ExitStatus = OutputLostStatus;
}

} // namespace

TCommandLineOutcome ReadCommandLine(int argc, char** argv)
{
    // The core application object may take arguments out of the array it is
    // given; the window's application object needs them all.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication application(count, arguments.data());
    InstallToolkitTranslation(application);

    TCommandLineOutcome outcome = ParseCommandLine(QCoreApplication::arguments());
    std::fputs(outcome.Output.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.Errors.toLocal8Bit().constData(), stderr);
    if (outcome.Command) {
        const TCommandPrinter printer {
            [](const QString& text) { std::fputs(text.toUtf8().constData(), stdout); },
            [](const QString& text) {
                std::fflush(stdout);
                std::fputs(text.toUtf8().constData(), stderr);
            },
        };
        outcome.ExitStatus = RunCommand(*outcome.Command, printer);
    }
    ReportLostOutput(outcome);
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
