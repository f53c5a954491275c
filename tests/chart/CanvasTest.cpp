#include <QImage>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

#include "Canvas.h"
#include "ChartTestSupport.h"
#include "Image.h"
#include "RotatedFont.h"

namespace {

const QColor Paper(255, 255, 255);
const QColor Ink(0, 0, 0);
const QColor Fill(0, 128, 0);

class CanvasTest : public testing::Test {
protected:
    CanvasTest()
        : picture(40, 30, QImage::Format_RGB32)
        , canvas((picture.fill(Paper), picture))
    {
        canvas.SetPenColor(Ink);
        canvas.SetBrushColor(Fill);
    }

    // Every pixel of the picture equals the colour that expected gives it.
    template <typename F> void ExpectPixels(F expected)
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y), expected(x, y).rgb()) << "at " << x << ", " << y;
    }

    QImage picture;
    TCanvas canvas;
};

struct TLineCase {
    const char* name;
    QPoint from, to;
    std::vector<QPoint> drawn;
};

class LineTest : public CanvasTest, public testing::WithParamInterface<TLineCase> { };

TEST_P(LineTest, DrawsFromTheStartUpToButNotIncludingTheEnd)
{
    const TLineCase& line = GetParam();
    canvas.MoveTo(line.from.x(), line.from.y());
    canvas.LineTo(line.to.x(), line.to.y());
    EXPECT_EQ(canvas.PenPos(), line.to);
    ExpectPixels([&](int x, int y) {
        const bool onLine
            = std::find(line.drawn.begin(), line.drawn.end(), QPoint(x, y)) != line.drawn.end();
        return onLine ? Ink : Paper;
    });
}

INSTANTIATE_TEST_SUITE_P(Canvas, LineTest,
    testing::Values(
        TLineCase { "Rightwards", { 2, 5 }, { 6, 5 }, { { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } } },
        TLineCase { "Leftwards", { 6, 5 }, { 2, 5 }, { { 6, 5 }, { 5, 5 }, { 4, 5 }, { 3, 5 } } },
        TLineCase { "Downwards", { 3, 1 }, { 3, 4 }, { { 3, 1 }, { 3, 2 }, { 3, 3 } } },
        TLineCase { "Diagonal", { 1, 1 }, { 4, 4 }, { { 1, 1 }, { 2, 2 }, { 3, 3 } } },
        TLineCase { "Steep", { 0, 0 }, { 1, 4 }, { { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 } } },
        TLineCase { "ZeroLength", { 7, 7 }, { 7, 7 }, {} },
        TLineCase { "PartlyOutside", { -3, 2 }, { 2, 2 }, { { 0, 2 }, { 1, 2 } } }),
    [](const testing::TestParamInfo<TLineCase>& info) { return info.param.name; });

TEST_F(CanvasTest, LineToAFarAwayPointDrawsOnlyItsVisiblePart)
{
    canvas.MoveTo(0, 5);
    canvas.LineTo(INT_MAX, 5);
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    canvas.MoveTo(2'000'000'039, -2'000'000'000);
    canvas.LineTo(-1'999'999'961, 2'000'000'000);
    ExpectPixels(
        [&](int x, int y) { return y == 5 ? Ink : (x == y || x + y == 39 ? Ink : Paper); });
}

TEST_F(CanvasTest, RectangleCoversColumnsX1ToX2MinusOneAndRowsY1ToY2MinusOne)
{
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Rectangle(2, 3, 6, 8);
    ExpectPixels([](int x, int y) {
        if (x < 2 || x > 5 || y < 3 || y > 7)
            return Paper;
        return (x == 2 || x == 5 || y == 3 || y == 7) ? Ink : Fill;
    });
}

TEST_F(CanvasTest, RectangleUnderAClearBrushLeavesItsInside)
{
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Rectangle(2, 3, 6, 8);
    EXPECT_TRUE(IsColour(picture, 3, 4, Paper));
    EXPECT_TRUE(IsColour(picture, 5, 7, Ink));
}

