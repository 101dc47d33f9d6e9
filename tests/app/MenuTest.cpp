// The menu bar: every item's name, place, caption and shortcut, and which
// items are enabled with no window, a document window or another window in
// front; the shortcuts follow the enabled states.
#include "tests/app/AppTestSupport.h"
#include "data/ProblemTypes.h"
#include "ui/services/MenuClient.h"
#include "ui/services/MenuItems.h"
#include "model/ElemFin.h"
#include "ui/document/FenetresAnnexes.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct ItemRow {
    const char* parent; // "" for the three menus
    const char* name;
    const char* caption; // English; "-" for a separator
    const char* shortcut; // as the menu table writes it
};

// The whole bar, in order.
const ItemRow kBar[] = {
    {"", "FileMenu", "File", ""},
    {"FileMenu", "FileNew", "New", ""},
    {"FileNew", "FileNewB2D", "Bars 2D", ""},
    {"FileNew", "FileNewB3D", "Bars 3D", ""},
    {"FileNew", "FileNewP2D", "Beams 2D", ""},
    {"FileNew", "FileNewP3D", "Beams 3D", ""},
    {"FileNew", "FileNewContPlane", "Plane stresses", ""},
    {"FileNew", "FileNewDefplane", "Plane deformations", ""},
    {"FileNew", "FileNewFlexPlaque", "Board flexion", ""},
    {"FileNew", "FileNewSolideRevolution", "Solid of revolution", ""},
    {"FileNew", "UntitledMenu9", "", ""},
    {"FileMenu", "FileOpen", "Open...", "Cmd+O"},
    {"FileMenu", "UntitledMenu2", "-", ""},
    {"FileMenu", "FileClose", "Close", "Cmd+W"},
    {"FileMenu", "FileSave", "Save", "Cmd+S"},
    {"FileMenu", "FileSaveAs", "Save as...", ""},
    {"FileMenu", "UntitledMenu1", "-", ""},
    {"FileMenu", "FilePrintFt", "Page setup...", ""},
    {"FileMenu", "FilePrint", "Print...", "Cmd+P"},
    {"FileMenu", "FileQuit", "Quit", "Cmd+Q"},
    {"FileMenu", "UntitledMenu8", "", ""},
    {"", "Edition", "Edit", ""},
    {"Edition", "EditUndo", "Undo", "Cmd+Z"},
    {"Edition", "UntitledMenu0", "-", ""},
    {"Edition", "EditCut", "Cut", "Cmd+X"},
    {"Edition", "EditCopy", "Copy", "Cmd+C"},
    {"Edition", "EditPaste", "Paste", "Cmd+V"},
    {"Edition", "EditClear", "Clear", ""},
    {"Edition", "UntitledMenu7", "", ""},
    {"", "Saisie", "Data entry", ""},
    {"Saisie", "SaisieAddLine", "Add a line", "Cmd+L"},
    {"Saisie", "SaisieInsLine", "Insert line(s)", "Cmd+I"},
    {"Saisie", "SaisieDelLine", "Delete line(s)", "Cmd+D"},
    {"Saisie", "CopieVersbas", "Copy down", "Cmd+B"},
    {"Saisie", "b", "-", ""},
    {"Saisie", "SaisieCaract", "Charact of plates...", ""},
    {"Saisie", "SaisieCodecouleurs", "Colors code...", ""},
    {"Saisie", "d", "-", ""},
    {"Saisie", "SaisiePref", "Preferences...", ""},
    {"Saisie", "aproposquarnel", "About Quarnel...", ""},
};

const QSet<QString> kApplicationItems = {"FileNew",         "FileNewB2D",        "FileNewB3D",
                                         "FileNewP2D",      "FileNewP3D",        "FileNewContPlane",
                                         "FileNewDefplane", "FileNewFlexPlaque", "FileNewSolideRevolution",
                                         "aproposquarnel",  "FileOpen",          "FilePrintFt"};
const QSet<QString> kMenus = {"FileMenu", "Edition", "Saisie"};

// The items (not the three menus) that are enabled now.
QSet<QString> enabledItems()
{
    Menu::Shared().Refresh();
    QSet<QString> on;
    for (const QString& name : Menu::Shared().ItemNames())
        if (!kMenus.contains(name) && Menu::Shared().Item(name)->isEnabled())
            on << name;
    return on;
}

QSet<QString> plus(QSet<QString> a, const QSet<QString>& b) { return a.unite(b); }

// A window without a menu bar that takes part in the menus as the view,
// detail and editor windows do: it closes with Close.
class ViewLikeWindow : public QWidget, public MenuClient {
public:
    ViewLikeWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(200, 150);
        AddMenuHandler("FileClose", [this] {
            close();
            return true;
        });
    }
    void Event_MenuBarSelected() override { MenuItems::FileClose()->setEnabled(true); }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::startedApp();
        apptest::closeDocuments();
        apptest::recorder().clear();
    }
    void TearDown() override { apptest::closeDocuments(); }
};

