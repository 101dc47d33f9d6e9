/*
 * Builds the one shared menu bar: three parentless top-level QMenus with their items, one submenu
 * and separators, each registered by name in lookup tables so that callers find any entry by its
 * name. Refresh sets every enabled state: all off except Quit and the three top menus, then the
 * front window and the application switch on what applies. It runs when focus or the focus window
 * changes, when any menu is about to open, and around every command. Choose is the single path
 * from an item (click or shortcut) to the MenuClient handler bound to its name.
 */
#include "ui/services/Menu.h"

#include "ui/services/MenuClient.h"
#include "common/Texts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// A localized caption as a Qt text ("&" is no mnemonic here).
QString caption(const std::string& text)
{
    // Doubling "&" makes Qt show a literal ampersand instead of taking the next letter as a
    // mnemonic, e.g. "Save & quit" becomes "Save && quit".
    QString t = QString::fromStdString(text);
    t.replace('&', "&&");
    return t;
}

// "Cmd+O" -> Ctrl+O.
QKeySequence toKeys(const QString& shortcut)
{
    // Only the "Cmd+" prefix of the table's text is rewritten, and PortableText parsing reads the
    // result the same way whatever the user's locale, so "Cmd+O" becomes the key sequence Ctrl+O.
    QString keys = shortcut;
    keys.replace("Cmd+", "Ctrl+");
    return QKeySequence(keys, QKeySequence::PortableText);
}

// Names of the three top-level menus, which Refresh keeps enabled whatever the clients say.
const char* const kTopMenus[] = {"FileMenu", "Edition", "Saisie"};

} // namespace

Menu& Menu::Shared()
{
    // Never deleted: its menus are widgets and must not outlive the
    // QApplication in a static destructor.
    static Menu* bar = new Menu();
    return *bar;
}

// The menus are built before the first Refresh so that it sees every item; the order of the three
// calls is the left-to-right order of menus_ and of every bar.
Menu::Menu()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Refresh();
    // The enabled states follow the front window at once, so that the
    // shortcuts of disabled items never fire.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, [this] { Refresh(); });
        connect(app, &QGuiApplication::focusWindowChanged, this, [this] { Refresh(); });
    }
}

// Only the top menus are deleted here: submenus and item actions are created as children of their
// menu and go with it.
Menu::~Menu()
{
    for (QMenu* m : std::as_const(menus_))
        delete m;
}

// The menu has no parent so that several QMenuBars can show it. The QMenu and its menuAction both
// carry the name, and the action is what Item(name) returns. An empty parent marks a top-level
// menu in parentOf_.
QMenu* Menu::AddMenu(const QString& name, const QString& text)
{
    auto* menu = new QMenu(text);
    menu->setObjectName(name);
    QAction* action = menu->menuAction();
    action->setObjectName(name);
    menus_ << menu;
    subMenus_.insert(name, menu);
    Register(QString(), action);
    connect(menu, &QMenu::aboutToShow, this, &Menu::Refresh);
    return menu;
}

QAction* Menu::AddItem(const QString& parent, const QString& name, const QString& text, const QString& shortcut,
                       Role role)
{
    // parent must be the name of a menu or submenu already added by AddMenu or AddSubMenu.
    QMenu* menu = subMenus_.value(parent);
    auto* action = new QAction(menu);
    action->setObjectName(name);
    // Quit, Preferences and About roles let Qt move those items into the platform's application
    // menu. Plain items get NoRole explicitly so that Qt's caption heuristics never move them.
    switch (role) {
    case Role::Plain: action->setMenuRole(QAction::NoRole); break;
    case Role::Quit: action->setMenuRole(QAction::QuitRole); break;
    case Role::Preferences: action->setMenuRole(QAction::PreferencesRole); break;
    case Role::ApplicationMenu: action->setMenuRole(QAction::AboutRole); break;
    }
    action->setText(text);
    // An item without a caption holds a place in the bar's tree but shows
    // nothing (a blank row would look like a fault).
    action->setVisible(!text.isEmpty());
    // ApplicationShortcut lets the key fire in any window of the program, including one without a
    // menu bar. shortcuts_ keeps the table's own text, e.g. "Cmd+O", for ShortcutText.
    if (!shortcut.isEmpty()) {
        action->setShortcut(toKeys(shortcut));
        action->setShortcutContext(Qt::ApplicationShortcut);
        shortcuts_.insert(name, shortcut);
    }
    menu->addAction(action);
    Register(parent, action);
    // The name is captured by value, and every trigger goes through Choose, which checks the
    // enabled state again before anything runs.
    connect(action, &QAction::triggered, this, [this, name] { Choose(name); });
    return action;
}

