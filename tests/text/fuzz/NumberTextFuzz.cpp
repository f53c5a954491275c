// The number text of any 80-bit pattern, not-a-number, infinities and the
// encodings no arithmetic makes included: never a crash; "NAN", "INF" or
// "-INF" for what is not finite; otherwise at most 15 significant digits,
// and the text reads back and prints the same. Input: a byte choosing the
// separator, then the ten bytes of the value (missing ones are zero).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "NumberFuzzing.h"

namespace {

// Sign, exponent and mantissa of an x87 extended real, low byte first.
constexpr std::size_t ValueBytes = 10;

Real ValueOf(const std::uint8_t* data, std::size_t size)
{
    unsigned char bytes[sizeof(Real)] = {};
    std::memcpy(bytes, data, std::min(size, ValueBytes));
    Real value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view separator = SeparatorOf(data, size);
    const Real value = size == 0 ? 0 : ValueOf(data + 1, size - 1);
    const std::string text = FloatToText(value, separator);
    if (std::isnan(value))
        FuzzCheck(text == "NAN", "not-a-number prints as NAN");
    else if (std::isinf(value))
        FuzzCheck(text == (value < 0 ? "-INF" : "INF"), "an infinity prints as INF or -INF");
    else
        CheckFiniteNumberText(text, separator);
    return 0;
}
