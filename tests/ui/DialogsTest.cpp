#include <QRegularExpression>
#include <gtest/gtest.h>

#include "BusyCursor.h"
#include "Dialogs.h"
#include "QtPrinting.h"

TEST(QtFileFilter, ShowsTheDisplayTextAndMatchesTheExtensionInAnyCase)
{
    const QString filter = QtFileFilter(QStringLiteral("Файлы журнала(*.txt)|*.TXT"));
    EXPECT_EQ(filter, QStringLiteral("Файлы журнала(*.txt) (*.[tT][xX][tT])"));

    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.[tT][xX][tT]")));
    for (const char* name : { "report.txt", "REPORT.TXT", "Report.Txt" })
        EXPECT_TRUE(pattern.match(QString::fromLatin1(name)).hasMatch()) << name;
    EXPECT_FALSE(pattern.match(QStringLiteral("report.log")).hasMatch());
}

TEST(CursorPause, GivesTheNormalCursorBackWhileABoxIsOpen)
{
    {
        TBusyCursor busy;
        {
            TCursorPause pause;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
