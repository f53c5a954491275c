#include "SweepPlotView.h"

#include <QChart>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>
#include <utility>

namespace {

// About one tick label per this many pixels along each axis.
constexpr double PixelsPerTickAcross = 60;
constexpr double PixelsPerTickUp = 35;
// The whole plot ends at a whole step of about a tenth of the data's span.
constexpr int StepsToWhole = 10;

// After this many changes of the plot area without a change of the view's
// size or a user's action, the whole plot is no longer refitted: a label
// that widens and narrows the plot in turn cannot start an endless round.
constexpr int MostFittingPasses = 4;

QString ShortNumberText(qreal value) { return QLocale().toString(value, 'g', 7); }

TAxisRange RangeOf(const QValueAxis& axis) { return { axis.min(), axis.max() }; }

// The step for the axis's length: about one label per spacing pixels, or
// per label's width and a gap across, where labels are wide.
double TickStepFor(const QValueAxis& axis, double pixels, double spacing, TAxisUnit unit,
    Qt::Orientation orientation)
{
    const double span = axis.max() - axis.min();
    double step = TickStep(span, StepsForLength(pixels, spacing), unit);
    if (orientation == Qt::Vertical)
        return step;
    const QFontMetrics metrics(axis.labelsFont());
    const double widest = std::max(std::abs(axis.min()), std::abs(axis.max()));
    const QString label = QLocale().toString(-widest, 'f', TickDecimals(step));
    const double across = metrics.horizontalAdvance(label) + metrics.averageCharWidth() * 2;
    if (across > spacing)
        step = TickStep(span, StepsForLength(pixels, across), unit);
    return step;
}

void SetTicks(QValueAxis& axis, double step)
{
    const QString format = QStringLiteral("%.%1f").arg(TickDecimals(step));
    if (axis.tickType() != QValueAxis::TicksDynamic)
        axis.setTickType(QValueAxis::TicksDynamic);
    if (axis.tickAnchor() != 0)
        axis.setTickAnchor(0);
    if (axis.tickInterval() != step)
        axis.setTickInterval(step);
    if (axis.labelFormat() != format)
        axis.setLabelFormat(format);
    if (axis.minorTickCount() != 0)
        axis.setMinorTickCount(0);
}

} // namespace

TSweepPlotView::TSweepPlotView(const QString& name, const QString& description)
    : QChartView(new QChart)
{
    DressSweepView(*this, name, description);
    setRubberBand(QChartView::RectangleRubberBand);
    connect(chart(), &QChart::plotAreaChanged, this, &TSweepPlotView::FollowPlotArea);
}

void TSweepPlotView::SetAxes(const TPlotAxes& drawn)
{
    axes = drawn;
    xAxis = drawn.X;
    yAxis = drawn.Y;
    for (QValueAxis* axis : { drawn.X, drawn.Y })
        connect(axis, &QValueAxis::rangeChanged, this, &TSweepPlotView::UpdateTicks);
    ShowWhole();
}

void TSweepPlotView::SetEqualScale(bool equal)
{
    equalScale = equal;
    ShowWhole();
}

void TSweepPlotView::ShowWhole()
{
    fittingPasses = 0;
    zoomed = false;
    FitWhole();
    ShowRanges(wholeX, wholeY);
}

void TSweepPlotView::ZoomOut()
{
    if (!xAxis || !yAxis)
        return;
    fittingPasses = 0;
    const TAxisRange x = RangeOf(*xAxis);
    const TAxisRange y = RangeOf(*yAxis);
    const TAxisRange wider = CentredWithin(x, 2 * x.Span(), wholeX);
    const TAxisRange higher = CentredWithin(y, 2 * y.Span(), wholeY);
    zoomed = !(wider == wholeX && higher == wholeY);
    ShowRanges(wider, higher);
}

// The data's ranges, widened to whole steps of a tenth or so (or, at equal
// scale, to the plot area's shape).
void TSweepPlotView::FitWhole()
{
    const QRectF area = chart()->plotArea();
    TAxisRange x = axes.XData;
    TAxisRange y = axes.YData;
    if (equalScale) {
        WidenToEqualScale(x, y, area.width(), area.height());
    } else {
        if (!axes.ExactX)
            x = WholeSteps(x, TickStep(x.Span(), StepsToWhole, axes.XUnit));
        y = WholeSteps(y, TickStep(y.Span(), StepsToWhole));
    }
    wholeX = x;
    wholeY = y;
}

