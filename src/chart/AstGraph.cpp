#include "AstGraph.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Image.h"
#include "Random.h"
#include "Tools.h"

namespace {

const QString CaptionFace = QStringLiteral("Tahoma");

int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A pixel offset truncated toward zero. A product beyond the 32-bit range
// (a degenerate flight) is held at its bound, and a product that is not a
// number counts as 0, so that the drawing still completes.
long long TruncateToPixels(Real product)
{
    if (std::isnan(product))
        return 0;
    const Real whole = std::trunc(product);
    if (whole > INT_MAX)
        return INT_MAX;
    if (whole < INT_MIN)
        return INT_MIN;
    return static_cast<long long>(whole);
}

// value + delta, held in the 32-bit range.
int Offset(int value, long long delta) { return ClampToInt(value + delta); }

// The value in fixed point with the given number of decimals and the
// locale's decimal separator, without blanks. (The field widths of the
// chart's formats only add leading blanks, which are removed anyway.)
QString FixedText(Real value, int decimals)
{
    // Room for the longest fixed-point form of an 80-bit real.
    std::string text(5000, '\0');
    const auto result = std::to_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(result.ptr - text.data());
    return QString::fromStdString(text).trimmed().replace(
        QLatin1Char('.'), QLocale().decimalPoint());
}

QString HeightLabel(Real height) { return FixedText(height, 2) + QStringLiteral(" (м.)"); }

} // namespace

TAstGraph::TAstGraph(TImage* image, TVtoH* flightRec)
    : Image(image)
    , FlightRec(flightRec)
    , PlotWidth(image->width() - PlotLeft - PlotRight)
    , PlotHeight(image->height() - PlotTop - PlotBottom)
{
}

Real TAstGraph::BottomLevel() const
{
    return FlightRec->ContactHeight < 0 ? FlightRec->ContactHeight : 0;
}

int TAstGraph::ImageWidth() const { return Image->width(); }

int TAstGraph::TimeToX(Real time) const
{
    return ClampToInt(TruncateToPixels(time * ScaleX) + PlotLeft);
}

int TAstGraph::HeightToY(Real height) const
{
    return ClampToInt(static_cast<long long>(PlotHeight + PlotTop)
        - TruncateToPixels((height - BottomLevel()) * ScaleY));
}

void TAstGraph::CalcScaleX()
{
    ScaleX = 0;
    const Real flightTime = FlightRec->FlightTime;
    if (flightTime != 0)
        ScaleX = std::fabs(PlotWidth / flightTime);
}

void TAstGraph::CalcScaleY()
{
    ScaleY = 0;
    const Real span = FlightRec->ApexHeight - BottomLevel();
    if (span != 0)
        ScaleY = std::fabs(PlotHeight / span);
}

void TAstGraph::SetSurfacePoint(int i, int x, int y)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Surface.size())
        return;
    Surface[i] = QPoint(x, y);
}

QString TAstGraph::FormatValue(const QString& caption, Real value) const
{
    return caption + QStringLiteral(" = ") + FixedText(value, 4);
}

void TAstGraph::DrawParameters()
{
    const TVtoH& flight = *FlightRec;
    const Real degrees = flight.LaunchAngle * 180 / Pi;
    DrawTextRow(1, 0, FormatValue(QStringLiteral("Скорость пуска (м./сек.)"), flight.LaunchSpeed),
        ChartBlack, false);
    DrawTextRow(
        1, 1, FormatValue(QStringLiteral("Угол пуска (град.)"), degrees), ChartBlack, false);
    DrawTextRow(1, 2, FormatValue(QStringLiteral("Высота контакта (м.)"), flight.ContactHeight),
        ChartBlack, false);
    DrawTextRow(2, 0, FormatValue(QStringLiteral("Высота траектории (м.)"), flight.ApexHeight),
        ChartGreen, false);
    DrawTextRow(2, 1, FormatValue(QStringLiteral("Время полета (сек.)"), flight.FlightTime),
        ChartGreen, false);
    DrawTextRow(2, 2, FormatValue(QStringLiteral("Дальность полета (м.)"), flight.Distance),
        ChartGreen, false);
}

void TAstGraph::ClearChart(const QColor& color)
{
    TCanvas& canvas = Image->Canvas();
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, Image->width(), Image->height());
}

void TAstGraph::DrawTextRow(
    int column, int row, const QString& text, const QColor& color, bool bold)
{
    const int x = std::min(column, 2) * (ImageWidth() / 3);
    TCanvas& canvas = Image->Canvas();
    canvas.SetFontBold(bold);
    canvas.SetFontColor(color);
    canvas.SetFontName(CaptionFace);
    canvas.SetFontSize(8);
    const int y
        = ClampToInt(static_cast<long long>(canvas.TextHeight(QStringLiteral("1"))) * row + 4);
    canvas.TextOut(x + 8, y, text);
}

void TAstGraph::Draw()
{
    const TVtoH& flight = *FlightRec;
    DrawTextRow(0, 0, QString::fromStdString(flight.Name), ChartBlue, true);
    if (flight.Failed > 0 || flight.Trace == nullptr)
        return;

    CalcScaleX();
    CalcScaleY();
    DrawParameters();

    TTraceList& trace = *flight.Trace;
    const int n = trace.Count;
    if (n <= 9) {
        DrawTextRow(
            0, 1, FormatValue(QStringLiteral("Слишком малое число точек!"), n), ChartRed, false);
        DrawTextRow(0, 2, QStringLiteral("Попробуйте уменьшить толерантность"), ChartRed, false);
        return;
    }

    Real time = 0, height = 0;
    bool rising = false;
    trace.Navigate('T');
    trace.GetCurrent(time, height, rising);
    const int xf = TimeToX(time), yf = HeightToY(height);
    trace.Navigate('H');
    trace.GetCurrent(time, height, rising);
    const int xs = TimeToX(time), ys = HeightToY(height);

    Surface.resize(static_cast<std::size_t>(n) + 3);
    TCanvas& canvas = Image->Canvas();
    canvas.SetPenColor(ChartGreen);
    canvas.MoveTo(xs, ys);
    WalkTrajectory(trace, ys, yf);
    CloseSurface(n, ys, xf, yf);

    canvas.SetPenColor(ChartBlack);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(ChartSilver);
    canvas.Polygon(Surface);
    DrawAxes();
}

