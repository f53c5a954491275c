#include "CaptionNumbers.h"

#include <QLocale>
#include <charconv>
#include <string>

QString FixedText(Real value, int decimals)
{
    // Room for the longest fixed-point form of an 80-bit real.
    std::string text(5000, '\0');
    const auto result = std::to_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(result.ptr - text.data());
    // A value that rounds to zero reads as zero, without a minus sign.
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return QString::fromStdString(text).trimmed().replace(
        QLatin1Char('.'), QLocale().decimalPoint());
}

QString FormatValue(const QString& caption, Real value)
{
    return caption + QStringLiteral(" = ") + FixedText(value, 4);
}