TEST_F(MenuTest, EveryItemHasItsPlaceCaptionAndShortcut)
{
    Menu& bar = Menu::Shared();
    ASSERT_EQ(bar.ItemNames().size(), static_cast<qsizetype>(std::size(kBar)));
    for (std::size_t i = 0; i < std::size(kBar); ++i) {
        const ItemRow& row = kBar[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bar.ItemNames()[static_cast<qsizetype>(i)], row.name);
        QAction* item = bar.Item(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->objectName(), row.name);
        // Items without a caption show nothing.
        EXPECT_EQ(item->isVisible(), std::string(row.caption) != "");
        if (std::string(row.parent).empty()) {
            EXPECT_EQ(bar.Child({}, row.name), item);
            ASSERT_NE(bar.SubMenu(row.name), nullptr);
            EXPECT_EQ(bar.SubMenu(row.name)->title(), row.caption);
            continue;
        }
        EXPECT_EQ(bar.Child(row.parent, row.name), item);
        // The item stands in its parent menu, in the table's order.
        QMenu* parent = bar.SubMenu(row.parent);
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(parent->actions().contains(item));
        if (std::string(row.caption) == "-") {
            EXPECT_TRUE(item->isSeparator());
        } else {
            EXPECT_FALSE(item->isSeparator());
            EXPECT_EQ(item->text(), row.caption);
        }
        EXPECT_EQ(bar.ShortcutText(row.name), row.shortcut);
        QString keys = row.shortcut;
        keys.replace("Cmd+", "Ctrl+");
        EXPECT_EQ(item->shortcut(), QKeySequence(keys));
    }
    // Menus in their order, and each menu's actions in the table's order.
    ASSERT_EQ(bar.Menus().size(), 3);
    EXPECT_EQ(bar.Menus()[0]->objectName(), "FileMenu");
    EXPECT_EQ(bar.Menus()[1]->objectName(), "Edition");
    EXPECT_EQ(bar.Menus()[2]->objectName(), "Saisie");
    QStringList fileOrder;
    for (QAction* a : bar.SubMenu("FileMenu")->actions())
        fileOrder << a->objectName();
    EXPECT_EQ(fileOrder, QStringList({"FileNew", "FileOpen", "UntitledMenu2", "FileClose", "FileSave", "FileSaveAs",
                                      "UntitledMenu1", "FilePrintFt", "FilePrint", "FileQuit", "UntitledMenu8"}));
}

TEST_F(MenuTest, RolesAndTheOneAutomaticallyEnabledItem)
{
    Menu& bar = Menu::Shared();
    EXPECT_EQ(bar.Item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar.Item("SaisiePref")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar.Item("aproposquarnel")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar.Item("FileOpen")->menuRole(), QAction::NoRole);
    for (const QString& name : bar.ItemNames())
        EXPECT_EQ(bar.AutoEnabled(name), name == "FileQuit") << name.toStdString();
}

TEST_F(MenuTest, TheBarIsBuiltOnceAndSharedByEveryWindow)
{
    EXPECT_EQ(&Menu::Shared(), &Menu::Shared());
    EXPECT_EQ(&App().MenuBar(), &Menu::Shared());
    Fenetre1* a = App().NewDocument(12);
    Fenetre1* b = App().NewDocument(12);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->menuBar() && b->menuBar());
    EXPECT_NE(a->menuBar(), b->menuBar());
    // The same menus in both bars: a caption changed once shows in both.
    EXPECT_EQ(a->menuBar()->actions(), b->menuBar()->actions());
    QAction* caract = Menu::Shared().Item("SaisieCaract");
    const QString before = caract->text();
    caract->setText("Characteristic of material");
    EXPECT_EQ(a->menuBar()->actions()[2]->menu()->actions()[5]->text(), "Characteristic of material");
    EXPECT_EQ(b->menuBar()->actions()[2]->menu()->actions()[5]->text(), "Characteristic of material");
    caract->setText(before);
}