TEST_F(CanvasTest, FillRectFillsWithTheBrushOnlyAndWithoutOutline)
{
    canvas.FillRect(1, 2, 4, 5);
    ExpectPixels([](int x, int y) { return (x >= 1 && x < 4 && y >= 2 && y < 5) ? Fill : Paper; });

    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetBrushColor(Ink);
    canvas.FillRect(0, 0, 40, 30);
    EXPECT_TRUE(IsColour(picture, 0, 0, Paper));
}

TEST_F(CanvasTest, PolygonIsClosedAndFilledByTheAlternateRule)
{
    // A square walked twice round its middle band: the band is covered two
    // times and stays empty under the alternate rule.
    const std::vector<QPoint> points { { 2, 2 }, { 20, 2 }, { 20, 20 }, { 2, 20 }, { 2, 8 },
        { 20, 8 }, { 20, 14 }, { 2, 14 } };
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Polygon(points);
    EXPECT_TRUE(IsColour(picture, 10, 5, Fill));
    EXPECT_TRUE(IsColour(picture, 10, 11, Paper));
    EXPECT_TRUE(IsColour(picture, 10, 17, Fill));
    // The closing edge from the last point back to the first.
    EXPECT_TRUE(IsColour(picture, 2, 10, Ink));
    EXPECT_TRUE(IsColour(picture, 2, 3, Ink));
    EXPECT_TRUE(IsColour(picture, 21, 10, Paper));
}

TEST_F(CanvasTest, PolygonWithVerticesFarOutsideFillsTheVisiblePart)
{
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Polygon(
        { { INT_MIN, 10 }, { INT_MAX, 10 }, { INT_MAX, INT_MAX }, { INT_MIN, INT_MAX } });
    ExpectPixels([](int, int y) { return y < 10 ? Paper : (y == 10 ? Ink : Fill); });
}

TEST_F(CanvasTest, TextUnderASolidBrushFillsItsCellFirst)
{
    const QString text = QStringLiteral("1.5");
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.TextOut(3, 4, text);
    const QRect cell(3, 4, canvas.TextWidth(text), canvas.TextHeight(text));
    EXPECT_EQ(BoundsOf(picture, Fill) | BoundsOf(picture, Ink), cell);
    EXPECT_TRUE(HasColour(picture, Ink, cell));
    EXPECT_EQ(canvas.PenPos(), QPoint(3 + cell.width(), 4));
}

TEST_F(CanvasTest, TextUnderAClearBrushLeavesTheBackground)
{
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.TextOut(3, 4, QStringLiteral("Финиш"));
    EXPECT_FALSE(HasColour(picture, Fill));
    EXPECT_TRUE(HasColour(picture, Ink));
    EXPECT_TRUE(IsColour(picture, 3, 4, Paper));
}

TEST_F(CanvasTest, TextRunsDownwardsFromItsCornerInAFontTurnedBy270Degrees)
{
    SetRotatedFont(canvas, 12, QStringLiteral("Tahoma"), 270);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    const QString text = QStringLiteral("1.25");
    const int length = canvas.TextWidth(text);
    const int thickness = canvas.TextHeight(text);
    canvas.TextOut(30, 2, text);
    // The cell turns clockwise about (30, 2): it lies below that corner and to its left.
    const QRect drawn = BoundsOf(picture, Fill) | BoundsOf(picture, Ink);
    EXPECT_NEAR(drawn.left(), 30 - thickness, 1);
    EXPECT_NEAR(drawn.right(), 29, 1);
    EXPECT_NEAR(drawn.top(), 2, 1);
    EXPECT_NEAR(drawn.bottom(), 1 + length, 1);
}

TEST_F(CanvasTest, TextFarOutsideTheImageDrawsNothing)
{
    canvas.TextOut(INT_MAX - 5, INT_MIN, QStringLiteral("(сек.)"));
    canvas.TextOut(-1000, 10, QStringLiteral("(сек.)"));
    ExpectPixels([](int, int) { return Paper; });
}

