#include <gtest/gtest.h>

#include "JournalLines.h"
#include "LocaleNumbers.h"
#include "QtPrinting.h"
#include "ScopedLocale.h"

namespace {

TEST(NumberText, UsesTheSeparatorOfTheDefaultLocaleAtEachCall)
{
    {
        TScopedLocale comma(TScopedLocale::Comma());
        EXPECT_EQ(NumberText(-2.5L), "-2,5");
        EXPECT_EQ(NumberText(6.6740831e-11L), "6,6740831E-11");
    }
    TScopedLocale point(TScopedLocale::Point());
    EXPECT_EQ(NumberText(-2.5L), "-2.5");
    EXPECT_EQ(NumberText(1e10L), "10000000000");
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
