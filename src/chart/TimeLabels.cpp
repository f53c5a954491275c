#include "TimeLabels.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// The rows a label's ink may take: below the box's bottom row, and above
// the image's last row.
struct TBand {
    long long top;
    long long bottom;
};

struct TCandidate {
    TPlacedTimeLabel label;
    QRect ink; // relative to (label.X, label.Y)
};

int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The label at its designed row, or moved up to end above the band's
// bottom; none when even then its ink would reach above the band.
std::optional<TCandidate> Place(const TTimeMark& mark, int fontHeight, long long designedRow,
    TBand band, const TTimeLabelInk& inkOf)
{
    const QRect ink = inkOf(mark.Text, fontHeight);
    long long y = designedRow;
    if (!ink.isEmpty()) {
        y = std::min(y, band.bottom - ink.bottom());
        if (y + ink.top() < band.top)
            return std::nullopt;
    }
    return TCandidate { { mark.X, ClampToInt(y), mark.Text }, ink };
}

// All labels at one font height; those that do not fit are left out. full
// tells whether every label fitted.
std::vector<TCandidate> PlaceAll(const std::vector<TTimeMark>& marks, int fontHeight,
    long long designedRow, TBand band, const TTimeLabelInk& inkOf, bool& full)
{
    std::vector<TCandidate> placed;
    full = true;
    for (const TTimeMark& mark : marks) {
        if (const auto candidate = Place(mark, fontHeight, designedRow, band, inkOf))
            placed.push_back(*candidate);
        else
            full = false;
    }
    return placed;
}

long long InkLeft(const TCandidate& c) { return static_cast<long long>(c.label.X) + c.ink.left(); }
long long InkRight(const TCandidate& c)
{
    return static_cast<long long>(c.label.X) + c.ink.right();
}

// True when the inks of the labels taken at every stride-th index keep a
// clear column between neighbours.
bool ApartAtStride(const std::vector<TCandidate>& placed, std::size_t stride)
{
    const TCandidate* previous = nullptr;
    for (std::size_t i = 0; i < placed.size(); i += stride) {
        const TCandidate& current = placed[i];
        if (current.ink.isEmpty())
            continue;
        if (previous != nullptr && InkLeft(current) <= InkRight(*previous) + 1)
            return false;
        previous = &current;
    }
    return true;
}

} // namespace

TTimeLabelLayout LayOutTimeLabels(
    const std::vector<TTimeMark>& marks, int axisRow, int imageHeight, const TTimeLabelInk& inkOf)
{
    const TBand band { static_cast<long long>(axisRow) + 1,
        static_cast<long long>(imageHeight) - 2 };
    const long long designedRow = static_cast<long long>(axisRow) + TimeLabelDrop;

    TTimeLabelLayout layout;
    std::vector<TCandidate> placed;
    for (int height = DesignedTimeLabelHeight; height >= SmallestTimeLabelHeight; --height) {
        bool full = false;
        placed = PlaceAll(marks, height, designedRow, band, inkOf, full);
        layout.FontHeight = height;
        if (full)
            break;
    }

    std::size_t stride = 1;
    while (stride < placed.size() && !ApartAtStride(placed, stride))
        stride *= 2;
    for (std::size_t i = 0; i < placed.size(); i += stride)
        layout.Labels.push_back(placed[i].label);
    return layout;
}
