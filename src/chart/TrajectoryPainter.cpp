#include "TrajectoryPainter.h"

#include <QStringList>
#include <algorithm>

#include "Canvas.h"
#include "CaptionNumbers.h"
#include "ChartCaptions.h"
#include "ChartFaces.h"
#include "Image.h"
#include "Random.h"
#include "RotatedFont.h"
#include "TimeLabels.h"

namespace {

// A trace of this many points or fewer is too coarse to draw.
constexpr std::size_t TooFewPoints = 9;

QString HeightLabel(Real height, const TChartCaptions& captions)
{
    return FixedText(height, 2) + captions.MetresSuffix;
}

} // namespace

TTrajectoryPainter::TTrajectoryPainter(TImage& image, const TFlight& flight, const TTrace* trace)
    : canvas(image.Canvas())
    , pictureSize(image.PictureSize())
    , flight(flight)
    , trace(trace)
    , captions(ChartCaptions())
    , geometry(pictureSize, flight.ContactHeight)
{
}

void TTrajectoryPainter::Paint()
{
    const int nameRows = DrawName(QString::fromStdString(flight.Name));
    if (!Landed(flight) || trace == nullptr)
        return;

    geometry.FitTimeScale(flight.FlightTime);
    geometry.FitHeightScale(flight.ApexHeight);
    DrawParameters();
    if (trace->size() <= TooFewPoints) {
        DrawTooFewPoints(nameRows);
        return;
    }
    DrawTrajectoryAndSurface();
    DrawAxes();
}

int TTrajectoryPainter::FittedColumn(int wanted, int width) const
{
    const long long last = static_cast<long long>(pictureSize.width()) - EdgeMargin - width;
    return ClampToInt(std::max<long long>(std::min<long long>(wanted, last), 0));
}