TEST_F(CanvasTest, PointSizesBecomePixelsAt96DotsPerInch)
{
    canvas.SetFontSize(8);
    EXPECT_EQ(canvas.FontHeight(), -11);
    EXPECT_EQ(canvas.FontSize(), 8);
    EXPECT_EQ(canvas.CurrentFont().pixelSize(), 11);
    canvas.SetFontSize(7);
    EXPECT_EQ(canvas.FontHeight(), -9);
    EXPECT_EQ(canvas.FontSize(), 7);
}

TEST_F(CanvasTest, FontIsDrawnWithoutSmoothing)
{
    EXPECT_EQ(canvas.CurrentFont().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFontSize(12);
    canvas.TextOut(0, 0, QStringLiteral("Ш"));
    ExpectPixels([&](int x, int y) { return IsColour(picture, x, y, Ink) ? Ink : Paper; });
}

TEST_F(CanvasTest, RotatedFontReportsItsFaceHeightAndPlainStyleAndKeepsTheColour)
{
    canvas.SetFontBold(true);
    canvas.SetFontColor(Fill);
    SetRotatedFont(canvas, 12, QStringLiteral("Tahoma"), 270);
    EXPECT_EQ(canvas.FontEscapement(), 2700);
    EXPECT_EQ(canvas.FontName(), QStringLiteral("Tahoma"));
    EXPECT_EQ(canvas.FontHeight(), 12);
    EXPECT_FALSE(canvas.FontBold());
    EXPECT_EQ(canvas.FontColor(), Fill);
    EXPECT_LE(canvas.TextHeight(QStringLiteral("1")), 12);

    SetRotatedFont(canvas, 8, QStringLiteral("Tahoma"), 0);
    EXPECT_EQ(canvas.FontEscapement(), 0);
    EXPECT_EQ(canvas.FontHeight(), 8);
}

TEST_F(CanvasTest, RotatedFaceNameKeepsItsTerminatingZero)
{
    SetRotatedFont(canvas, 12, QString(40, QLatin1Char('F')), 0);
    EXPECT_EQ(canvas.FontName(), QString(FontFaceSize - 1, QLatin1Char('F')));
}

struct TFontChange {
    const char* name;
    void (*change)(TCanvas&);
};

class FontChangeTest : public CanvasTest, public testing::WithParamInterface<TFontChange> { };

TEST_P(FontChangeTest, EndsTheRotationWhileAColourChangeDoesNot)
{
    SetRotatedFont(canvas, 12, QStringLiteral("Tahoma"), 270);
    canvas.SetFontColor(Fill);
    ASSERT_EQ(canvas.FontEscapement(), 2700);
    GetParam().change(canvas);
    EXPECT_EQ(canvas.FontEscapement(), 0);
}

INSTANTIATE_TEST_SUITE_P(Canvas, FontChangeTest,
    testing::Values(TFontChange { "Size", [](TCanvas& c) { c.SetFontSize(7); } },
        TFontChange { "Face", [](TCanvas& c) { c.SetFontName(QStringLiteral("Tahoma")); } },
        TFontChange { "Style", [](TCanvas& c) { c.SetFontBold(false); } },
        TFontChange { "Height", [](TCanvas& c) { c.SetFontHeight(-9); } }),
    [](const testing::TestParamInfo<TFontChange>& info) { return info.param.name; });

// A canvas on a picture of 20 x 15 logical pixels at device pixel ratio 2.
class DoubleRatioCanvasTest : public testing::Test {
protected:
    DoubleRatioCanvasTest()
        : picture(40, 30, QImage::Format_RGB32)
        , canvas((picture.fill(Paper), picture.setDevicePixelRatio(2), picture))
    {
        canvas.SetPenColor(Ink);
        canvas.SetBrushColor(Fill);
    }

    template <typename F> void ExpectPixels(F expected)
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y), expected(x, y).rgb()) << "at " << x << ", " << y;
    }

    QImage picture;
    TCanvas canvas;
};

TEST_F(DoubleRatioCanvasTest, SizeIsLogical) { EXPECT_EQ(canvas.LogicalSize(), QSize(20, 15)); }

