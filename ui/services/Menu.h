// The program's one menu bar: File, Edit and Data entry, built once from the
// localized captions and shared by the application and every document window.
// Each item is a QAction whose objectName is the item's name ("FileOpen",
// "FileNewB2D", "EditCut", ...); the three menus are QMenus named "FileMenu",
// "Edition" and "Saisie", and "FileNew" is the New submenu's action. The
// same QMenus and QActions appear in every window's QMenuBar, so a caption or
// an enabled state changed once shows everywhere.
//
// Shortcuts use Ctrl (Ctrl+O, Ctrl+W, ...) and work in every window of the
// program. Choosing an item runs the front window's command for its name, or
// the application's (see app/MenuClient.h).
//
// A document window shows the bar with Menu::Shared().InstallOn(this).
#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
class MenuClient;

class Menu : public QObject {
    Q_OBJECT

public:
    // The shared menu bar; the first call builds it (a QApplication must
    // exist). It lives until the program ends.
    static Menu& Shared();

    // The item named name anywhere in the bar (menus, submenu, items,
    // separators), nullptr when there is none.
    QAction* Item(const QString& name) const;
    // The direct child named name of the menu (or submenu) named parent.
    QAction* Child(const QString& parent, const QString& name) const;
    // The QMenu of a menu or submenu item ("FileMenu", "Edition", "Saisie",
    // "FileNew"), nullptr for any other name.
    QMenu* SubMenu(const QString& name) const;
    // The three menus, left to right.
    QList<QMenu*> Menus() const;
    // The names of the items, in menu order (menus before their items).
    QStringList ItemNames() const;
    // Whether the item is enabled by the platform itself (Quit only).
    bool AutoEnabled(const QString& name) const;
    // The shortcut as the menu table writes it ("Cmd+O"), "" when none.
    QString ShortcutText(const QString& name) const;

    // A new menu bar showing the shared menus, owned by parent.
    QMenuBar* NewMenuBar(QWidget* parent = nullptr) const;
    // Gives window a menu bar showing the shared menus.
    void InstallOn(QMainWindow* window) const;

    // The application's side of the menus (its commands and enabling), and
    // what Quit does.
    void SetApplication(MenuClient* application);
    void SetQuitHandler(std::function<void()> quit);

    // Recomputes which items are enabled: every item but Quit off, then the
    // front window's and the application's Event_MenuBarSelected.
    void Refresh();
    // Runs the command of the item named name as if the user chose it: the
    // front window's, else the application's; nothing when the item is
    // disabled once the states are recomputed.
    void Choose(const QString& name);
    // The front window when it takes part in the menus, else nullptr.
    static MenuClient* FrontClient();

private:
    Menu();
    ~Menu() override;

    // The File, Edit and Data entry menus.
    void Untitled0();
    void Untitled1();
    void Untitled2();

    enum class Role { Plain, Quit, Preferences, ApplicationMenu };
    QMenu* AddMenu(const QString& name, const QString& caption);
    QAction* AddItem(const QString& parent, const QString& name, const QString& caption, const QString& shortcut,
                     Role role = Role::Plain);
    QAction* AddSeparator(const QString& parent, const QString& name);
    QMenu* AddSubMenu(const QString& parent, const QString& name, const QString& caption);
    void Register(const QString& parent, QAction* action);

    QList<QMenu*> menus_;
    QHash<QString, QMenu*> subMenus_;
    QHash<QString, QAction*> items_;
    QHash<QString, QString> parentOf_;
    QHash<QString, QString> shortcuts_;
    QStringList order_;
    MenuClient* application_ = nullptr;
    std::function<void()> quit_;
    bool refreshing_ = false;
};
