#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "NumberText.h"
#include "SeparatorCases.h"

namespace {

struct ReadCase {
    const char* name;
    const char* text; // '#' the separator in use, '@' a foreign one
    Real value;
};

class TextToFloatTest : public SeparatorTest {
protected:
    void ExpectRead(const std::vector<ReadCase>& cases)
    {
        for (const ReadCase& c : cases) {
            SCOPED_TRACE(c.name);
            Real value = -7;
            ASSERT_TRUE(TextToFloat(WithSeparator(c.text), GetParam().text, value));
            EXPECT_EQ(value, c.value);
        }
    }

    // A rejected text leaves the output untouched.
    void ExpectRejected(const std::vector<const char*>& texts)
    {
        for (const char* text : texts) {
            SCOPED_TRACE(WithSeparator(text));
            Real value = -7;
            EXPECT_FALSE(TextToFloat(WithSeparator(text), GetParam().text, value));
            EXPECT_EQ(value, -7);
        }
    }
};

TEST_P(TextToFloatTest, AcceptedForms)
{
    ExpectRead({
        { "separator and digits", "0#005", 0.005L },
        { "blanks around", "  12   ", 12 },
        { "plus sign", "+12", 12 },
        { "minus sign after blanks", " -3", -3 },
        { "fraction and exponent", "1#5e3", 1500 },
        { "capital exponent with sign", "1E+2", 100 },
        { "negative exponent", "1e-2", 0.01L },
        { "lone separator", "#", 0 },
        { "separator first", "#5", 0.5L },
        { "separator last", "5#", 5 },
        { "signed separator first", "-#5", -0.5L },
        { "exponent letter alone", "1e", 1 },
        { "exponent sign without digits", "1e-", 1 },
        { "separator then exponent letter", "#e", 0 },
        { "leading zeros", "007", 7 },
        { "exponent with leading zeros", "1#5E0003", 1500 },
        { "everything at once", "  -1#25e-1 ", -0.125L },
        { "mass of Vesta", "2#59076E20", 2.59076e20L },
    });
}

TEST_P(TextToFloatTest, NegativeZeroIsZero)
{
    Real value = 1;
    ASSERT_TRUE(TextToFloat("-0", GetParam().text, value));
    EXPECT_EQ(value, 0);
}

// The conversion rounds once to the nearest 80-bit value, however many
// digits the text has.
TEST_P(TextToFloatTest, ConvertsToTheNearestValue)
{
    ExpectRead({
        { "thirty digits", "123456789012345678901234567890", 123456789012345678901234567890.0L },
        { "many fraction digits", "0#1000000000000000000000000000000000001", 0.1L },
        { "leading fraction zeros and exponent", "0#000000000000000000000000000001e30", 1 },
        { "long exponent text", "1e0000000000000000000000000003", 1000 },
        { "above a half by a trace", "100000000000000#5000000000000000000001",
            100000000000000.5000000000000000000001L },
        { "gravitational constant", "6#6740831e-11", 6.6740831e-11L },
    });
}

TEST_P(TextToFloatTest, ExtremeMagnitudes)
{
    ExpectRead({
        { "largest normal", "1#18973149535723176502e4932", LDBL_MAX },
        { "ten to the 4932nd", "1e4932", 1e4932L },
        { "exponent shifted by the digits", "0#1e4933", 1e4932L },
        { "smallest normal", "3#36210314311209350626e-4932", LDBL_MIN },
        { "subnormal", "1e-4950", 1e-4950L },
        { "below every subnormal", "1e-5000", 0 },
        { "far below", "1e-99999999999999999999999", 0 },
        { "zero with a huge exponent", "0e99999999999999999999999", 0 },
    });
}

TEST_P(TextToFloatTest, OverflowIsNotANumber)
{
    ExpectRejected({ "1e4933", "1#2e4932", "-1e5000", "1e99999999999999999999", "100e4931" });
}

TEST_P(TextToFloatTest, RejectedTexts)
{
    ExpectRejected({
        "",
        " ",
        "   ",
        "-",
        "+",
        " + ",
        "abc",
        "5 000",
        "1#2#3",
        "1##",
        "#1#",
        "1 000#5",
        "1@5",
        "0@005",
        "e5",
        "E",
        "-e5",
        "--1",
        "+-1",
        "- 1",
        "1e--5",
        "1e+-5",
        "1 e5",
        "1e 5",
        "1#5 e3",
        "1e5e5",
        "1e5#",
        "1e2#5",
        "\t1",
        "1\t",
        "12\n",
        "1\u00A0",
        "0x10",
        "inf",
        "nan",
        "1f",
        "\u0661",
        "\uFF11",
    });
}

INSTANTIATE_FOR_EVERY_SEPARATOR(TextToFloatTest);

TEST(TextToFloatSeparator, PartOfAMultiByteSeparatorIsNotTheSeparator)
{
    Real value = -7;
    EXPECT_FALSE(TextToFloat("1\xD9"
                             "5",
        "\u066B", value));
    EXPECT_EQ(value, -7);
}

TEST(TextToFloatSeparator, EverySpokenNumberTextReadsBack)
{
    const Real values[] = { 0.005L, 1e10L, 1e26L, 6.6740831e-11L, -2.5L, LDBL_MAX, LDBL_MIN,
        1 + 1e-10L, 1e26L - 1e16L };
    for (Real value : values) {
        const std::string text = FloatToText(value, ",");
        SCOPED_TRACE(text);
        Real read = 0;
        ASSERT_TRUE(TextToFloat(text, ",", read));
        EXPECT_EQ(FloatToText(read, ","), text);
    }
}

} // namespace
