#include "ui/services/QtPlatform.h"
#include "app/Startup.h"
#include "QuarnelVersion.h"
#include "ui/services/Translations.h"
#include "ui/grid/FenetreInfo.h"
#include "ui/grid/FenetreInfoProgress.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    QApplication::setApplicationVersion(QUARNEL_VERSION);
    QtPlatform desktop;
    platform::install(&desktop);
    // The solver's and the mesher's progress windows.
    FenetreInfoProgress::install();
    // The menu captions are fetched when the menu bar is built; the standard
    // dialogs follow the language of the program's texts.
    Translations::start(desktop.language());
    int rc = Startup::_Main();
    platform::install(nullptr);
    return rc;
}
