#pragma once

// The conversions are run under each decimal separator a locale may give:
// the comma, the point and a multi-byte one (the Arabic decimal separator).
// Case texts write '#' for the separator in use and '@' for a separator of
// another locale.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

struct TSeparator {
    const char* name;
    std::string_view text;
    std::string_view foreign;
};

inline constexpr TSeparator Separators[] = {
    { "Comma", ",", "." },
    { "Point", ".", "," },
    { "ArabicDecimalSeparator", "\u066B", "," },
};

class SeparatorTest : public testing::TestWithParam<TSeparator> {
protected:
    // The case text with '#' and '@' replaced by the separators.
    static std::string WithSeparator(std::string_view pattern)
    {
        std::string text;
        for (char c : pattern) {
            if (c == '#')
                text += GetParam().text;
            else if (c == '@')
                text += GetParam().foreign;
            else
                text += c;
        }
        return text;
    }
};

#define INSTANTIATE_FOR_EVERY_SEPARATOR(suite)                                                     \
    INSTANTIATE_TEST_SUITE_P(EverySeparator, suite, testing::ValuesIn(Separators),                 \
        [](const testing::TestParamInfo<TSeparator>& info) {                                       \
            return std::string(info.param.name);                                                   \
        })
