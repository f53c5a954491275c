#include "FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "Dialogs.h"

namespace {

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
