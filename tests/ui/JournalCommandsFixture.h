#pragma once

// A window with scripted file dialogs and a folder of real files, for the
// journal's clear, save and load commands.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "WindowFixture.h"

using Kind = TFakeDialogs::Kind;

inline const QString OverwriteQuestion
    = QStringLiteral("Указанный Файл уже существует.\r\nЗаменить его на новый?");
inline const QString LossySaveQuestion = QStringLiteral(
    "Некоторые символы журнала нельзя сохранить в кодировке Windows-1251, они будут заменены "
    "знаком «?».\r\nСохранить журнал?");

class JournalCommands : public WindowTest {
protected:
    QString PathOf(const QString& name) const { return directory.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void SaveAs(const QString& typedName)
    {
        dialogs.fileAnswers.push_back(PathOf(typedName));
        form->saveJournalButton->click();
    }

    void Load(const QString& name)
    {
        dialogs.fileAnswers.push_back(PathOf(name));
        form->loadJournalButton->click();
    }

    void SetJournal(const QString& text) { form->journal->setPlainText(text); }

    QTemporaryDir directory;
};
