#include "JournalFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translation context of the messages about files.
class TFileText {
    Q_DECLARE_TR_FUNCTIONS(JournalFile)
};

enum class TFailure { Open, Read, Write };

QString FailureText(TFailure failure)
{
    switch (failure) {
    case TFailure::Open:
        return TFileText::tr("Не удалось открыть файл");
    case TFailure::Read:
        return TFileText::tr("Не удалось прочитать файл");
    case TFailure::Write:
        break;
    }
    return TFileText::tr("Не удалось записать файл");
}

QString NotARegularFile() { return TFileText::tr("Это не обычный файл"); }
QString FolderNotFile() { return TFileText::tr("Это папка, а не файл"); }
QString TooLarge() { return TFileText::tr("Файл больше 16 МиБ, это не журнал"); }

QString FileError(TFailure failure, const QString& fileName, const QString& reason)
{
    return TFileText::tr("%1 «%2»:\r\n%3")
        .arg(FailureText(failure), QDir::toNativeSeparators(fileName), reason);
}

// The reason of a failed file operation in the user's words where the
// system's own text would say little ("Unknown error"), else the system's.
QString Reason(int error, const QString& systemText)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return TFileText::tr("Недостаточно места на диске");
    case EACCES:
    case EPERM:
        return TFileText::tr("Нет прав доступа");
    case EROFS:
        return TFileText::tr("Диск доступен только для чтения");
    case ENOENT:
        return TFileText::tr("Файл или папка не найдены");
    case EISDIR:
        return FolderNotFile();
    case ENAMETOOLONG:
        return TFileText::tr("Слишком длинное имя файла");
    case EIO:
        return TFileText::tr("Ошибка ввода-вывода");
    default:
        return systemText;
    }
}

QString Reason(const QFileDevice& file, int error) { return Reason(error, file.errorString()); }

// Writes all bytes and pushes them to the file system; on failure the
// system's error number is in error.
bool WriteAll(QFileDevice& file, const QByteArray& bytes, int& error)
{
    errno = 0;
    const bool written
        = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    error = errno;
    return written;
}

// Opens the file without waiting, so that a named pipe cannot block the
// window, and tells what it is. Gives 0, or the system's error number.
int OpenWithoutWaiting(const QString& fileName, int flags, QFile& file, struct stat& status)
{
    const int descriptor
        = ::open(QFile::encodeName(fileName).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    file.open(descriptor,
        (flags & O_ACCMODE) == O_RDONLY ? QIODevice::ReadOnly : QIODevice::WriteOnly,
        QFileDevice::AutoCloseHandle);
    return ::fstat(descriptor, &status) == 0 ? 0 : errno;
}

// The last resort when no temporary file can be made beside the journal
// (a folder the user may not write into, a file he may): the file itself
// is rewritten.
QString WriteInPlace(const QString& fileName, const QByteArray& bytes, const QString& whyNotSafe)
{
    // Emptied only once it is known to be a regular file, so that nothing
    // else put there meanwhile blocks or loses.
    QFile file;
    struct stat status { };
    const int error = OpenWithoutWaiting(fileName, O_WRONLY, file, status);
    if (!file.isOpen())
        return FileError(TFailure::Write, fileName, whyNotSafe);
    if (error != 0 || !S_ISREG(status.st_mode))
        return FileError(TFailure::Write, fileName, NotARegularFile());
    if (::ftruncate(file.handle(), 0) != 0)
        return FileError(TFailure::Write, fileName, Reason(errno, qt_error_string(errno)));
    int writeError = 0;
    if (WriteAll(file, bytes, writeError))
        return {};
    return FileError(TFailure::Write, fileName,
        TFileText::tr("%1.\r\nПрежнее содержимое файла могло быть повреждено.")
            .arg(Reason(file, writeError)));
}

// Reads to the end of the file but no more than limit bytes. The buffer
// is sized by the size the file had when opened, not by the limit, and
// grows only if the file grew meanwhile.
QByteArray ReadAtMost(QFile& file, qint64 expectedSize, qint64 limit)
{
    QByteArray content = file.read(std::clamp<qint64>(expectedSize + 1, 1, limit));
    while (content.size() < limit && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min<qint64>(limit - content.size(), 64 * 1024));
        if (more.isEmpty())
            break;
        content += more;
    }
    return content;
}

} // namespace

QString ReadJournalFile(const QString& fileName, QByteArray& bytes)
{
    QFile file;
    struct stat status { };
    if (const int error = OpenWithoutWaiting(fileName, O_RDONLY, file, status); error != 0)
        return FileError(TFailure::Open, fileName, Reason(error, qt_error_string(error)));
    if (S_ISDIR(status.st_mode))
        return FileError(TFailure::Open, fileName, FolderNotFile());
    if (!S_ISREG(status.st_mode))
        return FileError(TFailure::Open, fileName,
            TFileText::tr("Это не обычный файл: журнал загружается только из файла"));
    if (status.st_size > MaxJournalFileBytes)
        return FileError(TFailure::Open, fileName, TooLarge());

    const QByteArray content = ReadAtMost(file, status.st_size, MaxJournalFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return FileError(TFailure::Read, fileName, file.errorString());
    if (content.size() > MaxJournalFileBytes)
        return FileError(TFailure::Open, fileName, TooLarge());
    if (content.contains('\0'))
        return FileError(TFailure::Open, fileName,
            TFileText::tr("В файле есть нулевые байты, это не текстовый журнал"));
    bytes = content;
    return {};
}

QString WriteJournalFile(const QString& fileName, const QByteArray& bytes)
{
    // A named pipe or a device would block the window or be replaced by a
    // file: only a regular file (or a new one) is written.
    const QFileInfo target(fileName);
    if (target.isDir())
        return FileError(TFailure::Write, fileName, FolderNotFile());
    if (target.exists() && !target.isFile())
        return FileError(TFailure::Write, fileName, NotARegularFile());
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const QString reason = Reason(file, errno);
        if (QFileInfo::exists(fileName))
            return WriteInPlace(fileName, bytes, reason);
        return FileError(TFailure::Write, fileName, reason);
    }
    int error = 0;
    if (!WriteAll(file, bytes, error)) {
        const QString reason = Reason(file, error);
        file.cancelWriting();
        return FileError(TFailure::Write, fileName, reason);
    }
    errno = 0;
    if (!file.commit())
        return FileError(TFailure::Write, fileName, Reason(file, errno));
    return {};
}
