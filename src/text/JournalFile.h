#pragma once

// Reading and writing journal files (and the program's other small text
// files, such as its CSV tables) without a widget, so that the window and the
// command line share the same refusals and the same safe save.

#include <QByteArray>
#include <QString>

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