void TTrajectoryPainter::DrawTextRow(
    int column, int row, const QString& text, const QColor& color, bool bold)
{
    const int x = std::min(column, 2) * (pictureSize.width() / 3);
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
int TTrajectoryPainter::DrawName(const QString& name)
{
    canvas.SetFontName(ChartFace);
    canvas.SetFontSize(8);
    canvas.SetFontBold(true);
    const int room = pictureSize.width() / 3 - 8;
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

void TTrajectoryPainter::DrawParameters()
{
    const Real degrees = Degrees(flight.LaunchAngle);
    DrawTextRow(1, 0, FormatValue(captions.LaunchSpeed, flight.LaunchSpeed), ChartBlack, false);
    DrawTextRow(1, 1, FormatValue(captions.LaunchAngle, degrees), ChartBlack, false);
    DrawTextRow(1, 2, FormatValue(captions.ContactHeight, flight.ContactHeight), ChartBlack, false);
    DrawTextRow(2, 0, FormatValue(captions.ApexHeight, flight.ApexHeight), ChartGreen, false);
    DrawTextRow(2, 1, FormatValue(captions.FlightTime, flight.FlightTime), ChartGreen, false);
    DrawTextRow(2, 2, FormatValue(captions.Range, flight.Range), ChartGreen, false);
}

// In red under the body's name, instead of the trajectory.
void TTrajectoryPainter::DrawTooFewPoints(int firstRow)
{
    const int pointCount = static_cast<int>(trace->size());
    DrawTextRow(0, firstRow, FormatValue(captions.TooFewPoints, pointCount), ChartRed, false);
    DrawTextRow(0, firstRow + 1, captions.LowerTheTolerance, ChartRed, false);
}

// The trajectory in green, then the surface polygon under it in silver with
// a black outline.
void TTrajectoryPainter::DrawTrajectoryAndSurface()
{
    const QPoint start(
        geometry.TimeToX(trace->front().Time), geometry.HeightToY(trace->front().Height));
    const QPoint finish(
        geometry.TimeToX(trace->back().Time), geometry.HeightToY(trace->back().Height));

    geometry.Surface.resize(trace->size() + 3);
    canvas.SetPenColor(ChartGreen);
    canvas.MoveTo(start.x(), start.y());
    WalkTrajectory(start.y(), finish.y());
    CloseSurface(start.y(), finish);

    canvas.SetPenColor(ChartBlack);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(ChartSilver);
    canvas.Polygon(geometry.Surface);
}

// Draws the trajectory through p1 .. p(n-1) and stores them as the top edge
// of the surface: the first three never above the start row, the others
// bumped 40 to 119 pixels below the trajectory but never below their ground
// row (the start row while rising, the finish row while falling).
void TTrajectoryPainter::WalkTrajectory(int startRow, int finishRow)
{
    const TTrace& points = *trace;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int vertex = static_cast<int>(i) - 1;
        const int x = geometry.TimeToX(points[i].Time), y = geometry.HeightToY(points[i].Height);
        canvas.LineTo(x, y);
        int row;
        if (vertex < 3) {
            row = std::max(y, startRow);
        } else {
            const int bumped = Offset(y, 40 + Random(80));
            row = std::min(bumped, points[i].Rising ? startRow : finishRow);
        }
        geometry.SetSurfacePoint(vertex, x, row);
    }
}

// The left edge on the start row, the finish point, the right edge on the
// finish row, and the closing edge along the start row (contact surface at
// or above the launch level) or along the finish row (below it).
void TTrajectoryPainter::CloseSurface(int startRow, QPoint finish)
{
    const int pointCount = static_cast<int>(trace->size());
    const int right = pictureSize.width();
    geometry.SetSurfacePoint(0, 0, startRow);
    geometry.SetSurfacePoint(pointCount - 1, finish.x(), finish.y());
    geometry.SetSurfacePoint(pointCount, right, finish.y());
    const int closingRow = flight.ContactHeight < 0 ? finish.y() : startRow;
    geometry.SetSurfacePoint(pointCount + 1, right, closingRow);
    geometry.SetSurfacePoint(pointCount + 2, 0, closingRow);
}

// Time marks, height axis with its labels, start and finish squares.
void TTrajectoryPainter::DrawAxes()
{
    canvas.SetFontColor(ChartBlack);
    DrawTimeTicks();
    SetRotatedFont(canvas, 8, ChartFace, 0);
    canvas.SetFontSize(7);
    // A label stands this many rows above the row it names.
    const int labelRise = canvas.TextHeight(QStringLiteral("1")) + 4;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    DrawHeightAxis(labelRise);
    DrawSquares(labelRise);

    // The labels last, so that a long one moved up over the finish square
    // stays readable.
    DrawTimeLabels();
}

// Every fourth point after the first carries a time mark.
void TTrajectoryPainter::ForEachTimeMark(const std::function<void(int x, Real time)>& mark) const
{
    const TTrace& points = *trace;
    for (std::size_t i = 4; i < points.size(); i += 4)
        mark(geometry.TimeToX(points[i].Time), points[i].Time);
}

// A tick four pixels down from the box's bottom row at every mark.
void TTrajectoryPainter::DrawTimeTicks()
{
    const int axisRow = geometry.PlotHeight + PlotTop;
    canvas.SetBrushStyle(TBrushStyle::Clear);
    ForEachTimeMark([&](int x, Real) {
        canvas.MoveTo(x, axisRow);
        canvas.LineTo(x, axisRow + 4);
    });
}

// The marks' times, running downwards below the box (TimeLabels.h).
void TTrajectoryPainter::DrawTimeLabels()
{
    std::vector<TTimeMark> marks;
    ForEachTimeMark([&](int x, Real time) { marks.push_back({ x, FixedText(time, 2) }); });
    const TTimeLabelLayout layout = LayOutTimeLabels(marks, geometry.PlotHeight + PlotTop,
        pictureSize.height(), [this](const QString& text, int fontHeight) {
            SetRotatedFont(canvas, fontHeight, ChartFace, 270);
            return canvas.TextInk(text);
        });
    SetRotatedFont(canvas, layout.FontHeight, ChartFace, 270);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    for (const TPlacedTimeLabel& label : layout.Labels)
        canvas.TextOut(label.X, label.Y, label.Text);
}

void TTrajectoryPainter::DrawHeightAxis(int labelRise)
{
    canvas.MoveTo(PlotLeft, PlotTop);
    canvas.LineTo(PlotLeft, geometry.PlotHeight + PlotTop);

    // With a tiny apex over a much lower contact surface the apex and the
    // launch level lie a few rows apart: the apex label then moves up to
    // stand above the launch-level label instead of on it.
    const int apexRow = geometry.HeightToY(flight.ApexHeight);
    const int launchRow = geometry.HeightToY(0);
    const int launchLabelTop = Offset(launchRow, -labelRise);
    const int apexLabelTop
        = std::min(Offset(apexRow, -labelRise), Offset(launchLabelTop, -labelRise));
    canvas.TextOut(6, apexLabelTop, HeightLabel(flight.ApexHeight, captions));
    canvas.MoveTo(PlotLeft - 4, apexRow);
    canvas.LineTo(PlotLeft, apexRow);

    canvas.TextOut(6, launchLabelTop, captions.LaunchLevel);

    if (flight.ContactHeight < 0) {
        const int contactRow = geometry.HeightToY(flight.ContactHeight);
        canvas.TextOut(6, Offset(contactRow, 2), HeightLabel(flight.ContactHeight, captions));
        canvas.MoveTo(PlotLeft - 4, contactRow);
        canvas.LineTo(PlotLeft, contactRow);
    }
}

// Green squares hanging below the start and the finish point, and the
// captions of the finish.
void TTrajectoryPainter::DrawSquares(int labelRise)
{
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(ChartGreen);
    const int launchRow = geometry.HeightToY(0);
    canvas.Rectangle(PlotLeft - 4, launchRow, PlotLeft + 4, Offset(launchRow, 8));

    const int finishColumn = geometry.TimeToX(trace->back().Time);
    const int finishRow = geometry.HeightToY(trace->back().Height);
    canvas.Rectangle(
        Offset(finishColumn, -4), finishRow, Offset(finishColumn, 4), Offset(finishRow, 8));

    canvas.SetBrushStyle(TBrushStyle::Clear);
    const QString &seconds = captions.Seconds, &finish = captions.Finish;
    canvas.TextOut(FittedColumn(Offset(finishColumn, 10), canvas.TextWidth(seconds)),
        geometry.PlotHeight + PlotTop + 10, seconds);
    canvas.TextOut(FittedColumn(Offset(finishColumn, 6), canvas.TextWidth(finish)),
        Offset(finishRow, -labelRise), finish);
}