TEST_F(MenuTest, ItemAccessorsFindNestedItems)
{
    QAction* b2d = MenuItems::FileNewB2D();
    ASSERT_NE(b2d, nullptr);
    EXPECT_EQ(b2d->objectName(), "FileNewB2D");
    // Two levels below the bar: in the New submenu, itself in File.
    EXPECT_TRUE(Menu::Shared().SubMenu("FileNew")->actions().contains(b2d));
    EXPECT_TRUE(Menu::Shared().SubMenu("FileMenu")->actions().contains(MenuItems::FileNew()));
    QAction* all[] = {MenuItems::aproposquarnel(),
                      MenuItems::SaisieDelLine(),
                      MenuItems::SaisieInsLine(),
                      MenuItems::SaisieAddLine(),
                      MenuItems::EditClear(),
                      MenuItems::EditPaste(),
                      MenuItems::EditCopy(),
                      MenuItems::EditCut(),
                      MenuItems::FilePrintFt(),
                      MenuItems::FileClose(),
                      MenuItems::FileOpen(),
                      MenuItems::FileNew(),
                      MenuItems::FileNewSolideRevolution(),
                      MenuItems::FileNewFlexPlaque(),
                      MenuItems::FileNewDefplane(),
                      MenuItems::FileNewContPlane(),
                      MenuItems::FileNewP3D(),
                      MenuItems::FileNewP2D(),
                      MenuItems::FileNewB3D(),
                      MenuItems::FileNewB2D()};
    QSet<QString> names;
    for (QAction* a : all) {
        ASSERT_NE(a, nullptr);
        names << a->objectName();
    }
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(Menu::Shared().Item("NoSuchItem"), nullptr);
}

TEST_F(MenuTest, WithNoDocumentOnlyTheApplicationItemsAndQuitAreEnabled)
{
    ASSERT_TRUE(App().MenuWindow());
    ASSERT_TRUE(apptest::bringToFront(App().MenuWindow()));
    EXPECT_EQ(enabledItems(), plus(kApplicationItems, {"FileQuit"}));
}

TEST_F(MenuTest, WithADocumentWindowInFrontItsCloseIsEnabledToo)
{
    Fenetre1* w = App().NewDocument(12);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(apptest::bringToFront(w));
    // A new truss document, its nodes table bound, one cell selected: the
    // application's items, and the document window's own: Close, Save as,
    // Print, Copy, the line items and Clear, Cut and Paste of an editable
    // table. Save waits for a change; Copy down for a selection of several
    // rows; the characteristics item is for plane, plate and axisymmetric
    // problems only.
    const QSet<QString> document = {"FileClose",     "FileSaveAs",    "FilePrint",     "EditCopy",
                                    "SaisieAddLine", "SaisieInsLine", "SaisieDelLine", "EditClear",
                                    "EditCut",       "EditPaste",     "SaisiePref",    "SaisieCodecouleurs"};
    QSet<QString> expected = plus(plus(kApplicationItems, {"FileQuit"}), document);
    QSet<QString> on = enabledItems();
    // Preferences and Colors code open windows that may not be part of
    // this build yet; the document window keeps them off until they are.
    if (!FenetresAnnexes::Preferences) {
        expected.remove("SaisiePref");
        on.remove("SaisiePref");
    }
    if (!FenetresAnnexes::CodeCouleurs) {
        expected.remove("SaisieCodecouleurs");
        on.remove("SaisieCodecouleurs");
    }
    EXPECT_EQ(on, expected);
    // A change to the document enables Save at once.
    w->itsContents->bModif = true;
    EXPECT_TRUE(enabledItems().contains("FileSave"));
    w->itsContents->bModif = false;
    // Undo, the separators and the empty items are never enabled.
    for (const char* never : {"EditUndo", "UntitledMenu0", "UntitledMenu1", "UntitledMenu2", "UntitledMenu7",
                              "UntitledMenu8", "UntitledMenu9", "b", "d"})
        EXPECT_FALSE(Menu::Shared().Item(never)->isEnabled()) << never;
}

