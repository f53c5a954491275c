#include "RunChecks.h"

#include <cmath>

#include "LocaleNumbers.h"

namespace {

// Relative margin by which a corrected value stands inside its range.
constexpr Real RangeMargin = 1e-10L;

} // namespace

TRangeCheck CheckRange(Real low, Real high, Real value)
{
    if (low > value)
        return { true, low, low + std::fabs(low * RangeMargin) };
    if (high < value)
        return { true, high, high - std::fabs(high * RangeMargin) };
    return { false, value, value };
}

QString RangeMessage(const QString& caption, Real shown)
{
    return TRunText::tr("Значение параметра:\r\n%1\r\nВНЕ ДОПУСКА!\r\nУстановлено значение:\r\n%2")
        .arg(caption, NumberText(shown));
}
