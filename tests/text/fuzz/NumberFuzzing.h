#pragma once

// What the fuzz targets of the number texts share: the separator chosen by
// the input's first byte, and the properties every number text must have.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "NumberText.h"

// The decimal separators a locale may give: the comma, the point and a
// multi-byte one (the Arabic decimal separator).
inline constexpr std::string_view FuzzSeparators[] = { ",", ".", "\u066B" };

// The separator that the first byte chooses (the comma for an empty input).
inline std::string_view SeparatorOf(const std::uint8_t* data, std::size_t size)
{
    return FuzzSeparators[size == 0 ? 0 : data[0] % std::size(FuzzSeparators)];
}

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the text's mantissa from its first non-zero one on: the
// significant digits that a number text shows (none for zero).
inline int SignificantDigitsOf(std::string_view text)
{
    int count = 0;
    bool leading = true;
    for (char c : text.substr(0, text.find('E'))) {
        if (!IsDecimalDigit(c))
            continue;
        leading = leading && c == '0';
        if (!leading)
            ++count;
    }
    return count;
}

// A number text of a finite value: at most 15 significant digits, and it
// reads back as a value whose text is the same text.
inline void CheckFiniteNumberText(const std::string& text, std::string_view separator)
{
    FuzzCheck(SignificantDigitsOf(text) <= 15, "a number text shows at most 15 significant digits");
    Real again = 0;
    FuzzCheck(TextToFloat(text, separator, again), "a number text reads back");
    FuzzCheck(FloatToText(again, separator) == text, "a number text read back prints the same");
}
