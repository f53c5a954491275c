#include "TrajectoryChart.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "ChartFaces.h"
#include "Image.h"
#include "Random.h"
#include "RotatedFont.h"
#include "TimeLabels.h"

namespace {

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
    // A value that rounds to zero reads as zero, without a minus sign.
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return QString::fromStdString(text).trimmed().replace(
        QLatin1Char('.'), QLocale().decimalPoint());
}

// Resets the generator to a state for a while and puts back the state it had.
class TRandomReplay {
public:
    explicit TRandomReplay(std::uint32_t state)
        : saved(RandomState())
    {
        SetRandomState(state);
    }
    ~TRandomReplay() { SetRandomState(saved); }
    TRandomReplay(const TRandomReplay&) = delete;
    TRandomReplay& operator=(const TRandomReplay&) = delete;

private:
    std::uint32_t saved;
};

QString HeightLabel(Real height) { return FixedText(height, 2) + QStringLiteral(" (м.)"); }

} // namespace

TTrajectoryChart::TTrajectoryChart(TImage* image, const TFlight* flight)
    : Image(image)
    , FlightRec(flight)
    , PlotWidth(image->width() - PlotLeft - PlotRight)
    , PlotHeight(image->height() - PlotTop - PlotBottom)
{
    settled = QObject::connect(image, &TImage::SizeSettled, [this] { FitImage(); });
}

TTrajectoryChart::~TTrajectoryChart() { QObject::disconnect(settled); }

const TFlight& TTrajectoryChart::Record() const
{
    static const TFlight notFlown;
    if (replayed != nullptr)
        return *replayed;
    return FlightRec != nullptr ? *FlightRec : notFlown;
}

Real TTrajectoryChart::BottomLevel() const
{
    return Record().ContactHeight < 0 ? Record().ContactHeight : 0;
}

// The image's logical size; the bitmap is made at the first use.
int TTrajectoryChart::ImageWidth() const
{
    Image->Canvas();
    return Image->PictureSize().width();
}

int TTrajectoryChart::ImageHeight() const
{
    Image->Canvas();
    return Image->PictureSize().height();
}

// The plot box follows the size of the image's bitmap.
void TTrajectoryChart::FollowPicture()
{
    PlotWidth = ImageWidth() - PlotLeft - PlotRight;
    PlotHeight = ImageHeight() - PlotTop - PlotBottom;
}

int TTrajectoryChart::FittedColumn(int wanted, int width) const
{
    const long long last = static_cast<long long>(ImageWidth()) - EdgeMargin - width;
    return ClampToInt(std::max<long long>(std::min<long long>(wanted, last), 0));
}

int TTrajectoryChart::TimeToX(Real time) const
{
    return ClampToInt(TruncateToPixels(time * ScaleX) + PlotLeft);
}

int TTrajectoryChart::HeightToY(Real height) const
{
    return ClampToInt(static_cast<long long>(PlotHeight + PlotTop)
        - TruncateToPixels((height - BottomLevel()) * ScaleY));
}

void TTrajectoryChart::CalcScaleX()
{
    ScaleX = 0;
    const Real flightTime = Record().FlightTime;
    if (flightTime != 0)
        ScaleX = std::fabs(PlotWidth / flightTime);
}

void TTrajectoryChart::CalcScaleY()
{
    ScaleY = 0;
    const Real span = Record().ApexHeight - BottomLevel();
    if (span != 0)
        ScaleY = std::fabs(PlotHeight / span);
}

void TTrajectoryChart::SetSurfacePoint(int i, int x, int y)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Surface.size())
        return;
    Surface[i] = QPoint(x, y);
}

QString TTrajectoryChart::FormatValue(const QString& caption, Real value) const
{
    return caption + QStringLiteral(" = ") + FixedText(value, 4);
}

void TTrajectoryChart::DrawParameters()
{
    const TFlight& flight = Record();
    const Real degrees = Degrees(flight.LaunchAngle);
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
    DrawTextRow(2, 2, FormatValue(QStringLiteral("Дальность полета (м.)"), flight.Range),
        ChartGreen, false);
}

void TTrajectoryChart::ClearChart(const QColor& color)
{
    FollowPicture();
    TCanvas& canvas = Image->Canvas();
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, ImageWidth(), ImageHeight());
    background = color;
    shown = TShown::Clearing;
}

void TTrajectoryChart::DrawTextRow(
    int column, int row, const QString& text, const QColor& color, bool bold)
{
    const int x = std::min(column, 2) * (ImageWidth() / 3);
    TCanvas& canvas = Image->Canvas();
    canvas.SetFontBold(bold);
    canvas.SetFontColor(color);
    canvas.SetFontName(ChartFace);
    canvas.SetFontSize(8);
    const int y
        = ClampToInt(static_cast<long long>(canvas.TextHeight(QStringLiteral("1"))) * row + 4);
    canvas.TextOut(FittedColumn(x + 8, canvas.TextWidth(text)), y, text);
}

