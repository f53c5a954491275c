// The arithmetic of the range checks and the notice of a corrected value:
// the bounds are inside, a value beyond one goes on with it, and the notice
// shows a value a relative 1e-10 inside the range, whatever the signs of
// the bounds.

#include <QStringList>
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "RunChecks.h"
#include "ScopedLocale.h"

namespace {

const QString Caption = QStringLiteral("Высота контакта");

struct RangeCase {
    const char* name;
    Real low, high, value;
    Real result;       // the value the run goes on with
    const char* shown; // the notice's value; nullptr: in range, no notice
};

// The empty ranges are those of a body so small that 0.9 of its first
// cosmic speed lies below the lowest launch speed of 1 m/s.
const RangeCase RangeCases[] = {
    { "inside", 1, 89.99L, 45, 45, nullptr },
    { "on the lower bound", 1e10L, 1e26L, 1e10L, 1e10L, nullptr },
    { "on the upper bound", 1e10L, 1e26L, 1e26L, 1e26L, nullptr },
    { "below", 1, 89.99L, 0.5L, 1, "1,0000000001" },
    { "above", 1, 89.99L, 95, 89.99L, "89,989999991001" },
    { "below a large range", 1e10L, 1e26L, 5e9L, 1e10L, "10000000001" },
    { "above a large range", 1e10L, 1e26L, 2e26L, 1e26L, "9,999999999E25" },
    { "below a negative lower bound", -50, 50, -60, -50, "-49,999999995" },
    { "on a negative lower bound", -50, 50, -50, -50, nullptr },
    { "above a negative upper bound", -100, -50, -10, -50, "-50,000000005" },
    { "empty range, between the bounds", 10, 5, 7, 10, "10,000000001" },
    { "empty range, above both bounds", 10, 5, 12, 5, "4,9999999995" },
};

TEST(RangeCheck, ValueOutsideGoesOnWithTheBoundAndTheNoticeShowsItJustInside)
{
    const TScopedLocale comma(TScopedLocale::Comma());
    for (const RangeCase& c : RangeCases) {
        SCOPED_TRACE(c.name);
        const TRangeCheck check = CheckRange(c.low, c.high, c.value);
        EXPECT_EQ(check.Outside, c.shown != nullptr);
        EXPECT_EQ(check.Value, c.result);
        if (c.shown == nullptr)
            continue;
        EXPECT_EQ(RangeMessage(Caption, check.Shown).split(QStringLiteral("\r\n")),
            (QStringList { QStringLiteral("Значение параметра:"), Caption,
                QStringLiteral("ВНЕ ДОПУСКА!"), QStringLiteral("Установлено значение:"),
                QString::fromUtf8(c.shown) }));
        if (c.low < c.high) {
            EXPECT_GT(check.Shown, c.low);
            EXPECT_LT(check.Shown, c.high);
        }
    }
}

} // namespace
