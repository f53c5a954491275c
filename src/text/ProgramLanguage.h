#pragma once

// The language the program speaks, chosen once from the user's locale before
// the first window, widget or command-line text is made. Its texts are
// written in Russian (the source language of its translations): a Russian
// locale and the C/POSIX locale see them as they are, so that scripts and
// stored journals keep what they always saw; every other language gets the
// English translation that is embedded in the program. The toolkit's own
// words (dialog buttons, the command-line parser's words) follow the same
// choice: Russian ones under a Russian locale, none (the toolkit's English)
// otherwise, so that no button of a third language stands beside English
// texts; under the C/POSIX locale they stay English, as they always were.

#include <QLocale>

class QCoreApplication;
class QTranslator;

enum class TProgramLanguage { Russian, English };

// Russian for a Russian locale and for the C/POSIX locale, English for
// every other.
TProgramLanguage ProgramLanguageOf(const QLocale& locale);

// Loads the program's own texts in language into translator; false for
// Russian, which needs no translation.
bool LoadProgramTexts(QTranslator& translator, TProgramLanguage language);

// Loads the toolkit's own words for locale into translator: Debian's Qt
// translation for a Russian locale; false for any other, which keeps the
// toolkit's own English.
bool LoadToolkitTexts(QTranslator& translator, const QLocale& locale);

// Installs both for the locale's language on the application object, which
// owns them; gives the program's language.
TProgramLanguage InstallProgramLanguage(
    QCoreApplication& application, const QLocale& locale = QLocale());
