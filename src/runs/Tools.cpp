#include "Tools.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "Dialogs.h"

namespace {

// The field's normal background and text: those of the application's
// palette for this kind of widget, in every colour group.
void SetNormalColor(QLineEdit* edit)
{
    const QPalette normal = QApplication::palette(edit);
    QPalette palette = edit->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
        for (const auto role : { QPalette::Base, QPalette::Text })
            palette.setBrush(colorGroup, role, normal.brush(colorGroup, role));
    }
    edit->setPalette(palette);
}

// Pink, with black text, legible in a dark palette too.
void SetErrorColor(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(ErrorColorRed, ErrorColorGreen, ErrorColorBlue));
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
}

bool EndsWithLineBreak(const QTextDocument* document)
{
    const int count = document->characterCount(); // includes the final block's end
    if (count < 2)
        return false;
    const QChar last = document->characterAt(count - 2);
    return last == QChar::ParagraphSeparator || last == QChar::LineSeparator || last == u'\n';
}

// Extension of a file name: from its last dot, when that dot stands after
// the last path separator; empty otherwise.
QString FileExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype separator = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    if (dot < 0 || dot < separator)
        return QString();
    return fileName.mid(dot);
}

} // namespace

bool EditToFloat(QLineEdit* edit, Real& value)
{
    Real number = 0;
    const bool isNumber = TextToNumber(edit->text(), number);
    if (isNumber)
        value = number;
    ShowFieldRead(edit, isNumber);
    return isNumber;
}

void ShowFieldRead(QLineEdit* edit, bool isNumber)
{
    if (isNumber) {
        SetNormalColor(edit);
        return;
    }
    SetErrorColor(edit);
    Dialogs().ShowMessage(QStringLiteral("Не могу преобразовать в цифру"));
}

Real RangeCheck(QLineEdit* edit, const QString& caption, Real low, Real high, Real value)
{
    const TRangeCheck check = CheckRange(low, high, value);
    if (check.Outside)
        ShowCorrection(edit, RangeMessage(caption, check.Shown), check.Shown);
    return check.Value;
}

void ShowCorrection(QLineEdit* edit, const QString& message, Real shown)
{
    Dialogs().InformationOk(message);
    edit->setText(NumberText(shown));
}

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

void JournalAddValue(QPlainTextEdit* journal, const QString& caption, Real value)
{
    JournalAdd(journal, caption + QStringLiteral(" = ") + NumberText(value));
}

QString WithLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString JournalText(const QPlainTextEdit* journal)
{
    // toPlainText would also turn non-breaking spaces into spaces.
    QString text = journal->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QStringList JournalLines(const QPlainTextEdit* journal)
{
    QStringList lines = JournalText(journal).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void ExecuteOpenDialog(
    TFileDialog& dialog, const QString& description, const QString& extension, QString& fileName)
{
    fileName.clear();
    dialog.Filter = description + QStringLiteral("(*") + extension.toLower() + QStringLiteral(")|*")
        + extension.toUpper();
    const QString chosen = Dialogs().OpenFileName(dialog.Filter);
    if (!chosen.isEmpty())
        fileName = chosen;
}

void ExecuteSaveDialog(
    TFileDialog& dialog, const QString& description, const QString& extension, QString& fileName)
{
    fileName.clear();
    dialog.Filter = description + QStringLiteral(" (*") + extension.toLower()
        + QStringLiteral(")|*") + extension.toUpper();
    const QString chosen = Dialogs().SaveFileName(dialog.Filter);
    if (chosen.isEmpty())
        return;
    fileName = chosen;
    if (FileExtension(fileName).toUpper() != extension.toUpper())
        fileName += extension.toLower();
    if (QFileInfo(fileName).isDir()) {
        Dialogs().ShowMessage(QStringLiteral("«%1» — это папка. Выберите другое имя файла.")
                                  .arg(QDir::toNativeSeparators(fileName)));
        fileName.clear();
        return;
    }
    if (QFileInfo::exists(fileName)
        && !Dialogs().InformationYesNo(
            QStringLiteral("Указанный Файл уже существует.\r\nЗаменить его на новый?")))
        fileName.clear();
}
