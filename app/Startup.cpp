/*
 * Runs the program from start to end. Start-up registers the file types, makes and registers the
 * application object and binds its menu handlers, then raises the opening event and opens the
 * command-line documents before the Qt event loop. The application object is installed as an
 * application-wide event filter and deleted after the loop returns.
 */
#include "app/Startup.h"
#include "QuarnelVersion.h"

#include "app/Capplication.h"
#include "ui/services/Menu.h"
#include "ui/services/Pictures.h"
#include "ui/services/QuarnelFileTypes.h"
#include "ui/details/EnregistrerDetails.h"
#include "ui/editors/EnregistrerEditeurs.h"
#include "ui/settings/EnregistrerReglages.h"
#include "ui/views/EnregistrerVues.h"

#include <QApplication>
#include <QIcon>

void Startup::_InitFileTypes() { QuarnelFileTypes::_Initialize(); }

void Startup::_NewAppInstance()
{
    auto* app = new Capplication();
    Capplication::VersionData& v = app->Version;
    v.MajorVersion = QUARNEL_VERSION_MAJOR;
    v.MinorVersion = QUARNEL_VERSION_MINOR;
    v.BugVersion = QUARNEL_VERSION_PATCH;
    v.NonReleaseVersion = 0;
    v.StageCode = 3;
    v.LongVersion = QStringLiteral("Quarnel " QUARNEL_VERSION);
    v.ShortVersion = QStringLiteral(QUARNEL_VERSION);
    v.PackageInfo.clear();
    Menu& bar = Menu::Shared();
    // The quit handler holds the raw pointer, which stays valid until _Main deletes the object.
    bar.SetQuitHandler([app] { app->Quit(); });
    RegisterApp(app);
    // Installed on qApp, so eventFilter sees the shortcut and file-open events for every object.
    qApp->installEventFilter(app);
    // When the loop is about to end, Event_Closing writes the preferences.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, app, [app] { app->Event_Closing(); });
}

void Startup::_ApplicationAddMenuHandlers()
{
    Capplication& app = App();
    app.AddMenuHandler("FileOpen", [&app] { return app._FileOpen_Action(); });
    app.AddMenuHandler("FileNew", [&app] { return app._FileNew_Action(); });
    app.AddMenuHandler("FileNewB2D", [&app] { return app._FileNewB2D_Action(); });
    app.AddMenuHandler("FileNewB3D", [&app] { return app._FileNewB3D_Action(); });
    app.AddMenuHandler("FileNewP2D", [&app] { return app._FileNewP2D_Action(); });
    app.AddMenuHandler("FileNewP3D", [&app] { return app._FileNewP3D_Action(); });
    app.AddMenuHandler("FileNewContPlane", [&app] { return app._FileNewContPlane_Action(); });
    app.AddMenuHandler("FileNewDefplane", [&app] { return app._FileNewDefplane_Action(); });
    app.AddMenuHandler("aproposquarnel", [&app] { return app._aproposquarnel_Action(); });
    app.AddMenuHandler("FilePrintFt", [&app] { return app._FilePrintFt_Action(); });
    app.AddMenuHandler("FileNewFlexPlaque", [&app] { return app._FileNewFlexPlaque_Action(); });
    app.AddMenuHandler("FileNewSolideRevolution", [&app] { return app._FileNewSolideRevolution_Action(); });
    // The handlers capture app by reference; it lives until the end of _Main.
    Menu::Shared().SetApplication(&app);
}

void Startup::_LateStartup() {}

void Startup::_EarlyStartup()
{
    // A later call finds the application registered and returns, so the handlers are bound only
    // once.
    if (HasApp())
        return;
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    EnregistrerDetails();
    EnregistrerEditeurs();
    EnregistrerReglages();
    EnregistrerVues();
}

QStringList Startup::DocumentArguments()
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

void Startup::Begin(const QStringList& documents)
{
    // The program's windows stay open until Quit; closing the last document
    // window shows the menu bar window again.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(Pictures::ProgramIcon()));
    _EarlyStartup();
    _LateStartup();
    Capplication& app = App();
    app.Event_Opening();
    for (const QString& path : documents)
        app.Event_DocumentOpened(path);
    // Shows the menu bar window when none of the paths opened a document.
    app.UpdateMenuWindow();
}

int Startup::Run() { return QApplication::exec(); }

int Startup::_Main()
{
    Begin(DocumentArguments());
    const int rc = Run();
    // The closed windows go, then the application object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The destructor clears the registered pointer, so HasApp is false afterwards.
    delete &App();
    return rc;
}
