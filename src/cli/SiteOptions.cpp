#include "SiteOptions.h"

#include <QCoreApplication>

#include "OptionNumbers.h"

namespace {

struct TSiteOption {
    const char* Name;
    QString TRunFields::*Field;
};

constexpr TSiteOption SiteOptionTable[] = {
    { "period", &TRunFields::RotationPeriod },
    { "latitude", &TRunFields::Latitude },
    { "azimuth", &TRunFields::Azimuth },
};

} // namespace

void AddSiteOptions(QCommandLineParser& parser)
{
    parser.addOption({ QStringLiteral("period"),
        QCoreApplication::translate("SiteOptions",
            "Период вращения тела (ч.) для compare, exact и sweep; по умолчанию период "
            "тела из каталога. В compare применяется ко всем телам."),
        QCoreApplication::translate("SiteOptions", "ч") });
    parser.addOption({ QStringLiteral("latitude"),
        QCoreApplication::translate("SiteOptions",
            "Широта точки пуска (град.), от -90 до 90, для compare, exact и sweep; по "
            "умолчанию 0."),
        QCoreApplication::translate("SiteOptions", "град") });
    parser.addOption({ QStringLiteral("azimuth"),
        QCoreApplication::translate("SiteOptions",
            "Азимут пуска (град.), от 0 до 360 от севера через восток (90 — на восток, "
            "по вращению тела), для compare, exact и sweep; по умолчанию 90."),
        QCoreApplication::translate("SiteOptions", "град") });
}

bool IsSiteOption(const QString& name)
{
    for (const TSiteOption& option : SiteOptionTable)
        if (name == QLatin1StringView(option.Name))
            return true;
    return false;
}

std::optional<QString> SiteOptionSet(const QCommandLineParser& parser)
{
    for (const TSiteOption& option : SiteOptionTable)
        if (parser.isSet(QString::fromLatin1(option.Name)))
            return QString::fromLatin1(option.Name);
    return std::nullopt;
}

std::optional<QString> ReadSiteOptions(const QCommandLineParser& parser, TRunFields& fields)
{
    return ReadFieldOptions(parser, std::span<const TSiteOption>(SiteOptionTable), fields);
}