QAction* Menu::AddSeparator(const QString& parent, const QString& name)
{
    // A separator is registered so that Item and Child find it, but it is never connected to
    // Choose.
    QMenu* menu = subMenus_.value(parent);
    auto* action = new QAction(menu);
    action->setObjectName(name);
    action->setSeparator(true);
    menu->addAction(action);
    Register(parent, action);
    return action;
}

QMenu* Menu::AddSubMenu(const QString& parent, const QString& name, const QString& text)
{
    QMenu* menu = subMenus_.value(parent);
    // addMenu makes the submenu a child of its menu. NoRole keeps Qt from moving it, and
    // aboutToShow refreshes the states when the submenu opens, as it does for top-level menus.
    QMenu* sub = menu->addMenu(text);
    sub->setObjectName(name);
    QAction* action = sub->menuAction();
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    subMenus_.insert(name, sub);
    Register(parent, action);
    connect(sub, &QMenu::aboutToShow, this, &Menu::Refresh);
    return sub;
}

void Menu::Register(const QString& parent, QAction* action)
{
    // Names must be unique across the whole bar, which is checked only in debug builds. order_
    // follows creation, so every menu comes before its own items.
    const QString name = action->objectName();
    Q_ASSERT(!items_.contains(name));
    items_.insert(name, action);
    parentOf_.insert(name, parent);
    order_ << name;
}

// File menu.
void Menu::Untitled0()
{
    using namespace ItemsMenus;
    AddMenu("FileMenu", caption(Mfichier()));
    AddSubMenu("FileMenu", "FileNew", caption(Mnouveau()));
    AddItem("FileNew", "FileNewB2D", caption(Mbarres2D()), {});
    AddItem("FileNew", "FileNewB3D", caption(Mbarres3D()), {});
    AddItem("FileNew", "FileNewP2D", caption(Mpoutres2D()), {});
    AddItem("FileNew", "FileNewP3D", caption(Mpoutres3D()), {});
    AddItem("FileNew", "FileNewContPlane", caption(Mcontraintesplanes()), {});
    AddItem("FileNew", "FileNewDefplane", caption(Mdeformationsplanes()), {});
    AddItem("FileNew", "FileNewFlexPlaque", caption(MFlexPlaque()), {});
    AddItem("FileNew", "FileNewSolideRevolution", caption(MsolideRevolution()), {});
    // This item has an empty caption, so AddItem hides it while it keeps its name in the tables,
    // like the other captionless items.
    AddItem("FileNew", "UntitledMenu9", {}, {});
    AddItem("FileMenu", "FileOpen", caption(Mouvrir()), "Cmd+O");
    AddSeparator("FileMenu", "UntitledMenu2");
    AddItem("FileMenu", "FileClose", caption(Mfermer()), "Cmd+W");
    AddItem("FileMenu", "FileSave", caption(Msauvegarder()), "Cmd+S");
    AddItem("FileMenu", "FileSaveAs", caption(Msauvegardersous()), {});
    AddSeparator("FileMenu", "UntitledMenu1");
    AddItem("FileMenu", "FilePrintFt", caption(MformatImpression()), {});
    AddItem("FileMenu", "FilePrint", caption(Mimpression()), "Cmd+P");
    AddItem("FileMenu", "FileQuit", caption(Mquitter()), "Cmd+Q", Role::Quit);
    AddItem("FileMenu", "UntitledMenu8", {}, {});
}

// Edit menu.
void Menu::Untitled1()
{
    using namespace ItemsMenus;
    AddMenu("Edition", caption(Medition()));
    AddItem("Edition", "EditUndo", caption(Mannuler()), "Cmd+Z");
    AddSeparator("Edition", "UntitledMenu0");
    AddItem("Edition", "EditCut", caption(Mcouper()), "Cmd+X");
    AddItem("Edition", "EditCopy", caption(Mcopier()), "Cmd+C");
    AddItem("Edition", "EditPaste", caption(Mcoller()), "Cmd+V");
    AddItem("Edition", "EditClear", caption(Meffacer()), {});
    AddItem("Edition", "UntitledMenu7", {}, {});
}

