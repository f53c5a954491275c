#pragma once

// The scale of a plot's axis: ticks at round numbers (1, 2 or 5 times a
// power of ten; an angle also at 15, 30 or 45 degrees) at every zoom, as
// many as the axis's length in pixels holds, with as many decimals in their
// labels as the step needs; ranges widened to whole steps; and the ranges
// of a plot drawn at equal scale, a metre as long across as up.

enum class TAxisUnit { Plain, Degrees };

struct TAxisRange {
    double Low = 0;
    double High = 1;

    double Span() const { return High - Low; }
    bool operator==(const TAxisRange&) const = default;
};

// The least round step that cuts span into at most maxSteps steps.
double TickStep(double span, int maxSteps, TAxisUnit unit = TAxisUnit::Plain);

// The steps that an axis of that many pixels shows: about one label per
// spacing pixels, at least two.
int StepsForLength(double pixels, double spacing);

// The decimals a tick label needs for ticks at multiples of step.
int TickDecimals(double step);

// The range widened outwards to whole multiples of step.
TAxisRange WholeSteps(TAxisRange range, double step);

// The ranges widened so that a unit spans as many pixels across as up in a
// plot area of width by height pixels; each widens away from its low end,
// the low ends stay.
void WidenToEqualScale(TAxisRange& x, TAxisRange& y, double width, double height);

// range widened (or narrowed) to span about its own middle, then moved
// inside bounds (and cut to them when larger).
TAxisRange CentredWithin(const TAxisRange& range, double span, const TAxisRange& bounds);
