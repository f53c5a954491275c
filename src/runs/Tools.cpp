#include "Tools.h"

#include <QApplication>
#include <QColor>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "Dialogs.h"
#include "NumberText.h"

namespace {

// Relative margin by which a corrected value stands inside its range.
constexpr Real RangeMargin = 1e-10L;

std::string LocaleSeparator() { return QLocale().decimalPoint().toStdString(); }

// The field's normal background: that of the application's palette for
// this kind of widget, in every colour group.
void SetNormalColor(QLineEdit* edit)
{
    const QPalette normal = QApplication::palette(edit);
    QPalette palette = edit->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
        palette.setBrush(colorGroup, QPalette::Base, normal.brush(colorGroup, QPalette::Base));
    }
    edit->setPalette(palette);
}

void SetErrorColor(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(ErrorColorRed, ErrorColorGreen, ErrorColorBlue));
    edit->setPalette(palette);
}

QString RangeMessage(const QString& caption, Real corrected)
{
    return QStringLiteral("Значение параметра:\r\n") + caption
        + QStringLiteral("\r\nВНЕ ДОПУСКА!\r\nУстановлено значение:\r\n") + NumberText(corrected);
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

QString NumberText(Real value)
{
    return QString::fromStdString(FloatToText(value, LocaleSeparator()));
}

bool TextToNumber(const QString& text, Real& value)
{
    return TextToFloat(text.toStdString(), LocaleSeparator(), value);
}

bool EditToFloat(QLineEdit* edit, Real& value)
{
    Real number = 0;
    if (TextToNumber(edit->text(), number)) {
        value = number;
        SetNormalColor(edit);
        return true;
    }
    SetErrorColor(edit);
    Dialogs().ShowMessage(QStringLiteral("Не могу преобразовать в цифру"));
    return false;
}

Real RangeCheck(QLineEdit* edit, const QString& caption, Real low, Real high, Real value)
{
    Real bound = 0;
    Real corrected = 0;
    if (low > value) {
        bound = low;
        corrected = low + std::fabs(low * RangeMargin);
    } else if (high < value) {
        bound = high;
        corrected = high - std::fabs(high * RangeMargin);
    } else {
        return value;
    }
    Dialogs().InformationOk(RangeMessage(caption, corrected));
    edit->setText(NumberText(corrected));
    return bound;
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

QString SeparatorLine() { return QStringLiteral("-").repeated(40); }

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
    if (QFileInfo::exists(fileName)
        && !Dialogs().InformationYesNo(
            QStringLiteral("Указанный Файл уже существует.\r\nЗаменить его на новый?")))
        fileName.clear();
}