// Data entry menu.
void Menu::Untitled2()
{
    using namespace ItemsMenus;
    AddMenu("Saisie", caption(Msaisie()));
    AddItem("Saisie", "SaisieAddLine", caption(MajoutLigne()), "Cmd+L");
    AddItem("Saisie", "SaisieInsLine", caption(Minsererligne()), "Cmd+I");
    AddItem("Saisie", "SaisieDelLine", caption(Msuppressionligne()), "Cmd+D");
    AddItem("Saisie", "CopieVersbas", caption(MCopieVersBas()), "Cmd+B");
    AddSeparator("Saisie", "b");
    AddItem("Saisie", "SaisieCaract", caption(Mcaracteristiquesplaques()), {});
    AddItem("Saisie", "SaisieCodecouleurs", caption(Mcodecouleurs()), {});
    AddSeparator("Saisie", "d");
    AddItem("Saisie", "SaisiePref", caption(Mpreferences()), {}, Role::Preferences);
    AddItem("Saisie", "aproposquarnel", caption(Mapropos()), {}, Role::ApplicationMenu);
}

QAction* Menu::Item(const QString& name) const { return items_.value(name, nullptr); }

// The parent must match as well. Top-level menus have the empty parent, so Child("", "FileMenu")
// finds the File menu.
QAction* Menu::Child(const QString& parent, const QString& name) const
{
    if (!items_.contains(name) || parentOf_.value(name) != parent)
        return nullptr;
    return items_.value(name);
}

QMenu* Menu::SubMenu(const QString& name) const { return subMenus_.value(name, nullptr); }

QList<QMenu*> Menu::Menus() const { return menus_; }

QStringList Menu::ItemNames() const { return order_; }

bool Menu::AutoEnabled(const QString& name) const { return name == "FileQuit"; }

QString Menu::ShortcutText(const QString& name) const { return shortcuts_.value(name); }

// The bar only shows the shared QMenus; it does not own them, so deleting a window's bar leaves
// the menus to every other window.
QMenuBar* Menu::NewMenuBar(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    for (QMenu* m : menus_)
        bar->addMenu(m);
    return bar;
}

void Menu::InstallOn(QMainWindow* window) const { window->setMenuBar(NewMenuBar(window)); }

void Menu::SetApplication(MenuClient* application)
{
    // The states are recomputed at once so that the application's enabling applies without waiting
    // for a focus change.
    application_ = application;
    Refresh();
}

void Menu::SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

// nullptr when no window of the program is active or when the active window is not a MenuClient.
MenuClient* Menu::FrontClient() { return dynamic_cast<MenuClient*>(QApplication::activeWindow()); }

void Menu::Refresh()
{
    // A call made while a refresh is running, for example from a client's Event_MenuBarSelected or
    // a signal it causes, returns at once instead of restarting the loop.
    if (refreshing_)
        return;
    refreshing_ = true;
    for (auto it = items_.constBegin(); it != items_.constEnd(); ++it) {
        const QString& name = it.key();
        if (AutoEnabled(name)) {
            it.value()->setEnabled(true);
            continue;
        }
        // The menus themselves stay open to the user; their items say
        // what can be done.
        if (std::find(std::begin(kTopMenus), std::end(kTopMenus), name) != std::end(kTopMenus)) {
            it.value()->setEnabled(true);
            continue;
        }
        it.value()->setEnabled(false);
    }
    // The application is asked after the front window, so its choices win when both set the same
    // item.
    if (MenuClient* front = FrontClient())
        front->Event_MenuBarSelected();
    if (application_)
        application_->Event_MenuBarSelected();
    refreshing_ = false;
}

void Menu::Choose(const QString& name)
{
    // Quit skips the enabled check and the handlers; with no quit handler set, choosing it does
    // nothing.
    if (name == "FileQuit") {
        if (quit_)
            quit_();
        return;
    }
    // The states are recomputed first because a shortcut can fire while they still reflect an
    // earlier front window.
    Refresh();
    QAction* action = Item(name);
    if (!action || !action->isEnabled())
        return;
    MenuClient* front = FrontClient();
    // The front window's binding wins even when the application binds the same name. If the front
    // window binds an empty handler, RunMenuHandler returns false and the application's handler is
    // not tried.
    if (front && front->HasMenuHandler(name))
        front->RunMenuHandler(name);
    else if (application_ && application_->HasMenuHandler(name))
        application_->RunMenuHandler(name);
    // A second Refresh shows at once whatever the command changed, such as a closed window or a
    // new selection.
    Refresh();
}
