#include "JournalCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "JournalLines.h"

namespace {

constexpr const char* JournalEncoding = "windows-1251";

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

} // namespace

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
