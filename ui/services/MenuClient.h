// What a window does with the shared menu bar (app/Menu.h): it binds its
// commands to item names and enables the items that apply to it.
//
//     class MyWindow : public QWidget, public MenuClient {
//         MyWindow() { AddMenuHandler("FileClose", [this] { close(); return true; }); }
//         void Event_MenuBarSelected() override { MenuItems::FileClose()->setEnabled(true); }
//     };
//
// When the user chooses an item (menu or shortcut), the command that the
// front window binds to the item's name runs; when it binds none, the
// application's. Before that, and whenever the front window changes or a
// menu opens, every item but Quit is disabled and the front window's and
// then the application's Event_MenuBarSelected enable what applies. A window
// whose state changes (modified, selection, ...) calls
// Menu::Shared().Refresh() so that the shortcuts follow at once: a disabled
// item's shortcut does not fire.
//
// The shortcuts work in every window of the program, with or without a menu
// bar of its own: a window that binds FileClose closes with Ctrl+W. Do not
// make QShortcuts for the keys of the menu bar (two owners of one key make
// Qt fire neither).
#pragma once

#include <QHash>
#include <QString>

#include <functional>

class MenuClient {
public:
    using Handler = std::function<bool()>;

    MenuClient() = default;
    virtual ~MenuClient();
    MenuClient(const MenuClient&) = delete;
    MenuClient& operator=(const MenuClient&) = delete;

    // Binds handler to the item named name (replacing an earlier binding).
    void AddMenuHandler(const QString& name, Handler handler);
    bool HasMenuHandler(const QString& name) const;
    // Runs the handler bound to name; false when there is none.
    bool RunMenuHandler(const QString& name);

    // Enables the items that apply; every item but Quit is disabled before.
    virtual void Event_MenuBarSelected() {}

private:
    QHash<QString, Handler> handlers_;
};