// The chart lays itself out again as an axis's range (and so its labels)
// changes: a change of the plot area meanwhile is followed once both
// ranges are set, not between them.
void TSweepPlotView::ShowRanges(TAxisRange x, TAxisRange y)
{
    if (!xAxis || !yAxis)
        return;
    settingRanges = true;
    xAxis->setRange(x.Low, x.High);
    yAxis->setRange(y.Low, y.High);
    UpdateTicks();
    settingRanges = false;
    if (std::exchange(plotAreaChangedMeanwhile, false))
        FollowPlotArea();
}

// A zoomed view stays inside the whole plot, and at equal scale its
// narrower side widens about its middle.
void TSweepPlotView::KeepZoomWithinWhole()
{
    if (!xAxis || !yAxis)
        return;
    TAxisRange x = RangeOf(*xAxis);
    TAxisRange y = RangeOf(*yAxis);
    double across = x.Span();
    double up = y.Span();
    const QRectF area = chart()->plotArea();
    if (equalScale && area.width() > 0 && area.height() > 0) {
        const double perPixel = std::max(across / area.width(), up / area.height());
        across = perPixel * area.width();
        up = perPixel * area.height();
    }
    ShowRanges(CentredWithin(x, across, wholeX), CentredWithin(y, up, wholeY));
}

void TSweepPlotView::UpdateTicks()
{
    const QRectF area = chart()->plotArea();
    if (xAxis)
        SetTicks(*xAxis,
            TickStepFor(*xAxis, area.width(), PixelsPerTickAcross, axes.XUnit, Qt::Horizontal));
    if (yAxis)
        SetTicks(*yAxis,
            TickStepFor(*yAxis, area.height(), PixelsPerTickUp, TAxisUnit::Plain, Qt::Vertical));
}

// The plot area follows the view's size and the labels' widths: the whole
// plot is fitted to it again, a zoom kept inside it.
void TSweepPlotView::FollowPlotArea()
{
    if (!xAxis || !yAxis)
        return;
    if (settingRanges) {
        plotAreaChangedMeanwhile = true;
        return;
    }
    if (++fittingPasses > MostFittingPasses) {
        UpdateTicks();
        return;
    }
    FitWhole();
    if (zoomed)
        KeepZoomWithinWhole();
    else if (!(RangeOf(*xAxis) == wholeX && RangeOf(*yAxis) == wholeY))
        ShowRanges(wholeX, wholeY);
    else
        UpdateTicks();
}

std::optional<TPointedValue> TSweepPlotView::PointNear(QPointF position) const
{
    return NearestPoint(*this, position, PointingRadius);
}

QString TSweepPlotView::ValuesText(const TPointedValue& pointed) const
{
    // A title written on two lines is one line here.
    const auto title = [](const QValueAxis* axis) {
        return axis
            ? QString(axis->titleText()).replace(QStringLiteral("<br>"), QStringLiteral(" "))
            : QString();
    };
    const QString xTitle = title(xAxis);
    const QString yTitle = title(yAxis);
    return QStringLiteral("%1\n%2: %3\n%4: %5")
        .arg(pointed.Series->name(), xTitle, ShortNumberText(pointed.Value.x()), yTitle,
            ShortNumberText(pointed.Value.y()));
}

void TSweepPlotView::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    ShowPointedValues(*this, *event, PointNear(event->position()),
        [this](const TPointedValue& pointed) { return ValuesText(pointed); });
}

// The right button zooms out within the whole plot; a frame drawn with the
// left one zooms in (the chart view's own zoom), kept inside it too.
void TSweepPlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        ZoomOut();
        event->accept();
        return;
    }
    const TAxisRange x = xAxis ? RangeOf(*xAxis) : TAxisRange();
    const TAxisRange y = yAxis ? RangeOf(*yAxis) : TAxisRange();
    // The plot area may change while the chart zooms (its labels change):
    // the whole plot is fitted again after the zoom, not midway.
    settingRanges = true;
    QChartView::mouseReleaseEvent(event);
    settingRanges = false;
    const bool areaChanged = std::exchange(plotAreaChangedMeanwhile, false);
    if (!xAxis || !yAxis || (RangeOf(*xAxis) == x && RangeOf(*yAxis) == y)) {
        if (areaChanged)
            FollowPlotArea();
        return;
    }
    fittingPasses = 0;
    zoomed = true;
    FitWhole();
    KeepZoomWithinWhole();
}

void TSweepPlotView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

void TSweepPlotView::resizeEvent(QResizeEvent* event)
{
    fittingPasses = 0;
    QChartView::resizeEvent(event);
}