// The body's name in the first column; a name too long for it goes on over
// the next rows, word by word, so that the launch values beside it do not
// cover its end. Gives the rows it took.
int TTrajectoryChart::DrawName(const QString& name)
{
    TCanvas& canvas = Image->Canvas();
    canvas.SetFontName(ChartFace);
    canvas.SetFontSize(8);
    canvas.SetFontBold(true);
    const int room = ImageWidth() / 3 - 8;
    QStringList lines;
    if (canvas.TextWidth(name) <= room)
        lines.append(name);
    else
        for (const QString& word : name.split(u' ')) {
            const QString longer = lines.isEmpty() ? word : lines.last() + u' ' + word;
            if (!lines.isEmpty() && canvas.TextWidth(longer) <= room)
                lines.last() = longer;
            else if (lines.isEmpty() || lines.last().trimmed().isEmpty())
                lines = QStringList { longer };
            else
                lines.append(word);
        }
    for (int row = 0; row < lines.size(); ++row)
        DrawTextRow(0, row, lines[row], ChartBlue, true);
    return static_cast<int>(lines.size());
}

void TTrajectoryChart::Draw(const TFlight& flight, const TTrace* trace)
{
    KeepDrawing(flight, trace);
    const TChartDrawing& drawing = *lastDrawing;
    replayed = &drawing.Flight;
    replayedTrace = drawing.WithTrace ? &drawing.Points : nullptr;
    Paint();
    replayed = nullptr;
    replayedTrace = nullptr;
}

const TChartDrawing* TTrajectoryChart::LastDrawing() const
{
    return lastDrawing ? &*lastDrawing : nullptr;
}

void TTrajectoryChart::KeepDrawing(const TFlight& flight, const TTrace* trace)
{
    TChartDrawing drawing;
    drawing.Flight = flight;
    drawing.WithTrace = trace != nullptr;
    if (drawing.WithTrace)
        drawing.Points = *trace;
    drawing.RandomBefore = RandomState();
    drawing.Background = background;
    lastDrawing = std::move(drawing);
    shown = TShown::Drawing;
}

void TTrajectoryChart::FitImage() { Fit(Image->size(), Image->devicePixelRatioF()); }

void TTrajectoryChart::Fit(QSize size, qreal ratio)
{
    if (!Image->Picture().isNull() && Image->PictureSize() == size
        && Image->Picture().devicePixelRatio() == ratio)
        return;
    Image->MakePicture(size, ratio);
    FollowPicture();
    DrawAgain();
}

// Draws the kept drawing, or the clearing that came after it, on the new
// bitmap, from the kept copies only.
void TTrajectoryChart::DrawAgain()
{
    if (shown == TShown::Nothing)
        return;
    if (shown == TShown::Clearing) {
        ClearChart(background);
        return;
    }
    const TChartDrawing& drawing = *lastDrawing;
    ClearChart(drawing.Background);
    shown = TShown::Drawing;

    const TRandomReplay bumps(drawing.RandomBefore);
    replayed = &drawing.Flight;
    replayedTrace = drawing.WithTrace ? &drawing.Points : nullptr;
    Paint();
    replayed = nullptr;
    replayedTrace = nullptr;
}

void TTrajectoryChart::Paint()
{
    FollowPicture();
    const TFlight& flight = Record();
    const int nameRows = DrawName(QString::fromStdString(flight.Name));
    if (!Landed(flight) || replayedTrace == nullptr)
        return;

    CalcScaleX();
    CalcScaleY();
    DrawParameters();

    const TTrace& trace = *replayedTrace;
    const int n = static_cast<int>(trace.size());
    if (n <= 9) {
        DrawTextRow(0, nameRows, FormatValue(QStringLiteral("Слишком малое число точек!"), n),
            ChartRed, false);
        DrawTextRow(
            0, nameRows + 1, QStringLiteral("Попробуйте уменьшить толерантность"), ChartRed, false);
        return;
    }

    const int xf = TimeToX(trace.back().Time), yf = HeightToY(trace.back().Height);
    const int xs = TimeToX(trace.front().Time), ys = HeightToY(trace.front().Height);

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
void TTrajectoryChart::WalkTrajectory(const TTrace& trace, int ys, int yf)
{
    TCanvas& canvas = Image->Canvas();
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const int k = static_cast<int>(i) - 1;
        const int x = TimeToX(trace[i].Time), y = HeightToY(trace[i].Height);
        canvas.LineTo(x, y);
        int row;
        if (k < 3) {
            row = std::max(y, ys);
        } else {
            const int bumped = Offset(y, 40 + Random(80));
            row = std::min(bumped, trace[i].Rising ? ys : yf);
        }
        SetSurfacePoint(k, x, row);
    }
}

// The left edge on the start row, the finish point, the right edge on the
// finish row, and the closing edge along the start row (contact surface at
// or above the launch level) or along the finish row (below it).
void TTrajectoryChart::CloseSurface(int n, int ys, int xf, int yf)
{
    const int w = ImageWidth();
    SetSurfacePoint(0, 0, ys);
    SetSurfacePoint(n - 1, xf, yf);
    SetSurfacePoint(n, w, yf);
    const int closingRow = Record().ContactHeight < 0 ? yf : ys;
    SetSurfacePoint(n + 1, w, closingRow);
    SetSurfacePoint(n + 2, 0, closingRow);
}

