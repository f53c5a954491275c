#pragma once

// The journal's file form: in the memo each line ends with '\n'; a journal
// file holds the same lines in Windows-1251 with CR LF line breaks, no
// byte-order mark and no header, so that it moves unchanged between machines.

#include <QByteArray>
#include <QString>

struct TJournalBytes {
    QByteArray bytes;
    bool complete = true; // false when some characters had to become '?'
};

// '\n' becomes CR LF; a character Windows-1251 cannot hold becomes '?'.
TJournalBytes EncodeJournal(const QString& text);
// CR LF and a lone CR become '\n'; a lone LF stays.
QString DecodeJournal(const QByteArray& bytes);
