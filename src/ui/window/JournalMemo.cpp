#include "JournalMemo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "JournalLines.h"

namespace {

bool EndsWithLineBreak(const QTextDocument* document)
{
    const int count = document->characterCount(); // includes the final block's end
    if (count < 2)
        return false;
    const QChar last = document->characterAt(count - 2);
    return last == QChar::ParagraphSeparator || last == QChar::LineSeparator || last == u'\n';
}

} // namespace

void JournalAdd(QPlainTextEdit* journal, const QString& line)
{
    QString text = WithLineFeeds(line);
    if (text.endsWith(u'\n'))
        text.chop(1);

    QTextDocument* document = journal->document();
    if (!document->isEmpty() && !EndsWithLineBreak(document))
        text.prepend(u'\n');
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(text + u'\n');
    // As in a memo, the caret follows the appended line and stays in view.
    journal->moveCursor(QTextCursor::End);
}

QString JournalText(const QPlainTextEdit* journal)
{
    // toPlainText would also turn non-breaking spaces into spaces.
    QString text = journal->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}
