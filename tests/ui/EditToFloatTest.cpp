#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "FieldChecks.h"
#include "QtPrinting.h"
#include "ScopedLocale.h"

namespace {

const QColor ErrorColor(240, 200, 200);

class EditToFloatTest : public testing::Test {
protected:
    TScopedLocale locale { TScopedLocale::Comma() };
    TFakeDialogs dialogs;
    QLineEdit edit;

    QColor Background() const { return edit.palette().color(QPalette::Base); }
    static QColor NormalBackground() { return QApplication::palette().color(QPalette::Base); }
};

TEST_F(EditToFloatTest, ReadsTheNumberWithoutAMessage)
{
    edit.setText(" 1,5e3 ");
    Real value = 0;
    EXPECT_TRUE(EditToFloat(&edit, value));
    EXPECT_EQ(value, 1500);
    EXPECT_EQ(Background(), NormalBackground());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EditToFloatTest, TextThatIsNotANumberMarksTheFieldAndTellsTheUser)
{
    const char* const texts[] = { "", "   ", "-", "5 000", "1,2,3", "abc", "0.005" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        dialogs.shown.clear();
        edit.setText(QString::fromUtf8(text));
        Real value = 42;
        EXPECT_FALSE(EditToFloat(&edit, value));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(Background(), ErrorColor);
        EXPECT_EQ(dialogs.Texts(TFakeDialogs::Kind::Message),
            QStringList { "Не могу преобразовать в цифру" });
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }
}

TEST_F(EditToFloatTest, TheNextSuccessfulReadingRestoresTheNormalColour)
{
    edit.setText("abc");
    Real value = 0;
    ASSERT_FALSE(EditToFloat(&edit, value));
    ASSERT_EQ(Background(), ErrorColor);

    edit.setText("12");
    EXPECT_TRUE(EditToFloat(&edit, value));
    EXPECT_EQ(value, 12);
    EXPECT_EQ(Background(), NormalBackground());
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        EXPECT_EQ(edit.palette().color(group, QPalette::Base),
            QApplication::palette(&edit).color(group, QPalette::Base));
}

TEST_F(EditToFloatTest, TheDefaultToleranceTextDoesNotReadUnderAPointLocale)
{
    TScopedLocale point(TScopedLocale::Point());
    edit.setText("0,005");
    Real value = 0;
    EXPECT_FALSE(EditToFloat(&edit, value));
    EXPECT_EQ(Background(), ErrorColor);
}

} // namespace
