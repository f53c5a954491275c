#pragma once

// The operations journal in its memo: lines are appended at the end, each
// ending with '\n', and the memo's text is read back exactly as it holds it.

#include <QString>
#include <QStringList>

#include "Real.h"

class QPlainTextEdit;

void JournalAdd(QPlainTextEdit* journal, const QString& line);
void JournalAddValue(QPlainTextEdit* journal, const QString& caption, Real value);

// The memo's text exactly as it holds it, with '\n' as the only line break.
QString JournalText(const QPlainTextEdit* journal);
// The journal's lines as the user sees them; the empty line after the last
// line break (where the caret stands) is not one of them.
QStringList JournalLines(const QPlainTextEdit* journal);
