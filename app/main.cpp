#include "app/QtPlatform.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    QApplication::setApplicationVersion("3.7.0");
    QtPlatform desktop;
    platform::install(&desktop);
    Translations::load(desktop.language());
    int rc = QApplication::exec();
    platform::install(nullptr);
    return rc;
}
