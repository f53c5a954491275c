#include "TrajectoryChart.h"

#include "Canvas.h"
#include "Image.h"
#include "Random.h"
#include "TrajectoryPainter.h"

namespace {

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

} // namespace

TTrajectoryChart::TTrajectoryChart(TImage* image)
    : Image(image)
{
    settled = QObject::connect(image, &TImage::SizeSettled, [this] { FitImage(); });
}

TTrajectoryChart::~TTrajectoryChart() { QObject::disconnect(settled); }

void TTrajectoryChart::ClearChart(const QColor& color)
{
    // The bitmap is made at the canvas's first use, before its size is read.
    TCanvas& canvas = Image->Canvas();
    const QSize size = Image->PictureSize();
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, size.width(), size.height());
    background = color;
    shown = TShown::Clearing;
}

void TTrajectoryChart::Draw(const TFlight& flight, const TTrace* trace)
{
    KeepDrawing(flight, trace);
    Paint(*lastDrawing);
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

// Paints from the kept copy only, so that a run that changes or frees what
// it gave to Draw changes nothing drawn later.
void TTrajectoryChart::Paint(const TChartDrawing& drawing)
{
    TTrajectoryPainter painter(
        *Image, drawing.Flight, drawing.WithTrace ? &drawing.Points : nullptr);
    painter.Paint();
    geometry = painter.Geometry();
}

void TTrajectoryChart::FitImage() { Fit(Image->size(), Image->devicePixelRatioF()); }

void TTrajectoryChart::Fit(QSize size, qreal ratio)
{
    if (!Image->Picture().isNull() && Image->PictureSize() == size
        && Image->Picture().devicePixelRatio() == ratio)
        return;
    Image->MakePicture(size, ratio);
    DrawAgain();
}

// Draws the kept drawing, or the clearing that came after it, on the new
// bitmap.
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
    Paint(drawing);
}
