/*
 * Loads translations for a language: the program's catalogue from embedded resources, then Qt's
 * own qtbase catalogue, replacing any earlier Qt translator.
 */
#include "ui/services/Translations.h"

#include "common/Catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

static void initResources() { Q_INIT_RESOURCE(i18n); }

std::size_t Translations::load(const std::string& language)
{
    // The static initialiser runs the resource registration once, on the first load call only.
    static bool ready = (initResources(), true);
    (void)ready;
    QFile file(":/" + QString::fromStdString(Catalogue::resourceName(language)));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return Catalogue::loadTranslation(language, file.readAll().toStdString());
}

bool Translations::loadQt(const std::string& language)
{
    // Keeps the installed translator alive, and lets the next call uninstall it before installing
    // another.
    static std::unique_ptr<QTranslator> qt;
    if (qt) {
        QCoreApplication::removeTranslator(qt.get());
        qt.reset();
    }
    if (language.empty() || language == "en")
        return false;
    auto t = std::make_unique<QTranslator>();
    if (!t->load("qtbase_" + QString::fromStdString(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(t.get());
    qt = std::move(t);
    return true;
}

std::size_t Translations::start(const std::string& language)
{
    const std::size_t n = load(language);
    // Qt's texts follow the program's language only when the program has entries in it, otherwise
    // Qt is left in English.
    loadQt(n > 0 ? language : "en");
    return n;
}
