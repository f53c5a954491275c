#include "OptionNumbers.h"

#include <QLocale>

#include "CommandLineText.h"
#include "LocaleNumbers.h"

std::optional<QString> FieldNumberText(const QString& value)
{
    Real number = 0;
    if (TextToNumber(value, number))
        return value;
    QString withSeparator = value;
    withSeparator.replace(u'.', QLocale().decimalPoint());
    if (value.contains(u'.') && TextToNumber(withSeparator, number))
        return withSeparator;
    return std::nullopt;
}

std::optional<Real> OptionNumber(const QString& value)
{
    const std::optional<QString> text = FieldNumberText(value);
    Real number = 0;
    if (!text || !TextToNumber(*text, number))
        return std::nullopt;
    return number;
}

QString NotANumberMessage(const QString& option, const QString& value)
{
    return TCommandLineText::tr("Параметр --%1: «%2» — не число.").arg(option, value);
}
