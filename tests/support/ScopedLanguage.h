#pragma once

// Makes the program speak a language for the life of the object, as it does
// when it starts under a locale of that language: its translation and the
// toolkit's are installed (or none, for the source language) and the
// locale becomes the default one. Widgets made meanwhile take its texts.

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "ProgramLanguage.h"
#include "ScopedLocale.h"

class TScopedLanguage {
public:
    explicit TScopedLanguage(const QLocale& locale)
        : scopedLocale(locale)
    {
        if (LoadToolkitTexts(toolkit, locale))
            QCoreApplication::installTranslator(&toolkit);
        if (LoadProgramTexts(program, ProgramLanguageOf(locale)))
            QCoreApplication::installTranslator(&program);
    }
    ~TScopedLanguage()
    {
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&toolkit);
    }
    TScopedLanguage(const TScopedLanguage&) = delete;
    TScopedLanguage& operator=(const TScopedLanguage&) = delete;

    static QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    TScopedLocale scopedLocale;
    QTranslator toolkit;
    QTranslator program;
};

// True when the text holds a Cyrillic letter: a text that was left out of
// the translation.
inline bool HasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x052F)
            return true;
    return false;
}
