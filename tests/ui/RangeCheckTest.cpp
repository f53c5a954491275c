#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "FieldChecks.h"
#include "LocaleNumbers.h"
#include "QtPrinting.h"
#include "ScopedLocale.h"

namespace {

const QString Caption = QStringLiteral("Масса объекта (кг.)");

QString ExpectedMessage(const QString& caption, const QString& corrected)
{
    return QStringList { "Значение параметра:", caption, "ВНЕ ДОПУСКА!",
        "Установлено значение:", corrected }
        .join("\r\n");
}

struct RangeCase {
    const char* name;
    Real low, high, value;
    Real result;
    const char* corrected; // nullptr: in range, nothing shown or written
};

const RangeCase Cases[] = {
    { "inside", 1, 89.99L, 45, 45, nullptr },
    { "on the lower bound", 1e10L, 1e26L, 1e10L, 1e10L, nullptr },
    { "on the upper bound", 1e10L, 1e26L, 1e26L, 1e26L, nullptr },
    { "below a large range", 1e10L, 1e26L, 5e9L, 1e10L, "10000000001" },
    { "below the angles", 1, 89.99L, 0.5L, 1, "1,0000000001" },
    { "above a large range", 1e10L, 1e26L, 2e26L, 1e26L, "9,999999999E25" },
    { "above the angles", 1, 89.99L, 95, 89.99L, "89,989999991001" },
    { "above the radii", 20000, 7000000, 8e6L, 7000000, "6999999,9993" },
    { "below a negative lower bound", -50, 50, -60, -50, "-49,999999995" },
    { "above a negative upper bound", -100, -50, -10, -50, "-50,000000005" },
    { "below a zero lower bound", 0, 1, -1, 0, "0" },
    { "empty range, below the lower bound", 10, 5, 3, 10, "10,000000001" },
    { "empty range, between the bounds", 10, 5, 7, 10, "10,000000001" },
    { "empty range, on the lower bound", 10, 5, 10, 5, "4,9999999995" },
    { "empty range, above the lower bound", 10, 5, 12, 5, "4,9999999995" },
};

class RangeCheckTest : public testing::Test {
protected:
    TScopedLocale locale { TScopedLocale::Comma() };
    TFakeDialogs dialogs;
    QLineEdit edit;
};

TEST_F(RangeCheckTest, ReturnsTheBoundAndShowsAndWritesTheCorrectedValue)
{
    for (const RangeCase& c : Cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        edit.setText("typed");

        EXPECT_EQ(RangeCheck(&edit, Caption, c.low, c.high, c.value), c.result);

        if (c.corrected == nullptr) {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_EQ(edit.text(), "typed");
            continue;
        }
        EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::InformationOk),
            QStringList { ExpectedMessage(Caption, c.corrected) });
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(edit.text(), c.corrected);
    }
}

// The text written into the field reads back inside the range, so that the
// next run goes on without a message.
TEST_F(RangeCheckTest, CorrectedTextReadsBackInsideTheRange)
{
    for (const RangeCase& c : Cases) {
        if (c.corrected == nullptr || c.low > c.high)
            continue;
        SCOPED_TRACE(c.name);
        RangeCheck(&edit, Caption, c.low, c.high, c.value);
        Real read = 0;
        ASSERT_TRUE(TextToNumber(edit.text(), read));
        dialogs.shown.clear();
        EXPECT_EQ(RangeCheck(&edit, Caption, c.low, c.high, read), read);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(RangeCheckTest, MessageHasFiveLinesWithTheCaptionSecond)
{
    RangeCheck(&edit, "Угол пуска (град.)", 1, 89.99L, 0.5L);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QStringList lines = dialogs.shown[0].text.split("\r\n");
    EXPECT_EQ(lines,
        (QStringList { "Значение параметра:", "Угол пуска (град.)", "ВНЕ ДОПУСКА!",
            "Установлено значение:", "1,0000000001" }));
}

TEST_F(RangeCheckTest, UsesTheSeparatorOfTheLocale)
{
    TScopedLocale point(TScopedLocale::Point());
    RangeCheck(&edit, Caption, 1, 89.99L, 0.5L);
    EXPECT_EQ(edit.text(), "1.0000000001");
}

// Records the field's text while the box is open.
class TFieldWatchingDialogs final : public TDialogs {
public:
    explicit TFieldWatchingDialogs(const QLineEdit& edit)
        : edit_(edit)
    {
        SetDialogs(this);
    }
    ~TFieldWatchingDialogs() override { SetDialogs(nullptr); }

    QString textWhileShown;

    void ShowMessage(const QString&) override { }
    void InformationOk(const QString&) override { textWhileShown = edit_.text(); }
    bool InformationYesNo(const QString&) override { return true; }
    QString OpenFileName(const QString&) override { return {}; }
    QString SaveFileName(const QString&) override { return {}; }
    TSaveAnswer AskSave(const QString&) override { return TSaveAnswer::Cancel; }

private:
    const QLineEdit& edit_;
};

TEST(RangeCheckOrder, FieldIsRewrittenOnlyAfterTheBoxIsClosed)
{
    TScopedLocale locale(TScopedLocale::Comma());
    QLineEdit edit("95");
    TFieldWatchingDialogs dialogs(edit);
    RangeCheck(&edit, Caption, 1, 89.99L, 95);
    EXPECT_EQ(dialogs.textWhileShown, "95");
    EXPECT_EQ(edit.text(), "89,989999991001");
}

} // namespace