TEST_F(DoubleRatioCanvasTest, FillRectCoversTheLogicalPixelsInDevicePixels)
{
    canvas.FillRect(1, 2, 4, 5);
    ExpectPixels([](int x, int y) { return (x >= 2 && x < 8 && y >= 4 && y < 10) ? Fill : Paper; });
}

TEST_F(DoubleRatioCanvasTest, LinesAreOneDevicePixelWide)
{
    canvas.MoveTo(2, 5);
    canvas.LineTo(6, 5);
    canvas.MoveTo(10, 1);
    canvas.LineTo(10, 4);
    ExpectPixels([](int x, int y) {
        const bool across = y == 10 && x >= 4 && x < 12;
        const bool down = x == 20 && y >= 2 && y < 8;
        return across || down ? Ink : Paper;
    });
}

TEST_F(DoubleRatioCanvasTest, RectangleHasAnOutlineOfOneDevicePixel)
{
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Rectangle(2, 3, 6, 8);
    ExpectPixels([](int x, int y) {
        if (x < 4 || x > 11 || y < 6 || y > 15)
            return Paper;
        return (x == 4 || x == 11 || y == 6 || y == 15) ? Ink : Fill;
    });
}

TEST_F(DoubleRatioCanvasTest, PolygonCornersAreScaled)
{
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Polygon({ { 2, 2 }, { 10, 2 }, { 10, 6 }, { 2, 6 } });
    EXPECT_EQ(BoundsOf(picture, Ink) | BoundsOf(picture, Fill), QRect(4, 4, 17, 9));
    EXPECT_TRUE(IsColour(picture, 10, 8, Fill));
}

TEST_F(DoubleRatioCanvasTest, TextIsDrawnAtTheDeviceResolution)
{
    QImage single(40, 30, QImage::Format_RGB32);
    single.fill(Paper);
    TCanvas singleCanvas(single);
    for (TCanvas* c : { &canvas, &singleCanvas }) {
        c->SetBrushStyle(TBrushStyle::Clear);
        c->SetFontSize(8);
        c->TextOut(1, 1, QStringLiteral("Ш"));
    }
    const QRect small = BoundsOf(single, Ink);
    const QRect large = BoundsOf(picture, Ink);
    EXPECT_NEAR(large.height(), 2 * small.height(), 2);
    EXPECT_NEAR(large.top(), 2 * small.top(), 2);
    EXPECT_EQ(canvas.TextHeight(QStringLiteral("Ш")), singleCanvas.TextHeight(QStringLiteral("Ш")))
        << "measures stay logical";
}

TEST(ImageTest, MakesAWhiteBitmapOfItsSizeAtFirstUse)
{
    TImage image;
    image.resize(679, 504);
    EXPECT_TRUE(image.Picture().isNull());
    image.Canvas();
    EXPECT_EQ(image.Picture().size(), QSize(679, 504));
    EXPECT_TRUE(IsColour(image.Picture(), 678, 503, Paper));
    EXPECT_EQ(&image.Canvas(), &image.Canvas());
}

TEST(ImageTest, NewPictureHasTheGivenLogicalSizeAndRatio)
{
    TImage image;
    image.resize(679, 504);
    TCanvas& canvas = image.Canvas();
    canvas.SetPenColor(Fill);
    image.MakePicture(QSize(100, 80), 2);
    EXPECT_EQ(image.Picture().size(), QSize(200, 160));
    EXPECT_EQ(image.Picture().devicePixelRatio(), 2);
    EXPECT_EQ(image.PictureSize(), QSize(100, 80));
    EXPECT_FALSE(image.PictureFitsWidget());
    EXPECT_EQ(&image.Canvas(), &canvas);
    EXPECT_EQ(canvas.PenColor(), Fill) << "the canvas keeps its pen";
    EXPECT_EQ(canvas.LogicalSize(), QSize(100, 80));
    image.MakePicture(QSize(679, 504), 1);
    EXPECT_TRUE(image.PictureFitsWidget());
}

} // namespace
