#include "RotatedFont.h"

#include <climits>
#include <cmath>

#include "Canvas.h"

namespace {

// Tenths of a degree, truncated toward zero and held in the 32-bit range.
int TenthsOfDegree(float angle)
{
    const long double tenths = std::trunc(static_cast<long double>(angle) * 10);
    if (std::isnan(tenths))
        return 0;
    if (tenths > INT_MAX)
        return INT_MAX;
    if (tenths < INT_MIN)
        return INT_MIN;
    return static_cast<int>(tenths);
}

} // namespace

void SetRotatedFont(TCanvas& canvas, int height, const QString& face, float angle)
{
    TLogFont description;
    description.Height = height;
    description.Escapement = TenthsOfDegree(angle);
    description.Orientation = description.Escapement;
    description.CharSet = DefaultCharSet;
    // The field keeps its terminating zero, so at most FontFaceSize - 1 characters.
    for (int i = 0; i < face.size() && i < FontFaceSize - 1; ++i)
        description.FaceName[i] = face[i].unicode();
    canvas.SetFontFromDescription(description);
}
