#include "OptionNumbers.h"

#include <QLocale>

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
