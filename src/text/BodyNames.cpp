#include "BodyNames.h"

#include <QCoreApplication>

#include "BodyCatalogue.h"

namespace {

// The catalogue's names, for the translation's source texts: the shown name
// is looked up by the catalogue's own name, so their order does not matter.
[[maybe_unused]] const char* const NamesToTranslate[] = {
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Веста"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Паллада"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Гигея"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Юнона"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Геба"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Ирида"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Флора"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Метида"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Парфенопа"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Виктория"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Эгерия"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Ирена"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Эвномия"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Психея"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Астероид Фетида"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Планета Церера"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Планета Харон"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Планета Хаумеа"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Планета Макемаке"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Планета Эрида"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Планета Седна"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Луна"),
    QT_TRANSLATE_NOOP("BodyCatalogue", " Земля"),
};

} // namespace

QString ShownBodyName(int index)
{
    return QCoreApplication::translate("BodyCatalogue", Catalogue[index].Name.c_str());
}

QString CatalogueBodyName(int index) { return QString::fromStdString(Catalogue[index].Name); }
