#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "JournalLines.h"
#include "JournalMemo.h"
#include "JournalReading.h"
#include "QtPrinting.h"
#include "ScopedLocale.h"

namespace {

class JournalTest : public testing::Test {
protected:
    TScopedLocale locale { TScopedLocale::Comma() };
    QPlainTextEdit journal;
};

TEST_F(JournalTest, EachLineEndsWithALineBreak)
{
    JournalAdd(&journal, "Журнал открыт: 01.02.2024 10:00:00");
    JournalAdd(&journal, "");
    JournalAdd(&journal, SeparatorLine());
    EXPECT_EQ(
        journal.toPlainText(), "Журнал открыт: 01.02.2024 10:00:00\n\n" + SeparatorLine() + "\n");
    EXPECT_EQ(JournalLines(&journal),
        (QStringList { "Журнал открыт: 01.02.2024 10:00:00", "", SeparatorLine() }));
}

TEST_F(JournalTest, LineBreaksInsideALineMakeSeveralLines)
{
    struct Case {
        const char* name;
        QString line;
        QStringList lines;
    };
    const Case cases[] = {
        { "CR LF inside", "one\r\ntwo", { "one", "two" } },
        { "lone CR and LF", "one\rtwo\nthree", { "one", "two", "three" } },
        { "one trailing CR LF is the line's own end", "one\r\ntwo\r\n", { "one", "two" } },
        { "a second trailing break is an empty line", "one\r\n\r\n", { "one", "" } },
        { "a lone line break is one empty line", "\r\n", { "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        JournalAdd(&journal, c.line);
        EXPECT_EQ(JournalLines(&journal), c.lines);
        EXPECT_TRUE(journal.toPlainText().endsWith(u'\n'));
    }
}

TEST_F(JournalTest, SixLineTextEndingWithCrLfShowsAsSixLines)
{
    JournalAdd(&journal, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    JournalAdd(&journal, "next");
    EXPECT_EQ(JournalLines(&journal), (QStringList { "1", "2", "3", "4", "5", "6", "next" }));
}

TEST_F(JournalTest, TextTypedByTheUserWithoutALineBreakIsEndedFirst)
{
    journal.setPlainText("typed by the user");
    JournalAdd(&journal, "appended");
    EXPECT_EQ(journal.toPlainText(), "typed by the user\nappended\n");
}

TEST_F(JournalTest, AppendsAtTheEndWhereverTheCaretIs)
{
    JournalAdd(&journal, "first");
    JournalAdd(&journal, "second");
    journal.moveCursor(QTextCursor::Start);
    JournalAdd(&journal, "third");
    EXPECT_EQ(JournalLines(&journal), (QStringList { "first", "second", "third" }));
}

} // namespace

TEST(JournalText, KeepsEveryCharacterAndEndsLinesWithNewline)
{
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("a\u00A0b\tc\n\nd\n"));
    EXPECT_EQ(JournalText(&memo), QStringLiteral("a\u00A0b\tc\n\nd\n"));
}

TEST(JournalText, TurnsALineBreakInsideAParagraphIntoNewline)
{
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("a"));
    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText(QString(QChar::LineSeparator) + QStringLiteral("b"));
    EXPECT_EQ(JournalText(&memo), QStringLiteral("a\nb"));
}
