#include "PlotScale.h"

#include <algorithm>
#include <cmath>

namespace {

// Round steps of an angle beyond ten degrees: a right angle's divisions.
constexpr double DegreeSteps[] = { 15, 30, 45, 90 };

double PlainStep(double span, int maxSteps)
{
    const double least = span / maxSteps;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;; power *= 10)
        for (const double mantissa : { 1.0, 2.0, 5.0 })
            if (mantissa * power >= least * (1 - 1e-12))
                return mantissa * power;
}

} // namespace

double TickStep(double span, int maxSteps, TAxisUnit unit)
{
    maxSteps = std::max(maxSteps, 1);
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double plain = PlainStep(span, maxSteps);
    if (unit != TAxisUnit::Degrees || plain <= 10)
        return plain;
    for (const double step : DegreeSteps)
        if (step * maxSteps >= span * (1 - 1e-12))
            return std::min(step, plain);
    return plain;
}

int StepsForLength(double pixels, double spacing)
{
    return std::max(2, static_cast<int>(pixels / spacing));
}

int TickDecimals(double step)
{
    if (!(step > 0) || step >= 1)
        return 0;
    return static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

TAxisRange WholeSteps(TAxisRange range, double step)
{
    // The ends already on a step stay, though the division rounds a little.
    const auto steps = [step](double value) { return value / step; };
    const double low = std::floor(steps(range.Low) + 1e-9);
    const double high = std::ceil(steps(range.High) - 1e-9);
    return { low * step, std::max(high, low + 1) * step };
}

void WidenToEqualScale(TAxisRange& x, TAxisRange& y, double width, double height)
{
    if (!(width > 0) || !(height > 0))
        return;
    const double perPixel = std::max(x.Span() / width, y.Span() / height);
    x.High = x.Low + perPixel * width;
    y.High = y.Low + perPixel * height;
}

TAxisRange CentredWithin(const TAxisRange& range, double span, const TAxisRange& bounds)
{
    if (span >= bounds.Span())
        return bounds;
    const double middle = (range.Low + range.High) / 2;
    TAxisRange centred { middle - span / 2, middle + span / 2 };
    if (centred.Low < bounds.Low)
        centred = { bounds.Low, bounds.Low + span };
    if (centred.High > bounds.High)
        centred = { bounds.High - span, bounds.High };
    return centred;
}
