// What the journal commands do with what is not a journal, and with disks
// and folders that fail them: a clear message, and no journal lost, neither
// the one in the window nor the one in the file.

#include <QStorageInfo>
#include <sys/stat.h>

#include "JournalCodec.h"
#include "JournalCommandsFixture.h"
#include "JournalFile.h"
#include "JournalMemo.h"
#include "ScratchMounts.h"

namespace {

using JournalFileSafety = JournalCommands;

const QString NewJournal = QStringLiteral("новая строка\n");
const QByteArray OldBytes = "old journal\r\n";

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

TEST_F(JournalFileSafety, SaveRefusesWhatIsNotAFile)
{
    const QString pipe = PathOf(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, PathOf(QStringLiteral("link.txt"))));
    for (const QString& name : { QStringLiteral("pipe.txt"), QStringLiteral("link.txt") }) {
        dialogs.shown.clear();
        // The replace question is answered Yes.
        SaveAs(name);
        const QStringList messages = dialogs.Texts(Kind::Message);
        ASSERT_EQ(messages.size(), 1) << name.toStdString();
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Не удалось записать файл «")));
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Это не обычный файл")))
            << messages[0].toStdString();
    }
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still a pipe";
}

TEST_F(JournalFileSafety, AJournalOfExactlyTheLargestSizeIsRead)
{
    WriteFile(QStringLiteral("large.txt"), QByteArray(MaxJournalFileBytes, 'a'));
    QByteArray bytes;
    EXPECT_EQ(ReadJournalFile(PathOf(QStringLiteral("large.txt")), bytes), QString());
    EXPECT_EQ(bytes.size(), MaxJournalFileBytes);
}

class JournalOnScratchDisks : public JournalCommands {
protected:
    void SetUp() override
    {
        if (!mounts.Available())
            GTEST_SKIP() << "this process may not mount file systems";
    }

    // A journal file in a read-only folder, itself writable: the file is a
    // bind mount of one on a disk of its own, which may be full.
    QString FileInReadOnlyFolder(bool fullDisk)
    {
        const QString folder = PathOf(QStringLiteral("read-only"));
        const QString disk = PathOf(QStringLiteral("disk"));
        if (!mounts.Tmpfs(folder, 64) || !mounts.Tmpfs(disk, 64))
            return {};
        const QString inFolder = folder + QStringLiteral("/journal.txt");
        const QString onDisk = disk + QStringLiteral("/journal.txt");
        for (const QString& path : { inFolder, onDisk }) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(OldBytes) != OldBytes.size())
                return {};
        }
        if (!mounts.MakeReadOnly(folder) || !mounts.Bind(onDisk, inFolder))
            return {};
        if (fullDisk)
            TScratchMounts::Fill(disk);
        return inFolder;
    }

    void Save(const QString& path, const QString& journal = NewJournal)
    {
        SetJournal(journal);
        dialogs.yesNoAnswers.push_back(true); // replace it
        dialogs.fileAnswers.push_back(path);
        form->saveJournalButton->click();
    }

    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    TScratchMounts mounts;
};

TEST_F(JournalOnScratchDisks, SaveToAFullDiskFailsAndKeepsTheOldFile)
{
    const QString disk = PathOf(QStringLiteral("disk"));
    ASSERT_TRUE(mounts.Tmpfs(disk, 64));
    const QString path = disk + QStringLiteral("/journal.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(OldBytes);
    }
    TScratchMounts::Fill(disk);
    ASSERT_EQ(QStorageInfo(disk).bytesAvailable(), 0);

    Save(path);
    const QStringList messages = dialogs.Texts(Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Не удалось записать файл «")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Недостаточно места на диске")))
        << messages[0].toStdString();
    EXPECT_EQ(Content(path), OldBytes);
    EXPECT_EQ(QDir(disk).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST_F(JournalOnScratchDisks, SaveWhereNoTemporaryFileCanBeMadeWritesInPlace)
{
    const QString path = FileInReadOnlyFolder(false);
    ASSERT_FALSE(path.isEmpty());
    Save(path);
    EXPECT_TRUE(dialogs.Texts(Kind::Message).isEmpty());
    EXPECT_EQ(Content(path), EncodeJournal(NewJournal).bytes);
}

TEST_F(JournalOnScratchDisks, FailedSaveInPlaceSaysTheOldFileMayBeDamaged)
{
    const QString path = FileInReadOnlyFolder(true);
    ASSERT_FALSE(path.isEmpty());
    // Larger than the room that emptying the old file gives back.
    Save(path, QString(20000, u'ж'));
    const QStringList messages = dialogs.Texts(Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Недостаточно места на диске")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("могло быть повреждено")));
}

} // namespace