// Draws the trajectory through p1 .. p(n-1) and stores them as the top edge
// of the surface: the first three never above the start row, the others
// bumped 40 to 119 pixels below the trajectory but never below their ground
// row (the start row while rising, the finish row while falling).
void TAstGraph::WalkTrajectory(TTraceList& trace, int ys, int yf)
{
    TCanvas& canvas = Image->Canvas();
    Real time = 0, height = 0;
    bool rising = false;
    int k = 0;
    bool more = trace.Navigate('N');
    while (more) {
        trace.GetCurrent(time, height, rising);
        const int x = TimeToX(time), y = HeightToY(height);
        canvas.LineTo(x, y);
        int row;
        if (k < 3) {
            row = std::max(y, ys);
        } else {
            const int bumped = Offset(y, 40 + Random(80));
            row = std::min(bumped, rising ? ys : yf);
        }
        SetSurfacePoint(k, x, row);
        ++k;
        if (trace.IsLast())
            break;
        more = trace.Navigate('N');
    }
}

// The left edge on the start row, the finish point, the right edge on the
// finish row, and the closing edge along the start row (contact surface at
// or above the launch level) or along the finish row (below it).
void TAstGraph::CloseSurface(int n, int ys, int xf, int yf)
{
    const int w = ImageWidth();
    SetSurfacePoint(0, 0, ys);
    SetSurfacePoint(n - 1, xf, yf);
    SetSurfacePoint(n, w, yf);
    const int closingRow = FlightRec->ContactHeight < 0 ? yf : ys;
    SetSurfacePoint(n + 1, w, closingRow);
    SetSurfacePoint(n + 2, 0, closingRow);
}

void TAstGraph::DrawAxes()
{
    if (FlightRec->Trace == nullptr)
        return;
    TTraceList& trace = *FlightRec->Trace;
    TCanvas& canvas = Image->Canvas();
    canvas.SetFontColor(ChartBlack);
    SetRotatedFont(canvas, 12, CaptionFace, 270);
    DrawTimeMarks(trace);

    SetRotatedFont(canvas, 8, CaptionFace, 0);
    canvas.SetFontSize(7);
    const int d = canvas.TextHeight(QStringLiteral("1")) + 4;
    DrawHeightAxis(d);
    DrawSquares(trace, d);
}

// A label running downwards and a tick under every fourth point after the first.
void TAstGraph::DrawTimeMarks(TTraceList& trace)
{
    TCanvas& canvas = Image->Canvas();
    Real time = 0, height = 0;
    bool rising = false;
    trace.Navigate('H');
    int j = 0;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    bool more = trace.Navigate('N');
    while (more) {
        trace.GetCurrent(time, height, rising);
        if (++j == 4) {
            j = 0;
            const int x = TimeToX(time);
            canvas.TextOut(x, PlotHeight + 72, FixedText(time, 2));
            canvas.MoveTo(x, PlotHeight + PlotTop);
            canvas.LineTo(x, PlotHeight + PlotTop + 4);
        }
        if (trace.IsLast())
            break;
        more = trace.Navigate('N');
    }
}

void TAstGraph::DrawHeightAxis(int d)
{
    TCanvas& canvas = Image->Canvas();
    const TVtoH& flight = *FlightRec;
    canvas.MoveTo(PlotLeft, PlotTop);
    canvas.LineTo(PlotLeft, PlotHeight + PlotTop);

    const int ya = HeightToY(flight.ApexHeight);
    canvas.TextOut(6, Offset(ya, -d), HeightLabel(flight.ApexHeight));
    canvas.MoveTo(PlotLeft - 4, ya);
    canvas.LineTo(PlotLeft, ya);

    const int y0 = HeightToY(0);
    canvas.TextOut(6, Offset(y0, -d), QStringLiteral("0.0000 ( м.)"));

    if (flight.ContactHeight < 0) {
        const int yc = HeightToY(flight.ContactHeight);
        canvas.TextOut(6, Offset(yc, 2), HeightLabel(flight.ContactHeight));
        canvas.MoveTo(PlotLeft - 4, yc);
        canvas.LineTo(PlotLeft, yc);
    }
}

// Green squares hanging below the start and the finish point, and the
// captions of the finish.
void TAstGraph::DrawSquares(TTraceList& trace, int d)
{
    TCanvas& canvas = Image->Canvas();
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(ChartGreen);
    const int y0 = HeightToY(0);
    canvas.Rectangle(PlotLeft - 4, y0, PlotLeft + 4, Offset(y0, 8));

    Real time = 0, height = 0;
    bool rising = false;
    trace.Navigate('T');
    if (!trace.GetCurrent(time, height, rising))
        return;
    const int xf = TimeToX(time), yf = HeightToY(height);
    canvas.Rectangle(Offset(xf, -4), yf, Offset(xf, 4), Offset(yf, 8));

    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.TextOut(Offset(xf, 10), PlotHeight + 70, QStringLiteral("(сек.)"));
    canvas.TextOut(Offset(xf, 6), Offset(yf, -d), QStringLiteral("Финиш"));
}
