#include "Journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

QString FileError(const QString& failure, const QString& fileName, const QString& reason)
{
    return QStringLiteral("%1 «%2»:\r\n%3")
        .arg(failure, QDir::toNativeSeparators(fileName), reason);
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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileError(QStringLiteral("Не удалось открыть файл"), fileName, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError(QStringLiteral("Не удалось прочитать файл"), fileName, file.errorString());
    bytes = content;
    return {};
}

QString WriteJournalFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    const bool written
        = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        return FileError(QStringLiteral("Не удалось записать файл"), fileName, file.errorString());
    return {};
}
