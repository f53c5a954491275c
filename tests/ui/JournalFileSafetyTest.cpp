// What the journal's load command does with what is not a journal: a clear
// message, and the journal in the window kept. What the files themselves do
// with disks and folders that fail them is tested with the text layer
// (tests/text/JournalFileTest.cpp).

#include <sys/stat.h>

#include "JournalCommandsFixture.h"
#include "JournalFile.h"
#include "JournalMemo.h"

namespace {

using JournalFileSafety = JournalCommands;

TEST_F(JournalFileSafety, LoadRefusesWhatIsNotAJournalAtOnce)
{
    WriteFile(QStringLiteral("nul.txt"), QByteArray("text\0more\r\n", 11));
    {
        QFile big(PathOf(QStringLiteral("big.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(MaxJournalFileBytes + 1));
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("pipe.txt"))).constData(), 0600), 0);
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        { PathOf(QStringLiteral("nul.txt")), QStringLiteral("нулевые байты") },
        { PathOf(QStringLiteral("big.txt")), QStringLiteral("больше 16 МиБ") },
        { PathOf(QStringLiteral("pipe.txt")), QStringLiteral("не обычный файл") },
        { QStringLiteral("/dev/zero"), QStringLiteral("не обычный файл") },
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        const QString journal = JournalText(form->journal);
        dialogs.fileAnswers.push_back(c.path);
        form->loadJournalButton->click();

        const QStringList messages = dialogs.Texts(Kind::Message);
        ASSERT_EQ(messages.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(c.path))) << c.path.toStdString();
        EXPECT_TRUE(messages[0].contains(c.reason)) << messages[0].toStdString();
        EXPECT_EQ(JournalText(form->journal), journal) << c.path.toStdString();
    }
}

} // namespace
