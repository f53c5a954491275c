#pragma once

// The operations journal outside its memo: the opening line, and the journal
// files. In the memo each line ends with '\n'; a journal file holds the same
// lines in Windows-1251 with CR LF line breaks, no byte-order mark and no
// header, so that it moves unchanged between machines.

#include <QByteArray>
#include <QString>

class QDateTime;

// "Журнал открыт: " with the locale's short date and long time of moment;
// the time is left out at exactly midnight.
QString JournalOpeningLine(const QDateTime& moment);

struct TJournalBytes {
    QByteArray bytes;
    bool complete = true; // false when some characters had to become '?'
};

// '\n' becomes CR LF; a character Windows-1251 cannot hold becomes '?'.
TJournalBytes EncodeJournal(const QString& text);
// CR LF and a lone CR become '\n'; a lone LF stays.
QString DecodeJournal(const QByteArray& bytes);

// Journals are small texts: a file larger than this is not one.
inline constexpr qint64 MaxJournalFileBytes = 16 * 1024 * 1024;

// Both return an empty text on success, otherwise the message for the user,
// naming the file and the reason. Only a regular file of at most 16 MiB
// without NUL bytes is read, without ever waiting on it. A failed write
// leaves an existing file as it was: the new content replaces it only once
// it is completely written; only where no temporary file can be made beside
// it is the file rewritten in place.
QString ReadJournalFile(const QString& fileName, QByteArray& bytes);
QString WriteJournalFile(const QString& fileName, const QByteArray& bytes);
