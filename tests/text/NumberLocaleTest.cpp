#include <gtest/gtest.h>

#include "JournalLines.h"
#include "LocaleNumbers.h"
#include "QtPrinting.h"
#include "ScopedLocale.h"

namespace {

// The locale's text at each call, and beside it the text of the CSV tables:
// the same 15 significant digits with a point, whatever the locale.
TEST(NumberText, UsesTheSeparatorOfTheDefaultLocaleAtEachCall)
{
    struct Case {
        const char* name;
        QLocale locale;
        Real value;
        const char* localeText;
        const char* pointText;
    };
    const Case cases[] = {
        { "comma, a half", TScopedLocale::Comma(), -2.5L, "-2,5", "-2.5" },
        { "comma, an exponent", TScopedLocale::Comma(), 6.6740831e-11L, "6,6740831E-11",
            "6.6740831E-11" },
        { "point, a half", TScopedLocale::Point(), -2.5L, "-2.5", "-2.5" },
        { "point, a whole number", TScopedLocale::Point(), 1e10L, "10000000000", "10000000000" },
        { "comma, fifteen digits of a third", TScopedLocale::Comma(), 1.0L / 3, "0,333333333333333",
            "0.333333333333333" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TScopedLocale locale(c.locale);
        EXPECT_EQ(NumberText(c.value), c.localeText);
        EXPECT_EQ(PointNumberText(c.value), c.pointText);
    }
}

TEST(NumberText, NoThousandsSeparatorUnderAGroupingLocale)
{
    TScopedLocale comma(TScopedLocale::Comma());
    EXPECT_EQ(NumberText(7000000), "7000000");
}

TEST(TextToNumber, ReadsOnlyTheSeparatorOfTheDefaultLocale)
{
    struct Case {
        const char* name;
        QLocale locale;
        const char* accepted;
        const char* rejected;
    };
    const Case cases[] = {
        { "comma", TScopedLocale::Comma(), "0,005", "0.005" },
        { "point", TScopedLocale::Point(), "0.005", "0,005" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TScopedLocale locale(c.locale);
        Real value = 0;
        ASSERT_TRUE(TextToNumber(QString::fromUtf8(c.accepted), value));
        EXPECT_EQ(value, 0.005L);
        EXPECT_FALSE(TextToNumber(QString::fromUtf8(c.rejected), value));
    }
}

TEST(JournalTexts, SeparatorLineIsFortyMinusSigns)
{
    EXPECT_EQ(SeparatorLine(), QString(40, u'-'));
}

} // namespace
