#pragma once

// The journal read back as the lines the user sees, for tests that compare
// what a run or a command left in it.

#include <QPlainTextEdit>
#include <QStringList>

#include "JournalMemo.h"

// The journal's lines; the empty line after the last line break (where the
// caret stands) is not one of them.
inline QStringList JournalLines(const QPlainTextEdit* journal)
{
    QStringList lines = JournalText(journal).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
