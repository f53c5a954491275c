#include "Journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Tools.h"

namespace {

constexpr const char* JournalEncoding = "windows-1251";

bool IsMidnight(const QTime& time)
{
    return time.hour() == 0 && time.minute() == 0 && time.second() == 0;
}

// Length of the code point that starts at index: a surrogate pair is one.
qsizetype CodePointLength(const QString& text, qsizetype index)
{
    const bool pair = text[index].isHighSurrogate() && index + 1 < text.size()
        && text[index + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

bool IsLoneSurrogate(QStringView codePoint)
{
    return codePoint.size() == 1 && codePoint[0].isSurrogate();
}

// Encodes one code point at a time, so that each one the encoding cannot
// hold is found and replaced by '?' (the converter's own substitute differs,
// and it drops a lone surrogate without telling).
TJournalBytes EncodeEachCodePoint(const QString& text)
{
    TJournalBytes result;
    for (qsizetype index = 0; index < text.size();) {
        const QStringView codePoint = QStringView(text).mid(index, CodePointLength(text, index));
        QStringEncoder encoder(JournalEncoding);
        const QByteArray bytes = encoder(codePoint);
        if (encoder.hasError() || IsLoneSurrogate(codePoint)) {
            result.bytes += '?';
            result.complete = false;
        } else {
            result.bytes += bytes;
        }
        index += codePoint.size();
    }
    return result;
}

const QString OpenFailure = QStringLiteral("Не удалось открыть файл");
const QString ReadFailure = QStringLiteral("Не удалось прочитать файл");
const QString WriteFailure = QStringLiteral("Не удалось записать файл");
const QString NotARegularFile = QStringLiteral("Это не обычный файл");

QString FileError(const QString& failure, const QString& fileName, const QString& reason)
{
    return QStringLiteral("%1 «%2»:\r\n%3")
        .arg(failure, QDir::toNativeSeparators(fileName), reason);
}

// The reason of a failed file operation in the user's words where the
// system's own text would say little ("Unknown error"), else the system's.
QString Reason(int error, const QString& systemText)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Недостаточно места на диске");
    case EACCES:
    case EPERM:
        return QStringLiteral("Нет прав доступа");
    case EROFS:
        return QStringLiteral("Диск доступен только для чтения");
    case ENOENT:
        return QStringLiteral("Файл или папка не найдены");
    case EISDIR:
        return QStringLiteral("Это папка, а не файл");
    case ENAMETOOLONG:
        return QStringLiteral("Слишком длинное имя файла");
    case EIO:
        return QStringLiteral("Ошибка ввода-вывода");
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
    file.open(descriptor, (flags & O_ACCMODE) == O_RDONLY ? QIODevice::ReadOnly : QIODevice::WriteOnly,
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
        return FileError(WriteFailure, fileName, whyNotSafe);
    if (error != 0 || !S_ISREG(status.st_mode))
        return FileError(WriteFailure, fileName, NotARegularFile);
    if (::ftruncate(file.handle(), 0) != 0)
        return FileError(WriteFailure, fileName, Reason(errno, qt_error_string(errno)));
    int writeError = 0;
    if (WriteAll(file, bytes, writeError))
        return {};
    return FileError(WriteFailure, fileName,
        Reason(file, writeError)
            + QStringLiteral(".\r\nПрежнее содержимое файла могло быть повреждено."));
}

// The locale's long time format without the time zone, which Qt's long
// format adds (hours, minutes and seconds are what the journal shows).
QString LongTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return format.trimmed();
}

} // namespace

QString JournalOpeningLine(const QDateTime& moment)
{
    const QLocale locale;
    QString line
        = QStringLiteral("Журнал открыт: ") + locale.toString(moment.date(), QLocale::ShortFormat);
    if (!IsMidnight(moment.time()))
        line += u' ' + locale.toString(moment.time(), LongTimeFormat(locale));
    return line;
}

TJournalBytes EncodeJournal(const QString& text)
{
    QString withBreaks = text;
    withBreaks.replace(u'\n', QStringLiteral("\r\n"));
    QStringEncoder encoder(JournalEncoding);
    QByteArray bytes = encoder(withBreaks);
    if (!encoder.hasError() && withBreaks.isValidUtf16())
        return { bytes, true };
    return EncodeEachCodePoint(withBreaks);
}

QString DecodeJournal(const QByteArray& bytes)
{
    QStringDecoder decoder(JournalEncoding);
    return WithLineFeeds(decoder(bytes));
}

QString ReadJournalFile(const QString& fileName, QByteArray& bytes)
{
    QFile file;
    struct stat status { };
    if (const int error = OpenWithoutWaiting(fileName, O_RDONLY, file, status); error != 0)
        return FileError(OpenFailure, fileName, Reason(error, qt_error_string(error)));
    if (S_ISDIR(status.st_mode))
        return FileError(OpenFailure, fileName, QStringLiteral("Это папка, а не файл"));
    if (!S_ISREG(status.st_mode))
        return FileError(OpenFailure, fileName,
            QStringLiteral("Это не обычный файл: журнал загружается только из файла"));
    if (status.st_size > MaxJournalFileBytes)
        return FileError(
            OpenFailure, fileName, QStringLiteral("Файл больше 16 МиБ, это не журнал"));

    const QByteArray content = file.read(MaxJournalFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return FileError(ReadFailure, fileName, file.errorString());
    if (content.size() > MaxJournalFileBytes)
        return FileError(
            OpenFailure, fileName, QStringLiteral("Файл больше 16 МиБ, это не журнал"));
    if (content.contains('\0'))
        return FileError(OpenFailure, fileName,
            QStringLiteral("В файле есть нулевые байты, это не текстовый журнал"));
    bytes = content;
    return {};
}

QString WriteJournalFile(const QString& fileName, const QByteArray& bytes)
{
    // A named pipe or a device would block the window or be replaced by a
    // file: only a regular file (or a new one) is written.
    const QFileInfo target(fileName);
    if (target.isDir())
        return FileError(WriteFailure, fileName, QStringLiteral("Это папка, а не файл"));
    if (target.exists() && !target.isFile())
        return FileError(WriteFailure, fileName, NotARegularFile);
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const QString reason = Reason(file, errno);
        if (QFileInfo::exists(fileName))
            return WriteInPlace(fileName, bytes, reason);
        return FileError(WriteFailure, fileName, reason);
    }
    int error = 0;
    if (!WriteAll(file, bytes, error)) {
        const QString reason = Reason(file, error);
        file.cancelWriting();
        return FileError(WriteFailure, fileName, reason);
    }
    errno = 0;
    if (!file.commit())
        return FileError(WriteFailure, fileName, Reason(file, errno));
    return {};
}
