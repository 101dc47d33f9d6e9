#include "ui/services/Translations.h"

#include "common/Catalogue.h"

#include <QFile>
#include <QString>

static void initResources() { Q_INIT_RESOURCE(i18n); }

std::size_t Translations::load(const std::string& language)
{
    static bool ready = (initResources(), true);
    (void)ready;
    QFile file(":/" + QString::fromStdString(Catalogue::resourceName(language)));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return Catalogue::loadTranslation(language, file.readAll().toStdString());
}