void TTrajectoryChart::DrawAxes()
{
    if (replayedTrace == nullptr)
        return;
    const TTrace& trace = *replayedTrace;
    TCanvas& canvas = Image->Canvas();
    canvas.SetFontColor(ChartBlack);
    DrawTimeTicks(trace);
    SetRotatedFont(canvas, 8, ChartFace, 0);
    canvas.SetFontSize(7);
    const int d = canvas.TextHeight(QStringLiteral("1")) + 4;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    DrawHeightAxis(d);
    DrawSquares(trace, d);

    // The labels last, so that a long one moved up over the finish square
    // stays readable.
    DrawTimeLabels(trace);
}

// Every fourth point after the first carries a time mark.
void TTrajectoryChart::ForEachTimeMark(
    const TTrace& trace, const std::function<void(int x, Real time)>& mark) const
{
    for (std::size_t i = 4; i < trace.size(); i += 4)
        mark(TimeToX(trace[i].Time), trace[i].Time);
}

// A tick four pixels down from the box's bottom row at every mark.
void TTrajectoryChart::DrawTimeTicks(const TTrace& trace)
{
    TCanvas& canvas = Image->Canvas();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    ForEachTimeMark(trace, [&](int x, Real) {
        canvas.MoveTo(x, PlotHeight + PlotTop);
        canvas.LineTo(x, PlotHeight + PlotTop + 4);
    });
}

// The marks' times, running downwards below the box (TimeLabels.h).
void TTrajectoryChart::DrawTimeLabels(const TTrace& trace)
{
    std::vector<TTimeMark> marks;
    ForEachTimeMark(trace, [&](int x, Real time) { marks.push_back({ x, FixedText(time, 2) }); });
    TCanvas& canvas = Image->Canvas();
    const TTimeLabelLayout layout = LayOutTimeLabels(
        marks, PlotHeight + PlotTop, ImageHeight(), [&canvas](const QString& text, int fontHeight) {
            SetRotatedFont(canvas, fontHeight, ChartFace, 270);
            return canvas.TextInk(text);
        });
    SetRotatedFont(canvas, layout.FontHeight, ChartFace, 270);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    for (const TPlacedTimeLabel& label : layout.Labels)
        canvas.TextOut(label.X, label.Y, label.Text);
}

void TTrajectoryChart::DrawHeightAxis(int d)
{
    TCanvas& canvas = Image->Canvas();
    const TFlight& flight = Record();
    canvas.MoveTo(PlotLeft, PlotTop);
    canvas.LineTo(PlotLeft, PlotHeight + PlotTop);

    // With a tiny apex over a much lower contact surface the apex and the
    // launch level lie a few rows apart: the apex label then moves up to
    // stand above the launch-level label instead of on it.
    const int ya = HeightToY(flight.ApexHeight);
    const int y0 = HeightToY(0);
    const int launchLabelTop = Offset(y0, -d);
    const int apexLabelTop = std::min(Offset(ya, -d), Offset(launchLabelTop, -d));
    canvas.TextOut(6, apexLabelTop, HeightLabel(flight.ApexHeight));
    canvas.MoveTo(PlotLeft - 4, ya);
    canvas.LineTo(PlotLeft, ya);

    canvas.TextOut(6, launchLabelTop, QStringLiteral("0.0000 ( м.)"));

    if (flight.ContactHeight < 0) {
        const int yc = HeightToY(flight.ContactHeight);
        canvas.TextOut(6, Offset(yc, 2), HeightLabel(flight.ContactHeight));
        canvas.MoveTo(PlotLeft - 4, yc);
        canvas.LineTo(PlotLeft, yc);
    }
}

// Green squares hanging below the start and the finish point, and the
// captions of the finish.
void TTrajectoryChart::DrawSquares(const TTrace& trace, int d)
{
    TCanvas& canvas = Image->Canvas();
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(ChartGreen);
    const int y0 = HeightToY(0);
    canvas.Rectangle(PlotLeft - 4, y0, PlotLeft + 4, Offset(y0, 8));

    if (trace.empty())
        return;
    const int xf = TimeToX(trace.back().Time), yf = HeightToY(trace.back().Height);
    canvas.Rectangle(Offset(xf, -4), yf, Offset(xf, 4), Offset(yf, 8));

    canvas.SetBrushStyle(TBrushStyle::Clear);
    const QString seconds = QStringLiteral("(сек.)"), finish = QStringLiteral("Финиш");
    canvas.TextOut(
        FittedColumn(Offset(xf, 10), canvas.TextWidth(seconds)), PlotHeight + 70, seconds);
    canvas.TextOut(FittedColumn(Offset(xf, 6), canvas.TextWidth(finish)), Offset(yf, -d), finish);
}
