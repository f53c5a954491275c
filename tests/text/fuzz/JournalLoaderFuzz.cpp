// Loading a journal file of arbitrary bytes: never a crash; a file that is
// refused gets a message naming the file and the reason; a file that is
// loaded gives exactly its bytes, with no NUL among them, and decodes to
// lines without a CR.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzCheck.h"
#include "JournalCodec.h"
#include "JournalFile.h"

namespace {

// One file in a folder of its own, rewritten for every input.
const QString& JournalPath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("journal.txt"));
    return path;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzCheck(Write(JournalPath(), content), "the input is written to its file");

    QByteArray loaded;
    const QString refusal = ReadJournalFile(JournalPath(), loaded);
    if (!refusal.isEmpty()) {
        // "<what failed> «<file>»:" on the first line, the reason after it.
        const qsizetype nameEnd = refusal.indexOf(QStringLiteral("»:\r\n"));
        FuzzCheck(refusal.contains(QStringLiteral("«") + JournalPath()) && nameEnd > 0,
            "a refusal names the file");
        FuzzCheck(nameEnd + 4 < refusal.size(), "a refusal names its reason");
        FuzzCheck(loaded.isEmpty(), "a refused file gives no bytes");
        return 0;
    }
    FuzzCheck(loaded == content, "a loaded file gives exactly its bytes");
    FuzzCheck(!loaded.contains('\0'), "a loaded journal holds no NUL byte");
    FuzzCheck(!DecodeJournal(loaded).contains(u'\r'), "a loaded journal's lines hold no CR");
    return 0;
}
