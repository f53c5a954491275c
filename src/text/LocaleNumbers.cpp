#include "LocaleNumbers.h"

#include <QLocale>

#include "NumberText.h"

namespace {

std::string LocaleSeparator() { return QLocale().decimalPoint().toStdString(); }

} // namespace

QString NumberText(Real value)
{
    return QString::fromStdString(FloatToText(value, LocaleSeparator()));
}

bool TextToNumber(const QString& text, Real& value)
{
    return TextToFloat(text.toStdString(), LocaleSeparator(), value);
}

QString PointNumberText(Real value) { return QString::fromStdString(FloatToText(value, ".")); }
