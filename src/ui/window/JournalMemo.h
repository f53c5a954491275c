#pragma once

// The operations journal in its memo: lines are appended at the end, each
// ending with '\n', and the memo's text is read back exactly as it holds it.

#include <QString>

class QPlainTextEdit;

void JournalAdd(QPlainTextEdit* journal, const QString& line);

// The memo's text exactly as it holds it, with '\n' as the only line break.
QString JournalText(const QPlainTextEdit* journal);
