// Where the time labels go, with a model of the ink instead of a face: a
// label of n characters at cell height h runs down over n * (h / 2) rows
// from the row it is drawn at, in the h - 3 columns left of its mark.
#include <gtest/gtest.h>
#include <vector>

#include "TimeLabels.h"

namespace {

constexpr int AxisRow = 454;     // the box's bottom row at the window's size
constexpr int ImageHeight = 504; // so the ink may take rows 455 to 502

QRect ModelInk(const QString& text, int fontHeight)
{
    return QRect(
        -(fontHeight - 3), 0, fontHeight - 3, static_cast<int>(text.size()) * (fontHeight / 2));
}

TTimeMark Mark(int x, int characters) { return { x, QString(characters, u'8') }; }

struct TLabelCase {
    const char* name;
    std::vector<TTimeMark> marks;
    int fontHeight;
    std::vector<QPoint> drawnAt; // X, Y of the labels drawn, in order
};

class TimeLabelsTest : public testing::TestWithParam<TLabelCase> { };

TEST_P(TimeLabelsTest, LabelsStandBelowTheBoxAboveTheEdgeAndApart)
{
    const TTimeLabelLayout layout
        = LayOutTimeLabels(GetParam().marks, AxisRow, ImageHeight, ModelInk);
    EXPECT_EQ(layout.FontHeight, GetParam().fontHeight);
    std::vector<QPoint> drawnAt;
    for (const TPlacedTimeLabel& label : layout.Labels)
        drawnAt.emplace_back(label.X, label.Y);
    EXPECT_EQ(drawnAt, GetParam().drawnAt);
}

const TLabelCase LabelCases[] = {
    // 5 x 6 = 30 rows from row 466: down to 495.
    { "ShortOnesTwelveRowsBelowTheBox", { Mark(100, 5), Mark(140, 4) }, 12,
        { { 100, 466 }, { 140, 466 } } },
    // 7 x 6 = 42 rows would end on row 507: moved up to end on row 502.
    { "LongOneMovedUpToEndAboveTheLastRow", { Mark(100, 5), Mark(140, 7) }, 12,
        { { 100, 466 }, { 140, 461 } } },
    // 8 x 6 = 48 rows fill 455 to 502 exactly.
    { "LongestThatFitsTouchesNeitherTheBoxNorTheEdge", { Mark(100, 8) }, 12, { { 100, 455 } } },
    // 9 x 6 = 54 rows cannot fit; at 11, 9 x 5 = 45 rows end on 502.
    { "TooLongEvenMovedUpMakesEveryLabelSmaller", { Mark(100, 5), Mark(140, 9) }, 11,
        { { 100, 466 }, { 140, 458 } } },
    // 17 x 3 = 51 rows do not fit even at 7: that label is left out.
    { "TooLongAtTheSmallestHeightIsLeftOut", { Mark(100, 5), Mark(140, 17), Mark(180, 5) }, 7,
        { { 100, 466 }, { 180, 466 } } },
    // Inks 9 columns wide, 9 apart: neighbours touch, so every second goes.
    { "TouchingNeighboursLeaveOutEverySecond",
        { Mark(100, 4), Mark(109, 4), Mark(118, 4), Mark(127, 4), Mark(136, 4) }, 12,
        { { 100, 466 }, { 118, 466 }, { 136, 466 } } },
    // 10 apart they keep a clear column between them.
    { "NeighboursWithAClearColumnStay", { Mark(100, 4), Mark(110, 4), Mark(120, 4) }, 12,
        { { 100, 466 }, { 110, 466 }, { 120, 466 } } },
    // 4 apart: every second of every second goes too.
    { "CloserNeighboursLeaveOutMore",
        { Mark(100, 4), Mark(104, 4), Mark(108, 4), Mark(112, 4), Mark(116, 4), Mark(120, 4) }, 12,
        { { 100, 466 }, { 116, 466 } } },
    { "NoMarksNoLabels", {}, 12, {} },
};

INSTANTIATE_TEST_SUITE_P(Chart, TimeLabelsTest, testing::ValuesIn(LabelCases),
    [](const testing::TestParamInfo<TLabelCase>& info) { return info.param.name; });

} // namespace