TEST_F(MenuTest, WithAViewWindowInFrontCloseClosesIt)
{
    auto* view = new ViewLikeWindow();
    QPointer<ViewLikeWindow> alive(view);
    ASSERT_TRUE(apptest::bringToFront(view));
    EXPECT_EQ(enabledItems(), plus(kApplicationItems, {"FileQuit", "FileClose"}));
    // Ctrl+W reaches the window although it has no menu bar.
    QTest::keyClick(view, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

// A window whose Close is enabled only while it says so.
class SometimesClosable : public ViewLikeWindow {
public:
    bool closable = false;
    void Event_MenuBarSelected() override { MenuItems::FileClose()->setEnabled(closable); }
};

TEST_F(MenuTest, AShortcutFollowsTheStateOfTheFrontWindowAsItIsNow)
{
    auto* w = new SometimesClosable();
    QPointer<SometimesClosable> alive(w);
    ASSERT_TRUE(apptest::bringToFront(w));
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    ASSERT_FALSE(alive.isNull());
    // The state changes without any refresh of the menus; the shortcut
    // still sees it.
    w->closable = true;
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(MenuTest, AWindowOutsideTheMenusLeavesTheApplicationItemsOnly)
{
    QWidget plain;
    plain.resize(100, 100);
    ASSERT_TRUE(apptest::bringToFront(&plain));
    EXPECT_EQ(enabledItems(), plus(kApplicationItems, {"FileQuit"}));
    // Ctrl+W does nothing here: Close is disabled.
    QTest::keyClick(&plain, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(plain.isVisible());
}

TEST_F(MenuTest, ShortcutsOfDisabledItemsDoNotFire)
{
    Fenetre1* w = App().NewDocument(12);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(apptest::bringToFront(w));
    int saves = 0;
    w->AddMenuHandler("FileSave", [&saves] {
        ++saves;
        return true;
    });
    // The window does not enable Save: Ctrl+S does nothing.
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(Menu::Shared().Item("FileSave")->isEnabled());
}

TEST_F(MenuTest, ChoosingAnApplicationItemWorksWhateverWindowIsInFront)
{
    const auto before = apptest::documentWindows().size();
    const auto windows = apptest::documentWindows();
    Menu::Shared().Choose("FileNewB2D");
    EXPECT_EQ(apptest::documentWindows().size(), before + 1);
    Fenetre1* doc = apptest::newDocument(windows);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(apptest::bringToFront(doc));
    Menu::Shared().Choose("FileNewB3D");
    EXPECT_EQ(apptest::documentWindows().size(), before + 2);
    auto* view = new ViewLikeWindow();
    ASSERT_TRUE(apptest::bringToFront(view));
    MenuItems::FileNewB2D()->trigger();
    EXPECT_EQ(apptest::documentWindows().size(), before + 3);
    view->close();
    // The New submenu's own item does nothing.
    Menu::Shared().Choose("FileNew");
    EXPECT_EQ(apptest::documentWindows().size(), before + 3);
    EXPECT_FALSE(App()._FileNew_Action());
}

TEST_F(MenuTest, TheMenuBarWindowShowsTheBarWhileNoDocumentIsOpen)
{
    App().UpdateMenuWindow();
    ASSERT_TRUE(App().MenuWindow()->isVisible());
    ASSERT_NE(App().MenuWindow()->menuBar(), nullptr);
    EXPECT_EQ(App().MenuWindow()->menuBar()->actions().size(), 3);
    apptest::shoot(App().MenuWindow(), "menu-bar-window");
    Fenetre1* w = App().NewDocument(12);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(App().MenuWindow()->isVisible());
    apptest::shoot(w, "document-window");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(10);
    EXPECT_TRUE(App().MenuWindow()->isVisible());
}

TEST_F(MenuTest, OpenMenuShowsItsItems)
{
    // Each menu opened as the user opens it shows its items, one under the
    // other inside the menu, under their captions.
    ASSERT_TRUE(apptest::bringToFront(App().MenuWindow()));
    const auto shows = [](QMenu* m) {
        ASSERT_TRUE(m->isVisible()) << m->objectName().toStdString();
        int below = -1;
        int items = 0;
        for (QAction* a : m->actions()) {
            if (!a->isVisible())
                continue;
            const QRect r = m->actionGeometry(a);
            EXPECT_TRUE(m->rect().contains(r)) << a->text().toStdString();
            EXPECT_GE(r.top(), below) << a->text().toStdString();
            below = r.bottom();
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->text().isEmpty());
                ++items;
            }
        }
        EXPECT_GT(items, 0) << m->objectName().toStdString();
        EXPECT_FALSE(m->grab().isNull());
    };
    QMenu* file = Menu::Shared().SubMenu("FileMenu");
    file->popup(App().MenuWindow()->mapToGlobal(QPoint(0, 20)));
    QTest::qWait(20);
    shows(file);
    apptest::shoot(file, "file-menu");
    QMenu* fileNew = Menu::Shared().SubMenu("FileNew");
    fileNew->popup(App().MenuWindow()->mapToGlobal(QPoint(150, 20)));
    QTest::qWait(20);
    shows(fileNew);
    // File > New lists the eight problem types in their order.
    QStringList shown;
    for (QAction* a : fileNew->actions())
        if (a->isVisible() && !a->isSeparator())
            shown << a->text().remove('&');
    QStringList captions;
    for (const auto& t : ProblemTypes::All())
        captions << QString::fromStdString(t.caption({})).remove('&');
    EXPECT_EQ(shown, captions);
    apptest::shoot(fileNew, "file-new-menu");
    fileNew->hide();
    file->hide();
    for (QMenu* m : {Menu::Shared().SubMenu("Edition"), Menu::Shared().SubMenu("Saisie")}) {
        m->popup(App().MenuWindow()->mapToGlobal(QPoint(0, 20)));
        QTest::qWait(20);
        shows(m);
        apptest::shoot(m, m->objectName());
        m->hide();
    }
}

} // namespace
