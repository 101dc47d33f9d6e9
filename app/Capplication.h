// The application object: one instance from start-up to the end of the run,
// reached everywhere through App(). It serves the application's menu
// commands (File > New > type, File > Open..., Page setup..., About), opens
// the documents that the system hands over (command line, file manager), reads
// the preferences file and the material library when the application opens,
// and writes the preferences file when it quits. The other subsystems use it
// for the menu bar (MenuBar()), the mouse cursor (MouseCursor) and letting
// pending events run (DoEvents).
//
// Start-up (app/Startup.h) makes it, binds its twelve menu commands, and then
// raises Event_Opening before any document is made.
#pragma once

#include "ui/services/MenuClient.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class Fenetre1;
class Menu;
class MenuBarWindow;
class QEvent;
class QPrinter;
class QWidget;

class Capplication : public QObject, public MenuClient {
    Q_OBJECT

public:
    // The platform's version record of the application.
    struct VersionData {
        int MajorVersion = 0;
        int MinorVersion = 0;
        int BugVersion = 0;
        int NonReleaseVersion = 0;
        int StageCode = 0;
        QString LongVersion;
        QString ShortVersion;
        QString PackageInfo;
    };

    Capplication();
    ~Capplication() override;
    Capplication(const Capplication&) = delete;
    Capplication& operator=(const Capplication&) = delete;

    // ---- events ------------------------------------------------------------------
    // The application quits: writes the preferences file.
    void Event_Closing();
    // The application has started: preferences, then the material library.
    void Event_Opening();
    // The system hands over a document to open; nothing for an empty path.
    void Event_DocumentOpened(const QString& path);
    // Enables the twelve application items.
    void Event_MenuBarSelected() override;
    // The system asks for a new untitled document: nothing.
    void Event_DocumentCreated();
    // Whether the class serves the platform event of that name.
    static bool ImplementsEvent(const QString& name);

    // ---- menu commands (each returns false) --------------------------------------
    bool _FileOpen_Action();
    bool _FileNew_Action();
    bool _FileNewB2D_Action();
    bool _FileNewB3D_Action();
    bool _FileNewP2D_Action();
    bool _FileNewP3D_Action();
    bool _FileNewContPlane_Action();
    bool _FileNewDefplane_Action();
    bool _aproposquarnel_Action();
    bool _FilePrintFt_Action();
    bool _FileNewFlexPlaque_Action();
    bool _FileNewSolideRevolution_Action();

    // ---- methods -------------------------------------------------------------------
    void ReadPrefs();
    void SavePrefs();
    void LoadMaterial();
    std::int64_t ReadMaterial();

    // A new document of type code: its window titled "Untitled" with the
    // type's example problem. nullptr when code is no problem type.
    Fenetre1* NewDocument(std::int64_t code);
    // The document of the data file at path, in a new window; nullptr
    // (after a message, no window made) when the file cannot be read.
    Fenetre1* OpenDocument(const QString& path);

    // The page-setup settings confirmed during this run ("" at start).
    QString PageSetupSave;
    VersionData Version;

    // ---- services to the rest of the program ----------------------------------
    // The application's menu bar (the shared one).
    Menu& MenuBar() const;
    // The version text, the project version: "3.7.0".
    QString VersionText() const;
    void MouseCursor(platform::Cursor cursor);
    void DoEvents();

    // Quit: closes every window (a window that refuses stops it), then ends
    // the event loop; Event_Closing then writes the preferences.
    void Quit();
    // The window that shows the menu bar while no document window is open.
    MenuBarWindow* MenuWindow() const;
    // Shows the menu bar window when no document window is open, hides it
    // otherwise.
    void UpdateMenuWindow();

    // ---- hooks for tests -------------------------------------------------------
    // What File > Open... asks the user: a path, "" for cancel.
    using OpenChooser = std::function<QString()>;
    static void SetOpenChooser(OpenChooser chooser);
    // The page setup dialog: true when the user confirmed it.
    using PageSetupRunner = std::function<bool(QPrinter&)>;
    static void SetPageSetupRunner(PageSetupRunner runner);

    // The message of the document reader for a damaged file.
    static std::string DamagedFileMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Fenetre1* ShowDocument(const std::shared_ptr<class ElemFin>& problem);
    static void BringToFront(QWidget* window);

    QPointer<MenuBarWindow> menuWindow_;
    bool quitting_ = false;
};

// The application object (made at start-up; never made here).
Capplication& App();
// Whether start-up has made it.
bool HasApp();
// Registers the application object (start-up only).
void RegisterApp(Capplication* app);
