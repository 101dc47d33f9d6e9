#include "ui/services/MenuItems.h"

#include "ui/services/Menu.h"

// The application's menu bar is the shared one, so the accessors work
// before the application object exists too (window tests).

#define QUARNEL_MENU_ITEM(name)                                                                                        \
    QAction* MenuItems::name() { return Menu::Shared().Item(QStringLiteral(#name)); }

QUARNEL_MENU_ITEM(aproposquarnel)
QUARNEL_MENU_ITEM(SaisieDelLine)
QUARNEL_MENU_ITEM(SaisieInsLine)
QUARNEL_MENU_ITEM(SaisieAddLine)
QUARNEL_MENU_ITEM(EditClear)
QUARNEL_MENU_ITEM(EditPaste)
QUARNEL_MENU_ITEM(EditCopy)
QUARNEL_MENU_ITEM(EditCut)
QUARNEL_MENU_ITEM(FilePrintFt)
QUARNEL_MENU_ITEM(FileClose)
QUARNEL_MENU_ITEM(FileOpen)
QUARNEL_MENU_ITEM(FileNew)
QUARNEL_MENU_ITEM(FileNewSolideRevolution)
QUARNEL_MENU_ITEM(FileNewFlexPlaque)
QUARNEL_MENU_ITEM(FileNewDefplane)
QUARNEL_MENU_ITEM(FileNewContPlane)
QUARNEL_MENU_ITEM(FileNewP3D)
QUARNEL_MENU_ITEM(FileNewP2D)
QUARNEL_MENU_ITEM(FileNewB3D)
QUARNEL_MENU_ITEM(FileNewB2D)
