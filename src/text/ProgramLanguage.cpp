#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The build embeds translations/ballistics_en.ts, turned into a catalogue,
// under this name.
const QString EnglishTexts = QStringLiteral(":/translations/ballistics_en.qm");

// Installs a translator that load filled; the application owns it.
template <typename TLoad> void InstallIfLoaded(QCoreApplication& application, TLoad load)
{
    auto* translator = new QTranslator(&application);
    if (load(*translator))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

TProgramLanguage ProgramLanguageOf(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    return language == QLocale::Russian || language == QLocale::C ? TProgramLanguage::Russian
                                                                  : TProgramLanguage::English;
}

bool LoadProgramTexts(QTranslator& translator, TProgramLanguage language)
{
    return language == TProgramLanguage::English && translator.load(EnglishTexts);
}

bool LoadToolkitTexts(QTranslator& translator, const QLocale& locale)
{
    return locale.language() == QLocale::Russian
        && translator.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TProgramLanguage InstallProgramLanguage(QCoreApplication& application, const QLocale& locale)
{
    const TProgramLanguage language = ProgramLanguageOf(locale);
    InstallIfLoaded(application,
        [&locale](QTranslator& translator) { return LoadToolkitTexts(translator, locale); });
    InstallIfLoaded(application,
        [language](QTranslator& translator) { return LoadProgramTexts(translator, language); });
    return language;
}
